// Files written aside and renamed, files read whole (see file_aside.h).
#include "file_aside.h"

#include <cstdio>

#include "foundation/file_aside.h"

namespace catx {

bool canCreateBeside(LPCSTR path) { return foundation::canCreateBeside(path); }

bool writeWholeFile(LPCSTR path, const std::string& bytes) { return foundation::writeBytesAside(path, bytes); }

bool readWholeFile(LPCSTR path, std::string& bytes)
{
    bytes.clear();
    if (!path || !*path) return false;
    FILE* file = std::fopen(win32HostPath(path).c_str(), "rb");
    if (!file) return false;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

} // namespace catx
