// A table keyed by node address, kept in one array: open addressing with linear probing,
// entries moved back on removal (no tombstones). A writer makes and drops node objects at
// every step, and a table of this kind does it without a heap block per entry; it shrinks
// again when it empties, so a walk over it stays as short as its contents.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace xmldom {

template <class Key, class Value>
class PointerTable {
public:
    PointerTable() : slots_(kSmallest) {}

    size_t size() const { return count_; }

    Value* find(const Key* key)
    {
        const Slot& s = slots_[locate(key)];
        return s.key == key ? const_cast<Value*>(&s.value) : nullptr;
    }
    const Value* find(const Key* key) const { return const_cast<PointerTable*>(this)->find(key); }
    bool contains(const Key* key) const { return find(key) != nullptr; }

    // Sets the key's value, adding the key when it is new. `key` is never null.
    void put(const Key* key, Value value)
    {
        size_t at = locate(key);
        if (slots_[at].key == key) {
            slots_[at].value = value;
            return;
        }
        if ((count_ + 1) * 4 > slots_.size() * 3) {
            resize(slots_.size() * 2);
            at = locate(key);
        }
        slots_[at] = Slot{key, value};
        ++count_;
    }

    // Removes the key; false when it was not there.
    bool remove(const Key* key)
    {
        size_t hole = locate(key);
        if (slots_[hole].key != key) return false;
        const size_t mask = slots_.size() - 1;
        // Entries after the hole whose home lies at or before it move back into it.
        for (size_t next = (hole + 1) & mask; slots_[next].key != nullptr; next = (next + 1) & mask) {
            const size_t home = homeOf(slots_[next].key);
            if (((next - home) & mask) >= ((next - hole) & mask)) {
                slots_[hole] = slots_[next];
                hole = next;
            }
        }
        slots_[hole] = Slot{};
        --count_;
        if (slots_.size() > kSmallest && count_ * 8 < slots_.size()) resize(slots_.size() / 2);
        return true;
    }

    // Calls `visit(key, value)` for every entry until it answers true; true when one did.
    template <class Visit> bool any(Visit visit) const
    {
        for (const Slot& s : slots_)
            if (s.key != nullptr && visit(s.key, s.value)) return true;
        return false;
    }

private:
    struct Slot {
        const Key* key = nullptr;
        Value value{};
    };
    static constexpr size_t kSmallest = 16;

    size_t homeOf(const Key* key) const
    {
        // Node addresses are aligned and near each other: mixed before masking.
        uint64_t h = reinterpret_cast<uintptr_t>(key);
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
        return size_t(h) & (slots_.size() - 1);
    }

    // The key's slot, or the empty slot where it would go.
    size_t locate(const Key* key) const
    {
        const size_t mask = slots_.size() - 1;
        size_t at = homeOf(key);
        while (slots_[at].key != nullptr && slots_[at].key != key) at = (at + 1) & mask;
        return at;
    }

    void resize(size_t capacity)
    {
        std::vector<Slot> old(capacity);
        old.swap(slots_);
        for (const Slot& s : old)
            if (s.key != nullptr) slots_[locate(s.key)] = s;
    }

    std::vector<Slot> slots_;
    size_t count_ = 0;
};

} // namespace xmldom
