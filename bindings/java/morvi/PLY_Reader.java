package morvi;

import java.lang.ref.Cleaner;

/**
 * The PLY reader: a handle on a native PLY_Reader, which it owns. Release it
 * with {@link #delete()} or {@link #close()}; the garbage collector releases
 * one that is left unreachable.
 */
public class PLY_Reader extends Base_Reader {
    private long swigCPtr;
    // Null for a proxy that does not own its object.
    private final Cleaner.Cleanable release;

    protected PLY_Reader(long cPtr, boolean cMemoryOwn) {
        super(MorviPLYJNI.PLY_Reader_SWIGUpcast(cPtr));
        swigCPtr = cPtr;
        release = cMemoryOwn ? NativeObjects.releaseWith(this, MorviPLYJNI::delete_PLY_Reader, cPtr) : null;
    }

    public PLY_Reader() {
        this(PLY_ReaderParameters.allocated(MorviPLYJNI.new_PLY_Reader()), true);
    }

    protected static long getCPtr(PLY_Reader reader) {
        return reader == null ? 0 : reader.swigCPtr;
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

    /**
     * A new handle on the reader's parameters: changes through it are the
     * reader's. The caller releases it with {@link PLY_ReaderParameters#delete()}.
     */
    public PLY_ReaderParameters Parameters() {
        return new PLY_ReaderParameters(
            PLY_ReaderParameters.allocated(MorviPLYJNI.PLY_Reader_Parameters(swigCPtr, this)), true);
    }

    /**
     * Makes the reader share the implementation of the given parameters.
     *
     * @throws NullPointerException for null, leaving the reader as it was
     */
    public void SetParameters(PLY_ReaderParameters parameters) {
        MorviPLYJNI.PLY_Reader_SetParameters(swigCPtr, this, PLY_ReaderParameters.getCPtr(parameters), parameters);
    }
}
