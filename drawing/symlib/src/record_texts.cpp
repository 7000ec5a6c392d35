// Texts kept in records: labels and string values as atoms of the library's string
// table, names in their 8-byte key fields.
#include "strtab/strtab.h"
#include "symlib_internal.h"

namespace symlib {

bool addText(WORD zone, const char* text, WORD& atom) {
    atom = text && *text ? WORD(ST_AddStrTab(stringTableOf(zone), text)) : 0;
    return atom != 0 || !text || !*text;
}

bool replaceAtom(WORD zone, BYTE* field, const char* text) {
    // The new text is added before the old one is released: a full table keeps the old.
    WORD atom = 0;
    if (!addText(zone, text, atom)) return false;
    if (WORD old = foundation::loadU16(field)) ST_ModStrTab(stringTableOf(zone), old, -1);
    putWord(field, atom);
    return true;
}

void readAtom(WORD zone, WORD atom, char* buffer) {
    buffer[0] = 0;
    if (atom && !ST_GetStrTab(stringTableOf(zone), atom, kTextSize, buffer)) buffer[0] = 0;
}

void storeName(BYTE* field, const char* name) {
    std::memset(field, 0, kNameSize);
    std::memcpy(field, name, strnlen(name, kNameSize - 1));
}

} // namespace symlib
