/*
 * Sorts the exception being handled into a category with its type name and message, and an offset
 * for read errors. Current() rethrows it to do so, and must therefore run inside a catch handler:
 * with no exception active, the rethrow ends the program.
 */
#include "tools/CaughtError.hpp"

#include "PLYRM_ReadError.hpp"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include <cstdlib>
#include <exception>
#include <memory>
#include <new>
#include <stdexcept>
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
    // The demangler allocates with malloc, hence std::free. It returns null on failure, and then
    // the raw name is used; otherwise St9bad_alloc becomes std::bad_alloc.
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
    try {
        // The first handler that matches wins, so std::exception must come after the classes
        // derived from it.
        throw;
    } catch (const std::bad_alloc& anException) {
        anError.Class = Category::OutOfMemory;
        anError.Message = anException.what();
    } catch (const boost::bad_lexical_cast& anException) {
        anError.Class = Category::MalformedValue;
        anError.Message = anException.what();
    } catch (const morvi::internal::PLYRM_ReadError& anException) {
        anError.Class = Category::ReadError;
        anError.Message = anException.what();
        anError.Offset = anException.Offset();
    } catch (const std::out_of_range& anException) {
        anError.Class = Category::OutOfRange;
        anError.Message = anException.what();
    } catch (const std::exception& anException) {
        anError.Message = anException.what();
    } catch (...) {
    }
    return anError;
}

} // namespace morviply
