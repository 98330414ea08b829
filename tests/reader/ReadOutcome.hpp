// How a read through the plug-in ended, and what Transfer made of what it
// had read, as a host sees it: the errors a read may raise are told apart by
// the classes a host catches them by; any other exception passes on and
// fails the test.
#pragma once

#include "PLYRM_ReadError.hpp"
#include "support/MorviPLYPlugin.hpp"
#include "support/TriangleSetContents.hpp"

#include "host/Base_Reader.hpp"
#include "host/Base_UTF16String.hpp"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include <new>
#include <stdexcept>
#include <string>

namespace morvi {
namespace test {

struct ReadOutcome
{
    std::string Error;          // the kind of error raised, or empty
    std::string Message;        // its what()
    bool Answer = false;        // ReadFile's answer when it raised nothing
    TriangleSetContents Mesh;   // what Transfer added after the read

    static constexpr const char* ReadError = "PLYRM_ReadError";
    static constexpr const char* CastError = "bad_lexical_cast";
    static constexpr const char* OutOfMemory = "bad_alloc";

    // ReadFile, then Transfer into a new model whatever the read gave.
    static ReadOutcome Of (Base_Reader& theReader, const std::string& thePath)
    {
        ReadOutcome anOutcome;
        try {
            anOutcome.Answer = theReader.ReadFile (Base_UTF16String (thePath.c_str()));
        } catch (const internal::PLYRM_ReadError& theError) {
            anOutcome.Set (ReadError, theError);
        } catch (const boost::bad_lexical_cast& theError) {
            anOutcome.Set (CastError, theError);
        } catch (const std::out_of_range& theError) {
            anOutcome.Set ("out_of_range", theError);
        } catch (const std::bad_alloc& theError) {
            anOutcome.Set (OutOfMemory, theError);
        }
        anOutcome.Mesh = MorviPLYPlugin::Transferred (theReader);
        return anOutcome;
    }

private:
    void Set (const char* theKind, const std::exception& theError)
    {
        Error = theKind;
        Message = theError.what();
    }
};

} // namespace test
} // namespace morvi
