// GetFileTitle: the name of a file without its folder.
#include "file_dialog.h"

#include <cstring>

short WINAPI GetFileTitle(LPCSTR file, LPSTR title, WORD size) {
    if (!file || !*file) return -1;
    const char* name = file;
    for (const char* p = file; *p; ++p)
        if (*p == '/' || *p == '\\' || *p == ':') name = p + 1;
    if (!*name || std::strpbrk(name, "<>|\"*?")) return -1;
    size_t needed = std::strlen(name) + 1;
    if (needed > 0x7FFF) return -1;
    if (!title || size < needed) return short(needed);
    std::memcpy(title, name, needed);
    return 0;
}
