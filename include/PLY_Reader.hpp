// The PLY reader: reads PLY files (ASCII, binary little-endian, binary
// big-endian) into the host's model data.
//
// Reading a file
//   A reader works in two calls, inherited from Base_Reader:
//
//   bool ReadFile (const Base_UTF16String& thePath)
//     Reads every record of the file into the reader's collected set,
//     replacing what an earlier read left there. Answers true when the whole
//     file was read, and false when
//       - the path is empty, or the file does not open (missing, not
//         readable, or no regular file: a folder, a pipe, a device): the
//         collected set then keeps what it held before;
//       - the read saw a cancellation: the collected set keeps the records
//         read before it (see Progress and cancellation).
//   bool Transfer (ModelData_Model& theModel)
//     Adds to the model one part, with an empty name, whose poly
//     representation holds one indexed triangle set built from the collected
//     set: one point per vertex, one polygon per face, colours from the
//     faces or else from the vertices. It neither checks nor clears the set:
//     each call adds another part, and a reader that has read nothing adds an
//     empty one. It reports no failure of its own and answers true; only
//     running out of memory can end it, with std::bad_alloc.
//
// Errors
//   ReadFile catches nothing: an error met while reading passes to its
//   caller, after the file is closed and everything of the read is released.
//   All are std::exception, and every one carries its kind and its place as
//   data: morvi::PLY_ErrorPlaceOf (PLY_ErrorPlace.hpp) reads them from the
//   exception caught, whatever its class - the kind ("malformed header",
//   "data ends early" ...), and as far as they are known the header line
//   and its text, the element, the record and the record count, the
//   property with its name and type, the line of an ASCII body and the byte
//   offset (lines, records and properties counted from 1); names from the
//   file come escaped and bounded, as in the messages. PLY_ErrorText gives
//   the error for a person: its kind and failing header line, then what().
//   The classes:
//     morvi::PLY_ReadError (the class morvi::internal::PLYRM_ReadError, a
//       std::runtime_error and a boost::exception; PLYRM_ReadError.hpp): a
//       file that cannot be read as it stands - no line break at all, no
//       "end_header", binary data that ends inside a value, no known
//       format, a property whose type has no reader or an element that
//       cannot be passed over. what() says what is wrong and where;
//       Offset() is the byte offset in the file, Line() the line of an
//       ASCII body (0 where none is given). An error of the body names the
//       element, the record, the property and its type, and in an ASCII
//       body the line. Kinds: not a PLY file, malformed header, data ends
//       early, unsupported type, unsupported layout, unsupported format.
//     boost::bad_lexical_cast: a number that does not convert. In the
//       header (an element count) it is Boost's own,
//       boost::wrapexcept<boost::bad_lexical_cast> with Boost's what(), and
//       its place names the element line (kind malformed header, or not a
//       PLY file). In an ASCII body, also one that ends before a value, it
//       is boost::wrapexcept<PLYRM_MalformedValue>, a boost::exception and
//       a std::bad_cast too, whose what() says where as above and quotes
//       the failing token by its first 40 bytes (control bytes escaped) and
//       its length; kind malformed value, or data ends early.
//     boost::wrapexcept<std::out_of_range> ("string_view::substr"): a header
//       line that runs into the next element's section; its place names the
//       element line (kind malformed header, or not a PLY file).
//     std::bad_alloc: the host allocator ran out of memory (kind out of
//       memory, no place), from ReadFile or Transfer.
//     What the host's open of the file throws passes as it is (kind
//       unknown). This tree's host throws morvi::internal::Base_FileReadError,
//       a std::system_error, when a read of the file fails ("cannot read:
//       Input/output error (at byte 4194304 of 10485760)"); the collected
//       set then keeps what it held before.
//   "Not a PLY file" is a header that fails in a file that does not begin
//   with "ply" and a line break. The records stored before the error stay in
//   the collected set, and Transfer transfers them; the next ReadFile on
//   the same reader starts afresh.
//
// Progress and cancellation
//   A read reports to the reader's ProgressStatus() (0 to 100) and looks at
//   it for a cancellation before every record of the body, and at no other
//   point: the host's open of the file cannot be cancelled, and one
//   requested while it runs, or before ReadFile, is seen when the open has
//   returned and the header is parsed and the drivers built (progress 5,
//   then 7): the read then answers false with the collected set empty. A
//   file whose elements hold no records is read to its end whatever the
//   status says, and answers true. Another thread may read its Value() and
//   call Cancel() while the read runs, and the status's observer may cancel
//   too; the observer is called on the thread that reads. A cancellation
//   stays requested until the host calls ProgressStatus().Reset(), so later
//   reads of the same reader stop at their first record too.
//
// Threads
//   The plug-in starts no thread and takes no lock. A read runs on the
//   thread that calls ReadFile, and a reader serves one call at a time:
//   calls on one reader must not overlap. Separate readers may read on
//   separate threads at the same time.
//
// Memory
//   Every object, container and string that the plug-in makes for a reader
//   and a read takes its storage from the host allocator (morvi_malloc),
//   with two exceptions that come from the standard allocator:
//     - the data an error carries out of ReadFile: its kind and place (the
//       PLY_ErrorPlace, its strings and Boost's container that holds it on
//       the exception) and its what(). boost::exception keeps its data in a
//       container of its own that takes no allocator, and a host keeps that
//       data past the read, as standard strings; it goes with the
//       exception. When the host allocator has run out, the error is
//       std::bad_alloc, which carries no such data.
//     - the recognizer that the factory's CreateRecognizer makes.
//
// Parameters
//   The PLY reader has no settings of its own: its parameters carry the
//   host's base settings, which ReadFile and Transfer do not consult.
//
// Loading the plug-in at run time
//   A host that loads the library (dlopen, LoadLibraryW) and calls its
//   CreateConverterFactory must keep the library loaded until everything
//   the plug-in made is destroyed: the factory, the readers, parameters and
//   recognizers it made, and any exception caught from it. Their code and
//   type data live in the library; a host that closed it first crashes when
//   it releases them. The factory is the host's, to destroy with delete.
#pragma once

#include "MorviPLY_Export.hpp"
#include "PLY_ReaderParameters.hpp"

#include "host/Base_Reader.hpp"

namespace morvi {

class PLY_Reader : public Base_Reader
{
public:
    MORVIPLY_EXPORT PLY_Reader();

    MORVIPLY_EXPORT PLY_ReaderParameters& Parameters();
    MORVIPLY_EXPORT const PLY_ReaderParameters& Parameters() const;

    // The reader shares the given parameters' implementation object
    // afterwards: later changes through either handle are seen by both.
    void SetParameters (const PLY_ReaderParameters& theParameters) { Parameters() = theParameters; }
};

} // namespace morvi
