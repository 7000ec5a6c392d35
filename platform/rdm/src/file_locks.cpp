// Open modes and record-type locks across tasks and processes (see file_locks.h).
//
// A file descriptor of ours is closed only when no task of this process uses the file
// any more, because closing any descriptor of a file drops the process's POSIX locks on
// it, and SQLite's own locks are of that kind.
#include "file_locks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "rdm/rdm.h"

namespace rdm {

namespace {

constexpr off_t openLockByte = off_t(0x7F) << 32;  // the record-type bytes follow it

struct TypeHolders {
    std::set<const void*> readers;
    const void* writer = nullptr;
};

} // namespace

struct SharedFile {
    dev_t device = 0;
    ino_t inode = 0;
    int fd = -1;
    bool writable = false;
    int sharedOpens = 0;
    const void* exclusive = nullptr;
    std::map<int, TypeHolders> types;
};

namespace {

std::mutex registryMutex;
std::vector<std::unique_ptr<SharedFile>>& registry() {
    static std::vector<std::unique_ptr<SharedFile>> files;
    return files;
}

bool setLock(const SharedFile& file, off_t offset, short type) {
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = offset;
    lock.l_len = 1;
    return ::fcntl(file.fd, F_OFD_SETLK, &lock) == 0;
}

void dropIfUnused(SharedFile* file) {
    if (file->sharedOpens > 0 || file->exclusive) return;
    auto& files = registry();
    for (auto it = files.begin(); it != files.end(); ++it) {
        if (it->get() == file) {
            ::close(file->fd);
            files.erase(it);
            return;
        }
    }
}

// Brings the process's lock on a type byte in line with this process's holders.
void settleTypeLock(SharedFile& file, int typeIndex, const TypeHolders& holders) {
    const short type = holders.writer ? F_WRLCK : !holders.readers.empty() ? F_RDLCK : F_UNLCK;
    setLock(file, openLockByte + 1 + typeIndex, type);
}

} // namespace

int acquireFile(const std::string& path, bool exclusive, const void* holder, SharedFile*& out) {
    std::lock_guard<std::mutex> guard(registryMutex);
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return RDM_NOFILE;
    SharedFile* file = nullptr;
    for (auto& f : registry())
        if (f->device == st.st_dev && f->inode == st.st_ino) file = f.get();
    if (!file) {
        auto created = std::make_unique<SharedFile>();
        created->fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        created->writable = created->fd >= 0;
        if (created->fd < 0) created->fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (created->fd < 0) return RDM_NOFILE;
        struct stat opened;
        ::fstat(created->fd, &opened);
        created->device = opened.st_dev;
        created->inode = opened.st_ino;
        file = created.get();
        registry().push_back(std::move(created));
    }
    int status = RDM_OKAY;
    if (exclusive) {
        if (file->sharedOpens > 0 || file->exclusive) status = RDM_UNAVAIL;
        else if (!file->writable) status = RDM_READONLY;
        else if (!setLock(*file, openLockByte, F_WRLCK)) status = RDM_UNAVAIL;
        else file->exclusive = holder;
    } else {
        if (file->exclusive) status = RDM_UNAVAIL;
        else if (file->sharedOpens == 0 && !setLock(*file, openLockByte, F_RDLCK)) status = RDM_UNAVAIL;
        else ++file->sharedOpens;
    }
    if (status != RDM_OKAY) {
        dropIfUnused(file);
        return status;
    }
    out = file;
    return RDM_OKAY;
}

void releaseFile(SharedFile* file, const void* holder) {
    if (!file) return;
    freeAllRecordTypes(file, holder);
    std::lock_guard<std::mutex> guard(registryMutex);
    if (file->exclusive == holder) {
        file->exclusive = nullptr;
        setLock(*file, openLockByte, F_UNLCK);
    } else if (file->sharedOpens > 0 && --file->sharedOpens == 0) {
        setLock(*file, openLockByte, F_UNLCK);
    }
    dropIfUnused(file);
}

bool fileIsWritable(const SharedFile* file) { return file && file->writable; }

bool readFileStart(const SharedFile* file, uint8_t* buffer, size_t size) {
    return ::pread(file->fd, buffer, size, 0) == ssize_t(size);
}

int lockRecordType(SharedFile* file, int typeIndex, bool write, const void* holder) {
    std::lock_guard<std::mutex> guard(registryMutex);
    TypeHolders& holders = file->types[typeIndex];
    if (holders.writer == holder) return RDM_OKAY;  // a write lock covers reading too
    if (holders.writer) return RDM_UNAVAIL;
    const off_t byte = openLockByte + 1 + typeIndex;
    if (write) {
        const bool othersRead = holders.readers.size() > (holders.readers.count(holder) ? 1u : 0u);
        if (othersRead) return RDM_UNAVAIL;
        if (!file->writable) return RDM_READONLY;
        if (!setLock(*file, byte, F_WRLCK)) return RDM_UNAVAIL;
        holders.readers.erase(holder);
        holders.writer = holder;
        return RDM_OKAY;
    }
    if (holders.readers.empty() && !setLock(*file, byte, F_RDLCK)) return RDM_UNAVAIL;
    holders.readers.insert(holder);
    return RDM_OKAY;
}

int freeRecordType(SharedFile* file, int typeIndex, const void* holder) {
    std::lock_guard<std::mutex> guard(registryMutex);
    auto it = file->types.find(typeIndex);
    if (it == file->types.end()) return RDM_NOTLOCKED;
    TypeHolders& holders = it->second;
    if (holders.writer == holder) holders.writer = nullptr;
    else if (!holders.readers.erase(holder)) return RDM_NOTLOCKED;
    settleTypeLock(*file, typeIndex, holders);
    if (!holders.writer && holders.readers.empty()) file->types.erase(it);
    return RDM_OKAY;
}

void freeAllRecordTypes(SharedFile* file, const void* holder) {
    std::lock_guard<std::mutex> guard(registryMutex);
    for (auto it = file->types.begin(); it != file->types.end();) {
        TypeHolders& holders = it->second;
        const bool held = holders.writer == holder || holders.readers.count(holder);
        if (holders.writer == holder) holders.writer = nullptr;
        holders.readers.erase(holder);
        if (held) settleTypeLock(*file, it->first, holders);
        if (!holders.writer && holders.readers.empty()) it = file->types.erase(it);
        else ++it;
    }
}

bool holdsWriteLock(const SharedFile* file, int typeIndex, const void* holder) {
    std::lock_guard<std::mutex> guard(registryMutex);
    auto it = file->types.find(typeIndex);
    return it != file->types.end() && it->second.writer == holder;
}

} // namespace rdm
