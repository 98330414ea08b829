package morvi;

/**
 * The host's settings of every reader, on the Base_ReaderParameters part of
 * a parameters object. The proxy of the parameters' format owns and releases
 * the native object.
 */
public class Base_ReaderParameters implements AutoCloseable {
    private long swigCPtr;

    protected Base_ReaderParameters(long cPtr) {
        swigCPtr = cPtr;
    }

    protected static long getCPtr(Base_ReaderParameters parameters) {
        return parameters == null ? 0 : parameters.swigCPtr;
    }

    public synchronized void delete() {
        swigCPtr = 0;
    }

    /** Releases the native object; the same as {@link #delete()}. */
    @Override
    public void close() {
        delete();
    }

    public boolean DelayedConversion() {
        return MorviCoreJNI.Base_ReaderParameters_DelayedConversion(swigCPtr, this);
    }

    public void SetDelayedConversion(boolean value) {
        MorviCoreJNI.Base_ReaderParameters_SetDelayedConversion(swigCPtr, this, value);
    }

    /** The number of handles, readers included, that share the implementation. */
    public long UseCount() {
        return MorviCoreJNI.Base_ReaderParameters_UseCount(swigCPtr, this);
    }
}
