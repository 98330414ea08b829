/*
 * Describes the exception in flight by type, text and place, so that it can still be reported
 * after the catch block has ended.
 */
#include "tools/read/CaughtError.hpp"

#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

namespace morviply {

namespace {

std::string DemangledName (const std::type_info* theType)
{
    if (!theType) {
        return "unknown";
    }
    int aStatus = 0;
    // The demangler allocates its result with malloc, hence std::free. It gives null for a name it
    // cannot demangle, and the raw name serves then.
    const std::unique_ptr<char, void (*) (void*)> aName (
        abi::__cxa_demangle (theType->name(), nullptr, nullptr, &aStatus), std::free);
    return aName ? aName.get() : theType->name();
}

} // namespace

CaughtError CaughtError::Current()
{
    CaughtError anError;
    // The type of the object thrown, not of the class it is caught by.
    anError.Type = DemangledName (abi::__cxa_current_exception_type());
    anError.Place = morvi::PLY_ErrorPlaceOf (std::current_exception());
    try {
        // Rethrowing gives typed access to what(). With no exception being handled, this statement
        // would end the program.
        throw;
    } catch (const std::exception& anException) {
        anError.Message = anException.what();
    } catch (...) {
    }
    return anError;
}

bool CaughtError::IsRefusal() const
{
    return Place.Offset
           && (Place.Kind == morvi::PLY_ErrorKind::UnsupportedType || Place.Kind == morvi::PLY_ErrorKind::UnsupportedLayout
               || Place.Kind == morvi::PLY_ErrorKind::UnsupportedFormat);
}

} // namespace morviply
