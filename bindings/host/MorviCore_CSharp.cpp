// The host's entry points for C# code, called by platform invoke next to the
// plug-in's: a reader's reading, transfer and progress, the model it fills,
// and the base settings of reader parameters. Objects travel as untyped
// addresses: a reader's and a parameters object's are those of their host
// base, as the plug-in's upcasts answer them. Whatever C++ throws is handed
// to the error callback that the managed side registers, which throws it as
// a managed exception once the call returns; strings cross as UTF-16.

#include "MorviCore_BindingError.hpp"
#include "MorviCore_BindingText.hpp"
#include "MorviCore_NewHandle.hpp"
#include "MorviCore_ProgressStatusHandle.hpp"
#include "Morvi_StdCall.hpp"

#include "host/Base_Reader.hpp"
#include "host/Base_ReaderParameters.hpp"
#include "host/Base_UTF16String.hpp"
#include "host/ModelData_IndexedTriangleSet.hpp"
#include "host/ModelData_Model.hpp"
#include "host/ModelData_Part.hpp"
#include "host/ModelData_PolyRepresentation.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#if defined(_WIN32)
// Platform invoke finds each entry point by its exported name, so every function the managed side
// imports needs this mark beside extern "C", which keeps the name free of C++ decoration.
#  define MORVICORE_BINDING_EXPORT __declspec(dllexport)
#else
// Default visibility keeps the symbol in the dynamic table even when the library is built with
// hidden visibility.
#  define MORVICORE_BINDING_EXPORT __attribute__((visibility("default")))
#endif

using morvi::Base_ProgressStatus;
using morvi::Base_Reader;
using morvi::Base_ReaderParameters;
using morvi::Base_UTF16String;
using morvi::ModelData_IndexedTriangleSet;
using morvi::ModelData_Model;
using morvi::ModelData_Part;
using morvi::ModelData_PolyRepresentation;
using morvi::PLY_ErrorPlace;
using morvi::internal::BindingError;
using morvi::internal::BindingErrorKind;
using morvi::internal::BindingText;
using morvi::internal::CatchBindingErrors;
using morvi::internal::DeleteBindingObject;
using morvi::internal::ManagedLength;
using morvi::internal::MorviCore_ProgressStatusHandle;
using morvi::internal::NewHandle;
using morvi::internal::NonNull;

extern "C" {
// The kind and place of an error, laid out as MorviCorePINVOKE.NativeErrorPlace:
// numbers -1 and texts null where they are not known.
struct CSharpErrorPlace
{
    // The managed struct must repeat these fields in this order and with these widths. Putting the
    // 64-bit numbers first, then the pointers, then the two 32-bit numbers leaves no padding: on a
    // 64-bit platform that is 40 + 32 + 8 = 80 bytes.
    int64_t HeaderLine;
    int64_t Record;
    int64_t RecordCount;
    int64_t Line;
    int64_t Offset;
    // The four texts point into strings that Report holds on its stack, so the callback must copy
    // what it wants to keep before it returns.
    const char16_t* HeaderText;
    const char16_t* Element;
    const char16_t* PropertyName;
    const char16_t* PropertyType;
    // Kind is filled even when the plug-in attached no place; it is then the kind of a default
    // PLY_ErrorPlace.
    int32_t Kind;          // a PLY_ErrorKind
    int32_t Property;
};

// The kind is a BindingErrorKind; thePlace is valid for the call only.
typedef void (MORVI_STDCALL* CSharpErrorCallback) (int32_t theKind, const char16_t* theMessage,
                                                   const CSharpErrorPlace* thePlace);
// Answers nonzero when the managed observer threw: the read is to stop.
typedef uint32_t (MORVI_STDCALL* CSharpObserverCallback) (double theValue);
// Gives back the managed handle that keeps an observer's delegate alive.
typedef void (MORVI_STDCALL* CSharpReleaseCallback) (void* theKeep);
}

