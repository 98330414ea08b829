#pragma once

#include "host/Base_Allocator.hpp"
#include "host/Base_ReaderFileFormatRecognizer.hpp"
#include "host/Base_UTF16String.hpp"

namespace morvi {
namespace internal {

// Recognises PLY files by the extension ".ply", as the host matches it
// (without regard to case). Files are only read, never written.
class PLYBase_FileFormatRecognizer : public Base_ReaderFileFormatRecognizer
{
public:
    bool RecognizeFileToWrite (const Base_UTF16String& thePath) const override;
    Base_List<Base_UTF16String> Extensions() const override;
    Base_List<Base_UTF16String> WriteExtensions() const override;
};

} // namespace internal
} // namespace morvi
