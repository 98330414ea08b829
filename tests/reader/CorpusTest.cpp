// Every file of the shared real-world corpus, read through the plug-in's
// exported surface as a host reads it: a new reader per file, ReadFile, then
// Transfer into a fresh model, whatever ReadFile answered. Each file's
// expected outcome is a row of CorpusTable.hpp.

#include "reader/CorpusCase.hpp"
#include "reader/CorpusTable.hpp"
#include "support/SharedLibrary.hpp"

#include "host/Base_ConverterExportedFactory.hpp"
#include "host/Base_UTF16String.hpp"
#include "host/ModelData_IndexedTriangleSet.hpp"
#include "host/ModelData_Model.hpp"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace morvi {
namespace test {

namespace {

const std::filesystem::path theCorpusFiles = std::filesystem::path (MORVIPLY_CORPUS_DIR) / "files";

// What a host sees of one read.
struct CorpusRead
{
    std::optional<bool> Answer;     // none when ReadFile raised
    std::string ErrorType;
    std::string ErrorMessage;
    std::size_t Parts = 0;
    std::optional<ModelData_IndexedTriangleSet> Shape;
};

std::string DemangledName (const std::type_info* theType)
{
    if (!theType) {
        return "(unknown)";
    }
    int aStatus = 0;
    const std::unique_ptr<char, void (*) (void*)> aName (
        abi::__cxa_demangle (theType->name(), nullptr, nullptr, &aStatus), std::free);
    return aName ? aName.get() : theType->name();
}

class CorpusTest : public testing::TestWithParam<CorpusCase>
{
protected:
    static void SetUpTestSuite()
    {
        thePlugin = std::make_unique<SharedLibrary> (MORVIPLY_PLUGIN_PATH);
    }

    static void TearDownTestSuite() { thePlugin.reset(); }

    void SetUp() override
    {
        if (!std::filesystem::is_directory (theCorpusFiles)) {
            GTEST_SKIP() << "no corpus at " << theCorpusFiles.string();
        }
        // A plug-in that did not load has been reported by the suite's set-up.
        ASSERT_NE (thePlugin, nullptr);
    }

