#include "body/PLYRM_FailureLocator.hpp"

#include "text/PLYRM_AsciiFloatConversion.hpp"
#include "text/PLYRM_AsciiIntegerConversion.hpp"
#include "body/PLYRM_AsciiToken.hpp"
#include "body/PLYRM_BinaryListPassOver.hpp"
#include "body/PLYRM_BodyMessage.hpp"
#include "body/PLYRM_MalformedValue.hpp"
#include "text/PLYRM_Excerpt.hpp"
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

// Takes one value from `theSource` as `theTake` says a reader or a
// pass-over takes it: an integer reader its digits, then any one byte; a
// float reader and every pass-over the bytes up to a separator. Answers
// whether it converts (for a pass-over: whether it is there). The
// conversions are those of the readers, so that the walk agrees with the
// read under any global locale.
bool TakeValue (PLYRM_ByteSource& theSource, PLYSchema_Take theTake)
{
    if (theTake == PLYSchema_Take::Integer) {
        const PLYRM_AsciiToken aToken = PLYRM_AsciiToken::ScanInteger (theSource);
        int32_t aValue = 0;
        return PLYRM_AsciiIntegerConversion::TryConvert (aToken.Begin, aToken.Size, aValue);
    }
    const PLYRM_AsciiToken aToken = PLYRM_AsciiToken::ScanText (theSource);
    if (theTake == PLYSchema_Take::PassedOver) {
        return aToken.Size > 0;
    }
    try {
        PLYRM_AsciiFloatConversion().Convert (aToken.Begin, aToken.Size);
        return true;
    } catch (const boost::bad_lexical_cast&) {
        return false;
    }
}

// A walk through an ASCII record, value by value, taking each as the plan
// says, up to the value where the failed read stopped: that read has moved
// the source past the bytes it took, so the failing value is the first
// whose take reaches that far and does not convert, or the first one that
// the data ends before.
class AsciiWalk
{
public:
    // What taking one property came to.
    enum class Outcome
    {
        PassedIt,       // the failure lies further on
        FoundFailure,   // the failure is in this property: the place says where
        LostStep        // a list count that gives no length: the walk cannot follow the read
    };

    AsciiWalk (const PLYRM_ByteSource& theSource, uint64_t theRecordStart)
        : myFile (theSource), mySource (theSource), myFailure (theSource.Position)
    {
        mySource.Position = theRecordStart;
    }

    uint64_t Failure() const { return myFailure; }
    bool IsAtTheEnd() const { return mySource.Position >= mySource.Length; }

    // Takes the value or the list of `theProperty` (its items taken as
    // `theTake` says) and sets in `thePlace` the part of it the walk is in.
    Outcome TakeProperty (const PLYSchema_Property& theProperty, PLYSchema_Take theTake,
                          PLYRM_FailurePlace& thePlace)
    {
        if (!theProperty.IsList) {
            thePlace.Where = PLYRM_FailurePlace::Part::Value;
            return TakeHoldsTheFailure (theTake, thePlace) ? Outcome::FoundFailure : Outcome::PassedIt;
        }
        thePlace.Where = PLYRM_FailurePlace::Part::ListCount;
        PLYRM_ByteSource aCountSource = mySource;
        // A count is taken as an integer, by a slot's reader and a pass-over alike.
        if (TakeHoldsTheFailure (PLYSchema_Take::Integer, thePlace)) {
            return Outcome::FoundFailure;
        }
        const PLYRM_AsciiToken aCountToken = PLYRM_AsciiToken::ScanInteger (aCountSource);
        int32_t aLength = 0;
        if (!PLYRM_AsciiIntegerConversion::TryConvert (aCountToken.Begin, aCountToken.Size, aLength)) {
            return Outcome::LostStep;
        }
        thePlace.Where = PLYRM_FailurePlace::Part::ListItem;
        thePlace.ItemCount = aLength;
        for (thePlace.Item = 0; thePlace.Item < aLength; ++thePlace.Item) {
            if (TakeHoldsTheFailure (theTake, thePlace)) {
                return Outcome::FoundFailure;
            }
        }
        return Outcome::PassedIt;
    }

private:
    // Moves the walk past the next value, taken as `theTake` says; true when
    // that value is the failing one, whose offset, token and whether the
    // walk is out of step with the read it then sets in `thePlace`.
    bool TakeHoldsTheFailure (PLYSchema_Take theTake, PLYRM_FailurePlace& thePlace)
    {
        const uint64_t aBegin = mySource.Position;
        thePlace.Offset = aBegin;
        if (aBegin >= mySource.Length) {
            thePlace.DataEnds = true;
            return true;
        }
        // A value that converts and ends where the read stopped is the one
        // before the failing value; one that converts and reaches past it
        // shows the walk out of step with the read.
        const bool aConverts = TakeValue (mySource, theTake);
        if (mySource.Position < myFailure || (aConverts && mySource.Position == myFailure)) {
            return false;
        }
        thePlace.Token = WordAt (myFile, aBegin);
        thePlace.OutOfStep = aConverts;
        return true;
    }

