// Feeds arbitrary bytes to the string-table image reader, then works the table it
// accepts: every operation must stay within the table's blocks whatever the image held.
#include <cstdint>
#include <cstring>

#include <windows.h>

#include "memguard/memguard.h"
#include "strtab/strtab.h"

namespace {

int quietBox(HWND, LPCSTR, LPCSTR, UINT) { return IDOK; }

void workTable(int table) {
    char buffer[64];
    ST_VerifyStrTab(table);
    ST_ReadInitStrTab(table);
    for (int i = 0, atom; i < 70000 && (atom = ST_ReadNextStrTab(table)) != 0; ++i) {
        ST_GetStrTab(table, atom, sizeof buffer, buffer);
        ST_LenStrTab(table, atom);
        ST_FindStrTab(table, buffer);
    }
    for (int atom = 0; atom < 40; ++atom) ST_GetStrTab(table, atom, sizeof buffer, buffer);
    ST_ModStrTab(table, 5, -1);
    ST_AddStrTab(table, "fuzz");
    ST_AddStrTab(table, "une chaine un peu plus longue que les autres");
    WORD first, second;
    ST_MoveAtomStrTab(table, &first, &second);
    ST_CompactStrTab(table);
    ST_AddStrTab(table, "apres");
    if (HGLOBAL image = ST_WriteMemStrTab(table)) {
        if (int copy = ST_ReadMemStrTab(image)) ST_FreeStrTab(copy);
        _MEM_Free(image, MEM_HERE);
    }
    ST_FreeStrTab(table);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (win32SetMessageBoxHook(&quietBox), true);
    (void)quiet;
    if (size > 200000) return 0;
    HGLOBAL block = _MEM_Alloc(GMEM_MOVEABLE, DWORD(size), MEM_HERE);
    if (!block) return 0;
    if (size) {
        void* p = _MEM_Lock(block, MEM_HERE);
        std::memcpy(p, data, size);
        _MEM_Unlock(block, MEM_HERE);
    }
    int table = ST_ReadMemStrTab(block);
    _MEM_Free(block, MEM_HERE);
    if (table) workTable(table);
    return 0;
}
