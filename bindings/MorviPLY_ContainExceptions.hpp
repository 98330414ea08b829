// A C++ exception that reached managed or Java code would unwind through
// frames that know nothing of it and end the caller's process, so every
// entry point that calls into the library runs its work through
// ContainExceptions and reports failures the way its caller understands.
#pragma once

#include <exception>
#include <new>

namespace morvi {
namespace internal {

// Answers theWork's result. Whatever theWork throws stays here: it is handed
// to theReport as (whether it is an allocation failure, its message), and
// the answer is then a value-initialised result (null, 0, nothing).
template <class Work, class Report>
auto ContainExceptions (Work theWork, Report theReport) -> decltype (theWork())
{
    using Result = decltype (theWork());
    try {
        return theWork();
    } catch (const std::bad_alloc& anError) {
        theReport (true, anError.what());
    } catch (const std::exception& anError) {
        theReport (false, anError.what());
    } catch (...) {
        theReport (false, "unknown C++ exception");
    }
    return Result();
}

} // namespace internal
} // namespace morvi
