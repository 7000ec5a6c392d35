// Write-aside-then-rename for files the layer replaces (profile files, copies).
#include "replacement_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "win32/aside_file.h"

namespace kernel32 {

ReplacementFile::ReplacementFile(std::string targetHostPath) : target_(std::move(targetHostPath)) {
    fd_ = win32CreateAsideFile(target_, scratch_);
}

ReplacementFile::~ReplacementFile() {
    if (fd_ >= 0) {
        const int saved = errno;
        close(fd_);
        unlink(scratch_.c_str());
        errno = saved;
    }
}

bool ReplacementFile::write(const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size) {
        const ssize_t n = ::write(fd_, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        size -= size_t(n);
    }
    return true;
}

bool ReplacementFile::commit() {
    if (fd_ < 0) return false;
    if (fdatasync(fd_) != 0 || close(fd_) != 0) {
        fd_ = -1;
        const int saved = errno;
        unlink(scratch_.c_str());
        errno = saved;
        return false;
    }
    fd_ = -1;
    if (rename(scratch_.c_str(), target_.c_str()) != 0) {
        const int saved = errno;
        unlink(scratch_.c_str());
        errno = saved;
        return false;
    }
    return true;
}

} // namespace kernel32
