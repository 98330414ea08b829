package morvi;

import java.util.Optional;
import java.util.OptionalInt;
import java.util.OptionalLong;

/**
 * A PLY file that cannot be read as it stands: a header that does not end,
 * data that ends early, a property the reader has no way to read. The
 * message is the plug-in's: it says what is wrong and where; the kind and
 * place are given as data too.
 */
public class PLY_ReadError extends RuntimeException implements PLY_ErrorPlace {
    private static final long serialVersionUID = 2L;

    private final ErrorPlace place;

    PLY_ReadError(String message, ErrorPlace place) {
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
