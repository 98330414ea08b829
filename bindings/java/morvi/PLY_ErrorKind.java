package morvi;

/**
 * What went wrong in a read or a transfer: the kinds of the C++
 * morvi::PLY_ErrorKind, in its order.
 */
public enum PLY_ErrorKind {
    /** An error that carries no place of the plug-in. */
    Unknown,
    /** The header fails, and the file does not start with "ply" and a line break. */
    NotPLYFile,
    /** The header cannot be parsed: no line break, no "end_header", a bad element line. */
    MalformedHeader,
    /** An ASCII value of the body does not convert. */
    MalformedValue,
    /** The body ends before all records are read. */
    DataEndsEarly,
    /** A property's type has no reader in the format. */
    UnsupportedType,
    /** An element's lines do not fill the slots its records need. */
    UnsupportedLayout,
    /** The header names no known body format. */
    UnsupportedFormat,
    /** Memory ran out. */
    OutOfMemory;

    /**
     * The kind in words, as the plug-in and its tool write it: "malformed
     * header", "data ends early", ..., and "error" for Unknown.
     *
     * @return the kind's words
     */
    public String Word() {
        return MorviCoreJNI.PLY_ErrorKindWord(ordinal());
    }
}
