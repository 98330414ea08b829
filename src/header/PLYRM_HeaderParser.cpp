#include "header/PLYRM_HeaderParser.hpp"

#include "header/PLYRM_ElementDeclaration.hpp"
#include "header/PLYRM_FaceLayoutDriver.hpp"
#include "header/PLYRM_HeaderLine.hpp"
#include "header/PLYRM_Keywords.hpp"
#include "header/PLYRM_MultyTextureFaceLayoutDriver.hpp"
#include "header/PLYRM_MultyTextureVertexLayoutDriver.hpp"
#include "header/PLYRM_VertexLayoutDriver.hpp"
#include "header/ReadDeclaredProperties.hpp"
#include "header/ReadWord.hpp"
#include "PLYRM_ReadError.hpp"
#include "schema/PLYSchema_FormatWord.hpp"
#include "schema/PLYSchema_OtherElement.hpp"
#include "schema/PLYSchema_Words.hpp"
#include "text/PLYRM_AsciiIntegerConversion.hpp"

#include <optional>
#include <string>

namespace morvi {
namespace internal {

namespace {

constexpr uint64_t theNone = boost::string_view::npos;

uint64_t OffsetIn (const boost::string_view& theContents, const boost::string_view& theView)
{
    return static_cast<uint64_t> (theView.data() - theContents.data());
}

// The name of an element whose line failed, where the section is an
// element line that names one: a section may begin with the word "element"
// inside a comment, or its name may run on past a tab or a line break.
std::optional<std::string> ElementName (const boost::string_view& theContents, const boost::string_view& theSection)
{
    const uint64_t anOffset = OffsetIn (theContents, theSection);
    if (anOffset > 0 && theContents[anOffset - 1] != '\n' && theContents[anOffset - 1] != '\r') {
        return std::nullopt;
    }
    uint64_t anIndex = 0;
    const Base_String aName = ReadWord (theSection, anIndex);
    if (aName.empty()) {
        return std::nullopt;
    }
    for (const char aByte : aName) {
        if (aByte <= ' ' || aByte > '~') {
            return std::nullopt;
        }
    }
    return PLYSchema_Text (aName);
}

PLY_ErrorPlace MalformedHeader()
{
    PLY_ErrorPlace aPlace;
    aPlace.Kind = PLY_ErrorKind::MalformedHeader;
    return aPlace;
}

} // namespace

std::shared_ptr<PLYSchema_Header> PLYRM_HeaderParser::Parse (PLYRM_ByteSource& theSource)
{
    const std::shared_ptr<PLYSchema_Header> aHeader = Base_MakeShared<PLYSchema_Header>();
    const boost::string_view aContents (theSource.Data, theSource.Size);
    const uint64_t aStart = theSource.Position;
    const boost::string_view aRest = aContents.substr (aStart);
    const uint64_t anEnd = aRest.find (PLYRM_Keywords::EndHeader());
    if (anEnd == theNone) {
        PLY_ErrorPlace aPlace = MalformedHeader();
        // The header's text ends at the first zero byte; an "end_header"
        // after one is out of its reach, and the zero byte is the fault.
        const boost::string_view aWhole (theSource.Data, theSource.Length);
        if (theSource.Size < theSource.Length && aWhole.find (PLYRM_Keywords::EndHeader(), theSource.Size) != theNone) {
            PLYRM_HeaderLine::Place (aPlace, theSource.Data, theSource.Size, theSource.Size, LineTerminator);
            throw PLYRM_ReadError ("A zero byte at byte offset " + std::to_string (theSource.Size)
                                       + " ends the header's text before \"end_header\": a header holds no zero "
                                         "byte, so remove it from the header line",
                                   aPlace);
        }
        aPlace.Offset = theSource.Size;
        throw PLYRM_ReadError ("Missing \"end_header\": the header does not end", aPlace);
    }
    const boost::string_view aText = aRest.substr (0, anEnd + PLYRM_Keywords::EndHeader().size());

    // The body starts after the terminator of the "end_header" line; a CR
    // before an LF terminator belongs to that line.
    const uint64_t aLineEnd = aStart + aText.size();
    const uint64_t aTerminator = aContents.find (LineTerminator, aLineEnd);
    if (aTerminator == theNone) {
        PLY_ErrorPlace aPlace = MalformedHeader();
        PLYRM_HeaderLine::Place (aPlace, theSource.Data, theSource.Size, aLineEnd - 1, LineTerminator);
        throw PLYRM_ReadError ("Missing line terminator after \"end_header\"", aPlace);
    }
    theSource.Position = aTerminator + 1;

    uint64_t anIndex = 0;
    ReadFormat (aText, anIndex, *aHeader);
    // Found in the header's text, which starts at aStart in the file.
    if (aHeader->FormatOffset) {
        *aHeader->FormatOffset += aStart;
    }
    for (uint64_t anElement = aText.find (PLYRM_Keywords::Element(), anIndex); anElement != theNone;) {
        const uint64_t aNext = aText.find (PLYRM_Keywords::Element(), anElement + 1);
        const boost::string_view aSection = aText.substr (anElement, aNext - anElement);
        try {
            ReadElement (aSection, aContents, *aHeader);
        } catch (boost::exception& anError) {
            // Boost's own errors of the conversion and of the view name no
            // place: the element line is where they come from.
            if (!boost::get_error_info<PLY_ErrorInfo> (anError)) {
                PLY_ErrorPlace aPlace = MalformedHeader();
                PLYRM_HeaderLine::Place (aPlace, aContents.data(), aContents.size(), OffsetIn (aContents, aSection),
                                         LineTerminator);
                if (const std::optional<std::string> aName = ElementName (aContents, aSection)) {
                    aPlace.Element = *aName;
                }
                anError << PLY_ErrorInfo (aPlace);
            }
            throw;
        }
        anElement = aNext;
    }

    // An ASCII body is read value by value, each value after its separators;
    // passing them here too lets the first record start like every later one
    // and passes blank lines left after the header.
    if (aHeader->Format == PLYSchema_Format::Ascii) {
        while (theSource.Position < theSource.Size
               && (theSource.Data[theSource.Position] == '\r' || theSource.Data[theSource.Position] == '\n'
                   || theSource.Data[theSource.Position] == ' ')) {
            ++theSource.Position;
        }
    }
    return aHeader;
}

void PLYRM_HeaderParser::ReadFormat (const boost::string_view& theText, uint64_t& theIndex,
                                     PLYSchema_Header& theHeader) const
{
    const uint64_t aFormat = theText.find (PLYRM_Keywords::Format(), theIndex);
    if (aFormat == theNone) {
        return;
    }
    // The keyword and the one space after it; the word ends at the next
    // space, so that a word that ends its line runs on into the next one.
    theHeader.FormatOffset = aFormat;
    const uint64_t aBegin = aFormat + PLYRM_Keywords::Format().size() + 1;
    theIndex = theText.find (' ', aBegin);
    const boost::string_view aWord = theText.substr (aBegin, theIndex - aBegin);
    const PLYSchema_Format aNamed = PLYSchema_FormatFromWord (aWord.data(), aWord.size());
    if (aNamed != PLYSchema_Format::Undefined) {
        theHeader.Format = aNamed;
    }
}

void PLYRM_HeaderParser::ReadElement (const boost::string_view& theSection,
                                      const boost::string_view& theContents,
                                      PLYSchema_Header& theHeader) const
{
    PLYRM_ElementDeclaration aDeclaration;
    aDeclaration.LineTerminator = LineTerminator;
    // Placed at its line's first byte, as every header place is, also where
    // the section begins at an "element" inside a comment line.
    const uint64_t aSection = OffsetIn (theContents, theSection);
    const uint64_t aBreak = aSection == 0 ? theNone : theContents.rfind (LineTerminator, aSection - 1);
    aDeclaration.Offset = aBreak == theNone ? 0 : aBreak + 1;
    aDeclaration.Contents = theContents;
    uint64_t anIndex = 0;
    aDeclaration.Name = ReadWord (theSection, anIndex);
    anIndex += 2;
    // The count is read before the name is looked at, so an element that is
    // not read must still have a well-formed count.
    aDeclaration.Count = ReadCount (theSection, anIndex, aDeclaration);
    const boost::string_view aText = theSection.substr (anIndex);
    aDeclaration.Properties = ReadDeclaredProperties (aText, OffsetIn (theContents, aText), LineTerminator);

    std::shared_ptr<PLYSchema_Element> anElement;
    if (aDeclaration.Name == PLYRM_Keywords::Vertex()) {
        PLYRM_VertexLayoutDriver().CreateLayout (aText, anElement, aDeclaration);
    } else if (aDeclaration.Name == PLYRM_Keywords::Face()) {
        PLYRM_FaceLayoutDriver().CreateLayout (aText, anElement, aDeclaration);
    } else if (aDeclaration.Name == PLYRM_Keywords::MultiTextureVertex()) {
        PLYRM_MultyTextureVertexLayoutDriver().CreateLayout (aText, anElement, aDeclaration);
    } else if (aDeclaration.Name == PLYRM_Keywords::MultiTextureFace()) {
        PLYRM_MultyTextureFaceLayoutDriver().CreateLayout (aText, anElement, aDeclaration);
    } else {
        // Kept only so that the body can pass over its records.
        const std::shared_ptr<PLYSchema_OtherElement> anOther = Base_MakeShared<PLYSchema_OtherElement>();
        aDeclaration.Describe (*anOther);
        theHeader.Sections.push_back (anOther);
        return;
    }
    theHeader.Elements.push_back (anElement);
    theHeader.Sections.push_back (anElement);
}

int32_t PLYRM_HeaderParser::ReadCount (const boost::string_view& theSection, uint64_t& theIndex,
                                       const PLYRM_ElementDeclaration& theDeclaration) const
{
    // Only plain decimal digits: a sign, a space or any other byte ends the
    // count, and an empty run fails to convert.
    const boost::string_view& aContents = theDeclaration.Contents;
    const uint64_t aSection = OffsetIn (aContents, theSection);
    const uint64_t aDigits = aSection + theIndex;
    uint64_t anEnd = aDigits;
    while (anEnd < aContents.size() && aContents[anEnd] >= '0' && aContents[anEnd] <= '9') {
        ++anEnd;
    }
    theIndex = theDeclaration.NextLine (theSection, anEnd - aSection);
    return PLYRM_AsciiIntegerConversion::Convert (aContents.data() + aDigits, anEnd - aDigits);
}

} // namespace internal
} // namespace morvi
