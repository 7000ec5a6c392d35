// The access key of a record type: a table sorted by signed 32-bit key, one 12-byte
// entry per position (key, occurrence) that also keeps, in the block of each occurrence,
// that occurrence's position. Lookups are binary searches.
#pragma once

#include "zone.h"

namespace recsto {

class KeyTable {
public:
    KeyTable(ZoneView& z, int record);
    bool exists() const { return seg_ != 0; }
    int count() const { return count_; }
    uint8_t* at(int p) const { return tableEntry(seg_, p, kKeySize); }
    int32_t key(int p) const { uint8_t* e = at(p); return e ? gets32(e) : 0; }
    int occurrence(int p) const { uint8_t* e = at(p); return e ? gets32(e + 4) : 0; }
    int positionOf(int occ) const { uint8_t* e = at(occ); return e ? gets32(e + 8) : 0; }
    void set(int p, int32_t key, int occ) const;

    // Position of `value` among lo..hi: an equal key's position, or where it would go.
    int search(int lo, int hi, int32_t value) const;
    // First and last positions holding `value` (or the neighbours around it).
    void range(int32_t value, int* first, int* last) const;
    // Moves the entry at p to its sorted place after its key changed.
    bool reorder(int p) const;
    // Appends a new occurrence at the last position with key 0.
    void append(int occ) const;
    // Removes an occurrence's entry, closing the gap.
    void remove(int occ) const;

private:
    WORD seg_ = 0;
    int count_ = 0;
};

} // namespace recsto
