#pragma once

#include "PLYRM_ReadError.hpp"
#include "PLY_ErrorPlace.hpp"

#include <boost/exception/exception.hpp>
#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include <string>

namespace morvi {
namespace internal {

// An ASCII value of the body that does not convert, or an ASCII body that
// ends before a value. It stays a boost::bad_lexical_cast, as the conversion
// raised it, and adds where: what() names the element, the record, the
// property, the line and the byte offset, and the place travels with it as
// a PLY_ErrorInfo. It is raised through boost::throw_exception, as every
// error of Boost is, so that what reaches a host is a
// boost::wrapexcept<PLYRM_MalformedValue>.
class PLYRM_MalformedValue : public boost::bad_lexical_cast, public boost::exception
{
public:
    PLYRM_MalformedValue (const boost::bad_lexical_cast& theCause, const std::string& theMessage,
                          const PLY_ErrorPlace& thePlace)
        : boost::bad_lexical_cast (theCause.source_type(), theCause.target_type()),
          myMessage (PLYRM_ReadError::Located (theMessage, thePlace.Offset.value_or (0), thePlace.Line.value_or (0)))
    {
        *this << PLY_ErrorInfo (thePlace);
    }

    const char* what() const noexcept override { return myMessage.c_str(); }

private:
    std::string myMessage;
};

} // namespace internal
} // namespace morvi
