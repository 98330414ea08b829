// An error that a read raised, as the report shows it.
#pragma once

#include "PLY_ErrorPlace.hpp"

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

    // Its kind and place, as the plug-in attached them (Kind Unknown for an
    // exception that carries none).
    morvi::PLY_ErrorPlace Place;

    // Whether the error refuses an element or a property of the header, in
    // the line that Place.Offset names.
    bool IsRefusal() const;

    // What a person should know beside the message, or empty: a header line
    // that fails is a comment or obj_info line, where the header's search
    // for keywords read a word of the comment as a keyword.
    std::string Hint() const;
};

} // namespace morviply
