// Reads a library from an outside memory block, then uses what was read: its attribute
// types, symbols, connection points, attributes and placements walked and read, its
// symbols looked up and appended into a new library, the library copied, written again
// and deleted.
#include <cstdint>
#include <cstring>

#include "recsto/recsto.h"
#include "symlib/symlib.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size ? size : 1);
    if (!block) return 0;
    if (size) std::memcpy(GlobalLock(block), data, size), GlobalUnlock(block);
    WORD device = DM_DevCreMem(DM_DEV_READ, block);
    BYTE updated = 0;
    WORD library = device ? BG_BibUnflat(device, &updated) : 0;
    if (device) DM_DevRemove(FALSE, &device);
    GlobalFree(block);
    if (!library) return 0;
    char name[8], label[80];
    DWORD type = 0;
    for (int left = 1000; left > 0 && (type = BG_AttTypGetNxt(library, type, name)) != 0; --left) {
        BYTE kind = 0;
        WORD count = 0;
        BG_AttTypGetDef(library, name, label, nullptr, &kind, nullptr, nullptr);
        BG_AttTypGetUse(library, name, 0, &count, nullptr);
        if (kind == 1) BG_AttTypGetStrDef(library, name, label);
    }
    // Walks are bounded: a damaged library may link records in a loop.
    for (DWORD s = 0, left = 1000; left && (s = BG_SymGetNxt(library, s)) != 0; --left) {
        WORD graphic = 0;
        BG_SymGetDef(library, s, name, label, &graphic, nullptr, nullptr, nullptr);
        BG_SymLocate(library, name, nullptr, nullptr, nullptr);
        BG_SymPosNxt(library, s, 0);
        DWORD parents[8] = {s};
        int count = 1;
        for (DWORD p = 0, more = 100; more && count < 8 && (p = BG_PtcGetNxt(library, s, p)) != 0; --more) {
            BG_PtcGetDef(library, p, nullptr, nullptr, nullptr);
            parents[count++] = p;
        }
        for (int i = 0; i < count; ++i)
            for (DWORD a = 0, more = 100; more && (a = BG_AttGetNxt(library, parents[i], a)) != 0; --more) {
                char text[80];
                LONG value = 0;
                BG_AttGetDef(library, a, name, label, nullptr, nullptr);
                BG_AttGetStrDef(library, 0, nullptr, a, text);
                BG_AttGetLngDef(library, 0, nullptr, a, &value);
                DWORD placement = BG_AttPosLocate(library, 0, nullptr, a, 1);
                if (placement && placement != DWORD(-1))
                    BG_AttPosGetDef(library, placement, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
            }
    }
    WORD target = BG_BibCreate();
    if (target) {
        BG_BibAppend(library, target, 0x100);
        BG_BibDelete(&target);
    }
    WORD copy = BG_BibCopy(library);
    if (copy) BG_BibDelete(&copy);
    WORD out = DM_DevCreMem(DM_DEV_WRITE, nullptr);
    if (out) {
        BG_BibToFlat(library, out);
        DM_DevRemove(TRUE, &out);
    }
    BG_BibDelete(&library);
    return 0;
}
