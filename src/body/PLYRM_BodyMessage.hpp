#pragma once

#include "body/PLYRM_FailurePlace.hpp"
#include "schema/PLYSchema_Element.hpp"
#include "schema/PLYSchema_Format.hpp"

#include <cstdint>
#include <string>

namespace morvi {
namespace internal {

// Every message about the body of a PLY file, in one shape:
//   Element "E"[, record R of N][, property P "NAME" of type "T"]: what
// with records and properties counted from 1, the type as declared. The
// error class adds "(line L, byte offset O)" or "(byte offset O)".
class PLYRM_BodyMessage
{
public:
    // A record that cannot be read, at the place found for it.
    static std::string Failure (const PLYSchema_Element& theElement, int64_t theRecord,
                                const PLYRM_FailurePlace& thePlace);

    // Refusals, found while the readers of an element are chosen.
    static std::string NoFormat (const PLYSchema_Element& theElement);
    static std::string Unbound (const PLYSchema_Element& theElement, const char* theSlotName, int theSlotNumber,
                                PLYSchema_Format theFormat, bool theIsComment);
    // `theWhat`: "no reader", "no list reader", "no known width", "no count
    // reader"; `theTypeKind`: "type", "count type", "item type".
    static std::string PropertyRefused (const PLYSchema_Element& theElement, int32_t theProperty,
                                        const char* theTypeKind, const std::string& theTypeWord,
                                        const char* theWhat, PLYSchema_Format theFormat);
    static std::string Redeclared (const PLYSchema_Element& theElement);

    // What a writer of the file can do about a scalar slot's property that
    // has no reader, from the type table: empty where the table says
    // nothing more. `theReadsFloat` for a slot read as a float.
    static std::string ScalarRemedy (const PLYSchema_Property& theProperty, bool theReadsFloat,
                                     PLYSchema_Format theFormat);

    // A value or property passed over where the data ends or is malformed,
    // before the body loop names the record.
    static std::string ValueCut (uint64_t theWidth);
    static std::string PassOverFailed (const std::string& theElement, const std::string& theProperty,
                                       const char* theWhat);

private:
    static std::string ElementPart (const PLYSchema_Element& theElement);
    static std::string PropertyPart (const PLYSchema_Element& theElement, int32_t theProperty,
                                     const char* theTypeKind, const std::string& theTypeWord);
    static std::string What (const PLYRM_FailurePlace& thePlace);
};

} // namespace internal
} // namespace morvi
