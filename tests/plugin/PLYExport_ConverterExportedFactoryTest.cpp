// The factory and the recognizer as the host meets them: made by the
// plug-in's exported CreateConverterFactory and used through the host's
// interfaces only.

#include "PLY_Reader.hpp"
#include "PLY_ReaderParameters.hpp"
#include "support/MorviPLYPlugin.hpp"
#include "support/TempFile.hpp"

#include "host/Base_ReaderParameters.hpp"
#include "host/Base_ReaderParametersImpl.hpp"
#include "host/Base_WriterParameters.hpp"
#include "host/Morvi_Memory.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace morvi {
namespace test {
namespace {

using Factory = std::unique_ptr<Base_ConverterExportedFactory>;

// The cast is unchecked, so it holds only for readers made by this plug-in's factory. Callers use
// the result within the same expression, or while they hold the reader, because the reference does
// not keep the reader alive.
PLY_ReaderParameters& ParametersOf (const std::shared_ptr<Base_Reader>& theReader)
{
    return static_cast<PLY_Reader&> (*theReader).Parameters();
}

TEST (PLYExport_ConverterExportedFactory, ReadersOfOneFactoryShareItsParameters)
{
    const Factory aFactory = MorviPLYPlugin::CreateFactory();

    const std::shared_ptr<Base_Reader> aFirst = aFactory->CreateReader();
    const std::shared_ptr<Base_Reader> aSecond = aFactory->CreateReader();

    // Two handles on nothing would also compare equal, so null is ruled out before the comparison.
    ASSERT_NE (ParametersOf (aFirst).Impl(), nullptr);
    EXPECT_EQ (ParametersOf (aFirst).Impl(), ParametersOf (aSecond).Impl());
    // The factory holds the third share.
    EXPECT_EQ (ParametersOf (aFirst).UseCount(), 3);
}

TEST (PLYExport_ConverterExportedFactory, TwoFactoriesHaveParametersOfTheirOwn)
{
    const Factory aFirst = MorviPLYPlugin::CreateFactory();
    const Factory aSecond = MorviPLYPlugin::CreateFactory();

    EXPECT_NE (aFirst.get(), aSecond.get());
    // Both temporary readers live until the end of the statement. The two addresses therefore
    // belong to objects alive at the same time and cannot match merely because memory was reused.
    EXPECT_NE (ParametersOf (aFirst->CreateReader()).Impl(), ParametersOf (aSecond->CreateReader()).Impl());
}

TEST (PLYExport_ConverterExportedFactory, TakesPlyParametersForTheReadersMadeAfterwards)
{
    const Factory aFactory = MorviPLYPlugin::CreateFactory();
    const std::shared_ptr<Base_Reader> anEarlier = aFactory->CreateReader();
    // Noted before the factory is given other parameters, and used for its address, to show that
    // the earlier reader is not switched over.
    const internal::Base_ReaderParametersImpl* const anEarlierImpl = ParametersOf (anEarlier).Impl();
    PLY_ReaderParameters aParameters;

    ASSERT_TRUE (aFactory->SetReaderParameters (aParameters));

    const std::shared_ptr<Base_Reader> aLater = aFactory->CreateReader();
    EXPECT_EQ (ParametersOf (aLater).Impl(), aParameters.Impl());
    EXPECT_EQ (ParametersOf (anEarlier).Impl(), anEarlierImpl);
    // Shared, not copied: a change through the caller's handle reaches the reader.
    aParameters.SetDelayedConversion (true);
    EXPECT_TRUE (ParametersOf (aLater).DelayedConversion());
    // The flag was set through the caller's handle only, so false here shows that the earlier
    // reader does not see the change.
    EXPECT_FALSE (ParametersOf (anEarlier).DelayedConversion());
}

// The parameters of a format that is not PLY.
class OtherParametersImpl : public internal::Base_ReaderParametersImpl
{};

TEST (PLYExport_ConverterExportedFactory, RefusesParametersOfAnotherKindAndKeepsItsOwn)
{
    const Factory aFactory = MorviPLYPlugin::CreateFactory();
    // The reader is gone after this statement. The address still serves for comparison because the
    // factory keeps its own share of the parameters.
    const internal::Base_ReaderParametersImpl* const anOwn = ParametersOf (aFactory->CreateReader()).Impl();
    // All three handles have the same static type, so a refusal has to depend on what each one
    // holds, including nothing at all.
    const struct
    {
        const char* Name;
        Base_ReaderParameters Parameters;
    } aCases[] = {
        {"the host's plain parameters", Base_ReaderParameters()},
        {"a handle on nothing", Base_ReaderParameters (nullptr)},
        {"another format's parameters", Base_ReaderParameters (new OtherParametersImpl())},
    };

    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        EXPECT_FALSE (aFactory->SetReaderParameters (aCase.Parameters));
        // Answering false is not enough: a new reader shows whether the refused parameters were
        // stored all the same. The factory is reused, so damage from one case would also show in
        // the next.
        EXPECT_EQ (ParametersOf (aFactory->CreateReader()).Impl(), anOwn);
    }
}

TEST (PLYExport_ConverterExportedFactory, ReaderTakesParametersThatStayShared)
{
    const Factory aFactory = MorviPLYPlugin::CreateFactory();
    const std::shared_ptr<Base_Reader> aReader = aFactory->CreateReader();
    PLY_ReaderParameters aParameters;

    static_cast<PLY_Reader&> (*aReader).SetParameters (aParameters);
    // Changed only after the reader was given the handle, so a reader that had taken a copy would
    // still report the old value.
    aParameters.SetDelayedConversion (true);

    EXPECT_EQ (ParametersOf (aReader).Impl(), aParameters.Impl());
    EXPECT_TRUE (ParametersOf (aReader).DelayedConversion());
}

TEST (PLYExport_ConverterExportedFactory, AnswersEveryQuestionAboutWritingWithNo)
{
    const Factory aFactory = MorviPLYPlugin::CreateFactory();

    // The same name is accepted for reading, so the refusal here concerns writing and not the
    // extension.
    EXPECT_FALSE (aFactory->CanWriteFile (Base_UTF16String ("model.ply")));
    EXPECT_EQ (aFactory->CreateWriter(), nullptr);
    EXPECT_FALSE (aFactory->SetWriterParameters (Base_WriterParameters()));
    EXPECT_FALSE (aFactory->CreateRecognizer()->RecognizeFileToWrite (Base_UTF16String ("model.ply")));
}

TEST (PLYExport_ConverterExportedFactory, RecognisesFilesByTheExtensionPly)
{
    const Factory aFactory = MorviPLYPlugin::CreateFactory();
    // Only the last extension of the last path component counts, in either case of letters:
    // "model.ply.gz" ends in .gz, "ply" has no dot, and in "scans.ply/model" the extension belongs
    // to the folder.
    const struct
    {
        const char* Path;
        bool Recognised;
    } aCases[] = {
        {"model.ply", true},
        {"/data/scans/MODEL.PLY", true},
        {"C:\\scans\\bunny.Ply", true},
        {"missing/folder/never-opened.ply", true},   // the file itself is not looked at
        {"model.ply.gz", false},
        {"model.obj", false},
        {"ply", false},
        {"scans.ply/model", false},
        {"", false},
    };

    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.Path);
        EXPECT_EQ (aFactory->CanReadFile (Base_UTF16String (aCase.Path)), aCase.Recognised);
    }
}

