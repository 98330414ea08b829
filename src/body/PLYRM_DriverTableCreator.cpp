/*
 * Turns the element layouts of a header into the table of drivers that read their records. Each
 * Visit creates readers for the layout's types in the file's format, checks them against the
 * element's property plan through a SlotBinding, and hands the driver to Enter. What cannot be
 * read is collected in a PLYRM_Refusal, which is thrown only for an element that has records. The
 * first declaration of a keyword supplies its driver; later ones are compared with it, through
 * myFirstElements, and add nothing to the table.
 */
#include "body/PLYRM_DriverTableCreator.hpp"

#include "body/PLYRM_AsciiReaderChar.hpp"
#include "body/PLYRM_AsciiReaderFloat.hpp"
#include "body/PLYRM_AsciiReaderInt.hpp"
#include "body/PLYRM_AsciiReaderShort.hpp"
#include "body/PLYRM_AsciiReaderUChar.hpp"
#include "body/PLYRM_AsciiReaderUInt.hpp"
#include "body/PLYRM_AsciiReaderUShort.hpp"
#include "body/PLYRM_BinaryReaderChar.hpp"
#include "body/PLYRM_BinaryReaderFloat.hpp"
#include "body/PLYRM_BinaryReaderInt.hpp"
#include "body/PLYRM_BinaryReaderShort.hpp"
#include "body/PLYRM_BinaryReaderUChar.hpp"
#include "body/PLYRM_BinaryReaderUInt.hpp"
#include "body/PLYRM_BinaryReaderUShort.hpp"
#include "body/PLYRM_FaceDriver.hpp"
#include "body/PLYRM_List.hpp"
#include "body/PLYRM_MultyTextureFaceDriver.hpp"
#include "body/PLYRM_MultyTextureVertexDriver.hpp"
#include "body/PLYRM_RecordPlan.hpp"
#include "body/PLYRM_VertexDriver.hpp"
#include "schema/PLYSchema_FaceLayout.hpp"
#include "schema/PLYSchema_MultyTextureFaceLayout.hpp"
#include "schema/PLYSchema_MultyTextureVertexLayout.hpp"
#include "schema/PLYSchema_PropertyPlan.hpp"
#include "schema/PLYSchema_SlotNames.hpp"
#include "schema/PLYSchema_TypeKeywords.hpp"
#include "schema/PLYSchema_VertexLayout.hpp"

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

namespace morvi {
namespace internal {

namespace {

// The slots of one layout against the properties that the element's plan
// has them read: notes in the refusal every slot that cannot be read.
class SlotBinding
{
public:
    SlotBinding (const PLYSchema_Element& theElement, PLYSchema_Format theFormat, PLYRM_Refusal& theRefusal)
        : myElement (theElement), myPlan (PLYSchema_PropertyPlan::Of (theElement)),
          mySlots (PLYSchema_SlotNames::Of (theElement)), myFormat (theFormat), myRefusal (theRefusal)
    {
        // Without a format both Create functions return null, so the missing format is noted ahead
        // of the slots that it leaves without readers.
        if (theFormat == PLYSchema_Format::Undefined) {
            theRefusal.NoteNoFormat (theElement);
        }
    }

    // A scalar slot that every record needs.
    template <class Reader>
    void RequireScalar (std::size_t theSlot, const std::shared_ptr<Reader>& theReader)
    {
        // A slot that reads no property gives -1 and has been noted by Bound, so it is not noted
        // twice.
        const int32_t aProperty = Bound (theSlot);
        // A list is refused even when there is a reader for its item type, since a scalar reader
        // would take the list's count for the value.
        if (aProperty >= 0 && (!theReader || Property (aProperty).IsList)) {
            myRefusal.NoteNoScalarReader (myElement, aProperty, myFormat,
                                          std::is_same<Reader, PLYRM_BaseFloatReader>::value);
        }
    }

