// The part of the host's own bindings that C# and Java code needs next to
// the plug-in's: the base settings of reader parameters, which tell whether
// two parameters objects share one implementation, and, for Java, which has
// no way of calling a C function directly, the allocator's failure injection.
// An address given here is that of a Base_ReaderParameters, as the plug-in's
// upcast answers it. None of these calls can raise: they read or write a flag
// and a count, so there is no error to report.

#include "Morvi_JavaAddress.hpp"
#include "Morvi_StdCall.hpp"

#include "host/Base_ReaderParameters.hpp"
#include "host/Morvi_Memory.hpp"

#include <jni.h>

#include <cstdint>

#if defined(_WIN32)
#  define MORVICORE_BINDING_EXPORT __declspec(dllexport)
#else
#  define MORVICORE_BINDING_EXPORT __attribute__((visibility("default")))
#endif

using morvi::Base_ReaderParameters;
using morvi::internal::FromJava;

extern "C" {

MORVICORE_BINDING_EXPORT unsigned int MORVI_STDCALL
CSharp_morvi_Base_ReaderParameters_DelayedConversion (void* theParameters)
{
    return static_cast<Base_ReaderParameters*> (theParameters)->DelayedConversion();
}

MORVICORE_BINDING_EXPORT void MORVI_STDCALL
CSharp_morvi_Base_ReaderParameters_SetDelayedConversion (void* theParameters, unsigned int theValue)
{
    static_cast<Base_ReaderParameters*> (theParameters)->SetDelayedConversion (theValue != 0);
}

MORVICORE_BINDING_EXPORT int64_t MORVI_STDCALL
CSharp_morvi_Base_ReaderParameters_UseCount (void* theParameters)
{
    return static_cast<Base_ReaderParameters*> (theParameters)->UseCount();
}

JNIEXPORT jboolean JNICALL
Java_morvi_MorviCoreJNI_Base_1ReaderParameters_1DelayedConversion (JNIEnv*, jclass, jlong theParameters, jobject)
{
    return FromJava<Base_ReaderParameters> (theParameters)->DelayedConversion() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL
Java_morvi_MorviCoreJNI_Base_1ReaderParameters_1SetDelayedConversion (JNIEnv*, jclass, jlong theParameters,
                                                                      jobject, jboolean theValue)
{
    FromJava<Base_ReaderParameters> (theParameters)->SetDelayedConversion (theValue != JNI_FALSE);
}

JNIEXPORT jlong JNICALL
Java_morvi_MorviCoreJNI_Base_1ReaderParameters_1UseCount (JNIEnv*, jclass, jlong theParameters, jobject)
{
    return FromJava<Base_ReaderParameters> (theParameters)->UseCount();
}

JNIEXPORT void JNICALL
Java_morvi_MorviCoreJNI_morvi_1fail_1allocations (JNIEnv*, jclass, jlong theSkip, jlong theCount)
{
    morvi_fail_allocations (theSkip, theCount);
}

} // extern "C"
