// Writes the plug-in's error kinds, one line each in the order of their
// values: the enumerator's name and its words. The Java and C# tests match
// their own enums to it by name, so that a managed kind in the wrong place
// does not go unseen.
#include "PLY_ErrorPlace.hpp"

#include <cstdio>

namespace {

// The enumerator's name as the compiler spells it. The switch names every
// enumerator: a kind added to the enum and not here fails the build
// (-Wswitch), and the names cannot be misspelt (#theName).
const char* NameOf (morvi::PLY_ErrorKind theKind)
{
#define MORVIPLY_KIND(theName)          \
    case morvi::PLY_ErrorKind::theName: \
        return #theName;
    switch (theKind) {
        MORVIPLY_KIND (Unknown)
        MORVIPLY_KIND (NotPLYFile)
        MORVIPLY_KIND (MalformedHeader)
        MORVIPLY_KIND (MalformedValue)
        MORVIPLY_KIND (DataEndsEarly)
        MORVIPLY_KIND (UnsupportedType)
        MORVIPLY_KIND (UnsupportedLayout)
        MORVIPLY_KIND (UnsupportedFormat)
        MORVIPLY_KIND (OutOfMemory)
    }
#undef MORVIPLY_KIND
    return nullptr;
}

} // namespace

int main (int theCount, char** theArguments)
{
    if (theCount != 2) {
        std::fprintf (stderr, "usage: %s OUTPUT_FILE\n", theArguments[0]);
        return 2;
    }
    std::FILE* aFile = std::fopen (theArguments[1], "w");
    if (!aFile) {
        std::perror (theArguments[1]);
        return 1;
    }
    // The values run from 0 without a gap; the first without a name ends them.
    for (int aValue = 0;; ++aValue) {
        const morvi::PLY_ErrorKind aKind = static_cast<morvi::PLY_ErrorKind> (aValue);
        const char* aName = NameOf (aKind);
        if (!aName) {
            break;
        }
        std::fprintf (aFile, "%d\t%s\t%s\n", aValue, aName, morvi::PLY_ErrorKindWord (aKind));
    }
    return std::fclose (aFile) == 0 ? 0 : 1;
}
