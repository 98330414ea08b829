/*
 * Exercises the conversions between UTF-8 bytes, UTF-16 units and native paths in
 * Base_UTF16String. Three tables share one row type and differ in the rule they check: well-formed
 * text converts both ways, malformed text turns into replacement characters, and paths keep
 * malformed bytes as escape units so that they can be written back unchanged. Plain tests after
 * the tables cover byte sequences made by a loop, unpaired surrogates and null or empty input.
 */
#include "host/Base_UTF16String.hpp"

#include <gtest/gtest.h>

#include <string>

namespace morvi {
namespace {

std::u16string Units (const Base_UTF16String& theString)
{
    // Takes the length as well as the pointer, so units after an embedded zero are compared too.
    return std::u16string (theString.Data(), theString.Length());
}

// Name becomes the suffix of the generated test name, so it has to be unique within its table and
// made of letters and digits.
struct Conversion
{
    const char* Name;
    std::string UTF8;
    std::u16string UTF16;
};

class Base_UTF16StringWellFormedTest : public ::testing::TestWithParam<Conversion>
{};

TEST_P (Base_UTF16StringWellFormedTest, ConvertsBothWays)
{
    const Conversion& aCase = GetParam();
    // The size is passed because the EmbeddedZero row has three bytes; read as a C string it would
    // end after the a.
    const Base_UTF16String aString (aCase.UTF8.data(), aCase.UTF8.size());
    EXPECT_EQ (Units (aString), aCase.UTF16);
    EXPECT_EQ (aString.ToUTF8(), aCase.UTF8);
#if defined(_WIN32)
    EXPECT_EQ (aString.ToNativePath(), std::wstring (aCase.UTF16.begin(), aCase.UTF16.end()));
#else
    EXPECT_EQ (aString.ToNativePath(), aCase.UTF8);
#endif
}

// U+1F600 in FourBytes shows the pair arithmetic: less 0x10000 it is 0xF600, whose upper ten bits
// 0x3D and lower ten 0x200 give D83D DE00. ED 9F BF is U+D7FF, the last code point before the
// surrogates.
INSTANTIATE_TEST_SUITE_P (
    Texts, Base_UTF16StringWellFormedTest,
    ::testing::Values (Conversion {"Ascii", "mesh/part_01.ply", u"mesh/part_01.ply"},
                       Conversion {"TwoBytes", "\xC3\xA9\xC3\x9F", u"\u00E9\u00DF"},
                       Conversion {"ThreeBytes", "\xE2\x82\xAC \xEF\xBF\xBF", u"\u20AC \uFFFF"},
                       Conversion {"FourBytes", "\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", u"\U0001F600\U0010FFFF"},
                       Conversion {"LargestOfEachLength", "\x7F\xDF\xBF\xED\x9F\xBF", u"\u007F\u07FF\uD7FF"},
                       Conversion {"EmbeddedZero", std::string ("a\0b", 3), std::u16string (u"a\0b", 3)}),
    [] (const ::testing::TestParamInfo<Conversion>& theInfo) { return std::string (theInfo.param.Name); });

class Base_UTF16StringMalformedTest : public ::testing::TestWithParam<Conversion>
{};

// Each maximal ill-formed subsequence becomes one U+FFFD, and decoding
// resumes at the byte that broke the sequence.
TEST_P (Base_UTF16StringMalformedTest, ReplacesWhatIsIllFormed)
{
    const Conversion& aCase = GetParam();
    EXPECT_EQ (Units (Base_UTF16String (aCase.UTF8.c_str())), aCase.UTF16);
}

// In Overlong, C0 can start nothing, so C0 and AF give one replacement each; E0 needs A0 to BF
// next, so 80 breaks it and E0, 80 and AF give three more, five in all. E2 82 is a valid beginning
// cut short and gives only one. Literals are split before a letter such as A because a hex escape
// would take it as another digit.
INSTANTIATE_TEST_SUITE_P (
    Texts, Base_UTF16StringMalformedTest,
    ::testing::Values (Conversion {"LoneContinuation", "a\x80z", u"a\uFFFDz"},
                       Conversion {"TruncatedAtTheEnd", "a\xE2\x82", u"a\uFFFD"},
                       Conversion {"TruncatedBeforeAscii", "\xF0\x9F\x98" "A", u"\uFFFD" "A"},
                       Conversion {"TruncatedBeforeALead", "\xC3\xC3\xA9", u"\uFFFD\u00E9"},
                       Conversion {"Overlong", "\xC0\xAF\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
                       Conversion {"EncodedSurrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                       Conversion {"PastTheLastCodePoint", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                       Conversion {"NeverALead", "\xF5\xFF", u"\uFFFD\uFFFD"}),
    [] (const ::testing::TestParamInfo<Conversion>& theInfo) { return std::string (theInfo.param.Name); });

class Base_UTF16StringPathTest : public ::testing::TestWithParam<Conversion>
{};

// A path of any bytes comes back as the same bytes; each byte that is not
// well-formed UTF-8 is one escape unit U+DC00 + byte on the way.
TEST_P (Base_UTF16StringPathTest, RoundTripsEveryByteSequence)
{
    const Conversion& aCase = GetParam();
    // Escapes fall between U+DC80 and U+DCFF, since a byte below 80 is well-formed by itself. The
    // Latin-1 byte E9 becomes DC00 + E9 = DCE9.
    const Base_UTF16String aPath = Base_UTF16String::FromNativePath (aCase.UTF8.c_str());
    EXPECT_EQ (Units (aPath), aCase.UTF16);
#if !defined(_WIN32)
    EXPECT_EQ (aPath.ToNativePath(), aCase.UTF8);
#endif
}

// ED B3 A9 would decode to DCE9, the escape of the single byte E9, so its three bytes are escaped
// one by one to keep the two paths distinct. U+10080 is the pair D800 DC80: its second unit looks
// like the escape of byte 80, but after a high surrogate it must be written back as part of the
// pair.
INSTANTIATE_TEST_SUITE_P (
    Paths, Base_UTF16StringPathTest,
    ::testing::Values (Conversion {"WellFormed", "d/gr\xC3\xB6\xC3\x9F" "e-\xF0\x9F\x98\x80.ply", u"d/gr\u00F6\u00DFe-\U0001F600.ply"},
                       Conversion {"Latin1", "caf\xE9.ply", u"caf\xDCE9.ply"},
                       Conversion {"TruncatedBeforeAscii", "\xE2\x82" "a", u"\xDCE2\xDC82" "a"},
                       Conversion {"EncodedSurrogate", "\xED\xB3\xA9", u"\xDCED\xDCB3\xDCA9"},
                       Conversion {"Overlong", "\xC0\xAF", u"\xDCC0\xDCAF"},
                       Conversion {"NeverALead", "\xFF\xFE", u"\xDCFF\xDCFE"},
                       Conversion {"WellFormedReplacement", "\xEF\xBF\xBD", u"\uFFFD"},
                       Conversion {"PairEndingInAnEscapeValue", "\xF0\x90\x82\x80", u"\U00010080"}),
    [] (const ::testing::TestParamInfo<Conversion>& theInfo) { return std::string (theInfo.param.Name); });

TEST (Base_UTF16StringTest, EveryByteRoundTripsAsAPath)
{
    std::string aBytes;
    // Starts at 1 because a zero byte would end the C string. The byte after each i runs from 255
    // down to 128, so every value is followed by a non-ASCII byte.
    for (int i = 1; i < 256; ++i) {
        aBytes += static_cast<char> (i);
        aBytes += static_cast<char> (255 - i / 2);
    }
    const Base_UTF16String aPath = Base_UTF16String::FromNativePath (aBytes.c_str());
#if !defined(_WIN32)
    EXPECT_EQ (aPath.ToNativePath(), aBytes);
#endif
    // Only paths keep the bytes: as text the escapes are no characters.
    EXPECT_EQ (Base_UTF16String::FromNativePath ("caf\xE9").ToUTF8(), "caf\xEF\xBF\xBD");
    EXPECT_TRUE (Base_UTF16String::FromNativePath (nullptr).IsEmpty());
}

TEST (Base_UTF16StringTest, UnpairedSurrogatesBecomeReplacementsInUTF8)
{
    // D800 is followed by a letter, and DC00 DBFF stands in the wrong order, low before high, so
    // no two units form a pair and three replacements result. The final 0 ends the string.
    const char16_t aUnits[] = {u'a', 0xD800, u'b', 0xDC00, 0xDBFF, 0};
    EXPECT_EQ (Base_UTF16String (aUnits).ToUTF8(), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST (Base_UTF16StringTest, NothingGivesTheEmptyString)
{
    EXPECT_TRUE (Base_UTF16String().IsEmpty());
    // Even an empty string points at a terminating zero, so Data() can be read without a check.
    EXPECT_EQ (Base_UTF16String().Data()[0], u'\0');
    // The cast selects the overload, since a bare nullptr converts to either pointer type.
    EXPECT_TRUE (Base_UTF16String (static_cast<const char*> (nullptr)).IsEmpty());
    EXPECT_TRUE (Base_UTF16String (static_cast<const char16_t*> (nullptr)).IsEmpty());
    EXPECT_TRUE (Base_UTF16String ("").IsEmpty());
    EXPECT_EQ (Base_UTF16String ("x"), Base_UTF16String (u"x"));
    EXPECT_NE (Base_UTF16String ("x"), Base_UTF16String ("X"));
}

} // namespace
} // namespace morvi
