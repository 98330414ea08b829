// Files made to break a reader: counts far beyond the data, data cut at
// every byte, headers that never end, type words the reader does not know.
// Each must give its result or a clear error, keep the records read before
// it, leave the reader fit for the next file, and cost memory in proportion
// to the file, never to what its header declares.

#include "reader/PeakMemory.hpp"
#include "reader/PlyText.hpp"
#include "reader/ReadOutcome.hpp"
#include "support/MorviPLYPlugin.hpp"
#include "support/TempFile.hpp"
#include "support/TriangleSetContents.hpp"

#include "host/Base_ProgressStatus.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace morvi {
namespace test {
namespace {

const char* const theReadError = ReadOutcome::ReadError;
const char* const theCastError = ReadOutcome::CastError;
const char* const theCastMessage = "bad lexical cast: source type value could not be interpreted as target";
const char* const theIndices = "vertex_indices";
const char* const theIndexType = "list uchar int";

std::string Message (const std::string& theText, std::size_t theOffset)
{
    return theText + " (byte offset " + std::to_string (theOffset) + ")";
}

// Where in the body a read stopped: the record counted from 1 of `theCount`,
// the property counted from 1.
std::string Place (const std::string& theElement, int64_t theRecord, int64_t theCount, int theProperty,
                   const std::string& theName, const std::string& theType)
{
    return "Element \"" + theElement + "\", record " + std::to_string (theRecord) + " of " + std::to_string (theCount)
           + ", property " + std::to_string (theProperty) + " \"" + theName + "\" of type \"" + theType + "\"";
}

// An error of the body; `theLine` is 0 in a binary file, which has none.
std::string BodyError (const std::string& thePlace, const std::string& theWhat, std::size_t theLine,
                       std::size_t theOffset)
{
    const std::string aLine = theLine > 0 ? "line " + std::to_string (theLine) + ", " : "";
    return thePlace + ": " + theWhat + " (" + aLine + "byte offset " + std::to_string (theOffset) + ")";
}

const char* const theEndBeforeValue = "the data ends before the value";
const char* const theEndBeforeCount = "the data ends before the list count";

// --- Building fixtures --------------------------------------------------

const char* const theAscii = "ascii";
const char* const theLittle = "binary_little_endian";
const char* const theBig = "binary_big_endian";
const int32_t theMaxCount = 2147483647;

std::string Element (const std::string& theName, int64_t theCount, const std::vector<std::string>& theProperties)
{
    std::string aText = "element " + theName + " " + std::to_string (theCount) + "\n";
    for (const std::string& aProperty : theProperties) {
        aText += "property " + aProperty + "\n";
    }
    return aText;
}

std::string Vertices (int64_t theCount)
{
    return Element ("vertex", theCount, {"float x", "float y", "float z"});
}

std::string Faces (int64_t theCount, const std::string& theList = "list uchar int vertex_indices")
{
    return Element ("face", theCount, {theList});
}

std::string Ply (const std::string& theFormat, const std::string& theElements)
{
    return "ply\nformat " + theFormat + " 1.0\n" + theElements + "end_header\n";
}

bool IsBig (const std::string& theFormat)
{
    return theFormat == theBig;
}

// Three vertices (0 0 0), (1 0 0), (0 1 0) in the body format.
std::string ThreeVertices (const std::string& theFormat)
{
    if (theFormat == theAscii) {
        return "0 0 0\n1 0 0\n0 1 0\n";
    }
    BinaryBody aBody (IsBig (theFormat));
    for (const int aCorner : {0, 1, 2}) {
        aBody.Float (aCorner == 1 ? 1.0f : 0.0f).Float (aCorner == 2 ? 1.0f : 0.0f).Float (0.0f);
    }
    return aBody.Bytes();
}

// The face (0 1 2) as a list of uchar count and int items.
std::string Triangle (const std::string& theFormat)
{
    if (theFormat == theAscii) {
        return "3 0 1 2\n";
    }
    return BinaryBody (IsBig (theFormat)).UChar (3).Int (0).Int (1).Int (2).Bytes();
}

// Where a header line begins: refusals name the line of the property.
std::size_t OffsetOf (const std::string& theContents, const std::string& theLine)
{
    return theContents.find (theLine);
}

std::string PaddedToSize (const std::string& theFormat, const std::string& theElements,
                          const std::string& theBody, std::size_t theSize)
{
    const std::string aBare = Ply (theFormat, "comment \n" + theElements) + theBody;
    return Ply (theFormat, "comment " + std::string (theSize - aBare.size(), 'x') + "\n" + theElements) + theBody;
}

std::string ManyComments (std::size_t theBytes)
{
    const std::string aLine = "comment " + std::string (71, 'c') + "\n";
    std::string aText;
    aText.reserve (theBytes + aLine.size());
    while (aText.size() < theBytes) {
        aText += aLine;
    }
    return aText;
}

// --- The table ----------------------------------------------------------

struct Hostile
{
    std::string Name;
    std::string Contents;
    std::string Error;      // empty: ReadFile answers true
    std::string Message;
    std::size_t Points;     // what Transfer then gives
    std::size_t Polygons;
    std::vector<std::vector<int>> ExactPolygons = {};   // when not empty, the polygons themselves
};

std::ostream& operator<< (std::ostream& theStream, const Hostile& theCase)
{
    return theStream << theCase.Name;
}

std::vector<Hostile> CountCases()
{
    std::vector<Hostile> aCases;

    // A count of records far beyond the data: read up to where the data
    // ends, then the error of a value that is not there.
    {
        const std::string aFile = Ply (theAscii, Vertices (theMaxCount)) + "1 2 3\n";
        aCases.push_back ({"KnownElementOfLargestCountAscii", aFile, theCastError,
                           BodyError (Place ("vertex", 2, theMaxCount, 1, "x", "float"), theEndBeforeValue, 9,
                                      aFile.size()),
                           1, 0});
    }
    {
        const std::string aHeader = Ply (theLittle, Vertices (theMaxCount));
        aCases.push_back ({"KnownElementOfLargestCountBinary", aHeader + ThreeVertices (theLittle).substr (0, 12),
                           theReadError,
                           BodyError (Place ("vertex", 2, theMaxCount, 1, "x", "float"), theEndBeforeValue, 0,
                                      aHeader.size() + 12),
                           1, 0});
    }
    {
        const std::string aHeader = Ply (theAscii, Element ("material", theMaxCount, {"uchar a"}) + Vertices (1));
        aCases.push_back ({"OtherElementOfLargestCountAscii", aHeader + "5\n1 2 3\n", theReadError,
                           BodyError (Place ("material", 5, theMaxCount, 1, "a", "uchar"), theEndBeforeValue, 12,
                                      aHeader.size() + 8),
                           0, 0});
    }
    {
        const std::string aHeader = Ply (theLittle, Element ("material", theMaxCount, {"uchar a"}) + Vertices (1));
        aCases.push_back ({"OtherElementOfLargestCountBinary",
                           aHeader + BinaryBody (false).UChar (5).Bytes() + ThreeVertices (theLittle).substr (0, 12),
                           theReadError,
                           BodyError (Place ("material", 14, theMaxCount, 1, "a", "uchar"), theEndBeforeValue, 0,
                                      aHeader.size() + 13),
                           0, 0});
    }
    // Records without properties take no bytes: passed over at once, not
    // counted through one by one.
    for (const char* aFormat : {theAscii, theLittle}) {
        aCases.push_back ({std::string ("OtherElementOfLargestCountWithoutProperties_") + aFormat,
                           Ply (aFormat, Element ("camera", theMaxCount, {}) + Vertices (3)) + ThreeVertices (aFormat),
                           "", "", 3, 0});
    }
    // The body's progress range is their sum, past what 32 bits hold.
    aCases.push_back ({"CountsAddingPastTwoToThe31",
                       Ply (theAscii, Element ("camera", theMaxCount, {}) + Element ("light", theMaxCount, {})
                                          + Vertices (3) + Faces (1))
                           + ThreeVertices (theAscii) + Triangle (theAscii),
                       "", "", 3, 1});
    {
        const std::string aFile = Ply (theAscii, Vertices (theMaxCount) + Faces (theMaxCount)) + "1 2 3\n";
        aCases.push_back ({"KnownCountsAddingPastTwoToThe31", aFile, theCastError,
                           BodyError (Place ("vertex", 2, theMaxCount, 1, "x", "float"), theEndBeforeValue, 11,
                                      aFile.size()),
                           1, 0});
    }

    // Megabytes of data under a count far beyond the records there: the
    // largest count, and as many as the data could hold at its smallest
    // record of one byte; and the largest count over a thousand empty faces
    // before the large ones, which make the data look like room for
    // millions. Memory follows the records that are there.
    for (const char* aFormat : {theAscii, theLittle}) {
        const bool anAscii = aFormat == theAscii;
        BinaryBody aFace (false);
        aFace.UChar (255);
        std::string aLine = "255";
        for (int i = 0; i < 255; ++i) {
            aFace.Int (i % 3);
            aLine += " " + std::to_string (i % 3);
        }
        const std::string aLarge = anAscii ? aLine + "\n" : aFace.Bytes();
        const std::string anEmpty = anAscii ? "0\n" : std::string (1, '\0');
        const int aLargeCount = anAscii ? 8000 : 4000;
        std::string aFaces;
        for (int f = 0; f < aLargeCount; ++f) {
            aFaces += aLarge;
        }
        std::string anEmptyFaces;
        for (int f = 0; f < 1024; ++f) {
            anEmptyFaces += anEmpty;
        }
        struct Shape
        {
            const char* Name;
            int64_t Count;
            std::string Faces;
            std::size_t Polygons;
        };
        const Shape aShapes[] = {
            {"LargestFaceCount", theMaxCount, aFaces, std::size_t (aLargeCount)},
            {"FaceCountOfTheDataSize", int64_t (aFaces.size()), aFaces, std::size_t (aLargeCount)},
            {"LargestFaceCountAfterEmptyFaces", theMaxCount, anEmptyFaces + aFaces, std::size_t (1024 + aLargeCount)}};
        for (const Shape& aShape : aShapes) {
            const std::string aFile =
                Ply (aFormat, Vertices (3) + Faces (aShape.Count)) + ThreeVertices (aFormat) + aShape.Faces;
            aCases.push_back ({aShape.Name + std::string ("OverMegabytesOfFaces_") + aFormat, aFile,
                               anAscii ? theCastError : theReadError,
                               BodyError (Place ("face", int64_t (aShape.Polygons) + 1, aShape.Count, 1, theIndices,
                                                 theIndexType),
                                          theEndBeforeCount, anAscii ? 9 + 3 + aShape.Polygons + 1 : 0, aFile.size()),
                               3, aShape.Polygons});
        }
    }

    // List counts beyond the data.
    for (const char* aFormat : {theLittle, theBig}) {
        const std::string aHeader = Ply (aFormat, Vertices (3) + Faces (1, "list int int vertex_indices"));
        aCases.push_back ({std::string ("ListOfLargestCount_") + aFormat,
                           aHeader + ThreeVertices (aFormat)
                               + BinaryBody (IsBig (aFormat)).Int (theMaxCount).Int (0).Int (1).Int (2).Bytes(),
                           theReadError,
                           BodyError (Place ("face", 1, 1, 1, theIndices, "list int int"),
                                      "the data ends before item 4 of 2147483647 of the list", 0,
                                      aHeader.size() + 36 + 16),
                           3, 0});
    }
    {
        const std::string aHeader = Ply (theLittle, Vertices (3) + Faces (1));
        aCases.push_back ({"ListOf255Items",
                           aHeader + ThreeVertices (theLittle)
                               + BinaryBody (false).UChar (255).Int (0).Int (1).Int (2).Bytes(),
                           theReadError,
                           BodyError (Place ("face", 1, 1, 1, theIndices, theIndexType),
                                      "the data ends before item 4 of 255 of the list", 0, aHeader.size() + 36 + 13),
                           3, 0});
    }
    for (const char* aCount : {"255", "2147483647"}) {
        const std::string aFile = Ply (theAscii, Vertices (3) + Faces (1)) + ThreeVertices (theAscii) + aCount + " 0 1 2\n";
        aCases.push_back ({std::string ("ListOfCount") + aCount + "Ascii", aFile, theCastError,
                           BodyError (Place ("face", 1, 1, 1, theIndices, theIndexType),
                                      "the data ends before item 4 of " + std::string (aCount) + " of the list", 14,
                                      aFile.size()),
                           3, 0});
    }

    // A negative count: an empty list, and the next value read right
    // after the count.
    aCases.push_back ({"NegativeListCountBinaryInt",
                       Ply (theLittle, Vertices (3) + Faces (2, "list int int vertex_indices"))
                           + ThreeVertices (theLittle)
                           + BinaryBody (false).Int (-1).Int (3).Int (0).Int (1).Int (2).Bytes(),
                       "", "", 3, 2, {{}, {0, 1, 2}}});
    aCases.push_back ({"NegativeListCountBinaryChar",
                       Ply (theBig, Vertices (3) + Faces (2, "list char int vertex_indices")) + ThreeVertices (theBig)
                           + BinaryBody (true).UChar (0xFF).UChar (3).Int (0).Int (1).Int (2).Bytes(),
                       "", "", 3, 2, {{}, {0, 1, 2}}});
    aCases.push_back ({"NegativeListCountOfAnOtherElement",
                       Ply (theLittle, Element ("extra", 1, {"list int uchar data"}) + Vertices (3))
                           + BinaryBody (false).Int (-1).Bytes() + ThreeVertices (theLittle),
                       "", "", 3, 0});
    // A sign ends an ASCII integer before its digits.
    {
        const std::string aBefore = Ply (theAscii, Vertices (3) + Faces (1)) + ThreeVertices (theAscii);
        aCases.push_back ({"NegativeListCountAscii", aBefore + "-1 0 1 2\n", theCastError,
                           BodyError (Place ("face", 1, 1, 1, theIndices, theIndexType),
                                      "the list count \"-1\" does not convert", 13, aBefore.size()),
                           3, 0});
    }
    return aCases;
}

std::vector<Hostile> SizeCases()
{
    std::vector<Hostile> aCases;
    const std::string aMesh = Vertices (3) + Faces (1);
    const std::string aNoLineBreak = "Missing line terminator: the file holds no CR or LF";
    const std::string aNoEnd = "Missing \"end_header\": the header does not end";

    {
        const std::string aHeader = Ply (theLittle, aMesh);
        aCases.push_back ({"BodyOfZeroBytesBinary", aHeader, theReadError,
                           BodyError (Place ("vertex", 1, 3, 1, "x", "float"), theEndBeforeValue, 0, aHeader.size()),
                           0, 0});
    }
    aCases.push_back ({"BodyOfZeroBytesAscii", Ply (theAscii, aMesh), theCastError,
                       BodyError (Place ("vertex", 1, 3, 1, "x", "float"), theEndBeforeValue, 10,
                                  Ply (theAscii, aMesh).size()),
                       0, 0});
    aCases.push_back ({"BodyOfZeroBytesForNoRecords", Ply (theAscii, Vertices (0) + Faces (0)), "", "", 0, 0});

    aCases.push_back ({"FileOfZeroBytes", "", theReadError, Message (aNoLineBreak, 0), 0, 0});
    aCases.push_back ({"FileOfOneLetter", "p", theReadError, Message (aNoLineBreak, 1), 0, 0});
    aCases.push_back ({"FileOfOneZeroByte", std::string (1, '\0'), theReadError, Message (aNoLineBreak, 1), 0, 0});
    aCases.push_back ({"FileOfOneLineFeed", "\n", theReadError, Message (aNoEnd, 1), 0, 0});
    aCases.push_back ({"FileOfOneCarriageReturn", "\r", theReadError, Message (aNoEnd, 1), 0, 0});

    // Exactly one page: the last value is the page's last byte.
    aCases.push_back ({"ExactPageAscii", PaddedToSize (theAscii, aMesh, ThreeVertices (theAscii) + "3 0 1 2", 4096),
                       "", "", 3, 1});
    aCases.push_back ({"ExactPageBinary",
                       PaddedToSize (theBig, aMesh, ThreeVertices (theBig) + Triangle (theBig), 4096),
                       "", "", 3, 1});
    {
        std::string aPage = "ply\nformat ascii 1.0\ncomment \nend_header";
        aPage.insert (29, std::string (4096 - aPage.size(), 'x'));
        aCases.push_back ({"ExactPageEndingInEndHeader", aPage, theReadError,
                           Message ("Missing line terminator after \"end_header\"", 4096 - 10), 0, 0});
    }
    aCases.push_back ({"ExactPageOfComments", "ply\n" + ManyComments (4096).substr (0, 4092), theReadError,
                       Message (aNoEnd, 4096), 0, 0});

    {
        const std::string aFile = "ply format ascii 1.0 element vertex 1 property float x property float y "
                                  "property float z end_header 1 2 3";
        aCases.push_back ({"NoLineBreakAtAll", aFile, theReadError, Message (aNoLineBreak, aFile.size()), 0, 0});
    }

    // A header of megabytes: searched in place, never copied or split.
    {
        const std::string aComments = ManyComments (4 << 20);
        aCases.push_back ({"MegabytesOfComments",
                           Ply (theAscii, aComments + aMesh) + ThreeVertices (theAscii) + Triangle (theAscii), "",
                           "", 3, 1});
        const std::string aFile = "ply\nformat ascii 1.0\n" + aComments;
        aCases.push_back ({"MegabytesOfCommentsThatNeverEnd", aFile, theReadError, Message (aNoEnd, aFile.size()), 0,
                           0});
    }

    // Tens of thousands of sections: one vertex each, all read by the first
    // one's driver; and elements of other names passed over one by one.
    {
        std::string aSections;
        std::string aBody;
        for (int i = 0; i < 30000; ++i) {
            aSections += Vertices (1);
            aBody += std::to_string (i) + " 0 0\n";
        }
        aCases.push_back ({"TensOfThousandsOfVertexElements", Ply (theAscii, aSections) + aBody, "", "", 30000, 0});
    }
    {
        std::string aSections;
        for (int i = 0; i < 30000; ++i) {
            aSections += Element ("other" + std::to_string (i), 1, {"uchar v"});
        }
        aCases.push_back ({"TensOfThousandsOfOtherElements",
                           Ply (theLittle, aSections + aMesh) + std::string (30000, '\x07') + ThreeVertices (theLittle)
                               + Triangle (theLittle),
                           "", "", 3, 1});
    }

    // Tens of thousands of properties beyond the slots, passed over in
    // every record.
    {
        std::vector<std::string> aProperties = {"float x", "float y", "float z"};
        std::string aValues = "1 2 3";
        for (int i = 0; i < 30000; ++i) {
            aProperties.push_back ("float extra" + std::to_string (i));
            aValues += " 0";
        }
        aCases.push_back ({"TensOfThousandsOfProperties",
                           Ply (theAscii, Element ("vertex", 2, aProperties)) + aValues + "\n" + aValues + "\n", "",
                           "", 2, 0});
    }

    // A zero byte ends the text in which the header is searched.
    {
        std::string aFile = Ply (theAscii, aMesh) + ThreeVertices (theAscii) + Triangle (theAscii);
        const std::size_t aZero = aFile.find ("property float y");
        aFile[aZero - 1] = '\0';
        const auto aZeroAt = [] (std::size_t theZero, std::size_t theLine) {
            return Message ("A zero byte at byte offset " + std::to_string (theZero)
                                + " ends the header's text before \"end_header\": a header holds no zero byte, so "
                                  "remove it from the header line",
                            theLine);
        };
        aCases.push_back ({"ZeroByteInsideTheHeader", aFile, theReadError,
                           aZeroAt (aZero - 1, aFile.rfind ('\n', aZero - 2) + 1), 0, 0});
        aCases.push_back ({"ZeroByteFirst", std::string (1, '\0') + aFile.substr (1), theReadError, aZeroAt (0, 0),
                           0, 0});
    }
    return aCases;
}

// The refusal of the property declared as `theDeclaration` (its words after
// "property"), whose type word int128 stands as its `theRole` ("type",
// "count type" or "item type"). `theWhat` is "no reader" where a slot
// reads the property, "no known width" where a binary body passes over it.
std::string Refusal (const std::string& theContents, const std::string& theElement, int thePosition,
                     const std::string& theDeclaration, const std::string& theRole, const std::string& theWhat,
                     const std::string& theFormat)
{
    const std::string aName = theDeclaration.substr (theDeclaration.rfind (' ') + 1);
    // A scalar slot of a type that no slot reads says which types they read.
    const bool isScalarSlot = theRole == "type" && theWhat == "no reader" && theDeclaration.rfind ("list", 0) != 0;
    const std::string aRemedy = isScalarSlot ? "; the slots read only the types \"char\", \"uchar\", \"uint8\", "
                                               "\"short\", \"ushort\", \"int\", \"int32\", \"uint\", \"float\", "
                                               "\"float32\", so write this property as one of them"
                                             : "";
    return Message ("Element \"" + theElement + "\", property " + std::to_string (thePosition) + " \"" + aName
                        + "\" of " + theRole + " \"int128\": " + theWhat + " in format " + theFormat + aRemedy,
                    OffsetOf (theContents, "property " + theDeclaration));
}

// The declarations with the one at `theIndex` replaced.
std::vector<std::string> With (std::vector<std::string> theDeclarations, std::size_t theIndex,
                               const std::string& theDeclaration)
{
    theDeclarations[theIndex] = theDeclaration;
    return theDeclarations;
}

// A type word the reader does not know, in each position it can stand in.
// A slot that reads the property refuses the file in every format. A
// property that no slot reads is passed over: in ASCII as one token of any
// type, in binary by its type's width, which an unknown word does not give.
std::vector<Hostile> TypeWordCases()
{
    std::vector<Hostile> aCases;
    const char* const theNoReader = "no reader";
    const char* const theNoWidth = "no known width";
    const std::vector<std::string> aXyz = {"float x", "float y", "float z"};
    const std::vector<std::string> aXyzRgb = {"float x",   "float y",     "float z",
                                              "uchar red", "uchar green", "uchar blue"};

    for (const char* aFormat : {theAscii, theLittle}) {
        const std::string aTag = std::string ("_") + aFormat;
        const std::string aFace = Triangle (aFormat);
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string aDeclaration = std::string ("int128 ") + "xyz"[i];
            const std::string aFile = Ply (aFormat, Element ("vertex", 3, With (aXyz, i, aDeclaration)))
                                      + ThreeVertices (aFormat);
            aCases.push_back ({"Coordinate" + aDeclaration.substr (7) + aTag, aFile, theReadError,
                               Refusal (aFile, "vertex", int (i) + 1, aDeclaration, "type", theNoReader, aFormat),
                               0, 0});
        }
        const std::pair<const char*, const char*> aLists[] = {{"IndexCount", "count type"}, {"IndexItem", "item type"}};
        for (const auto& [aName, aRole] : aLists) {
            const std::string aDeclaration = aName == std::string ("IndexCount") ? "list int128 int vertex_indices"
                                                                                 : "list uchar int128 vertex_indices";
            const std::string aFile = Ply (aFormat, Vertices (3) + Faces (1, aDeclaration)) + ThreeVertices (aFormat)
                                      + aFace;
            aCases.push_back ({aName + aTag, aFile, theReadError,
                               Refusal (aFile, "face", 1, aDeclaration, aRole, theNoReader, aFormat), 0, 0});
        }
        const std::string aTexture = "list uchar int128 texcoord";
        const std::string aFile =
            Ply (aFormat, Vertices (3) + Element ("face", 1, {"list uchar int vertex_indices", aTexture}))
            + ThreeVertices (aFormat) + aFace;
        aCases.push_back ({"SecondListItem" + aTag, aFile, theReadError,
                           Refusal (aFile, "face", 2, aTexture, "item type", theNoReader, aFormat), 0, 0});
    }