namespace {

// One callback serves the whole library. It is set by CSharp_morvi_MorviCore_RegisterErrorCallback
// and read by Report, and the managed side must keep the delegate behind it alive for as long as
// any entry point may fail, because a native pointer does not stop its collection.
CSharpErrorCallback theErrorCallback = nullptr;

// Flattens an optional into the plain integer that the struct can carry: an empty optional gives
// -1, while a known 0 stays 0 and a known 12 stays 12.
template <class Value>
int64_t CSharpNumber (const std::optional<Value>& theValue)
{
    return theValue ? static_cast<int64_t> (*theValue) : -1;
}

// The texts of a place, cut as BindingText cuts them, and kept for the
// length of the report.
struct CSharpPlaceTexts
{
    // Converts all four texts up front, so that everything that may allocate has happened before
    // the struct that points at them is built.
    explicit CSharpPlaceTexts (const PLY_ErrorPlace& thePlace)
        : HeaderText (Text (thePlace.HeaderText)), Element (Text (thePlace.Element)),
          PropertyName (Text (thePlace.PropertyName)), PropertyType (Text (thePlace.PropertyType))
    {}

    static std::optional<Base_UTF16String> Text (const std::optional<std::string>& theText)
    {
        // The optional is kept around the converted string so that an absent text and an empty one
        // stay distinct: Data answers null for the first and a pointer to a string of length 0 for
        // the second.
        return theText ? std::optional<Base_UTF16String> (BindingText (theText->c_str())) : std::nullopt;
    }

    static const char16_t* Data (const std::optional<Base_UTF16String>& theText)
    {
        // The pointer belongs to theText and lasts no longer than it does; calling this on a
        // temporary would leave it dangling.
        return theText ? theText->Data() : nullptr;
    }

