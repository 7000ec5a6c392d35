// The handle of each global block's address, for GlobalHandle.
//
// Every allocation and every free passes through here, so the index keeps its entries in
// one array (open addressing, linear probing) instead of a node per entry: no allocation
// per block, no division per lookup. A removed entry pulls the entries after it back into
// place, so lookups never meet tombstones. The caller serialises access.
#pragma once

#include <cstdint>
#include <vector>

namespace kernel32 {

class AddressIndex {
public:
    // Records `handle` (never 0) for `address`, replacing what the address had.
    void set(const void* address, uint32_t handle) {
        if ((count_ + 1) * 2 > slots_.size()) grow();
        size_t i = home(address);
        while (slots_[i].address && slots_[i].address != address) i = (i + 1) & mask();
        if (!slots_[i].address) ++count_;
        slots_[i] = Slot{address, handle};
    }

    // The handle recorded for `address`, 0 when none.
    uint32_t find(const void* address) const {
        if (slots_.empty() || !address) return 0;
        for (size_t i = home(address);; i = (i + 1) & mask()) {
            if (slots_[i].address == address) return slots_[i].handle;
            if (!slots_[i].address) return 0;
        }
    }

    void erase(const void* address) {
        if (slots_.empty() || !address) return;
        size_t hole = home(address);
        while (slots_[hole].address != address) {
            if (!slots_[hole].address) return;
            hole = (hole + 1) & mask();
        }
        // Each entry after the hole that could have been placed at or before it moves in,
        // until an empty slot ends the run.
        for (size_t next = (hole + 1) & mask(); slots_[next].address; next = (next + 1) & mask()) {
            const size_t wanted = home(slots_[next].address);
            const bool reachesHole = ((next - wanted) & mask()) >= ((next - hole) & mask());
            if (reachesHole) {
                slots_[hole] = slots_[next];
                hole = next;
            }
        }
        slots_[hole] = Slot{};
        --count_;
    }

    size_t size() const { return count_; }

    // Makes room for `entries` in all, so that filling up to them moves nothing.
    void reserve(size_t entries) {
        size_t slots = slots_.empty() ? 64 : slots_.size();
        while (slots < entries * 2) slots *= 2;
        if (slots > slots_.size()) rebuild(slots);
    }

private:
    struct Slot {
        const void* address = nullptr;
        uint32_t handle = 0;
    };

    size_t mask() const { return slots_.size() - 1; }

    // Heap addresses are 16-byte aligned and close together: the low bits carry nothing,
    // and a multiplication spreads the rest over the table.
    size_t home(const void* address) const {
        const uint64_t bits = (reinterpret_cast<uintptr_t>(address) >> 4) * 0x9E3779B97F4A7C15ull;
        return size_t(bits >> 32) & mask();
    }

    // The larger table is made before anything moves: when it cannot be had, the index
    // stays as it was.
    void grow() { rebuild(slots_.empty() ? 64 : slots_.size() * 2); }

    void rebuild(size_t slots) {
        std::vector<Slot> old(slots);
        old.swap(slots_);
        count_ = 0;
        for (const Slot& s : old)
            if (s.address) set(s.address, s.handle);
    }

    std::vector<Slot> slots_;
    size_t count_ = 0;
};

} // namespace kernel32
