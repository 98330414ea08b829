// Fuzzes the header parser on its own, over arbitrary bytes laid out as the
// read pipeline lays out a file's contents. libFuzzer hands each input over
// in a heap block of exactly its size, so that a look at the byte after the
// contents is a reported overflow rather than a read of the zero byte the
// host maps there.

#include "header/PLYRM_HeaderBytes.hpp"
#include "header/PLYRM_HeaderParser.hpp"
#include "schema/PLYRM_ByteSource.hpp"
#include "PLYRM_ReadError.hpp"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, std::size_t theSize)
{
    using namespace morvi::internal;
    const char* aData = reinterpret_cast<const char*> (theData);
    // Contents without a line break, which the read refuses before parsing,
    // are parsed with LF, so that the parser's own scans to a missing
    // terminator are fuzzed too.
    const char aTerminator = PLYRM_HeaderBytes::LineTerminator (aData, theSize);
    PLYRM_ByteSource aSource {aData, PLYRM_HeaderBytes::SearchedSize (aData, theSize), 0, theSize};
    try {
        PLYRM_HeaderParser aParser (aTerminator != '\0' ? aTerminator : '\n');
        aParser.Parse (aSource);
        // The body starts where the header leaves the source: never past
        // the end.
        if (aSource.Position > aSource.Length) {
            __builtin_trap();
        }
    } catch (const PLYRM_ReadError&) {
    } catch (const boost::bad_lexical_cast&) {
    } catch (const std::out_of_range&) {
    } catch (const std::bad_alloc&) {
    }
    return 0;
}
