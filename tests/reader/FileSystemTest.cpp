// What other processes and the file system can do to a read: shorten the
// file while it is read, or hand over a path that is no regular file (a
// named pipe that no one writes to, a device, a socket, a folder). The host
// must neither die of a signal or a page fault nor wait for ever.

#include "reader/PlyText.hpp"
#include "reader/ReadOutcome.hpp"
#include "support/MorviPLYPlugin.hpp"
#include "support/ShortenFile.hpp"
#include "support/TempFile.hpp"

#include "host/Base_ProgressStatus.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <string>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace morvi {
namespace test {
namespace {

const int theVertexCount = 300000;

std::string BinaryVertices()
{
    std::string aText = "ply\nformat binary_little_endian 1.0\nelement vertex " + std::to_string (theVertexCount)
                        + "\nproperty float x\nproperty float y\nproperty float z\nend_header\n";
    BinaryBody aBody (false);
    for (int i = 0; i < theVertexCount; ++i) {
        aBody.Float (static_cast<float> (i)).Float (0.0f).Float (0.0f);
    }
    return aText + aBody.Bytes();
}

struct Shortener
{
    std::string Path;
    bool Done = false;

    // Called on the first progress report, after the header: the body is
    // still to be read when the file loses it.
    static void Shorten (double, void* theShortener)
    {
        Shortener& aShortener = *static_cast<Shortener*> (theShortener);
        if (!aShortener.Done) {
            ShortenFile (aShortener.Path, 0);
            aShortener.Done = true;
        }
    }
};

TEST (FileSystem, AFileShortenedDuringTheReadIsReadAsItWasWhenTheReadBegan)
{
    const TempFile aFile (BinaryVertices());
    const std::shared_ptr<Base_Reader> aReader = MorviPLYPlugin::CreateReader();
    Shortener aShortener {aFile.Path()};
    aReader->ProgressStatus().SetObserver (&Shortener::Shorten, &aShortener);

    const ReadOutcome anOutcome = ReadOutcome::Of (*aReader, aFile.Path());

    ASSERT_TRUE (aShortener.Done);
    EXPECT_EQ (std::filesystem::file_size (std::filesystem::u8path (aFile.Path())), 0u);
    EXPECT_EQ (anOutcome.Error, "") << anOutcome.Message;
    EXPECT_TRUE (anOutcome.Answer);
    ASSERT_EQ (anOutcome.Mesh.Points.size(), static_cast<std::size_t> (theVertexCount));
    EXPECT_EQ (anOutcome.Mesh.Points.back()[0], theVertexCount - 1.0);
}

// Windows has no named pipes, devices or sockets in the file system.
#if !defined(_WIN32)

// Runs ReadFile on a thread of its own. A read still running after ten
// seconds hangs; `theRelease` then frees it (by opening a pipe's other end),
// so that the test fails instead of hanging.
template <typename Release>
void ExpectAPromptFalse (const std::string& thePath, Release theRelease)
{
    const std::shared_ptr<Base_Reader> aReader = MorviPLYPlugin::CreateReader();
    std::future<bool> aRead = std::async (std::launch::async, [&] {
        return aReader->ReadFile (Base_UTF16String (thePath.c_str()));
    });
    if (aRead.wait_for (std::chrono::seconds (10)) != std::future_status::ready) {
        ADD_FAILURE() << "ReadFile of " << thePath << " did not return";
        theRelease();
    }
    EXPECT_FALSE (aRead.get()) << thePath;
}

TEST (FileSystem, ANamedPipeAnswersFalseAtOnce)
{
    const TempFile aFolder ("");
    const std::string aPipe = (aFolder.Folder() / "pipe.ply").string();
    ASSERT_EQ (::mkfifo (aPipe.c_str(), 0600), 0);
    ExpectAPromptFalse (aPipe, [&] {
        const int aWriter = ::open (aPipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (aWriter >= 0) {
            ::close (aWriter);
        }
    });
}

TEST (FileSystem, ADeviceASocketAndAFolderAnswerFalse)
{
    const TempFile aFolder ("");
    const std::string aSocketPath = (aFolder.Folder() / "socket.ply").string();
    const int aSocket = ::socket (AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE (aSocket, 0);
    sockaddr_un anAddress {};
    anAddress.sun_family = AF_UNIX;
    ASSERT_LT (aSocketPath.size(), sizeof (anAddress.sun_path));
    aSocketPath.copy (anAddress.sun_path, aSocketPath.size());
    ASSERT_EQ (::bind (aSocket, reinterpret_cast<const sockaddr*> (&anAddress), sizeof (anAddress)), 0);
    ASSERT_EQ (::listen (aSocket, 1), 0);

    for (const std::string& aPath : {std::string ("/dev/null"), std::string ("/dev/zero"), aSocketPath,
                                     aFolder.Folder().string()}) {
        ExpectAPromptFalse (aPath, [] {});
    }
    ::close (aSocket);
}

#endif

} // namespace
} // namespace test
} // namespace morvi
