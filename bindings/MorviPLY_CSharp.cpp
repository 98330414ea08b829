// The entry points through which C# code, by platform invoke, creates and
// uses PLY_Reader and PLY_ReaderParameters. Objects travel as untyped
// addresses; errors go back through the callbacks that the managed side
// registers, which turn them into managed exceptions once the call returns.

#include "MorviPLY_BindingObjects.hpp"
#include "MorviPLY_ContainExceptions.hpp"
#include "MorviPLY_Export.hpp"
#include "Morvi_StdCall.hpp"
#include "PLY_Reader.hpp"
#include "PLY_ReaderParameters.hpp"

#include <cstdint>

using morvi::Base_Reader;
using morvi::Base_ReaderParameters;
using morvi::PLY_Reader;
using morvi::PLY_ReaderParameters;
using morvi::internal::ContainExceptions;
using morvi::internal::DeleteBindingObject;
using morvi::internal::NewBindingObject;

extern "C" {
// The calling convention of both callback types must match that of the managed delegates behind
// them.
typedef void (MORVI_STDCALL* CSharpExceptionCallback) (const char* theMessage);
typedef void (MORVI_STDCALL* CSharpArgumentCallback) (const char* theMessage, const char* theParameterName);
// The managed side's way of making a managed string from a C string; no
// entry point of this module answers a string, so it is never kept.
typedef char* (MORVI_STDCALL* CSharpStringCallback) (const char* theString);
}

namespace {

// The managed exception codes: the position of each callback in the
// registration calls.
enum CSharpExceptionCode : int32_t
{
    // The codes run from 0 in the order of the registration parameters and index theExceptions.
    // Out of memory is 8, the ninth parameter. A new code must take the same position in the enum,
    // the table and the registration.
    CSharpApplicationException,
    CSharpArithmeticException,
    CSharpDivideByZeroException,
    CSharpIndexOutOfRangeException,
    CSharpInvalidCastException,
    CSharpInvalidOperationException,
    CSharpIOException,
    CSharpNullReferenceException,
    CSharpOutOfMemoryException,
    CSharpOverflowException,
    CSharpSystemException
};

enum CSharpArgumentExceptionCode : int32_t
{
    CSharpArgumentException,
    CSharpArgumentNullException,
    CSharpArgumentOutOfRangeException
};

struct CSharpExceptionEntry
{
    CSharpExceptionCode Code;
    CSharpExceptionCallback Callback;
};

struct CSharpArgumentExceptionEntry
{
    CSharpArgumentExceptionCode Code;
    CSharpArgumentCallback Callback;
};

// Indexed by code; a callback stays empty until the managed side registers it.
CSharpExceptionEntry theExceptions[] = {
    {CSharpApplicationException, nullptr},
    {CSharpArithmeticException, nullptr},
    {CSharpDivideByZeroException, nullptr},
    {CSharpIndexOutOfRangeException, nullptr},
    {CSharpInvalidCastException, nullptr},
    {CSharpInvalidOperationException, nullptr},
    {CSharpIOException, nullptr},
    {CSharpNullReferenceException, nullptr},
    {CSharpOutOfMemoryException, nullptr},
    {CSharpOverflowException, nullptr},
    {CSharpSystemException, nullptr}
};

CSharpArgumentExceptionEntry theArgumentExceptions[] = {
    {CSharpArgumentException, nullptr},
    {CSharpArgumentNullException, nullptr},
    {CSharpArgumentOutOfRangeException, nullptr}
};

// A caller that registered nothing gets the entry point's plain answer
// without the report.
void RaiseException (CSharpExceptionCode theCode, const char* theMessage)
{
    if (CSharpExceptionCallback aCallback = theExceptions[theCode].Callback) {
        aCallback (theMessage);
    }
}

void RaiseArgumentException (CSharpArgumentExceptionCode theCode,
                             const char* theMessage,
                             const char* theParameterName)
{
    if (CSharpArgumentCallback aCallback = theArgumentExceptions[theCode].Callback) {
        aCallback (theMessage, theParameterName);
    }
}

// The reporter that Contained hands to ContainExceptions. Lack of memory gets its own managed
// exception; anything else becomes an application exception with the message.
void ReportContained (bool theOutOfMemory, const char* theMessage)
{
    RaiseException (theOutOfMemory ? CSharpOutOfMemoryException : CSharpApplicationException, theMessage);
}

// Wraps the work of an entry point, because a C++ exception must not unwind into managed frames.
// The return type follows the work, so one wrapper serves both the entry points that answer an
// address and SetParameters, which answers nothing.
template <class Work>
auto Contained (Work theWork) -> decltype (theWork())
{
    return ContainExceptions (theWork, &ReportContained);
}

} // namespace

