// The dynamic symbols of a shared library as nm lists them, each with its
// demangled name, and the listings the symbol checks compare them against.
#pragma once

#if !defined(_WIN32)

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace morvi {
namespace test {

struct Symbol
{
    std::string Raw;
    std::string Demangled;
};

// The symbols of the library's dynamic symbol table that `nm -D` lists with
// theSelection ("--defined-only", "--undefined-only").
inline std::vector<Symbol> DynamicSymbols (const std::string& theLibrary, const std::string& theSelection)
{
    const std::string aCommand = "nm -D " + theSelection + " '" + theLibrary + "'";
    const std::unique_ptr<FILE, int (*) (FILE*)> aPipe (popen (aCommand.c_str(), "r"), &pclose);
    if (!aPipe) {
        return {};
    }
    std::string anOutput;
    char aBuffer[4096];
    for (std::size_t aRead; (aRead = std::fread (aBuffer, 1, sizeof (aBuffer), aPipe.get())) > 0;) {
        anOutput.append (aBuffer, aRead);
    }

    std::vector<Symbol> aSymbols;
    std::istringstream aLines (anOutput);
    for (std::string aLine; std::getline (aLines, aLine);) {
        // "address type name" for a defined symbol, "type name" for an
        // undefined one; the name of an undefined one may carry its version
        // ("memcpy@GLIBC_2.14").
        std::istringstream aFields (aLine);
        std::vector<std::string> aWords;
        for (std::string aWord; aFields >> aWord;) {
            aWords.push_back (aWord);
        }
        if (aWords.size() < 2) {
            continue;
        }
        std::string aName = aWords.back();
        aName = aName.substr (0, aName.find ('@'));
        int aStatus = 0;
        const std::unique_ptr<char, void (*) (void*)> aDemangled (
            abi::__cxa_demangle (aName.c_str(), nullptr, nullptr, &aStatus), &std::free);
        aSymbols.push_back ({aName, aStatus == 0 ? std::string (aDemangled.get()) : aName});
    }
    return aSymbols;
}

// The lines of a committed list of names, but for its comments and blank
// lines.
inline std::set<std::string> ListedNames (const std::string& theFile)
{
    std::ifstream aList (theFile);
    std::set<std::string> aNames;
    for (std::string aLine; std::getline (aList, aLine);) {
        if (!aLine.empty() && aLine[0] != '#') {
            aNames.insert (aLine);
        }
    }
    return aNames;
}

} // namespace test
} // namespace morvi

#endif
