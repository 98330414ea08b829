// Fuzzes the header parser on its own, over arbitrary bytes laid out as the
// read pipeline lays out a file's contents. libFuzzer hands each input over
// in a heap block of exactly its size, so that a look at the byte after the
// contents is a reported overflow rather than a read of the zero byte the
// host maps there.

#include "header/PLYRM_HeaderParser.hpp"
#include "schema/PLYRM_ByteSource.hpp"
#include "PLYRM_ReadError.hpp"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>

namespace {

// As the pipeline chooses it; contents without a line break, which the
// pipeline refuses before parsing, are parsed with LF so that the parser's
// own scans to a missing terminator are fuzzed too.
char LineTerminator (const char* theData, std::size_t theSize)
{
    for (std::size_t i = 0; i < theSize; ++i) {
        if (theData[i] == '\r') {
            return (i + 1 < theSize && theData[i + 1] == '\n') ? '\n' : '\r';
        }
        if (theData[i] == '\n') {
            return '\n';
        }
    }
    return '\n';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, std::size_t theSize)
{
    using namespace morvi::internal;
    const char* aData = reinterpret_cast<const char*> (theData);
    const void* aZero = std::memchr (aData, 0, theSize);
    PLYRM_ByteSource aSource {aData,
                              aZero ? static_cast<uint64_t> (static_cast<const char*> (aZero) - aData) : theSize,
                              0, theSize};
    try {
        PLYRM_HeaderParser aParser (LineTerminator (aData, theSize));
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
