#pragma once

#include "host/Base_FileFormatRecognizer.hpp"
#include "host/MorviCore_Export.hpp"

namespace morvi {

// A recognizer for a format that is read: a path is recognised when its
// extension, the part of its last component from the last dot on, equals
// one of Extensions() without regard to ASCII case.
class MORVICORE_EXPORT Base_ReaderFileFormatRecognizer : public Base_FileFormatRecognizer
{
public:
    bool RecognizeFileToRead (const Base_UTF16String& thePath) const override;
};

} // namespace morvi
