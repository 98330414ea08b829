package morvi;

/**
 * A PLY file that cannot be read as it stands: a header that does not end,
 * data that ends early, a property the reader has no way to read. The
 * message is the plug-in's: it says what is wrong and where.
 */
public class PLY_ReadError extends RuntimeException {
    private static final long serialVersionUID = 1L;

    private final long offset;

    public PLY_ReadError(String message, long offset) {
        super(message);
        this.offset = offset;
    }

    /** The byte offset in the file at which the error was found. */
    public long Offset() {
        return offset;
    }
}
