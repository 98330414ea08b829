// A file's header as the plug-in understands it: the header model that the
// plug-in's own parser makes of it, with what the reports need around it.
#pragma once

#include "schema/PLYSchema_Header.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace morviply {

class FileHeader
{
public:
    // Reads the start of a regular file up to the end of its header and
    // parses it with the plug-in's PLYRM_HeaderParser::Parse. Answers nothing
    // when the file cannot be read; a header that does not parse, or does
    // not end within the first 64 MiB, gives a FileHeader without Model.
    static std::optional<FileHeader> Read (const std::filesystem::path& thePath);

    // The parser's header model; empty when Parse raised an error.
    std::shared_ptr<const morvi::internal::PLYSchema_Header> Model;

    // The header's text as the parser searched it (up to the first zero
    // byte), and the byte that ends its lines.
    std::string Text;
    char Terminator = '\n';

    // Where the body starts, when the header parsed.
    std::uint64_t BodyOffset = 0;
};

} // namespace morviply
