// The string exports: creating a table, adding, finding, reading and releasing strings,
// the sequential read of the live atoms, freeing and compacting a table.
#include <cstring>

#include "foundation/byte_io.h"
#include "memguard/memguard.h"
#include "strtab/strtab.h"
#include "strtab_internal.h"

using namespace strtab;

namespace {

// The slot of a live string equal to `text`, 0 when none (lowest slot first).
int findEqual(const LockedTable& table, const char* text) {
    WORD slotEnd = table.word(kSlotEnd);
    for (WORD slot = kFirstSlot; slot < slotEnd; ++slot) {
        auto offset = table.entryOf(slot);
        if (offset && std::strcmp(table.stringAt(*offset), text) == 0) return slot;
    }
    return 0;
}

// Makes room for an entry of `length` characters at the end of the text; the offset
// where it goes, or nothing (with the warning's kind) when the text cannot hold it.
std::optional<DWORD> roomForEntry(LockedTable& table, DWORD length, Fault& fault) {
    DWORD needed = table.textWord(kTextEnd) + length + 3;
    if (needed <= table.textWord(kTextCapacity)) return table.textWord(kTextEnd);
    DWORD compacted = 2 * table.word(kStringCount) + table.textWord(kTextLive) + kTextHeader;
    DWORD target = (compacted + length + 3) / kTextGrain * kTextGrain + kTextGrain;
    if (table.textWord(kTextCapacity) < target) {
        // Growing: too little dead text to be worth a compaction.
        DWORD bytes = needed / kTextGrain * kTextGrain + kTextGrain;
        if (bytes > kMaxBlockBytes || !table.resizeText(bytes)) {
            fault = Fault::NoMemory;
            return std::nullopt;
        }
        table.setTextWord(kTextCapacity, WORD(bytes));
        return table.textWord(kTextEnd);
    }
    if (!compactText(table, target) || table.textWord(kTextEnd) != compacted) {
        fault = Fault::Inconsistent;
        return std::nullopt;
    }
    return table.textWord(kTextEnd);
}

// The lowest free slot, growing the index when every slot is taken; 0 when it cannot.
WORD freeSlot(LockedTable& table, Fault& fault) {
    WORD slotEnd = table.word(kSlotEnd);
    for (WORD slot = kFirstSlot; slot < slotEnd; ++slot)
        if (table.word(slot) == 0) return slot;
    WORD capacity = table.word(kSlotCapacity);
    if (capacity < slotEnd + 1) {
        DWORD words = DWORD(capacity) + kSlotGrowth;
        if (2 * words > kMaxBlockBytes || !table.resizeIndex(2 * words)) {
            fault = Fault::NoMemory;
            return 0;
        }
        table.setWord(kSlotCapacity, WORD(words));
    }
    table.setWord(kSlotEnd, WORD(slotEnd + 1));
    return slotEnd;
}

int failWith(Fault fault) {
    showFault(fault);
    return 0;
}

} // namespace

