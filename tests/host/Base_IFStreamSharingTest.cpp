// How the stream shares a file with other programs on Windows: it reads a
// file that another program holds open for writing, and lets others write to
// and rename the file it reads.

#if defined(_WIN32)

#include "host/Base_FileReadError.hpp"
#include "host/Base_IFStream.hpp"

#include "support/TempFile.hpp"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>

namespace morvi {
namespace internal {
namespace {

using test::TempFile;

const char theContents[] = "ply\nformat ascii 1.0\nend_header\n";

std::wstring WidePath (const TempFile& theFile)
{
    return std::filesystem::u8path (theFile.Path()).wstring();
}

class Handle
{
public:
    explicit Handle (HANDLE theHandle) : myHandle (theHandle) {}
    Handle (const Handle&) = delete;
    Handle& operator= (const Handle&) = delete;
    ~Handle() { Close(); }
    HANDLE Get() const { return myHandle; }
    bool IsValid() const { return myHandle && myHandle != INVALID_HANDLE_VALUE; }
    void Close()
    {
        if (IsValid()) {
            CloseHandle (myHandle);
        }
        myHandle = nullptr;
    }

private:
    HANDLE myHandle;
};

// Both ways of opening give the whole file and the zero after it.
void ExpectReadable (const TempFile& theFile, const std::string& theExpected)
{
    for (const bool aMapped : {true, false}) {
        const Base_IFStream aStream (Base_UTF16String (theFile.Path().c_str()), aMapped);
        ASSERT_TRUE (aStream.IsOpen()) << (aMapped ? "mapped" : "copied");
        EXPECT_EQ (std::string (aStream.MMapData(), aStream.MMapSize()), theExpected);
        EXPECT_EQ (aStream.MMapData()[aStream.MMapSize()], '\0');
    }
}

struct OtherHandle
{
    const char* Name;
    DWORD Access;
    DWORD Sharing;
    bool Readable;
};

// Another handle that lets others read does not keep the stream out, whatever
// it does with the file and whatever else it shares; one that shares nothing
// does.
TEST (Base_IFStreamSharingTest, ReadsAFileThatAnotherHandleHolds)
{
    const OtherHandle theHandles[] = {
        {"writing, sharing reads", GENERIC_WRITE, FILE_SHARE_READ, true},
        {"writing, sharing reads and writes", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, true},
        {"writing and to delete, sharing everything", GENERIC_WRITE | DELETE,
         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, true},
        {"to rename, sharing everything", DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, true},
        {"reading and writing, sharing nothing", GENERIC_READ | GENERIC_WRITE, 0, false},
    };
    for (const OtherHandle& anOther : theHandles) {
        SCOPED_TRACE (anOther.Name);
        const TempFile aFile (theContents);
        const Handle aHandle (CreateFileW (WidePath (aFile).c_str(), anOther.Access, anOther.Sharing, nullptr,
                                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE (aHandle.IsValid()) << GetLastError();
        if (anOther.Readable) {
            ExpectReadable (aFile, theContents);
        } else {
            EXPECT_FALSE (Base_IFStream (Base_UTF16String (aFile.Path().c_str()), true).IsOpen());
        }
    }
}

// The writer is another program, which started before the read and goes on
// holding the file open after it.
TEST (Base_IFStreamSharingTest, ReadsAFileThatAnotherProcessWrites)
{
    wchar_t aProgram[MAX_PATH];
    const DWORD aLength = GetModuleFileNameW (nullptr, aProgram, MAX_PATH);
    ASSERT_GT (aLength, 0u);
    const std::filesystem::path aHolder =
        std::filesystem::path (std::wstring (aProgram, aLength)).parent_path() / L"MorviPLY_HoldFileOpen.exe";
    ASSERT_TRUE (std::filesystem::exists (aHolder)) << aHolder.string();

    const TempFile aFile ("");
    const std::string aText = "ply\nformat ascii 1.0\ncomment written by another program\nend_header\n";
    std::wstring aCommandLine = L"\"" + aHolder.wstring() + L"\" \"" + WidePath (aFile) + L"\" \"";
    for (const char aCharacter : aText) {
        aCommandLine += static_cast<wchar_t> (aCharacter);
    }
    aCommandLine += L"\"";

    // The holder's standard input and output are pipes: it says when the file
    // is written, and lets go of it when its input closes.
    SECURITY_ATTRIBUTES anInherited {sizeof (SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE anInputRead, anInputWrite, anOutputRead, anOutputWrite;
    ASSERT_TRUE (CreatePipe (&anInputRead, &anInputWrite, &anInherited, 0));
    ASSERT_TRUE (CreatePipe (&anOutputRead, &anOutputWrite, &anInherited, 0));
    Handle aChildInput (anInputRead), anInput (anInputWrite), anOutput (anOutputRead), aChildOutput (anOutputWrite);
    SetHandleInformation (anInput.Get(), HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation (anOutput.Get(), HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOW aStartup {};
    aStartup.cb = sizeof aStartup;
    aStartup.dwFlags = STARTF_USESTDHANDLES;
    aStartup.hStdInput = aChildInput.Get();
    aStartup.hStdOutput = aChildOutput.Get();
    aStartup.hStdError = GetStdHandle (STD_ERROR_HANDLE);
    PROCESS_INFORMATION aProcess {};
    ASSERT_TRUE (CreateProcessW (nullptr, aCommandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                 &aStartup, &aProcess))
        << GetLastError();
    const Handle aChild (aProcess.hProcess);
    CloseHandle (aProcess.hThread);
    aChildInput.Close();
    aChildOutput.Close();

    std::string aSaid;
    char aByte;
    DWORD aRead = 0;
    while (aSaid.find ('\n') == std::string::npos && ReadFile (anOutput.Get(), &aByte, 1, &aRead, nullptr) && aRead == 1) {
        aSaid += aByte;
    }
    ASSERT_EQ (aSaid, "open\n");

    ExpectReadable (aFile, aText);
    // Its input ends: the holder closes the file and ends.
    anInput.Close();
    ASSERT_EQ (WaitForSingleObject (aChild.Get(), 60000), WAIT_OBJECT_0);
    DWORD anExitCode = 1;
    GetExitCodeProcess (aChild.Get(), &anExitCode);
    EXPECT_EQ (anExitCode, 0u);
}

// While a stream lives, others may write to the file and rename it. What a
// writer appends lands on the page that holds a mapping's zero after the
// contents: the stream must still end there.
TEST (Base_IFStreamSharingTest, KeepsItsEndWhileOthersAppendAndRename)
{
    for (const bool aMapped : {true, false}) {
        SCOPED_TRACE (aMapped ? "mapped" : "copied");
        const TempFile aFile (theContents);
        const std::wstring aPath = WidePath (aFile);
        const Base_IFStream aStream (Base_UTF16String (aFile.Path().c_str()), aMapped);
        ASSERT_TRUE (aStream.IsOpen());

        {
            const Handle aWriter (CreateFileW (aPath.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
            ASSERT_TRUE (aWriter.IsValid()) << GetLastError();
            const char theMore[] = "more text after the end";
            DWORD aWritten = 0;
            ASSERT_TRUE (WriteFile (aWriter.Get(), theMore, sizeof theMore - 1, &aWritten, nullptr));
            FlushFileBuffers (aWriter.Get());
        }
        EXPECT_TRUE (MoveFileExW (aPath.c_str(), (aPath + L".renamed").c_str(), 0)) << GetLastError();

        ASSERT_EQ (aStream.MMapSize(), sizeof theContents - 1);
        EXPECT_EQ (std::string (aStream.MMapData(), aStream.MMapSize()), theContents);
        EXPECT_EQ (aStream.MMapData()[aStream.MMapSize()], '\0');
    }
}

// A range of the file that another handle has locked cannot be read: the
// open throws with the system's reason, as a failing disk does, rather than
// taking the bytes before the range for the whole file.
TEST (Base_IFStreamSharingTest, ALockedRangeEndsTheOpenWithTheSystemsReason)
{
    if (GetProcAddress (GetModuleHandleW (L"ntdll.dll"), "wine_get_version")) {
        GTEST_SKIP() << "Wine keeps byte-range locks from other handles but lets reads through them";
    }
    const TempFile aFile (theContents);
    const Handle aHandle (CreateFileW (WidePath (aFile).c_str(), GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE (aHandle.IsValid()) << GetLastError();
    OVERLAPPED aRange {};
    ASSERT_TRUE (LockFileEx (aHandle.Get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0,
                             sizeof (theContents), 0, &aRange))
        << GetLastError();
    try {
        const Base_IFStream aStream (Base_UTF16String (aFile.Path().c_str()), true);
        ADD_FAILURE() << "the locked file was read";
    } catch (const Base_FileReadError& anError) {
        EXPECT_EQ (anError.code().value(), ERROR_LOCK_VIOLATION);
        EXPECT_EQ (anError.Offset(), 0u);
        EXPECT_EQ (std::string (anError.what()).rfind ("cannot read: ", 0), 0u) << anError.what();
    }
    UnlockFileEx (aHandle.Get(), 0, sizeof (theContents), 0, &aRange);
}

} // namespace
} // namespace internal
} // namespace morvi

#endif
