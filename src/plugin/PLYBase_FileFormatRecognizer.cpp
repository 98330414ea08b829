/*
 * Answers which file types the plug-in handles from constants alone: one extension to read, none
 * to write.
 */
#include "plugin/PLYBase_FileFormatRecognizer.hpp"

namespace morvi {
namespace internal {

bool PLYBase_FileFormatRecognizer::RecognizeFileToWrite (const Base_UTF16String&) const
{
    return false;
}

Base_List<Base_UTF16String> PLYBase_FileFormatRecognizer::Extensions() const
{
    return Base_List<Base_UTF16String> {Base_UTF16String (u".ply")};
}

Base_List<Base_UTF16String> PLYBase_FileFormatRecognizer::WriteExtensions() const
{
    // Empty to agree with RecognizeFileToWrite, which refuses every path.
    return Base_List<Base_UTF16String>();
}

} // namespace internal
} // namespace morvi
