package morvi;

import java.util.Optional;
import java.util.OptionalInt;
import java.util.OptionalLong;

/**
 * The kind and the place of an error that a read raised, as data: what the
 * C++ morvi::PLY_ErrorPlaceOf gives, read from the exception itself rather
 * than from its message. {@link PLY_ReadError},
 * {@link BadLexicalCastException} and {@link PLY_OutOfRangeError} carry
 * one. A field is empty where it is not known for the error; lines,
 * records and properties count from 1.
 */
public interface PLY_ErrorPlace {
    /**
     * The place as a value of its own, to keep after the exception is gone;
     * every accessor below reads it.
     *
     * @return the place
     */
    PLY_ErrorPlace Place();

    /**
     * What went wrong; Unknown for an error the plug-in did not place.
     *
     * @return what went wrong; Unknown for an error the plug-in did not
     *     place
     */
    default PLY_ErrorKind Kind() {
        return Place().Kind();
    }

    /**
     * The number in the file of the header line that fails.
     *
     * @return the number in the file of the header line that fails
     */
    default OptionalLong HeaderLine() {
        return Place().HeaderLine();
    }

    /**
     * The failing header line's text without its line break (its first few
     * dozen bytes, control bytes escaped, when it is longer).
     *
     * @return the line's text
     */
    default Optional<String> HeaderText() {
        return Place().HeaderText();
    }

    /**
     * The element's name.
     *
     * @return the element's name
     */
    default Optional<String> Element() {
        return Place().Element();
    }

    /**
     * The record of the element in which the body fails.
     *
     * @return the record of the element in which the body fails
     */
    default OptionalLong Record() {
        return Place().Record();
    }

    /**
     * The element's record count.
     *
     * @return the element's record count
     */
    default OptionalLong RecordCount() {
        return Place().RecordCount();
    }

    /**
     * The property's position among the element's property lines.
     *
     * @return the property's position among the element's property lines
     */
    default OptionalInt Property() {
        return Place().Property();
    }

    /**
     * The property's name.
     *
     * @return the property's name
     */
    default Optional<String> PropertyName() {
        return Place().PropertyName();
    }

    /**
     * The property's type as declared ("float", "list uchar int").
     *
     * @return the property's type as declared ("float", "list uchar int")
     */
    default Optional<String> PropertyType() {
        return Place().PropertyType();
    }

    /**
     * The line of an ASCII body that holds the failure.
     *
     * @return the line of an ASCII body that holds the failure
     */
    default OptionalLong Line() {
        return Place().Line();
    }

    /**
     * @return the byte offset in the file: the failing value, or where it was
     *     due; the first byte of a failing header line
     */
    default OptionalLong Offset() {
        return Place().Offset();
    }
}
