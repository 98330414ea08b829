package morvi;

import java.util.ArrayList;
import java.util.function.LongConsumer;

/**
 * The native address of a proxy and the calls that use it. A call holds the
 * address from before its native method is entered until it has returned;
 * closing waits until no call holds it, and from the moment closing starts
 * no call is given the address again. So a native object is never released
 * under a call, whichever thread closes its proxy. (The garbage collector
 * needs none of this: a call passes its proxies to the native method, which
 * keeps them reachable until it returns.)
 * <p>
 * The handle of a native object that takes one call at a time (a reader)
 * refuses a call while another is in progress, on another thread or on the
 * same one (from a progress observer), rather than wait for it: a wait
 * would never end for an observer that waits for the calling thread.
 */
final class NativeHandle {
    private final long address;
    private final String what;
    private final boolean oneCallAtATime;
    // One entry per call in progress: a thread that closes the proxy from
    // inside a call on it would wait for itself.
    private final ArrayList<Thread> callers = new ArrayList<>(1);
    private int stoppableCalls;
    private boolean closed;

    /** {@code what} names the object in the message of a call after closing. */
    NativeHandle(long address, String what) {
        this(address, what, false);
    }

    private NativeHandle(long address, String what, boolean oneCallAtATime) {
        this.address = address;
        this.what = what;
        this.oneCallAtATime = oneCallAtATime;
    }

    /** The handle of an object that takes one call at a time. */
    static NativeHandle oneCallAtATime(long address, String what) {
        return new NativeHandle(address, what, true);
    }

    /** A native method called with the address. */
    interface Call<T> {
        T with(long address);
    }

    /** A native method with no result called with the address. */
    interface Action {
        void with(long address);
    }

    /**
     * Makes the call with the address held; a null handle, that of a null
     * proxy, gives it the address 0, which the native side refuses.
     *
     * @throws IllegalStateException once closing has started, and for an
     *         object that takes one call at a time while a call is in
     *         progress
     */
    static <T> T call(NativeHandle handle, Call<T> call) {
        if (handle == null) {
            return call.with(0);
        }
        long held = handle.hold(false);
        try {
            return call.with(held);
        } finally {
            handle.release(false);
        }
    }

    static void run(NativeHandle handle, Action action) {
        call(handle, address -> {
            action.with(address);
            return null;
        });
    }

    <T> T call(Call<T> call) {
        return call(this, call);
    }

    void run(Action action) {
        run(this, action);
    }

    /** A call that closing may cut short (a read, which closing cancels). */
    <T> T callStoppable(Call<T> call) {
        long held = hold(true);
        try {
            return call.with(held);
        } finally {
            release(true);
        }
    }

    private synchronized long hold(boolean stoppable) {
        if (closed) {
            throw new IllegalStateException("the " + what + " is closed");
        }
        if (oneCallAtATime && !callers.isEmpty()) {
            throw new IllegalStateException("a call is in progress on this " + what);
        }
        callers.add(Thread.currentThread());
        if (stoppable) {
            ++stoppableCalls;
        }
        return address;
    }

    private synchronized void release(boolean stoppable) {
        callers.remove(Thread.currentThread());
        if (stoppable) {
            --stoppableCalls;
        }
        if (callers.isEmpty()) {
            notifyAll();
        }
    }

    /** The address, 0 once closing has started. */
    synchronized long address() {
        return closed ? 0 : address;
    }

    /**
     * Closes the handle: no call is given the address any more. When a call
     * that may be cut short holds it, {@code stop} is given the address
     * first, to have it end soon; then the calls in progress are waited for.
     * Answers the address for the first close, that is the one to release
     * the native object with, and 0 for every later one.
     *
     * @throws IllegalStateException when the calling thread holds the address
     *         itself (a progress observer that closes the reader reading),
     *         leaving the handle open
     */
    synchronized long close(LongConsumer stop) {
        if (closed) {
            return 0;
        }
        if (callers.contains(Thread.currentThread())) {
            throw new IllegalStateException("the " + what + " cannot be closed inside a call on it");
        }
        closed = true;
        if (stoppableCalls > 0) {
            stop.accept(address);
        }
        boolean interrupted = false;
        while (!callers.isEmpty()) {
            try {
                wait();
            } catch (InterruptedException interruption) {
                // The native object must not be released under a call; the
                // interruption is kept for the caller to see.
                interrupted = true;
            }
        }
        if (interrupted) {
            Thread.currentThread().interrupt();
        }
        return address;
    }
}
