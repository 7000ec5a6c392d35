// Named files are written aside and take the old file's place only when complete, so that
// a failed save never leaves half a file behind.
#pragma once

#include <windows.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "win32/aside_file.h"

namespace foundation {

// Makes a new, empty file of a name of its own in the folder of `fileName` (so that a
// rename over `fileName` never crosses file systems), created exclusively, and answers its
// name; empty when none can be made.
inline std::string newFileBeside(const char* fileName) {
    if (fileName == nullptr || *fileName == '\0') return std::string();
    const std::string name = fileName;
    const size_t cut = name.find_last_of("\\/");
    // The folder keeps its separator, so that a file at the root stays at the root.
    const std::string folder = cut == std::string::npos ? std::string(".") : name.substr(0, cut + 1);
    char aside[MAX_PATH];
    if (GetTempFileName(folder.c_str(), "~bp", 0, aside) == 0) return std::string();
    return aside;
}

// Writes the file `fileName` through `write(HFILE)`, which says whether all of it was
// written. The bytes go to the window layer's aside file of the target
// (win32/aside_file.h: a new file of a name of its own in the target's folder, created
// exclusively, so a file the user keeps there is never opened or overwritten; aside files
// of writers killed half-way are removed first), which is renamed over the target on
// success and removed otherwise.
template <typename Write> bool writeFileAside(const char* fileName, Write write) {
    if (fileName == nullptr || *fileName == '\0') return false;
    const std::string target = win32HostPath(fileName);
    std::string aside;
    const int descriptor = win32CreateAsideFile(target, aside);
    if (descriptor < 0) return false;
    const HFILE out = win32FileFromDescriptor(descriptor);
    if (out == HFILE_ERROR) {
        ::close(descriptor);
        ::unlink(aside.c_str());
        return false;
    }
    bool ok = write(out);
    ok = _lclose(out) != HFILE_ERROR && ok;
    if (!ok || std::rename(aside.c_str(), target.c_str()) != 0) {
        ::unlink(aside.c_str());
        return false;
    }
    return true;
}

// Writes `size` bytes from `data` to `file`; false when not all of them were written.
inline bool writeAllBytes(HFILE file, const char* data, size_t size) {
    while (size > 0) {
        const UINT part = UINT(std::min<size_t>(size, size_t(1) << 30));
        if (_lwrite(file, data, part) != part) return false;
        data += part;
        size -= part;
    }
    return true;
}

// Writes `bytes` as the whole file `fileName`, aside as writeFileAside does.
inline bool writeBytesAside(const char* fileName, const std::string& bytes) {
    return writeFileAside(fileName, [&](HFILE file) { return writeAllBytes(file, bytes.data(), bytes.size()); });
}

} // namespace foundation
