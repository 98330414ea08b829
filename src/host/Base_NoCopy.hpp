#pragma once

#include "host/Base_NoAssignment.hpp"

namespace morvi {

// Base of classes whose objects can be neither copied nor assigned. A derived
// class may still define a copy constructor of its own that builds its base
// part anew.
class Base_NoCopy : public Base_NoAssignment
{
public:
    Base_NoCopy (const Base_NoCopy&) = delete;

protected:
    Base_NoCopy() = default;
    ~Base_NoCopy() = default;
};

} // namespace morvi
