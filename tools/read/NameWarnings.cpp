/*
 * Compares the property names of a parsed header with the slots that the reader fills from them,
 * and words each disagreement as a sentence. Find walks the sections in file order; vertex layouts
 * go through CheckVertex, which uses CheckBoundNames for coordinates and colours, while other
 * sections are searched for colour names. Slots hold zero-based property indices, and a negative
 * index or one past the end counts as unbound. Name comparisons ignore case.
 */
#include "tools/read/NameWarnings.hpp"

#include "schema/PLYSchema_OtherElement.hpp"
#include "schema/PLYSchema_VertexLayout.hpp"
#include "schema/PLYSchema_Words.hpp"

#include <algorithm>
#include <cctype>
#include <cstddef>

namespace morviply {

namespace {

using namespace morvi::internal;
using morvi::Base_String;

std::string Lower (const Base_String& theText)
{
    std::string aText = PLYSchema_Text (theText);
    // std::tolower is undefined for negative values, which a plain char above 127 can have; hence
    // the unsigned parameter.
    std::transform (aText.begin(), aText.end(), aText.begin(),
                    [] (unsigned char theChar) { return static_cast<char> (std::tolower (theChar)); });
    return aText;
}

std::string Quoted (const Base_String& theText)
{
    return "\"" + PLYSchema_Text (theText) + "\"";
}

// The colour component a property name declares ("red", "diffuse_red"), or
// empty.
std::string ColorComponent (const Base_String& theName)
{
    std::string aName = Lower (theName);
    const std::string aPrefix = "diffuse_";
    // A name shorter than the prefix compares unequal, so it is left whole. "Diffuse_Red" is
    // lowered, loses the prefix and gives "red"; "diffuse_r" leaves "r", which is no component
    // here.
    if (aName.compare (0, aPrefix.size(), aPrefix) == 0) {
        aName.erase (0, aPrefix.size());
    }
    return aName == "red" || aName == "green" || aName == "blue" ? aName : std::string();
}

// True when the property's name is what the slot reads: "x" for x, "red",
// "r" or "diffuse_red" for red.
bool NameFits (const Base_String& theName, const std::string& theSlot)
{
    const std::string aName = Lower (theName);
    if (theSlot.size() == 1) {
        return aName == theSlot;
    }
    // The one-letter form is tested against the whole name: for the slot "red", "R" fits but
    // "diffuse_r" does not.
    return ColorComponent (theName) == theSlot || aName == theSlot.substr (0, 1);
}

std::string Join (const std::vector<std::string>& theParts)
{
    std::string aText;
    for (std::size_t i = 0; i < theParts.size(); ++i) {
        aText += (i == 0 ? "" : ", ") + theParts[i];
    }
    return aText;
}

std::string ElementName (const PLYSchema_Element& theElement)
{
    return PLYSchema_Text (theElement.Name);
}

// "x, y, z are read from "s", "t", "gap" (properties 1, 2, 4)" when any of
// the slots `theFirst` … `theFirst + 2` takes a property named otherwise.
void CheckBoundNames (const PLYSchema_Element& theElement, std::size_t theFirst,
                      const std::vector<std::string>& theSlots, std::vector<std::string>& theWarnings)
{
    std::vector<std::string> aNames;
    std::vector<std::string> aNumbers;
    bool isMismatch = false;
    for (std::size_t i = 0; i < theSlots.size(); ++i) {
        // The caller makes sure that the slots exist; CheckVertex does so by asking for at least
        // six.
        const int32_t aProperty = theElement.SlotProperties[theFirst + i];
        if (aProperty < 0 || static_cast<std::size_t> (aProperty) >= theElement.Properties.size()) {
            // One unbound slot drops the whole group, even if an earlier name did not fit.
            return;
        }
        const Base_String& aName = theElement.Properties[static_cast<std::size_t> (aProperty)].Name;
        isMismatch = isMismatch || !NameFits (aName, theSlots[i]);
        aNames.push_back (Quoted (aName));
        // Counted from 1 for the reader of the message: indices 0, 1 and 3 are shown as 1, 2, 4.
        aNumbers.push_back (std::to_string (aProperty + 1));
    }
    if (isMismatch) {
        theWarnings.push_back (ElementName (theElement) + ": " + Join (theSlots) + " are read from "
                               + Join (aNames) + " (properties " + Join (aNumbers) + ")");
    }
}

// Slots 0 to 2 are checked as coordinates and 3 to 5 as colours. Where the layout reads colours,
// their names are checked; where it does not, a warning is given if the file declares colours all
// the same.
void CheckVertex (const PLYSchema_VertexLayout& theVertex, std::vector<std::string>& theWarnings)
{
    if (theVertex.SlotProperties.size() < 6) {
        return;
    }
    CheckBoundNames (theVertex, 0, {"x", "y", "z"}, theWarnings);
    if (theVertex.ReadsColor()) {
        CheckBoundNames (theVertex, 3, {"red", "green", "blue"}, theWarnings);
        return;
    }
    std::vector<std::string> aDeclared;
    for (const PLYSchema_Property& aProperty : theVertex.Properties) {
        if (!ColorComponent (aProperty.Name).empty()) {
            aDeclared.push_back (Quoted (aProperty.Name));
        }
    }
    if (aDeclared.empty()) {
        return;
    }
    // What stands where the reader looks for the colour.
    std::vector<std::string> aBound;
    // Unlike CheckBoundNames, this loop names an unbound slot and goes on, so the message accounts
    // for all three. If the slots point at nx, ny and a list called extra, it ends up with "nx"
    // (float), "ny" (float), "extra" (list), given that the first two are declared as float.
    for (std::size_t aSlot = 3; aSlot < 6; ++aSlot) {
        const int32_t aProperty = theVertex.SlotProperties[aSlot];
        if (aProperty < 0 || static_cast<std::size_t> (aProperty) >= theVertex.Properties.size()) {
            aBound.push_back ("no property");
            continue;
        }
        const PLYSchema_Property& aDeclaredProperty = theVertex.Properties[static_cast<std::size_t> (aProperty)];
        // The conditional yields a temporary, which the reference keeps alive to the end of the
        // loop body.
        const Base_String& aType = aDeclaredProperty.IsList ? Base_String ("list") : aDeclaredProperty.ValueType.Word;
        aBound.push_back (Quoted (aDeclaredProperty.Name) + " (" + PLYSchema_Text (aType) + ")");
    }
    theWarnings.push_back (ElementName (theVertex) + ": the colours that the file declares (" + Join (aDeclared)
                           + ") are not read: the vertices' red, green, blue slots hold " + Join (aBound)
                           + ", and the vertices get no colour");
}

} // namespace

std::vector<std::string> NameWarnings::Find (const PLYSchema_Header& theHeader)
{
    std::vector<std::string> aWarnings;
    for (const std::shared_ptr<PLYSchema_Element>& aSection : theHeader.Sections) {
        if (aSection->Count <= 0) {
            continue;
        }
        // Records of an element the reader passes over may hold the mesh
        // (triangle strips, say): the model then lacks it without an error.
        if (dynamic_cast<const PLYSchema_OtherElement*> (aSection.get())) {
            // There is no continue after this warning: a skipped element that also declares "red"
            // gets a second one from the colour search below.
            aWarnings.push_back ("element " + Quoted (aSection->Name) + ", " + std::to_string (aSection->Count)
                                 + (aSection->Count == 1 ? " record" : " records")
                                 + ", is passed over: the reader reads vertex and face elements");
        }
        if (const auto* aVertex = dynamic_cast<const PLYSchema_VertexLayout*> (aSection.get())) {
            CheckVertex (*aVertex, aWarnings);
            continue;
        }
        // Elsewhere a colour property fills no slot at all: the reader takes
        // colours only from a vertex's slots and a face's third list.
        std::vector<std::string> aDeclared;
        for (const PLYSchema_Property& aProperty : aSection->Properties) {
            if (!aProperty.IsList && !ColorComponent (aProperty.Name).empty()) {
                aDeclared.push_back (Quoted (aProperty.Name));
            }
        }
        if (!aDeclared.empty()) {
            aWarnings.push_back (ElementName (*aSection) + ": the colours that the file declares ("
                                 + Join (aDeclared) + ") are not read");
        }
    }
    return aWarnings;
}

} // namespace morviply