    // Properties that no slot reads: a colour when the colour is not read,
    // one beyond the slots, a face's scalar.
    {
        const std::string aDeclaration = "int128 red";
        const std::string aVertex = Element ("vertex", 1, With (aXyzRgb, 3, aDeclaration));
        aCases.push_back ({"Colour_ascii", Ply (theAscii, aVertex) + "1 2 3 4 5 6\n", "", "", 1, 0});
        const std::string aFile = Ply (theLittle, aVertex) + ThreeVertices (theLittle).substr (0, 12) + "abc";
        aCases.push_back ({"Colour_binary", aFile, theReadError,
                           Refusal (aFile, "vertex", 4, aDeclaration, "type", theNoWidth, theLittle), 0, 0});
    }
    {
        std::vector<std::string> aProperties = aXyzRgb;
        aProperties.push_back ("int128 extra");
        const std::string aVertex = Element ("vertex", 1, aProperties);
        aCases.push_back ({"BeyondTheSlots_ascii", Ply (theAscii, aVertex) + "1 2 3 4 5 6 7\n", "", "", 1, 0});
        const std::string aFile = Ply (theLittle, aVertex) + ThreeVertices (theLittle).substr (0, 12) + "abcd";
        aCases.push_back ({"BeyondTheSlots_binary", aFile, theReadError,
                           Refusal (aFile, "vertex", 7, aProperties[6], "type", theNoWidth, theLittle), 0, 0});
    }
    {
        const std::string aDeclaration = "int128 flags";
        const std::string aFace = Element ("face", 1, {"list uchar int vertex_indices", aDeclaration});
        aCases.push_back ({"FaceScalar_ascii",
                           Ply (theAscii, Vertices (3) + aFace) + ThreeVertices (theAscii) + "3 0 1 2 9\n", "", "", 3,
                           1});
        const std::string aFile = Ply (theLittle, Vertices (3) + aFace) + ThreeVertices (theLittle);
        aCases.push_back ({"FaceScalar_binary", aFile, theReadError,
                           Refusal (aFile, "face", 2, aDeclaration, "type", theNoWidth, theLittle), 0, 0});
    }

