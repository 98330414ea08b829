// What the reader does with each element and property of a header: the
// slot it fills, passed over, or refused and why.
#pragma once

#include "schema/PLYSchema_Header.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace morviply {

class HeaderUse
{
public:
    // The error by which a read refused the file, with the byte offset it
    // names: the line of the property or element that cannot be read.
    struct Refusal
    {
        std::uint64_t Offset;
        std::string Message;
    };

    struct Property
    {
        std::string Name;
        std::string Type;     // as declared: "float", "list uchar int"
        std::string Use;      // a slot ("x", "vertex indices" …), "passed over" or "refused"
        std::string Slot;     // the slot the property is bound to but that is not read; or empty
        std::string Reason;   // why it is passed over or refused; or empty
        bool IsComment = false;  // a comment line that takes a slot, listed in its place
    };

    struct Element
    {
        std::string Name;
        std::int32_t Count = 0;
        std::string Use;      // "read", "passed over" or "refused"
        std::string Reason;
        std::vector<Property> Properties;
    };

    // The uses that the header model gives, with `theRefusal` (when the read
    // refused the file) placed on the element or property it names.
    static HeaderUse Make (const morvi::internal::PLYSchema_Header& theHeader,
                           const std::optional<Refusal>& theRefusal);

    std::string Format;       // PLYSchema_FormatWord of the header's format
    std::vector<Element> Elements;
};

} // namespace morviply
