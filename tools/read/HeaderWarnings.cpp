/*
 * Looks for header text that parses yet may surprise, by going over the raw lines again beside the
 * parsed model. Find tests the format against the model, then cuts the text at the terminator the
 * parser used and hands each line to CheckCount, which appends to the same list. A header without
 * a model gives no warnings.
 */
#include "tools/read/HeaderWarnings.hpp"

#include "schema/PLYSchema_Words.hpp"
#include "text/PLYRM_Excerpt.hpp"

#include <cstddef>

namespace morviply {

namespace {

using namespace morvi::internal;

// An element line's count is read by its leading digits: "3x" and "0x10"
// are 3 and 0, "3.0" is 3, and nothing says so.
void CheckCount (const std::string& theLine, std::vector<std::string>& theWarnings)
{
    const std::string aKeyword = "element ";
    if (theLine.compare (0, aKeyword.size(), aKeyword) != 0) {
        return;
    }
    const std::size_t aName = aKeyword.size();
    const std::size_t aSpace = theLine.find (' ', aName);
    if (aSpace == std::string::npos) {
        return;
    }
    const std::size_t aCount = aSpace + 1;
    std::size_t aDigits = aCount;
    while (aDigits < theLine.size() && theLine[aDigits] >= '0' && theLine[aDigits] <= '9') {
        ++aDigits;
    }
    std::size_t anEnd = theLine.find (' ', aCount);
    anEnd = anEnd == std::string::npos ? theLine.size() : anEnd;
    // In "element vertex 3x" aCount is 15, aDigits 16 and anEnd 17, so 3x is reported as read as
    // 3. A count with no leading digit, or with digits up to its end, gives no warning.
    if (aDigits == aCount || aDigits == anEnd) {
        return;
    }
    const std::string aToken = theLine.substr (aCount, anEnd - aCount);
    theWarnings.push_back (PLYRM_Excerpt::Of (theLine.data() + aName, aSpace - aName) + ": the count "
                           + PLYRM_Excerpt::Quoted (aToken.data(), aToken.size()) + " is read as "
                           + theLine.substr (aCount, aDigits - aCount)
                           + ", its leading digits; write the count as digits alone");
}

bool HasRecordsToRead (const PLYSchema_Header& theHeader)
{
    for (const auto& anElement : theHeader.Elements) {
        if (anElement->Count > 0) {
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<std::string> HeaderWarnings::Find (const FileHeader& theHeader)
{
    std::vector<std::string> aWarnings;
    if (!theHeader.Model) {
        return aWarnings;
    }
    if (theHeader.Model->Format == PLYSchema_Format::Undefined && !HasRecordsToRead (*theHeader.Model)) {
        aWarnings.push_back ("the header names no known format, and no element that is read has records, so the "
                             "file reads as an empty model; write \"format ascii 1.0\", \"format "
                             "binary_little_endian 1.0\" or \"format binary_big_endian 1.0\"");
    }
    std::size_t aStart = 0;
    while (aStart < theHeader.Text.size()) {
        std::size_t anEnd = theHeader.Text.find (theHeader.Terminator, aStart);
        anEnd = anEnd == std::string::npos ? theHeader.Text.size() : anEnd;
        std::string aLine = theHeader.Text.substr (aStart, anEnd - aStart);
        // Where lines end in CR LF and the terminator is LF, the CR would otherwise stand after
        // the digits and make a plain count of 3 look like one with extra characters.
        if (!aLine.empty() && aLine.back() == '\r') {
            aLine.pop_back();
        }
        CheckCount (aLine, aWarnings);
        // After the last line this passes the end of the text, which ends the loop.
        aStart = anEnd + 1;
    }
    return aWarnings;
}

} // namespace morviply
