// Table of addresses behind the 32-bit numbers kept in device records.
#include "address_table.h"

#include <vector>

namespace recsto {
namespace {
std::vector<void*> slots;          // number n is slots[n - 1]
std::vector<uint32_t> freeNumbers; // numbers released, reused first
} // namespace

uint32_t addressHandleNew(void* address) {
    if (!freeNumbers.empty()) {
        uint32_t n = freeNumbers.back();
        freeNumbers.pop_back();
        slots[n - 1] = address;
        return n;
    }
    slots.push_back(address);
    return uint32_t(slots.size());
}

void addressHandleSet(uint32_t handle, void* address) {
    if (handle >= 1 && handle <= slots.size()) slots[handle - 1] = address;
}

void* addressOf(uint32_t handle) {
    return handle >= 1 && handle <= slots.size() ? slots[handle - 1] : nullptr;
}

void addressHandleFree(uint32_t handle) {
    if (handle < 1 || handle > slots.size() || !slots[handle - 1]) return;
    slots[handle - 1] = nullptr;
    freeNumbers.push_back(handle);
}

} // namespace recsto
