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
    private long swigCPtr;
    // Null for a proxy that does not own its object.
    private final Cleaner.Cleanable release;

    protected PLY_ReaderParameters(long cPtr, boolean cMemoryOwn) {
        super(MorviPLYJNI.PLY_ReaderParameters_SWIGUpcast(cPtr));
        swigCPtr = cPtr;
        release = cMemoryOwn ? NativeObjects.releaseWith(this, MorviPLYJNI::delete_PLY_ReaderParameters, cPtr) : null;
    }

    /** A handle on a new implementation with the host's defaults. */
    public PLY_ReaderParameters() {
        this(allocated(MorviPLYJNI.new_PLY_ReaderParameters()), true);
    }

    protected static long getCPtr(PLY_ReaderParameters parameters) {
        return parameters == null ? 0 : parameters.swigCPtr;
    }

    @Override
    public synchronized void delete() {
        if (swigCPtr != 0) {
            swigCPtr = 0;
            if (release != null) {
                release.clean();
            }
        }
        super.delete();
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
