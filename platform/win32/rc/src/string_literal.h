// The body of a quoted string of a resource script, turned into Windows-1252 bytes.
#pragma once

#include "script_error.h"

#include <string>
#include <string_view>

namespace rc {

// Decodes `body` (the text between the quotes, UTF-8): "" and \" give a quote, \n \r \t
// \\ the usual characters, \ooo (octal) and \xhh (hex) a byte of the code page itself.
// Throws ScriptError at `where` on a bad escape or a character outside Windows-1252.
std::string decodeStringBody(std::string_view body, const SourceLocation& where);

} // namespace rc
