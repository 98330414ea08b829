/*
 * Computes a height field vertex by vertex and streams it out as a header, the vertex records and
 * then the faces. Write drives this: VertexAt supplies the values, BinaryValues puts 4-byte values
 * in the declared byte order, and FileWriter gathers the bytes. Vertices go out row by row, so the
 * one at a row and column has index row * side + column, which the face loop relies on. The mesh
 * is never held in memory, so the generator's memory use does not grow with the side.
 */
#include "bench/GridMesh.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace morviply {
namespace bench {

namespace {

// Output through one large buffer: the generator writes hundreds of
// megabytes and should not be what the benchmark run waits for.
class FileWriter
{
public:
    explicit FileWriter (const std::string& thePath)
        : myPath (thePath), myFile (std::fopen (thePath.c_str(), "wb"), &std::fclose)
    {
        if (!myFile) {
            throw std::runtime_error ("cannot write " + thePath);
        }
        myBuffer.reserve (theCapacity);
    }

    void Text (const char* theText) { Bytes (theText, std::strlen (theText)); }

    void Bytes (const void* theBytes, std::size_t theSize)
    {
        // Flushing before the append keeps the buffer within its reserved capacity, so it does not
        // reallocate. A single piece above the capacity would still be written whole, from a
        // larger buffer.
        if (myBuffer.size() + theSize > theCapacity) {
            Flush();
        }
        const char* aBytes = static_cast<const char*> (theBytes);
        myBuffer.insert (myBuffer.end(), aBytes, aBytes + theSize);
    }

    void Float (float theValue)
    {
        // Without a precision, to_chars gives the shortest text that reads back as the same float,
        // so 0.25f becomes "0.25". It adds no terminating null, so the length comes from the
        // returned pointer.
        std::array<char, 32> aText;
        const std::to_chars_result aResult = std::to_chars (aText.data(), aText.data() + aText.size(), theValue);
        Bytes (aText.data(), static_cast<std::size_t> (aResult.ptr - aText.data()));
    }

    void Integer (int64_t theValue)
    {
        // The longest int64_t takes 20 characters, its sign included.
        std::array<char, 24> aText;
        const std::to_chars_result aResult = std::to_chars (aText.data(), aText.data() + aText.size(), theValue);
        Bytes (aText.data(), static_cast<std::size_t> (aResult.ptr - aText.data()));
    }

    // To be called once, after the last value. The destructor closes the file but does not flush
    // myBuffer, so without this call the buffered tail would be lost.
    void Close()
    {
        Flush();
        // fclose can be the first to report a failed write, so its result counts. release() gives
        // up ownership beforehand, so the unique_ptr does not close the file again, even when this
        // throws.
        if (std::fclose (myFile.release()) != 0) {
            throw std::runtime_error ("cannot write " + myPath);
        }
    }

private:
    void Flush()
    {
        if (!myBuffer.empty() && std::fwrite (myBuffer.data(), 1, myBuffer.size(), myFile.get()) != myBuffer.size()) {
            throw std::runtime_error ("cannot write " + myPath);
        }
        myBuffer.clear();
    }

    // 4 MiB.
    static constexpr std::size_t theCapacity = 1 << 22;

    std::string myPath;
    std::unique_ptr<std::FILE, int (*) (std::FILE*)> myFile;
    std::vector<char> myBuffer;
};

// Values in either byte order, as the header declares.
class BinaryValues
{
public:
    explicit BinaryValues (bool theIsBigEndian) : myIsBigEndian (theIsBigEndian) {}

    void Float (FileWriter& theWriter, float theValue) const
    {
        uint32_t aBits;
        std::memcpy (&aBits, &theValue, sizeof (aBits));
        Word (theWriter, aBits);
    }

