/*
 * Checks how a recognizer built on Base_ReaderFileFormatRecognizer decides from the path alone
 * whether a file can be read. A small subclass supplies two extensions, and a table of paths with
 * expected answers is run through the inherited RecognizeFileToRead.
 */
#include "host/Base_ReaderFileFormatRecognizer.hpp"

#include <gtest/gtest.h>

namespace morvi {
namespace {

class MeshRecognizer : public Base_ReaderFileFormatRecognizer
{
public:
    bool RecognizeFileToWrite (const Base_UTF16String&) const override { return false; }

    Base_List<Base_UTF16String> Extensions() const override
    {
        // One extension is lower case and the other mixed, so scan.MESH matches only when case is
        // ignored on the listed side as well as in the path.
        return Base_List<Base_UTF16String> {Base_UTF16String (".ply"), Base_UTF16String (".Mesh")};
    }

    Base_List<Base_UTF16String> WriteExtensions() const override { return {}; }
};

struct Recognition
{
    const char* Path;
    bool Recognized;
};

TEST (Base_ReaderFileFormatRecognizerTest, MatchesTheLastComponentsExtensionIgnoringCase)
{
    // Slash and backslash both end a folder name, so the dot in scans.ply\bunny belongs to the
    // folder and bunny has no extension. With several dots the last one counts: archive.ply.gz is
    // a .gz.
    const Recognition aCases[] = {
        {"bunny.ply", true},
        {"BUNNY.PLY", true},
        {"bunny.pLy", true},
        {"scan.MESH", true},
        {"/data/scans/bunny.ply", true},
        {"C:\\data\\bunny.PLY", true},
        {"dir.v2/bunny.ply", true},
        {".ply", true},
        {"archive.ply.gz", false},
        {"bunny.plyx", false},
        {"bunny.pl", false},
        {"bunny", false},
        {"bunny.", false},
        {"a.b/c", false},
        {"scans.ply/bunny", false},
        {"scans.ply\\bunny", false},
        {"", false},
        {"bunny.PL\xC3\x9D", false},   // Ý is no ASCII letter: no case folding for it
    };
    const MeshRecognizer aRecognizer;
    for (const Recognition& aCase : aCases) {
        EXPECT_EQ (aRecognizer.RecognizeFileToRead (Base_UTF16String (aCase.Path)), aCase.Recognized)
            << "'" << aCase.Path << "'";
    }
}

} // namespace
} // namespace morvi
