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
    /** @return what went wrong; Unknown for an error the plug-in did not place */
    PLY_ErrorKind Kind();

    /** @return the number in the file of the header line that fails */
    OptionalLong HeaderLine();

    /**
     * @return that line's text without its line break (its first few dozen
     *     bytes, control bytes escaped, when it is longer)
     */
    Optional<String> HeaderText();

    /** @return the element's name */
    Optional<String> Element();

    /** @return the record of the element in which the body fails */
    OptionalLong Record();

    /** @return the element's record count */
    OptionalLong RecordCount();

    /** @return the property's position among the element's property lines */
    OptionalInt Property();

    /** @return the property's name */
    Optional<String> PropertyName();

    /** @return the property's type as declared ("float", "list uchar int") */
    Optional<String> PropertyType();

    /** @return the line of an ASCII body that holds the failure */
    OptionalLong Line();

    /**
     * @return the byte offset in the file: the failing value, or where it was
     *     due; the first byte of a failing header line
     */
    OptionalLong Offset();
}
