package morvi;

/**
 * A header line that runs into the next element's section: the Java form of
 * the std::out_of_range ("string_view::substr") that the plug-in places on
 * the element's line (kind MalformedHeader or NotPLYFile).
 */
public class PLY_OutOfRangeError extends IndexOutOfBoundsException implements PLY_ErrorPlace {
    private static final long serialVersionUID = 1L;

    /**
     * The kind and place of the error.
     */
    private final ErrorPlace place;

    PLY_OutOfRangeError(String message, ErrorPlace place) {
        super(message);
        this.place = place;
    }

    @Override
    public PLY_ErrorPlace Place() {
        return place;
    }
}
