package morvi;

/**
 * A PLY file that cannot be read as it stands: a header that does not end,
 * data that ends early, a property the reader has no way to read. The
 * message is the plug-in's: it says what is wrong and where; the kind and
 * place are given as data too.
 */
public class PLY_ReadError extends RuntimeException implements PLY_ErrorPlace {
    private static final long serialVersionUID = 2L;

    /**
     * The kind and place of the error.
     */
    private final ErrorPlace place;

    PLY_ReadError(String message, ErrorPlace place) {
        super(message);
        this.place = place;
    }

    @Override
    public PLY_ErrorPlace Place() {
        return place;
    }
}