    // A list slot that every record needs.
    template <class Reader>
    void RequireList (std::size_t theSlot, const PLYRM_List<Reader>& theList)
    {
        const int32_t aProperty = Bound (theSlot);
        if (aProperty < 0) {
            return;
        }
        const PLYSchema_Property& aDeclared = Property (aProperty);
        // The chain stops at the first test that fails, so a slot gets one note at most; the count
        // type is looked at only once the property is known to be a list.
        if (!aDeclared.IsList) {
            myRefusal.NoteNotList (myElement, aProperty, myFormat);
        } else if (!theList.CountReader()) {
            myRefusal.NoteNoReader (myElement, aProperty, "count type", aDeclared.CountType.Word, myFormat);
        } else if (!theList.ItemReader()) {
            myRefusal.NoteNoReader (myElement, aProperty, "item type", aDeclared.ValueType.Word, myFormat);
        }
    }

    // Whether the plan has the slot read its line.
    bool IsRead (std::size_t theSlot) const { return myPlan.ReadBy (theSlot) >= 0; }

    PLYRM_RecordPlan Plan() const { return PLYRM_RecordPlan (myElement, myPlan, myFormat, myRefusal); }

private:
    bool IsComment (std::size_t theSlot) const
    {
        // SlotComments may be shorter than the number of slots; a slot past its end counts as no
        // comment.
        return theSlot < myElement.SlotComments.size() && myElement.SlotComments[theSlot];
    }

    const PLYSchema_Property& Property (int32_t theIndex) const
    {
        return myElement.Properties[static_cast<std::size_t> (theIndex)];
    }

    // The property that a slot every record needs reads; -1, noted in the
    // refusal, when it reads none.
    int32_t Bound (std::size_t theSlot) const
    {
        const int32_t aProperty = myPlan.ReadBy (theSlot);
        if (aProperty < 0) {
            myRefusal.NoteUnbound (myElement, mySlots[theSlot].Phrase, static_cast<int> (theSlot + 1), myFormat,
                                   IsComment (theSlot));
        }
        return aProperty;
    }

