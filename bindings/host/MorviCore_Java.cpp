// The native methods of the Java class morvi.MorviCoreJNI: the host's
// classes as Java code uses them next to the plug-in's (a reader's reading,
// transfer and progress; the model it fills; the base settings of reader
// parameters) and, for tests, the allocator's failure injection. Objects
// travel as addresses in a jlong: a reader's and a parameters object's are
// those of their host base, as the plug-in's upcasts answer them. Whatever
// C++ throws is raised as a Java exception when the method returns; strings
// cross as UTF-16.

#include "MorviCore_BindingError.hpp"
#include "MorviCore_BindingText.hpp"
#include "MorviCore_NewHandle.hpp"
#include "MorviCore_ProgressStatusHandle.hpp"
#include "Morvi_JavaAddress.hpp"

#include "host/Base_Reader.hpp"
#include "host/Base_ReaderParameters.hpp"
#include "host/Base_UTF16String.hpp"
#include "host/ModelData_IndexedTriangleSet.hpp"
#include "host/ModelData_Model.hpp"
#include "host/ModelData_Part.hpp"
#include "host/ModelData_PolyRepresentation.hpp"
#include "host/Morvi_Memory.hpp"

#include <jni.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

using morvi::Base_ProgressStatus;
using morvi::PLY_ErrorPlace;
using morvi::Base_Reader;
using morvi::Base_ReaderParameters;
using morvi::Base_UTF16String;
using morvi::ModelData_IndexedTriangleSet;
using morvi::ModelData_Model;
using morvi::ModelData_Part;
using morvi::ModelData_PolyRepresentation;
using morvi::internal::BindingError;
using morvi::internal::BindingErrorKind;
using morvi::internal::BindingText;
using morvi::internal::CatchBindingErrors;
using morvi::internal::DeleteBindingObject;
using morvi::internal::FromJava;
using morvi::internal::ManagedLength;
using morvi::internal::MorviCore_ProgressStatusHandle;
using morvi::internal::NewHandle;
using morvi::internal::NonNull;
using morvi::internal::ToJava;

