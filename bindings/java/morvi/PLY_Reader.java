package morvi;

import java.lang.ref.Cleaner;

/**
 * The PLY reader: a handle on a native PLY_Reader, which it owns. Release it
 * with {@link #delete()} or {@link #close()}; the garbage collector releases
 * one that is left unreachable. Closing a reader that another thread reads
 * with cancels the read and waits for it to end, as {@link Base_Reader}
 * says.
 */
public class PLY_Reader extends Base_Reader {
    private final long swigCPtr;
    // Null for a proxy that does not own its object.
    private final Cleaner.Cleanable release;

    /**
     * A proxy of the native reader at the address.
     *
     * @param cPtr the native reader's address
     * @param cMemoryOwn whether the proxy releases the native reader
     */
    protected PLY_Reader(long cPtr, boolean cMemoryOwn) {
        super(MorviPLYJNI.PLY_Reader_SWIGUpcast(cPtr));
        swigCPtr = cPtr;
        release = cMemoryOwn ? NativeObjects.releaseWith(this, MorviPLYJNI::delete_PLY_Reader, cPtr) : null;
    }

    /**
     * A new reader with its own parameters.
     *
     * @throws OutOfMemoryError when the host allocator has no block for it
     */
    public PLY_Reader() {
        this(PLY_ReaderParameters.allocated(MorviPLYJNI.new_PLY_Reader()), true);
    }

    /**
     * The address, 0 for null and once the reader is closed.
     *
     * @param reader the proxy, or null
     * @return the native reader's address
     */
    protected static long getCPtr(PLY_Reader reader) {
        return Base_Reader.getCPtr(reader) == 0 ? 0 : reader.swigCPtr;
    }

    @Override
    public void delete() {
        if (closeHandle() != 0 && release != null) {
            release.clean();
        }
    }

    /**
     * A new handle on the reader's parameters: changes through it are the
     * reader's. The caller releases it with {@link PLY_ReaderParameters#delete()}.
     *
     * @return the handle
     */
    public PLY_ReaderParameters Parameters() {
        return new PLY_ReaderParameters(
            PLY_ReaderParameters.allocated(call(base -> MorviPLYJNI.PLY_Reader_Parameters(swigCPtr, this))), true);
    }

    /**
     * Makes the reader share the implementation of the given parameters.
     *
     * @param parameters the parameters to share
     * @throws NullPointerException for null, leaving the reader as it was
     */
    public void SetParameters(PLY_ReaderParameters parameters) {
        call(base -> PLY_ReaderParameters.call(parameters, address -> {
            MorviPLYJNI.PLY_Reader_SetParameters(swigCPtr, this, address, parameters);
            return null;
        }));
    }
}
