// Reading and replacing profile files, with a cache of where each file name leads and of
// the parsed files.
//
// Callers read settings key by key (numbered keys in loops, a view's text made for every
// element of a tree), so a read must cost little more than one look at the disk. Each
// name is matched to its spelling on disk once (a walk that may look at every folder of
// the path) and each file is parsed once, both kept with the identity of what was seen
// (device, inode, size, modification and change times). A read then makes one `stat`:
// of the file, or, when the file was missing, of its folder, which changes when a name is
// added to it. Anything that differs, or a file gone, sends the read down the whole way
// again. Every write replaces the file through a new inode, so a change made here or by
// another process of this system is always seen.
#include "profile_store.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <windows.h>

#include "folder_settling.h"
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

// What a profile file name was last found to be.
struct CachedProfile {
    std::string hostPath;  // the name matched on disk
    bool missing = false;  // no file at hostPath: `identity` is then its folder's, when settled
    FileIdentity identity;
    std::shared_ptr<const ProfileDocument> document;
};

struct ProfileCache {
    std::mutex mutex;  // also serialises edits of this process
    std::map<std::string, CachedProfile> files;  // by the host spelling of the name, before matching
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

// The host path a profile file name stands for, before its names are matched on disk.
std::string spelledHostPath(const char* fileName) {
    if (!fileName || !*fileName) fileName = "WIN.INI";
    if (!isBareFileName(fileName)) return hostSpelling(fileName);
    return windowsDirectorySetting() + "/" + hostSpelling(fileName);
}

// Reads and parses the file at entry.hostPath, whose `stat` is `info`. A file that cannot
// be read gives an empty document, the last error set, and is read again next time, as is
// one that changed while being read.
void parseInto(CachedProfile& entry, const struct stat& info) {
    entry.missing = false;
    entry.identity = {};
    entry.document = emptyDocument();
    const int fd = open(entry.hostPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        setLastErrorForPath(errno, entry.hostPath);
        return;
    }
    struct stat opened;
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_size > largestProfile) {
        close(fd);
        SetLastError(S_ISDIR(opened.st_mode) ? ERROR_ACCESS_DENIED : ERROR_INVALID_DATA);
        return;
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
    entry.document = std::make_shared<const ProfileDocument>(ProfileDocument::parse(text));
    if (done == size_t(opened.st_size) && identityOf(opened) == identityOf(info)) entry.identity = identityOf(info);
}

// The cache's entry for the name, still true of the disk when it answered with one
// `stat`; null when it must be found again.
CachedProfile* stillValid(ProfileCache& c, const std::string& spelled) {
    const auto found = c.files.find(spelled);
    if (found == c.files.end()) return nullptr;
    CachedProfile& entry = found->second;
    struct stat info;
    if (entry.missing) {
        if (stat(hostFolderOf(entry.hostPath).c_str(), &info) != 0 || !(identityOf(info) == entry.identity))
            return nullptr;
        SetLastError(ERROR_FILE_NOT_FOUND);
        return &entry;
    }
    if (stat(entry.hostPath.c_str(), &info) != 0) return nullptr;
    if (!(identityOf(info) == entry.identity)) parseInto(entry, info);
    return &entry;
}

// The entry for the file a name stands for, brought up to date with the disk; caller
// holds the cache lock.
CachedProfile& lookUp(ProfileCache& c, const char* fileName) {
    const std::string spelled = spelledHostPath(fileName);
    if (CachedProfile* entry = stillValid(c, spelled)) return *entry;

    if (!fileName || !*fileName || isBareFileName(fileName)) windowsDirectoryHost();  // made on use
    CachedProfile& entry = c.files[spelled];
    // The folder is looked at before the name: a file added after the look changes it,
    // unless the folder changed within the same tick of the file system's clock
    // (`folder_settling.h`), when what the look finds is not kept.
    struct stat folder;
    const bool folderKnown = stat(hostFolderOf(spelled).c_str(), &folder) == 0;
    const timespec lookStart = fileSystemClock();
    entry.hostPath = resolveHostCase(spelled);
    struct stat info;
    if (stat(entry.hostPath.c_str(), &info) == 0) {
        parseInto(entry, info);
        return entry;
    }
    setLastErrorForPath(errno, entry.hostPath);
    entry.missing = true;
    entry.document = emptyDocument();
    // A folder whose name differs in case from the spelling was not the one looked at.
    const bool sameFolder = hostFolderOf(entry.hostPath) == hostFolderOf(spelled);
    entry.identity = folderKnown && sameFolder && folderSettled(folder.st_mtim, lookStart) ? identityOf(folder) : FileIdentity{};
    return entry;
}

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

std::shared_ptr<const ProfileDocument> readProfile(const char* fileName) {
    ProfileCache& c = profileCache();
    std::lock_guard lock(c.mutex);
    return lookUp(c, fileName).document;
}

bool editProfile(const char* fileName, const std::function<bool(ProfileDocument&)>& edit) {
    ProfileCache& c = profileCache();
    std::lock_guard lock(c.mutex);
    const FolderWriteLock folderLock(hostFolderOf(lookUp(c, fileName).hostPath));
    // Read again under the folder's lock: another process may have written meanwhile.
    CachedProfile& entry = lookUp(c, fileName);
    ProfileDocument document = *entry.document;
    if (!edit(document) && !entry.missing) return true;

    const std::string text = document.serialize();
    ReplacementFile file(entry.hostPath);
    if (!file.ok() || !file.write(text.data(), text.size()) || !file.commit()) {
        setLastErrorForPath(errno, entry.hostPath);
        return false;
    }
    struct stat info;
    if (stat(entry.hostPath.c_str(), &info) == 0) {
        entry.missing = false;
        entry.identity = identityOf(info);
        entry.document = std::make_shared<const ProfileDocument>(ProfileDocument::parse(text));
    } else {
        c.files.erase(spelledHostPath(fileName));
    }
    return true;
}

} // namespace kernel32
