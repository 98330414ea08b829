/*
 * Checks that Base_Reader passes its calls on to the implementation it was built with, and deletes
 * that implementation when it is destroyed itself. A recording implementation keeps the path it is
 * asked to read and later names the transferred part after it, so one path can be followed from
 * ReadFile through Transfer into the model. The base implementation's other ReadFile forms and the
 * refusal of a null implementation are tested apart.
 */
#include "host/Base_Reader.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace morvi {
namespace {

// A format that remembers what the host asked of it.
class RecordingReaderImpl : public internal::Base_Reader_Private
{
public:
    explicit RecordingReaderImpl (bool& theDestroyed) : myDestroyed (theDestroyed) {}
    ~RecordingReaderImpl() override { myDestroyed = true; }

    // Overriding one ReadFile hides the base's other overloads, so the using declaration after it
    // is needed for the stream test to compile.
    bool ReadFile (const Base_UTF16String& thePath) override
    {
        LastPath = thePath;
        return true;
    }
    using internal::Base_Reader_Private::ReadFile;

    bool Transfer (ModelData_Model& theModel) override
    {
        theModel.AddRoot (ModelData_Part (ModelData_PolyRepresentation (ModelData_IndexedTriangleSet()),
                                          LastPath));
        return true;
    }

    float ReadShareOfProgress() const override { return 80.0f; }
    Base_List<int32_t> ProducedDataKinds() const override { return Base_List<int32_t> {7}; }

    Base_UTF16String LastPath;

private:
    bool& myDestroyed;
};

class RecordingReader : public Base_Reader
{
public:
    explicit RecordingReader (internal::Base_Reader_Private* theImpl) : Base_Reader (theImpl) {}
    using Base_Reader::Impl;
};

TEST (Base_ReaderTest, ForwardsToItsImplementationAndOwnsIt)
{
    bool aDestroyed = false;
    {
        auto* anImpl = new RecordingReaderImpl (aDestroyed);
        // The reader owns anImpl from here on; the raw pointer may be used only until the inner
        // block ends.
        RecordingReader aReader (anImpl);
        // The implementation answers true to any path, so false shows that the reader itself turns
        // an empty path away.
        EXPECT_FALSE (aReader.ReadFile (Base_UTF16String()));
        EXPECT_TRUE (anImpl->LastPath.IsEmpty());
        EXPECT_TRUE (aReader.ReadFile (Base_UTF16String ("scan.ply")));
        EXPECT_EQ (anImpl->LastPath, Base_UTF16String ("scan.ply"));

        ModelData_Model aModel;
        EXPECT_TRUE (aReader.Transfer (aModel));
        EXPECT_EQ (aModel.Root (0).Name(), Base_UTF16String ("scan.ply"));
        EXPECT_EQ (aReader.ReadShareOfProgress(), 80.0f);
        EXPECT_EQ (aReader.ProducedDataKinds(), Base_List<int32_t> {7});

        Base_ProgressStatus aStatus;
        // The status is a shared handle: cancelling aStatus after it was handed over is still seen
        // by the implementation.
        aReader.SetProgressStatus (aStatus);
        aStatus.Cancel();
        EXPECT_TRUE (anImpl->ProgressStatus().WasCanceled());
        EXPECT_EQ (aReader.ProgressStatus().Data(), aStatus.Data());
        EXPECT_FALSE (aDestroyed);
    }
    EXPECT_TRUE (aDestroyed);
}

TEST (Base_ReaderTest, HostsStreamFormsReadNothing)
{
    bool aDestroyed = false;
    // Used directly, without a reader to own it, so it can live on the stack. It overrides only
    // the path form; both calls below reach the base class.
    RecordingReaderImpl anImpl (aDestroyed);
    std::istringstream aStream ("ply\n");
    EXPECT_FALSE (anImpl.ReadFile (aStream));
    EXPECT_FALSE (anImpl.ReadFile (nullptr, Base_UTF16String ("scan.ply")));
}

TEST (Base_ReaderTest, NeedsAnImplementation)
{
    // Refusing null in the constructor means that a constructed reader has an implementation to
    // forward to.
    EXPECT_THROW (RecordingReader (nullptr), std::invalid_argument);
}

} // namespace
} // namespace morvi
