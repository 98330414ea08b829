package morvi;

import java.util.Optional;
import java.util.OptionalInt;
import java.util.OptionalLong;

/**
 * A header line that runs into the next element's section: the Java form of
 * the std::out_of_range ("string_view::substr") that the plug-in places on
 * the element's line (kind MalformedHeader or NotPLYFile).
 */
public class PLY_OutOfRangeError extends IndexOutOfBoundsException implements PLY_ErrorPlace {
    private static final long serialVersionUID = 1L;

    private final ErrorPlace place;

    PLY_OutOfRangeError(String message, ErrorPlace place) {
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