    // The element and the refusal are held by reference, so both must outlive the binding; in each
    // Visit the binding is a local that ends with the call.
    const PLYSchema_Element& myElement;
    const PLYSchema_PropertyPlan myPlan;
    const PLYSchema_SlotNames mySlots;
    PLYSchema_Format myFormat;
    PLYRM_Refusal& myRefusal;
};

// Names and spellings aside, the same values in every record.
bool HaveSameValues (const Base_List<PLYSchema_Property>& theFirst, const Base_List<PLYSchema_Property>& theSecond)
{
    if (theFirst.size() != theSecond.size()) {
        return false;
    }
    // Two types that are both Undefined still differ when their widths do, such as 8 bytes against
    // 4, because binary records would then be laid out differently.
    const auto isSameType = [] (const PLYSchema_TypeWord& theOne, const PLYSchema_TypeWord& theOther) {
        return theOne.Type == theOther.Type && theOne.Width == theOther.Width;
    };
    for (std::size_t i = 0; i < theFirst.size(); ++i) {
        const PLYSchema_Property& aFirst = theFirst[i];
        const PLYSchema_Property& aSecond = theSecond[i];
        if (aFirst.IsList != aSecond.IsList || !isSameType (aFirst.ValueType, aSecond.ValueType)
            || (aFirst.IsList && !isSameType (aFirst.CountType, aSecond.CountType))) {
            return false;
        }
    }
    return true;
}

} // namespace

PLYRM_DriverTableCreator::PLYRM_DriverTableCreator (PLYSchema_Format theFormat,
                                                    std::shared_ptr<PLYRM_SpaceSkipper> theSkipper)
    : myFormat (theFormat), mySkipper (std::move (theSkipper))
{}

void PLYRM_DriverTableCreator::Visit (const PLYSchema_VertexLayout& theLayout)
{
    if (IsReadByAnEarlierDriver ("vertex", theLayout)) {
        return;
    }
    PLYRM_Refusal aRefusal;
    SlotBinding aBinding (theLayout, myFormat, aRefusal);
    // A null reader stands for a type that the format cannot read: Int coordinates give readers in
    // ASCII but null in binary, which RequireScalar then notes.
    std::shared_ptr<PLYRM_BaseFloatReader> anX = CreateFloatReader (theLayout.XType);
    std::shared_ptr<PLYRM_BaseFloatReader> aY = CreateFloatReader (theLayout.YType);
    std::shared_ptr<PLYRM_BaseFloatReader> aZ = CreateFloatReader (theLayout.ZType);
    std::shared_ptr<PLYRM_BaseIntegerReader> aRed = CreateIntegerReader (theLayout.RedType);
    std::shared_ptr<PLYRM_BaseIntegerReader> aGreen = CreateIntegerReader (theLayout.GreenType);
    std::shared_ptr<PLYRM_BaseIntegerReader> aBlue = CreateIntegerReader (theLayout.BlueType);
    aBinding.RequireScalar (0, anX);
    aBinding.RequireScalar (1, aY);
    aBinding.RequireScalar (2, aZ);
    // A colour that is not read keeps no readers, and its properties are
    // passed over.
    if (!aBinding.IsRead (3) || !aRed || !aGreen || !aBlue) {
        // All three go together: if blue alone is Float and so has no integer reader, red and
        // green are dropped as well, and the driver gets a whole colour or none. These tests add
        // nothing to the refusal, as a vertex can be read without its colour.
        aRed.reset();
        aGreen.reset();
        aBlue.reset();
    }
    PLYRM_RecordPlan aPlan = aBinding.Plan();
    // The readers move into the driver here, so the checks that look at them have to come first.
    Enter ("vertex", theLayout,
           Base_MakeShared<PLYRM_VertexDriver> (mySkipper, std::move (anX), std::move (aY), std::move (aZ),
                                                std::move (aRed), std::move (aGreen), std::move (aBlue),
                                                std::move (aPlan)),
           aRefusal);
}

void PLYRM_DriverTableCreator::Visit (const PLYSchema_MultyTextureVertexLayout& theLayout)
{
    if (IsReadByAnEarlierDriver ("multi_texture_vertex", theLayout)) {
        return;
    }
    PLYRM_Refusal aRefusal;
    SlotBinding aBinding (theLayout, myFormat, aRefusal);
    // The first slot reads an integer, so a Float type there is refused in every format; the other
    // two read floats, so in a binary file an integer type is refused for them.
    std::shared_ptr<PLYRM_BaseIntegerReader> aFirst = CreateIntegerReader (theLayout.FirstType);
    std::shared_ptr<PLYRM_BaseFloatReader> aSecond = CreateFloatReader (theLayout.SecondType);
    std::shared_ptr<PLYRM_BaseFloatReader> aThird = CreateFloatReader (theLayout.ThirdType);
    aBinding.RequireScalar (0, aFirst);
    aBinding.RequireScalar (1, aSecond);
    aBinding.RequireScalar (2, aThird);
    PLYRM_RecordPlan aPlan = aBinding.Plan();
    Enter ("multi_texture_vertex", theLayout,
           Base_MakeShared<PLYRM_MultyTextureVertexDriver> (mySkipper, std::move (aFirst), std::move (aSecond),
                                                            std::move (aThird), std::move (aPlan)),
           aRefusal);
}

void PLYRM_DriverTableCreator::Visit (const PLYSchema_MultyTextureFaceLayout& theLayout)
{
    if (IsReadByAnEarlierDriver ("multi_texture_face", theLayout)) {
        return;
    }
    PLYRM_Refusal aRefusal;
    SlotBinding aBinding (theLayout, myFormat, aRefusal);
    std::shared_ptr<PLYRM_BaseIntegerReader> aFirst = CreateIntegerReader (theLayout.FirstType);
    std::shared_ptr<PLYRM_BaseIntegerReader> aSecond = CreateIntegerReader (theLayout.SecondType);
    // Count and items have readers of their own types, so a UChar count can go with Int items. The
    // third argument is the number of bytes counted for one item.
    PLYRM_List<PLYRM_BaseIntegerReader> aList (CreateIntegerReader (theLayout.List.CountType),
                                               CreateIntegerReader (theLayout.List.ItemType),
                                               ItemBytes (theLayout.List.ItemType));
    aBinding.RequireScalar (0, aFirst);
    aBinding.RequireScalar (1, aSecond);
    aBinding.RequireList (2, aList);
    PLYRM_RecordPlan aPlan = aBinding.Plan();
    Enter ("multi_texture_face", theLayout,
           Base_MakeShared<PLYRM_MultyTextureFaceDriver> (mySkipper, std::move (aFirst), std::move (aSecond),
                                                          std::move (aList), std::move (aPlan)),
           aRefusal);
}

void PLYRM_DriverTableCreator::Visit (const PLYSchema_FaceLayout& theLayout)
{
    if (IsReadByAnEarlierDriver ("face", theLayout)) {
        return;
    }
    PLYRM_Refusal aRefusal;
    SlotBinding aBinding (theLayout, myFormat, aRefusal);
    PLYRM_List<PLYRM_BaseIntegerReader> anIndexList (CreateIntegerReader (theLayout.IndexList.CountType),
                                                     CreateIntegerReader (theLayout.IndexList.ItemType),
                                                     ItemBytes (theLayout.IndexList.ItemType));
    aBinding.RequireList (0, anIndexList);
    // The result stays null when the layout has no such list or the plan does not have its slot
    // read, and neither case is noted. Once the slot is read, the list is held to the same rules
    // as the index list, so a count or item type without a reader is noted.
    const auto aFloatList = [&] (const std::shared_ptr<PLYSchema_List>& theList, std::size_t theSlot) {
        std::shared_ptr<PLYRM_List<PLYRM_BaseFloatReader>> aList;
        if (theList && aBinding.IsRead (theSlot)) {
            aList = Base_MakeShared<PLYRM_List<PLYRM_BaseFloatReader>> (CreateIntegerReader (theList->CountType),
                                                                        CreateFloatReader (theList->ItemType),
                                                                        ItemBytes (theList->ItemType));
            aBinding.RequireList (theSlot, *aList);
        }
        return aList;
    };
    std::shared_ptr<PLYRM_List<PLYRM_BaseFloatReader>> aSecondList =
        aFloatList (theLayout.SecondList, 1);
    std::shared_ptr<PLYRM_List<PLYRM_BaseFloatReader>> aThirdList =
        aFloatList (theLayout.ThirdList, 2);
    PLYRM_RecordPlan aPlan = aBinding.Plan();
    Enter ("face", theLayout,
           Base_MakeShared<PLYRM_FaceDriver> (mySkipper, std::move (anIndexList), std::move (aSecondList),
                                              std::move (aThirdList), std::move (aPlan)),
           aRefusal);
}

std::shared_ptr<PLYRM_BaseFloatReader> PLYRM_DriverTableCreator::CreateFloatReader (PLYSchema_ScalarType theType) const
{
    if (theType == PLYSchema_ScalarType::Undefined) {
        return {};
    }
    switch (myFormat) {
    case PLYSchema_Format::Ascii:
        // Text of any recognised type reads as a float.
        return Base_MakeShared<PLYRM_AsciiReaderFloat>();
    case PLYSchema_Format::BinaryBigEndian:
    case PLYSchema_Format::BinaryLittleEndian:
        // Binary integers are not converted to float, so only Float bytes are taken; a UChar
        // coordinate reads as a float in ASCII alone.
        if (theType == PLYSchema_ScalarType::Float) {
            return Base_MakeShared<PLYRM_BinaryReaderFloat> (myFormat == PLYSchema_Format::BinaryBigEndian);
        }
        return {};
    case PLYSchema_Format::Undefined:
        break;
    }
    return {};
}

// Float has no integer reader in any format, although in ASCII an integer type can be read as a
// float.
std::shared_ptr<PLYRM_BaseIntegerReader> PLYRM_DriverTableCreator::CreateIntegerReader (
    PLYSchema_ScalarType theType) const
{
    if (myFormat == PLYSchema_Format::Ascii) {
        switch (theType) {
        case PLYSchema_ScalarType::Char:
            return Base_MakeShared<PLYRM_AsciiReaderChar>();
        case PLYSchema_ScalarType::UChar:
            return Base_MakeShared<PLYRM_AsciiReaderUChar>();
        case PLYSchema_ScalarType::Short:
            return Base_MakeShared<PLYRM_AsciiReaderShort>();
        case PLYSchema_ScalarType::UShort:
            return Base_MakeShared<PLYRM_AsciiReaderUShort>();
        case PLYSchema_ScalarType::Int:
            return Base_MakeShared<PLYRM_AsciiReaderInt>();
        case PLYSchema_ScalarType::UInt:
            return Base_MakeShared<PLYRM_AsciiReaderUInt>();
        case PLYSchema_ScalarType::Float:
        case PLYSchema_ScalarType::Undefined:
            return {};
        }
        return {};
    }
    if (myFormat == PLYSchema_Format::Undefined) {
        return {};
    }
    // Only the two binary formats get this far, so false means little endian. Without the return
    // above, an Undefined format would be read as little endian.
    const bool isBigEndian = myFormat == PLYSchema_Format::BinaryBigEndian;
    switch (theType) {
    case PLYSchema_ScalarType::Char:
        return Base_MakeShared<PLYRM_BinaryReaderChar> (isBigEndian);
    case PLYSchema_ScalarType::UChar:
        return Base_MakeShared<PLYRM_BinaryReaderUChar> (isBigEndian);
    case PLYSchema_ScalarType::Short:
        return Base_MakeShared<PLYRM_BinaryReaderShort> (isBigEndian);
    case PLYSchema_ScalarType::UShort:
        return Base_MakeShared<PLYRM_BinaryReaderUShort> (isBigEndian);
    case PLYSchema_ScalarType::Int:
        return Base_MakeShared<PLYRM_BinaryReaderInt> (isBigEndian);
    case PLYSchema_ScalarType::UInt:
        return Base_MakeShared<PLYRM_BinaryReaderUInt> (isBigEndian);
    case PLYSchema_ScalarType::Float:
    case PLYSchema_ScalarType::Undefined:
        break;
    }
    return {};
}

// The bytes counted for one list item: 4 for Int in a binary file. In ASCII the declared width
// says nothing about the length of the text, so 1 is given whatever the type.
uint64_t PLYRM_DriverTableCreator::ItemBytes (PLYSchema_ScalarType theType) const
{
    const uint32_t aWidth = PLYSchema_TypeWidth (theType);
    // A type without width has no reader, so its list is never read.
    if (myFormat == PLYSchema_Format::Ascii || aWidth == 0) {
        return 1;
    }
    return aWidth;
}

bool PLYRM_DriverTableCreator::IsReadByAnEarlierDriver (const char* theKeyword,
                                                        const PLYSchema_Element& theElement) const
{
    for (const FirstElement& aFirst : myFirstElements) {
        if (std::strcmp (aFirst.Keyword, theKeyword) != 0) {
            continue;
        }
        // A repeated element without records has nothing to read, so its properties may differ
        // freely and the first refusal stays unthrown.
        if (theElement.Count > 0) {
            if (!HaveSameValues (aFirst.Properties, theElement.Properties)) {
                PLYRM_Refusal aRedeclared;
                aRedeclared.NoteRedeclared (theElement);
                aRedeclared.ThrowIfSet();
            }
            // The first declaration may have had no records, in which case Enter let its refusal
            // pass. For example, a vertex element of Count 0 with Int coordinates in a binary file
            // is accepted, and a second one of Count 5 with the same properties throws here.
            aFirst.Refusal.ThrowIfSet();
        }
        return true;
    }
    return false;
}

void PLYRM_DriverTableCreator::Enter (const char* theKeyword, const PLYSchema_Element& theElement,
                                      std::shared_ptr<PLYRM_BaseDriver> theDriver, const PLYRM_Refusal& theRefusal)
{
    // Thrown before either container changes, so a refused element leaves no entry. With a Count
    // of 0 the driver is entered even if it lacks readers, which holds because a later declaration
    // with records meets the kept refusal first.
    if (theElement.Count > 0) {
        theRefusal.ThrowIfSet();
    }
    // A keyword gets here once, as IsReadByAnEarlierDriver stops the later declarations. The two
    // containers grow together, so each keyword in the table has its first element on record for
    // those comparisons.
    myTable.emplace (theKeyword, std::move (theDriver));
    // The keyword's pointer is kept, not its characters, so callers must pass one that lasts, as
    // the string literals of the Visit functions do.
    myFirstElements.push_back (FirstElement {theKeyword, theElement.Properties, theRefusal});
}

} // namespace internal
} // namespace morvi
