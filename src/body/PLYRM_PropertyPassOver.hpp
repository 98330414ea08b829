#pragma once

#include "schema/PLYRM_ByteSource.hpp"

#include "host/Base_Allocator.hpp"

#include <cstdint>

namespace morvi {
namespace internal {

// Passes over the value (or list) of one declared property that no slot
// reads, so that the rest of the record is read from where the file puts
// it.
class PLYRM_PropertyPassOver
{
public:
    PLYRM_PropertyPassOver (const Base_String& theElement, const Base_String& theProperty);
    virtual ~PLYRM_PropertyPassOver() = default;

    // Throws PLYRM_ReadError, naming the element, the property and the byte
    // offset, when the value is not there; an ASCII list count that does not
    // convert throws boost::bad_lexical_cast, as a list slot's count does.
    virtual void Skip (PLYRM_ByteSource& theSource) const = 0;

protected:
    [[noreturn]] void Fail (const char* theWhat, uint64_t theOffset) const;

private:
    Base_String myElement;
    Base_String myProperty;
};

} // namespace internal
} // namespace morvi
