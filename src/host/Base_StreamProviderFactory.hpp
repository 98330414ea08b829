#pragma once

#include "host/Base_UTF16String.hpp"

#include <memory>

namespace morvi {

// Makes the streams a reader reads a file and its companions from.
template <class Stream>
class Base_StreamProviderFactory
{
public:
    virtual ~Base_StreamProviderFactory() = default;

    // The stream for a path, or null when there is none.
    virtual std::shared_ptr<Stream> Create (const Base_UTF16String& thePath) = 0;
};

} // namespace morvi