    // Every slot of the multi-texture elements is required.
    const std::vector<std::string> aTextureVertex = {"int tx", "float u", "float v"};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string aFile =
            Ply (theAscii, Element ("multi_texture_vertex", 1, With (aTextureVertex, i, "int128 slot"))) + "1 2 3\n";
        aCases.push_back ({"MultiTextureVertexSlot" + std::to_string (i + 1), aFile, theReadError,
                           Refusal (aFile, "multi_texture_vertex", int (i) + 1, "int128 slot", "type", theNoReader,
                                    theAscii),
                           0, 0});
    }
    const std::vector<std::string> aTextureFace = {"int tn", "int fn", "list uchar int slot"};
    const std::pair<std::size_t, const char*> aFaceSlots[] = {
        {0, "int128 slot"}, {1, "int128 slot"}, {2, "list int128 int slot"}, {2, "list uchar int128 slot"}};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& [aSlot, aDeclaration] = aFaceSlots[i];
        const char* const aRole = i < 2 ? "type" : i == 2 ? "count type" : "item type";
        const std::string aFile =
            Ply (theAscii, Element ("multi_texture_face", 1, With (aTextureFace, aSlot, aDeclaration)))
            + "1 2 3 0 1 2\n";
        aCases.push_back ({"MultiTextureFaceSlot" + std::to_string (i + 1), aFile, theReadError,
                           Refusal (aFile, "multi_texture_face", int (aSlot) + 1, aDeclaration, aRole, theNoReader,
                                    theAscii),
                           0, 0});
    }

    // An element of another name: passed over in ASCII; in binary refused
    // where an element that is read follows it, not after the last one.
    {
        const std::string anOther = Element ("weird", 1, {"int128 v"});
        aCases.push_back ({"OtherElement_ascii",
                           Ply (theAscii, anOther + Vertices (3)) + "77\n" + ThreeVertices (theAscii), "", "", 3, 0});
        const std::string aFile = Ply (theLittle, anOther + Vertices (3)) + "abcd" + ThreeVertices (theLittle);
        aCases.push_back ({"OtherElementBefore_binary", aFile, theReadError,
                           Refusal (aFile, "weird", 1, "int128 v", "type", theNoWidth, theLittle), 0, 0});
        aCases.push_back ({"OtherElementLast_binary",
                           Ply (theLittle, Vertices (3) + anOther) + ThreeVertices (theLittle), "", "", 3, 0});
    }

    // The header's other words.
    {
        const std::string aFile = "ply\nformat int128 1.0\n" + Vertices (3) + "end_header\n" + ThreeVertices (theAscii);
        aCases.push_back ({"FormatWord", aFile, theReadError,
                           Message ("The format line names no known format: it must be one of \"format ascii "
                                    "1.0\", \"format binary_big_endian 1.0\", \"format binary_little_endian 1.0\", "
                                    "written in lower case",
                                    OffsetOf (aFile, "format")),
                           0, 0});
    }
    aCases.push_back ({"CountWord", Ply (theAscii, "element vertex int128\n"), theCastError, theCastMessage, 0, 0});
    return aCases;
}

