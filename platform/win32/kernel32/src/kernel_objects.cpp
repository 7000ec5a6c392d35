// The kernel-object handle table, CloseHandle and WaitForSingleObject.
#include "kernel_objects.h"

#include "handle_table.h"

#include <mutex>

namespace kernel32 {
namespace {

struct Slot {
    std::shared_ptr<KernelObject> object;
    DWORD access = 0;
};

struct KernelHandles {
    std::mutex lock;
    HandleTable<Slot> slots{HandleKind::KernelObject};
};

KernelHandles& handleTable() {
    static KernelHandles* instance = new KernelHandles; // lives as long as the process's handles
    return *instance;
}

} // namespace

DWORD KernelObject::wait(DWORD, DWORD) {
    SetLastError(ERROR_INVALID_HANDLE);
    return WAIT_FAILED;
}

HANDLE addHandle(std::shared_ptr<KernelObject> object, DWORD access) {
    KernelHandles& t = handleTable();
    std::lock_guard<std::mutex> guard(t.lock);
    uint32_t handle = t.slots.add(Slot{std::move(object), access});
    if (!handle) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return pointerHandleOf(handle);
}

HandleEntry findHandle(HANDLE handle) {
    KernelHandles& t = handleTable();
    std::lock_guard<std::mutex> guard(t.lock);
    Slot* s = t.slots.find(tableHandleOf(handle));
    if (!s) {
        SetLastError(ERROR_INVALID_HANDLE);
        return {};
    }
    return {s->object, s->access};
}

} // namespace kernel32

using namespace kernel32;

BOOL WINAPI CloseHandle(HANDLE handle) {
    std::shared_ptr<KernelObject> released;
    {
        KernelHandles& t = handleTable();
        std::lock_guard<std::mutex> guard(t.lock);
        Slot* s = t.slots.find(tableHandleOf(handle));
        if (!s) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        released = std::move(s->object);
        t.slots.remove(tableHandleOf(handle));
    }
    // The object may be the last reference to a shared one; letting it go outside the
    // table's lock keeps other threads' handle lookups from waiting on that work.
    released.reset();
    return TRUE;
}

DWORD WINAPI WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
    HandleEntry entry = findHandle(handle);
    if (!entry.object) return WAIT_FAILED;
    // The table's lock is not held while waiting: another thread may close the handle
    // meanwhile, and the reference taken here keeps the object alive until we return.
    return entry.object->wait(milliseconds, entry.access);
}
