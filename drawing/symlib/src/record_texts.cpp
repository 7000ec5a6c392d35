// Texts kept in records: labels and string values as atoms of the library's string
// table, names in their 8-byte key fields.
#include "strtab/strtab.h"
#include "symlib_internal.h"

namespace symlib {

void replaceAtom(WORD zone, BYTE* field, const char* text) {
    const int table = stringTableOf(zone);
    if (WORD old = foundation::loadU16(field)) ST_ModStrTab(table, old, -1);
    putWord(field, text && *text ? ST_AddStrTab(table, text) : 0);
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
