// The three body encodings of a PLY file, as the benchmarks name them.
#pragma once

#include <string>

namespace morviply {
namespace bench {

enum class GridEncoding { Ascii, BinaryLittleEndian, BinaryBigEndian };

// The header's format word.
inline const char* FormatWord (GridEncoding theEncoding)
{
    switch (theEncoding) {
    case GridEncoding::Ascii:
        return "ascii";
    case GridEncoding::BinaryLittleEndian:
        return "binary_little_endian";
    case GridEncoding::BinaryBigEndian:
        return "binary_big_endian";
    }
    return "";
}

// The short name used in benchmark and file names.
inline const char* ShortName (GridEncoding theEncoding)
{
    switch (theEncoding) {
    case GridEncoding::Ascii:
        return "ascii";
    case GridEncoding::BinaryLittleEndian:
        return "binary_le";
    case GridEncoding::BinaryBigEndian:
        return "binary_be";
    }
    return "";
}

} // namespace bench
} // namespace morviply