// A good file read after every hostile one, by the same reader.
const std::string theGoodFile = Ply (theAscii, Element ("vertex", 3, {"float x", "float y", "float z", "uchar red",
                                                                     "uchar green", "uchar blue"})
                                                   + Faces (1))
                                + "0 0 0 255 0 0\n1 0 0 0 255 0\n0 1 0 0 0 255\n3 0 1 2\n";

TriangleSetContents GoodMesh()
{
    TriangleSetContents aMesh;
    aMesh.Points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    aMesh.Polygons = {{0, 1, 2}};
    aMesh.Colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    aMesh.ColorIndices = {0, 1, 2};
    return aMesh;
}

void ExpectTheReaderStillReads (Base_Reader& theReader)
{
    const TempFile aGood (theGoodFile);
    const ReadOutcome anOutcome = ReadOutcome::Of (theReader, aGood.Path());
    EXPECT_EQ (anOutcome.Error, "") << anOutcome.Message;
    EXPECT_TRUE (anOutcome.Answer);
    EXPECT_EQ (anOutcome.Mesh, GoodMesh());
}

// The whole process's peak may rise by the mapped file, the header's model
// (some hundreds of bytes per element section) and the records, all in
// proportion to the file, plus room for the test's own allocations. Under
// AddressSanitizer every block carries red zones and freed blocks wait in
// quarantine before reuse. A block sized from a declared count would be
// gigabytes.
#if defined(__SANITIZE_ADDRESS__)
constexpr uint64_t theSanitizerFactor = 2;
#else
constexpr uint64_t theSanitizerFactor = 1;
#endif

