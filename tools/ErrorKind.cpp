/*
 * Turns a raised error and whatever is known of the file's header into one short phrase. The
 * error's class decides first, then whether the header has its magic and parsed, and last, for a
 * read error, the place in the file it points to. The earlier tests let the later ones rely on a
 * parsed header.
 */
#include "tools/ErrorKind.hpp"

namespace morviply {

namespace {

// The kind of a read error that points into a header that parsed.
std::string ReadErrorKind (std::uint64_t theOffset, const FileHeader& theHeader)
{
    const morvi::internal::PLYSchema_Header& aModel = *theHeader.Model;
    for (const auto& aSection : aModel.Sections) {
        for (const morvi::internal::PLYSchema_Property& aProperty : aSection->Properties) {
            // Matches must be exact: a property line starting at byte 120 is found only by an
            // error at 120, not by one at 125.
            if (aProperty.LineOffset == theOffset) {
                return "unsupported type";
            }
        }
        if (aSection->Offset == theOffset) {
            return aModel.Format == morvi::internal::PLYSchema_Format::Undefined ? "unsupported format"
                                                                                 : "unsupported layout";
        }
    }
    // No header line matched, so the offset only tells body from header: with a body from byte
    // 200, 200 is "data ends early" and 199 "malformed header".
    return theOffset >= theHeader.BodyOffset ? "data ends early" : "malformed header";
}

} // namespace

std::string ErrorKind::Of (const CaughtError& theError, const std::optional<FileHeader>& theHeader)
{
    if (theError.Class == CaughtError::Category::OutOfMemory) {
        return "out of memory";
    }
    // Memory exhaustion is told before this, since it says nothing about the file's contents.
    if (theHeader && !theHeader->HasMagic) {
        return "not a PLY file";
    }
    const bool isParsed = theHeader && theHeader->Model;
    switch (theError.Class) {
    case CaughtError::Category::MalformedValue:
        if (!isParsed && theHeader) {
            return "malformed header";
        }
        // An ASCII body that stops before a value raises what a malformed
        // value raises; the plug-in's message tells the two apart.
        return theError.Message.find ("the data ends") != std::string::npos ? "data ends early"
                                                                           : "malformed value";
    case CaughtError::Category::ReadError:
        if (!isParsed) {
            return theHeader ? "malformed header" : "error";
        }
        // ReadErrorKind dereferences the model, so it may be called only once isParsed holds. A
        // missing offset counts as 0.
        return ReadErrorKind (theError.Offset.value_or (0), *theHeader);
    case CaughtError::Category::OutOfRange:
        return "malformed header";
    case CaughtError::Category::OutOfMemory:
    case CaughtError::Category::Other:
        break;
    }
    return "error";
}

} // namespace morviply
