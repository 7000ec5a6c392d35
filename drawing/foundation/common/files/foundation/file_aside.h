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

// True when a new file can be made in the folder of `fileName`: an aside file of it (see
// below) is made and removed at once.
inline bool canCreateBeside(const char* fileName) {
    if (fileName == nullptr || *fileName == '\0') return false;
    std::string aside;
    const int descriptor = win32CreateAsideFile(win32HostPath(fileName), aside);
    if (descriptor < 0) return false;
    ::unlink(aside.c_str());
    ::close(descriptor);
    return true;
}

// A work copy of a file for writers that fill it through calls taking a file name (profile
// writes, copies), each of which replaces the copy by a new file, and then put it in the
// file's place. The writer holds an aside file of the target for as long as the copy lives
// and the copy is an aside file of that one (win32/aside_file.h), so that no other writer
// takes the copy for a stale one, and the next writer of the target removes both when this
// one was killed. Starts empty; both names go when the copy is not put in place.
class AsideWorkCopy {
public:
    explicit AsideWorkCopy(const char* fileName) {
        if (fileName == nullptr || *fileName == '\0') return;
        target_ = win32HostPath(fileName);
        held_ = win32CreateAsideFile(target_, heldPath_);
        if (held_ < 0) return;
        const int work = win32CreateAsideFile(heldPath_, workPath_);
        if (work < 0) {
            workPath_.clear();
            return;
        }
        ::close(work);
        // Never a bare name, which the profile functions would look for in the Windows folder.
        name_ = win32Utf8ToAnsi(workPath_.front() == '/' ? workPath_ : "./" + workPath_);
    }
    ~AsideWorkCopy() {
        if (!workPath_.empty()) ::unlink(workPath_.c_str());
        release();
    }
    AsideWorkCopy(const AsideWorkCopy&) = delete;
    AsideWorkCopy& operator=(const AsideWorkCopy&) = delete;

    bool ok() const { return !name_.empty(); }
    // The copy's name, for the calls that fill it.
    const char* name() const { return name_.c_str(); }
    // Renames the copy over the target; false (the copy removed) when it cannot.
    bool replaceTarget() {
        if (!ok()) return false;
        const bool renamed = std::rename(workPath_.c_str(), target_.c_str()) == 0;
        if (!renamed) ::unlink(workPath_.c_str());
        workPath_.clear();
        release();
        return renamed;
    }

private:
    // The held aside file is removed while still locked, so no sweep meets it unheld.
    void release() {
        if (held_ < 0) return;
        ::unlink(heldPath_.c_str());
        ::close(held_);
        held_ = -1;
    }

    std::string target_, heldPath_, workPath_, name_;
    int held_ = -1;
};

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
