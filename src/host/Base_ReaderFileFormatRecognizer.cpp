/*
 * Recognises a path by its extension: it searches backwards for the last dot of the last path
 * component, then compares the text from that dot on with the candidates from Extensions(),
 * folding only the letters A to Z.
 */
#include "host/Base_ReaderFileFormatRecognizer.hpp"

#include <cstddef>

namespace morvi {

namespace {

char16_t AsciiLower (char16_t theUnit)
{
    return (theUnit >= u'A' && theUnit <= u'Z') ? static_cast<char16_t> (theUnit - u'A' + u'a') : theUnit;
}

bool EqualIgnoringAsciiCase (const char16_t* theLeft, std::size_t theLeftLength,
                             const Base_UTF16String& theRight)
{
    if (theLeftLength != theRight.Length()) {
        return false;
    }
    for (std::size_t i = 0; i < theLeftLength; ++i) {
        if (AsciiLower (theLeft[i]) != AsciiLower (theRight[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

bool Base_ReaderFileFormatRecognizer::RecognizeFileToRead (const Base_UTF16String& thePath) const
{
    // Paths reach the host in either separator convention, whatever the
    // platform; a dot in a folder name is no extension.
    const std::size_t aLength = thePath.Length();
    // The length stands for "no dot found", as a real dot lies below it.
    std::size_t aDot = aLength;
    for (std::size_t i = aLength; i > 0; --i) {
        const char16_t aUnit = thePath[i - 1];
        if (aUnit == u'/' || aUnit == u'\\') {
            break;
        }
        if (aUnit == u'.') {
            aDot = i - 1;
            break;
        }
    }
    if (aDot == aLength) {
        return false;
    }
    // The dot belongs to the compared text. In "a/part.ABC", 10 units long, it is at 6, so the 4
    // units ".ABC" are compared.
    const char16_t* anExtension = thePath.Data() + aDot;
    const std::size_t anExtensionLength = aLength - aDot;
    for (const Base_UTF16String& aCandidate : Extensions()) {
        if (EqualIgnoringAsciiCase (anExtension, anExtensionLength, aCandidate)) {
            return true;
        }
    }
    return false;
}

} // namespace morvi
