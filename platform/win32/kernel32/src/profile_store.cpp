// Reading and replacing profile files, with a cache of parsed files.
//
// Callers read settings key by key (numbered keys in loops, one value per call), so each
// file is parsed once and kept with the identity of what was parsed (device, inode, size,
// modification and change times); a read first compares that identity with the disk and
// parses again only when the file changed. Every write replaces the file through a new
// inode, so a change made here is always seen.
#include "profile_store.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <windows.h>

#include "host_files.h"
#include "replacement_file.h"

namespace kernel32 {
namespace {

// Far beyond any settings file; a larger one is not a profile and is not loaded whole.
constexpr off_t largestProfile = 16 * 1024 * 1024;

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{}, changed{};

    bool operator==(const FileIdentity& o) const {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
               changed.tv_nsec == o.changed.tv_nsec;
    }
};

FileIdentity identityOf(const struct stat& info) {
    return {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

struct CachedProfile {
    FileIdentity identity;
    std::shared_ptr<const ProfileDocument> document;
};

struct ProfileCache {
    std::mutex mutex;  // also serialises edits of this process
    std::map<std::string, CachedProfile> files;
};

ProfileCache& profileCache() {
    static ProfileCache* instance = new ProfileCache;
    return *instance;
}

const std::shared_ptr<const ProfileDocument>& emptyDocument() {
    // Never destroyed: a library's unload code may still read a profile at process exit.
    static const auto* empty = new std::shared_ptr<const ProfileDocument>(std::make_shared<const ProfileDocument>());
    return *empty;
}

// Reads and parses the file; caller holds the cache lock.
std::shared_ptr<const ProfileDocument> load(ProfileCache& c, const std::string& hostPath) {
    struct stat info;
    if (stat(hostPath.c_str(), &info) != 0) {
        c.files.erase(hostPath);
        setLastErrorForPath(errno, hostPath);
        return emptyDocument();
    }
    const FileIdentity identity = identityOf(info);
    if (const auto found = c.files.find(hostPath); found != c.files.end() && found->second.identity == identity)
        return found->second.document;

    const int fd = open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        setLastErrorForPath(errno, hostPath);
        return emptyDocument();
    }
    struct stat opened;
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_size > largestProfile) {
        close(fd);
        SetLastError(S_ISDIR(opened.st_mode) ? ERROR_ACCESS_DENIED : ERROR_INVALID_DATA);
        return emptyDocument();
    }
    std::string text(size_t(opened.st_size), '\0');
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = read(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += size_t(n);
    }
    close(fd);
    text.resize(done);
    auto document = std::make_shared<const ProfileDocument>(ProfileDocument::parse(text));
    // A file that changed while being read is parsed again next time.
    if (done == size_t(opened.st_size) && identityOf(opened) == identity) c.files[hostPath] = {identity, document};
    return document;
}

} // namespace

std::string profileHostPath(const char* fileName) {
    if (!fileName || !*fileName) fileName = "WIN.INI";
    if (!isBareFileName(fileName)) return win32HostPath(fileName);
    return resolveHostCase(windowsDirectoryHost() + "/" + hostSpelling(fileName));
}

std::shared_ptr<const ProfileDocument> readProfile(const std::string& hostPath) {
    ProfileCache& c = profileCache();
    std::lock_guard lock(c.mutex);
    return load(c, hostPath);
}

namespace {

// Profile writes of every process of this system are serialised per folder, as Windows
// serialises profile access: without it, two programs that edit one settings file at the
// same moment would each write their own edit over the other's. The lock is taken on the
// folder because the file itself is replaced by every write.
class FolderWriteLock {
public:
    explicit FolderWriteLock(const std::string& folder)
        : fd_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ >= 0) flock(fd_, LOCK_EX);
    }
    ~FolderWriteLock() {
        if (fd_ >= 0) close(fd_);  // closing releases the lock
    }
    FolderWriteLock(const FolderWriteLock&) = delete;
    FolderWriteLock& operator=(const FolderWriteLock&) = delete;

private:
    int fd_;
};

} // namespace

bool editProfile(const std::string& hostPath, const std::function<bool(ProfileDocument&)>& edit) {
    ProfileCache& c = profileCache();
    std::lock_guard lock(c.mutex);
    const FolderWriteLock folderLock(hostFolderOf(hostPath));
    struct stat info;
    const bool exists = stat(hostPath.c_str(), &info) == 0;
    ProfileDocument document = *load(c, hostPath);
    if (!edit(document) && exists) return true;

    const std::string text = document.serialize();
    ReplacementFile file(hostPath);
    if (!file.ok() || !file.write(text.data(), text.size()) || !file.commit()) {
        setLastErrorForPath(errno, hostPath);
        return false;
    }
    if (stat(hostPath.c_str(), &info) == 0)
        c.files[hostPath] = {identityOf(info), std::make_shared<const ProfileDocument>(ProfileDocument::parse(text))};
    return true;
}

} // namespace kernel32
