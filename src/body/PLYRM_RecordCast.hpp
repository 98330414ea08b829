#pragma once

#include "schema/PLYSchema_BaseEntity.hpp"

#include <type_traits>
#include <typeinfo>

namespace morvi {
namespace internal {

// A driver's view of the record it is given as its own record class, which
// is final: comparing the record's dynamic type with it checks all that
// dynamic_cast would, without walking the class hierarchy for every record.
struct PLYRM_RecordCast
{
    // Throws std::bad_cast for a record of another class.
    template <class Record>
    static Record& To (PLYSchema_BaseEntity& theRecord)
    {
        static_assert (std::is_final<Record>::value, "a record class that is derived from needs dynamic_cast");
        if (typeid (theRecord) != typeid (Record)) {
            throw std::bad_cast();
        }
        return static_cast<Record&> (theRecord);
    }
};

} // namespace internal
} // namespace morvi
