#include "host/Base_UTF16String.hpp"

#include <cstring>

namespace morvi {

namespace {

constexpr char32_t theReplacement = 0xFFFD;

// What DecodeOne answers for an ill-formed sequence: no code point.
constexpr char32_t theIllFormed = 0x110000;

// The lone low surrogates that stand for the bytes 0x80 … 0xFF of a path
// that are not well-formed UTF-8. A byte below 0x80 is always well-formed.
constexpr char16_t theEscapeBase = 0xDC00;
bool IsEscape (char16_t theUnit) { return theUnit >= 0xDC80 && theUnit <= 0xDCFF; }

// Decodes one UTF-8 sequence starting at theText[thePosition] and moves the
// position past it. An ill-formed sequence yields theIllFormed for its
// maximal well-formed prefix (at least one byte), as Unicode recommends, so
// that decoding resumes at the first byte that cannot continue the sequence.
char32_t DecodeOne (const unsigned char* theText, std::size_t theLength, std::size_t& thePosition)
{
    const unsigned char aLead = theText[thePosition++];
    if (aLead < 0x80) {
        return aLead;
    }
    int aTrailCount = 0;
    char32_t aCode = 0;
    // The bounds of the first trailing byte exclude overlong forms,
    // surrogates and values past U+10FFFF.
    unsigned char aLow = 0x80;
    unsigned char aHigh = 0xBF;
    if (aLead >= 0xC2 && aLead <= 0xDF) {
        aTrailCount = 1;
        aCode = aLead & 0x1F;
    } else if (aLead >= 0xE0 && aLead <= 0xEF) {
        aTrailCount = 2;
        aCode = aLead & 0x0F;
        if (aLead == 0xE0) {
            aLow = 0xA0;
        } else if (aLead == 0xED) {
            aHigh = 0x9F;
        }
    } else if (aLead >= 0xF0 && aLead <= 0xF4) {
        aTrailCount = 3;
        aCode = aLead & 0x07;
        if (aLead == 0xF0) {
            aLow = 0x90;
        } else if (aLead == 0xF4) {
            aHigh = 0x8F;
        }
    } else {
        return theIllFormed;
    }
    for (int i = 0; i < aTrailCount; ++i) {
        if (thePosition >= theLength) {
            return theIllFormed;
        }
        const unsigned char aTrail = theText[thePosition];
        if (aTrail < aLow || aTrail > aHigh) {
            return theIllFormed;
        }
        aCode = (aCode << 6) | (aTrail & 0x3F);
        ++thePosition;
        aLow = 0x80;
        aHigh = 0xBF;
    }
    return aCode;
}

void AppendUTF8 (std::string& theText, char32_t theCode)
{
    if (theCode < 0x80) {
        theText += static_cast<char> (theCode);
    } else if (theCode < 0x800) {
        theText += static_cast<char> (0xC0 | (theCode >> 6));
        theText += static_cast<char> (0x80 | (theCode & 0x3F));
    } else if (theCode < 0x10000) {
        theText += static_cast<char> (0xE0 | (theCode >> 12));
        theText += static_cast<char> (0x80 | ((theCode >> 6) & 0x3F));
        theText += static_cast<char> (0x80 | (theCode & 0x3F));
    } else {
        theText += static_cast<char> (0xF0 | (theCode >> 18));
        theText += static_cast<char> (0x80 | ((theCode >> 12) & 0x3F));
        theText += static_cast<char> (0x80 | ((theCode >> 6) & 0x3F));
        theText += static_cast<char> (0x80 | (theCode & 0x3F));
    }
}

bool IsHighSurrogate (char16_t theUnit) { return theUnit >= 0xD800 && theUnit <= 0xDBFF; }
bool IsLowSurrogate (char16_t theUnit) { return theUnit >= 0xDC00 && theUnit <= 0xDFFF; }

// Appends the UTF-16 form of UTF-8 text. What is ill-formed becomes one
// U+FFFD per maximal ill-formed sequence, or with `theEscaped` one escape
// unit per byte.
void AppendUTF16 (Base_UTF16String::StorageType& theData, const char* theUTF8, std::size_t theLength,
                  bool theEscaped)
{
    // UTF-16 never needs more units than UTF-8 has bytes.
    theData.reserve (theLength);
    const unsigned char* aText = reinterpret_cast<const unsigned char*> (theUTF8);
    std::size_t aPosition = 0;
    while (aPosition < theLength) {
        const std::size_t aStart = aPosition;
        const char32_t aCode = DecodeOne (aText, theLength, aPosition);
        if (aCode == theIllFormed && theEscaped) {
            for (std::size_t i = aStart; i < aPosition; ++i) {
                theData += static_cast<char16_t> (theEscapeBase + aText[i]);
            }
        } else if (aCode == theIllFormed) {
            theData += static_cast<char16_t> (theReplacement);
        } else if (aCode < 0x10000) {
            theData += static_cast<char16_t> (aCode);
        } else {
            const char32_t anOffset = aCode - 0x10000;
            theData += static_cast<char16_t> (0xD800 + (anOffset >> 10));
            theData += static_cast<char16_t> (0xDC00 + (anOffset & 0x3FF));
        }
    }
}

// UTF-8 text of the code units; an unpaired surrogate becomes U+FFFD, or
// with `theEscaped` an escape unit becomes the byte it stands for.
std::string EncodeUTF8 (const Base_UTF16String::StorageType& theData, bool theEscaped)
{
    std::string aText;
    aText.reserve (theData.size());
    const std::size_t aLength = theData.size();
    for (std::size_t i = 0; i < aLength; ++i) {
        const char16_t aUnit = theData[i];
        if (IsHighSurrogate (aUnit) && i + 1 < aLength && IsLowSurrogate (theData[i + 1])) {
            const char16_t aLow = theData[++i];
            AppendUTF8 (aText, 0x10000 + ((static_cast<char32_t> (aUnit) - 0xD800) << 10)
                                   + (static_cast<char32_t> (aLow) - 0xDC00));
        } else if (theEscaped && IsEscape (aUnit)) {
            aText += static_cast<char> (aUnit - theEscapeBase);
        } else if (IsHighSurrogate (aUnit) || IsLowSurrogate (aUnit)) {
            AppendUTF8 (aText, theReplacement);
        } else {
            AppendUTF8 (aText, aUnit);
        }
    }
    return aText;
}

} // namespace

Base_UTF16String::Base_UTF16String() = default;
Base_UTF16String::Base_UTF16String (const Base_UTF16String& theOther) = default;
Base_UTF16String::Base_UTF16String (Base_UTF16String&& theOther) noexcept = default;
Base_UTF16String& Base_UTF16String::operator= (const Base_UTF16String& theOther) = default;
Base_UTF16String& Base_UTF16String::operator= (Base_UTF16String&& theOther) noexcept = default;
Base_UTF16String::~Base_UTF16String() = default;

Base_UTF16String::Base_UTF16String (const char* theUTF8)
    : Base_UTF16String (theUTF8, theUTF8 ? std::strlen (theUTF8) : 0)
{}

Base_UTF16String::Base_UTF16String (const char* theUTF8, std::size_t theLength)
{
    if (theUTF8) {
        AppendUTF16 (myData, theUTF8, theLength, false);
    }
}

Base_UTF16String Base_UTF16String::FromNativePath (const char* thePath)
{
    Base_UTF16String aPath;
    if (thePath) {
        AppendUTF16 (aPath.myData, thePath, std::strlen (thePath), true);
    }
    return aPath;
}

Base_UTF16String::Base_UTF16String (const char16_t* theUTF16)
{
    if (theUTF16) {
        myData = theUTF16;
    }
}

std::string Base_UTF16String::ToUTF8() const
{
    return EncodeUTF8 (myData, false);
}

Base_UTF16String::NativePathType Base_UTF16String::ToNativePath() const
{
#if defined(_WIN32)
    // wchar_t is a UTF-16 code unit on Windows.
    return NativePathType (myData.begin(), myData.end());
#else
    return EncodeUTF8 (myData, true);
#endif
}

bool Base_UTF16String::IsEmpty() const
{
    return myData.empty();
}

std::size_t Base_UTF16String::Length() const
{
    return myData.size();
}

const char16_t* Base_UTF16String::Data() const
{
    return myData.c_str();
}

char16_t Base_UTF16String::operator[] (std::size_t theIndex) const
{
    return myData[theIndex];
}

bool Base_UTF16String::operator== (const Base_UTF16String& theOther) const
{
    return myData == theOther.myData;
}

bool Base_UTF16String::operator!= (const Base_UTF16String& theOther) const
{
    return myData != theOther.myData;
}

} // namespace morvi
