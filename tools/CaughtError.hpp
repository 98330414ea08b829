// An error that a read raised, as the report shows it.
#pragma once

#include <string>

namespace morviply {

class CaughtError
{
public:
    // The exception being handled; to be called inside a catch block.
    static CaughtError Current();

    // The exception's dynamic type, demangled ("std::bad_alloc").
    std::string Type;

    // Its what(); empty for an exception that is no std::exception.
    std::string Message;
};

} // namespace morviply
