// Small builders for the body tests: byte sources over exact heap copies,
// binary records written value by value, and layouts bound from header
// lines the way the header parser binds them.
#pragma once

#include "body/PLYRM_AsciiSpaceSkipper.hpp"
#include "body/PLYRM_BaseDriver.hpp"
#include "body/PLYRM_BinarySpaceSkipper.hpp"
#include "body/PLYRM_DriverTable.hpp"
#include "body/PLYRM_DriverTableCreator.hpp"
#include "schema/PLYRM_ByteSource.hpp"
#include "schema/PLYSchema_BaseEntity.hpp"
#include "schema/PLYSchema_Element.hpp"
#include "schema/PLYSchema_FaceLayout.hpp"
#include "schema/PLYSchema_Format.hpp"
#include "schema/PLYSchema_Header.hpp"
#include "schema/PLYSchema_MultyTextureFaceLayout.hpp"
#include "schema/PLYSchema_MultyTextureVertexLayout.hpp"
#include "schema/PLYSchema_OtherElement.hpp"
#include "schema/PLYSchema_ScalarType.hpp"
#include "schema/PLYSchema_TypeWord.hpp"
#include "schema/PLYSchema_VertexLayout.hpp"

#include "host/Base_Allocator.hpp"
#include "host/Base_ProgressScope.hpp"
#include "host/Base_ProgressStatus.hpp"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace morvi {
namespace internal {
namespace test {

// A byte source over a heap block of exactly the given bytes, so that the
// address sanitizer reports any read past Length.
class HeapSource
{
public:
    explicit HeapSource (const std::string& theBytes)
        : myBytes (new char[theBytes.size()])
    {
        std::memcpy (myBytes.get(), theBytes.data(), theBytes.size());
        const std::size_t aZero = theBytes.find ('\0');
        Source.Data = myBytes.get();
        Source.Size = aZero == std::string::npos ? theBytes.size() : aZero;
        Source.Position = 0;
        Source.Length = theBytes.size();
    }

    PLYRM_ByteSource Source;

private:
    std::unique_ptr<char[]> myBytes;
};

// Binary values in one byte order.
class ByteWriter
{
public:
    explicit ByteWriter (bool theIsBigEndian) : myIsBigEndian (theIsBigEndian) {}

    ByteWriter& U8 (uint32_t theValue) { return Put (theValue, 1); }
    ByteWriter& I16 (int32_t theValue) { return Put (static_cast<uint32_t> (theValue), 2); }
    ByteWriter& I32 (int32_t theValue) { return Put (static_cast<uint32_t> (theValue), 4); }
    ByteWriter& F32 (float theValue)
    {
        uint32_t aBits;
        std::memcpy (&aBits, &theValue, sizeof (aBits));
        return Put (aBits, 4);
    }
    ByteWriter& F64 (double theValue)
    {
        uint64_t aBits;
        std::memcpy (&aBits, &theValue, sizeof (aBits));
        for (int i = 0; i < 8; ++i) {
            const int aShift = myIsBigEndian ? 8 * (7 - i) : 8 * i;
            myBytes.push_back (static_cast<char> (aBits >> aShift & 0xFF));
        }
        return *this;
    }

    const std::string& Bytes() const { return myBytes; }

private:
    ByteWriter& Put (uint32_t theBits, int theWidth)
    {
        for (int i = 0; i < theWidth; ++i) {
            const int aShift = myIsBigEndian ? 8 * (theWidth - 1 - i) : 8 * i;
            myBytes.push_back (static_cast<char> (theBits >> aShift & 0xFF));
        }
        return *this;
    }

    bool myIsBigEndian;
    std::string myBytes;
};

// Records in any of the three formats: ASCII values separated by spaces,
// one record a line, or binary values in the format's byte order.
class RecordWriter
{
public:
    explicit RecordWriter (PLYSchema_Format theFormat)
        : myIsAscii (theFormat == PLYSchema_Format::Ascii), myBinary (theFormat == PLYSchema_Format::BinaryBigEndian)
    {}

    RecordWriter& F32 (float theValue)
    {
        if (myIsAscii) {
            return Token (theValue);
        }
        myBinary.F32 (theValue);
        return *this;
    }
    RecordWriter& U8 (uint32_t theValue)
    {
        if (myIsAscii) {
            return Token (theValue);
        }
        myBinary.U8 (theValue);
        return *this;
    }
    RecordWriter& I32 (int32_t theValue)
    {
        if (myIsAscii) {
            return Token (theValue);
        }
        myBinary.I32 (theValue);
        return *this;
    }
    RecordWriter& EndRecord()
    {
        if (myIsAscii && !myText.empty()) {
            myText.back() = '\n';
        }
        return *this;
    }

    std::string Bytes() const { return myIsAscii ? myText : myBinary.Bytes(); }

private:
    template <class T>
    RecordWriter& Token (T theValue)
    {
        std::ostringstream aStream;
        aStream << theValue;
        myText += aStream.str() + " ";
        return *this;
    }

