// Named kernel objects shared between processes: each one is a POSIX shared-memory object
// that begins with a control block (a process-shared lock, the processes that hold the
// object, and the state of a semaphore or the size of a file mapping).
//
// Naming: the Windows name becomes "/busplan-u<uid>[+<session>+|=<display>=]-<escaped
// name>", so the objects of two users (or two sessions: $BUSPLAN_SESSION, else the X
// display) never meet; the object is created with mode 0600 and an object found under our
// name that another user owns is refused.
//
// Lifetime: Windows drops a named object with its last handle. Every process that holds
// the object keeps an entry (pid, process start time, count of its handles and views) in
// the control block; the last one to let go unlinks the name. Entries of processes that
// died without closing are dropped whenever the object is opened or released, so the
// name of a crashed run is reclaimed by the next process that asks for it.
#pragma once

#include <windows.h>

#include <pthread.h>
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kernel32 {

enum class SharedKind : uint32_t { Semaphore = 1, FileMapping = 2 };

constexpr unsigned kMaxHolders = 32;

struct SharedHolder {
    int32_t pid;
    uint32_t references;
    uint64_t startTime; // clock ticks after boot, tells a reused pid from the original
};

struct SharedHeader {
    uint32_t magic;  // written last by the creator: the block is ready
    uint32_t layout; // size of this header, refuses an object of an incompatible build
    uint32_t kind;
    uint32_t retired; // the name was unlinked; an opener must look again
    pthread_mutex_t lock;
    pthread_cond_t changed;
    SharedHolder holders[kMaxHolders];
    // Semaphore state.
    int32_t count;
    int32_t maximum;
    // File mapping state: the data start at dataOffset (a page boundary) of the object.
    uint64_t dataOffset;
    uint64_t dataSize;
    uint32_t protect;
};

// The POSIX shared-memory name for a Windows object name; empty with the last error set
// when the name is too long (ERROR_FILENAME_EXCED_RANGE).
std::string sharedObjectName(const char* windowsName);

// One process's hold on a shared object. Unnamed objects live in a memory file of this
// process only.
class SharedBlock {
public:
    // Fills the kind-specific fields of a new header (the lock and holders are done).
    using Initializer = std::function<void(SharedHeader&)>;

    // Creates the object `name` (nullptr or "" for an unnamed one) holding `dataSize`
    // bytes after its header, or opens the existing one of the same kind, in which case
    // `existed` is set. Null with the last error set on failure.
    static std::unique_ptr<SharedBlock> create(const char* name, SharedKind kind, uint64_t dataSize,
                                               const Initializer& init, bool& existed);
    // Opens the existing object `name` of `kind`: ERROR_FILE_NOT_FOUND when there is
    // none, ERROR_INVALID_HANDLE when the name belongs to an object of another kind.
    static std::unique_ptr<SharedBlock> open(const char* name, SharedKind kind);

    ~SharedBlock();
    SharedBlock(const SharedBlock&) = delete;
    SharedBlock& operator=(const SharedBlock&) = delete;

    SharedHeader& header() { return *header_; }
    int fd() const { return fd_; }

    // Holds the control block's lock, recovering it when its holder died with it.
    class Lock {
    public:
        explicit Lock(SharedHeader& h);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
    private:
        SharedHeader& header_;
    };

private:
    SharedBlock(std::string name, int fd, SharedHeader* header)
        : name_(std::move(name)), fd_(fd), header_(header) {}
    static std::unique_ptr<SharedBlock> attach(const std::string& name, int fd, SharedKind kind,
                                               bool& retry);

    std::string name_; // empty for an unnamed object
    int fd_;
    SharedHeader* header_;
};

// Locks the header's mutex, making it consistent again when its owner died holding it.
void lockRobust(pthread_mutex_t& mutex);

} // namespace kernel32
