#include "host/Base_FileReadError.hpp"
#include "host/Base_IFStream.hpp"

#include "support/ShortenFile.hpp"
#include "support/TempFile.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <tuple>

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace morvi {
namespace internal {
namespace {

using test::TempFile;

std::size_t PageSize()
{
#if defined(_WIN32)
    SYSTEM_INFO aSystem;
    GetSystemInfo (&aSystem);
    return aSystem.dwPageSize;
#else
    return static_cast<std::size_t> (::sysconf (_SC_PAGESIZE));
#endif
}

// Contents without any zero byte, so that the terminator cannot come from
// the file itself.
std::string Contents (std::size_t theSize)
{
    std::string aText (theSize, '\0');
    for (std::size_t i = 0; i < theSize; ++i) {
        aText[i] = static_cast<char> ('a' + i % 26);
    }
    return aText;
}

enum class Size { OneByte, PageLessOne, Page, PagePlusOne, TwoPages };

std::size_t Bytes (Size theSize)
{
    switch (theSize) {
        case Size::OneByte: return 1;
        case Size::PageLessOne: return PageSize() - 1;
        case Size::Page: return PageSize();
        case Size::PagePlusOne: return PageSize() + 1;
        case Size::TwoPages: return 2 * PageSize();
    }
    return 0;
}

class Base_IFStreamContentsTest : public ::testing::TestWithParam<std::tuple<Size, bool>>
{};

// At an exact multiple of the page size the byte after the contents lies
// on a page of its own: reading it must neither fault nor find file data.
TEST_P (Base_IFStreamContentsTest, GivesTheBytesFollowedByAZero)
{
    const std::size_t aSize = Bytes (std::get<0> (GetParam()));
    const std::string aContents = Contents (aSize);
    const TempFile aFile (aContents);
    const Base_IFStream aStream (Base_UTF16String (aFile.Path().c_str()), std::get<1> (GetParam()));
    ASSERT_TRUE (aStream.IsOpen());
    ASSERT_EQ (aStream.MMapSize(), aSize);
    EXPECT_EQ (std::memcmp (aStream.MMapData(), aContents.data(), aSize), 0);
    EXPECT_EQ (aStream.MMapData()[aSize], '\0');
}

std::string CaseName (const ::testing::TestParamInfo<std::tuple<Size, bool>>& theInfo)
{
    static const char* const theNames[] = {"OneByte", "PageLessOne", "Page", "PagePlusOne", "TwoPages"};
    return std::string (theNames[static_cast<int> (std::get<0> (theInfo.param))])
           + (std::get<1> (theInfo.param) ? "Mapped" : "Copied");
}

INSTANTIATE_TEST_SUITE_P (
    Sizes, Base_IFStreamContentsTest,
    ::testing::Combine (::testing::Values (Size::OneByte, Size::PageLessOne, Size::Page, Size::PagePlusOne,
                                           Size::TwoPages),
                        ::testing::Bool()),
    CaseName);

TEST (Base_IFStreamTest, EmptyFileIsOpenAndHoldsTheZeroAlone)
{
    const TempFile aFile ("");
    for (const bool aMapped : {true, false}) {
        const Base_IFStream aStream (Base_UTF16String (aFile.Path().c_str()), aMapped);
        ASSERT_TRUE (aStream.IsOpen());
        EXPECT_EQ (aStream.MMapSize(), 0u);
        ASSERT_NE (aStream.MMapData(), nullptr);
        EXPECT_EQ (aStream.MMapData()[0], '\0');
    }
}

TEST (Base_IFStreamTest, WhatIsNoReadableFileLeavesTheStreamClosed)
{
    const TempFile aFile ("ply\n");
    const std::string aCases[] = {
        aFile.Folder().string(),                        // a folder
        (aFile.Folder() / "missing.ply").string(),       // nothing there
        (aFile.Folder() / "fixture.ply" / "x").string(), // a file used as a folder
        "",
    };
    for (const std::string& aPath : aCases) {
        for (const bool aMapped : {true, false}) {
            const Base_IFStream aStream (Base_UTF16String (aPath.c_str()), aMapped);
            EXPECT_FALSE (aStream.IsOpen()) << "'" << aPath << "'";
            EXPECT_EQ (aStream.MMapData(), nullptr);
            EXPECT_EQ (aStream.MMapSize(), 0u);
        }
    }
}

// Windows has no permission bits that chmod could take away.
#if !defined(_WIN32)
TEST (Base_IFStreamTest, UnreadableFileLeavesTheStreamClosed)
{
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    const TempFile aFile ("ply\n");
    ASSERT_EQ (::chmod (aFile.Path().c_str(), 0), 0);
    const Base_IFStream aStream (Base_UTF16String (aFile.Path().c_str()), true);
    EXPECT_FALSE (aStream.IsOpen());
}
#endif

// Another process may shorten the file while the stream lives; the stream
// still holds what the file held when it opened, and reading it raises
// neither a signal nor a page fault.
TEST (Base_IFStreamTest, KeepsTheContentsOfAFileShortenedAfterOpening)
{
    const std::string aContents = Contents (3 * PageSize() + 5);
    for (const bool aMapped : {true, false}) {
        const TempFile aFile (aContents);
        const Base_IFStream aStream (Base_UTF16String (aFile.Path().c_str()), aMapped);
        ASSERT_TRUE (aStream.IsOpen());
        test::ShortenFile (aFile.Path(), 0);
        ASSERT_EQ (aStream.MMapSize(), aContents.size());
        EXPECT_EQ (std::memcmp (aStream.MMapData(), aContents.data(), aContents.size()), 0);
        EXPECT_EQ (aStream.MMapData()[aContents.size()], '\0');
    }
}


// The copy is whole whatever the file's size: nothing cuts it short, also
// for a file that the copy takes in several reads.
TEST (Base_IFStreamTest, CopiesAFileOfAnySizeWhole)
{
    const uint64_t aPiece = uint64_t (4) << 20;
    const std::string aContents = Contents (static_cast<std::size_t> (3 * aPiece + 1));
    for (const uint64_t aSize : {aPiece - 1, aPiece, aPiece + 1, 3 * aPiece + 1}) {
        SCOPED_TRACE (aSize);
        const TempFile aFile (aContents.substr (0, static_cast<std::size_t> (aSize)));
        const Base_IFStream aStream (Base_UTF16String (aFile.Path().c_str()), true);
        ASSERT_TRUE (aStream.IsOpen());
        ASSERT_EQ (aStream.MMapSize(), aSize);
        EXPECT_EQ (std::memcmp (aStream.MMapData(), aContents.data(), static_cast<std::size_t> (aSize)), 0);
        EXPECT_EQ (aStream.MMapData()[aSize], '\0');
    }
}

#if !defined(_WIN32)
// A regular file whose read fails: the system's attribute of the loopback
// interface's speed, which it refuses to give (EINVAL).
const char* const theUnreadableFile = "/sys/class/net/lo/speed";

// A read that fails is no end of the file: the open throws, with the
// system's reason and the byte at which the read began.
TEST (Base_IFStreamTest, AReadThatFailsThrowsWithTheSystemsReason)
{
    struct stat aStatus;
    if (::stat (theUnreadableFile, &aStatus) != 0 || !S_ISREG (aStatus.st_mode)) {
        GTEST_SKIP() << theUnreadableFile << " is missing here (no sysfs mounted)";
    }
    try {
        const Base_IFStream aStream (Base_UTF16String (theUnreadableFile), true);
        ADD_FAILURE() << "the read of " << theUnreadableFile << " did not fail";
    } catch (const Base_FileReadError& anError) {
        EXPECT_EQ (anError.code(), std::errc::invalid_argument);
        EXPECT_EQ (anError.Offset(), 0u);
        EXPECT_EQ (std::string (anError.what()),
                   "cannot read: " + std::make_error_code (std::errc::invalid_argument).message() + " (at byte 0 of "
                       + std::to_string (aStatus.st_size) + ")");
    }
}
#endif

#if !defined(_WIN32)
// Opening a named pipe must not wait for a writer, and whatever is not a
// regular file is refused before anything is read from it.
TEST (Base_IFStreamTest, ANamedPipeLeavesTheStreamClosedAtOnce)
{
    const TempFile aFile ("");
    const std::string aPipe = (aFile.Folder() / "pipe.ply").string();
    ASSERT_EQ (::mkfifo (aPipe.c_str(), 0600), 0);
    std::future<bool> anOpen = std::async (std::launch::async, [&] {
        return Base_IFStream (Base_UTF16String (aPipe.c_str()), true).IsOpen();
    });
    if (anOpen.wait_for (std::chrono::seconds (10)) != std::future_status::ready) {
        ADD_FAILURE() << "opening a named pipe blocks";
        // A writer frees the blocked open, so that the test ends.
        ::close (::open (aPipe.c_str(), O_WRONLY | O_NONBLOCK));
    }
    EXPECT_FALSE (anOpen.get());
}
#endif

TEST (Base_IFStreamTest, OpensAPathOutsideAscii)
{
    const TempFile aFile ("ply\n", "gr\xC3\xB6\xC3\x9F" "e-\xE2\x82\xAC.ply");
    const Base_IFStream aStream (Base_UTF16String (aFile.Path().c_str()), true);
    ASSERT_TRUE (aStream.IsOpen());
    EXPECT_STREQ (aStream.MMapData(), "ply\n");
}

#if !defined(_WIN32)
TEST (Base_IFStreamTest, OpensAPathThatIsNoUTF8)
{
    const TempFile aFolder ("");
    // Latin-1 "café.ply", written under its raw bytes.
    const std::string aPath = aFolder.Folder().string() + "/caf\xE9.ply";
    std::ofstream (aPath, std::ios::binary) << "ply\n";
    const Base_IFStream aStream (Base_UTF16String::FromNativePath (aPath.c_str()), true);
    ASSERT_TRUE (aStream.IsOpen());
    EXPECT_STREQ (aStream.MMapData(), "ply\n");
}
#endif

} // namespace
} // namespace internal
} // namespace morvi
