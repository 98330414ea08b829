/*
 * Routes factory allocation and release through the host allocator, which the virtual destructor
 * makes hold for a delete through the base pointer too.
 */
#include "host/Base_ConverterExportedFactory.hpp"

#include "host/Morvi_Memory.hpp"

#include <new>

namespace morvi {

Base_ConverterExportedFactory::~Base_ConverterExportedFactory() = default;

void* Base_ConverterExportedFactory::operator new (std::size_t theSize)
{
    void* aBlock = morvi_malloc (theSize);
    if (!aBlock) {
        // An operator new that may throw must not return null, as the object would be constructed
        // there.
        throw std::bad_alloc();
    }
    return aBlock;
}

void Base_ConverterExportedFactory::operator delete (void* theBlock) noexcept
{
    morvi_free (theBlock);
}

} // namespace morvi
