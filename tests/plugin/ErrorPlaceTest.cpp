// Every error that a read raises carries its kind and place, and a host
// reads them from the exception it caught, whatever its class, through the
// public header alone. The plug-in is loaded as a host loads it, so that the
// place's type is matched across the library boundary (by name in the
// Windows DLL too).

#include "PLY_ErrorPlace.hpp"
#include "PLYRM_ReadError.hpp"
#include "support/ErrorPlaceCases.hpp"
#include "support/MorviPLYPlugin.hpp"
#include "support/TempFile.hpp"

#include "host/Morvi_Memory.hpp"

#include <boost/exception/diagnostic_information.hpp>
#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace morvi {
namespace test {

// Lets gtest print a parameter by its case name in its messages.
std::ostream& operator<< (std::ostream& theStream, const ErrorPlaceCase& theCase)
{
    return theStream << theCase.Name();
}

namespace {

// An absent field becomes "-", which keeps it apart from a field that is present and holds 0.
template <typename Value>
std::string Text (const std::optional<Value>& theValue)
{
    if (!theValue) {
        return "-";
    }
    // The choice is made at compile time because std::to_string does not accept a std::string;
    // with a plain if, the string case would not compile.
    if constexpr (std::is_same_v<Value, std::string>) {
        return *theValue;
    } else {
        return std::to_string (*theValue);
    }
}

// The error that reading `theContents` raises.
std::exception_ptr ReadError (const std::string& theContents)
{
    const TempFile aFile (theContents);
    // Created outside the try block, so that a failure to load the plug-in is not taken for the
    // read error under test.
    const std::shared_ptr<Base_Reader> aReader = MorviPLYPlugin::CreateReader();
    try {
        aReader->ReadFile (Base_UTF16String (aFile.Path().c_str()));
    } catch (...) {
        // The exception pointer keeps the error alive after the reader and the temporary file are
        // gone, so callers can examine it or throw it again.
        return std::current_exception();
    }
    // Null means that the read ended without throwing.
    return nullptr;
}

class ErrorPlaces : public testing::TestWithParam<ErrorPlaceCase>
{};

TEST_P (ErrorPlaces, TellTheKindAndEveryFieldOfThePlace)
{
    const ErrorPlaceCase& aCase = GetParam();
    const std::exception_ptr anError = ReadError (aCase.Contents());
    // Stops here if nothing was thrown, because the code below rethrows the pointer, which must
    // not be null.
    ASSERT_TRUE (anError) << "no error";
    const PLY_ErrorPlace aPlace = PLY_ErrorPlaceOf (anError);
    // Pairs each field of the place with its column in the table of cases, so one loop compares
    // them all and a mismatch is reported under the column's name.
    const struct
    {
        const char* Column;
        std::string Value;
    } aFields[] = {
        {"kind", PLY_ErrorKindWord (aPlace.Kind)},
        {"header_line", Text (aPlace.HeaderLine)},
        {"header_text", Text (aPlace.HeaderText)},
        {"element", Text (aPlace.Element)},
        {"record", Text (aPlace.Record)},
        {"record_count", Text (aPlace.RecordCount)},
        {"property", Text (aPlace.Property)},
        {"property_name", Text (aPlace.PropertyName)},
        {"property_type", Text (aPlace.PropertyType)},
        {"line", Text (aPlace.Line)},
        {"offset", Text (aPlace.Offset)},
    };
    for (const auto& aField : aFields) {
        EXPECT_EQ (aField.Value, aCase.Field (aField.Column)) << aField.Column;
    }

    // The same from the exception caught by reference, and for a host that
    // reads Boost's diagnostic information.
    try {
        std::rethrow_exception (anError);
    } catch (const boost::exception& theError) {
        EXPECT_NE (boost::diagnostic_information (theError).find (to_string (aPlace)), std::string::npos);
    } catch (const std::exception& theError) {
        ADD_FAILURE() << "no boost::exception: " << theError.what();
    }
}

INSTANTIATE_TEST_SUITE_P (Table, ErrorPlaces, testing::ValuesIn (ErrorPlaceCase::Read (MORVIPLY_ERROR_PLACES_DIR)),
                          [] (const testing::TestParamInfo<ErrorPlaceCase>& theInfo) {
                              std::string aName = theInfo.param.Name();
                              for (char& aChar : aName) {
                                  aChar = std::isalnum (static_cast<unsigned char> (aChar)) ? aChar : '_';
                              }
                              return aName;
                          });

// Each class a host may catch by stays as it was, with the place beside it.
TEST (ErrorPlaces, KeepTheClassesHostsCatchBy)
{
    const std::string anAsciiXyz = "ply\nformat ascii 1.0\nelement vertex 1\nproperty float x\nproperty float y\n"
                                   "property float z\nend_header\n";
    try {
        // The second value, x, is no number. An error of a class other than the one caught leaves
        // the test body, and gtest then reports it as a failure.
        std::rethrow_exception (ReadError (anAsciiXyz + "1 x 3\n"));
    } catch (const boost::bad_lexical_cast& theError) {
        // The thrown object must be both a bad_lexical_cast and a boost::exception, as the casts
        // find out from its dynamic type.
        EXPECT_NE (dynamic_cast<const boost::exception*> (&theError), nullptr);
        EXPECT_NE (dynamic_cast<const std::bad_cast*> (&theError), nullptr);
        EXPECT_EQ (PLY_ErrorPlaceOf (theError).Kind, PLY_ErrorKind::MalformedValue);
    }
    try {
        // Here the element count is the word "many", so the same exception class comes from the
        // header and only the kind tells the two cases apart.
        std::rethrow_exception (ReadError ("ply\nformat ascii 1.0\nelement vertex many\nend_header\n"));
    } catch (const boost::bad_lexical_cast& theError) {
        EXPECT_STREQ (theError.what(), "bad lexical cast: source type value could not be interpreted as target");
        EXPECT_EQ (PLY_ErrorPlaceOf (theError).Kind, PLY_ErrorKind::MalformedHeader);
    }
    try {
        // The three floats of the record need 12 bytes, but only two follow the header.
        std::rethrow_exception (ReadError ("ply\nformat binary_little_endian 1.0\nelement vertex 1\nproperty float x\n"
                                           "property float y\nproperty float z\nend_header\n\1\2"));
    } catch (const PLY_ReadError& theError) {
        const PLY_ErrorPlace aPlace = PLY_ErrorPlaceOf (theError);
        EXPECT_EQ (aPlace.Kind, PLY_ErrorKind::DataEndsEarly);
        // The offset is available both from the exception itself and from its place, and the two
        // must agree.
        EXPECT_EQ (aPlace.Offset, std::optional<uint64_t> (theError.Offset()));
    }
}

TEST (ErrorPlaces, RunningOutOfMemoryIsItsOwnKind)
{
    // The contents are valid, and the file and the reader exist before failures begin, so memory
    // is the only thing the read lacks.
    const TempFile aFile ("ply\nformat ascii 1.0\nelement vertex 1\nproperty float x\nproperty float y\n"
                          "property float z\nend_header\n1 2 3\n");
    const std::shared_ptr<Base_Reader> aReader = MorviPLYPlugin::CreateReader();
    morvi_fail_allocations (0, -1);
    std::exception_ptr anError;
    try {
        // The path string is built inside the try block too, so an exception from its construction
        // would be caught as well.
        aReader->ReadFile (Base_UTF16String (aFile.Path().c_str()));
    } catch (...) {
        anError = std::current_exception();
    }
    // Switched off before the place is read and checked; this test has no fixture that would do it
    // afterwards.
    morvi_fail_allocations (-1, 0);
    EXPECT_EQ (PLY_ErrorPlaceOf (anError).Kind, PLY_ErrorKind::OutOfMemory);
}

// A name from the file reaches the message and the place as the plug-in
// makes it: its first bytes, control bytes escaped, and its length when it
// is cut, the same text in both, so that every interface carries it alike.
TEST (ErrorPlaces, NamesFromTheFileAreEscapedAndBounded)
{
    struct NameCase
    {
        std::string Name;
        std::string Text;
    };
    const NameCase theCases[] = {
        {"y", "y"},
        {"\x1b[2J\x1b]0;owned\x07z", "\\x1b[2J\\x1b]0;owned\\x07z"},
        {std::string (1 << 20, 'n'), std::string (40, 'n') + "... (1048576 bytes)"},
    };
    for (const NameCase& aCase : theCases) {
        SCOPED_TRACE (aCase.Text);
        const std::string aHeader = "ply\nformat ascii 1.0\nelement vertex 1\nproperty float x\nproperty float "
                                    + aCase.Name + "\nproperty float z\nend_header\n";
        try {
            std::rethrow_exception (ReadError (aHeader + "1 x 3\n"));
        } catch (const boost::bad_lexical_cast& theError) {
            const PLY_ErrorPlace aPlace = PLY_ErrorPlaceOf (theError);
            EXPECT_EQ (aPlace.PropertyName, aCase.Text);
            EXPECT_NE (std::string (theError.what()).find ("property 2 \"" + aCase.Text + "\" of type"),
                       std::string::npos)
                << theError.what();
            EXPECT_LT (std::string (theError.what()).size(), 400u);
        }
    }
    // A type word is bounded alike, inside the declared type of a list.
    const std::string aType (1 << 20, 't');
    try {
        std::rethrow_exception (ReadError ("ply\nformat ascii 1.0\nelement vertex 1\nproperty float x\n"
                                           "property float y\nproperty list uchar " + aType
                                           + " z\nend_header\n1 2 3\n"));
    } catch (const PLY_ReadError& theError) {
        EXPECT_EQ (PLY_ErrorPlaceOf (theError).PropertyType,
                   "list uchar " + std::string (40, 't') + "... (1048576 bytes)");
        EXPECT_LT (std::string (theError.what()).size(), 1000u);
    }
}

// The text for a person: the kind and the failing header line first, then
// the message, which names the body's place itself; an error without a
// place is its message.
TEST (ErrorPlaces, TextPutsTheKindAndPlaceFirst)
{
    const std::string anXyz = "property float x\nproperty float y\nproperty float z\nend_header\n";
    const auto TextOf = [] (const std::exception_ptr& theError) {
        try {
            std::rethrow_exception (theError);
        } catch (const std::exception& anError) {
            return PLY_ErrorText (anError);
        }
    };
    EXPECT_EQ (TextOf (ReadError ("ply\nformat ascii 1.0\nelement vertex x\n" + anXyz)),
               "malformed header, header line 3 `element vertex x`: bad lexical cast: source type value could not "
               "be interpreted as target");
    EXPECT_EQ (TextOf (ReadError ("ply\nformat ascii 1.0\nelement vertex 1\n" + anXyz + "1 x 3\n")),
               "malformed value: Element \"vertex\", record 1 of 1, property 2 \"y\" of type \"float\": the value "
               "\"x\" does not convert (line 8, byte offset 102)");
    EXPECT_EQ (TextOf (std::make_exception_ptr (std::runtime_error ("elsewhere"))), "elsewhere");
}

TEST (ErrorPlaces, AnExceptionOfAnotherOriginHasNoPlace)
{
    // This exception never passed through the plug-in, so it carries no place: the lookup answers
    // with the Unknown kind and an empty offset instead of throwing.
    const PLY_ErrorPlace aPlace = PLY_ErrorPlaceOf (std::make_exception_ptr (std::runtime_error ("elsewhere")));
    EXPECT_EQ (aPlace.Kind, PLY_ErrorKind::Unknown);
    EXPECT_FALSE (aPlace.Offset);
    EXPECT_STREQ (PLY_ErrorKindWord (aPlace.Kind), "error");
}

} // namespace
} // namespace test
} // namespace morvi