    bool myIsAscii;
    ByteWriter myBinary;
    std::string myText;
};

// The offsets the builders give: the element line at 5, its n-th line
// (from 0) at 100 + 20 n.
constexpr uint64_t theElementOffset = 5;
inline uint64_t LineOffset (std::size_t theLine)
{
    return 100 + 20 * theLine;
}

// One header line of an element section split at single spaces, e.g.
// "property float x", "property list uchar int vertex_indices",
// "comment uchar red".
struct HeaderLine
{
    std::vector<std::string> Words;

    explicit HeaderLine (const std::string& theText)
    {
        std::size_t aStart = 0;
        for (;;) {
            const std::size_t aSpace = theText.find (' ', aStart);
            Words.push_back (theText.substr (aStart, aSpace - aStart));
            if (aSpace == std::string::npos) {
                break;
            }
            aStart = aSpace + 1;
        }
    }

    std::string Word (std::size_t theIndex) const { return theIndex < Words.size() ? Words[theIndex] : std::string(); }
    bool IsProperty() const { return Word (0) == "property"; }
    bool IsList() const { return IsProperty() && Word (1) == "list"; }

    // What a scalar slot on this line holds: the type of the word after the
    // first space, whatever the line is.
    PLYSchema_ScalarType SlotType() const { return ScalarTypeFromKeyword (ToHost (Word (1))); }

