#include "reader/PLYRM_FileReader.hpp"

#include "body/PLYRM_AsciiSpaceSkipper.hpp"
#include "body/PLYRM_BinarySpaceSkipper.hpp"
#include "body/PLYRM_DriverTableCreator.hpp"
#include "body/PLYRM_FailureLocator.hpp"
#include "header/PLYRM_HeaderBytes.hpp"
#include "header/PLYRM_HeaderLine.hpp"
#include "header/PLYRM_HeaderParser.hpp"
#include "reader/PLYRM_RecordReservation.hpp"
#include "schema/PLYBase_VoidEntityVisitor.hpp"
#include "PLYRM_ReadError.hpp"
#include "schema/PLYSchema_FormatWord.hpp"
#include "schema/PLYSchema_OtherElement.hpp"

#include <boost/functional/hash.hpp>
#include <boost/exception/get_error_info.hpp>
#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <boost/utility/string_view.hpp>

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>

namespace morvi {
namespace internal {

namespace {

// Appends a copy of every record it is shown to the list of its kind.
class TriangleSetVisitor : public PLYBase_VoidEntityVisitor
{
public:
    explicit TriangleSetVisitor (PLYSchema_IndexedTriangleSet* theTarget) : myTarget (theTarget) {}

    using PLYBase_VoidEntityVisitor::Visit;
    void Visit (const PLYSchema_Vertex& theRecord) override { myTarget->Vertices.push_back (theRecord); }
    void Visit (const PLYSchema_MultyTextureVertex& theRecord) override
    {
        myTarget->MultyTextureVertices.push_back (theRecord);
    }
    void Visit (const PLYSchema_MultyTextureFace& theRecord) override
    {
        myTarget->MultyTextureFaces.push_back (theRecord);
    }
    void Visit (const PLYSchema_Face& theRecord) override { myTarget->Faces.push_back (theRecord); }

private:
    PLYSchema_IndexedTriangleSet* myTarget;
};

char FindLineTerminator (const char* theData, uint64_t theLength)
{
    const char aTerminator = PLYRM_HeaderBytes::LineTerminator (theData, theLength);
    if (aTerminator != '\0') {
        return aTerminator;
    }
    PLY_ErrorPlace aPlace;
    aPlace.Kind = PLY_ErrorKind::MalformedHeader;
    aPlace.Offset = theLength;
    throw PLYRM_ReadError ("Missing line terminator: the file holds no CR or LF", aPlace);
}

// A header that fails in a file that does not begin as a PLY file does is
// no malformed PLY header: the file is something else.
void MarkHeaderFailure (boost::exception& theError, const char* theData, uint64_t theLength)
{
    PLY_ErrorPlace* aPlace = boost::get_error_info<PLY_ErrorInfo> (theError);
    if (!aPlace) {
        PLY_ErrorPlace aMalformed;
        aMalformed.Kind = PLY_ErrorKind::MalformedHeader;
        theError << PLY_ErrorInfo (aMalformed);
        aPlace = boost::get_error_info<PLY_ErrorInfo> (theError);
    }
    const bool isPLY = theLength >= 4 && std::memcmp (theData, "ply", 3) == 0
                       && (theData[3] == '\n' || theData[3] == '\r');
    if (!isPLY) {
        aPlace->Kind = PLY_ErrorKind::NotPLYFile;
    }
}

// A header whose format is not known cannot have its records read: the
// format line is the fault, whatever element first has records.
[[noreturn]] void ThrowUnknownFormat (const PLYSchema_Header& theHeader, const char* theData, uint64_t theSize,
                                      char theTerminator)
{
    std::string aFormats;
    for (const PLYSchema_FormatKeyword& aKeyword : PLYSchema_FormatKeywords) {
        aFormats += std::string (aFormats.empty() ? "" : ", ") + "\"format " + aKeyword.Text + " 1.0\"";
    }
    PLY_ErrorPlace aPlace;
    aPlace.Kind = PLY_ErrorKind::UnsupportedFormat;
    if (theHeader.FormatOffset) {
        PLYRM_HeaderLine::Place (aPlace, theData, theSize, *theHeader.FormatOffset, theTerminator);
        throw PLYRM_ReadError ("The format line names no known format: it must be one of " + aFormats
                                   + ", written in lower case",
                               aPlace);
    }
    // Without a format line, the second line is where it was due.
    const char* aFirstEnd = static_cast<const char*> (std::memchr (theData, theTerminator, theSize));
    PLYRM_HeaderLine::Place (aPlace, theData, theSize, aFirstEnd ? aFirstEnd - theData + 1 : 0, theTerminator);
    throw PLYRM_ReadError ("The header has no format line: its second line must be one of " + aFormats, aPlace);
}

std::shared_ptr<PLYRM_SpaceSkipper> MakeSpaceSkipper (PLYSchema_Format theFormat)
{
    if (theFormat == PLYSchema_Format::Ascii) {
        return Base_MakeShared<PLYRM_AsciiSpaceSkipper>();
    }
    return Base_MakeShared<PLYRM_BinarySpaceSkipper>();
}

bool IsOtherElement (const PLYSchema_Element& theSection)
{
    return dynamic_cast<const PLYSchema_OtherElement*> (&theSection) != nullptr;
}

// Sections after the last element that is read hold nothing the reader
// wants: they are neither passed over nor counted. Without a known format
// neither are those after the last element read that has records: nothing
// after them needs to be read, and passing over needs the format.
std::size_t SectionsToGoThrough (const PLYSchema_Header& theHeader)
{
    const bool hasFormat = theHeader.Format != PLYSchema_Format::Undefined;
    std::size_t aCount = theHeader.Sections.size();
    while (aCount > 0 && (IsOtherElement (*theHeader.Sections[aCount - 1])
                          || (!hasFormat && theHeader.Sections[aCount - 1]->Count <= 0))) {
        --aCount;
    }
    return aCount;
}

std::shared_ptr<const PLYRM_BaseDriver> FindDriver (const PLYRM_DriverTable& theTable,
                                                     const Base_String& theName)
{
    // Looked up by a view, so that no key string is made for the search.
    const boost::string_view aName (theName.data(), theName.size());
    const PLYRM_DriverTable::const_iterator aFound =
        theTable.find (aName, boost::hash<boost::string_view>(), std::equal_to<>());
    if (aFound == theTable.end()) {
        return nullptr;
    }
    return aFound->second;
}

bool ReadRecords (const PLYSchema_Element& theElement, const PLYRM_BaseDriver& theDriver,
                  PLYRM_ByteSource& theSource, const Base_ProgressStatus& theStatus,
                  TriangleSetVisitor& theVisitor, const Base_ProgressScope& theScope,
                  PLYSchema_IndexedTriangleSet& theTarget, PLYSchema_Format theFormat)
{
    PLYRM_RecordReservation aReservation (
        theTarget, theFormat, theSource.Position < theSource.Length ? theSource.Length - theSource.Position : 0);
    theElement.Accept (aReservation);
    const uint64_t anElementStart = theSource.Position;
    int32_t i = 0;
    try {
        for (; i < theElement.Count; ++i) {
            if (theStatus.WasCanceled()) {
                return false;
            }
            const std::shared_ptr<PLYSchema_BaseEntity> aRecord = theDriver.CreateEntity();
            theDriver.Read (theSource, *aRecord, theScope);
            aRecord->Accept (theVisitor);
        }
    } catch (const boost::bad_lexical_cast&) {
        // The locator tells the two apart again, and raises in their stead.
        PLYRM_FailureLocator (theElement, theFormat, theSource, i, anElementStart).ThrowForRead (theDriver);
    } catch (const PLYRM_ReadError&) {
        PLYRM_FailureLocator (theElement, theFormat, theSource, i, anElementStart).ThrowForRead (theDriver);
    }
    return true;
}

bool PassOver (const PLYSchema_Element& theElement, const PLYRM_ElementSkipper& theSkipper,
               PLYRM_ByteSource& theSource, const Base_ProgressStatus& theStatus,
               const Base_ProgressScope& theScope, PLYSchema_Format theFormat)
{
    if (theElement.Count <= 0) {
        return true;
    }
    if (theSkipper.IsEmpty()) {
        // Records without properties take no bytes: the whole element is
        // passed over in one step rather than one poll per record.
        if (theStatus.WasCanceled()) {
            return false;
        }
        const Base_ProgressScope aStep (theScope, static_cast<double> (theElement.Count));
        return true;
    }
    const uint64_t anElementStart = theSource.Position;
    int32_t i = 0;
    try {
        for (; i < theElement.Count; ++i) {
            if (theStatus.WasCanceled()) {
                return false;
            }
            theSkipper.Skip (theSource, theScope);
        }
    } catch (const boost::bad_lexical_cast&) {
        PLYRM_FailureLocator (theElement, theFormat, theSource, i, anElementStart).ThrowForPassOver (theSkipper);
    } catch (const PLYRM_ReadError&) {
        PLYRM_FailureLocator (theElement, theFormat, theSource, i, anElementStart).ThrowForPassOver (theSkipper);
    }
    return true;
}

} // namespace

PLYRM_FileReader::PLYRM_FileReader (const Base_ProgressStatus& theStatus, const char* theData,
                                    uint64_t theSize, uint64_t theLength,
                                    PLYSchema_IndexedTriangleSet* theTarget)
    : myStatus (theStatus), myData (theData), mySize (theSize), myLength (theLength), myTarget (theTarget)
{}

bool PLYRM_FileReader::Read()
{
    // Every error of the header, whoever raised it, says whether the file
    // is a PLY file at all.
    const auto InHeader = [this] (const auto& theStep) {
        try {
            return theStep();
        } catch (boost::exception& anError) {
            MarkHeaderFailure (anError, myData, myLength);
            throw;
        }
    };
    const char aTerminator = InHeader ([this] { return FindLineTerminator (myData, myLength); });
    Base_ProgressScope aRoot (myStatus, -1.0);
    PLYRM_ByteSource aSource {myData, mySize, 0, myLength};
    const std::shared_ptr<PLYSchema_Header> aHeader =
        InHeader ([&] { return PLYRM_HeaderParser (aTerminator).Parse (aSource); });
    {
        const Base_ProgressScope aHeaderPhase (aRoot, 5.0);
    }

    if (aHeader->Format == PLYSchema_Format::Undefined && SectionsToGoThrough (*aHeader) > 0) {
        ThrowUnknownFormat (*aHeader, myData, mySize, aTerminator);
    }
    const std::shared_ptr<PLYRM_SpaceSkipper> aSkipper = MakeSpaceSkipper (aHeader->Format);
    PLYRM_DriverTableCreator aCreator (aHeader->Format, aSkipper);
    // Made before the body starts, so that an element that cannot be passed
    // over is refused before any record is read.
    SectionPassOvers aPassOvers;
    try {
        aHeader->Accept (aCreator);
        const std::size_t aSectionCount = SectionsToGoThrough (*aHeader);
        aPassOvers.reserve (aSectionCount);
        for (std::size_t i = 0; i < aSectionCount; ++i) {
            const PLYSchema_Element& aSection = *aHeader->Sections[i];
            aPassOvers.push_back (IsOtherElement (aSection)
                                     ? Base_MakeShared<PLYRM_ElementSkipper> (aSection, aHeader->Format, aSkipper)
                                     : nullptr);
        }
    } catch (PLYRM_ReadError& anError) {
        // A refusal names the line of the element or property it refuses.
        if (PLY_ErrorPlace* aPlace = boost::get_error_info<PLY_ErrorInfo> (anError)) {
            PLYRM_HeaderLine::Place (*aPlace, myData, mySize, aPlace->Offset.value_or (0), aTerminator);
        }
        throw;
    }
    {
        const Base_ProgressScope aDriverPhase (aRoot, 2.0);
    }

    Base_ProgressScope aBody (aRoot, 93.0);
    return ReadBody (aSource, *aHeader, aCreator.DriverTable(), aPassOvers, aBody);
}

bool PLYRM_FileReader::ReadBody (PLYRM_ByteSource& theSource, const PLYSchema_Header& theHeader,
                                 const PLYRM_DriverTable& theTable, const SectionPassOvers& thePassOvers,
                                 Base_ProgressScope& theScope)
{
    // In 64 bits: a few elements near the largest count overflow 32.
    int64_t aTotal = 0;
    for (std::size_t i = 0; i < thePassOvers.size(); ++i) {
        aTotal += theHeader.Sections[i]->Count;
    }
    theScope.SetRange (0.0, static_cast<double> (aTotal));

    TriangleSetVisitor aVisitor (myTarget);
    for (std::size_t i = 0; i < thePassOvers.size(); ++i) {
        const PLYSchema_Element& aSection = *theHeader.Sections[i];
        if (thePassOvers[i]) {
            if (!PassOver (aSection, *thePassOvers[i], theSource, myStatus, theScope, theHeader.Format)) {
                return false;
            }
            continue;
        }
        // The table holds a driver for every name a parsed header can read;
        // without one, nothing of the element is read and no byte consumed.
        const std::shared_ptr<const PLYRM_BaseDriver> aDriver = FindDriver (theTable, aSection.Name);
        if (aDriver
            && !ReadRecords (aSection, *aDriver, theSource, myStatus, aVisitor, theScope, *myTarget,
                             theHeader.Format)) {
            return false;
        }
    }
    return true;
}

} // namespace internal
} // namespace morvi