uint64_t MemoryBound (std::size_t theFileSize)
{
    return theSanitizerFactor * ((uint64_t (64) << 20) + 16 * static_cast<uint64_t> (theFileSize));
}

class HostileFiles : public testing::TestWithParam<Hostile>
{};

TEST_P (HostileFiles, GiveTheirResultOrAClearErrorInBoundedMemory)
{
    const Hostile& aCase = GetParam();
    const TempFile aFile (aCase.Contents);
    const std::shared_ptr<Base_Reader> aReader = MorviPLYPlugin::CreateReader();

    const PeakMemory aProbe;
    const ReadOutcome anOutcome = ReadOutcome::Of (*aReader, aFile.Path());
    const uint64_t aGrowth = aProbe.Growth();

    EXPECT_EQ (anOutcome.Error, aCase.Error) << anOutcome.Message;
    if (!aCase.Message.empty()) {
        EXPECT_EQ (anOutcome.Message, aCase.Message);
    } else if (aCase.Error.empty()) {
        EXPECT_TRUE (anOutcome.Answer);
    }
    EXPECT_EQ (anOutcome.Mesh.Points.size(), aCase.Points);
    EXPECT_EQ (anOutcome.Mesh.Polygons.size(), aCase.Polygons);
    if (!aCase.ExactPolygons.empty()) {
        EXPECT_EQ (anOutcome.Mesh.Polygons, aCase.ExactPolygons);
    }
    EXPECT_LE (aGrowth, MemoryBound (aCase.Contents.size())) << "file of " << aCase.Contents.size() << " bytes";

    ExpectTheReaderStillReads (*aReader);
}