    // Swaps for big-endian output only, which presumes a little-endian machine: 3 goes out as the
    // bytes 03 00 00 00, or after the swap as 00 00 00 03.
    void Word (FileWriter& theWriter, uint32_t theValue) const
    {
        if (myIsBigEndian) {
            theValue = __builtin_bswap32 (theValue);
        }
        theWriter.Bytes (&theValue, sizeof (theValue));
    }

private:
    bool myIsBigEndian;
};

// Rounded to six decimals, so that the ASCII form stays short.
float Rounded (double theValue)
{
    // 0.1234567 scales to 123456.7, rounds to 123457 and comes back as 0.123457.
    return static_cast<float> (std::round (theValue * 1e6) / 1e6);
}

struct GridVertex
{
    std::array<float, 3> Position;
    std::array<float, 3> Normal;
    std::array<unsigned char, 3> Color;
};

// Neighbouring vertices are 0.001 apart, so a side of 1000 spans 0 to 0.999. The normal is exact
// rather than averaged from faces: it is (-dzdx, -dzdy, 1) from the derivatives of the height,
// divided by its length.
GridVertex VertexAt (int theRow, int theColumn)
{
    const double x = theColumn / 1000.0;
    const double y = theRow / 1000.0;
    const double z = 0.25 * std::sin (6.1 * x) * std::cos (4.3 * y);
    const double dzdx = 0.25 * 6.1 * std::cos (6.1 * x) * std::cos (4.3 * y);
    const double dzdy = -0.25 * 4.3 * std::sin (6.1 * x) * std::sin (4.3 * y);
    // The 1.0 is the square of the z component; it keeps the length at 1 or more, so the divisions
    // below cannot meet zero.
    const double aLength = std::sqrt (dzdx * dzdx + dzdy * dzdy + 1.0);
    GridVertex aVertex;
    aVertex.Position = {static_cast<float> (x), static_cast<float> (y), Rounded (z)};
    aVertex.Normal = {Rounded (-dzdx / aLength), Rounded (-dzdy / aLength), Rounded (1.0 / aLength)};
    // Colours wrap at 256: row 2, column 300 gives 44, 2 and (14 + 3900) % 256 = 74.
    aVertex.Color = {static_cast<unsigned char> (theColumn % 256), static_cast<unsigned char> (theRow % 256),
                     static_cast<unsigned char> ((7 * theRow + 13 * theColumn) % 256)};
    return aVertex;
}

} // namespace

void GridMesh::Write (const std::string& thePath, GridEncoding theEncoding) const
{
    FileWriter aWriter (thePath);
    // The property order declared here is the order in which the loops below write the values, and
    // GridHeader::Parse searches for several of these phrases literally. Change them together.
    aWriter.Text ("ply\nformat ");
    aWriter.Text (FormatWord (theEncoding));
    aWriter.Text (" 1.0\ncomment a grid for benchmarks\nelement vertex ");
    aWriter.Integer (VertexCount());
    aWriter.Text ("\nproperty float x\nproperty float y\nproperty float z\n");
    if (myHasNormals) {
        aWriter.Text ("property float nx\nproperty float ny\nproperty float nz\n");
    }
    aWriter.Text ("property uchar red\nproperty uchar green\nproperty uchar blue\nelement face ");
    aWriter.Integer (FaceCount());
    aWriter.Text ("\nproperty list uchar int vertex_indices\nend_header\n");

    const bool anIsAscii = theEncoding == GridEncoding::Ascii;
    const BinaryValues aBinary (theEncoding == GridEncoding::BinaryBigEndian);
    for (int aRow = 0; aRow < mySide; ++aRow) {
        for (int aColumn = 0; aColumn < mySide; ++aColumn) {
            const GridVertex aVertex = VertexAt (aRow, aColumn);
            const std::array<float, 6> aFloats = {aVertex.Position[0], aVertex.Position[1], aVertex.Position[2],
                                                  aVertex.Normal[0],   aVertex.Normal[1],   aVertex.Normal[2]};
            // The normal is computed in either case; without normals the loop stops after the
            // three position values.
            for (std::size_t i = 0; i < (myHasNormals ? 6u : 3u); ++i) {
                const float aValue = aFloats[i];
                if (anIsAscii) {
                    aWriter.Float (aValue);
                    aWriter.Text (" ");
                } else {
                    aBinary.Float (aWriter, aValue);
                }
            }
            if (anIsAscii) {
                aWriter.Integer (aVertex.Color[0]);
                aWriter.Text (" ");
                aWriter.Integer (aVertex.Color[1]);
                aWriter.Text (" ");
                aWriter.Integer (aVertex.Color[2]);
                aWriter.Text ("\n");
            } else {
                // Single bytes have no byte order. A binary vertex record is thus 15 bytes long,
                // or 27 with normals, without padding.
                aWriter.Bytes (aVertex.Color.data(), aVertex.Color.size());
            }
        }
    }

    // Two triangles per cell, both turning the same way.
    for (int aRow = 0; aRow + 1 < mySide; ++aRow) {
        // Cells lie between vertices, so both loops stop one short of the side; a side of 1 writes
        // no faces, as FaceCount says.
        for (int aColumn = 0; aColumn + 1 < mySide; ++aColumn) {
            // With a side of 1000, the cell at row 2, column 5 has v00 = 2005, v01 = 2006, v10 =
            // 3005 and v11 = 3006. Both triangles share the diagonal from v00 to v11.
            const uint32_t v00 = static_cast<uint32_t> (aRow * mySide + aColumn);
            const uint32_t v01 = v00 + 1;
            const uint32_t v10 = v00 + static_cast<uint32_t> (mySide);
            const uint32_t v11 = v10 + 1;
            for (const std::array<uint32_t, 3>& aTriangle :
                 {std::array<uint32_t, 3> {v00, v01, v11}, std::array<uint32_t, 3> {v00, v11, v10}}) {
                if (anIsAscii) {
                    aWriter.Text ("3");
                    for (const uint32_t anIndex : aTriangle) {
                        aWriter.Text (" ");
                        aWriter.Integer (anIndex);
                    }
                    aWriter.Text ("\n");
                } else {
                    const unsigned char aCount = 3;
                    aWriter.Bytes (&aCount, 1);
                    for (const uint32_t anIndex : aTriangle) {
                        aBinary.Word (aWriter, anIndex);
                    }
                }
            }
        }
    }
    aWriter.Close();
}

} // namespace bench
} // namespace morviply
