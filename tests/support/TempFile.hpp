// Fixtures written to disk: each in a fresh temporary folder of its own, so
// that tests can run in parallel.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#if defined(_WIN32)
#include <process.h>
#endif

namespace morvi {
namespace test {

class TempFile
{
public:
    explicit TempFile (const std::string& theContents, const std::string& theName = "fixture.ply")
    {
        std::string aTemplate = (std::filesystem::temp_directory_path() / "morviply-XXXXXX").string();
#if defined(_WIN32)
        // No mkdtemp: a name from the process id and a counter will do.
        static int theCounter = 0;
        aTemplate.resize (aTemplate.size() - 6);
        aTemplate += std::to_string (_getpid()) + "-" + std::to_string (++theCounter);
        std::filesystem::create_directories (aTemplate);
        myFolder = aTemplate;
#else
        if (!mkdtemp (aTemplate.data())) {
            throw std::runtime_error ("cannot make a temporary folder");
        }
        myFolder = aTemplate;
#endif
        // Names are UTF-8, which Windows' narrow paths are not.
        myPath = myFolder / std::filesystem::u8path (theName);
        std::ofstream aStream (myPath, std::ios::binary);
        aStream.write (theContents.data(), static_cast<std::streamsize> (theContents.size()));
        if (!aStream) {
            throw std::runtime_error ("cannot write " + myPath.string());
        }
    }

    TempFile (const TempFile&) = delete;
    TempFile& operator= (const TempFile&) = delete;

    ~TempFile()
    {
        std::error_code anError;
        std::filesystem::remove_all (myFolder, anError);
    }

    // UTF-8, as Base_UTF16String takes it.
    std::string Path() const { return myPath.u8string(); }
    const std::filesystem::path& Folder() const { return myFolder; }

private:
    std::filesystem::path myFolder;
    std::filesystem::path myPath;
};

} // namespace test
} // namespace morvi