// Keeps order and duplicates, so comparing the result with a literal vector checks the number of
// entries as well as their text.
std::vector<std::string> Utf8 (const Base_List<Base_UTF16String>& theList)
{
    std::vector<std::string> aList;
    for (const Base_UTF16String& aString : theList) {
        aList.push_back (aString.ToUTF8());
    }
    return aList;
}

TEST (PLYBase_FileFormatRecognizer, ReadsOnlyTheExtensionPly)
{
    std::shared_ptr<Base_FileFormatRecognizer> aRecognizer = MorviPLYPlugin::CreateFactory()->CreateRecognizer();

    // It outlives the factory that made it.
    ASSERT_NE (aRecognizer, nullptr);
    EXPECT_EQ (Utf8 (aRecognizer->Extensions()), std::vector<std::string> {".ply"});
    EXPECT_TRUE (aRecognizer->WriteExtensions().empty());
    EXPECT_TRUE (aRecognizer->RecognizeFileToRead (Base_UTF16String ("a.ply")));
    EXPECT_FALSE (aRecognizer->RecognizeFileToRead (Base_UTF16String ("a.stl")));
}

TEST (PLYExport_ConverterExportedFactory, ReadersOutliveTheirFactory)
{
    // The factory is a temporary destroyed at the end of this statement, so the whole read below
    // runs without it.
    std::shared_ptr<Base_Reader> aReader = MorviPLYPlugin::CreateFactory()->CreateReader();
    const TempFile aFile ("ply\nformat ascii 1.0\nelement vertex 1\nproperty float x\nproperty float y\n"
                          "property float z\nend_header\n1 2 3\n");

    EXPECT_TRUE (aReader->ReadFile (Base_UTF16String (aFile.Path().c_str())));
    EXPECT_EQ (MorviPLYPlugin::Transferred (*aReader).Points.size(), 1u);
}

// Switches allocation failures off again whatever the test's outcome.
struct AllocationFailures
{
    // Guards must not be nested: the destructor switches failures off altogether and does not
    // restore an outer guard's setting.
    AllocationFailures (long long theSkip, long long theCount) { morvi_fail_allocations (theSkip, theCount); }
    ~AllocationFailures() { morvi_fail_allocations (-1, 0); }
};

TEST (CreateConverterFactory, AnswersNullWithoutMemoryAndLeavesNothingBehind)
{
    // Fetched before any failure is switched on, so that only the call itself runs short of
    // memory.
    const Base_CreateConverterFactoryFunction aCreate = MorviPLYPlugin::Entry();
    {
        const AllocationFailures aNoMemory (0, -1);
        EXPECT_EQ (aCreate(), nullptr);
    }

    // Every allocation it makes may be the one that fails; what was made
    // before it is given back (the sanitizer build reports any leak).
    long long aSkip = 0;
    // Each round lets one more allocation through. If creation needs two, skips of 0 and 1 give
    // null and a skip of 2 gives a factory, so the loop leaves aSkip at 2.
    for (;; ++aSkip) {
        // Ends the loop if the entry keeps answering null.
        ASSERT_LT (aSkip, 100) << "a factory was never made";
        Base_ConverterExportedFactory* aFactory = nullptr;
        {
            // The guard covers the creation alone; deleting the factory and reporting results
            // happen with allocation working again.
            const AllocationFailures aFailure (aSkip, -1);
            aFactory = aCreate();
        }
        if (aFactory) {
            delete aFactory;
            break;
        }
    }
    EXPECT_GE (aSkip, 2) << "the factory and its parameters are two allocations at least";
    // After all the failed attempts the entry must still work; the temporary owner deletes this
    // last factory.
    EXPECT_NE (Factory (aCreate()), nullptr);
}

} // namespace
} // namespace test
} // namespace morvi
