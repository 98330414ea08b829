/*
 * Turns the exception being handled into plain values that can be reported after the catch block
 * has ended. Current fills the type, the place and the message; IsRefusal and Hint then work from
 * the place alone. Without an offset there is no refusal, and without a header line there is no
 * hint.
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
    // The demangler's buffer comes from malloc, hence std::free; when it answers null, the mangled
    // name is returned instead.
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
    // Rethrowing lets the handlers below sort the exception by class; with no exception being
    // handled it would end the program.
    try {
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

std::string CaughtError::Hint() const
{
    const std::string aText = Place.HeaderText.value_or ("");
    const auto StartsWith = [&aText] (const std::string& theWord) {
        return aText.compare (0, theWord.size(), theWord) == 0;
    };
    if (!Place.HeaderLine || !(StartsWith ("comment") || StartsWith ("obj_info"))) {
        return std::string();
    }
    return "the header is searched for its keywords wherever they stand, so a word of this comment line "
           "(\"element\", \"format\", \"end_header\") was read as a keyword: take it out of the comment";
}

} // namespace morviply
