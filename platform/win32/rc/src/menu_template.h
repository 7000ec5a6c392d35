// MENU and MENUEX statements, compiled to menu templates, and ACCELERATORS tables.
#pragma once

#include "token_stream.h"

#include <vector>

namespace rc {

// Reads a menu's statement after its kind word, up to its END; the bytes of its template
// (MENUEX_TEMPLATE_HEADER and items when `extended`). Throws ScriptError.
std::vector<uint8_t> parseMenu(TokenStream& in, bool extended);

// Reads an ACCELERATORS statement after its kind word; its 8-byte entries, the last one
// flagged 0x80. Throws ScriptError.
std::vector<uint8_t> parseAccelerators(TokenStream& in);

} // namespace rc
