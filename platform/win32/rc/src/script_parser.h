// The statements of a resource script: STRINGTABLE, LANGUAGE and the resource definitions
// (dialogs, menus, accelerators, icons, cursors, bitmaps, version information, data).
#pragma once

#include "resource_script.h"
#include "token.h"

#include <functional>
#include <optional>

namespace rc {

// Reads a whole file named by the script, or nothing when it cannot be opened.
using DataFileReader = std::function<std::optional<std::string>(const std::string& path)>;

// Reads the preprocessed tokens of a script; files named in it (icons, bitmaps, ...) are
// looked up beside the script and read through `readFile`. Throws ScriptError at the
// first fault.
ResourceScript parseScript(const TokenList& tokens, const std::string& scriptPath, const DataFileReader& readFile = {});

} // namespace rc
