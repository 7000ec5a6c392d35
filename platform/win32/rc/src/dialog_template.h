// DIALOG and DIALOGEX statements, compiled to DLGTEMPLATE and DLGTEMPLATEEX.
#pragma once

#include "token_stream.h"

#include <vector>

namespace rc {

// Reads a dialog's statement after its kind word, up to its END; the bytes of its
// template (DLGTEMPLATEEX when `extended`). Throws ScriptError.
std::vector<uint8_t> parseDialog(TokenStream& in, bool extended);

} // namespace rc
