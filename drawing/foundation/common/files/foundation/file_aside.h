// Named files are written aside and take the old file's place only when complete, so that
// a failed save never leaves half a file behind.
#pragma once

#include <windows.h>

#include <string>

namespace foundation {

// Writes the file `fileName` through `write(HFILE)`, which says whether all of it was
// written. The bytes go to a new file of a name of its own in the target's folder, created
// exclusively (a file the user keeps beside the target, whatever its name, is never opened
// or overwritten), which is renamed over the target on success and removed otherwise.
template <typename Write> bool writeFileAside(const char* fileName, Write write) {
    if (fileName == nullptr || *fileName == '\0') return false;
    const std::string name = fileName;
    const size_t cut = name.find_last_of("\\/");
    // The folder keeps its separator, so that a file at the root stays at the root.
    const std::string folder = cut == std::string::npos ? std::string(".") : name.substr(0, cut + 1);
    char aside[MAX_PATH];
    if (GetTempFileName(folder.c_str(), "~bp", 0, aside) == 0) return false;
    OFSTRUCT info{};
    HFILE out = OpenFile(aside, &info, OF_WRITE);
    if (out == HFILE_ERROR) {
        DeleteFile(aside);
        return false;
    }
    bool ok = write(out);
    ok = _lclose(out) != HFILE_ERROR && ok;
    if (!ok || !MoveFileEx(aside, fileName, MOVEFILE_REPLACE_EXISTING)) {
        DeleteFile(aside);
        return false;
    }
    return true;
}

} // namespace foundation
