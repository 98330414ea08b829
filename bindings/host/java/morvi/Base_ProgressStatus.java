package morvi;

import java.lang.ref.Cleaner;
import java.util.function.DoubleConsumer;

/**
 * Progress of a read, from 0 to 100, and its cancellation: a handle on a
 * native status. Handles on one status (a reader's, say) share it: a
 * cancellation through one is seen through all. Release it with
 * {@link #delete()} or {@link #close()}; the garbage collector releases one
 * that is left unreachable.
 */
public class Base_ProgressStatus implements AutoCloseable {
    private long swigCPtr;
    private final Cleaner.Cleanable release;

    Base_ProgressStatus(long cPtr) {
        swigCPtr = cPtr;
        release = NativeObjects.releaseWith(this, MorviCoreJNI::delete_Base_ProgressStatus, cPtr);
    }

    /** A status of its own, at 0 and not cancelled. */
    public Base_ProgressStatus() {
        this(MorviCoreJNI.new_Base_ProgressStatus());
    }

    protected static long getCPtr(Base_ProgressStatus status) {
        return status == null ? 0 : status.swigCPtr;
    }

    /** Releases this handle, and with it the observer set through it. */
    public synchronized void delete() {
        if (swigCPtr != 0) {
            swigCPtr = 0;
            release.clean();
        }
    }

    @Override
    public void close() {
        delete();
    }

    /** Asks the read to stop at its next record; may be called from any thread. */
    public void Cancel() {
        MorviCoreJNI.Base_ProgressStatus_Cancel(swigCPtr, this);
    }

    public boolean WasCanceled() {
        return MorviCoreJNI.Base_ProgressStatus_WasCanceled(swigCPtr, this);
    }

    /** Back to 0 and not cancelled, for the next read. */
    public void Reset() {
        MorviCoreJNI.Base_ProgressStatus_Reset(swigCPtr, this);
    }

    /** The value reached, from 0 to 100. */
    public double Value() {
        return MorviCoreJNI.Base_ProgressStatus_Value(swigCPtr, this);
    }

    /**
     * Has the observer told of the value, on the reading thread, whenever
     * it has moved on by at least 0.05 and when it reaches 100; null removes
     * the observer. An exception that the observer throws cancels the read,
     * and ReadFile throws it. The observer lasts as long as this handle.
     */
    public void SetObserver(DoubleConsumer observer) {
        MorviCoreJNI.Base_ProgressStatus_SetObserver(swigCPtr, this, observer);
    }
}
