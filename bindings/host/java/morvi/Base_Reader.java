package morvi;

/**
 * The host's reader base: the address of the Base_Reader part of a reader.
 * The proxy of the reader's format owns and releases the native object.
 * Errors met while reading are thrown as Java exceptions:
 * {@link PLY_ReadError} for a file that cannot be read as it stands,
 * {@link BadLexicalCastException} for a number that does not convert,
 * {@link OutOfMemoryError} when the host allocator has no memory left.
 * <p>
 * Closing a reader that another thread is calling waits for the call to
 * return, and cancels a read first (through the reader's progress status,
 * which stays cancelled). A call on a closed reader throws
 * {@link IllegalStateException}, and so does closing a reader from inside
 * a call on it, as from the observer of its own read.
 * <p>
 * A reader takes one call at a time: a call while another is in progress,
 * on another thread or from inside it (the observer of its own read calling
 * {@code ReadFile}), throws {@link IllegalStateException} ("a call is in
 * progress on this reader") at once, without waiting, and leaves the call
 * in progress and the reader as they were.
 */
public class Base_Reader implements AutoCloseable {
    private final NativeHandle handle;

    /**
     * A proxy of the reader at the native address, for the format's reader
     * class to make.
     *
     * @param cPtr the address of the native reader's host base
     */
    protected Base_Reader(long cPtr) {
        handle = NativeHandle.oneCallAtATime(cPtr, "reader");
    }

    /**
     * The address, 0 for null and once the reader is closed.
     *
     * @param reader the proxy, or null
     * @return the address of its native host base
     */
    protected static long getCPtr(Base_Reader reader) {
        return reader == null ? 0 : reader.handle.address();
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
     * Ends the calls on the reader as {@link Base_Reader} says. Answers the
     * base address the first time, when the owner releases the native
     * reader, and 0 after.
     */
    final long closeHandle() {
        return handle.close(this::cancelRead);
    }

    /** Calls a native method of the format's reader with the reader held. */
    final <T> T call(NativeHandle.Call<T> call) {
        return handle.call(call);
    }

    /**
     * Reads a file. False for an empty path, a file that does not open or a
     * read that was cancelled, also by closing the reader; what a cancelled
     * read got to stays with the reader for {@link #Transfer}.
     *
     * @param path the file's path
     * @return whether the file was read to its end
     */
    public boolean ReadFile(String path) {
        return handle.callStoppable(reader -> MorviCoreJNI.Base_Reader_ReadFile(reader, this, path));
    }

    /**
     * Adds what the last read collected to the model.
     *
     * @param model the model that receives the part
     * @return whether the model received it
     */
    public boolean Transfer(ModelData_Model model) {
        return handle.call(reader -> NativeHandle.call(ModelData_Model.handle(model),
            modelAddress -> MorviCoreJNI.Base_Reader_Transfer(reader, this, modelAddress, model)));
    }

    /**
     * A new handle on the status that reads report to and are cancelled
     * through; the caller releases it.
     *
     * @return the handle
     */
    public Base_ProgressStatus ProgressStatus() {
        return new Base_ProgressStatus(handle.call(reader -> MorviCoreJNI.Base_Reader_ProgressStatus(reader, this)));
    }

    /**
     * Makes later reads report to, and be cancelled through, the given status.
     *
     * @param status the status to share
     */
    public void SetProgressStatus(Base_ProgressStatus status) {
        handle.run(reader -> NativeHandle.run(Base_ProgressStatus.handle(status),
            statusAddress -> MorviCoreJNI.Base_Reader_SetProgressStatus(reader, this, statusAddress, status)));
    }

    /**
     * The share of a whole import, in percent, that ReadFile accounts for.
     *
     * @return the share
     */
    public float ReadShareOfProgress() {
        return handle.call(reader -> MorviCoreJNI.Base_Reader_ReadShareOfProgress(reader, this));
    }

    // Has a read in progress stop at its next record, so that closing waits
    // briefly. Without a block for the status handle the read is waited for
    // to its end.
    private void cancelRead(long reader) {
        long status;
        try {
            status = MorviCoreJNI.Base_Reader_ProgressStatus(reader, this);
        } catch (OutOfMemoryError noBlock) {
            return;
        }
        MorviCoreJNI.Base_ProgressStatus_Cancel(status, null);
        MorviCoreJNI.delete_Base_ProgressStatus(status);
    }
}
