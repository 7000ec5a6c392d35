// Whole-file writes by scratch file and rename (see file_replace.h).
#include "file_replace.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace xmldom {

bool replaceFileWith(const std::string& hostPath, const std::function<bool(int descriptor)>& write)
{
    const size_t slash = hostPath.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : hostPath.substr(0, slash + 1);
    std::string scratch = folder + (slash == std::string::npos ? "/" : "") + ".xmldom-save-XXXXXX";
    const int fd = mkstemp(scratch.data());
    if (fd < 0) return false;
    // The file keeps its permissions; a new one is readable by all, not private as
    // mkstemp makes it.
    struct stat existing;
    fchmod(fd, stat(hostPath.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0644);

    bool ok = write(fd);
    ok = ok && fsync(fd) == 0;
    ok = (close(fd) == 0) && ok;
    ok = ok && rename(scratch.c_str(), hostPath.c_str()) == 0;
    if (!ok) {
        const int cause = errno;
        unlink(scratch.c_str());
        errno = cause;
    }
    return ok;
}

} // namespace xmldom
