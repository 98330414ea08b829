// A C++ exception must never unwind into the Java virtual machine or the C#
// run time: every entry point of the host's bindings runs its work through
// CatchBindingErrors, which hands what was thrown to the caller's report as
// a kind that the managed side turns into an exception of its own language.
#pragma once

#include "PLYRM_ReadError.hpp"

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
    NullArgument = 7     // a null reference where an object is needed: NullPointerException, ArgumentNullException
};

struct BindingError
{
    BindingErrorKind Kind;
    const char* Message;   // UTF-8, valid for the length of the report
    uint64_t Offset;       // the byte offset of a read error, 0 otherwise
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
        theReport (BindingError {BindingErrorKind::ReadError, anError.what(), anError.Offset()});
    } catch (const boost::bad_lexical_cast& anError) {
        theReport (BindingError {BindingErrorKind::BadLexicalCast, anError.what(), 0});
    } catch (const std::bad_alloc& anError) {
        theReport (BindingError {BindingErrorKind::OutOfMemory, anError.what(), 0});
    } catch (const std::out_of_range& anError) {
        theReport (BindingError {BindingErrorKind::OutOfRange, anError.what(), 0});
    } catch (const std::invalid_argument& anError) {
        theReport (BindingError {BindingErrorKind::InvalidArgument, anError.what(), 0});
    } catch (const std::bad_cast& anError) {
        theReport (BindingError {BindingErrorKind::BadCast, anError.what(), 0});
    } catch (const BindingNullArgument& anError) {
        theReport (BindingError {BindingErrorKind::NullArgument, anError.what(), 0});
    } catch (const std::exception& anError) {
        theReport (BindingError {BindingErrorKind::Other, anError.what(), 0});
    } catch (...) {
        theReport (BindingError {BindingErrorKind::Other, "unknown C++ exception", 0});
    }
    return Result();
}

} // namespace internal
} // namespace morvi