std::string CaseName (const testing::TestParamInfo<Hostile>& theInfo)
{
    return theInfo.param.Name;
}

INSTANTIATE_TEST_SUITE_P (Counts, HostileFiles, testing::ValuesIn (CountCases()), CaseName);
INSTANTIATE_TEST_SUITE_P (Sizes, HostileFiles, testing::ValuesIn (SizeCases()), CaseName);
INSTANTIATE_TEST_SUITE_P (TypeWords, HostileFiles, testing::ValuesIn (TypeWordCases()), CaseName);

// --- Cancellation -------------------------------------------------------

void CancelHalfway (double theValue, void* theStatus)
{
    if (theValue >= 50.0) {
        static_cast<Base_ProgressStatus*> (theStatus)->Cancel();
    }
}

TEST (CancelledRead, KeepsItsRecordsAndLeavesTheReaderFitForTheNextFile)
{
    std::string aFile = Ply (theAscii, Vertices (1000));
    for (int i = 0; i < 1000; ++i) {
        aFile += std::to_string (i) + " 0 0\n";
    }
    const TempFile aLong (aFile);
    const std::shared_ptr<Base_Reader> aReader = MorviPLYPlugin::CreateReader();
    Base_ProgressStatus& aStatus = aReader->ProgressStatus();
    aStatus.SetObserver (&CancelHalfway, &aStatus);

    const ReadOutcome anOutcome = ReadOutcome::Of (*aReader, aLong.Path());

    EXPECT_EQ (anOutcome.Error, "") << anOutcome.Message;
    EXPECT_FALSE (anOutcome.Answer);
    ASSERT_GT (anOutcome.Mesh.Points.size(), 0u);
    ASSERT_LT (anOutcome.Mesh.Points.size(), 1000u);
    for (std::size_t i = 0; i < anOutcome.Mesh.Points.size(); ++i) {
        EXPECT_EQ (anOutcome.Mesh.Points[i][0], static_cast<double> (i));
    }

    // The host starts its next operation from a status set back.
    aStatus.SetObserver (nullptr, nullptr);
    aStatus.Reset();
    ExpectTheReaderStillReads (*aReader);
}

