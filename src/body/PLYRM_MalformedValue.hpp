#pragma once

#include "PLYRM_ReadError.hpp"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include <cstdint>
#include <string>

namespace morvi {
namespace internal {

// An ASCII value of the body that does not convert, or an ASCII body that
// ends before a value. It stays a boost::bad_lexical_cast, as the conversion
// raised it, and adds where: what() names the element, the record, the
// property, the line and the byte offset.
class PLYRM_MalformedValue : public boost::bad_lexical_cast
{
public:
    PLYRM_MalformedValue (const boost::bad_lexical_cast& theCause, const std::string& theMessage,
                          uint64_t theOffset, uint64_t theLine)
        : boost::bad_lexical_cast (theCause.source_type(), theCause.target_type()),
          myMessage (PLYRM_ReadError::Located (theMessage, theOffset, theLine)),
          myOffset (theOffset),
          myLine (theLine)
    {}

    const char* what() const noexcept override { return myMessage.c_str(); }

    uint64_t Offset() const { return myOffset; }
    uint64_t Line() const { return myLine; }

private:
    std::string myMessage;
    uint64_t myOffset;
    uint64_t myLine;
};

} // namespace internal
} // namespace morvi
