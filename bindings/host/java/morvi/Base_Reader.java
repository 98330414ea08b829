package morvi;

/**
 * The host's reader base: the address of the Base_Reader part of a reader.
 * The proxy of the reader's format owns and releases the native object.
 */
public class Base_Reader {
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
}
