// The table of failing files shared by the tests of every caller (the C++
// API here, the tool's JSON in its own suite): each row a file in one
// encoding, with the kind and place its error must carry.
#pragma once

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace morvi {
namespace test {

struct ErrorPlaceCase
{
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

    // The file's bytes: the header with its escapes undone and the format
    // word put in, then the body in the row's encoding.
    std::string Contents() const { return Header() + Body(); }

    static std::vector<ErrorPlaceCase> Read (const char* thePath)
    {
        std::ifstream aFile (thePath, std::ios::binary);
        if (!aFile) {
            throw std::runtime_error (std::string ("cannot read ") + thePath);
        }
        std::vector<ErrorPlaceCase> aCases;
        std::vector<std::string> aNames;
        for (std::string aLine; std::getline (aFile, aLine);) {
            if (aLine.empty() || aLine[0] == '#') {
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
                aCases.push_back ({aNames, aFields});
            }
        }
        return aCases;
    }

private:
    std::string Header() const
    {
        const std::string& aText = Field ("header");
        std::string aHeader;
        for (std::size_t i = 0; i < aText.size(); ++i) {
            if (aText[i] == '\\' && i + 1 < aText.size()) {
                aHeader += aText[i + 1] == 'n' ? '\n' : aText[i + 1] == 't' ? '\t' : aText[i + 1];
                ++i;
            } else if (aText.compare (i, 8, "{format}") == 0) {
                aHeader += Field ("encoding");
                i += 7;
            } else {
                aHeader += aText[i];
            }
        }
        return aHeader;
    }

    std::string Body() const
    {
        const std::string& anEncoding = Field ("encoding");
        const bool isAscii = anEncoding == "ascii";
        const bool isBigEndian = anEncoding == "binary_big_endian";
        std::string aBody;
        std::string aSeparator;
        std::istringstream aValues (Field ("body"));
        for (std::string aValue; aValues >> aValue;) {
            if (aValue == ";") {
                aBody += isAscii ? "\n" : "";
                aSeparator.clear();
                continue;
            }
            const std::size_t aColon = aValue.find (':');
            const std::string aType = aValue.substr (0, aColon);
            const std::string aText = aValue.substr (aColon + 1);
            if (isAscii || aType == "text") {
                aBody += aSeparator + aText;
                aSeparator = " ";
                continue;
            }
            aBody += Packed (aType, aText, isBigEndian);
        }
        return aBody;
    }

    static std::string Packed (const std::string& theType, const std::string& theText, bool theIsBigEndian)
    {
        unsigned char aBytes[4];
        std::size_t aWidth = 4;
        if (theType == "float") {
            const float aValue = std::stof (theText);
            std::memcpy (aBytes, &aValue, 4);
        } else {
            const long aValue = std::stol (theText);
            const uint32_t aBits = static_cast<uint32_t> (aValue);
            aWidth = theType == "char" || theType == "uchar" ? 1 : theType == "short" || theType == "ushort" ? 2 : 4;
            for (std::size_t i = 0; i < 4; ++i) {
                aBytes[i] = static_cast<unsigned char> (aBits >> (8 * i));
            }
        }
        // The bytes above are little-endian on every machine this runs on.
        std::string aPacked (reinterpret_cast<const char*> (aBytes), aWidth);
        if (theIsBigEndian) {
            return std::string (aPacked.rbegin(), aPacked.rend());
        }
        return aPacked;
    }
};

} // namespace test
} // namespace morvi
