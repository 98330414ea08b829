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

// How a record's value of a property (a list's items) is taken: by a
// slot's integer reader (its digits in ASCII), by a slot's float reader
// (the text up to a separator), or passed over.
enum class PLYSchema_Take
{
    PassedOver,
    Integer,
    Float
};

// When a slot reads the property on its line.
enum class PLYSchema_SlotNeed
{
    Always,    // every record needs it: a slot left without its line refuses the element
    Color,     // a vertex colour: the three are read together or not at all
    IfList     // a face's optional list: a scalar line is passed over
};

// One slot of a layout: how the reader names it, and how it reads the
// property on its line (a list slot's take is that of its items; a count is
// always taken as an integer).
struct PLYSchema_SlotName
{
    const char* Name;       // in a listing of the header: "vertex indices"
    const char* Phrase;     // in a sentence: "no property line declares the vertex index list"
    PLYSchema_Take Take;
    PLYSchema_SlotNeed Need;
};

// The slots of an element's layout, in its slot order (that of
// SlotProperties): the one place where each slot is named and its reading
// stated (PLYSchema_PropertyPlan applies it). Inline, so that
// a host that lists a parsed header names the slots alike.
class PLYSchema_SlotNames
{
public:
    // None for an element that no layout reads.
    static PLYSchema_SlotNames Of (const PLYSchema_Element& theElement)
    {
        using T = PLYSchema_Take;
        using N = PLYSchema_SlotNeed;
        static constexpr PLYSchema_SlotName theVertex[] = {
            {"x", "x", T::Float, N::Always},
            {"y", "y", T::Float, N::Always},
            {"z", "z", T::Float, N::Always},
            {"red", "red", T::Integer, N::Color},
            {"green", "green", T::Integer, N::Color},
            {"blue", "blue", T::Integer, N::Color},
        };
        static constexpr PLYSchema_SlotName theFace[] = {
            {"vertex indices", "the vertex index list", T::Integer, N::Always},
            {"second list", "the second list", T::Float, N::IfList},
            {"third list", "the third list", T::Float, N::IfList},
        };
        static constexpr PLYSchema_SlotName theMultyTextureVertex[] = {
            {"first value", "the first value", T::Integer, N::Always},
            {"second value", "the second value", T::Float, N::Always},
            {"third value", "the third value", T::Float, N::Always},
        };
        static constexpr PLYSchema_SlotName theMultyTextureFace[] = {
            {"first value", "the first value", T::Integer, N::Always},
            {"second value", "the second value", T::Integer, N::Always},
            {"list", "the list", T::Integer, N::Always},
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
