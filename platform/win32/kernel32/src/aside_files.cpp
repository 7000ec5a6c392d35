// Aside files of the writers that replace a file whole (see win32/aside_file.h): made
// exclusively and locked while written; those left unlocked by a killed writer removed by
// the next writer of the same target, with the files made beside them in turn.
#include "win32/aside_file.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host_files.h"

namespace kernel32 {
namespace {

constexpr char kMarker[] = ".~";
constexpr size_t kMarkerSize = sizeof kMarker - 1;
constexpr size_t kDigits = 8;
// A folder is walked once per new aside file; one this large is not the writer's business.
constexpr size_t kEntriesLooked = 100000;
// How far down a stale aside file's own aside files are followed: a held aside file, the
// work copy beside it and that copy's replacement being written is the deepest writers go.
constexpr int kLevelsFollowed = 4;

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// True when `entry` is an aside file's name of the target `name`.
bool isAsideName(const std::string& entry, const std::string& name)
{
    if (entry.size() != name.size() + kMarkerSize + kDigits) return false;
    if (entry.compare(0, name.size(), name) != 0 || entry.compare(name.size(), kMarkerSize, kMarker) != 0)
        return false;
    for (size_t i = name.size() + kMarkerSize; i < entry.size(); ++i)
        if (!isHexDigit(entry[i])) return false;
    return true;
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

void removeStaleAsideFiles(int folder, const std::string& name, int levels);

// Removes the aside file `entry` of the folder when it is a plain file no process holds,
// after the aside files made beside it (a writer's work copy beside the file it holds;
// nobody but that dead writer made or holds them). The lock is taken before the name is
// checked again and kept while the names are removed, so a writer that made the file a
// moment ago (and locks it next) finds it gone and makes another, and a file renamed over
// its target meanwhile is not touched.
void removeWhenUnheld(int folder, const char* entry, int levels)
{
    const int fd = openat(folder, entry, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat opened, named;
    if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        fstatat(folder, entry, &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(opened, named)) {
        if (levels > 1) removeStaleAsideFiles(folder, entry, levels - 1);
        unlinkat(folder, entry, 0);
    }
    close(fd);
}

// Removes the unheld aside files of the target `name` in the open folder `folder`.
void removeStaleAsideFiles(int folder, const std::string& name, int levels)
{
    // A walk of its own: the caller may be walking the same folder.
    const int walked = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (walked < 0) return;
    DIR* dir = fdopendir(walked);
    if (!dir) {
        close(walked);
        return;
    }
    size_t looked = 0;
    while (const dirent* entry = readdir(dir)) {
        if (++looked > kEntriesLooked) break;
        if (isAsideName(entry->d_name, name)) removeWhenUnheld(folder, entry->d_name, levels);
    }
    closedir(dir);
}

void removeStaleAsideFiles(const std::string& folder, const std::string& name)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    removeStaleAsideFiles(fd, name, kLevelsFollowed);
    close(fd);
}

std::string newAsideName(const std::string& hostTarget)
{
    thread_local std::mt19937 random{std::random_device{}()};
    char digits[kDigits + 1];
    std::snprintf(digits, sizeof digits, "%08x", unsigned(random()));
    return hostTarget + kMarker + digits;
}

} // namespace
} // namespace kernel32

int win32CreateAsideFile(const std::string& hostTarget, std::string& asidePath)
{
    using namespace kernel32;
    asidePath.clear();
    removeStaleAsideFiles(hostFolderOf(hostTarget), hostNameOf(hostTarget));
    struct stat target;
    const bool exists = stat(hostTarget.c_str(), &target) == 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = newAsideName(hostTarget);
        const int fd = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        struct stat mine, named;
        if (flock(fd, LOCK_EX) != 0 || fstat(fd, &mine) != 0) {
            const int saved = errno;
            close(fd);
            unlink(name.c_str());
            errno = saved;
            return -1;
        }
        // Another writer's sweep took it for a stale file before the lock: make another.
        if (stat(name.c_str(), &named) != 0 || !sameFile(mine, named)) {
            close(fd);
            continue;
        }
        if (exists) fchmod(fd, target.st_mode & 07777);
        asidePath = name;
        return fd;
    }
    errno = EEXIST;
    return -1;
}
