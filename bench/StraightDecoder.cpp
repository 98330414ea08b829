/*
 * Parses the header of a mapped grid file, then passes the rest of its bytes to the decoder that
 * fits the encoding.
 */
#include "bench/StraightDecoder.hpp"

#include "bench/GridHeader.hpp"
#include "bench/MappedFile.hpp"
#include "bench/StraightAsciiDecoder.hpp"
#include "bench/StraightBinaryDecoder.hpp"

namespace morviply {
namespace bench {

FlatMesh StraightDecoder::Decode (const std::string& thePath)
{
    // Must live until the decoder returns, as aBegin and anEnd point into the mapping.
    const MappedFile aFile (thePath);
    const GridHeader aHeader = GridHeader::Parse (aFile.Data(), aFile.Size());
    const char* aBegin = aFile.Data() + aHeader.BodyOffset;
    const char* anEnd = aFile.Data() + aFile.Size();
    return aHeader.Encoding == GridEncoding::Ascii ? StraightAsciiDecoder::Decode (aHeader, aBegin, anEnd)
                                                   : StraightBinaryDecoder::Decode (aHeader, aBegin, anEnd);
}

} // namespace bench
} // namespace morviply
