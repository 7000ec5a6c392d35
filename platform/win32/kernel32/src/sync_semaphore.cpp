// Named and unnamed semaphores. The count and the maximum live in the object's shared
// control block under its lock, so the maximum holds for every process at once and a
// release checks and raises the count in one step.
#include "kernel_objects.h"
#include "sync_shared_block.h"

#include <cerrno>
#include <ctime>

namespace kernel32 {
namespace {

class Semaphore : public KernelObject {
public:
    explicit Semaphore(std::unique_ptr<SharedBlock> block) : block_(std::move(block)) {}

    DWORD wait(DWORD milliseconds, DWORD access) override;
    BOOL release(LONG releaseCount, LPLONG previousCount);

private:
    std::unique_ptr<SharedBlock> block_;
};

timespec deadlineAfter(DWORD milliseconds) {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    t.tv_sec += milliseconds / 1000;
    t.tv_nsec += long(milliseconds % 1000) * 1000000;
    if (t.tv_nsec >= 1000000000) {
        t.tv_sec += 1;
        t.tv_nsec -= 1000000000;
    }
    return t;
}

DWORD Semaphore::wait(DWORD milliseconds, DWORD access) {
    if (!(access & SYNCHRONIZE)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return WAIT_FAILED;
    }
    SharedHeader& h = block_->header();
    const timespec deadline = deadlineAfter(milliseconds == INFINITE ? 0 : milliseconds);
    SharedBlock::Lock lock(h);
    while (h.count == 0) {
        if (milliseconds == 0) return WAIT_TIMEOUT;
        int result = milliseconds == INFINITE ? pthread_cond_wait(&h.changed, &h.lock)
                                              : pthread_cond_timedwait(&h.changed, &h.lock, &deadline);
        if (result == EOWNERDEAD) pthread_mutex_consistent(&h.lock);
        else if (result == ETIMEDOUT && h.count == 0) return WAIT_TIMEOUT;
    }
    --h.count;
    return WAIT_OBJECT_0;
}

BOOL Semaphore::release(LONG releaseCount, LPLONG previousCount) {
    SharedHeader& h = block_->header();
    SharedBlock::Lock lock(h);
    if (releaseCount > h.maximum - h.count) {
        SetLastError(ERROR_TOO_MANY_POSTS);
        return FALSE;
    }
    if (previousCount) *previousCount = h.count;
    h.count += releaseCount;
    // Every waiter rechecks the count; waking them all also keeps a waiter that died in
    // another process from swallowing the wake-up meant for a live one.
    pthread_cond_broadcast(&h.changed);
    return TRUE;
}

HANDLE semaphoreHandleFor(std::unique_ptr<SharedBlock> block, DWORD access) {
    if (!block) return nullptr;
    return addHandle(std::make_shared<Semaphore>(std::move(block)), access);
}

} // namespace
} // namespace kernel32

using namespace kernel32;

HANDLE WINAPI CreateSemaphore(LPSECURITY_ATTRIBUTES, LONG initialCount, LONG maximumCount, LPCSTR name) {
    if (maximumCount <= 0 || initialCount < 0 || initialCount > maximumCount) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    bool existed = false;
    auto block = SharedBlock::create(name, SharedKind::Semaphore, 0,
                                     [&](SharedHeader& h) {
                                         h.count = initialCount;
                                         h.maximum = maximumCount;
                                     },
                                     existed);
    HANDLE handle = semaphoreHandleFor(std::move(block), SEMAPHORE_ALL_ACCESS);
    if (handle) SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return handle;
}

HANDLE WINAPI OpenSemaphore(DWORD access, BOOL, LPCSTR name) {
    return semaphoreHandleFor(SharedBlock::open(name, SharedKind::Semaphore), access);
}

BOOL WINAPI ReleaseSemaphore(HANDLE semaphore, LONG releaseCount, LPLONG previousCount) {
    DWORD access = 0;
    std::shared_ptr<Semaphore> object = findObject<Semaphore>(semaphore, &access);
    if (!object) return FALSE;
    if (!(access & SEMAPHORE_MODIFY_STATE)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (releaseCount <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return object->release(releaseCount, previousCount);
}
