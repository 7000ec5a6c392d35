// UTF-8 source text to the Windows-1252 bytes the system keeps at run time.
#pragma once

#include <string>
#include <string_view>

namespace rc {

// Appends `utf8` to `out` in Windows-1252. On a malformed sequence or a character that
// Windows-1252 cannot hold, returns false and says why in `problem`.
bool appendWindows1252(std::string_view utf8, std::string& out, std::string& problem);

} // namespace rc
