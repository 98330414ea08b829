package morvi;

/**
 * A number in a file that does not convert to the type it is read as: the
 * Java form of boost::bad_lexical_cast, with its message. An element count
 * of the header is placed on its line (kind MalformedHeader or NotPLYFile),
 * a value of an ASCII body on its record and property (MalformedValue, or
 * DataEndsEarly where the body ends before the value).
 */
public class BadLexicalCastException extends NumberFormatException implements PLY_ErrorPlace {
    private static final long serialVersionUID = 2L;

    /**
     * The kind and place of the error.
     */
    private final ErrorPlace place;

    BadLexicalCastException(String message, ErrorPlace place) {
        super(message);
        this.place = place;
    }

    @Override
    public PLY_ErrorPlace Place() {
        return place;
    }
}
