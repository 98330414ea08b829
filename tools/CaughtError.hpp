// An error that a read raised, as the report shows it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace morviply {

class CaughtError
{
public:
    // What the exception is, by its class.
    enum class Category
    {
        OutOfMemory,     // std::bad_alloc
        MalformedValue,  // boost::bad_lexical_cast, or a class derived from it
        ReadError,       // the plug-in's PLYRM_ReadError
        OutOfRange,      // std::out_of_range: a header view cut beyond its end
        Other
    };

    // The exception being handled; to be called inside a catch block.
    static CaughtError Current();

    // The exception's dynamic type, demangled ("std::bad_alloc").
    std::string Type;

    // Its what(); empty for an exception that is no std::exception.
    std::string Message;

    Category Class = Category::Other;

    // The byte offset that a PLYRM_ReadError names.
    std::optional<std::uint64_t> Offset;
};

} // namespace morviply
