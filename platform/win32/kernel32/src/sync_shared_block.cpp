// Shared-memory objects behind named semaphores and file mappings: creation, opening,
// the holders that keep an object alive, and unlinking its name with the last of them.
#include "sync_shared_block.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kernel32 {
namespace {

constexpr uint32_t kMagic = 0x4B4F4250; // "PBOK" in memory: the creator finished
constexpr int kOpenAttempts = 64;
constexpr int kReadyWaitMilliseconds = 2000;

void setErrorFromErrno(int error) {
    switch (error) {
    case EACCES: case EPERM: SetLastError(ERROR_ACCESS_DENIED); break;
    case ENOENT: SetLastError(ERROR_FILE_NOT_FOUND); break;
    case ENAMETOOLONG: SetLastError(ERROR_FILENAME_EXCED_RANGE); break;
    case EMFILE: case ENFILE: SetLastError(ERROR_TOO_MANY_OPEN_FILES); break;
    case ENOSPC: case ENOMEM: case EFBIG: SetLastError(ERROR_NOT_ENOUGH_MEMORY); break;
    case EINVAL: SetLastError(ERROR_INVALID_PARAMETER); break;
    default: SetLastError(ERROR_INVALID_FUNCTION); break;
    }
}

uint64_t pageSize() {
    static const uint64_t size = uint64_t(sysconf(_SC_PAGESIZE));
    return size;
}

// The data of a file mapping start on the first page boundary after the header, so that a
// view at a 64 KB-aligned offset is also page-aligned in the shared-memory object.
uint64_t dataOffsetAfterHeader() {
    uint64_t page = pageSize();
    return (sizeof(SharedHeader) + page - 1) / page * page;
}

enum class Liveness { Alive, Gone, Unknown };

// The start time (clock ticks after boot) of process `pid`, read from /proc; Gone when
// there is no such process, Unknown when /proc cannot tell.
Liveness readStartTime(pid_t pid, uint64_t& startTime) {
    char path[40];
    std::snprintf(path, sizeof path, "/proc/%d/stat", int(pid));
    int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? Liveness::Gone : Liveness::Unknown;
    char text[1024];
    ssize_t length = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (length <= 0) return Liveness::Unknown;
    text[length] = '\0';
    // The command name in parentheses may hold spaces; the fields after it are plain.
    // Field 22, the start time, is the 20th after the closing parenthesis.
    const char* p = std::strrchr(text, ')');
    if (!p) return Liveness::Unknown;
    for (int field = 0; field < 20; ++field) {
        p = std::strchr(p + 1, ' ');
        if (!p) return Liveness::Unknown;
    }
    char* end = nullptr;
    startTime = std::strtoull(p + 1, &end, 10);
    return end != p + 1 ? Liveness::Alive : Liveness::Unknown;
}

uint64_t ownStartTime() {
    static const uint64_t time = [] {
        uint64_t t = 0;
        return readStartTime(getpid(), t) == Liveness::Alive ? t : 0;
    }();
    return time;
}

// Whether the process of a holder entry still runs. A pid that was reused by a newer
// process has another start time, so the entry of the dead one is recognised.
bool holderAlive(const SharedHolder& holder) {
    uint64_t startTime = 0;
    switch (readStartTime(holder.pid, startTime)) {
    case Liveness::Gone: return false;
    case Liveness::Alive: return holder.startTime == 0 || startTime == holder.startTime;
    case Liveness::Unknown: break;
    }
    return ::kill(holder.pid, 0) == 0 || errno == EPERM;
}

// Forgets the entries of processes that ended without letting the object go. Caller
// holds the lock.
void pruneDeadHolders(SharedHeader& h) {
    for (SharedHolder& holder : h.holders)
        if (holder.references && !holderAlive(holder)) holder = SharedHolder{};
}

bool anyHolder(const SharedHeader& h) {
    for (const SharedHolder& holder : h.holders)
        if (holder.references) return true;
    return false;
}

bool isOwnEntry(const SharedHolder& holder) {
    return holder.references && holder.pid == getpid() && holder.startTime == ownStartTime();
}

// Counts one more hold of this process. Caller holds the lock.
bool addHolder(SharedHeader& h) {
    for (SharedHolder& holder : h.holders)
        if (isOwnEntry(holder)) return ++holder.references, true;
    for (SharedHolder& holder : h.holders)
        if (!holder.references) {
            holder = SharedHolder{int32_t(getpid()), 1, ownStartTime()};
            return true;
        }
    return false;
}

void dropHolder(SharedHeader& h) {
    for (SharedHolder& holder : h.holders)
        if (isOwnEntry(holder)) {
            --holder.references;
            return;
        }
}

// Unlinks the object's name, under its lock, so that an opener that still finds this
// object sees `retired` and looks the name up again.
void retire(SharedHeader& h, const std::string& name) {
    if (h.retired) return;
    ::shm_unlink(name.c_str());
    h.retired = 1;
}

SharedHeader* mapHeader(int fd) {
    void* p = ::mmap(nullptr, sizeof(SharedHeader), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    return p == MAP_FAILED ? nullptr : static_cast<SharedHeader*>(p);
}

void unmapHeader(SharedHeader* h) {
    if (h) ::munmap(h, sizeof(SharedHeader));
}

// Gives a fresh object its size, lock, first holder and kind-specific state, then marks
// it ready. Null with the last error set on failure.
SharedHeader* initialize(int fd, SharedKind kind, uint64_t dataSize, bool named,
                         const SharedBlock::Initializer& init) {
    uint64_t offset = dataOffsetAfterHeader();
    if (dataSize > uint64_t(INT64_MAX) - offset) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    // Reserving the whole size now makes a full memory file system refuse the object
    // here, as Windows refuses a mapping it cannot commit, instead of a fault on a later
    // write into a view.
    if (int error = ::posix_fallocate(fd, 0, off_t(offset + dataSize))) {
        setErrorFromErrno(error);
        return nullptr;
    }
    SharedHeader* h = mapHeader(fd);
    if (!h) {
        setErrorFromErrno(errno);
        return nullptr;
    }
    h->layout = sizeof(SharedHeader);
    h->kind = uint32_t(kind);
    h->dataOffset = offset;
    h->dataSize = dataSize;

    pthread_mutexattr_t mutexAttributes;
    pthread_mutexattr_init(&mutexAttributes);
    pthread_mutexattr_setpshared(&mutexAttributes, PTHREAD_PROCESS_SHARED);
    pthread_mutexattr_setrobust(&mutexAttributes, PTHREAD_MUTEX_ROBUST);
    pthread_mutex_init(&h->lock, &mutexAttributes);
    pthread_mutexattr_destroy(&mutexAttributes);

    pthread_condattr_t condAttributes;
    pthread_condattr_init(&condAttributes);
    pthread_condattr_setpshared(&condAttributes, PTHREAD_PROCESS_SHARED);
    pthread_condattr_setclock(&condAttributes, CLOCK_MONOTONIC);
    pthread_cond_init(&h->changed, &condAttributes);
    pthread_condattr_destroy(&condAttributes);

    if (named) addHolder(*h);
    init(*h);
    __atomic_store_n(&h->magic, kMagic, __ATOMIC_RELEASE);
    return h;
}

// Maps the header of an object another process may still be creating, and waits (a
// bounded time) until its creator has marked it ready. Null with the last error set
// when the object is not one of ours.
SharedHeader* mapWhenReady(int fd) {
    SharedHeader* h = nullptr;
    for (int waited = 0; waited < kReadyWaitMilliseconds; ++waited) {
        struct stat info;
        if (::fstat(fd, &info) != 0) {
            setErrorFromErrno(errno);
            unmapHeader(h);
            return nullptr;
        }
        if (!h && info.st_size >= off_t(sizeof(SharedHeader)) && !(h = mapHeader(fd))) {
            setErrorFromErrno(errno);
            return nullptr;
        }
        if (h) {
            uint32_t magic = __atomic_load_n(&h->magic, __ATOMIC_ACQUIRE);
            if (magic == kMagic && h->layout == sizeof(SharedHeader)) return h;
            if (magic != 0) break; // written by something else, or by another build
        }
        struct timespec millisecond = {0, 1000000};
        ::nanosleep(&millisecond, nullptr);
    }
    SetLastError(ERROR_INVALID_HANDLE);
    unmapHeader(h);
    return nullptr;
}

// Whether the kind-specific state of an object found under a name can be trusted.
bool plausible(const SharedHeader& h, off_t fileSize) {
    switch (SharedKind(h.kind)) {
    case SharedKind::Semaphore:
        return h.maximum > 0 && h.count >= 0 && h.count <= h.maximum;
    case SharedKind::FileMapping:
        return h.dataOffset >= sizeof(SharedHeader) && h.dataOffset % pageSize() == 0 &&
               h.dataSize > 0 && h.dataSize <= uint64_t(INT64_MAX) - h.dataOffset &&
               h.dataOffset + h.dataSize <= uint64_t(fileSize);
    }
    return false;
}

} // namespace

void lockRobust(pthread_mutex_t& mutex) {
    if (pthread_mutex_lock(&mutex) == EOWNERDEAD) pthread_mutex_consistent(&mutex);
}

SharedBlock::Lock::Lock(SharedHeader& h) : header_(h) { lockRobust(h.lock); }

SharedBlock::Lock::~Lock() { pthread_mutex_unlock(&header_.lock); }

std::unique_ptr<SharedBlock> SharedBlock::create(const char* name, SharedKind kind, uint64_t dataSize,
                                                 const Initializer& init, bool& existed) {
    existed = false;
    if (!name || !*name) {
        int fd = ::memfd_create("busplan-kernel-object", MFD_CLOEXEC);
        if (fd < 0) {
            setErrorFromErrno(errno);
            return nullptr;
        }
        SharedHeader* h = initialize(fd, kind, dataSize, false, init);
        if (!h) {
            ::close(fd);
            return nullptr;
        }
        return std::unique_ptr<SharedBlock>(new SharedBlock({}, fd, h));
    }

    std::string posixName = sharedObjectName(name);
    if (posixName.empty()) return nullptr;
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        int fd = ::shm_open(posixName.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
        if (fd >= 0) {
            SharedHeader* h = initialize(fd, kind, dataSize, true, init);
            if (!h) {
                ::shm_unlink(posixName.c_str());
                ::close(fd);
                return nullptr;
            }
            return std::unique_ptr<SharedBlock>(new SharedBlock(posixName, fd, h));
        }
        if (errno != EEXIST) {
            setErrorFromErrno(errno);
            return nullptr;
        }
        fd = ::shm_open(posixName.c_str(), O_RDWR, 0);
        if (fd < 0) {
            if (errno == ENOENT) continue; // its last holder let it go meanwhile
            setErrorFromErrno(errno);
            return nullptr;
        }
        bool retry = false;
        std::unique_ptr<SharedBlock> block = attach(posixName, fd, kind, retry);
        if (block) {
            existed = true;
            return block;
        }
        if (!retry) return nullptr;
    }
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
}

std::unique_ptr<SharedBlock> SharedBlock::open(const char* name, SharedKind kind) {
    if (!name || !*name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::string posixName = sharedObjectName(name);
    if (posixName.empty()) return nullptr;
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        int fd = ::shm_open(posixName.c_str(), O_RDWR, 0);
        if (fd < 0) {
            setErrorFromErrno(errno);
            return nullptr;
        }
        bool retry = false;
        std::unique_ptr<SharedBlock> block = attach(posixName, fd, kind, retry);
        if (block || !retry) return block;
    }
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
}

// Takes a hold on an existing object found under `name` (its descriptor `fd`). Sets
// `retry` when the object turned out to be on its way out, so the caller looks again.
std::unique_ptr<SharedBlock> SharedBlock::attach(const std::string& name, int fd, SharedKind kind,
                                                 bool& retry) {
    struct stat info;
    if (::fstat(fd, &info) != 0 || info.st_uid != geteuid()) {
        // Someone else put an object under our name: never trust or share it.
        SetLastError(ERROR_ACCESS_DENIED);
        ::close(fd);
        return nullptr;
    }
    SharedHeader* h = mapWhenReady(fd);
    if (!h) {
        ::close(fd);
        return nullptr;
    }
    {
        Lock lock(*h);
        bool usable = false;
        if (h->retired) {
            retry = true;
        } else if (pruneDeadHolders(*h), !anyHolder(*h)) {
            // Left behind by processes that ended without closing it: gone, as it
            // would be on Windows.
            retire(*h, name);
            retry = true;
        } else if (h->kind != uint32_t(kind)) {
            SetLastError(ERROR_INVALID_HANDLE); // the name belongs to another kind of object
        } else if (::fstat(fd, &info) != 0 || !plausible(*h, info.st_size)) {
            SetLastError(ERROR_INVALID_HANDLE);
        } else if (!addHolder(*h)) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY); // more processes than the block records
        } else {
            usable = true;
        }
        if (usable) return std::unique_ptr<SharedBlock>(new SharedBlock(name, fd, h));
    }
    unmapHeader(h);
    ::close(fd);
    return nullptr;
}

SharedBlock::~SharedBlock() {
    if (!name_.empty()) {
        Lock lock(*header_);
        dropHolder(*header_);
        pruneDeadHolders(*header_);
        if (!anyHolder(*header_)) retire(*header_, name_);
    }
    unmapHeader(header_);
    ::close(fd_);
}

} // namespace kernel32
