// TOOLBAR statements, compiled to the toolbar layout (type 241) that the class library's
// toolbar loads beside the bitmap of the same name.
#pragma once

#include "token_stream.h"

#include <vector>

namespace rc {

// The type number Windows' class library gives toolbar resources.
constexpr uint16_t typeToolbar = 241;

// Reads "width, height BEGIN BUTTON id | SEPARATOR ... END" after the kind word; the bytes
// of the layout: WORDs version 1, image width, image height, item count, then each item's
// command (0 for a separator). Throws ScriptError.
std::vector<uint8_t> parseToolbar(TokenStream& in);

} // namespace rc
