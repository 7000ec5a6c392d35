// Pieces of the binary resource layouts that several kinds share: UTF-16 texts and the
// "string or ordinal" fields of templates.
#pragma once

#include "resource_script.h"
#include "token_stream.h"

#include <win32/byte_io.h>

#include <string>

namespace rc {

using win32::ByteWriter;

// `ansi` (Windows-1252) as UTF-16, with its NUL.
void appendUtf16(ByteWriter& out, const std::string& ansi);

// A field that is a text or an ordinal: 0xFFFF and the number, or the UTF-16 text.
struct TextOrOrdinal {
    bool isOrdinal = false;
    uint16_t ordinal = 0;
    std::string text;  // Windows-1252
};
void appendTextOrOrdinal(ByteWriter& out, const TextOrOrdinal& field);

// A quoted text, a number or a word of the script (an undefined name, taken as written).
TextOrOrdinal takeTextOrOrdinal(TokenStream& in, const char* what);

// A resource's own name or a type: a number or defined name, or an undefined name or a
// quoted text, which is kept in upper case as Windows keeps names.
ResourceKey takeResourceKey(TokenStream& in, const char* what);

} // namespace rc
