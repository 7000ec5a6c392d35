// The old-style file functions: _lopen, _lcreat, _lread, _lwrite, _llseek and _lclose.
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

#include <windows.h>

#include "file_table.h"
#include "handle_table.h"
#include "host_files.h"

namespace kernel32 {
namespace {

struct OpenFiles {
    std::mutex mutex;
    HandleTable<int> descriptors{HandleKind::File};
};

OpenFiles& openFiles() {
    static OpenFiles* files = new OpenFiles;  // files may still be closed during exit
    return *files;
}

// The POSIX access flags of an OF_READ / OF_WRITE / OF_READWRITE mode; -1 for others.
int accessFlags(int mode) {
    switch (mode & 3) {
    case OF_READ: return O_RDONLY;
    case OF_WRITE: return O_WRONLY;
    case OF_READWRITE: return O_RDWR;
    default: return -1;
    }
}

} // namespace

HFILE openHostFile(const std::string& hostPath, int flags, unsigned mode) {
    const int fd = open(hostPath.empty() ? "" : hostPath.c_str(), flags | O_CLOEXEC, mode);
    if (fd < 0) {
        setLastErrorForPath(errno, hostPath);
        return HFILE_ERROR;
    }
    struct stat info;
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        close(fd);
        SetLastError(ERROR_ACCESS_DENIED);
        return HFILE_ERROR;
    }
    OpenFiles& files = openFiles();
    std::lock_guard lock(files.mutex);
    const uint32_t handle = files.descriptors.add(fd);
    if (!handle) {
        close(fd);
        SetLastError(ERROR_TOO_MANY_OPEN_FILES);
        return HFILE_ERROR;
    }
    return HFILE(handle);
}

int fileDescriptor(HFILE file) {
    OpenFiles& files = openFiles();
    std::lock_guard lock(files.mutex);
    const int* fd = file > 0 ? files.descriptors.find(uint32_t(file)) : nullptr;
    return fd ? *fd : -1;
}

} // namespace kernel32

using namespace kernel32;

// Opens an existing file; the share flags of the mode are accepted (nothing on this
// system enforces them between processes).
HFILE WINAPI _lopen(LPCSTR path, int mode) {
    const int access = accessFlags(mode);
    if (!path || access < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return HFILE_ERROR;
    }
    return openHostFile(win32HostPath(path), access, 0);
}

// Creates a file, or empties an existing one, open for reading and writing. Attribute 1
// (read-only) makes the new file read-only for later opens; hidden and system have no
// meaning here.
HFILE WINAPI _lcreat(LPCSTR path, int attributes) {
    if (!path) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return HFILE_ERROR;
    }
    return openHostFile(win32HostPath(path), O_RDWR | O_CREAT | O_TRUNC, (attributes & 1) ? 0444 : 0666);
}

namespace {

// Moves all the bytes asked through read or write, again after an interruption; a call that
// moves nothing ends the transfer (end of file, or a device that takes no more).
template <typename Transfer>
UINT transferAll(HFILE file, UINT bytes, Transfer transfer) {
    const int fd = fileDescriptor(file);
    if (fd < 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return UINT(HFILE_ERROR);
    }
    UINT done = 0;
    while (done < bytes) {
        const ssize_t n = transfer(fd, done);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            SetLastError(win32ErrorFromErrno(errno));
            return UINT(HFILE_ERROR);
        }
        done += UINT(n);
    }
    return done;
}

} // namespace

UINT WINAPI _lread(HFILE file, LPVOID buffer, UINT bytes) {
    return transferAll(file, bytes, [&](int fd, UINT done) {
        return read(fd, static_cast<char*>(buffer) + done, bytes - done);
    });
}

UINT WINAPI _lwrite(HFILE file, LPCSTR buffer, UINT bytes) {
    return transferAll(file, bytes, [&](int fd, UINT done) { return write(fd, buffer + done, bytes - done); });
}

// Positions beyond what a LONG holds, and before the start, are refused and leave the
// position where it was.
LONG WINAPI _llseek(HFILE file, LONG offset, int origin) {
    const int fd = fileDescriptor(file);
    if (fd < 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return HFILE_ERROR;
    }
    off_t base = 0;
    if (origin == FILE_CURRENT) {
        base = lseek(fd, 0, SEEK_CUR);
    } else if (origin == FILE_END) {
        struct stat info;
        base = fstat(fd, &info) == 0 ? info.st_size : -1;
    } else if (origin != FILE_BEGIN) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return HFILE_ERROR;
    }
    if (base < 0) {
        SetLastError(win32ErrorFromErrno(errno));
        return HFILE_ERROR;
    }
    const long long target = static_cast<long long>(base) + offset;
    if (target < 0 || target > 0x7FFFFFFF) {
        SetLastError(target < 0 ? ERROR_NEGATIVE_SEEK : ERROR_INVALID_PARAMETER);
        return HFILE_ERROR;
    }
    // Asking where the file stands (readers do before and after each block) moves nothing.
    if (origin == FILE_CURRENT && offset == 0) return LONG(target);
    if (lseek(fd, off_t(target), SEEK_SET) < 0) {
        SetLastError(win32ErrorFromErrno(errno));
        return HFILE_ERROR;
    }
    return LONG(target);
}

HFILE WINAPI _lclose(HFILE file) {
    const int fd = win32DetachFile(file);
    if (fd < 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return HFILE_ERROR;
    }
    return close(fd) == 0 ? 0 : HFILE_ERROR;
}

HFILE win32FileFromDescriptor(int descriptor) {
    if (descriptor < 0) return HFILE_ERROR;
    OpenFiles& files = openFiles();
    std::lock_guard lock(files.mutex);
    const uint32_t handle = files.descriptors.add(descriptor);
    return handle ? HFILE(handle) : HFILE_ERROR;
}

int win32DescriptorOfFile(HFILE file) { return fileDescriptor(file); }

int win32DetachFile(HFILE file) {
    OpenFiles& files = openFiles();
    std::lock_guard lock(files.mutex);
    const int* found = file > 0 ? files.descriptors.find(uint32_t(file)) : nullptr;
    if (!found) return -1;
    const int fd = *found;
    files.descriptors.remove(uint32_t(file));
    return fd;
}
