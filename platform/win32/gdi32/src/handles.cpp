// The handle table: GDI handles are small numbers, never addresses, so that they fit in
// the 32-bit fields of stored records and clipboard blocks.
#include "objects.h"

namespace gdi32 {

namespace {

struct Slot {
    std::unique_ptr<Object> object;
    uint16_t generation = 1;
};

constexpr size_t maxSlots = 0xFFFF;

struct Table {
    std::vector<Slot> slots{1}; // slot 0 is never used: handle 0 means none
    std::vector<uint16_t> free;
};

// Never destroyed: libraries unloading at process exit still delete their pens and brushes.
Table& table() {
    static Table* t = new Table;
    return *t;
}

bool decode(HGDIOBJ handle, size_t& slot) {
    uintptr_t v = reinterpret_cast<uintptr_t>(handle);
    if (v == 0 || v > 0x7FFFFFFF) return false;
    slot = v & 0xFFFF;
    Table& t = table();
    return slot != 0 && slot < t.slots.size() && t.slots[slot].object &&
           t.slots[slot].generation == (v >> 16);
}

} // namespace

HGDIOBJ addObject(std::unique_ptr<Object> object) {
    Table& t = table();
    size_t slot;
    if (!t.free.empty()) {
        slot = t.free.back();
        t.free.pop_back();
    } else {
        if (t.slots.size() > maxSlots) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        slot = t.slots.size();
        t.slots.emplace_back();
    }
    HGDIOBJ handle = reinterpret_cast<HGDIOBJ>(uintptr_t(t.slots[slot].generation) << 16 | slot);
    object->handle = handle;
    t.slots[slot].object = std::move(object);
    return handle;
}

Object* findObject(HGDIOBJ handle) {
    size_t slot;
    return decode(handle, slot) ? table().slots[slot].object.get() : nullptr;
}

bool removeObject(HGDIOBJ handle) {
    size_t slot;
    if (!decode(handle, slot)) return false;
    Table& t = table();
    // Take the object out first: its destructor may look handles up.
    std::unique_ptr<Object> gone = std::move(t.slots[slot].object);
    uint16_t& g = t.slots[slot].generation;
    g = g == 0x7FFF ? 1 : g + 1;
    t.free.push_back(uint16_t(slot));
    return true;
}

} // namespace gdi32
