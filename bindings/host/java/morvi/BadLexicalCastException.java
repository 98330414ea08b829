package morvi;

/**
 * A number in a file that does not convert to the type it is read as: the
 * Java form of boost::bad_lexical_cast, with its message.
 */
public class BadLexicalCastException extends NumberFormatException {
    private static final long serialVersionUID = 1L;

    public BadLexicalCastException(String message) {
        super(message);
    }
}