    static CorpusRead Read (const std::filesystem::path& thePath)
    {
        using CreateFactory = Base_ConverterExportedFactory*();
        CreateFactory* aCreate = thePlugin->Find<CreateFactory> ("CreateConverterFactory");
        if (!aCreate) {
            throw std::runtime_error ("the plug-in exports no CreateConverterFactory");
        }
        const std::unique_ptr<Base_ConverterExportedFactory> aFactory (aCreate());
        if (!aFactory) {
            throw std::runtime_error ("CreateConverterFactory made no factory");
        }
        const std::shared_ptr<Base_Reader> aReader = aFactory->CreateReader();
        if (!aReader) {
            throw std::runtime_error ("the factory made no reader");
        }
        CorpusRead aRead;
        try {
            aRead.Answer = aReader->ReadFile (Base_UTF16String (thePath.string().c_str()));
        } catch (...) {
            // The type of the object thrown, not of the class that catches it.
            aRead.ErrorType = DemangledName (abi::__cxa_current_exception_type());
            try {
                throw;
            } catch (const std::exception& anError) {
                aRead.ErrorMessage = anError.what();
            } catch (...) {
            }
        }
        // A host transfers what was collected also after a failed read.
        ModelData_Model aModel;
        aReader->Transfer (aModel);
        aRead.Parts = aModel.NumberOfRoots();
        if (aRead.Parts == 1) {
            aRead.Shape = aModel.Root (0).Representation().PolyShape();
        }
        return aRead;
    }

private:
    static std::unique_ptr<SharedLibrary> thePlugin;
};

std::unique_ptr<SharedLibrary> CorpusTest::thePlugin;

// A sum of 32-bit floats against the reference's sum of doubles: within a
// millionth of the sum of the magnitudes, so that a sum that cancels to
// almost nothing is not held to the rounding of its terms.
void ExpectSum (const char* theAxis, double theExpected, double theSum, double theMagnitude)
{
    const double aTolerance = 1e-6 * std::max ({std::abs (theExpected), std::abs (theSum), theMagnitude});
    EXPECT_LE (std::abs (theSum - theExpected), aTolerance)
        << "sum of " << theAxis << ": " << theSum << ", expected " << theExpected;
}

void ExpectMesh (const CorpusCase& theCase, const ModelData_IndexedTriangleSet& theShape)
{
    const CorpusMesh& anExpected = theCase.Mesh;
    ASSERT_EQ (theShape.NumberOfPoints(), anExpected.Points);
    EXPECT_EQ (theShape.NumberOfPolygons(), anExpected.Polygons);
    EXPECT_EQ (theShape.NumberOfCorners(), anExpected.Corners);

    double aSum[3] = {0.0, 0.0, 0.0};
    double aMagnitude[3] = {0.0, 0.0, 0.0};
    for (std::size_t i = 0; i < theShape.NumberOfPoints(); ++i) {
        const ModelData_Point& aPoint = theShape.Point (i);
        const double aValues[3] = {aPoint.X(), aPoint.Y(), aPoint.Z()};
        for (int k = 0; k < 3; ++k) {
            aSum[k] += aValues[k];
            aMagnitude[k] += std::abs (aValues[k]);
        }
    }
    ExpectSum ("x", anExpected.SumX, aSum[0], aMagnitude[0]);
    ExpectSum ("y", anExpected.SumY, aSum[1], aMagnitude[1]);
    ExpectSum ("z", anExpected.SumZ, aSum[2], aMagnitude[2]);

    int64_t anIndexSum = 0;
    const int32_t* anIndices = theShape.Indices();
    for (std::size_t i = 0; i < theShape.NumberOfCorners(); ++i) {
        anIndexSum += anIndices[i];
    }
    EXPECT_EQ (anIndexSum, anExpected.SumIndices);
}

void ExpectColours (const CorpusCase& theCase, const ModelData_IndexedTriangleSet& theShape)
{
    if (!theCase.HasColours) {
        EXPECT_EQ (theShape.NumberOfColors(), 0u);
        EXPECT_EQ (theShape.NumberOfColorIndices(), 0u);
        return;
    }
    // One colour per vertex, looked up by each corner's vertex index.
    ASSERT_EQ (theShape.NumberOfColors(), theShape.NumberOfPoints());
    ASSERT_EQ (theShape.NumberOfColorIndices(), theShape.NumberOfCorners());
    for (std::size_t i = 0; i < theShape.NumberOfColorIndices(); ++i) {
        ASSERT_EQ (theShape.ColorIndex (i), theShape.Indices()[i]) << "corner " << i;
    }
    double aSum[3] = {0.0, 0.0, 0.0};
    for (std::size_t i = 0; i < theShape.NumberOfColors(); ++i) {
        const ModelData_Color& aColour = theShape.Color (i);
        for (int k = 0; k < 3; ++k) {
            aSum[k] += static_cast<double> (aColour.Value (k)) * 255.0;
        }
        ASSERT_EQ (aColour.Value (3), 1.0f) << "colour " << i;
    }
    const double anExpected[3] = {theCase.Colours.SumRed, theCase.Colours.SumGreen, theCase.Colours.SumBlue};
    const char* const aNames[3] = {"red", "green", "blue"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_LE (std::abs (aSum[k] - anExpected[k]), 1e-6 * std::max (std::abs (anExpected[k]), 1.0))
            << "sum of " << aNames[k] << ": " << aSum[k] << ", expected " << anExpected[k];
    }
}

TEST_P (CorpusTest, ReadsAsItsHeaderSays)
{
    const CorpusCase& aCase = GetParam();
    const std::filesystem::path aPath = theCorpusFiles / aCase.File;
    ASSERT_TRUE (std::filesystem::is_regular_file (aPath)) << aPath.string();
    if (*aCase.Reason) {
        RecordProperty ("reason", aCase.Reason);
    }

    const CorpusRead aRead = Read (aPath);
    // Whatever the outcome, the host gets one part back.
    ASSERT_EQ (aRead.Parts, 1u);
    ASSERT_TRUE (aRead.Shape.has_value());

    switch (aCase.Outcome) {
        case CorpusOutcome::Reads: {
            ASSERT_TRUE (aRead.Answer.has_value())
                << "raised " << aRead.ErrorType << ": " << aRead.ErrorMessage;
            EXPECT_TRUE (*aRead.Answer);
            ExpectMesh (aCase, *aRead.Shape);
            ExpectColours (aCase, *aRead.Shape);
            break;
        }
        case CorpusOutcome::Refused: {
            ASSERT_FALSE (aRead.Answer.has_value()) << "answered " << *aRead.Answer << "; " << aCase.Reason;
            EXPECT_EQ (aRead.ErrorType, aCase.ErrorType) << aRead.ErrorMessage;
            for (const std::string& aPart : aCase.MessageParts) {
                EXPECT_NE (aRead.ErrorMessage.find (aPart), std::string::npos)
                    << "\"" << aRead.ErrorMessage << "\" does not name " << aPart;
            }
            // Refused before the body: no record was collected.
            EXPECT_EQ (aRead.Shape->NumberOfPoints(), 0u);
            EXPECT_EQ (aRead.Shape->NumberOfPolygons(), 0u);
            break;
        }
        case CorpusOutcome::AnswersOnly: {
            // A failure must still be a clear error, not anything else that flew.
            if (!aRead.Answer.has_value()) {
                EXPECT_FALSE (aRead.ErrorMessage.empty()) << aRead.ErrorType;
            }
            break;
        }
    }
}

std::string CaseName (const testing::TestParamInfo<CorpusCase>& theInfo)
{
    std::string aName;
    for (const char* c = theInfo.param.File; *c; ++c) {
        const bool anAlphanumeric = std::isalnum (static_cast<unsigned char> (*c)) != 0;
        if (anAlphanumeric) {
            aName += *c;
        } else if (!aName.empty() && aName.back() != '_') {
            aName += '_';
        }
    }
    return aName;
}

INSTANTIATE_TEST_SUITE_P (Corpus, CorpusTest, testing::ValuesIn (theCorpusCases), CaseName);

// A file added to the corpus, or one taken away, must not go unnoticed.
TEST (CorpusTableTest, HasOneRowPerCorpusFile)
{
    if (!std::filesystem::is_directory (theCorpusFiles)) {
        GTEST_SKIP() << "no corpus at " << theCorpusFiles.string();
    }
    std::set<std::string> aRows;
    for (const CorpusCase& aCase : theCorpusCases) {
        EXPECT_TRUE (aRows.insert (aCase.File).second) << "two rows for " << aCase.File;
    }
    std::set<std::string> aFiles;
    for (const std::filesystem::directory_entry& anEntry : std::filesystem::directory_iterator (theCorpusFiles)) {
        aFiles.insert (anEntry.path().filename().string());
    }
    for (const std::string& aFile : aFiles) {
        EXPECT_EQ (aRows.count (aFile), 1u) << "no row for " << aFile;
    }
    for (const std::string& aRow : aRows) {
        EXPECT_EQ (aFiles.count (aRow), 1u) << "no file for " << aRow;
    }
}

} // namespace

} // namespace test
} // namespace morvi
