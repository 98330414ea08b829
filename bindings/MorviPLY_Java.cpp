// The native methods of the Java class morvi.MorviPLYJNI, through which Java
// code creates and uses PLY_Reader and PLY_ReaderParameters. Objects travel
// as addresses in a jlong; errors are raised as Java exceptions, which the
// virtual machine throws once the native method returns.

#include "MorviPLY_BindingObjects.hpp"
#include "MorviPLY_ContainExceptions.hpp"
#include "Morvi_JavaAddress.hpp"
#include "PLY_Reader.hpp"
#include "PLY_ReaderParameters.hpp"

#include <jni.h>

#include <cstdint>

using morvi::Base_Reader;
using morvi::Base_ReaderParameters;
using morvi::PLY_Reader;
using morvi::PLY_ReaderParameters;
using morvi::internal::ContainExceptions;
using morvi::internal::DeleteBindingObject;
using morvi::internal::FromJava;
using morvi::internal::NewBindingObject;
using morvi::internal::ToJava;

namespace {

enum JavaExceptionCode : int32_t
{
    JavaOutOfMemoryError = 1,
    JavaRuntimeException = 3,
    JavaNullPointerException = 7
};

struct JavaException
{
    int32_t Code;
    const char* ClassPath;
};

// Searched from the top; the entry of code 0 ends the table and stands for
// every code that is not in it.
const JavaException theJavaExceptions[] = {
    {1, "java/lang/OutOfMemoryError"},
    {2, "java/io/IOException"},
    {3, "java/lang/RuntimeException"},
    {4, "java/lang/IndexOutOfBoundsException"},
    {5, "java/lang/ArithmeticException"},
    {6, "java/lang/IllegalArgumentException"},
    {7, "java/lang/NullPointerException"},
    {8, "java/lang/RuntimeException"},
    {9, "java/lang/UnknownError"},
    {10, "java/lang/IllegalStateException"},
    {0, "java/lang/UnknownError"}
};

// Leaves a new exception pending in theEnv, replacing any pending one. A
// class that cannot be found leaves the lookup's own error pending instead.
void ThrowJavaException (JNIEnv* theEnv, int32_t theCode, const char* theMessage)
{
    const JavaException* anEntry = theJavaExceptions;
    while (anEntry->Code != theCode && anEntry->Code != 0) {
        ++anEntry;
    }
    theEnv->ExceptionClear();
    if (jclass aClass = theEnv->FindClass (anEntry->ClassPath)) {
        theEnv->ThrowNew (aClass, theMessage);
    }
}

template <class Work>
auto Contained (JNIEnv* theEnv, Work theWork) -> decltype (theWork())
{
    return ContainExceptions (theWork, [theEnv] (bool theOutOfMemory, const char* theMessage) {
        ThrowJavaException (theEnv, theOutOfMemory ? JavaOutOfMemoryError : JavaRuntimeException, theMessage);
    });
}

} // namespace

extern "C" {

JNIEXPORT jlong JNICALL Java_morvi_MorviPLYJNI_new_1PLY_1ReaderParameters (JNIEnv* theEnv, jclass)
{
    return Contained (theEnv, [] { return ToJava (NewBindingObject<PLY_ReaderParameters>()); });
}

JNIEXPORT void JNICALL Java_morvi_MorviPLYJNI_delete_1PLY_1ReaderParameters (JNIEnv*, jclass, jlong theParameters)
{
    DeleteBindingObject (FromJava<PLY_ReaderParameters> (theParameters));
}

JNIEXPORT jlong JNICALL Java_morvi_MorviPLYJNI_new_1PLY_1Reader (JNIEnv* theEnv, jclass)
{
    return Contained (theEnv, [] { return ToJava (NewBindingObject<PLY_Reader>()); });
}

JNIEXPORT void JNICALL Java_morvi_MorviPLYJNI_delete_1PLY_1Reader (JNIEnv*, jclass, jlong theReader)
{
    DeleteBindingObject (FromJava<PLY_Reader> (theReader));
}

JNIEXPORT jlong JNICALL Java_morvi_MorviPLYJNI_PLY_1Reader_1Parameters (JNIEnv* theEnv, jclass,
                                                                        jlong theReader, jobject)
{
    return Contained (theEnv, [theReader] {
        return ToJava (NewBindingObject<PLY_ReaderParameters> (FromJava<PLY_Reader> (theReader)->Parameters()));
    });
}

JNIEXPORT void JNICALL Java_morvi_MorviPLYJNI_PLY_1Reader_1SetParameters (JNIEnv* theEnv, jclass,
                                                                          jlong theReader, jobject,
                                                                          jlong theParameters, jobject)
{
    if (!theParameters) {
        ThrowJavaException (theEnv, JavaNullPointerException, "morvi::PLY_ReaderParameters & reference is null");
        return;
    }
    Contained (theEnv, [theReader, theParameters] {
        FromJava<PLY_Reader> (theReader)->SetParameters (*FromJava<PLY_ReaderParameters> (theParameters));
    });
}

JNIEXPORT jlong JNICALL Java_morvi_MorviPLYJNI_PLY_1Reader_1SWIGUpcast (JNIEnv*, jclass, jlong theReader)
{
    return ToJava (static_cast<Base_Reader*> (FromJava<PLY_Reader> (theReader)));
}

JNIEXPORT jlong JNICALL Java_morvi_MorviPLYJNI_PLY_1ReaderParameters_1SWIGUpcast (JNIEnv*, jclass,
                                                                                  jlong theParameters)
{
    return ToJava (static_cast<Base_ReaderParameters*> (FromJava<PLY_ReaderParameters> (theParameters)));
}

} // extern "C"
