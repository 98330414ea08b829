/*
 * Supplies the fallback reads: the three ReadFile forms ignore their arguments and answer false,
 * so a form that a format does not override reports failure.
 */
#include "host/Base_Reader_Private.hpp"

namespace morvi {
namespace internal {

Base_Reader_Private::~Base_Reader_Private() = default;

bool Base_Reader_Private::ReadFile (const std::shared_ptr<Base_StreamProviderFactory<std::istream>>&,
                                    const Base_UTF16String&)
{
    return false;
}

bool Base_Reader_Private::ReadFile (std::istream&)
{
    return false;
}

bool Base_Reader_Private::ReadFile (const Base_UTF16String&)
{
    return false;
}

} // namespace internal
} // namespace morvi
