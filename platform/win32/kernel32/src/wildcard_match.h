// File-name patterns with '*' and '?' as Windows matches them.
#pragma once

#include <string_view>

namespace kernel32 {

// Matches a Windows-1252 file name against a pattern without regard to case. '*' takes
// any run of characters, '?' one character; as on Windows, a '?' may also take nothing
// at the end of the name or before its dot, and a final "." or ".*" also matches a name
// without extension ("*.*" matches every name).
bool matchesWildcard(std::string_view pattern, std::string_view name);

} // namespace kernel32
