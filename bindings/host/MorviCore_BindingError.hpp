// A C++ exception must never unwind into the Java virtual machine or the C#
// run time: every entry point of the host's bindings runs its work through
// CatchBindingErrors, which hands what was thrown to the caller's report as
// a kind that the managed side turns into an exception of its own language,
// with the kind and place of the plug-in's error (PLY_ErrorPlace.hpp) where
// it carries one.
#pragma once

#include "PLYRM_ReadError.hpp"
#include "PLY_ErrorPlace.hpp"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include <cstdint>
#include <exception>
#include <new>
#include <stdexcept>
#include <typeinfo>

namespace morvi {
namespace internal {

// The numbers are shared with the managed sides.
enum class BindingErrorKind : int32_t
{
    Other = 0,           // any other exception: Java RuntimeException, C# ApplicationException
    OutOfMemory = 1,     // std::bad_alloc: OutOfMemoryError, OutOfMemoryException
    ReadError = 2,       // the PLY plug-in's read error: PLY_ReadError in both languages
    BadLexicalCast = 3,  // boost::bad_lexical_cast, a number that does not convert: BadLexicalCastException
    OutOfRange = 4,      // std::out_of_range: IndexOutOfBoundsException, ArgumentOutOfRangeException
    InvalidArgument = 5, // std::invalid_argument: IllegalArgumentException, ArgumentException
    BadCast = 6,         // std::bad_cast: ClassCastException, InvalidCastException
    NullArgument = 7,    // a null reference where an object is needed: NullPointerException, ArgumentNullException
    PlacedOutOfRange = 8 // std::out_of_range of a header line the plug-in placed: PLY_OutOfRangeError
};

struct BindingError
{
    BindingErrorKind Kind;
    const char* Message;          // UTF-8, valid for the length of the report
    const std::exception* Error;  // what was thrown, null when it was no std::exception

    // The kind and place that the plug-in attached to the error; kind
    // Unknown and no field for any other. It may throw std::bad_alloc.
    PLY_ErrorPlace Place() const { return Error ? PLY_ErrorPlaceOf (*Error) : PLY_ErrorPlace(); }
};

// Thrown by the work for a null handle where an object is needed.
class BindingNullArgument : public std::exception
{
public:
    explicit BindingNullArgument (const char* theMessage) : myMessage (theMessage) {}
    const char* what() const noexcept override { return myMessage; }

private:
    const char* myMessage;
};

// The object that a managed handle holds; theMessage names the parameter's
// C++ type for a null handle.
template <class T>
T& NonNull (T* theObject, const char* theMessage)
{
    if (!theObject) {
        throw BindingNullArgument (theMessage);
    }
    return *theObject;
}

// Answers theWork's result, or, when it throws, hands the exception to
// theReport and answers a value-initialised result (false, 0, null).
// theReport must not throw.
template <class Work, class Report>
auto CatchBindingErrors (Work theWork, Report theReport) noexcept -> decltype (theWork())
{
    using Result = decltype (theWork());
    try {
        return theWork();
    } catch (const PLYRM_ReadError& anError) {
        theReport (BindingError {BindingErrorKind::ReadError, anError.what(), &anError});
    } catch (const boost::bad_lexical_cast& anError) {
        theReport (BindingError {BindingErrorKind::BadLexicalCast, anError.what(), &anError});
    } catch (const std::bad_alloc& anError) {
        theReport (BindingError {BindingErrorKind::OutOfMemory, anError.what(), &anError});
    } catch (const std::out_of_range& anError) {
        // Looked up, not copied: nothing here may allocate.
        const bool anIsPlaced = boost::get_error_info<PLY_ErrorInfo> (anError) != nullptr;
        theReport (BindingError {anIsPlaced ? BindingErrorKind::PlacedOutOfRange : BindingErrorKind::OutOfRange,
                                 anError.what(), &anError});
    } catch (const std::invalid_argument& anError) {
        theReport (BindingError {BindingErrorKind::InvalidArgument, anError.what(), &anError});
    } catch (const std::bad_cast& anError) {
        theReport (BindingError {BindingErrorKind::BadCast, anError.what(), &anError});
    } catch (const BindingNullArgument& anError) {
        theReport (BindingError {BindingErrorKind::NullArgument, anError.what(), &anError});
    } catch (const std::exception& anError) {
        theReport (BindingError {BindingErrorKind::Other, anError.what(), &anError});
    } catch (...) {
        theReport (BindingError {BindingErrorKind::Other, "unknown C++ exception", nullptr});
    }
    return Result();
}

} // namespace internal
} // namespace morvi
