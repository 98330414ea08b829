// The plug-in exports its entry points and nothing else of its own: every
// other function and variable stays hidden, so that no host or other
// plug-in binds to the plug-in's internals.

#if !defined(_WIN32)   // the DLL's export table is checked by its own test

#include "support/DynamicSymbols.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace morvi {
namespace test {
namespace {

// The names the plug-in exports, as they read demangled: the lines of the
// list that every export check reads.
std::set<std::string> EntryPoints()
{
    return ListedNames (MORVIPLY_ENTRY_POINTS_FILE);
}

// The symbols the library defines in its dynamic symbol table.
std::vector<Symbol> DefinedSymbols (const std::string& theLibrary)
{
    return DynamicSymbols (theLibrary, "--defined-only");
}

// What a class exports for its exceptions to be caught and its objects to
// be told apart by type across libraries, whatever namespace it is in.
const char* const theTypeData[] = {"typeinfo for ", "typeinfo name for ", "vtable for ", "VTT for ",
                                   "construction vtable for ", "guard variable for "};

bool IsTypeData (const std::string& theDemangled)
{
    for (const char* aPrefix : theTypeData) {
        if (theDemangled.rfind (aPrefix, 0) == 0) {
            return true;
        }
    }
    return false;
}

// The qualified name of a demangled function or variable: without its
// parameters, and without the return type that an instantiated function
// template is written with.
std::string QualifiedName (const std::string& theDemangled)
{
    const std::string anAnonymous = "(anonymous namespace)";
    int aDepth = 0;
    std::size_t aStart = 0;
    std::size_t anEnd = theDemangled.size();
    for (std::size_t i = 0; i < theDemangled.size(); ++i) {
        const char aChar = theDemangled[i];
        if (theDemangled.compare (i, anAnonymous.size(), anAnonymous) == 0) {
            i += anAnonymous.size() - 1;
        } else if (aChar == '<') {
            ++aDepth;
        } else if (aChar == '>') {
            --aDepth;
        } else if (aDepth == 0 && aChar == '(') {
            anEnd = i;
            break;
        } else if (aDepth == 0 && aChar == ' ') {
            aStart = i + 1;
        }
    }
    return theDemangled.substr (aStart, anEnd - aStart);
}

// A name of the plug-in's own: one in namespace morvi, or one that a C
// compiler would have made (not a mangled C++ name).
bool IsOwnName (const Symbol& theSymbol)
{
    if (theSymbol.Raw.rfind ("_Z", 0) != 0) {
        return true;
    }
    return !IsTypeData (theSymbol.Demangled) && QualifiedName (theSymbol.Demangled).rfind ("morvi::", 0) == 0;
}

TEST (MorviPLY, ExportsItsEntryPointsAndNoOtherFunctionOrVariable)
{
    const std::vector<Symbol> aSymbols = DefinedSymbols (MORVIPLY_PLUGIN_PATH);
    ASSERT_FALSE (aSymbols.empty()) << "nm read no symbol of " << MORVIPLY_PLUGIN_PATH;

    const std::set<std::string> anEntryPoints = EntryPoints();
    ASSERT_FALSE (anEntryPoints.empty()) << "no entry point read from " << MORVIPLY_ENTRY_POINTS_FILE;
    std::set<std::string> aMissing = anEntryPoints;
    std::string anUnexpected;
    for (const Symbol& aSymbol : aSymbols) {
        if (!IsOwnName (aSymbol)) {
            continue;
        }
        if (anEntryPoints.count (aSymbol.Demangled) == 0) {
            anUnexpected += "\n  " + aSymbol.Demangled + "   (" + aSymbol.Raw + ")";
        }
        aMissing.erase (aSymbol.Demangled);
    }

    EXPECT_TRUE (anUnexpected.empty()) << "exported but no entry point:" << anUnexpected;
    for (const std::string& aName : aMissing) {
        ADD_FAILURE() << "entry point not exported: " << aName;
    }
}

// A host catches the plug-in's read error by its class only if the type
// information is the plug-in's to give.
TEST (MorviPLY, ExportsTheTypeInformationOfItsReadError)
{
    bool aFound = false;
    for (const Symbol& aSymbol : DefinedSymbols (MORVIPLY_PLUGIN_PATH)) {
        aFound = aFound || aSymbol.Demangled == "typeinfo for morvi::internal::PLYRM_ReadError";
    }
    EXPECT_TRUE (aFound);
}

// The check itself: what counts as the plug-in's own name.
TEST (MorviPLY, ExportCheckTellsOwnNamesFromAllowedOnes)
{
    const struct
    {
        Symbol Name;
        bool Own;
    } aCases[] = {
        {{"CreateConverterFactory", "CreateConverterFactory"}, true},
        {{"_ZN5morvi8internal3FooEv", "morvi::internal::Foo()"}, true},
        {{"_ZN5morvi8internal3BarE", "morvi::internal::Bar"}, true},
        {{"_Z1fv", "std::shared_ptr<morvi::X> morvi::Make<morvi::X>(int)"}, true},
        {{"_ZTIN5morvi8internal15PLYRM_ReadErrorE", "typeinfo for morvi::internal::PLYRM_ReadError"}, false},
        {{"_ZTVN5boost9exceptionE", "vtable for boost::exception"}, false},
        {{"_Z1gv", "void boost::throw_exception<morvi::X>(morvi::X const&)"}, false},
        {{"_Z1hv", "std::vector<morvi::X, std::allocator<morvi::X> >::size() const"}, false},
        {{"_Z1iv", "std::_Sp_make_shared_tag::_S_ti()::__tag"}, false},
    };

    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.Name.Demangled);
        EXPECT_EQ (IsOwnName (aCase.Name), aCase.Own);
    }
}

} // namespace
} // namespace test
} // namespace morvi

#endif
