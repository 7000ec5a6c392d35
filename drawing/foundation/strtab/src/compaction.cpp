// Compaction of a table's text: the live entries are copied in slot order into a new
// block, dropping the dead bytes that freed strings leave behind.
#include <cstring>

#include "memguard/memguard.h"
#include "strtab_internal.h"
#include "tracer/tracer.h"

namespace strtab {

bool compactText(LockedTable& table, DWORD bytes) {
    MSG_Debug("ST_CompStoStrTab\n");
    // Lay the entries out first, so that a table whose entries do not fit stays as it was.
    struct Move { WORD slot; DWORD from, to, size; };
    std::vector<Move> moves;
    DWORD end = kTextHeader;
    WORD slotEnd = table.word(kSlotEnd);
    for (WORD slot = kFirstSlot; slot < slotEnd; ++slot) {
        auto from = table.entryOf(slot);
        if (!from) continue;
        DWORD size = *table.lengthAt(*from) + 3;
        if (end + size > bytes) return false;
        moves.push_back({slot, *from, end, size});
        end += size;
    }
    HGLOBAL block = allocateBlock(bytes);
    if (!block) return false;
    auto* target = static_cast<uint8_t*>(_MEM_Lock(block, MEM_HERE));
    if (!target) {
        _MEM_Free(block, MEM_HERE);
        return false;
    }
    for (const Move& m : moves) std::memcpy(target + m.to, table.text() + m.from, m.size);
    _MEM_Unlock(block, MEM_HERE);
    WORD stringCount = table.word(kStringCount);
    if (!table.replaceText(block)) return false;
    for (const Move& m : moves) table.setWord(m.slot, WORD(m.to));
    table.setTextWord(kTextEnd, WORD(end));
    table.setTextWord(kTextCapacity, WORD(bytes));
    table.setTextWord(kTextLive, WORD(end - 2 * stringCount - kTextHeader));
    return true;
}

} // namespace strtab