// --- Progress -----------------------------------------------------------

void KeepValue (double theValue, void* theValues)
{
    static_cast<std::vector<double>*> (theValues)->push_back (theValue);
}

// The progress of a read counts the records of every element it goes
// through: elements of 2^31 - 1 records without properties (no bytes)
// before the vertex make a total of 2^31 (one) and of nearly 2^32 (two),
// past what 32 bits hold.
TEST (ReadProgress, RisesFrom0To100WhenTheRecordsSumPast2To31)
{
    for (const int aPassedOver : {1, 2}) {
        std::string aHeader = "ply\nformat ascii 1.0\n";
        for (int i = 0; i < aPassedOver; ++i) {
            aHeader += "element empty" + std::to_string (i) + " 2147483647\n";
        }
        const TempFile aFile (aHeader + "element vertex 1\nproperty float x\nproperty float y\nproperty float z\n"
                              "end_header\n0 0 0\n");
        const std::shared_ptr<Base_Reader> aReader = MorviPLYPlugin::CreateReader();
        std::vector<double> aValues;
        aReader->ProgressStatus().SetObserver (&KeepValue, &aValues);
        const ReadOutcome anOutcome = ReadOutcome::Of (*aReader, aFile.Path());
        aReader->ProgressStatus().SetObserver (nullptr, nullptr);

        EXPECT_TRUE (anOutcome.Answer) << anOutcome.Message;
        ASSERT_FALSE (aValues.empty());
        EXPECT_TRUE (std::is_sorted (aValues.begin(), aValues.end())) << aPassedOver << " elements passed over";
        EXPECT_GE (aValues.front(), 0.0);
        EXPECT_EQ (aValues.back(), 100.0) << aPassedOver << " elements passed over";
        // The empty elements hold nearly all records: passing over them
        // takes the progress past the middle before the vertex is read.
        EXPECT_TRUE (std::any_of (aValues.begin(), aValues.end(),
                                  [] (double theValue) { return theValue > 50.0 && theValue < 100.0; }))
            << aPassedOver << " elements passed over";
    }
}

// --- Truncation ---------------------------------------------------------

// Where one value of the body lies: a token in ASCII, its bytes in binary.
struct Value
{
    std::size_t Start;
    std::size_t Width;
};

// Three coloured vertices and a triangle, with where each record's values
// lie, so that a cut anywhere tells which records are whole before it.
struct SmallMesh
{
    std::string Contents;
    std::size_t HeaderSize = 0;
    std::vector<std::vector<Value>> Records;