    static Base_String ToHost (const std::string& theText) { return Base_String (theText.data(), theText.size()); }
};

// Fills the element's name, count and declared properties from the lines,
// and returns, for each line, the index of the property it declares or -1.
inline std::vector<int32_t> Declare (PLYSchema_Element& theElement, const char* theName, int32_t theCount,
                                     const std::vector<HeaderLine>& theLines)
{
    theElement.Name = theName;
    theElement.Count = theCount;
    theElement.Offset = theElementOffset;
    std::vector<int32_t> aLineProperties;
    for (std::size_t i = 0; i < theLines.size(); ++i) {
        const HeaderLine& aLine = theLines[i];
        if (!aLine.IsProperty()) {
            aLineProperties.push_back (-1);
            continue;
        }
        PLYSchema_Property aProperty;
        aProperty.IsList = aLine.IsList();
        aProperty.LineOffset = LineOffset (i);
        if (aProperty.IsList) {
            aProperty.CountType = PLYSchema_TypeWord::FromWord (HeaderLine::ToHost (aLine.Word (2)));
            aProperty.ValueType = PLYSchema_TypeWord::FromWord (HeaderLine::ToHost (aLine.Word (3)));
            aProperty.Name = HeaderLine::ToHost (aLine.Word (4));
        } else {
            aProperty.ValueType = PLYSchema_TypeWord::FromWord (HeaderLine::ToHost (aLine.Word (1)));
            aProperty.Name = HeaderLine::ToHost (aLine.Word (2));
        }
        aLineProperties.push_back (static_cast<int32_t> (theElement.Properties.size()));
        theElement.Properties.push_back (aProperty);
    }
    return aLineProperties;
}

// Binds `theSlots` slots to the first lines by position.
inline void BindSlots (PLYSchema_Element& theElement, const std::vector<int32_t>& theLineProperties,
                       std::size_t theSlots)
{
    for (std::size_t i = 0; i < theSlots; ++i) {
        theElement.SlotProperties.push_back (i < theLineProperties.size() ? theLineProperties[i] : -1);
    }
}

inline PLYSchema_ScalarType ScalarSlot (const std::vector<HeaderLine>& theLines, std::size_t theSlot)
{
    return theSlot < theLines.size() ? theLines[theSlot].SlotType() : PLYSchema_ScalarType::Undefined;
}

// A list slot takes only a list line.
inline bool ListSlot (const std::vector<HeaderLine>& theLines, std::size_t theSlot, PLYSchema_List& theList)
{
    if (theSlot >= theLines.size() || !theLines[theSlot].IsList()) {
        return false;
    }
    theList.CountType = ScalarTypeFromKeyword (HeaderLine::ToHost (theLines[theSlot].Word (2)));
    theList.ItemType = ScalarTypeFromKeyword (HeaderLine::ToHost (theLines[theSlot].Word (3)));
    return true;
}

inline std::shared_ptr<PLYSchema_VertexLayout> MakeVertex (int32_t theCount, std::vector<HeaderLine> theLines)
{
    auto aLayout = Base_MakeShared<PLYSchema_VertexLayout>();
    BindSlots (*aLayout, Declare (*aLayout, "vertex", theCount, theLines), 6);
    aLayout->XType = ScalarSlot (theLines, 0);
    aLayout->YType = ScalarSlot (theLines, 1);
    aLayout->ZType = ScalarSlot (theLines, 2);
    aLayout->RedType = ScalarSlot (theLines, 3);
    aLayout->GreenType = ScalarSlot (theLines, 4);
    aLayout->BlueType = ScalarSlot (theLines, 5);
    return aLayout;
}

inline std::shared_ptr<PLYSchema_FaceLayout> MakeFace (int32_t theCount, std::vector<HeaderLine> theLines)
{
    auto aLayout = Base_MakeShared<PLYSchema_FaceLayout>();
    BindSlots (*aLayout, Declare (*aLayout, "face", theCount, theLines), 3);
    ListSlot (theLines, 0, aLayout->IndexList);
    for (std::size_t aSlot : {1, 2}) {
        auto aList = Base_MakeShared<PLYSchema_List>();
        if (ListSlot (theLines, aSlot, *aList)) {
            (aSlot == 1 ? aLayout->SecondList : aLayout->ThirdList) = aList;
        }
    }
    return aLayout;
}

inline std::shared_ptr<PLYSchema_MultyTextureVertexLayout> MakeMultyTextureVertex (int32_t theCount,
                                                                                   std::vector<HeaderLine> theLines)
{
    auto aLayout = Base_MakeShared<PLYSchema_MultyTextureVertexLayout>();
    BindSlots (*aLayout, Declare (*aLayout, "multi_texture_vertex", theCount, theLines), 3);
    aLayout->FirstType = ScalarSlot (theLines, 0);
    aLayout->SecondType = ScalarSlot (theLines, 1);
    aLayout->ThirdType = ScalarSlot (theLines, 2);
    return aLayout;
}

inline std::shared_ptr<PLYSchema_MultyTextureFaceLayout> MakeMultyTextureFace (int32_t theCount,
                                                                               std::vector<HeaderLine> theLines)
{
    auto aLayout = Base_MakeShared<PLYSchema_MultyTextureFaceLayout>();
    BindSlots (*aLayout, Declare (*aLayout, "multi_texture_face", theCount, theLines), 3);
    aLayout->FirstType = ScalarSlot (theLines, 0);
    aLayout->SecondType = ScalarSlot (theLines, 1);
    ListSlot (theLines, 2, aLayout->List);
    return aLayout;
}

inline std::shared_ptr<PLYSchema_OtherElement> MakeOther (const char* theName, int32_t theCount,
                                                          std::vector<HeaderLine> theLines)
{
    auto anElement = Base_MakeShared<PLYSchema_OtherElement>();
    Declare (*anElement, theName, theCount, theLines);
    return anElement;
}

// Lines from plain strings: {"property float x", …}.
inline std::vector<HeaderLine> Lines (std::initializer_list<const char*> theTexts)
{
    std::vector<HeaderLine> aLines;
    for (const char* aText : theTexts) {
        aLines.emplace_back (aText);
    }
    return aLines;
}

inline std::shared_ptr<PLYRM_SpaceSkipper> SkipperFor (PLYSchema_Format theFormat)
{
    if (theFormat == PLYSchema_Format::Ascii) {
        return Base_MakeShared<PLYRM_AsciiSpaceSkipper>();
    }
    return Base_MakeShared<PLYRM_BinarySpaceSkipper>();
}

// The driver table of a header made of the given layouts, built as the read
// pipeline builds it.
inline PLYRM_DriverTable BuildTable (PLYSchema_Format theFormat,
                                     std::initializer_list<std::shared_ptr<PLYSchema_Element>> theLayouts)
{
    PLYSchema_Header aHeader;
    aHeader.Format = theFormat;
    for (const std::shared_ptr<PLYSchema_Element>& aLayout : theLayouts) {
        aHeader.Elements.push_back (aLayout);
        aHeader.Sections.push_back (aLayout);
    }
    PLYRM_DriverTableCreator aCreator (theFormat, SkipperFor (theFormat));
    aHeader.Accept (aCreator);
    return aCreator.DriverTable();
}

// The driver of a header of one layout.
inline std::shared_ptr<PLYRM_BaseDriver> BuildDriver (PLYSchema_Format theFormat,
                                                      const std::shared_ptr<PLYSchema_Element>& theLayout)
{
    return BuildTable (theFormat, {theLayout}).at (std::string (theLayout->Name.data(), theLayout->Name.size()));
}

// A progress scope whose range counts records.
class RecordProgress
{
public:
    explicit RecordProgress (double theRecords) : Scope (Status) { Scope.SetRange (0.0, theRecords); }

    Base_ProgressStatus Status;
    Base_ProgressScope Scope;
};

// Reads `theCount` records with the driver, as the body loop does.
inline std::vector<std::shared_ptr<PLYSchema_BaseEntity>> ReadRecords (const PLYRM_BaseDriver& theDriver,
                                                                      PLYRM_ByteSource& theSource, int theCount)
{
    RecordProgress aProgress (theCount);
    std::vector<std::shared_ptr<PLYSchema_BaseEntity>> aRecords;
    for (int i = 0; i < theCount; ++i) {
        std::shared_ptr<PLYSchema_BaseEntity> aRecord = theDriver.CreateEntity();
        theDriver.Read (theSource, *aRecord, aProgress.Scope);
        aRecords.push_back (aRecord);
    }
    return aRecords;
}

template <class Record>
const Record& As (const std::shared_ptr<PLYSchema_BaseEntity>& theRecord)
{
    return dynamic_cast<const Record&> (*theRecord);
}

// True when the pointer holds an object of exactly the class T.
template <class T, class Base>
bool IsExactly (const std::shared_ptr<Base>& thePointer)
{
    return thePointer && typeid (*thePointer) == typeid (T);
}

} // namespace test
} // namespace internal
} // namespace morvi