    std::optional<Base_UTF16String> HeaderText, Element, PropertyName, PropertyType;
};

// A caller that registered no callback gets the plain answer.
void Report (const BindingError& theError) noexcept
{
    if (!theErrorCallback) {
        return;
    }
    // Copying the place and converting the texts allocate and may throw. Report is noexcept, so an
    // exception that got past this try would end the process.
    try {
        const Base_UTF16String aMessage = BindingText (theError.Message);
        const PLY_ErrorPlace aPlace = theError.Place();
        const CSharpPlaceTexts aTexts (aPlace);
        // The initialisers are matched to the fields by position alone. Swapping two of the same
        // type, such as Line and Offset, would still compile and would send wrong values.
        const CSharpErrorPlace aCSharpPlace {CSharpNumber (aPlace.HeaderLine),
                                             CSharpNumber (aPlace.Record),
                                             CSharpNumber (aPlace.RecordCount),
                                             CSharpNumber (aPlace.Line),
                                             CSharpNumber (aPlace.Offset),
                                             CSharpPlaceTexts::Data (aTexts.HeaderText),
                                             CSharpPlaceTexts::Data (aTexts.Element),
                                             CSharpPlaceTexts::Data (aTexts.PropertyName),
                                             CSharpPlaceTexts::Data (aTexts.PropertyType),
                                             static_cast<int32_t> (aPlace.Kind),
                                             aPlace.Property.value_or (-1)};
        // Called while aMessage and aTexts are still in scope, as the pointers handed over reach
        // into both.
        theErrorCallback (static_cast<int32_t> (theError.Kind), aMessage.Data(), &aCSharpPlace);
    } catch (...) {
        // This fallback uses only literals and the stack, so it needs no memory of its own. The
        // first error's kind and message are given up, and the managed side sees an out-of-memory
        // error instead.
        const CSharpErrorPlace anOutOfMemory {-1, -1, -1, -1, -1, nullptr, nullptr, nullptr, nullptr,
                                              static_cast<int32_t> (morvi::PLY_ErrorKind::OutOfMemory), -1};
        theErrorCallback (static_cast<int32_t> (BindingErrorKind::OutOfMemory), u"std::bad_alloc", &anOutOfMemory);
    }
}

// Wraps the work of an entry point so that no exception leaves it. After a failure the caller gets
// 0, false or null, which may also be a regular answer; only the call to the error callback tells
// the two apart.
template <class Work>
auto Guarded (Work theWork) noexcept -> decltype (theWork())
{
    return CatchBindingErrors (theWork, &Report);
}

// The cast from void* is unchecked, so theAddress must have been made from a pointer to exactly T.
// For a reader that means the Base_Reader address: a derived object's own address may differ from
// that of its base.
template <class T>
T& Object (void* theAddress, const char* theMessage)
{
    return NonNull (static_cast<T*> (theAddress), theMessage);
}

// BindingNullArgument stores the pointer and not the text, so these messages have to be literals
// or other storage that outlives the throw.
const char* const theReaderNull = "morvi::Base_Reader & type is null";
const char* const theStatusNull = "morvi::Base_ProgressStatus & type is null";
const char* const theModelNull = "morvi::ModelData_Model & type is null";
const char* const thePartNull = "morvi::ModelData_Part & type is null";
const char* const theRepresentationNull = "morvi::ModelData_PolyRepresentation & type is null";
const char* const theSetNull = "morvi::ModelData_IndexedTriangleSet & type is null";

ModelData_IndexedTriangleSet& TriangleSet (void* theAddress)
{
    return Object<ModelData_IndexedTriangleSet> (theAddress, theSetNull);
}

// Answers the handle object, not the status in it, which is why the callers below go on with a
// second Status() to reach the Base_ProgressStatus.
MorviCore_ProgressStatusHandle& Status (void* theAddress)
{
    return Object<MorviCore_ProgressStatusHandle> (theAddress, theStatusNull);
}

// The managed side's array must hold what is copied into it.
void CheckCapacity (std::size_t theNeeded, int64_t theCapacity, const char* theWhat)
{
    // The sign is tested before the cast, since -1 as a uint64_t is 18446744073709551615 and would
    // pass for a huge array. With 15 values needed, a capacity of 14 throws and one of 15 passes.
    if (theCapacity < 0 || static_cast<uint64_t> (theCapacity) < theNeeded) {
        // Thrown without a PLY_ErrorInfo, so CatchBindingErrors reports it as the plain OutOfRange
        // kind and not as PlacedOutOfRange.
        throw std::out_of_range (std::string ("the array is too small for the ") + theWhat);
    }
}

// Keep is the managed handle on the delegate behind Callback: the delegate
// lives until the status has let go of the observer.
struct CSharpObserver
{
    CSharpObserverCallback Callback;
    void* Keep;
    // Must not be null when Callback is set: ReleaseCSharpObserver calls it without a test.
    CSharpReleaseCallback Release;
    // Held here so that ObserveInCSharp can cancel the read without going through the managed
    // handle, which the observer may dispose of during its own call.
    Base_ProgressStatus Status;
};

// The status knows an observer only as a function and an untyped context, so this function turns
// the context back into the CSharpObserver that SetObserver passed along with it.
void ObserveInCSharp (double theValue, void* theContext)
{
    // The status lets go of anObserver only after this call has returned,
    // even when the observer disposes of the handle that set it.
    CSharpObserver& anObserver = *static_cast<CSharpObserver*> (theContext);
    // The managed side catches its own exception and answers with a number, because an exception
    // must not cross the native frames of the reader that lie between the observer and the managed
    // caller.
    if (anObserver.Callback (theValue) != 0) {
        // The read stops at its next poll, and ReadFile throws what the
        // observer threw.
        anObserver.Status.Cancel();
    }
}

void ReleaseCSharpObserver (void* theContext)
{
    CSharpObserver* anObserver = static_cast<CSharpObserver*> (theContext);
    // The order matters: Release and Keep are fields of the object that the next line destroys.
    // Once Keep is given back the delegate may be collected, so Callback must not be called after
    // this.
    anObserver->Release (anObserver->Keep);
    DeleteBindingObject (anObserver);
}

} // namespace

