// The profile file lock (see profile_lock.h).
#include "profile_lock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <windows.h>

namespace blobex {

ProfileFileLock::ProfileFileLock(const std::string& profileFile)
{
    const std::string host = win32HostPath(profileFile.c_str());
    if (host.empty()) return;
    descriptor_ = open((host + ".lck").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ < 0) return;
    while (flock(descriptor_, LOCK_EX) != 0 && errno == EINTR) {
    }
}

ProfileFileLock::~ProfileFileLock()
{
    if (descriptor_ < 0) return;
    flock(descriptor_, LOCK_UN);
    close(descriptor_);
}

} // namespace blobex
