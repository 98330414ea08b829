/*
 * Ties the public reader to the PLY_ReaderImpl holding its state.
 */
#include "PLY_Reader.hpp"

#include "reader/PLY_ReaderImpl.hpp"

namespace morvi {

PLY_Reader::PLY_Reader()
    : Base_Reader (new internal::PLY_ReaderImpl())
{}

PLY_ReaderParameters& PLY_Reader::Parameters()
{
    // The unchecked downcast relies on the constructor having given the base a PLY_ReaderImpl.
    return static_cast<internal::PLY_ReaderImpl*> (Impl())->Parameters();
}

const PLY_ReaderParameters& PLY_Reader::Parameters() const
{
    return static_cast<const internal::PLY_ReaderImpl*> (Impl())->Parameters();
}

} // namespace morvi