extern "C" {

MORVICORE_BINDING_EXPORT void MORVI_STDCALL CSharp_morvi_MorviCore_RegisterErrorCallback (CSharpErrorCallback theCallback)
{
    // Null is accepted and turns reporting off; Report then returns at once and failing calls give
    // only their value-initialised results.
    theErrorCallback = theCallback;
}

// The word of a PLY_ErrorKind, in static storage.
MORVICORE_BINDING_EXPORT const char* MORVI_STDCALL CSharp_morvi_PLY_ErrorKindWord (int32_t theKind)
{
    // The caller gets a bare pointer to storage it does not own, so the managed side must read the
    // text from the address and not free it.
    return morvi::PLY_ErrorKindWord (static_cast<morvi::PLY_ErrorKind> (theKind));
}

// --- Base_ReaderParameters ---------------------------------------------------

MORVICORE_BINDING_EXPORT unsigned int MORVI_STDCALL
CSharp_morvi_Base_ReaderParameters_DelayedConversion (void* theParameters)
{
    // These three calls run outside Guarded and make no null test, so theParameters must be the
    // address of a live Base_ReaderParameters. The flag is widened to a 32-bit 0 or 1, the width
    // at which platform invoke passes a bool by default.
    return static_cast<Base_ReaderParameters*> (theParameters)->DelayedConversion();
}

MORVICORE_BINDING_EXPORT void MORVI_STDCALL
CSharp_morvi_Base_ReaderParameters_SetDelayedConversion (void* theParameters, unsigned int theValue)
{
    // Any nonzero value counts as true, so the caller need not pass exactly 1.
    static_cast<Base_ReaderParameters*> (theParameters)->SetDelayedConversion (theValue != 0);
}

MORVICORE_BINDING_EXPORT int64_t MORVI_STDCALL CSharp_morvi_Base_ReaderParameters_UseCount (void* theParameters)
{
    return static_cast<Base_ReaderParameters*> (theParameters)->UseCount();
}

// --- Base_Reader ---------------------------------------------------------------

MORVICORE_BINDING_EXPORT unsigned int MORVI_STDCALL CSharp_morvi_Base_Reader_ReadFile (void* theReader,
                                                                                      const char16_t* thePath)
{
    // The path is dealt with before the reader is looked at: with both null, the error reported is
    // the one for the string.
    return Guarded ([&] {
        if (!thePath) {
            throw morvi::internal::BindingNullArgument ("null string");
        }
        // No length comes with thePath, so it must end in a zero code unit.
        const Base_UTF16String aPath (thePath);
        // An answer of 0 means either that ReadFile answered false or that it threw; in the second
        // case the error callback has been called before this function returns.
        return Object<Base_Reader> (theReader, theReaderNull).ReadFile (aPath) ? 1u : 0u;
    });
}

MORVICORE_BINDING_EXPORT unsigned int MORVI_STDCALL CSharp_morvi_Base_Reader_Transfer (void* theReader, void* theModel)
{
    return Guarded ([&] {
        // The model is filled in place through this reference, so the managed side must not delete
        // its handle while the call runs.
        ModelData_Model& aModel = Object<ModelData_Model> (theModel, theModelNull);
        return Object<Base_Reader> (theReader, theReaderNull).Transfer (aModel) ? 1u : 0u;
    });
}

MORVICORE_BINDING_EXPORT void* MORVI_STDCALL CSharp_morvi_Base_Reader_ProgressStatus (void* theReader)
{
    return Guarded ([&]() -> void* {
        // Every successful call makes a new handle, which the caller must give to
        // CSharp_morvi_delete_Base_ProgressStatus even when it asks the same reader twice.
        return NewHandle<MorviCore_ProgressStatusHandle> (Object<Base_Reader> (theReader, theReaderNull).ProgressStatus());
    });
}

MORVICORE_BINDING_EXPORT void MORVI_STDCALL CSharp_morvi_Base_Reader_SetProgressStatus (void* theReader, void* theStatus)
{
    Guarded ([&] { Object<Base_Reader> (theReader, theReaderNull).SetProgressStatus (Status (theStatus).Status()); });
}

MORVICORE_BINDING_EXPORT float MORVI_STDCALL CSharp_morvi_Base_Reader_ReadShareOfProgress (void* theReader)
{
    return Guarded ([&] { return Object<Base_Reader> (theReader, theReaderNull).ReadShareOfProgress(); });
}

// --- Base_ProgressStatus -------------------------------------------------------

MORVICORE_BINDING_EXPORT void* MORVI_STDCALL CSharp_morvi_new_Base_ProgressStatus()
{
    return Guarded ([]() -> void* { return NewHandle<MorviCore_ProgressStatusHandle> (Base_ProgressStatus()); });
}

MORVICORE_BINDING_EXPORT void MORVI_STDCALL CSharp_morvi_delete_Base_ProgressStatus (void* theStatus)
{
    // The cast must name the type that NewHandle made, since the address itself does not carry it.
    // The same pairing holds for the other delete functions below.
    DeleteBindingObject (static_cast<MorviCore_ProgressStatusHandle*> (theStatus));
}

MORVICORE_BINDING_EXPORT void MORVI_STDCALL CSharp_morvi_Base_ProgressStatus_Cancel (void* theStatus)
{
    Guarded ([&] { Status (theStatus).Status().Cancel(); });
}

MORVICORE_BINDING_EXPORT unsigned int MORVI_STDCALL CSharp_morvi_Base_ProgressStatus_WasCanceled (void* theStatus)
{
    return Guarded ([&] { return Status (theStatus).Status().WasCanceled() ? 1u : 0u; });
}

MORVICORE_BINDING_EXPORT void MORVI_STDCALL CSharp_morvi_Base_ProgressStatus_Reset (void* theStatus)
{
    Guarded ([&] { Status (theStatus).Status().Reset(); });
}

MORVICORE_BINDING_EXPORT double MORVI_STDCALL CSharp_morvi_Base_ProgressStatus_Value (void* theStatus)
{
    return Guarded ([&] { return Status (theStatus).Status().Value(); });
}

// A null callback removes the observer. theKeep, the managed handle that
// keeps the delegate behind theCallback alive, is given to theRelease once
// the status has let go of the observer and its last call has returned, and
// at once when this call reports an error.
MORVICORE_BINDING_EXPORT void MORVI_STDCALL CSharp_morvi_Base_ProgressStatus_SetObserver (
    void* theStatus, CSharpObserverCallback theCallback, void* theKeep, CSharpReleaseCallback theRelease)
{
    Guarded ([&] {
        // Declared outside the try block because both are used after it, once nothing more can
        // fail in the preparation.
        MorviCore_ProgressStatusHandle* aHandle = nullptr;
        CSharpObserver* anObserver = nullptr;
        // Until the CSharpObserver exists nothing owns theKeep, so a null status handle or a
        // failed allocation has to give it back here, or the delegate would stay alive for good.
        try {
            aHandle = &Status (theStatus);
            if (theCallback) {
                anObserver = NewHandle<CSharpObserver> (CSharpObserver {theCallback, theKeep, theRelease, aHandle->Status()});
            }
        } catch (...) {
            if (theRelease) {
                theRelease (theKeep);
            }
            // Rethrown so that Guarded still reports the error; the handler only settles the
            // ownership of theKeep.
            throw;
        }
        // Reached with a null anObserver only for a null theCallback, as a failed NewHandle has
        // left through the handler above.
        if (!anObserver) {
            aHandle->SetObserver (nullptr, nullptr, nullptr);
            return;
        }
        // From here the observer object is freed through ReleaseCSharpObserver and by nothing in
        // this function.
        aHandle->SetObserver (&ObserveInCSharp, anObserver, &ReleaseCSharpObserver);
    });
}

// --- ModelData_Model, ModelData_Part, ModelData_PolyRepresentation -------------

MORVICORE_BINDING_EXPORT void* MORVI_STDCALL CSharp_morvi_new_ModelData_Model()
{
    return Guarded ([]() -> void* { return NewHandle<ModelData_Model>(); });
}

MORVICORE_BINDING_EXPORT void MORVI_STDCALL CSharp_morvi_delete_ModelData_Model (void* theModel)
{
    DeleteBindingObject (static_cast<ModelData_Model*> (theModel));
}

MORVICORE_BINDING_EXPORT int64_t MORVI_STDCALL CSharp_morvi_ModelData_Model_NumberOfRoots (void* theModel)
{
    return Guarded ([&] { return static_cast<int64_t> (Object<ModelData_Model> (theModel, theModelNull).NumberOfRoots()); });
}

MORVICORE_BINDING_EXPORT void* MORVI_STDCALL CSharp_morvi_ModelData_Model_Root (void* theModel, int64_t theIndex)
{
    return Guarded ([&]() -> void* {
        const ModelData_Model& aModel = Object<ModelData_Model> (theModel, theModelNull);
        // A negative index would turn into a huge one in the cast to std::size_t. Only the sign is
        // tested here; the index is otherwise passed on to Root as it is.
        if (theIndex < 0) {
            throw std::out_of_range ("ModelData_Model::Root: a negative index");
        }
        return NewHandle<ModelData_Part> (aModel.Root (static_cast<std::size_t> (theIndex)));
    });
}

MORVICORE_BINDING_EXPORT void MORVI_STDCALL CSharp_morvi_delete_ModelData_Part (void* thePart)
{
    DeleteBindingObject (static_cast<ModelData_Part*> (thePart));
}

// Copies at most theCapacity code units of the name into theBuffer (which
// may be null for a capacity of 0) and answers the name's length.
MORVICORE_BINDING_EXPORT int64_t MORVI_STDCALL CSharp_morvi_ModelData_Part_Name (void* thePart, char16_t* theBuffer,
                                                                               int64_t theCapacity)
{
    return Guarded ([&] {
        const Base_UTF16String aName = Object<ModelData_Part> (thePart, thePartNull).Name();
        // Called for its check alone: a name too long for a managed string throws before anything
        // is written to theBuffer.
        ManagedLength (aName.Length(), "characters");
        // For a name of 5 code units, a capacity of 0 copies nothing, 3 copies the first three and
        // 8 copies all five. The test for a positive capacity also keeps a negative one from
        // becoming a huge std::size_t.
        const std::size_t aCopied =
            theCapacity > 0 ? std::min (aName.Length(), static_cast<std::size_t> (theCapacity)) : 0;
        std::copy (aName.Data(), aName.Data() + aCopied, theBuffer);
        // The full length is answered whatever was copied, so a caller can ask with capacity 0,
        // allocate and call again. No terminating zero is written, so the text must be taken by
        // this length.
        return static_cast<int64_t> (aName.Length());
    });
}

MORVICORE_BINDING_EXPORT void* MORVI_STDCALL CSharp_morvi_ModelData_Part_Representation (void* thePart)
{
    return Guarded ([&]() -> void* {
        return NewHandle<ModelData_PolyRepresentation> (Object<ModelData_Part> (thePart, thePartNull).Representation());
    });
}

MORVICORE_BINDING_EXPORT void MORVI_STDCALL CSharp_morvi_delete_ModelData_PolyRepresentation (void* theRepresentation)
{
    DeleteBindingObject (static_cast<ModelData_PolyRepresentation*> (theRepresentation));
}

MORVICORE_BINDING_EXPORT void* MORVI_STDCALL CSharp_morvi_ModelData_PolyRepresentation_PolyShape (void* theRepresentation)
{
    return Guarded ([&]() -> void* {
        // The triangle set gets a handle of its own, to be deleted separately from the
        // representation's handle.
        return NewHandle<ModelData_IndexedTriangleSet> (
            Object<ModelData_PolyRepresentation> (theRepresentation, theRepresentationNull).PolyShape());
    });
}

// --- ModelData_IndexedTriangleSet ----------------------------------------------

MORVICORE_BINDING_EXPORT void MORVI_STDCALL CSharp_morvi_delete_ModelData_IndexedTriangleSet (void* theSet)
{
    DeleteBindingObject (static_cast<ModelData_IndexedTriangleSet*> (theSet));
}

// NAME is both the end of the exported name and the method called, so renaming a method of the set
// also renames the function that the managed side imports.
#define MORVICORE_CSHARP_SET_COUNT(NAME)                                                                        \
    MORVICORE_BINDING_EXPORT int64_t MORVI_STDCALL CSharp_morvi_ModelData_IndexedTriangleSet_##NAME (void* theSet) \
    {                                                                                                           \
        return Guarded ([&] { return static_cast<int64_t> (TriangleSet (theSet).NAME()); });                    \
    }

MORVICORE_CSHARP_SET_COUNT (NumberOfPoints)
MORVICORE_CSHARP_SET_COUNT (NumberOfPolygons)
MORVICORE_CSHARP_SET_COUNT (NumberOfCorners)
MORVICORE_CSHARP_SET_COUNT (NumberOfColors)
MORVICORE_CSHARP_SET_COUNT (NumberOfColorIndices)
MORVICORE_CSHARP_SET_COUNT (NumberOfInvalidPolygons)

#undef MORVICORE_CSHARP_SET_COUNT

// The array copies: each fills a managed array of the size that the count
// above gives (three values a point, four a colour) in one call.

MORVICORE_BINDING_EXPORT void MORVI_STDCALL CSharp_morvi_ModelData_IndexedTriangleSet_Points (void* theSet, double* theValues,
                                                                                            int64_t theCapacity)
{
    Guarded ([&] {
        const ModelData_IndexedTriangleSet& aSet = TriangleSet (theSet);
        // Capacity is counted in doubles, not in points: 5 points need 15. The check precedes the
        // first write, so a short array is left untouched.
        CheckCapacity (3 * aSet.NumberOfPoints(), theCapacity, "points");
        const morvi::ModelData_Point* aPoints = aSet.Points();
        for (std::size_t i = 0; i < aSet.NumberOfPoints(); ++i) {
            // Point i takes the slots from 3 * i on; point 2 lands in 6, 7 and 8.
            theValues[3 * i] = aPoints[i].X();
            theValues[3 * i + 1] = aPoints[i].Y();
            theValues[3 * i + 2] = aPoints[i].Z();
        }
    });
}

MORVICORE_BINDING_EXPORT void MORVI_STDCALL CSharp_morvi_ModelData_IndexedTriangleSet_Colors (void* theSet, float* theValues,
                                                                                            int64_t theCapacity)
{
    Guarded ([&] {
        const ModelData_IndexedTriangleSet& aSet = TriangleSet (theSet);
        CheckCapacity (4 * aSet.NumberOfColors(), theCapacity, "colours");
        const morvi::ModelData_Color* aColors = aSet.Colors();
        for (std::size_t i = 0; i < aSet.NumberOfColors(); ++i) {
            for (int c = 0; c < 4; ++c) {
                // Component c of colour i goes to slot 4 * i + c, so component 1 of colour 2 is at
                // 9.
                theValues[4 * i + static_cast<std::size_t> (c)] = aColors[i].Value (c);
            }
        }
    });
}

// NAME gives the first element and COUNT the number of elements, and the two must belong together:
// the copy trusts COUNT for how far it may read from NAME().
#define MORVICORE_CSHARP_SET_INDICES(NAME, COUNT, WHAT)                                                         \
    MORVICORE_BINDING_EXPORT void MORVI_STDCALL CSharp_morvi_ModelData_IndexedTriangleSet_##NAME (             \
        void* theSet, int32_t* theValues, int64_t theCapacity)                                                  \
    {                                                                                                           \
        Guarded ([&] {                                                                                          \
            const ModelData_IndexedTriangleSet& aSet = TriangleSet (theSet);                                    \
            CheckCapacity (aSet.COUNT(), theCapacity, WHAT);                                                    \
            std::copy (aSet.NAME(), aSet.NAME() + aSet.COUNT(), theValues);                                     \
        });                                                                                                     \
    }

// One vertex count a polygon, one index a corner, and one colour index for each that
// NumberOfColorIndices counts. The last argument ends up in the message about a short array.
MORVICORE_CSHARP_SET_INDICES (VertexCounts, NumberOfPolygons, "polygons")
MORVICORE_CSHARP_SET_INDICES (Indices, NumberOfCorners, "corners")
MORVICORE_CSHARP_SET_INDICES (ColorIndices, NumberOfColorIndices, "colour indices")

#undef MORVICORE_CSHARP_SET_INDICES

} // extern "C"
