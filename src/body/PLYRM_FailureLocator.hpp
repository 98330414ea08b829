#pragma once

#include "body/PLYRM_FailurePlace.hpp"
#include "schema/PLYRM_ByteSource.hpp"
#include "schema/PLYSchema_Element.hpp"
#include "schema/PLYSchema_Format.hpp"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include <cstdint>

namespace morvi {
namespace internal {

// Names the place of an error raised while a record was read or passed
// over. The readers know nothing of elements or records, and the body loop
// keeps no position per record: once a read has failed, the body loop finds
// where the record began, and the record is walked again from there,
// property by property, up to the value that stopped it. This runs on the
// error path only.
class PLYRM_FailureLocator
{
public:
    // `theSource` as the failed read left it; `theRecord` counted from 0.
    PLYRM_FailureLocator (const PLYSchema_Element& theElement, PLYSchema_Format theFormat,
                          const PLYRM_ByteSource& theSource, int64_t theRecord, uint64_t theRecordStart);

    // An ASCII value that did not convert, or an ASCII body that ended:
    // throws PLYRM_MalformedValue, a boost::bad_lexical_cast.
    [[noreturn]] void ThrowMalformed (const boost::bad_lexical_cast& theError) const;

    // Data that ends early, or a value passed over that is not there:
    // throws PLYRM_ReadError.
    [[noreturn]] void ThrowReadError() const;

    // The line, counted from 1, that holds byte `theOffset`; a line ends in
    // LF, CR LF or a lone CR.
    static uint64_t LineOf (const char* theData, uint64_t theOffset);

private:
    PLYRM_FailurePlace Find() const;
    PLYRM_FailurePlace FindAscii() const;
    PLYRM_FailurePlace FindBinary() const;
    int64_t ReadCount (uint64_t thePosition, const PLYSchema_Property& theProperty, int32_t theIndex) const;
    std::string Message (const PLYRM_FailurePlace& thePlace) const;
    uint64_t Line (const PLYRM_FailurePlace& thePlace) const;

    const PLYSchema_Element& myElement;
    PLYSchema_Format myFormat;
    const PLYRM_ByteSource& mySource;
    int64_t myRecord;
    uint64_t myRecordStart;
};

} // namespace internal
} // namespace morvi
