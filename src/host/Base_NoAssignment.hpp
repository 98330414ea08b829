#pragma once

namespace morvi {

// Base of classes whose objects cannot be assigned.
class Base_NoAssignment
{
public:
    Base_NoAssignment& operator= (const Base_NoAssignment&) = delete;

protected:
    Base_NoAssignment() = default;
    Base_NoAssignment (const Base_NoAssignment&) = default;
    ~Base_NoAssignment() = default;
};

} // namespace morvi
