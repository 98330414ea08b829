#pragma once

#include "schema/PLYSchema_Element.hpp"
#include "schema/PLYSchema_FaceLayout.hpp"
#include "schema/PLYSchema_MultyTextureFaceLayout.hpp"
#include "schema/PLYSchema_MultyTextureVertexLayout.hpp"
#include "schema/PLYSchema_VertexLayout.hpp"

#include <cstddef>
#include <iterator>

namespace morvi {
namespace internal {

// How the reader names one slot of a layout.
struct PLYSchema_SlotName
{
    const char* Name;       // in a listing of the header: "vertex indices"
    const char* Phrase;     // in a sentence: "no property line declares the vertex index list"
};

// The slots of an element's layout, in its slot order (that of
// SlotProperties): the one place where each slot is named. Inline, so that
// a host that lists a parsed header names the slots alike.
class PLYSchema_SlotNames
{
public:
    // None for an element that no layout reads.
    static PLYSchema_SlotNames Of (const PLYSchema_Element& theElement)
    {
        static constexpr PLYSchema_SlotName theVertex[] = {
            {"x", "x"}, {"y", "y"}, {"z", "z"}, {"red", "red"}, {"green", "green"}, {"blue", "blue"},
        };
        static constexpr PLYSchema_SlotName theFace[] = {
            {"vertex indices", "the vertex index list"},
            {"second list", "the second list"},
            {"third list", "the third list"},
        };
        static constexpr PLYSchema_SlotName theMultyTextureVertex[] = {
            {"first value", "the first value"},
            {"second value", "the second value"},
            {"third value", "the third value"},
        };
        static constexpr PLYSchema_SlotName theMultyTextureFace[] = {
            {"first value", "the first value"},
            {"second value", "the second value"},
            {"list", "the list"},
        };
        if (dynamic_cast<const PLYSchema_VertexLayout*> (&theElement)) {
            return {std::begin (theVertex), std::end (theVertex)};
        }
        if (dynamic_cast<const PLYSchema_FaceLayout*> (&theElement)) {
            return {std::begin (theFace), std::end (theFace)};
        }
        if (dynamic_cast<const PLYSchema_MultyTextureVertexLayout*> (&theElement)) {
            return {std::begin (theMultyTextureVertex), std::end (theMultyTextureVertex)};
        }
        if (dynamic_cast<const PLYSchema_MultyTextureFaceLayout*> (&theElement)) {
            return {std::begin (theMultyTextureFace), std::end (theMultyTextureFace)};
        }
        return {nullptr, nullptr};
    }

    const PLYSchema_SlotName* begin() const { return myBegin; }
    const PLYSchema_SlotName* end() const { return myEnd; }
    std::size_t size() const { return static_cast<std::size_t> (myEnd - myBegin); }
    const PLYSchema_SlotName& operator[] (std::size_t theSlot) const { return myBegin[theSlot]; }

private:
    PLYSchema_SlotNames (const PLYSchema_SlotName* theBegin, const PLYSchema_SlotName* theEnd)
        : myBegin (theBegin), myEnd (theEnd)
    {}

    const PLYSchema_SlotName* myBegin;
    const PLYSchema_SlotName* myEnd;
};

} // namespace internal
} // namespace morvi
