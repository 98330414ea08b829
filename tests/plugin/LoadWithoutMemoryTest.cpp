// Loading the plug-in while the host allocator fails: nothing of the load
// may need the host's memory, since an exception inside the dynamic loader
// reaches no caller and ends the process. The plug-in then works as soon as
// memory is back, also when its first read was the one that ran out.

#include "support/SharedLibrary.hpp"
#include "support/TempFile.hpp"

#include "host/Base_ConverterExportedFactory.hpp"
#include "host/Base_Reader.hpp"
#include "host/Base_UTF16String.hpp"
#include "host/Morvi_Memory.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <new>
#include <string>

namespace morvi {
namespace test {
namespace {

// A copy of the plug-in under a name of its own: the loader treats it as a
// library not loaded yet, whatever else of this program loaded the plug-in.
class PluginCopy
{
public:
    PluginCopy() : myFolder (""), myPath (myFolder.Folder() / std::filesystem::path (MORVIPLY_PLUGIN_PATH).filename())
    {
        std::filesystem::copy_file (MORVIPLY_PLUGIN_PATH, myPath);
    }

    std::string Path() const { return myPath.u8string(); }

private:
    TempFile myFolder;
    std::filesystem::path myPath;
};

TEST (PluginLoad, SucceedsWithoutHostMemoryAndReadsOnceMemoryIsBack)
{
    const PluginCopy aCopy;
    const std::string aPath = aCopy.Path();

    morvi_fail_allocations (0, -1);
    const SharedLibrary aLibrary (aPath);
    morvi_fail_allocations (-1, 0);

    const auto anEntry = aLibrary.Find<Base_ConverterExportedFactory*()> ("CreateConverterFactory");
    ASSERT_NE (anEntry, nullptr);
    const TempFile aFile ("ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\n"
                          "property float z\nelement face 1\nproperty list uchar int vertex_indices\n"
                          "end_header\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n");
    const Base_UTF16String aFilePath (aFile.Path().c_str());

    // Fail each allocation of the first reads in turn, the first use of the
    // header's keywords among them: each read ends in std::bad_alloc or
    // succeeds, and once one succeeds every later one does.
    const std::unique_ptr<Base_ConverterExportedFactory> aFactory (anEntry());
    ASSERT_NE (aFactory, nullptr);
    const std::shared_ptr<Base_Reader> aReader = aFactory->CreateReader();
    bool aSucceeded = false;
    for (long long aSkip = 0; !aSucceeded && aSkip < 1000; ++aSkip) {
        morvi_fail_allocations (aSkip, 1);
        try {
            EXPECT_TRUE (aReader->ReadFile (aFilePath)) << "with allocation " << aSkip << " failed";
            aSucceeded = true;
        } catch (const std::bad_alloc&) {
        }
        morvi_fail_allocations (-1, 0);
    }
    EXPECT_TRUE (aSucceeded);
    EXPECT_TRUE (aReader->ReadFile (aFilePath));
}

} // namespace
} // namespace test
} // namespace morvi
