package morvi;

import java.lang.ref.Cleaner;
import java.util.function.DoubleConsumer;

/**
 * Progress of a read, from 0 to 100, and its cancellation: a handle on a
 * native status. Handles on one status (a reader's, say) share it: a
 * cancellation through one is seen through all. Release it with
 * {@link #delete()} or {@link #close()}; the garbage collector releases one
 * that is left unreachable. Closing waits for the calls that other threads
 * make on the handle, or with it, to return, but not for a call of its
 * observer that a read on another thread is making: the observer may wait
 * for the thread that closes. A call on a closed one throws
 * {@link IllegalStateException}.
 */
public class Base_ProgressStatus implements AutoCloseable {
    private final NativeHandle handle;
    private final Cleaner.Cleanable release;

    Base_ProgressStatus(long cPtr) {
        handle = new NativeHandle(cPtr, "progress status");
        release = NativeObjects.releaseWith(this, MorviCoreJNI::delete_Base_ProgressStatus, cPtr);
    }

    /** A status of its own, at 0 and not cancelled. */
    public Base_ProgressStatus() {
        this(MorviCoreJNI.new_Base_ProgressStatus());
    }

    /** The handle of a proxy, null for null. */
    static NativeHandle handle(Base_ProgressStatus status) {
        return status == null ? null : status.handle;
    }

    /** Releases this handle, and with it the observer set through it. */
    public void delete() {
        if (handle.close(null) != 0) {
            release.clean();
        }
    }

    @Override
    public void close() {
        delete();
    }

    /** Asks the read to stop at its next record; may be called from any thread. */
    public void Cancel() {
        handle.run(status -> MorviCoreJNI.Base_ProgressStatus_Cancel(status, this));
    }

    /**
     * Whether a cancellation was asked since the last {@link #Reset()}.
     *
     * @return true once {@link #Cancel()} was called
     */
    public boolean WasCanceled() {
        return handle.call(status -> MorviCoreJNI.Base_ProgressStatus_WasCanceled(status, this));
    }

    /** Back to 0 and not cancelled, for the next read. */
    public void Reset() {
        handle.run(status -> MorviCoreJNI.Base_ProgressStatus_Reset(status, this));
    }

    /**
     * The value reached, from 0 to 100.
     *
     * @return the value
     */
    public double Value() {
        return handle.call(status -> MorviCoreJNI.Base_ProgressStatus_Value(status, this));
    }

    /**
     * Has the observer told of the value, on the reading thread, whenever
     * it has moved on by at least 0.05 and when it reaches 100; null removes
     * the observer. An exception that the observer throws cancels the read,
     * and ReadFile throws it. The observer lasts as long as this handle, or
     * until it is replaced; neither waits for a call of it under way on the
     * reading thread, which holds the observer until it returns.
     *
     * @param observer takes the value; null for none
     */
    public void SetObserver(DoubleConsumer observer) {
        handle.run(status -> MorviCoreJNI.Base_ProgressStatus_SetObserver(status, this, observer));
    }
}
