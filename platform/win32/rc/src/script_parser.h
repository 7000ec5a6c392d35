// The statements of a resource script (STRINGTABLE, LANGUAGE; other resource kinds are
// refused with the line that uses them until the system needs them).
#pragma once

#include "resource_script.h"
#include "token.h"

namespace rc {

// Reads the preprocessed tokens of a script; throws ScriptError at the first fault.
ResourceScript parseScript(const TokenList& tokens, const std::string& scriptPath);

} // namespace rc
