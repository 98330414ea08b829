// Fuzzes the whole read as a host runs it: the input written to a file,
// ReadFile, then Transfer into a model, also after a failed read (what was
// read before the failure must reach the model). The errors a read may
// answer with are caught; anything else, and every sanitizer report, ends the
// run.

#include "PLY_Reader.hpp"
#include "PLYRM_ReadError.hpp"

#include "host/Base_UTF16String.hpp"
#include "host/ModelData_Model.hpp"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace {

// One file per fuzzing process, rewritten for every input, so that parallel
// jobs do not share it.
class FuzzInputFile
{
public:
    FuzzInputFile()
    {
        std::string aTemplate = (std::filesystem::temp_directory_path() / "morviply-fuzz-XXXXXX").string();
        const int aFile = mkstemp (aTemplate.data());
        if (aFile < 0) {
            std::perror ("mkstemp");
            std::abort();
        }
        close (aFile);
        myPath = aTemplate;
    }

    FuzzInputFile (const FuzzInputFile&) = delete;
    FuzzInputFile& operator= (const FuzzInputFile&) = delete;

    ~FuzzInputFile() { std::remove (myPath.c_str()); }

    void Write (const uint8_t* theData, std::size_t theSize) const
    {
        std::FILE* aFile = std::fopen (myPath.c_str(), "wb");
        if (!aFile || std::fwrite (theData, 1, theSize, aFile) != theSize || std::fclose (aFile) != 0) {
            std::perror (myPath.c_str());
            std::abort();
        }
    }

    const std::string& Path() const { return myPath; }

private:
    std::string myPath;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, std::size_t theSize)
{
    static const FuzzInputFile theFile;
    theFile.Write (theData, theSize);
    const morvi::Base_UTF16String aPath (theFile.Path().c_str());

    morvi::PLY_Reader aReader;
    try {
        aReader.ReadFile (aPath);
    } catch (const morvi::internal::PLYRM_ReadError&) {
    } catch (const boost::bad_lexical_cast&) {
    } catch (const std::out_of_range&) {
    } catch (const std::bad_alloc&) {
    }
    morvi::ModelData_Model aModel;
    aReader.Transfer (aModel);
    // Goes through the polygons' corners, so that a mesh the converter built
    // wrong is read here.
    if (aModel.NumberOfRoots() != 1) {
        __builtin_trap();
    }
    static_cast<void> (aModel.Root (0).Representation().PolyShape().NumberOfInvalidPolygons());
    return 0;
}
