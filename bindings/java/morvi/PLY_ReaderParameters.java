package morvi;

import java.lang.ref.Cleaner;

/**
 * Settings of the PLY reader: a handle on a native PLY_ReaderParameters,
 * whose implementation object it may share with other handles and with
 * readers. Release it with {@link #delete()} or {@link #close()} (the
 * garbage collector releases one that is left unreachable); the
 * implementation lives on while another handle or a reader shares it.
 */
public class PLY_ReaderParameters extends Base_ReaderParameters {
    private final long swigCPtr;
    // Null for a proxy that does not own its object.
    private final Cleaner.Cleanable release;

    /**
     * A proxy of the native parameters at the address.
     *
     * @param cPtr the native parameters' address
     * @param cMemoryOwn whether the proxy releases its handle on them
     */
    protected PLY_ReaderParameters(long cPtr, boolean cMemoryOwn) {
        super(MorviPLYJNI.PLY_ReaderParameters_SWIGUpcast(cPtr));
        swigCPtr = cPtr;
        release = cMemoryOwn ? NativeObjects.releaseWith(this, MorviPLYJNI::delete_PLY_ReaderParameters, cPtr) : null;
    }

    /** A handle on a new implementation with the host's defaults. */
    public PLY_ReaderParameters() {
        this(allocated(MorviPLYJNI.new_PLY_ReaderParameters()), true);
    }

    /**
     * The address, 0 for null and once the parameters are closed.
     *
     * @param parameters the proxy, or null
     * @return the native parameters' address
     */
    protected static long getCPtr(PLY_ReaderParameters parameters) {
        return Base_ReaderParameters.getCPtr(parameters) == 0 ? 0 : parameters.swigCPtr;
    }

    @Override
    public void delete() {
        if (closeHandle() != 0 && release != null) {
            release.clean();
        }
    }

    /**
     * Makes the call with the address of the parameters held, 0 for null.
     *
     * @throws IllegalStateException for closed parameters
     */
    static <T> T call(PLY_ReaderParameters parameters, NativeHandle.Call<T> call) {
        if (parameters == null) {
            return call.with(0);
        }
        return NativeHandle.call(handle(parameters), base -> call.with(parameters.swigCPtr));
    }

    // The native side answers 0 without raising anything when the host
    // allocator has no block for the object itself; a proxy holding 0 would
    // only fail later, and far less clearly.
    static long allocated(long cPtr) {
        if (cPtr == 0) {
            throw new OutOfMemoryError();
        }
        return cPtr;
    }
}
