// Whole-file operations: attributes, delete, copy, move, and folders.
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <windows.h>

#include "win32/file_status.h"

#include "ansi_text.h"
#include "file_info.h"
#include "host_files.h"
#include "replacement_file.h"

namespace kernel32 {
namespace {

FILETIME fileTimeOf(const timespec& t) {
    // 100-nanosecond steps since 1 January 1601, the Windows epoch.
    const uint64_t steps = (uint64_t(t.tv_sec) + 11644473600ull) * 10000000ull + uint64_t(t.tv_nsec) / 100;
    return {DWORD(steps), DWORD(steps >> 32)};
}

bool isReadOnly(const struct stat& info) { return !S_ISDIR(info.st_mode) && !(info.st_mode & S_IWUSR); }

// The host path for a name that is to be created or renamed to: its folder found as
// usual, its own name kept as written (a rename may change only the letter case).
std::string hostPathForNewName(const char* windowsPath) {
    const std::string spelled = hostSpelling(windowsPath);
    const size_t slash = spelled.find_last_of('/');
    if (slash == std::string::npos) return spelled;
    const std::string folder = spelled.substr(0, slash + 1);
    return win32HostPath(utf8ToAnsi(folder).c_str()) + spelled.substr(slash + 1);
}

// Copies the bytes, permissions and modification time of an open regular file to
// `target` through a scratch file renamed over it.
bool copyContents(int from, const struct stat& info, const std::string& target) {
    ReplacementFile copy(target);
    if (!copy.ok()) return false;
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(from, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (!copy.write(buffer, size_t(n))) return false;
    }
    fchmod(copy.descriptor(), info.st_mode & 07777);
    const timespec times[2] = {info.st_atim, info.st_mtim};
    futimens(copy.descriptor(), times);
    return copy.commit();
}

BOOL failForPath(const std::string& host) {
    setLastErrorForPath(errno, host);
    return FALSE;
}

BOOL fail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

} // namespace

DWORD attributesOf(unsigned mode) {
    DWORD attributes = 0;
    if (S_ISDIR(mode)) attributes |= FILE_ATTRIBUTE_DIRECTORY;
    else if (!(mode & S_IWUSR)) attributes |= FILE_ATTRIBUTE_READONLY;
    return attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
}

namespace {
void describeStat(const struct stat& info, const timespec& created, WIN32_FIND_DATA& found) {
    found.dwFileAttributes = attributesOf(info.st_mode);
    found.ftCreationTime = fileTimeOf(created);
    found.ftLastAccessTime = fileTimeOf(info.st_atim);
    found.ftLastWriteTime = fileTimeOf(info.st_mtim);
    const uint64_t size = S_ISDIR(info.st_mode) ? 0 : uint64_t(info.st_size);
    found.nFileSizeHigh = DWORD(size >> 32);
    found.nFileSizeLow = DWORD(size);
    found.cAlternateFileName[0] = 0;
}
} // namespace

bool describeHostFile(const std::string& hostPath, WIN32_FIND_DATA& found) {
    struct stat info;
    timespec created;
    if (!win32FileStatus(AT_FDCWD, hostPath.c_str(), 0, info, created) &&
        !win32FileStatus(AT_FDCWD, hostPath.c_str(), AT_SYMLINK_NOFOLLOW, info, created))
        return false;
    describeStat(info, created, found);
    return true;
}

bool describeFolderEntry(int folder, const char* name, WIN32_FIND_DATA& found, bool& link) {
    struct stat info;
    timespec created;
    if (!win32FileStatus(folder, name, AT_SYMLINK_NOFOLLOW, info, created)) return false;
    link = S_ISLNK(info.st_mode);
    // A link describes what it points to; a dangling one itself.
    if (link) {
        struct stat target;
        timespec targetCreated;
        if (win32FileStatus(folder, name, 0, target, targetCreated)) {
            info = target;
            created = targetCreated;
        }
    }
    describeStat(info, created, found);
    return true;
}

} // namespace kernel32

using namespace kernel32;

DWORD WINAPI GetFileAttributes(LPCSTR path) {
    if (!path) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_FILE_ATTRIBUTES;
    }
    const std::string host = win32HostPath(path);
    struct stat info;
    if (stat(host.empty() ? "." : host.c_str(), &info) != 0) {
        setLastErrorForPath(errno, host);
        return INVALID_FILE_ATTRIBUTES;
    }
    return attributesOf(info.st_mode);
}

// As on Windows, a read-only file is not deleted, nor is a folder.
BOOL WINAPI DeleteFile(LPCSTR path) {
    if (!path) return fail(ERROR_INVALID_PARAMETER);
    const std::string host = win32HostPath(path);
    struct stat info;
    if (lstat(host.c_str(), &info) != 0) return failForPath(host);
    if (S_ISDIR(info.st_mode) || isReadOnly(info)) return fail(ERROR_ACCESS_DENIED);
    if (unlink(host.c_str()) != 0) return failForPath(host);
    return TRUE;
}

