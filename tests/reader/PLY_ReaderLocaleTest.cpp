// Whole reads of ASCII files while the host has put a locale with a decimal
// comma in force as the global C++ locale: PLY text always has a decimal
// point and no digit grouping, so the values must be those of the classic
// locale.

#include "reader/PlyText.hpp"
#include "support/GlobalLocale.hpp"
#include "support/MorviPLYPlugin.hpp"
#include "support/TempFile.hpp"
#include "support/TriangleSetContents.hpp"

#include <gtest/gtest.h>

#include <exception>
#include <locale>
#include <memory>
#include <optional>
#include <string>

namespace morvi {
namespace test {
namespace {

// Decimals of every form, one that is converted apart from the others (it
// underflows to zero), "1.000", which a grouping locale would read as 1000,
// and a list of a pass-over element.
const std::string theDecimalMesh =
    Lines ({"ply", "format ascii 1.0", "element vertex 3", "property float x", "property float y",
            "property float z", "property uchar red", "property uchar green", "property uchar blue",
            "element face 1", "property list uchar int vertex_indices", "element edge 1",
            "property list uchar float weights", "end_header", "0.5 -1.25 1.000 255 0 51", "1e-50 .25 +2.5e1 0 255 0",
            "7 1. -0.0625 0 0 255", "3 0 1 2", "2 0.5 1,5"});

TriangleSetContents ExpectedDecimalMesh()
{
    TriangleSetContents aMesh;
    aMesh.Points = {{0.5, -1.25, 1.0}, {0.0, 0.25, 25.0}, {7.0, 1.0, -0.0625}};
    aMesh.Polygons = {{0, 1, 2}};
    aMesh.Colors = {{1, 0, 0.2f, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    aMesh.ColorIndices = {0, 1, 2};
    return aMesh;
}

TriangleSetContents ReadDecimalMesh()
{
    const TempFile aFile (theDecimalMesh);
    const std::shared_ptr<Base_Reader> aReader = MorviPLYPlugin::CreateReader();
    EXPECT_TRUE (aReader->ReadFile (Base_UTF16String (aFile.Path().c_str())));
    return MorviPLYPlugin::Transferred (*aReader);
}

TEST (PLY_ReaderLocale, ReadsAsUnderTheClassicLocale)
{
    ASSERT_EQ (ReadDecimalMesh(), ExpectedDecimalMesh());
    {
        const GlobalLocale aLocale (GlobalLocale::CommaNumbers());
        EXPECT_EQ (ReadDecimalMesh(), ExpectedDecimalMesh()) << "under a locale with a decimal comma";
    }
    const std::optional<std::locale> aGerman = GlobalLocale::German();
    if (!aGerman) {
        GTEST_SKIP() << GlobalLocale::GermanMissing();
    }
    const GlobalLocale aLocale (*aGerman);
    EXPECT_EQ (ReadDecimalMesh(), ExpectedDecimalMesh()) << "under " << aGerman->name();
}

// The walk that places a failure converts as the read does: under a decimal
// comma it neither blames the valid "1.5" before the end of the data nor
// fails to place a "1,5".
TEST (PLY_ReaderLocale, PlacesFailuresAsUnderTheClassicLocale)
{
    const std::string aHeader = Lines ({"ply", "format ascii 1.0", "element vertex 2", "property float x",
                                        "property float y", "property float z", "end_header"});
    const struct
    {
        std::string Body;
        std::string Message;
    } aCases[] = {
        {"0 0 0\n1.5 2.5", "Element \"vertex\", record 2 of 2, property 3 \"z\" of type \"float\": the data ends "
                           "before the value (line 9, byte offset 113)"},
        {"0 0 0\n1,5 2.5 3\n", "Element \"vertex\", record 2 of 2, property 1 \"x\" of type \"float\": the value "
                                "\"1,5\" does not convert (line 9, byte offset 106)"},
    };
    for (const auto& aCase : aCases) {
        const TempFile aFile (aHeader + aCase.Body);
        const auto Message = [&aFile] {
            const std::shared_ptr<Base_Reader> aReader = MorviPLYPlugin::CreateReader();
            try {
                aReader->ReadFile (Base_UTF16String (aFile.Path().c_str()));
            } catch (const std::exception& theError) {
                return std::string (theError.what());
            }
            return std::string ("no error");
        };
        EXPECT_EQ (Message(), aCase.Message);
        const GlobalLocale aLocale (GlobalLocale::CommaNumbers());
        EXPECT_EQ (Message(), aCase.Message) << "under a locale with a decimal comma";
    }
}

} // namespace
} // namespace test
} // namespace morvi
