// ExpandEnvironmentStrings: "%NAME%" replaced by the value of the environment variable NAME
// (host text, converted to the system's code page); a name that is not set, and a "%"
// without its closing one, stay as they stand, as on Windows.
#include <cstdlib>
#include <cstring>
#include <string>

#include <windows.h>


#include "ansi_text.h"

DWORD WINAPI ExpandEnvironmentStrings(LPCSTR source, LPSTR buffer, DWORD size)
{
    const std::string_view text = source != nullptr ? source : "";
    std::string expanded;
    for (size_t pos = 0; pos < text.size();) {
        const size_t open = text.find('%', pos);
        const size_t close = open == std::string_view::npos ? open : text.find('%', open + 1);
        if (close == std::string_view::npos) {
            expanded.append(text.substr(pos));
            break;
        }
        expanded.append(text.substr(pos, open - pos));
        const std::string name = kernel32::ansiToUtf8(text.substr(open + 1, close - open - 1));
        const char* value = name.empty() ? nullptr : std::getenv(name.c_str());
        if (value != nullptr) expanded += kernel32::utf8ToAnsi(value);
        else expanded.append(text.substr(open, close - open + 1));
        pos = close + 1;
    }
    const DWORD needed = DWORD(expanded.size() + 1);
    if (buffer != nullptr && size >= needed) std::memcpy(buffer, expanded.c_str(), needed);
    return needed;
}
