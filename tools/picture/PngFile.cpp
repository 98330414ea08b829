/*
 * Writes an RGB picture to disk by giving libpng a table of pointers into the picture's own rows.
 * Write builds that table and owns the file handle, while WriteRows makes the libpng calls. A
 * libpng error runs KeepError, which stores the text in Write's string and jumps back into
 * WriteRows; that returns false, and Write closes the file before it throws.
 */
#include "tools/picture/PngFile.hpp"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace morviply {

namespace {

// libpng reports its errors by a long jump out of the failing call; the
// text is kept until then.
void KeepError (png_structp thePng, png_const_charp theMessage)
{
    std::string* aText = static_cast<std::string*> (png_get_error_ptr (thePng));
    *aText = theMessage;
    png_longjmp (thePng, 1);
}

// Kept apart from Write so that no object with a destructor lives in the
// frame that the long jump leaves.
bool WriteRows (std::FILE* theFile, const RgbImage& theImage, png_bytep* theRows, std::string& theError)
{
    png_structp aPng = png_create_write_struct (PNG_LIBPNG_VER_STRING, &theError, &KeepError, nullptr);
    if (!aPng) {
        theError = "libpng could not start";
        return false;
    }
    png_infop anInfo = png_create_info_struct (aPng);
    // The jump target has to be set before the writing calls below, since KeepError jumps to it.
    // Both pointers get their values before setjmp and are not changed by the code between, so the
    // clean-up can rely on them.
    if (!anInfo || setjmp (png_jmpbuf (aPng))) {
        png_destroy_write_struct (&aPng, &anInfo);
        return false;
    }
    png_init_io (aPng, theFile);
    png_set_IHDR (aPng, anInfo, static_cast<png_uint_32> (theImage.Width),
                  static_cast<png_uint_32> (theImage.Height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                  PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter (aPng, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info (aPng, anInfo);
    png_write_image (aPng, theRows);
    png_write_end (aPng, nullptr);
    png_destroy_write_struct (&aPng, &anInfo);
    return true;
}

} // namespace

void PngFile::Write (const std::string& thePath, const RgbImage& theImage)
{
    std::vector<png_bytep> aRows;
    for (int y = 0; y < theImage.Height; ++y) {
        aRows.push_back (const_cast<png_bytep> (theImage.Row (y)));
    }
    std::FILE* aFile = std::fopen (thePath.c_str(), "wb");
    if (!aFile) {
        throw std::runtime_error (thePath + ": cannot be written: " + std::strerror (errno));
    }
    std::string anError;
    const bool aWritten = WriteRows (aFile, theImage, aRows.data(), anError);
    // Closing flushes what is still buffered, so a full disk may show up here although WriteRows
    // succeeded; errno then holds the cause.
    const bool aClosed = std::fclose (aFile) == 0;
    if (!aWritten || !aClosed) {
        throw std::runtime_error (thePath + ": cannot be written: "
                                  + (aWritten ? std::string (std::strerror (errno)) : anError));
    }
}

} // namespace morviply
