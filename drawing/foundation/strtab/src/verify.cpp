// Consistency check of a table, and the moving of the last atom into the first free slot.
#include <cstring>

#include "memguard/memguard.h"
#include "strtab/strtab.h"
#include "strtab_internal.h"

using namespace strtab;

namespace {

// The internal-error box: which check failed, in the table code's own numbering.
int internalError(long check) {
    char title[128] = "";
    LoadString(instance, 208, title, sizeof title);
    char text[256];
    wsprintf(text, "Erreur interne \n\nFichier : %s ligne : %ld", "St015", check);
    MessageBox(GetActiveWindow(), text, title, MB_OK | MB_ICONWARNING);
    return 0;
}

} // namespace

extern "C" {

int ST_VerifyStrTab(int table) {
    LockedTable t(table);
    if (!t.ok()) {
        showFault(Fault::Other);
        return 0;
    }
    if (t.indexBytes() < 2 * DWORD(t.word(kSlotCapacity))) return internalError(51);
    if (t.textBytes() < t.textWord(kTextCapacity)) return internalError(59);
    WORD slotEnd = std::min<DWORD>(t.word(kSlotEnd), t.indexBytes() / 2);
    for (WORD slot = kFirstSlot; slot < slotEnd; ++slot) {
        DWORD offset = t.word(slot);
        if (offset && (offset + 2 > t.textBytes() || t.textWord(offset) == 0)) return internalError(77);
    }
    DWORD live = 0, liveText = 0;
    for (WORD slot = kFirstSlot; slot < slotEnd; ++slot) {
        DWORD offset = t.word(slot);
        if (!offset) continue;
        auto length = t.lengthAt(offset);
        if (!length || offset + 2 + *length + 1 > t.textWord(kTextEnd)) return internalError(85);
        ++live;
        liveText += *length + 1;
    }
    if (live != t.word(kStringCount)) return internalError(97);
    if (liveText != t.textWord(kTextLive)) return internalError(106);
    return 1;
}

// Moves the last live slot into the lowest free one and shortens the slot range to it,
// so a table that lost strings can hand out a shorter index. Atoms of the moved string
// change, so only a caller that renumbers its references may use it.
int ST_MoveAtomStrTab(int table, WORD* first, WORD* second) {
    LockedTable t(table);
    if (!t.ok()) return 1;
    WORD slotEnd = std::min<DWORD>(t.word(kSlotEnd), t.indexBytes() / 2);
    WORD freeSlot = 0, lastUsed = 0;
    for (WORD slot = kFirstSlot; slot < slotEnd && !freeSlot; ++slot)
        if (t.word(slot) == 0) freeSlot = slot;
    for (WORD slot = slotEnd; slot > kFirstSlot && !lastUsed; --slot)
        if (t.word(slot - 1) != 0) lastUsed = WORD(slot - 1);
    if (first) *first = freeSlot;
    if (second) *second = lastUsed;
    if (!freeSlot || !lastUsed || lastUsed < freeSlot) return 1;
    t.setWord(freeSlot, t.word(lastUsed));
    t.setWord(lastUsed, 0);
    t.setWord(kSlotEnd, lastUsed);
    return 0;
}

} // extern "C"
