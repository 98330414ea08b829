#pragma once

#include "host/Base_Allocator.hpp"
#include "host/Base_UTF16String.hpp"
#include "host/MorviCore_Export.hpp"

namespace morvi {

// Tells whether a file is one that a format reads or writes.
class MORVICORE_EXPORT Base_FileFormatRecognizer
{
public:
    virtual bool RecognizeFileToRead (const Base_UTF16String& thePath) const = 0;
    virtual bool RecognizeFileToWrite (const Base_UTF16String& thePath) const = 0;

    // File name extensions that the format reads, with the leading dot.
    virtual Base_List<Base_UTF16String> Extensions() const = 0;

    // File name extensions that the format writes, with the leading dot.
    virtual Base_List<Base_UTF16String> WriteExtensions() const = 0;

    virtual ~Base_FileFormatRecognizer();
};

} // namespace morvi
