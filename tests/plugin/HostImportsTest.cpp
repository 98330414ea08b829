// The plug-in takes of its host only what the committed list of imports
// names: a host built by others to the same interface loads it. A use of the
// host's inner working that the compiler inlined would not show here, which
// is why the host's headers keep their working out of line.

#if !defined(_WIN32)   // the DLL's import table is checked by its own test

#include "support/DynamicSymbols.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace morvi {
namespace test {
namespace {

TEST (MorviPLY, ImportsOfTheHostOnlyTheListedNames)
{
    // What the plug-in leaves undefined and the host library defines.
    std::set<std::string> aHostNames;
    for (const Symbol& aSymbol : DynamicSymbols (MORVICORE_LIBRARY_PATH, "--defined-only")) {
        aHostNames.insert (aSymbol.Raw);
    }
    ASSERT_FALSE (aHostNames.empty()) << "nm read no symbol of " << MORVICORE_LIBRARY_PATH;
    const std::set<std::string> aListed = ListedNames (MORVIPLY_HOST_IMPORTS_FILE);
    ASSERT_FALSE (aListed.empty()) << "no name read from " << MORVIPLY_HOST_IMPORTS_FILE;

    std::set<std::string> aMissing = aListed;
    std::string anUnexpected;
    for (const Symbol& aSymbol : DynamicSymbols (MORVIPLY_PLUGIN_PATH, "--undefined-only")) {
        if (aHostNames.count (aSymbol.Raw) == 0) {
            continue;
        }
        if (aListed.count (aSymbol.Demangled) == 0) {
            anUnexpected += "\n  " + aSymbol.Demangled + "   (" + aSymbol.Raw + ")";
        }
        aMissing.erase (aSymbol.Demangled);
    }

    EXPECT_TRUE (anUnexpected.empty()) << "imported from the host but not in " << MORVIPLY_HOST_IMPORTS_FILE
                                       << ":" << anUnexpected;
    // A name listed but no longer imported keeps the list from being read
    // as what the plug-in needs. The type data of the bases are listed
    // whole: which of them a build refers to depends on how far it
    // optimises and on the sanitizers.
    for (const std::string& aName : aMissing) {
        if (aName.rfind ("typeinfo for ", 0) != 0 && aName.rfind ("vtable for ", 0) != 0) {
            ADD_FAILURE() << "listed but not imported: " << aName;
        }
    }
}

} // namespace
} // namespace test
} // namespace morvi

#endif