namespace {

// By BindingErrorKind.
const char* const theJavaClasses[] = {
    "java/lang/RuntimeException",
    "java/lang/OutOfMemoryError",
    "morvi/PLY_ReadError",
    "morvi/BadLexicalCastException",
    "java/lang/IndexOutOfBoundsException",
    "java/lang/IllegalArgumentException",
    "java/lang/ClassCastException",
    "java/lang/NullPointerException",
    "morvi/PLY_OutOfRangeError"
};

// The classes that take the error's place beside its message.
bool IsPlaced (BindingErrorKind theKind)
{
    // JavaError picks the constructor by this answer, so each class named here must have one that
    // takes a message and a morvi.ErrorPlace, and each of the others one that takes a message
    // alone.
    return theKind == BindingErrorKind::ReadError || theKind == BindingErrorKind::BadLexicalCast
           || theKind == BindingErrorKind::PlacedOutOfRange;
}

// A new Java string of theText, cut as BindingText cuts it; null for
// theText null, or with the virtual machine's error pending.
jstring JavaText (JNIEnv* theEnv, const char* theText)
{
    // A null answer therefore has two meanings, and a caller that may pass null must ask
    // ExceptionCheck which of them it got.
    if (!theText) {
        return nullptr;
    }
    const Base_UTF16String aText = BindingText (theText);
    // NewString is given the length and needs no terminator. BindingText has already bounded the
    // text, so ManagedLength serves here to narrow the length to a jsize.
    return theEnv->NewString (reinterpret_cast<const jchar*> (aText.Data()), ManagedLength (aText.Length(), "characters"));
}

jstring JavaText (JNIEnv* theEnv, const std::optional<std::string>& theText)
{
    // Passes an absent text on as a null pointer, so that it arrives in Java as null and not as an
    // empty string.
    return JavaText (theEnv, theText ? theText->c_str() : nullptr);
}

// A value of the place, -1 where it is not known.
template <class Value>
jlong JavaNumber (const std::optional<Value>& theValue)
{
    // The result is a jlong for every value type, which the variadic NewObject call in JavaPlace
    // relies on.
    return theValue ? static_cast<jlong> (*theValue) : -1;
}

// A new morvi.ErrorPlace of thePlace, or null with the virtual machine's
// error pending.
jobject JavaPlace (JNIEnv* theEnv, const PLY_ErrorPlace& thePlace)
{
    // A class that is not found leaves its error pending, so the method lookup below is skipped
    // for a null aClass.
    const jclass aClass = theEnv->FindClass ("morvi/ErrorPlace");
    const jmethodID aConstructor =
        aClass ? theEnv->GetMethodID (aClass, "<init>",
                                      "(IJLjava/lang/String;Ljava/lang/String;JJILjava/lang/String;"
                                      "Ljava/lang/String;JJ)V")
               : nullptr;
    // Covers both failures, a missing class and a missing constructor; either way the virtual
    // machine already holds the error.
    if (!aConstructor) {
        return nullptr;
    }
    // No JNI call may follow one that left an error pending.
    jstring aTexts[4] = {};
    // The order here is the order in which the four names are unpacked below.
    const std::optional<std::string>* const aFields[4] = {&thePlace.HeaderText, &thePlace.Element,
                                                          &thePlace.PropertyName, &thePlace.PropertyType};
    for (int i = 0; i < 4; ++i) {
        aTexts[i] = JavaText (theEnv, *aFields[i]);
        // A null text alone does not show a failure, as an unknown field gives null too; only a
        // pending exception does.
        if (theEnv->ExceptionCheck()) {
            return nullptr;
        }
    }
    // Unpacks a copy of the array by position: aTexts[0] is the header text and aTexts[3] the
    // property type.
    const auto [aHeaderText, anElement, aPropertyName, aPropertyType] = aTexts;
    // The arguments are variadic, so the compiler does not check them against the signature above.
    // Their order and widths must match it: a jint for each I, a jlong for each J and a reference
    // for each String. The casts to jint and the jlong from JavaNumber see to that.
    return theEnv->NewObject (aClass, aConstructor, static_cast<jint> (thePlace.Kind), JavaNumber (thePlace.HeaderLine),
                              aHeaderText, anElement, JavaNumber (thePlace.Record), JavaNumber (thePlace.RecordCount),
                              static_cast<jint> (thePlace.Property.value_or (-1)), aPropertyName, aPropertyType,
                              JavaNumber (thePlace.Line), JavaNumber (thePlace.Offset));
}

// The Java form of theError, or null with the virtual machine's error
// pending.
jobject JavaError (JNIEnv* theEnv, const BindingError& theError)
{
    // The kind is used as an index without a test, so theJavaClasses must have an entry for each
    // enumerator, in the order of their numbers: PlacedOutOfRange, which is 8, takes the ninth,
    // morvi/PLY_OutOfRangeError. A new kind needs a new entry in the same place.
    const jclass aClass = theEnv->FindClass (theJavaClasses[static_cast<int> (theError.Kind)]);
    if (!aClass) {
        return nullptr;
    }
    const jstring aMessage = JavaText (theEnv, theError.Message);
    // CatchBindingErrors hands over a message with every error, so null here means that the Java
    // string could not be made.
    if (!aMessage) {
        return nullptr;
    }
    if (!IsPlaced (theError.Kind)) {
        const jmethodID aConstructor = theEnv->GetMethodID (aClass, "<init>", "(Ljava/lang/String;)V");
        return aConstructor ? theEnv->NewObject (aClass, aConstructor, aMessage) : nullptr;
    }
    // Place may throw std::bad_alloc, which ThrowJava catches. A null aPlace skips the constructor
    // lookup, because JavaPlace has left an error pending.
    const jobject aPlace = JavaPlace (theEnv, theError.Place());
    const jmethodID aConstructor =
        aPlace ? theEnv->GetMethodID (aClass, "<init>", "(Ljava/lang/String;Lmorvi/ErrorPlace;)V") : nullptr;
    return aConstructor ? theEnv->NewObject (aClass, aConstructor, aMessage, aPlace) : nullptr;
}

// Leaves the Java form of theError pending. An exception that is pending
// already (one that an observer threw, say) came first and is kept; should
// the Java objects not be made, the virtual machine's own error is left
// pending instead, and an error of the native side's memory is raised as
// an OutOfMemoryError.
void ThrowJava (JNIEnv* theEnv, const BindingError& theError) noexcept
{
    // This also keeps the JNI calls below legal, since FindClass and NewObject must not be called
    // with an exception pending. After an observer threw during ReadFile, the reader's own error
    // is dropped here in favour of the observer's.
    if (theEnv->ExceptionCheck()) {
        return;
    }
    jobject anException = nullptr;
    // The function is noexcept, and the conversions to UTF-16 inside JavaError may run out of
    // memory.
    try {
        anException = JavaError (theEnv, theError);
    } catch (...) {
        // The message is a literal, so the native side needs no memory for it. If even this class
        // cannot be found, the error that FindClass raised stays pending.
        if (const jclass anOutOfMemory = theEnv->FindClass ("java/lang/OutOfMemoryError")) {
            theEnv->ThrowNew (anOutOfMemory, "std::bad_alloc");
        }
        return;
    }
    // Null means that JavaError has left an error pending, and that error is what the Java caller
    // then sees.
    if (anException) {
        theEnv->Throw (static_cast<jthrowable> (anException));
    }
}

template <class Work>
auto Guarded (JNIEnv* theEnv, Work theWork) noexcept -> decltype (theWork())
{
    // Throw only marks the exception as pending. The native method still returns normally, with
    // the value-initialised result, and the virtual machine raises the exception on the way back
    // into Java, where that result is never seen.
    return CatchBindingErrors (theWork, [theEnv] (const BindingError& theError) { ThrowJava (theEnv, theError); });
}

template <class T>
T& Object (jlong theAddress, const char* theMessage)
{
    // The jlong carries no type, so T must be the type whose address Java was given: for a reader
    // the Base_Reader, for a progress status the MorviCore_ProgressStatusHandle and not the
    // Base_ProgressStatus inside it.
    return NonNull (FromJava<T> (theAddress), theMessage);
}

Base_UTF16String ToUTF16 (JNIEnv* theEnv, jstring theText)
{
    if (!theText) {
        throw morvi::internal::BindingNullArgument ("null string");
    }
    // Counts UTF-16 code units, not characters: one outside the basic plane counts as two.
    const jsize aLength = theEnv->GetStringLength (theText);
    Base_UTF16String::StorageType aUnits (static_cast<std::size_t> (aLength), u'\0');
    // The region is copied into native memory, so there is nothing to give back to the virtual
    // machine when the check below throws.
    theEnv->GetStringRegion (theText, 0, aLength, reinterpret_cast<jchar*> (&aUnits[0]));
    // The host's string ends at the first zero unit, which would make the
    // path name another file.
    if (aUnits.find (u'\0') != Base_UTF16String::StorageType::npos) {
        // Becomes an IllegalArgumentException. An empty string passes the check and goes on as an
        // empty path.
        throw std::invalid_argument ("a path must not hold the character U+0000");
    }
    return Base_UTF16String (aUnits.c_str());
}

// The length of a Java array of theCount items of theWidth values each.
jsize ArrayLength (std::size_t theCount, std::size_t theWidth, const char* theWhat)
{
    // Dividing the limit avoids a product that could overflow. For three values a point,
    // 2147483647 / 3 is 715827882: that many points give 2147483646 values and fit, and one more
    // point throws.
    if (theCount > static_cast<std::size_t> (std::numeric_limits<jsize>::max()) / theWidth) {
        // std::length_error has no handler of its own in CatchBindingErrors, so it arrives in Java
        // as a RuntimeException.
        throw std::length_error (std::string ("too many ") + theWhat + " for one Java array");
    }
    return static_cast<jsize> (theCount * theWidth);
}

// A new Java int array holding theCount values, or null with the virtual
// machine's error pending.
jintArray IntArray (JNIEnv* theEnv, const int32_t* theValues, std::size_t theCount, const char* theWhat)
{
    // Checked before the array is made, so that an oversized count fails with this message and not
    // in the allocation.
    const jsize aLength = ArrayLength (theCount, 1, theWhat);
    const jintArray anArray = theEnv->NewIntArray (aLength);
    // An empty set gives an array of length 0, not null, and theValues is then never looked at.
    if (anArray && aLength > 0) {
        theEnv->SetIntArrayRegion (anArray, 0, aLength, reinterpret_cast<const jint*> (theValues));
    }
    return anArray;
}

const char* const theReaderNull = "morvi::Base_Reader & reference is null";
const char* const theStatusNull = "morvi::Base_ProgressStatus & reference is null";
const char* const theModelNull = "morvi::ModelData_Model & reference is null";
const char* const thePartNull = "morvi::ModelData_Part & reference is null";
const char* const theRepresentationNull = "morvi::ModelData_PolyRepresentation & reference is null";
const char* const theSetNull = "morvi::ModelData_IndexedTriangleSet & reference is null";

ModelData_IndexedTriangleSet& TriangleSet (jlong theAddress)
{
    return Object<ModelData_IndexedTriangleSet> (theAddress, theSetNull);
}

// The observer that Java code sets on a progress status: a java.util.function
// .DoubleConsumer, called on the reading thread.
struct JavaObserver
{
    // The virtual machine is kept rather than a JNIEnv, because a JNIEnv is valid only on its own
    // thread, and the read may run on another one than the thread that set the observer.
    JavaVM* VM;
    jobject Consumer;      // a global reference
    // Found once, when the observer is set. A method ID lasts as long as its class is loaded, and
    // the global reference to the consumer sees to that.
    jmethodID Accept;
    // Lets ObserveInJava cancel the read on its own, with no use of the handle that Java code may
    // close in the meantime.
    Base_ProgressStatus Status;
};

void ObserveInJava (double theValue, void* theContext)
{
    JavaObserver& anObserver = *static_cast<JavaObserver*> (theContext);
    // Each call fetches the environment of the thread it runs on; nothing is carried over from the
    // thread that set the observer.
    JNIEnv* anEnv = nullptr;
    // A read on a thread the virtual machine does not know has no one to
    // tell; after an observer threw, its exception waits for the read to end.
    if (anObserver.VM->GetEnv (reinterpret_cast<void**> (&anEnv), JNI_VERSION_1_6) != JNI_OK
        || anEnv->ExceptionCheck()) {
        return;
    }
    // The status lets go of anObserver only after this call has returned,
    // even when the observer closes the handle that set it.
    anEnv->CallVoidMethod (anObserver.Consumer, anObserver.Accept, static_cast<jdouble> (theValue));
    // An exception thrown by the consumer does not leave CallVoidMethod as a C++ one; it only
    // becomes pending, and without this question the read would run on to its end.
    if (anEnv->ExceptionCheck()) {
        // The read stops at its next poll, and ReadFile throws what the
        // observer threw.
        anObserver.Status.Cancel();
    }
}

// Called where the status lets go of the observer last: on a Java thread
// that removed it, or on the reading thread after its last call, which is
// attached for the moment if the virtual machine does not know it (a
// native thread reading with a status that Java code observes).
void ReleaseJavaObserver (void* theContext)
{
    JavaObserver* anObserver = static_cast<JavaObserver*> (theContext);
    JNIEnv* anEnv = nullptr;
    // Asked first because only a thread that this function attached may be detached again:
    // detaching one that is running Java code is not allowed.
    const jint aState = anObserver->VM->GetEnv (reinterpret_cast<void**> (&anEnv), JNI_VERSION_1_6);
    if (aState == JNI_OK) {
        anEnv->DeleteGlobalRef (anObserver->Consumer);
    } else if (aState == JNI_EDETACHED
               && anObserver->VM->AttachCurrentThreadAsDaemon (reinterpret_cast<void**> (&anEnv), nullptr) == JNI_OK) {
        // The daemon form of attaching keeps this thread from holding up the virtual machine's
        // shutdown. The reference must go before the thread is detached, as anEnv is not valid
        // afterwards.
        anEnv->DeleteGlobalRef (anObserver->Consumer);
        anObserver->VM->DetachCurrentThread();
    }
    // Comes last, since both branches above still read VM and Consumer from the object.
    DeleteBindingObject (anObserver);
}

} // namespace

