package morvi;

import java.io.Serializable;
import java.util.Optional;
import java.util.OptionalInt;
import java.util.OptionalLong;

/**
 * The place that the native side hands over with an error: numbers -1 and
 * texts null where they are not known, kept so because an exception is
 * serializable and the Optional classes are not.
 */
final class ErrorPlace implements PLY_ErrorPlace, Serializable {
    private static final long serialVersionUID = 1L;

    private final PLY_ErrorKind kind;
    private final long headerLine;
    private final String headerText;
    private final String element;
    private final long record;
    private final long recordCount;
    private final int property;
    private final String propertyName;
    private final String propertyType;
    private final long line;
    private final long offset;

    ErrorPlace(int kind, long headerLine, String headerText, String element, long record, long recordCount,
               int property, String propertyName, String propertyType, long line, long offset) {
        PLY_ErrorKind[] kinds = PLY_ErrorKind.values();
        this.kind = kind >= 0 && kind < kinds.length ? kinds[kind] : PLY_ErrorKind.Unknown;
        this.headerLine = headerLine;
        this.headerText = headerText;
        this.element = element;
        this.record = record;
        this.recordCount = recordCount;
        this.property = property;
        this.propertyName = propertyName;
        this.propertyType = propertyType;
        this.line = line;
        this.offset = offset;
    }

    @Override
    public PLY_ErrorPlace Place() {
        return this;
    }

    private static OptionalLong known(long value) {
        return value < 0 ? OptionalLong.empty() : OptionalLong.of(value);
    }

    @Override
    public PLY_ErrorKind Kind() {
        return kind;
    }

    @Override
    public OptionalLong HeaderLine() {
        return known(headerLine);
    }

    @Override
    public Optional<String> HeaderText() {
        return Optional.ofNullable(headerText);
    }

    @Override
    public Optional<String> Element() {
        return Optional.ofNullable(element);
    }

    @Override
    public OptionalLong Record() {
        return known(record);
    }

    @Override
    public OptionalLong RecordCount() {
        return known(recordCount);
    }

    @Override
    public OptionalInt Property() {
        return property < 0 ? OptionalInt.empty() : OptionalInt.of(property);
    }

    @Override
    public Optional<String> PropertyName() {
        return Optional.ofNullable(propertyName);
    }

    @Override
    public Optional<String> PropertyType() {
        return Optional.ofNullable(propertyType);
    }

    @Override
    public OptionalLong Line() {
        return known(line);
    }

    @Override
    public OptionalLong Offset() {
        return known(offset);
    }
}