extern "C" {

int ST_CreStrTab(void) {
    HGLOBAL index = allocateBlock(2 * kInitialSlots);
    HGLOBAL text = allocateBlock(kTextGrain);
    if (!index || !text) {
        if (index) _MEM_Free(index, MEM_HERE);
        if (text) _MEM_Free(text, MEM_HERE);
        return failWith(Fault::NoMemory);
    }
    auto* indexWords = static_cast<uint8_t*>(_MEM_Lock(index, MEM_HERE));
    auto* textWords = static_cast<uint8_t*>(_MEM_Lock(text, MEM_HERE));
    if (indexWords && textWords) {
        foundation::storeU16(indexWords + 2 * kSlotEnd, kFirstSlot);
        foundation::storeU16(indexWords + 2 * kSlotCapacity, kInitialSlots);
        foundation::storeU16(indexWords + 2 * kReadCursor, kFirstSlot - 1);
        foundation::storeU16(indexWords + 2 * kTextBlock, WORD(_MEM_Handle32to16(text, MEM_HERE)));
        foundation::storeU16(textWords + kTextEnd, kTextHeader);
        foundation::storeU16(textWords + kTextCapacity, kTextGrain);
    }
    if (indexWords) _MEM_Unlock(index, MEM_HERE);
    if (textWords) _MEM_Unlock(text, MEM_HERE);
    if (!indexWords || !textWords) {
        _MEM_Free(index, MEM_HERE);
        _MEM_Free(text, MEM_HERE);
        return failWith(Fault::Other);
    }
    return tableHandleOf(index);
}

int ST_AddStrTab(int table, const char* text) {
    LockedTable t(table);
    if (!t.ok()) return failWith(Fault::Other);
    if (!text) text = "";
    if (int atom = findEqual(t, text)) {
        DWORD offset = *t.entryOf(atom);
        t.setTextWord(offset, WORD(t.textWord(offset) + 1));
        return atom;
    }
    DWORD length = DWORD(std::strlen(text));
    if (length + 3 + kTextHeader > kMaxBlockBytes) return failWith(Fault::NoMemory);
    Fault fault = Fault::Other;
    auto offset = roomForEntry(t, length, fault);
    if (!offset) return failWith(fault);
    WORD slot = freeSlot(t, fault);
    if (!slot) return failWith(fault);
    t.setTextWord(*offset, 1);
    std::memcpy(t.text() + *offset + 2, text, length + 1);
    t.setTextWord(kTextEnd, WORD(*offset + length + 3));
    t.setWord(kStringCount, WORD(t.word(kStringCount) + 1));
    t.setTextWord(kTextLive, WORD(t.textWord(kTextLive) + length + 1));
    t.setWord(slot, WORD(*offset));
    return slot;
}

int ST_GetStrTab(int table, int atom, int size, char* buffer) {
    LockedTable t(table);
    auto offset = t.ok() ? t.entryOf(atom) : std::nullopt;
    if (!offset) return 0;
    if (buffer && size > 0) {
        DWORD n = std::min<DWORD>(*t.lengthAt(*offset), DWORD(size - 1));
        std::memcpy(buffer, t.stringAt(*offset), n);
        buffer[n] = '\0';
    }
    return t.textWord(*offset);
}

int ST_FindStrTab(int table, const char* text) {
    LockedTable t(table);
    return t.ok() && text ? findEqual(t, text) : 0;
}

int ST_LenStrTab(int table, int atom) {
    LockedTable t(table);
    auto offset = t.ok() ? t.entryOf(atom) : std::nullopt;
    return offset ? int(*t.lengthAt(*offset)) : 0;
}

int ST_ModStrTab(int table, int atom, int delta) {
    LockedTable t(table);
    auto offset = t.ok() ? t.entryOf(atom) : std::nullopt;
    if (!offset) return 0;
    int count = int(t.textWord(*offset)) + delta;
    if (count >= 1) {
        t.setTextWord(*offset, WORD(count));
        return 1;
    }
    DWORD length = *t.lengthAt(*offset);
    t.setWord(DWORD(atom), 0);
    t.setWord(kStringCount, WORD(t.word(kStringCount) - 1));
    t.setTextWord(kTextLive, WORD(t.textWord(kTextLive) - length - 1));
    return 1;
}

int ST_ReadInitStrTab(int table) {
    LockedTable t(table);
    if (!t.ok()) return 0;
    t.setWord(kReadCursor, kFirstSlot - 1);
    return t.word(kStringCount);
}

int ST_ReadNextStrTab(int table) {
    LockedTable t(table);
    if (!t.ok()) return 0;
    WORD slotEnd = t.word(kSlotEnd);
    for (DWORD slot = DWORD(t.word(kReadCursor)) + 1; slot < slotEnd; ++slot) {
        if (t.entryOf(int(slot))) {
            t.setWord(kReadCursor, WORD(slot));
            return int(slot);
        }
    }
    t.setWord(kReadCursor, slotEnd);
    return 0;
}

int ST_FreeStrTab(int table) {
    HGLOBAL index = nullptr, text = nullptr;
    int released = 0;
    {
        LockedTable t(table);
        if (!t.ok()) return failWith(Fault::Other);
        released = t.textWord(kTextCapacity) + 2 * t.word(kSlotCapacity);
        index = t.indexHandle();
        text = t.textHandle();
    }
    _MEM_Free(text, MEM_HERE);
    _MEM_Free(index, MEM_HERE);
    return released;
}

int ST_CompactStrTab(int table) {
    LockedTable t(table);
    if (!t.ok()) return failWith(Fault::Other);
    DWORD exact = 2 * t.word(kStringCount) + t.textWord(kTextLive) + kTextHeader;
    if (exact > kMaxBlockBytes || !compactText(t, exact) ||
        t.textWord(kTextEnd) != t.textWord(kTextCapacity))
        return failWith(Fault::Inconsistent);
    WORD slotEnd = t.word(kSlotEnd);
    if (!t.resizeIndex(2 * DWORD(slotEnd))) return failWith(Fault::NoMemory);
    t.setWord(kSlotCapacity, slotEnd);
    return t.textWord(kTextCapacity) + 2 * t.word(kSlotCapacity);
}

} // extern "C"
