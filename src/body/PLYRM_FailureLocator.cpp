#include "body/PLYRM_FailureLocator.hpp"

#include "text/PLYRM_AsciiFloatConversion.hpp"
#include "text/PLYRM_AsciiIntegerConversion.hpp"
#include "body/PLYRM_AsciiToken.hpp"
#include "body/PLYRM_BodyMessage.hpp"
#include "body/PLYRM_MalformedValue.hpp"
#include "text/PLYRM_Excerpt.hpp"
#include "schema/PLYSchema_FaceLayout.hpp"
#include "schema/PLYSchema_VertexLayout.hpp"
#include "schema/PLYSchema_Words.hpp"

#include "PLYRM_ReadError.hpp"

#include <boost/throw_exception.hpp>

#include <typeinfo>

namespace morvi {
namespace internal {

namespace {

// The line, counted from 1, that holds byte `theOffset`; a line ends in LF,
// CR LF or a lone CR.
uint64_t LineOf (const char* theData, uint64_t theOffset)
{
    uint64_t aLine = 1;
    for (uint64_t i = 0; i < theOffset; ++i) {
        if (theData[i] == '\n' || (theData[i] == '\r' && (i + 1 >= theOffset || theData[i + 1] != '\n'))) {
            ++aLine;
        }
    }
    return aLine;
}

// The text a person sees at `thePosition`: every byte up to the next
// separator, quoted for a message.
std::string WordAt (const PLYRM_ByteSource& theSource, uint64_t thePosition)
{
    PLYRM_ByteSource aSource = theSource;
    aSource.Position = thePosition;
    const PLYRM_AsciiToken aWord = PLYRM_AsciiToken::ScanText (aSource);
    return PLYRM_Excerpt::Quoted (aWord.Begin, aWord.Size);
}

// How the walk takes one ASCII value: as an integer reader takes it (its
// digits, then any one byte), or as a float reader and every pass-over take
// it (the bytes up to a separator); and whether it must convert as an
// integer, as a float, or only be there.
enum class Take
{
    Integer,
    Float,
    PassedOver
};

// Takes one value from `theSource` as a reader would, and answers whether
// it converts. The conversions are those of the readers, so that the walk
// agrees with the read under any global locale.
bool TakeValue (PLYRM_ByteSource& theSource, Take theTake)
{
    if (theTake == Take::Integer) {
        const PLYRM_AsciiToken aToken = PLYRM_AsciiToken::ScanInteger (theSource);
        int32_t aValue = 0;
        return PLYRM_AsciiIntegerConversion::TryConvert (aToken.Begin, aToken.Size, aValue);
    }
    const PLYRM_AsciiToken aToken = PLYRM_AsciiToken::ScanText (theSource);
    if (theTake == Take::PassedOver) {
        return aToken.Size > 0;
    }
    try {
        PLYRM_AsciiFloatConversion().Convert (aToken.Begin, aToken.Size);
        return true;
    } catch (const boost::bad_lexical_cast&) {
        return false;
    }
}

} // namespace

PLYRM_FailureLocator::PLYRM_FailureLocator (const PLYSchema_Element& theElement, PLYSchema_Format theFormat,
                                            const PLYRM_ByteSource& theSource, int64_t theRecord,
                                            uint64_t theElementStart)
    : myElement (theElement),
      myFormat (theFormat),
      mySource (theSource),
      myRecord (theRecord),
      myElementStart (theElementStart)
{}

void PLYRM_FailureLocator::ThrowForRead (const PLYRM_BaseDriver& theDriver) const
{
    Throw (RecordStart ([&theDriver] (PLYRM_ByteSource& theAgain, const Base_ProgressScope& theScope) {
               theDriver.Read (theAgain, *theDriver.CreateEntity(), theScope);
           }),
           false);
}

void PLYRM_FailureLocator::ThrowForPassOver (const PLYRM_ElementSkipper& theSkipper) const
{
    Throw (RecordStart ([&theSkipper] (PLYRM_ByteSource& theAgain, const Base_ProgressScope& theScope) {
               theSkipper.Skip (theAgain, theScope);
           }),
           true);
}

// The records before the failed one are gone through by `theStep` exactly as
// the failed pass went through them. Its progress goes nowhere.
template <typename Step>
uint64_t PLYRM_FailureLocator::RecordStart (const Step& theStep) const
{
    PLYRM_ByteSource aSource = mySource;
    aSource.Position = myElementStart;
    Base_ProgressStatus aStatus;
    Base_ProgressScope aScope (aStatus);
    aScope.SetRange (0.0, static_cast<double> (myRecord));
    for (int64_t r = 0; r < myRecord; ++r) {
        theStep (aSource, aScope);
    }
    return aSource.Position;
}

void PLYRM_FailureLocator::Throw (uint64_t theRecordStart, bool theIsPassedOver) const
{
    const std::type_info* aSourceType = nullptr;
    const std::type_info* aTargetType = nullptr;
    try {
        throw;
    } catch (const boost::bad_lexical_cast& theCause) {
        aSourceType = &theCause.source_type();
        aTargetType = &theCause.target_type();
    } catch (...) {
    }
    const bool isAscii = myFormat == PLYSchema_Format::Ascii;
    const PLYRM_FailurePlace aPlace =
        isAscii ? FindAscii (theRecordStart, theIsPassedOver) : FindBinary (theRecordStart);
    PLY_ErrorKind aKind = aSourceType ? PLY_ErrorKind::MalformedValue : PLY_ErrorKind::DataEndsEarly;
    if (aPlace.DataEnds) {
        aKind = PLY_ErrorKind::DataEndsEarly;
    }
    const PLY_ErrorPlace anErrorPlace = ErrorPlace (aPlace, aKind);
    const std::string aMessage = PLYRM_BodyMessage::Failure (myElement, myRecord, aPlace);
    if (aSourceType) {
        boost::throw_exception (PLYRM_MalformedValue (boost::bad_lexical_cast (*aSourceType, *aTargetType), aMessage,
                                                      anErrorPlace));
    }
    throw PLYRM_ReadError (aMessage, anErrorPlace);
}

bool PLYRM_FailureLocator::IsSlot (int32_t theProperty) const
{
    for (int32_t aSlot : myElement.SlotProperties) {
        if (aSlot == theProperty) {
            return true;
        }
    }
    return false;
}

bool PLYRM_FailureLocator::IsRead (int32_t theProperty) const
{
    const std::size_t aSlots = myElement.SlotProperties.size();
    for (std::size_t aSlot = 0; aSlot < aSlots; ++aSlot) {
        if (myElement.SlotProperties[aSlot] != theProperty) {
            continue;
        }
        // A vertex's colour is read only as a whole, and a face's optional
        // lists only from list lines: otherwise their lines are passed over.
        if (const auto* aVertex = dynamic_cast<const PLYSchema_VertexLayout*> (&myElement)) {
            return aSlot < 3 || aVertex->ReadsColor();
        }
        if (dynamic_cast<const PLYSchema_FaceLayout*> (&myElement) && aSlot >= 1) {
            return myElement.Properties[static_cast<std::size_t> (theProperty)].IsList;
        }
        return true;
    }
    return false;
}

PLYRM_FailurePlace PLYRM_FailureLocator::FindAscii (uint64_t theRecordStart, bool theIsPassedOver) const
{
    // A failed read has moved the source past the bytes it took, so the
    // failing value is the first whose take reaches that far and does not
    // convert, or the first one that the data ends before. The properties
    // bound to slots are taken by readers, all others are passed over.
    const uint64_t aFailure = mySource.Position;
    PLYRM_ByteSource aSource = mySource;
    aSource.Position = theRecordStart;
    PLYRM_FailurePlace aPlace;
    const auto Fails = [&] (Take theTake) {
        const uint64_t aBegin = aSource.Position;
        aPlace.Offset = aBegin;
        if (aBegin >= aSource.Length) {
            aPlace.DataEnds = true;
            return true;
        }
        // A value that converts and ends where the read stopped is the one
        // before the failing value; one that converts and reaches past it
        // shows the walk out of step with the read.
        const bool aConverts = TakeValue (aSource, theTake);
        if (aSource.Position < aFailure || (aConverts && aSource.Position == aFailure)) {
            return false;
        }
        aPlace.Token = WordAt (mySource, aBegin);
        aPlace.OutOfStep = aConverts;
        return true;
    };
    const auto ValueTake = [] (const PLYSchema_TypeWord& theType, bool theIsRead) {
        if (!theIsRead) {
            return Take::PassedOver;
        }
        return theType.IsInteger() ? Take::Integer : Take::Float;
    };
    // Past the record's last property the walk goes on through the
    // properties again, so that a read out of step with them is still
    // placed in the property the walk has reached.
    const int32_t aCount = static_cast<int32_t> (myElement.Properties.size());
    for (int32_t aStep = 0; aCount > 0; ++aStep) {
        const int32_t p = aStep % aCount;
        const PLYSchema_Property& aProperty = myElement.Properties[static_cast<std::size_t> (p)];
        const bool isRead = !theIsPassedOver && IsRead (p);
        aPlace.Property = p;
        aPlace.Item = 0;
        aPlace.ItemCount = 0;
        if (aStep >= aCount && aSource.Position >= aSource.Length) {
            break;
        }
        if (!aProperty.IsList) {
            aPlace.Where = PLYRM_FailurePlace::Part::Value;
            if (Fails (ValueTake (aProperty.ValueType, isRead))) {
                aPlace.OutOfStep = aPlace.OutOfStep || aStep >= aCount;
                return aPlace;
            }
            continue;
        }
        aPlace.Where = PLYRM_FailurePlace::Part::ListCount;
        const uint64_t aCountStart = aSource.Position;
        if (Fails (Take::Integer)) {
            aPlace.OutOfStep = aPlace.OutOfStep || aStep >= aCount;
            return aPlace;
        }
        PLYRM_ByteSource aCountSource = mySource;
        aCountSource.Position = aCountStart;
        const PLYRM_AsciiToken aCountToken = PLYRM_AsciiToken::ScanInteger (aCountSource);
        int32_t aLength = 0;
        if (!PLYRM_AsciiIntegerConversion::TryConvert (aCountToken.Begin, aCountToken.Size, aLength)) {
            break;
        }
        aPlace.Where = PLYRM_FailurePlace::Part::ListItem;
        aPlace.ItemCount = aLength;
        for (aPlace.Item = 0; aPlace.Item < aLength; ++aPlace.Item) {
            if (Fails (ValueTake (aProperty.ValueType, isRead))) {
                aPlace.OutOfStep = aPlace.OutOfStep || aStep >= aCount;
                return aPlace;
            }
        }
    }
    // The walk took the record otherwise than the readers did.
    PLYRM_FailurePlace anUnknown;
    anUnknown.Offset = aFailure;
    return anUnknown;
}

PLYRM_FailurePlace PLYRM_FailureLocator::FindBinary (uint64_t theRecordStart) const
{
    PLYRM_FailurePlace aPlace;
    uint64_t aPosition = theRecordStart;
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
    if (theProperty.CountType.Kind == PLYSchema_NumberKind::UnsignedInteger && !(IsSlot (theIndex) && aWidth == 4)) {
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

PLY_ErrorPlace PLYRM_FailureLocator::ErrorPlace (const PLYRM_FailurePlace& thePlace, PLY_ErrorKind theKind) const
{
    PLY_ErrorPlace aPlace;
    aPlace.Kind = theKind;
    aPlace.Element = PLYSchema_Text (myElement.Name);
    aPlace.Record = myRecord + 1;
    aPlace.RecordCount = myElement.Count;
    if (thePlace.Property >= 0) {
        const PLYSchema_Property& aProperty = myElement.Properties[static_cast<std::size_t> (thePlace.Property)];
        aPlace.Property = thePlace.Property + 1;
        aPlace.PropertyName = PLYSchema_Text (aProperty.Name);
        aPlace.PropertyType = PLYSchema_DeclaredType (aProperty);
    }
    if (myFormat == PLYSchema_Format::Ascii) {
        aPlace.Line = LineOf (mySource.Data, thePlace.Offset);
    }
    aPlace.Offset = thePlace.Offset;
    return aPlace;
}

} // namespace internal
} // namespace morvi
