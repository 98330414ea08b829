package morvi;

/**
 * The host's settings of every reader, on the Base_ReaderParameters part of
 * a parameters object. The proxy of the parameters' format owns and releases
 * the native object. Closing waits for the calls that other threads make on
 * the object, or with it, to return; a call on a closed one throws
 * {@link IllegalStateException}.
 */
public class Base_ReaderParameters implements AutoCloseable {
    private final NativeHandle handle;

    /**
     * A proxy of the parameters at the native address, for the format's
     * parameters class to make.
     *
     * @param cPtr the address of the native parameters' host base
     */
    protected Base_ReaderParameters(long cPtr) {
        handle = new NativeHandle(cPtr, "reader parameters");
    }

    /**
     * The address, 0 for null and once the parameters are closed.
     *
     * @param parameters the proxy, or null
     * @return the address of its native host base
     */
    protected static long getCPtr(Base_ReaderParameters parameters) {
        return parameters == null ? 0 : parameters.handle.address();
    }

    /** The handle of a proxy, null for null. */
    static NativeHandle handle(Base_ReaderParameters parameters) {
        return parameters == null ? null : parameters.handle;
    }

    /** Closes the proxy; one of the host base owns no native object. */
    public void delete() {
        closeHandle();
    }

    /** The same as {@link #delete()}. */
    @Override
    public void close() {
        delete();
    }

    /**
     * Waits for the calls in progress and ends the calls to come. Answers
     * the base address the first time, when the owner releases the native
     * object, and 0 after.
     */
    final long closeHandle() {
        return handle.close(null);
    }

    /**
     * The host's base setting of a conversion delayed until the model is
     * used; the PLY reader does not consult it.
     *
     * @return whether the conversion is delayed
     */
    public boolean DelayedConversion() {
        return handle.call(parameters -> MorviCoreJNI.Base_ReaderParameters_DelayedConversion(parameters, this));
    }

    /**
     * Sets the host's base setting of a delayed conversion.
     *
     * @param value whether the conversion is delayed
     */
    public void SetDelayedConversion(boolean value) {
        handle.run(parameters -> MorviCoreJNI.Base_ReaderParameters_SetDelayedConversion(parameters, this, value));
    }

    /**
     * The number of handles, readers included, that share the implementation.
     *
     * @return the number
     */
    public long UseCount() {
        return handle.call(parameters -> MorviCoreJNI.Base_ReaderParameters_UseCount(parameters, this));
    }
}
