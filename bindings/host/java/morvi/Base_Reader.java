package morvi;

/**
 * The host's reader base: the address of the Base_Reader part of a reader.
 * The proxy of the reader's format owns and releases the native object.
 * Errors met while reading are thrown as Java exceptions:
 * {@link PLY_ReadError} for a file that cannot be read as it stands,
 * {@link BadLexicalCastException} for a number that does not convert,
 * {@link OutOfMemoryError} when the host allocator has no memory left.
 */
public class Base_Reader implements AutoCloseable {
    private long swigCPtr;

    protected Base_Reader(long cPtr) {
        swigCPtr = cPtr;
    }

    protected static long getCPtr(Base_Reader reader) {
        return reader == null ? 0 : reader.swigCPtr;
    }

    public synchronized void delete() {
        swigCPtr = 0;
    }

    /** Releases the native reader; the same as {@link #delete()}. */
    @Override
    public void close() {
        delete();
    }

    /**
     * Reads a file. False for an empty path, a file that does not open or a
     * read that was cancelled; what a cancelled read got to stays with the
     * reader for {@link #Transfer}.
     */
    public boolean ReadFile(String path) {
        return MorviCoreJNI.Base_Reader_ReadFile(swigCPtr, this, path);
    }

    /** Adds what the last read collected to the model. */
    public boolean Transfer(ModelData_Model model) {
        return MorviCoreJNI.Base_Reader_Transfer(swigCPtr, this, ModelData_Model.getCPtr(model), model);
    }

    /**
     * A new handle on the status that reads report to and are cancelled
     * through; the caller releases it.
     */
    public Base_ProgressStatus ProgressStatus() {
        return new Base_ProgressStatus(MorviCoreJNI.Base_Reader_ProgressStatus(swigCPtr, this));
    }

    /** Makes later reads report to, and be cancelled through, the given status. */
    public void SetProgressStatus(Base_ProgressStatus status) {
        MorviCoreJNI.Base_Reader_SetProgressStatus(swigCPtr, this, Base_ProgressStatus.getCPtr(status), status);
    }

    /** The share of a whole import, in percent, that ReadFile accounts for. */
    public float ReadShareOfProgress() {
        return MorviCoreJNI.Base_Reader_ReadShareOfProgress(swigCPtr, this);
    }
}