extern "C" {

// --- Base_ReaderParameters ---------------------------------------------------

JNIEXPORT jboolean JNICALL
Java_morvi_MorviCoreJNI_Base_1ReaderParameters_1DelayedConversion (JNIEnv*, jclass, jlong theParameters, jobject)
{
    // The address is used without a null test and outside Guarded, so it must be that of a live
    // object. The unnamed jobject is not read, but as an argument of a native method it stays
    // reachable until the method returns, and so cannot be collected in the middle of the call.
    return FromJava<Base_ReaderParameters> (theParameters)->DelayedConversion() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL
Java_morvi_MorviCoreJNI_Base_1ReaderParameters_1SetDelayedConversion (JNIEnv*, jclass, jlong theParameters,
                                                                      jobject, jboolean theValue)
{
    // Compared with JNI_FALSE, so that any nonzero jboolean counts as true.
    FromJava<Base_ReaderParameters> (theParameters)->SetDelayedConversion (theValue != JNI_FALSE);
}

JNIEXPORT jlong JNICALL
Java_morvi_MorviCoreJNI_Base_1ReaderParameters_1UseCount (JNIEnv*, jclass, jlong theParameters, jobject)
{
    return FromJava<Base_ReaderParameters> (theParameters)->UseCount();
}

// --- Base_Reader ---------------------------------------------------------------

JNIEXPORT jboolean JNICALL
Java_morvi_MorviCoreJNI_Base_1Reader_1ReadFile (JNIEnv* theEnv, jclass, jlong theReader, jobject, jstring thePath)
{
    return Guarded (theEnv, [&] {
        // Converted before the reader's address is tested, so a null path is reported first when
        // both are missing.
        const Base_UTF16String aPath = ToUTF16 (theEnv, thePath);
        // When ReadFile throws, or an observer threw during it, an exception is pending and Java
        // never sees the boolean. A false that does reach Java is therefore the reader's own
        // answer.
        return Object<Base_Reader> (theReader, theReaderNull).ReadFile (aPath) ? JNI_TRUE : JNI_FALSE;
    });
}

JNIEXPORT jboolean JNICALL
Java_morvi_MorviCoreJNI_Base_1Reader_1Transfer (JNIEnv* theEnv, jclass, jlong theReader, jobject, jlong theModel,
                                                jobject)
{
    return Guarded (theEnv, [&] {
        // Both addresses are tested before Transfer starts, so a null one leaves the model as it
        // was.
        ModelData_Model& aModel = Object<ModelData_Model> (theModel, theModelNull);
        return Object<Base_Reader> (theReader, theReaderNull).Transfer (aModel) ? JNI_TRUE : JNI_FALSE;
    });
}

JNIEXPORT jlong JNICALL
Java_morvi_MorviCoreJNI_Base_1Reader_1ProgressStatus (JNIEnv* theEnv, jclass, jlong theReader, jobject)
{
    return Guarded (theEnv, [&] {
        // Java owns the new handle and must pass it to delete_Base_ProgressStatus; asking twice
        // gives two handles to free.
        return ToJava (NewHandle<MorviCore_ProgressStatusHandle> (
            Object<Base_Reader> (theReader, theReaderNull).ProgressStatus()));
    });
}

JNIEXPORT void JNICALL
Java_morvi_MorviCoreJNI_Base_1Reader_1SetProgressStatus (JNIEnv* theEnv, jclass, jlong theReader, jobject,
                                                         jlong theStatus, jobject)
{
    Guarded (theEnv, [&] {
        // Bound to a name first, so a null status is found before the reader is touched.
        MorviCore_ProgressStatusHandle& aStatus = Object<MorviCore_ProgressStatusHandle> (theStatus, theStatusNull);
        Object<Base_Reader> (theReader, theReaderNull).SetProgressStatus (aStatus.Status());
    });
}

JNIEXPORT jfloat JNICALL
Java_morvi_MorviCoreJNI_Base_1Reader_1ReadShareOfProgress (JNIEnv* theEnv, jclass, jlong theReader, jobject)
{
    return Guarded (theEnv, [&] { return Object<Base_Reader> (theReader, theReaderNull).ReadShareOfProgress(); });
}

// --- Base_ProgressStatus -------------------------------------------------------

JNIEXPORT jlong JNICALL Java_morvi_MorviCoreJNI_new_1Base_1ProgressStatus (JNIEnv* theEnv, jclass)
{
    return Guarded (theEnv, [] { return ToJava (NewHandle<MorviCore_ProgressStatusHandle> (Base_ProgressStatus())); });
}

JNIEXPORT void JNICALL Java_morvi_MorviCoreJNI_delete_1Base_1ProgressStatus (JNIEnv*, jclass, jlong theStatus)
{
    // No JNIEnv is used here, as there is no error to raise. The type in the cast must be the one
    // that NewHandle was given when the handle was made, and likewise in the delete methods below.
    DeleteBindingObject (FromJava<MorviCore_ProgressStatusHandle> (theStatus));
}

JNIEXPORT void JNICALL
Java_morvi_MorviCoreJNI_Base_1ProgressStatus_1Cancel (JNIEnv* theEnv, jclass, jlong theStatus, jobject)
{
    Guarded (theEnv, [&] { Object<MorviCore_ProgressStatusHandle> (theStatus, theStatusNull).Status().Cancel(); });
}

JNIEXPORT jboolean JNICALL
Java_morvi_MorviCoreJNI_Base_1ProgressStatus_1WasCanceled (JNIEnv* theEnv, jclass, jlong theStatus, jobject)
{
    return Guarded (theEnv, [&] {
        // The conditional turns the C++ bool into the JNI constants. For a null handle the answer
        // is 0 with a NullPointerException pending.
        return Object<MorviCore_ProgressStatusHandle> (theStatus, theStatusNull).Status().WasCanceled() ? JNI_TRUE
                                                                                                      : JNI_FALSE;
    });
}

JNIEXPORT void JNICALL
Java_morvi_MorviCoreJNI_Base_1ProgressStatus_1Reset (JNIEnv* theEnv, jclass, jlong theStatus, jobject)
{
    Guarded (theEnv, [&] { Object<MorviCore_ProgressStatusHandle> (theStatus, theStatusNull).Status().Reset(); });
}

JNIEXPORT jdouble JNICALL
Java_morvi_MorviCoreJNI_Base_1ProgressStatus_1Value (JNIEnv* theEnv, jclass, jlong theStatus, jobject)
{
    return Guarded (theEnv,
                    [&] { return Object<MorviCore_ProgressStatusHandle> (theStatus, theStatusNull).Status().Value(); });
}

JNIEXPORT void JNICALL
Java_morvi_MorviCoreJNI_Base_1ProgressStatus_1SetObserver (JNIEnv* theEnv, jclass, jlong theStatus, jobject,
                                                           jobject theConsumer)
{
    Guarded (theEnv, [&] {
        MorviCore_ProgressStatusHandle& aHandle = Object<MorviCore_ProgressStatusHandle> (theStatus, theStatusNull);
        // Null is the way to remove an observer, not an error, so it is handled before any JNI
        // lookup.
        if (!theConsumer) {
            aHandle.SetObserver (nullptr, nullptr, nullptr);
            return;
        }
        JavaVM* aVM = nullptr;
        const jclass aClass = theEnv->GetObjectClass (theConsumer);
        // Looked up in the consumer's own class, so a lambda and a named class both work. The
        // signature is that of DoubleConsumer.accept, which takes a double and returns nothing.
        const jmethodID anAccept = aClass ? theEnv->GetMethodID (aClass, "accept", "(D)V") : nullptr;
        // SetObserver has not been called yet, so an observer that was set before stays in place
        // on this and the next early return.
        if (!anAccept || theEnv->GetJavaVM (&aVM) != JNI_OK) {
            return;
        }
        // theConsumer is a local reference that ends with this native call, while the observer is
        // called later and perhaps on another thread. Only a global reference is valid for both.
        const jobject aConsumer = theEnv->NewGlobalRef (theConsumer);
        if (!aConsumer) {
            return;
        }
        JavaObserver* anObserver = nullptr;
        // Until the JavaObserver exists nothing else knows of the global reference, so a failed
        // allocation must delete it here, or the consumer could never be collected.
        try {
            anObserver = NewHandle<JavaObserver> (JavaObserver {aVM, aConsumer, anAccept, aHandle.Status()});
        } catch (...) {
            theEnv->DeleteGlobalRef (aConsumer);
            // Rethrown for Guarded, which raises the OutOfMemoryError.
            throw;
        }
        // From now on ReleaseJavaObserver deletes both the global reference and the observer
        // object; this function must not touch either again.
        aHandle.SetObserver (&ObserveInJava, anObserver, &ReleaseJavaObserver);
    });
}

// --- ModelData_Model, ModelData_Part, ModelData_PolyRepresentation -------------

JNIEXPORT jlong JNICALL Java_morvi_MorviCoreJNI_new_1ModelData_1Model (JNIEnv* theEnv, jclass)
{
    // The jlong is the only hold on the new model, which lives until it is passed to
    // delete_ModelData_Model.
    return Guarded (theEnv, [] { return ToJava (NewHandle<ModelData_Model>()); });
}

JNIEXPORT void JNICALL Java_morvi_MorviCoreJNI_delete_1ModelData_1Model (JNIEnv*, jclass, jlong theModel)
{
    DeleteBindingObject (FromJava<ModelData_Model> (theModel));
}

JNIEXPORT jlong JNICALL
Java_morvi_MorviCoreJNI_ModelData_1Model_1NumberOfRoots (JNIEnv* theEnv, jclass, jlong theModel, jobject)
{
    return Guarded (theEnv, [&] {
        return static_cast<jlong> (Object<ModelData_Model> (theModel, theModelNull).NumberOfRoots());
    });
}

JNIEXPORT jlong JNICALL
Java_morvi_MorviCoreJNI_ModelData_1Model_1Root (JNIEnv* theEnv, jclass, jlong theModel, jobject, jlong theIndex)
{
    return Guarded (theEnv, [&] {
        const ModelData_Model& aModel = Object<ModelData_Model> (theModel, theModelNull);
        // A jlong is signed: on a 64-bit platform -1 would become 18446744073709551615 in the cast
        // below. The error reaches Java as an IndexOutOfBoundsException, since it carries no
        // place.
        if (theIndex < 0) {
            throw std::out_of_range ("ModelData_Model::Root: a negative index");
        }
        // Each call makes a separate part handle, even for the same index, and each needs its own
        // delete.
        return ToJava (NewHandle<ModelData_Part> (aModel.Root (static_cast<std::size_t> (theIndex))));
    });
}

JNIEXPORT void JNICALL Java_morvi_MorviCoreJNI_delete_1ModelData_1Part (JNIEnv*, jclass, jlong thePart)
{
    DeleteBindingObject (FromJava<ModelData_Part> (thePart));
}

JNIEXPORT jstring JNICALL
Java_morvi_MorviCoreJNI_ModelData_1Part_1Name (JNIEnv* theEnv, jclass, jlong thePart, jobject)
{
    return Guarded (theEnv, [&] {
        const Base_UTF16String aName = Object<ModelData_Part> (thePart, thePartNull).Name();
        // Unlike an error message, a name is never cut: one that is too long throws from
        // ManagedLength. NewString copies the units, so aName may end with this block.
        return theEnv->NewString (reinterpret_cast<const jchar*> (aName.Data()), ManagedLength (aName.Length(), "characters"));
    });
}

JNIEXPORT jlong JNICALL
Java_morvi_MorviCoreJNI_ModelData_1Part_1Representation (JNIEnv* theEnv, jclass, jlong thePart, jobject)
{
    return Guarded (theEnv, [&] {
        // The representation's handle is freed on its own and not through the part's.
        return ToJava (
            NewHandle<ModelData_PolyRepresentation> (Object<ModelData_Part> (thePart, thePartNull).Representation()));
    });
}

JNIEXPORT void JNICALL
Java_morvi_MorviCoreJNI_delete_1ModelData_1PolyRepresentation (JNIEnv*, jclass, jlong theRepresentation)
{
    DeleteBindingObject (FromJava<ModelData_PolyRepresentation> (theRepresentation));
}

JNIEXPORT jlong JNICALL
Java_morvi_MorviCoreJNI_ModelData_1PolyRepresentation_1PolyShape (JNIEnv* theEnv, jclass, jlong theRepresentation,
                                                                  jobject)
{
    return Guarded (theEnv, [&] {
        // Last step of the chain from model to root, representation and triangle set; the counts
        // and arrays below all take the address made here.
        return ToJava (NewHandle<ModelData_IndexedTriangleSet> (
            Object<ModelData_PolyRepresentation> (theRepresentation, theRepresentationNull).PolyShape()));
    });
}

// --- ModelData_IndexedTriangleSet ----------------------------------------------

JNIEXPORT void JNICALL Java_morvi_MorviCoreJNI_delete_1ModelData_1IndexedTriangleSet (JNIEnv*, jclass, jlong theSet)
{
    DeleteBindingObject (FromJava<ModelData_IndexedTriangleSet> (theSet));
}

// Two names are passed because JNI writes an underscore within a Java name as _1, so the C++ and
// Java spellings can differ. For the names below, which hold no underscore, they are the same.
#define MORVICORE_JAVA_SET_COUNT(NAME, JAVA_NAME)                                                               \
    JNIEXPORT jlong JNICALL Java_morvi_MorviCoreJNI_ModelData_1IndexedTriangleSet_1##JAVA_NAME (                \
        JNIEnv* theEnv, jclass, jlong theSet, jobject)                                                          \
    {                                                                                                           \
        return Guarded (theEnv, [&] { return static_cast<jlong> (TriangleSet (theSet).NAME()); });              \
    }

// Java receives the counts as 64-bit values, so even a set too large for one Java array can still
// be counted.
MORVICORE_JAVA_SET_COUNT (NumberOfPoints, NumberOfPoints)
MORVICORE_JAVA_SET_COUNT (NumberOfPolygons, NumberOfPolygons)
MORVICORE_JAVA_SET_COUNT (NumberOfCorners, NumberOfCorners)
MORVICORE_JAVA_SET_COUNT (NumberOfColors, NumberOfColors)
MORVICORE_JAVA_SET_COUNT (NumberOfColorIndices, NumberOfColorIndices)
MORVICORE_JAVA_SET_COUNT (NumberOfInvalidPolygons, NumberOfInvalidPolygons)

#undef MORVICORE_JAVA_SET_COUNT

JNIEXPORT jdoubleArray JNICALL
Java_morvi_MorviCoreJNI_ModelData_1IndexedTriangleSet_1Points (JNIEnv* theEnv, jclass, jlong theSet, jobject)
{
    return Guarded (theEnv, [&]() -> jdoubleArray {
        const ModelData_IndexedTriangleSet& aSet = TriangleSet (theSet);
        // Throws for more than 715827882 points, before Java is asked for any memory.
        const jsize aLength = ArrayLength (aSet.NumberOfPoints(), 3, "points");
        const jdoubleArray anArray = theEnv->NewDoubleArray (aLength);
        // Null means an OutOfMemoryError is pending. An empty array is answered as it is, with no
        // need to pin it.
        if (!anArray || aLength == 0) {
            return anArray;
        }
        // Gives direct access where the virtual machine can, in place of a second buffer of the
        // same size. Until the release below no other JNI call may be made and the thread must not
        // block, since garbage collection may be held up; the loop therefore only reads the set
        // and writes numbers.
        jdouble* aValues = static_cast<jdouble*> (theEnv->GetPrimitiveArrayCritical (anArray, nullptr));
        if (!aValues) {
            return nullptr;
        }
        const morvi::ModelData_Point* aPoints = aSet.Points();
        for (std::size_t i = 0; i < aSet.NumberOfPoints(); ++i) {
            // Coordinates are interleaved: point 2 fills the slots 6, 7 and 8.
            aValues[3 * i] = aPoints[i].X();
            aValues[3 * i + 1] = aPoints[i].Y();
            aValues[3 * i + 2] = aPoints[i].Z();
        }
        // Mode 0 copies the values back if the virtual machine had handed out a copy, and frees
        // that copy. Without this call the values might never reach the array.
        theEnv->ReleasePrimitiveArrayCritical (anArray, aValues, 0);
        return anArray;
    });
}

JNIEXPORT jfloatArray JNICALL
Java_morvi_MorviCoreJNI_ModelData_1IndexedTriangleSet_1Colors (JNIEnv* theEnv, jclass, jlong theSet, jobject)
{
    return Guarded (theEnv, [&]() -> jfloatArray {
        const ModelData_IndexedTriangleSet& aSet = TriangleSet (theSet);
        // Four values a colour bring the limit down to 536870911 colours, which make 2147483644
        // floats.
        const jsize aLength = ArrayLength (aSet.NumberOfColors(), 4, "colours");
        const jfloatArray anArray = theEnv->NewFloatArray (aLength);
        if (!anArray || aLength == 0) {
            return anArray;
        }
        // The rules of the critical region in the points method hold here too: nothing but plain
        // reads and writes up to the release.
        jfloat* aValues = static_cast<jfloat*> (theEnv->GetPrimitiveArrayCritical (anArray, nullptr));
        if (!aValues) {
            return nullptr;
        }
        const morvi::ModelData_Color* aColors = aSet.Colors();
        for (std::size_t i = 0; i < aSet.NumberOfColors(); ++i) {
            for (int c = 0; c < 4; ++c) {
                // Component c of colour i goes to slot 4 * i + c, so colour 1 fills the slots 4 to
                // 7.
                aValues[4 * i + static_cast<std::size_t> (c)] = aColors[i].Value (c);
            }
        }
        theEnv->ReleasePrimitiveArrayCritical (anArray, aValues, 0);
        return anArray;
    });
}

JNIEXPORT jintArray JNICALL
Java_morvi_MorviCoreJNI_ModelData_1IndexedTriangleSet_1VertexCounts (JNIEnv* theEnv, jclass, jlong theSet, jobject)
{
    return Guarded (theEnv, [&] {
        const ModelData_IndexedTriangleSet& aSet = TriangleSet (theSet);
        // The array and its count must come from the same pairing: IntArray reads exactly as many
        // values as it is told, here one for each polygon.
        return IntArray (theEnv, aSet.VertexCounts(), aSet.NumberOfPolygons(), "polygons");
    });
}

JNIEXPORT jintArray JNICALL
Java_morvi_MorviCoreJNI_ModelData_1IndexedTriangleSet_1Indices (JNIEnv* theEnv, jclass, jlong theSet, jobject)
{
    return Guarded (theEnv, [&] {
        const ModelData_IndexedTriangleSet& aSet = TriangleSet (theSet);
        // Holds the corners of all polygons one after another, so its length is the corner count
        // and not the polygon count.
        return IntArray (theEnv, aSet.Indices(), aSet.NumberOfCorners(), "corners");
    });
}

JNIEXPORT jintArray JNICALL
Java_morvi_MorviCoreJNI_ModelData_1IndexedTriangleSet_1ColorIndices (JNIEnv* theEnv, jclass, jlong theSet, jobject)
{
    return Guarded (theEnv, [&] {
        const ModelData_IndexedTriangleSet& aSet = TriangleSet (theSet);
        // Has a count of its own and is not sized by the corners; a set without colour indices
        // gives an empty array.
        return IntArray (theEnv, aSet.ColorIndices(), aSet.NumberOfColorIndices(), "colour indices");
    });
}

// --- The plug-in's error kinds ---------------------------------------------------

JNIEXPORT jstring JNICALL Java_morvi_MorviCoreJNI_PLY_1ErrorKindWord (JNIEnv* theEnv, jclass, jint theKind)
{
    // NewStringUTF copies the word, so Java gets a string of its own and nothing has to be freed
    // here.
    return theEnv->NewStringUTF (morvi::PLY_ErrorKindWord (static_cast<morvi::PLY_ErrorKind> (theKind)));
}

// --- The host allocator --------------------------------------------------------

JNIEXPORT void JNICALL
Java_morvi_MorviCoreJNI_morvi_1fail_1allocations (JNIEnv*, jclass, jlong theSkip, jlong theCount)
{
    // Both numbers go on unchanged, and the call reports nothing back to Java.
    morvi_fail_allocations (theSkip, theCount);
}

} // extern "C"