    explicit SmallMesh (const std::string& theFormat)
    {
        Contents = Ply (theFormat, Element ("vertex", 3, {"float x", "float y", "float z", "uchar red", "uchar green",
                                                           "uchar blue"})
                                       + Faces (1));
        HeaderSize = Contents.size();
        const std::vector<std::vector<int>> aRows = {
            {10, 20, 30, 40, 50, 60}, {11, 21, 31, 41, 51, 61}, {12, 22, 32, 42, 52, 62}, {3, 0, 1, 2}};
        for (std::size_t r = 0; r < aRows.size(); ++r) {
            Records.emplace_back();
            for (std::size_t v = 0; v < aRows[r].size(); ++v) {
                const std::string aValue = Encoded (theFormat, r == 3, v, aRows[r][v]);
                Records.back().push_back ({Contents.size(), aValue.size()});
                Contents += aValue;
                if (theFormat == theAscii) {
                    Contents += v + 1 == aRows[r].size() ? "\n" : " ";
                }
            }
        }
    }

private:
    static std::string Encoded (const std::string& theFormat, bool theFace, std::size_t theIndex, int theValue)
    {
        if (theFormat == theAscii) {
            return std::to_string (theValue);
        }
        BinaryBody aBody (IsBig (theFormat));
        if (theFace) {
            theIndex == 0 ? aBody.UChar (uint8_t (theValue)) : aBody.Int (theValue);
        } else {
            theIndex < 3 ? aBody.Float (float (theValue)) : aBody.UChar (uint8_t (theValue));
        }
        return aBody.Bytes();
    }
};

// What a read of the first `theCut` bytes gives. In the header: the error
// of the header that does not end. In the body: every record whose values
// lie before the cut, then the error of the value that is cut off. An ASCII
// value counts as there once its first digit is: a token cut short is still
// a number, only a token not begun is none.
Hostile Truncated (const std::string& theFormat, const SmallMesh& theMesh, std::size_t theCut)
{
    Hostile aCase {"cut after " + std::to_string (theCut) + " bytes", theMesh.Contents.substr (0, theCut), theReadError,
                   "", 0, 0};
    if (theCut < theMesh.HeaderSize) {
        if (aCase.Contents.find ('\n') == std::string::npos) {
            aCase.Message = Message ("Missing line terminator: the file holds no CR or LF", theCut);
        } else if (aCase.Contents.find ("end_header") == std::string::npos) {
            aCase.Message = Message ("Missing \"end_header\": the header does not end", theCut);
        } else {
            aCase.Message =
                Message ("Missing line terminator after \"end_header\"", aCase.Contents.rfind ('\n') + 1);
        }
        return aCase;
    }
    const bool anAscii = theFormat == theAscii;
    const char* const aNames[] = {"x", "y", "z", "red", "green", "blue"};
    std::size_t aWhole = 0;
    for (const std::vector<Value>& aRecord : theMesh.Records) {
        for (std::size_t v = 0; v < aRecord.size(); ++v) {
            const Value& aValue = aRecord[v];
            if (anAscii ? aValue.Start >= theCut : aValue.Start + aValue.Width > theCut) {
                const bool aFace = aWhole == 3;
                const std::string aPlace = aFace ? Place ("face", 1, 1, 1, theIndices, theIndexType)
                                                 : Place ("vertex", int64_t (aWhole) + 1, 3, int (v) + 1, aNames[v],
                                                          v < 3 ? "float" : "uchar");
                const std::string aPart = !aFace ? "the value"
                                          : v == 0 ? "the list count"
                                                   : "item " + std::to_string (v) + " of 3 of the list";
                const bool anInside = !anAscii && aValue.Start < theCut;
                const std::size_t aLine =
                    anAscii ? 1 + std::count (aCase.Contents.begin(), aCase.Contents.end(), '\n') : 0;
                aCase.Message = BodyError (aPlace, std::string ("the data ends ") + (anInside ? "inside " : "before ")
                                                       + aPart,
                                           aLine, anAscii ? theCut : aValue.Start);
                break;
            }
        }
        if (!aCase.Message.empty()) {
            break;
        }
        ++aWhole;
    }
    if (aWhole == theMesh.Records.size()) {
        aCase.Error.clear();
    } else if (anAscii) {
        aCase.Error = theCastError;
    }
    aCase.Points = std::min<std::size_t> (aWhole, 3);
    aCase.Polygons = aWhole > 3 ? 1 : 0;
    return aCase;
}

class TruncatedFiles : public testing::TestWithParam<const char*>
{};

TEST_P (TruncatedFiles, KeepEveryWholeRecordBeforeTheCut)
{
    const SmallMesh aMesh (GetParam());
    // One reader for the whole sweep: every read starts afresh after the
    // error of the one before.
    const std::shared_ptr<Base_Reader> aReader = MorviPLYPlugin::CreateReader();
    for (std::size_t aCut = 0; aCut < aMesh.Contents.size(); ++aCut) {
        const Hostile anExpected = Truncated (GetParam(), aMesh, aCut);
        SCOPED_TRACE (anExpected.Name);
        const TempFile aFile (anExpected.Contents);
        const ReadOutcome anOutcome = ReadOutcome::Of (*aReader, aFile.Path());
        EXPECT_EQ (anOutcome.Error, anExpected.Error);
        EXPECT_EQ (anOutcome.Message, anExpected.Message);
        EXPECT_EQ (anOutcome.Answer, anExpected.Error.empty());
        EXPECT_EQ (anOutcome.Mesh.Points.size(), anExpected.Points);
        EXPECT_EQ (anOutcome.Mesh.Polygons.size(), anExpected.Polygons);
    }
    ExpectTheReaderStillReads (*aReader);
}

INSTANTIATE_TEST_SUITE_P (EveryByte, TruncatedFiles, testing::Values (theAscii, theLittle, theBig));

} // namespace
} // namespace test
} // namespace morvi
