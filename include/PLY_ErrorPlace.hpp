// The kind and the place of an error that a read or a transfer raised, as
// data: a host reads them from the exception it caught, whatever its class,
// instead of from its message. See the contract in PLY_Reader.hpp.
//
// Header only: the plug-in attaches the place to its exceptions as a
// boost::error_info, and a host reads it back with PLY_ErrorPlaceOf. Boost
// finds an error_info by the name of its type, so this works across the
// library boundary, on ELF systems and in the Windows DLL alike, with
// nothing exported for it.
#pragma once

#include <boost/exception/exception.hpp>
#include <boost/exception/get_error_info.hpp>
#include <boost/exception/info.hpp>

#include <cstdint>
#include <exception>
#include <new>
#include <optional>
#include <string>

namespace morvi {

// What went wrong, in the words of PLY_ErrorKindWord.
enum class PLY_ErrorKind
{
    Unknown,             // an exception that carries no place of the plug-in
    NotPLYFile,          // the header fails, and the file does not start with "ply" and a line break
    MalformedHeader,     // the header cannot be parsed: no line break, no "end_header", a bad element line
    MalformedValue,      // an ASCII value of the body does not convert
    DataEndsEarly,       // the body ends before all records are read
    UnsupportedType,     // a property's type has no reader in the format
    UnsupportedLayout,   // an element's lines do not fill the slots its records need
    UnsupportedFormat,   // the header names no known body format
    OutOfMemory          // std::bad_alloc
};

// The words of each kind, the only place they are written; "error" for
// Unknown.
inline const char* PLY_ErrorKindWord (PLY_ErrorKind theKind)
{
    switch (theKind) {
    case PLY_ErrorKind::NotPLYFile:
        return "not a PLY file";
    case PLY_ErrorKind::MalformedHeader:
        return "malformed header";
    case PLY_ErrorKind::MalformedValue:
        return "malformed value";
    case PLY_ErrorKind::DataEndsEarly:
        return "data ends early";
    case PLY_ErrorKind::UnsupportedType:
        return "unsupported type";
    case PLY_ErrorKind::UnsupportedLayout:
        return "unsupported layout";
    case PLY_ErrorKind::UnsupportedFormat:
        return "unsupported format";
    case PLY_ErrorKind::OutOfMemory:
        return "out of memory";
    case PLY_ErrorKind::Unknown:
        break;
    }
    return "error";
}

// Where an error was found, as far as it is known; a field without a value
// is not known for this error. Lines, records and properties count from 1.
struct PLY_ErrorPlace
{
    PLY_ErrorKind Kind = PLY_ErrorKind::Unknown;

    // A failure of a header line: its number in the file, and its text
    // without the line break (the first few dozen bytes, control bytes
    // escaped, when it is longer).
    std::optional<uint64_t> HeaderLine;
    std::optional<std::string> HeaderText;

    // The element, and in the body the record of it and its record count.
    std::optional<std::string> Element;
    std::optional<int64_t> Record;
    std::optional<int64_t> RecordCount;

    // The property of the element: its position among the element's
    // property lines, its name and its type as declared ("list uchar int").
    std::optional<int32_t> Property;
    std::optional<std::string> PropertyName;
    std::optional<std::string> PropertyType;

    // The line of an ASCII body that holds the failure.
    std::optional<uint64_t> Line;

    // The byte offset in the file: the failing value, or where it was due;
    // the first byte of a failing header line.
    std::optional<uint64_t> Offset;
};

// The tag under which the place travels with the exception.
using PLY_ErrorInfo = boost::error_info<struct PLY_ErrorPlaceTag, PLY_ErrorPlace>;

// The kind and place of an exception that ReadFile or Transfer raised:
// what the plug-in attached to it, OutOfMemory for std::bad_alloc, and
// Kind Unknown without any field for every other exception.
inline PLY_ErrorPlace PLY_ErrorPlaceOf (const std::exception& theError)
{
    if (dynamic_cast<const std::bad_alloc*> (&theError)) {
        PLY_ErrorPlace aPlace;
        aPlace.Kind = PLY_ErrorKind::OutOfMemory;
        return aPlace;
    }
    if (const PLY_ErrorPlace* aPlace = boost::get_error_info<PLY_ErrorInfo> (theError)) {
        return *aPlace;
    }
    return PLY_ErrorPlace();
}

// The same for a caught exception held as a pointer, of any class.
inline PLY_ErrorPlace PLY_ErrorPlaceOf (const std::exception_ptr& theError)
{
    try {
        if (theError) {
            std::rethrow_exception (theError);
        }
    } catch (const std::exception& anError) {
        return PLY_ErrorPlaceOf (anError);
    } catch (...) {
    }
    return PLY_ErrorPlace();
}

// The place in words, for boost::diagnostic_information: the kind, then
// each field that is known ("malformed header, header line 5 `element
// vertex  3`, element "vertex", byte offset 38").
inline std::string to_string (const PLY_ErrorPlace& thePlace)
{
    std::string aText = PLY_ErrorKindWord (thePlace.Kind);
    const auto Add = [&aText] (const char* theName, const std::string& theValue) {
        aText += std::string (", ") + theName + " " + theValue;
    };
    if (thePlace.HeaderLine) {
        Add ("header line", std::to_string (*thePlace.HeaderLine) + " `" + thePlace.HeaderText.value_or ("") + "`");
    }
    if (thePlace.Element) {
        Add ("element", "\"" + *thePlace.Element + "\"");
    }
    if (thePlace.Record) {
        Add ("record", std::to_string (*thePlace.Record) + " of " + std::to_string (thePlace.RecordCount.value_or (0)));
    }
    if (thePlace.Property) {
        Add ("property", std::to_string (*thePlace.Property) + " \"" + thePlace.PropertyName.value_or ("")
                             + "\" of type \"" + thePlace.PropertyType.value_or ("") + "\"");
    }
    if (thePlace.Line) {
        Add ("line", std::to_string (*thePlace.Line));
    }
    if (thePlace.Offset) {
        Add ("byte offset", std::to_string (*thePlace.Offset));
    }
    return aText;
}

// The error for a person to read, its kind and place first: "malformed
// header, header line 4 `element vertex  3`: bad lexical cast: ...". The
// plug-in's own messages name the body's place themselves; the header line is
// added, since an error of Boost's, raised for a header line, names none.
// An error that carries no place gives its message alone.
inline std::string PLY_ErrorText (const std::exception& theError)
{
    const PLY_ErrorPlace aPlace = PLY_ErrorPlaceOf (theError);
    if (aPlace.Kind == PLY_ErrorKind::Unknown) {
        return theError.what();
    }
    std::string aText = PLY_ErrorKindWord (aPlace.Kind);
    if (aPlace.HeaderLine) {
        aText += ", header line " + std::to_string (*aPlace.HeaderLine) + " `" + aPlace.HeaderText.value_or ("") + "`";
    }
    return aText + ": " + theError.what();
}

} // namespace morvi
