#include "body/PLYRM_FailureLocator.hpp"

#include "body/PLYRM_BodyMessage.hpp"
#include "body/PLYRM_MalformedValue.hpp"

#include "PLYRM_ReadError.hpp"

#include <boost/lexical_cast/try_lexical_convert.hpp>

#include <cstring>

namespace morvi {
namespace internal {

namespace {

bool IsSeparator (char theByte)
{
    return theByte == ' ' || theByte == '\n' || theByte == '\r';
}

// An ASCII integer holds digits only and fits 32 signed bits.
bool ReadsAsInteger (const char* theText, std::size_t theSize, int64_t& theValue)
{
    if (theSize == 0 || theSize > 10) {
        return false;
    }
    theValue = 0;
    for (std::size_t i = 0; i < theSize; ++i) {
        if (theText[i] < '0' || theText[i] > '9') {
            return false;
        }
        theValue = theValue * 10 + (theText[i] - '0');
    }
    return theValue <= 2147483647;
}

bool ReadsAsFloat (const char* theText, std::size_t theSize)
{
    float aValue = 0.0f;
    return boost::conversion::try_lexical_convert (theText, theSize, aValue);
}

// One ASCII token: its bytes, and the position after the separators that
// follow it, where the next read starts.
struct Token
{
    uint64_t Begin;
    uint64_t End;
    uint64_t After;
};

Token NextToken (const PLYRM_ByteSource& theSource, uint64_t thePosition)
{
    Token aToken {thePosition, thePosition, thePosition};
    while (aToken.End < theSource.Length && !IsSeparator (theSource.Data[aToken.End])) {
        ++aToken.End;
    }
    aToken.After = aToken.End;
    while (aToken.After < theSource.Length && IsSeparator (theSource.Data[aToken.After])) {
        ++aToken.After;
    }
    return aToken;
}

} // namespace

PLYRM_FailureLocator::PLYRM_FailureLocator (const PLYSchema_Element& theElement, PLYSchema_Format theFormat,
                                            const PLYRM_ByteSource& theSource, int64_t theRecord,
                                            uint64_t theRecordStart)
    : myElement (theElement),
      myFormat (theFormat),
      mySource (theSource),
      myRecord (theRecord),
      myRecordStart (theRecordStart)
{}

void PLYRM_FailureLocator::ThrowMalformed (const boost::bad_lexical_cast& theError) const
{
    const PLYRM_FailurePlace aPlace = Find();
    throw PLYRM_MalformedValue (theError, Message (aPlace), aPlace.Offset, Line (aPlace));
}

void PLYRM_FailureLocator::ThrowReadError() const
{
    const PLYRM_FailurePlace aPlace = Find();
    throw PLYRM_ReadError (Message (aPlace), aPlace.Offset, Line (aPlace));
}

uint64_t PLYRM_FailureLocator::LineOf (const char* theData, uint64_t theOffset)
{
    uint64_t aLine = 1;
    for (uint64_t i = 0; i < theOffset; ++i) {
        if (theData[i] == '\n' || (theData[i] == '\r' && (i + 1 >= theOffset || theData[i + 1] != '\n'))) {
            ++aLine;
        }
    }
    return aLine;
}

PLYRM_FailurePlace PLYRM_FailureLocator::Find() const
{
    return myFormat == PLYSchema_Format::Ascii ? FindAscii() : FindBinary();
}

PLYRM_FailurePlace PLYRM_FailureLocator::FindAscii() const
{
    // The failed read has consumed its token and the separators after it,
    // or one byte when an integer token is empty: the failing value is the
    // first whose token reaches that far and does not convert, or the first
    // one that the data ends before.
    const uint64_t aFailure = mySource.Position;
    PLYRM_FailurePlace aPlace;
    uint64_t aPosition = myRecordStart;
    const auto Fails = [&] (const Token& theToken, bool theIsInteger, int64_t& theValue) {
        aPlace.Offset = theToken.Begin;
        if (theToken.Begin >= mySource.Length) {
            aPlace.DataEnds = true;
            return true;
        }
        const char* aText = mySource.Data + theToken.Begin;
        const std::size_t aSize = static_cast<std::size_t> (theToken.End - theToken.Begin);
        const bool aConverts = theIsInteger ? ReadsAsInteger (aText, aSize, theValue) : ReadsAsFloat (aText, aSize);
        if (theToken.After >= aFailure && !aConverts) {
            aPlace.Token.assign (aText, aSize);
            return true;
        }
        return false;
    };
    const int32_t aCount = static_cast<int32_t> (myElement.Properties.size());
    for (int32_t p = 0; p < aCount; ++p) {
        const PLYSchema_Property& aProperty = myElement.Properties[static_cast<std::size_t> (p)];
        aPlace.Property = p;
        int64_t aValue = 0;
        Token aToken = NextToken (mySource, aPosition);
        if (!aProperty.IsList) {
            aPlace.Where = PLYRM_FailurePlace::Part::Value;
            if (Fails (aToken, aProperty.ValueType.IsInteger(), aValue)) {
                return aPlace;
            }
            aPosition = aToken.After;
            continue;
        }
        aPlace.Where = PLYRM_FailurePlace::Part::ListCount;
        if (Fails (aToken, true, aValue)) {
            return aPlace;
        }
        int64_t aLength = 0;
        if (!ReadsAsInteger (mySource.Data + aToken.Begin, static_cast<std::size_t> (aToken.End - aToken.Begin),
                             aLength)) {
            break;
        }
        aPosition = aToken.After;
        aPlace.Where = PLYRM_FailurePlace::Part::ListItem;
        aPlace.ItemCount = aLength;
        for (aPlace.Item = 0; aPlace.Item < aLength; ++aPlace.Item) {
            aToken = NextToken (mySource, aPosition);
            if (Fails (aToken, aProperty.ValueType.IsInteger(), aValue)) {
                return aPlace;
            }
            aPosition = aToken.After;
        }
    }
    // The walk took the record otherwise than the readers did.
    PLYRM_FailurePlace anUnknown;
    anUnknown.Offset = aFailure;
    return anUnknown;
}

PLYRM_FailurePlace PLYRM_FailureLocator::FindBinary() const
{
    PLYRM_FailurePlace aPlace;
    uint64_t aPosition = myRecordStart;
    const auto Fails = [&] (uint64_t theWidth) {
        aPlace.Offset = aPosition;
        if (mySource.Length - aPosition >= theWidth) {
            return false;
        }
        aPlace.DataEnds = true;
        aPlace.DataEndsInside = aPosition < mySource.Length;
        return true;
    };
    const int32_t aCount = static_cast<int32_t> (myElement.Properties.size());
    for (int32_t p = 0; p < aCount && aPosition <= mySource.Length; ++p) {
        const PLYSchema_Property& aProperty = myElement.Properties[static_cast<std::size_t> (p)];
        aPlace.Property = p;
        // A width the walk cannot take (a type it does not know) ends it.
        const uint32_t aCountWidth = aProperty.CountType.Width;
        if (aProperty.ValueType.Width == 0
            || (aProperty.IsList && aCountWidth != 1 && aCountWidth != 2 && aCountWidth != 4)) {
            break;
        }
        if (!aProperty.IsList) {
            aPlace.Where = PLYRM_FailurePlace::Part::Value;
            if (Fails (aProperty.ValueType.Width)) {
                return aPlace;
            }
            aPosition += aProperty.ValueType.Width;
            continue;
        }
        aPlace.Where = PLYRM_FailurePlace::Part::ListCount;
        if (Fails (aCountWidth)) {
            return aPlace;
        }
        const int64_t aLength = ReadCount (aPosition, aProperty, p);
        aPosition += aCountWidth;
        const uint32_t anItemWidth = aProperty.ValueType.Width;
        aPlace.Where = PLYRM_FailurePlace::Part::ListItem;
        aPlace.ItemCount = aLength;
        if (aLength > 0 && static_cast<uint64_t> (aLength) > (mySource.Length - aPosition) / anItemWidth) {
            aPlace.Item = static_cast<int64_t> ((mySource.Length - aPosition) / anItemWidth);
            aPosition += static_cast<uint64_t> (aPlace.Item) * anItemWidth;
            Fails (anItemWidth);
            return aPlace;
        }
        aPosition += static_cast<uint64_t> (aLength > 0 ? aLength : 0) * anItemWidth;
    }
    PLYRM_FailurePlace anUnknown;
    anUnknown.Offset = mySource.Position;
    return anUnknown;
}

int64_t PLYRM_FailureLocator::ReadCount (uint64_t thePosition, const PLYSchema_Property& theProperty,
                                         int32_t theIndex) const
{
    const unsigned char* aBytes = reinterpret_cast<const unsigned char*> (mySource.Data + thePosition);
    const uint32_t aWidth = theProperty.CountType.Width;
    uint64_t aBits = 0;
    for (uint32_t i = 0; i < aWidth; ++i) {
        const uint32_t aByte = myFormat == PLYSchema_Format::BinaryBigEndian ? i : aWidth - 1 - i;
        aBits = aBits << 8 | aBytes[aByte];
    }
    // A slot reads a 4-byte count as a signed value whatever its type; a
    // list passed over keeps an unsigned count.
    bool anIsSlot = false;
    for (int32_t aSlot : myElement.SlotProperties) {
        anIsSlot = anIsSlot || aSlot == theIndex;
    }
    if (theProperty.CountType.Kind == PLYSchema_NumberKind::UnsignedInteger && !(anIsSlot && aWidth == 4)) {
        return static_cast<int64_t> (aBits);
    }
    switch (aWidth) {
    case 1:
        return static_cast<int8_t> (aBits);
    case 2:
        return static_cast<int16_t> (aBits);
    default:
        return static_cast<int32_t> (aBits);
    }
}

std::string PLYRM_FailureLocator::Message (const PLYRM_FailurePlace& thePlace) const
{
    return PLYRM_BodyMessage::Failure (myElement, myRecord, thePlace);
}

uint64_t PLYRM_FailureLocator::Line (const PLYRM_FailurePlace& thePlace) const
{
    return myFormat == PLYSchema_Format::Ascii ? LineOf (mySource.Data, thePlace.Offset) : 0;
}

} // namespace internal
} // namespace morvi
