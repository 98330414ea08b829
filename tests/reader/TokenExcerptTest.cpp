// A value of the body that does not convert is quoted in the message by a
// bounded, printable excerpt: a NUL byte would cut the message short for
// every caller that takes it as a C string, and a token of megabytes or
// gigabytes would make a message as long. The class stays the one a host
// catches a malformed value by.

#include "PLY_ErrorPlace.hpp"
#include "support/MorviPLYPlugin.hpp"
#include "support/TempFile.hpp"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace morvi {
namespace test {
namespace {

const std::string theHeader = "ply\nformat ascii 1.0\nelement vertex 1\nproperty float x\nproperty float y\n"
                              "property float z\nend_header\n";

// The message of the malformed value that reading `thePath` raises.
std::string MalformedValueMessage (const std::string& thePath)
{
    const std::shared_ptr<Base_Reader> aReader = MorviPLYPlugin::CreateReader();
    try {
        aReader->ReadFile (Base_UTF16String (thePath.c_str()));
    } catch (const boost::bad_lexical_cast& theError) {
        EXPECT_EQ (PLY_ErrorPlaceOf (theError).Kind, PLY_ErrorKind::MalformedValue);
        return theError.what();
    }
    ADD_FAILURE() << "no malformed value";
    return std::string();
}

TEST (TokenExcerpt, EscapesANulAndEveryOtherControlByte)
{
    const TempFile aFile (theHeader + "1 2" + std::string (1, '\0') + "\t\x7f\"\\ 3\n");
    EXPECT_EQ (MalformedValueMessage (aFile.Path()),
               "Element \"vertex\", record 1 of 1, property 2 \"y\" of type \"float\": the value "
               "\"2\\x00\\t\\x7f\\\"\\\\\" does not convert (line 8, byte offset 102)");
}

TEST (TokenExcerpt, CutsALongTokenAndTellsItsLength)
{
    const std::string aToken (20 * 1024 * 1024, '7');
    const TempFile aFile (theHeader + "1 " + aToken + "x 3\n");
    EXPECT_EQ (MalformedValueMessage (aFile.Path()),
               "Element \"vertex\", record 1 of 1, property 2 \"y\" of type \"float\": the value \""
               + std::string (40, '7') + "...\" (20971521 bytes) does not convert (line 8, byte offset 102)");
}

// Both sides of the bound: a token of exactly the quoted bytes is quoted
// whole, without its length; one byte more is cut and tells its length.
TEST (TokenExcerpt, QuotesATokenOfTheBoundWholeAndCutsOneByteLonger)
{
    struct Case
    {
        std::size_t Size;
        std::string Quote;
    };
    const std::string aCut = std::string (40, '7') + "...\" (41 bytes)";
    for (const Case& aCase : {Case {40, "\"" + std::string (39, '7') + "x\""}, Case {41, "\"" + aCut}}) {
        const TempFile aFile (theHeader + "1 " + std::string (aCase.Size - 1, '7') + "x 3\n");
        EXPECT_EQ (MalformedValueMessage (aFile.Path()),
                   "Element \"vertex\", record 1 of 1, property 2 \"y\" of type \"float\": the value "
                   + aCase.Quote + " does not convert (line 8, byte offset 102)")
            << aCase.Size << " bytes";
    }
}

// A token longer than 2^31 bytes: the body of a sparse file, all zero bytes,
// which no separator ends. Its pages are read twice (by the read and by the
// walk that places the failure), some ten seconds in all, so the test is
// left out of the default run and scripts/test runs it on its own; the file
// takes the disk space of its few written blocks only.
TEST (TokenExcerpt, DISABLED_QuotesATokenPast2GiBInAShortMessage)
{
    const uint64_t aTokenSize = (uint64_t {1} << 31) + 10;
    const TempFile aFile (theHeader);
    std::error_code anError;
    std::filesystem::resize_file (std::filesystem::u8path (aFile.Path()), theHeader.size() + aTokenSize, anError);
    if (anError) {
        GTEST_SKIP() << "no file of " << aTokenSize << " bytes can be made here: " << anError.message();
    }
    EXPECT_EQ (MalformedValueMessage (aFile.Path()),
               "Element \"vertex\", record 1 of 1, property 1 \"x\" of type \"float\": the value \""
               + [] {
                     std::string aZeros;
                     for (int i = 0; i < 40; ++i) {
                         aZeros += "\\x00";
                     }
                     return aZeros;
                 }()
               + "...\" (" + std::to_string (aTokenSize) + " bytes) does not convert (line 8, byte offset 100)");
}

} // namespace
} // namespace test
} // namespace morvi
