// Table handles: small 32-bit values that stand for objects kept in a table, so that a
// handle fits the 32-bit fields the system stores handles in, whatever the pointer size.
//
// A handle packs a kind tag (so that a handle of one table is refused by another), a
// slot generation (so that a freed handle stays refused after its slot is reused) and
// the slot number. Lookup is an index and two compares. The caller serialises access.
#pragma once

#include <cstdint>
#include <vector>

namespace kernel32 {

// One kind per table of the whole layer: two tables never share a kind, so a handle of one
// is refused by every other. Four bits hold it (at most 15 kinds).
enum class HandleKind : uint32_t {
    GlobalMemory = 1, File = 2, FileSearch = 3, KernelObject = 4,
    Cursor = 5, Menu = 6, Window = 7, Accelerator = 8, ImageList = 9, RegistryKey = 10, ForeignWindow = 11,
};

// The HANDLE and HGLOBAL values that the functions give out are table handles widened to
// a pointer. A value too wide for 32 bits was never given out and reads as 0, which no
// table knows.
inline uint32_t tableHandleOf(const void* handle) {
    const auto value = reinterpret_cast<uintptr_t>(handle);
    return value > UINT32_MAX ? 0 : static_cast<uint32_t>(value);
}

inline void* pointerHandleOf(uint32_t tableHandle) { return reinterpret_cast<void*>(static_cast<uintptr_t>(tableHandle)); }

template <class T>
class HandleTable {
public:
    explicit HandleTable(HandleKind kind) : kind_(static_cast<uint32_t>(kind)) {}

    // Stores `value` and returns its handle; 0 when the table is full.
    uint32_t add(T value) {
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            if (slots_.size() >= maxSlots) return 0;
            index = static_cast<uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        Slot& slot = slots_[index];
        slot.value = std::move(value);
        slot.live = true;
        return pack(index, slot.generation);
    }

    // The object of a live handle, nullptr for any other value.
    T* find(uint32_t handle) {
        const uint32_t index = ((handle >> indexShift) & indexMask) - 1;
        if ((handle >> kindShift) != kind_ || (handle & 3) != 0 || index >= slots_.size()) return nullptr;
        Slot& slot = slots_[index];
        if (!slot.live || ((handle >> generationShift) & generationMask) != slot.generation) return nullptr;
        return &slot.value;
    }

    // Drops a live handle; false for any other value.
    bool remove(uint32_t handle) {
        if (!find(handle)) return false;
        const uint32_t index = ((handle >> indexShift) & indexMask) - 1;
        Slot& slot = slots_[index];
        slot.live = false;
        slot.value = T{};
        slot.generation = (slot.generation + 1) & generationMask;
        free_.push_back(index);
        return true;
    }

private:
    // Bits 0-1 zero, 2-21 slot number + 1, 22-27 generation, 28-31 kind. Kinds below 8
    // leave bit 31 clear, so that a file handle is also a positive int (HFILE).
    static constexpr uint32_t indexShift = 2, indexMask = 0xFFFFF;
    static constexpr uint32_t generationShift = 22, generationMask = 0x3F;
    static constexpr uint32_t kindShift = 28;
    static constexpr size_t maxSlots = indexMask - 1;

    uint32_t pack(uint32_t index, uint32_t generation) const {
        return (kind_ << kindShift) | (generation << generationShift) | ((index + 1) << indexShift);
    }

    struct Slot {
        T value{};
        uint32_t generation = 0;
        bool live = false;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    uint32_t kind_;
};

} // namespace kernel32