// The copy keeps the source's permissions and modification time, as Windows keeps its
// attributes and last-write time. An existing read-only target is not replaced.
BOOL WINAPI CopyFile(LPCSTR from, LPCSTR to, BOOL failIfExists) {
    if (!from || !to) return fail(ERROR_INVALID_PARAMETER);
    const std::string source = win32HostPath(from);
    const int fd = open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return failForPath(source);
    struct stat info;
    if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        close(fd);
        return fail(ERROR_ACCESS_DENIED);
    }
    const std::string target = win32HostPath(to);
    struct stat existing;
    if (stat(target.c_str(), &existing) == 0) {
        DWORD refusal = 0;
        if (failIfExists) refusal = ERROR_FILE_EXISTS;
        else if (existing.st_dev == info.st_dev && existing.st_ino == info.st_ino) refusal = ERROR_SHARING_VIOLATION;
        else if (S_ISDIR(existing.st_mode) || isReadOnly(existing)) refusal = ERROR_ACCESS_DENIED;
        if (refusal) {
            close(fd);
            return fail(refusal);
        }
    }
    const bool copied = copyContents(fd, info, target);
    const int error = errno;
    close(fd);
    if (!copied) {
        errno = error;
        return failForPath(target);
    }
    return TRUE;
}

// Renames a file or folder; an existing target is replaced only when `flags` holds
// MOVEFILE_REPLACE_EXISTING (a file, in one step: the target is never missing on the way),
// or when it is the same file under another letter case. A file moves across disks by
// copy and delete when MOVEFILE_COPY_ALLOWED is given.
BOOL WINAPI MoveFileEx(LPCSTR from, LPCSTR to, DWORD flags) {
    constexpr DWORD known = MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED | MOVEFILE_WRITE_THROUGH;
    if (!from || !to || (flags & ~known)) return fail(ERROR_INVALID_PARAMETER);
    const std::string source = win32HostPath(from);
    struct stat info;
    if (lstat(source.c_str(), &info) != 0) return failForPath(source);
    std::string target = hostPathForNewName(to);
    struct stat existing;
    const std::string existingTarget = win32HostPath(to);
    if (lstat(existingTarget.c_str(), &existing) == 0 &&
        !(existing.st_dev == info.st_dev && existing.st_ino == info.st_ino)) {
        if (!(flags & MOVEFILE_REPLACE_EXISTING)) return fail(ERROR_ALREADY_EXISTS);
        if (S_ISDIR(existing.st_mode) || S_ISDIR(info.st_mode)) return fail(ERROR_ACCESS_DENIED);
        target = existingTarget;  // the replaced file keeps its spelling, as CopyFile's does
    }
    if (rename(source.c_str(), target.c_str()) == 0) return TRUE;
    if (errno != EXDEV) return failForPath(target);
    if (!(flags & MOVEFILE_COPY_ALLOWED) || !S_ISREG(info.st_mode)) return fail(ERROR_NOT_SAME_DEVICE);
    const int fd = open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return failForPath(source);
    const bool copied = copyContents(fd, info, target);
    close(fd);
    if (!copied) return failForPath(target);
    unlink(source.c_str());
    return TRUE;
}

BOOL WINAPI MoveFile(LPCSTR from, LPCSTR to) { return MoveFileEx(from, to, MOVEFILE_COPY_ALLOWED); }

// The handle is an HFILE, as OpenFile and the class library's files give it.
BOOL WINAPI GetFileTime(HANDLE file, LPFILETIME creation, LPFILETIME lastAccess, LPFILETIME lastWrite) {
    const int descriptor = win32DescriptorOfFile(HFILE(reinterpret_cast<intptr_t>(file)));
    struct stat info;
    timespec created;
    if (descriptor < 0 || !win32FileStatus(descriptor, "", AT_EMPTY_PATH, info, created)) return fail(ERROR_INVALID_HANDLE);
    if (creation) *creation = fileTimeOf(created);
    if (lastAccess) *lastAccess = fileTimeOf(info.st_atim);
    if (lastWrite) *lastWrite = fileTimeOf(info.st_mtim);
    return TRUE;
}

BOOL WINAPI CreateDirectory(LPCSTR path, LPSECURITY_ATTRIBUTES) {
    if (!path) return fail(ERROR_INVALID_PARAMETER);
    const std::string host = win32HostPath(path);
    if (mkdir(host.c_str(), 0777) != 0) {
        if (errno == ENOENT) return fail(ERROR_PATH_NOT_FOUND);
        return failForPath(host);
    }
    return TRUE;
}

BOOL WINAPI RemoveDirectory(LPCSTR path) {
    if (!path) return fail(ERROR_INVALID_PARAMETER);
    const std::string host = win32HostPath(path);
    if (rmdir(host.c_str()) != 0) {
        if (errno == ENOTDIR) return fail(ERROR_DIRECTORY);
        return failForPath(host);
    }
    return TRUE;
}