    const PLYRM_ByteSource& myFile;
    PLYRM_ByteSource mySource;
    uint64_t myFailure;
};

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
           theDriver.Plan().Properties());
}

void PLYRM_FailureLocator::ThrowForPassOver (const PLYRM_ElementSkipper& theSkipper) const
{
    Throw (RecordStart ([&theSkipper] (PLYRM_ByteSource& theAgain, const Base_ProgressScope& theScope) {
               theSkipper.Skip (theAgain, theScope);
           }),
           theSkipper.Plan().Properties());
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

void PLYRM_FailureLocator::Throw (uint64_t theRecordStart, const PLYSchema_PropertyPlan& thePlan) const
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
        isAscii ? FindAscii (theRecordStart, thePlan) : FindBinary (theRecordStart, thePlan);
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

PLYRM_FailurePlace PLYRM_FailureLocator::FindAscii (uint64_t theRecordStart,
                                                    const PLYSchema_PropertyPlan& thePlan) const
{
    AsciiWalk aWalk (mySource, theRecordStart);
    // Past the record's last property the walk goes on through the
    // properties again, so that a read out of step with them is still
    // placed in the property the walk has reached.
    const int32_t aCount = static_cast<int32_t> (myElement.Properties.size());
    for (int32_t aStep = 0; aCount > 0; ++aStep) {
        const std::size_t p = static_cast<std::size_t> (aStep % aCount);
        if (aStep >= aCount && aWalk.IsAtTheEnd()) {
            break;
        }
        PLYRM_FailurePlace aPlace;
        aPlace.Property = static_cast<int32_t> (p);
        const AsciiWalk::Outcome anOutcome = aWalk.TakeProperty (myElement.Properties[p], thePlan[p].Take, aPlace);
        if (anOutcome == AsciiWalk::Outcome::FoundFailure) {
            aPlace.OutOfStep = aPlace.OutOfStep || aStep >= aCount;
            return aPlace;
        }
        if (anOutcome == AsciiWalk::Outcome::LostStep) {
            break;
        }
    }
    // The walk took the record otherwise than the readers did.
    PLYRM_FailurePlace anUnknown;
    anUnknown.Offset = aWalk.Failure();
    return anUnknown;
}

PLYRM_FailurePlace PLYRM_FailureLocator::FindBinary (uint64_t theRecordStart,
                                                     const PLYSchema_PropertyPlan& thePlan) const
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
        const PLYSchema_PropertyUse& aUse = thePlan[static_cast<std::size_t> (p)];
        const PLYRM_BinaryListPassOver::Layout aLayout {aCountWidth, aUse.IsCountSigned (aProperty),
                                                        myFormat == PLYSchema_Format::BinaryBigEndian,
                                                        aProperty.ValueType.Width};
        const int64_t aLength = PLYRM_BinaryListPassOver::ReadCount (
            reinterpret_cast<const unsigned char*> (mySource.Data + aPosition), aLayout);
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
