// Writes the table of PLY's type names, one line each: the keyword, the
// width of a value in a binary body and its number kind (signed, unsigned or
// float). The tool's test decodes binary files by it, so that it knows the
// type names that the reader knows.
#include "schema/PLYSchema_TypeKeywords.hpp"

#include <cstdio>

int main (int theCount, char** theArguments)
{
    using namespace morvi::internal;
    if (theCount != 2) {
        std::fprintf (stderr, "usage: %s OUTPUT_FILE\n", theArguments[0]);
        return 2;
    }
    std::FILE* aFile = std::fopen (theArguments[1], "w");
    if (!aFile) {
        std::perror (theArguments[1]);
        return 1;
    }
    for (const PLYSchema_TypeKeyword& aRow : PLYSchema_TypeKeywords) {
        const char* aKind = aRow.Kind == PLYSchema_NumberKind::SignedInteger     ? "signed"
                            : aRow.Kind == PLYSchema_NumberKind::UnsignedInteger ? "unsigned"
                                                                                 : "float";
        std::fprintf (aFile, "%s %u %s\n", aRow.Text, aRow.Width, aKind);
    }
    return std::fclose (aFile) == 0 ? 0 : 1;
}
