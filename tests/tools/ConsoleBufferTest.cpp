#include "tools/console/ConsoleBuffer.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace morviply {
namespace {

// What reaches the console, piece by piece.
struct Console
{
    std::vector<std::u16string> Pieces;
    bool Refuses = false;

    ConsoleBuffer::Sink Sink()
    {
        return [this] (const char16_t* theText, std::size_t theLength) {
            Pieces.emplace_back (theText, theLength);
            return !Refuses;
        };
    }

    std::u16string Text() const
    {
        std::u16string aText;
        for (const std::u16string& aPiece : Pieces) {
            aText += aPiece;
        }
        return aText;
    }
};

struct Case
{
    const char* Name;
    std::vector<std::string> Writes;
    std::u16string Shown;
};

// However the bytes of a character are cut between writes, the console gets
// the character whole, and never a replacement for half of it.
TEST (ConsoleBufferTest, ShowsCharactersWhateverTheWritesCut)
{
    const Case theCases[] = {
        {"ASCII and Latin in one write", {"caf\xC3\xA9.ply\n"}, u"caf\u00E9.ply\n"},
        {"two bytes cut in two", {"caf\xC3", "\xA9"}, u"caf\u00E9"},
        {"three bytes one by one", {"\xE7", "\xAB", "\x8B"}, u"\u7ACB"},
        {"three bytes cut after two", {"\xE6\x96", "\xB9\xE4\xBD\x93"}, u"\u65B9\u4F53"},
        {"four bytes cut after one", {"\xF0", "\x9F\x98\x80!"}, u"\U0001F600!"},
        {"four bytes cut after three", {"\xF0\x9F\x98", "\x80"}, u"\U0001F600"},
        {"a byte that is not UTF-8", {"a\xFF", "b"}, u"a\uFFFDb"},
        {"a continuation byte alone", {"a\x80", "b"}, u"a\uFFFDb"},
    };
    for (const Case& aCase : theCases) {
        SCOPED_TRACE (aCase.Name);
        Console aConsole;
        {
            ConsoleBuffer aBuffer (aConsole.Sink());
            std::ostream aStream (&aBuffer);
            for (const std::string& aWrite : aCase.Writes) {
                aStream << aWrite;
            }
            EXPECT_EQ (aConsole.Text(), aCase.Shown);
        }
    }
}

TEST (ConsoleBufferTest, ByteByByteAsALongWrite)
{
    const std::string aText = "\xE7\xAB\x8B\xE6\x96\xB9\xE4\xBD\x93.ply \xF0\x9F\x98\x80";
    Console aConsole;
    {
        ConsoleBuffer aBuffer (aConsole.Sink());
        std::ostream aStream (&aBuffer);
        for (const char aByte : aText) {
            aStream.put (aByte);
        }
    }
    EXPECT_EQ (aConsole.Text(), u"\u7ACB\u65B9\u4F53.ply \U0001F600");
}

// An unfinished character at the end is not lost without a trace.
TEST (ConsoleBufferTest, ShowsAnUnfinishedCharacterAtTheEndAsAReplacement)
{
    Console aConsole;
    {
        ConsoleBuffer aBuffer (aConsole.Sink());
        std::ostream aStream (&aBuffer);
        aStream << "end\xE7\xAB";
        EXPECT_EQ (aConsole.Text(), u"end");
    }
    EXPECT_EQ (aConsole.Text(), u"end\uFFFD");
}

// A long write goes out in pieces no longer than a console takes; a piece
// that would end inside a surrogate pair ends before it.
TEST (ConsoleBufferTest, WritesLongTextInPiecesThatKeepSurrogatePairsWhole)
{
    std::string aText = "x";
    std::u16string aShown = u"x";
    for (int i = 0; i < 10000; ++i) {
        aText += "\xF0\x9F\x98\x80";
        aShown += u"\U0001F600";
    }
    Console aConsole;
    {
        ConsoleBuffer aBuffer (aConsole.Sink());
        std::ostream aStream (&aBuffer);
        aStream << aText;
    }
    EXPECT_EQ (aConsole.Text(), aShown);
    ASSERT_GT (aConsole.Pieces.size(), 2u);
    for (const std::u16string& aPiece : aConsole.Pieces) {
        EXPECT_LE (aPiece.size(), ConsoleBuffer::thePieceLength);
        EXPECT_FALSE (aPiece.back() >= 0xD800 && aPiece.back() <= 0xDBFF);
    }
}

TEST (ConsoleBufferTest, AConsoleThatRefusesTheTextFailsTheStream)
{
    Console aConsole;
    aConsole.Refuses = true;
    ConsoleBuffer aBuffer (aConsole.Sink());
    std::ostream aStream (&aBuffer);
    aStream << "text";
    EXPECT_TRUE (aStream.bad());
}

} // namespace
} // namespace morviply
