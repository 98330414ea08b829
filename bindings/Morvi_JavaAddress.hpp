// Java code holds a native object as its address in a jlong.
#pragma once

#include <jni.h>

#include <cstdint>

namespace morvi {
namespace internal {

template <class T>
T* FromJava (jlong theAddress)
{
    return reinterpret_cast<T*> (static_cast<std::intptr_t> (theAddress));
}

inline jlong ToJava (const void* theObject)
{
    return static_cast<jlong> (reinterpret_cast<std::intptr_t> (theObject));
}

} // namespace internal
} // namespace morvi
