// Script text goes through the system's one Windows-1252 table, more strictly than the
// kernel's conversion: a script that cannot be stored exactly is refused, not patched, and
// a byte the code page leaves unassigned is named with an escape, not as a C1 control.
#include "codepage.h"

#include <cstdio>

#include "codepage/windows1252.h"

namespace rc {

bool appendWindows1252(std::string_view utf8, std::string& out, std::string& problem) {
    for (size_t at = 0; at < utf8.size();) {
        const long codePoint = codepage::decodeUtf8(utf8, at);
        if (codePoint < 0) {
            problem = "the text is not valid UTF-8";
            return false;
        }
        const int byte = codepage::windows1252Of(static_cast<char32_t>(codePoint));
        if (byte < 0) {
            char name[16];
            std::snprintf(name, sizeof name, "U+%04X", unsigned(codePoint));
            problem = std::string("character ") + name + " has no place in Windows-1252";
            return false;
        }
        out += static_cast<char>(byte);
    }
    return true;
}

} // namespace rc