extern "C" {

// The pointers stay in theExceptions until the next registration replaces them, so the managed
// side must keep its delegates from being collected. A report made before this call, or for a code
// registered as null, is dropped.
MORVIPLY_EXPORT void MORVI_STDCALL SWIGRegisterExceptionCallbacks_MorviPLY (
    CSharpExceptionCallback theApplication,
    CSharpExceptionCallback theArithmetic,
    CSharpExceptionCallback theDivideByZero,
    CSharpExceptionCallback theIndexOutOfRange,
    CSharpExceptionCallback theInvalidCast,
    CSharpExceptionCallback theInvalidOperation,
    CSharpExceptionCallback theIO,
    CSharpExceptionCallback theNullReference,
    CSharpExceptionCallback theOutOfMemory,
    CSharpExceptionCallback theOverflow,
    CSharpExceptionCallback theSystem)
{
    theExceptions[CSharpApplicationException].Callback = theApplication;
    theExceptions[CSharpArithmeticException].Callback = theArithmetic;
    theExceptions[CSharpDivideByZeroException].Callback = theDivideByZero;
    theExceptions[CSharpIndexOutOfRangeException].Callback = theIndexOutOfRange;
    theExceptions[CSharpInvalidCastException].Callback = theInvalidCast;
    theExceptions[CSharpInvalidOperationException].Callback = theInvalidOperation;
    theExceptions[CSharpIOException].Callback = theIO;
    theExceptions[CSharpNullReferenceException].Callback = theNullReference;
    theExceptions[CSharpOutOfMemoryException].Callback = theOutOfMemory;
    theExceptions[CSharpOverflowException].Callback = theOverflow;
    theExceptions[CSharpSystemException].Callback = theSystem;
}

// Kept apart from the first set because these callbacks also take a parameter name.
MORVIPLY_EXPORT void MORVI_STDCALL SWIGRegisterExceptionArgumentCallbacks_MorviPLY (
    CSharpArgumentCallback theArgument,
    CSharpArgumentCallback theArgumentNull,
    CSharpArgumentCallback theArgumentOutOfRange)
{
    theArgumentExceptions[CSharpArgumentException].Callback = theArgument;
    theArgumentExceptions[CSharpArgumentNullException].Callback = theArgumentNull;
    theArgumentExceptions[CSharpArgumentOutOfRangeException].Callback = theArgumentOutOfRange;
}

MORVIPLY_EXPORT void MORVI_STDCALL SWIGRegisterStringCallback_MorviPLY (CSharpStringCallback)
{}

// The caller owns the object and gives it back through CSharp_morvi_delete_PLY_ReaderParameters.
// The answer is null when the host allocator has no block, a case in which NewBindingObject throws
// nothing.
MORVIPLY_EXPORT void* MORVI_STDCALL CSharp_morvi_new_PLY_ReaderParameters()
{
    return Contained ([] { return NewBindingObject<PLY_ReaderParameters>(); });
}

// Takes the address as the creating entry point answered it, not one from the upcast below, since
// the cast from void* adjusts nothing. Null is ignored. DeleteBindingObject is noexcept, so
// Contained is not needed.
MORVIPLY_EXPORT void MORVI_STDCALL CSharp_morvi_delete_PLY_ReaderParameters (void* theParameters)
{
    DeleteBindingObject (static_cast<PLY_ReaderParameters*> (theParameters));
}

MORVIPLY_EXPORT void* MORVI_STDCALL CSharp_morvi_new_PLY_Reader()
{
    return Contained ([] { return NewBindingObject<PLY_Reader>(); });
}

// The same rules hold as for deleting parameters: the reader's own address, given once.
MORVIPLY_EXPORT void MORVI_STDCALL CSharp_morvi_delete_PLY_Reader (void* theReader)
{
    DeleteBindingObject (static_cast<PLY_Reader*> (theReader));
}

// Answers a new object built from the reader's parameters, not the address of the reader's own.
// The caller must release it, and passes it to SetParameters for the reader to take over changed
// values.
MORVIPLY_EXPORT void* MORVI_STDCALL CSharp_morvi_PLY_Reader_Parameters (void* theReader)
{
    return Contained ([theReader] {
        return NewBindingObject<PLY_ReaderParameters> (static_cast<PLY_Reader*> (theReader)->Parameters());
    });
}

MORVIPLY_EXPORT void MORVI_STDCALL CSharp_morvi_PLY_Reader_SetParameters (void* theReader, void* theParameters)
{
    // Checked before the address is dereferenced, as a reference cannot be null. The callback
    // comes back like any function, so the return is needed to keep SetParameters from running.
    if (!theParameters) {
        RaiseArgumentException (CSharpArgumentNullException, "morvi::PLY_ReaderParameters & type is null", nullptr);
        return;
    }
    Contained ([theReader, theParameters] {
        static_cast<PLY_Reader*> (theReader)->SetParameters (*static_cast<PLY_ReaderParameters*> (theParameters));
    });
}

// The address becomes a PLY_Reader first, so that the second cast can add the offset of the
// Base_Reader part: a base 16 bytes in would turn 0x1000 into 0x1010. Null stays null. No object
// is made, so the answer needs no release of its own.
MORVIPLY_EXPORT void* MORVI_STDCALL CSharp_morvi_PLY_Reader_SWIGUpcast (void* theReader)
{
    return static_cast<Base_Reader*> (static_cast<PLY_Reader*> (theReader));
}

// Follows the reader's upcast, for calls that expect a Base_ReaderParameters address.
MORVIPLY_EXPORT void* MORVI_STDCALL CSharp_morvi_PLY_ReaderParameters_SWIGUpcast (void* theParameters)
{
    return static_cast<Base_ReaderParameters*> (static_cast<PLY_ReaderParameters*> (theParameters));
}

} // extern "C"
