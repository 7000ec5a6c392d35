// Writing a file aside and renaming it over its target, so that a reader sees either the
// old file whole or the new file whole, never half of one.
#pragma once

#include <string>

namespace kernel32 {

class ReplacementFile {
public:
    // Creates the scratch file in the target's folder (win32/aside_file.h: a rename never
    // crosses disks, and scratch files of killed writers go). On failure ok() is false and
    // errno tells why.
    explicit ReplacementFile(std::string targetHostPath);
    ~ReplacementFile();  // an uncommitted scratch file is removed
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    bool ok() const { return fd_ >= 0; }
    int descriptor() const { return fd_; }
    bool write(const void* data, size_t size);
    // Flushes the scratch file to the disk and renames it over the target; false (errno
    // set) when any step fails, the target then being left as it was.
    bool commit();

private:
    std::string target_, scratch_;
    int fd_ = -1;
};

} // namespace kernel32
