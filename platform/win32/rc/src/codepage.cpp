// Script text goes through the system's one Windows-1252 table, more strictly than the
// kernel's conversion: a script that cannot be stored exactly is refused, not patched.
#include "codepage.h"

#include <cstdio>

#include "codepage/windows1252.h"

namespace rc {
namespace {

// The byte of a character a script may hold, -1 for none. The C1 controls that the kernel
// keeps for the code page's five unassigned bytes are no text; a script that really wants
// such a byte names it with an escape.
int scriptByte(char32_t codePoint) {
    if (codePoint >= 0x80 && codePoint < 0xA0) return -1;
    return codepage::windows1252Of(codePoint);
}

} // namespace

bool appendWindows1252(std::string_view utf8, std::string& out, std::string& problem) {
    for (size_t at = 0; at < utf8.size();) {
        const long codePoint = codepage::decodeUtf8(utf8, at);
        if (codePoint < 0) {
            problem = "the text is not valid UTF-8";
            return false;
        }
        const int byte = scriptByte(static_cast<char32_t>(codePoint));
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
