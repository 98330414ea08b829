package morvi;

import java.util.Optional;
import java.util.OptionalInt;
import java.util.OptionalLong;

/**
 * A number in a file that does not convert to the type it is read as: the
 * Java form of boost::bad_lexical_cast, with its message. An element count
 * of the header is placed on its line (kind MalformedHeader or NotPLYFile),
 * a value of an ASCII body on its record and property (MalformedValue, or
 * DataEndsEarly where the body ends before the value).
 */
public class BadLexicalCastException extends NumberFormatException implements PLY_ErrorPlace {
    private static final long serialVersionUID = 2L;

    private final ErrorPlace place;

    BadLexicalCastException(String message, ErrorPlace place) {
        super(message);
        this.place = place;
    }

    @Override
    public PLY_ErrorKind Kind() {
        return place.Kind();
    }

    @Override
    public OptionalLong HeaderLine() {
        return place.HeaderLine();
    }

    @Override
    public Optional<String> HeaderText() {
        return place.HeaderText();
    }

    @Override
    public Optional<String> Element() {
        return place.Element();
    }

    @Override
    public OptionalLong Record() {
        return place.Record();
    }

    @Override
    public OptionalLong RecordCount() {
        return place.RecordCount();
    }

    @Override
    public OptionalInt Property() {
        return place.Property();
    }

    @Override
    public Optional<String> PropertyName() {
        return place.PropertyName();
    }

    @Override
    public Optional<String> PropertyType() {
        return place.PropertyType();
    }

    @Override
    public OptionalLong Line() {
        return place.Line();
    }

    @Override
    public OptionalLong Offset() {
        return place.Offset();
    }
}
