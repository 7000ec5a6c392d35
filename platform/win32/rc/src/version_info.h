// VERSIONINFO statements, compiled to the VS_VERSIONINFO tree, and the data blocks of
// RCDATA and user-defined resources.
#pragma once

#include "token_stream.h"

#include <vector>

namespace rc {

// Reads a VERSIONINFO statement after its kind word, up to its END. Throws ScriptError.
std::vector<uint8_t> parseVersionInfo(TokenStream& in);

// Reads BEGIN ... END of comma-separated data: a string gives its bytes (L"..." its UTF-16)
// without NUL, a number a WORD (a DWORD when written with an L suffix). Throws ScriptError.
std::vector<uint8_t> parseRawData(TokenStream& in);

} // namespace rc
