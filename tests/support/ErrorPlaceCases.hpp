// The table of failing files shared by the tests of every caller (the C++
// API here, the tool's JSON, Java and C# in their own suites): each row a
// file in one encoding, with the kind and place its error must carry. The
// files are written at build time by tests/support/write_error_places.py.
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace morvi {
namespace test {

struct ErrorPlaceCase
{
    std::string Folder;

    // The columns of the table, by name; "-" is a field not known.
    std::vector<std::string> Names;
    std::vector<std::string> Values;

    const std::string& Field (const std::string& theName) const
    {
        for (std::size_t i = 0; i < Names.size(); ++i) {
            if (Names[i] == theName) {
                return Values[i];
            }
        }
        throw std::invalid_argument ("no column " + theName);
    }

    std::string Name() const { return Field ("name") + "_" + Field ("encoding"); }

    // The file's bytes, as the table's encoder wrote them at build time.
    std::string Contents() const
    {
        const std::string aPath = Folder + "/" + Field ("file");
        std::ifstream aFile (aPath, std::ios::binary);
        if (!aFile) {
            throw std::runtime_error ("cannot read " + aPath + ": build the target MorviPLY_error_places");
        }
        std::ostringstream aBytes;
        aBytes << aFile.rdbuf();
        return aBytes.str();
    }

    // The rows of `theFolder`/places.tsv, which names each row's file there.
    static std::vector<ErrorPlaceCase> Read (const std::string& theFolder)
    {
        const std::string aPath = theFolder + "/places.tsv";
        std::ifstream aFile (aPath, std::ios::binary);
        if (!aFile) {
            throw std::runtime_error ("cannot read " + aPath + ": build the target MorviPLY_error_places");
        }
        std::vector<ErrorPlaceCase> aCases;
        std::vector<std::string> aNames;
        for (std::string aLine; std::getline (aFile, aLine);) {
            if (aLine.empty()) {
                continue;
            }
            std::vector<std::string> aFields;
            std::istringstream aColumns (aLine);
            for (std::string aField; std::getline (aColumns, aField, '\t');) {
                aFields.push_back (aField);
            }
            if (aLine.back() == '\t') {
                aFields.emplace_back();
            }
            if (aNames.empty()) {
                aNames = aFields;
            } else {
                aCases.push_back ({theFolder, aNames, aFields});
            }
        }
        return aCases;
    }
};

} // namespace test
} // namespace morvi
