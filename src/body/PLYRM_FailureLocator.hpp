#pragma once

#include "body/PLYRM_BaseDriver.hpp"
#include "body/PLYRM_ElementSkipper.hpp"
#include "body/PLYRM_FailurePlace.hpp"
#include "schema/PLYRM_ByteSource.hpp"
#include "schema/PLYSchema_Element.hpp"
#include "schema/PLYSchema_Format.hpp"
#include "schema/PLYSchema_PropertyPlan.hpp"

#include "PLY_ErrorPlace.hpp"

#include <cstdint>
#include <string>

namespace morvi {
namespace internal {

// Names the place of an error raised while a record was read or passed
// over, and raises the error that the host sees in its stead. The readers
// know nothing of elements or records, and the body loop keeps no position
// per record: once a read has failed, the records before the failed one
// are gone through again from the element's first byte, exactly as the
// failed pass went through them, to find where it began; then that record
// is walked again, property by property, as the plan of the driver or the
// pass-over says its values are taken, up to the value that stopped it.
// This runs on the error path only.
class PLYRM_FailureLocator
{
public:
    // `theSource` as the failed read left it; `theRecord` counted from 0;
    // `theElementStart` the element's first byte.
    PLYRM_FailureLocator (const PLYSchema_Element& theElement, PLYSchema_Format theFormat,
                          const PLYRM_ByteSource& theSource, int64_t theRecord, uint64_t theElementStart);

    // To be called while the error that stopped `theDriver` is handled (a
    // boost::bad_lexical_cast or a PLYRM_ReadError). Throws, carrying the
    // place as a PLY_ErrorInfo:
    //   - for an ASCII value that did not convert, or an ASCII body that
    //     ended, boost::wrapexcept<PLYRM_MalformedValue>, a
    //     boost::bad_lexical_cast;
    //   - for data that ends early, PLYRM_ReadError.
    [[noreturn]] void ThrowForRead (const PLYRM_BaseDriver& theDriver) const;

    // The same for a record of an element passed over by `theSkipper`.
    [[noreturn]] void ThrowForPassOver (const PLYRM_ElementSkipper& theSkipper) const;

private:
    template <typename Step>
    uint64_t RecordStart (const Step& theStep) const;
    [[noreturn]] void Throw (uint64_t theRecordStart, const PLYSchema_PropertyPlan& thePlan) const;

    // The walks of the failed record, taking each property as `thePlan`
    // says the read took it.
    PLYRM_FailurePlace FindAscii (uint64_t theRecordStart, const PLYSchema_PropertyPlan& thePlan) const;
    PLYRM_FailurePlace FindBinary (uint64_t theRecordStart, const PLYSchema_PropertyPlan& thePlan) const;
    PLY_ErrorPlace ErrorPlace (const PLYRM_FailurePlace& thePlace, PLY_ErrorKind theKind) const;

    const PLYSchema_Element& myElement;
    PLYSchema_Format myFormat;
    const PLYRM_ByteSource& mySource;
    int64_t myRecord;
    uint64_t myElementStart;
};

} // namespace internal
} // namespace morvi
