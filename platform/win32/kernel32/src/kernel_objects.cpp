// The kernel-object handle table, CloseHandle and WaitForSingleObject.
#include "kernel_objects.h"

#include <mutex>
#include <vector>

namespace kernel32 {
namespace {

// A handle is 0x40000000 | generation << 16 | slot << 2: non-zero, never
// INVALID_HANDLE_VALUE, below 2^31 so that it survives a signed 32-bit field, and a
// multiple of four as Windows handles are.
constexpr uintptr_t kHandleTag = 0x40000000;
constexpr unsigned kSlotLimit = 1u << 14;
constexpr unsigned kGenerationMask = (1u << 14) - 1;

struct Slot {
    std::shared_ptr<KernelObject> object;
    DWORD access = 0;
    unsigned generation = 0;
};

struct HandleTable {
    std::mutex lock;
    std::vector<Slot> slots;
    std::vector<unsigned> freeSlots;
};

HandleTable& table() {
    static HandleTable* instance = new HandleTable; // lives as long as the process's handles
    return *instance;
}

HANDLE encode(unsigned slot, unsigned generation) {
    return reinterpret_cast<HANDLE>(kHandleTag | uintptr_t(generation & kGenerationMask) << 16 |
                                    uintptr_t(slot) << 2);
}

// The slot that `handle` names while it is open, else nullptr. Caller holds the lock.
Slot* slotOf(HandleTable& t, HANDLE handle) {
    uintptr_t value = reinterpret_cast<uintptr_t>(handle);
    if ((value & ~uintptr_t(0x3FFFFFFC)) != kHandleTag) return nullptr;
    unsigned slot = (value >> 2) & (kSlotLimit - 1);
    unsigned generation = (value >> 16) & kGenerationMask;
    if (slot >= t.slots.size()) return nullptr;
    Slot& s = t.slots[slot];
    if (!s.object || (s.generation & kGenerationMask) != generation) return nullptr;
    return &s;
}

} // namespace

DWORD KernelObject::wait(DWORD, DWORD) {
    SetLastError(ERROR_INVALID_HANDLE);
    return WAIT_FAILED;
}

HANDLE addHandle(std::shared_ptr<KernelObject> object, DWORD access) {
    HandleTable& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    unsigned slot;
    if (!t.freeSlots.empty()) {
        slot = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else if (t.slots.size() < kSlotLimit) {
        slot = unsigned(t.slots.size());
        t.slots.emplace_back();
    } else {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    Slot& s = t.slots[slot];
    s.object = std::move(object);
    s.access = access;
    return encode(slot, s.generation);
}

HandleEntry findHandle(HANDLE handle) {
    HandleTable& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    Slot* s = slotOf(t, handle);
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
        HandleTable& t = table();
        std::lock_guard<std::mutex> guard(t.lock);
        Slot* s = slotOf(t, handle);
        if (!s) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        released = std::move(s->object);
        s->object.reset();
        s->access = 0;
        ++s->generation;
        t.freeSlots.push_back(unsigned(s - t.slots.data()));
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
