// Restores a flattened zone from an outside memory block, then uses what was restored:
// verification, a walk of every occurrence and relation list, and flattening again.
#include <cstdint>
#include <cstring>

#include "recsto/recsto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size ? size : 1);
    if (!block) return 0;
    if (size) std::memcpy(GlobalLock(block), data, size), GlobalUnlock(block);
    WORD zone = DM_DatCre();
    WORD dev = DM_DevCreMem(DM_DEV_READ, block);
    if (zone && dev && DM_Unflat(zone, dev) == 0) {
        DM_Verify(zone, 1);
        int kind = 0, next = 0;
        for (WORD t = 0; DM_TypGnr(zone, t, &kind, nullptr, &next) == 0 && next; t = WORD(next)) {
            WORD type = WORD(next);
            DM_TypGnr(zone, type, &kind, nullptr, nullptr);
            if (kind != DM_KIND_RECORD) continue;
            for (DWORD id = 0; DM_RECNxt(zone, type, id, &id) == 0 && id;) {
                DWORD key = 0, list[8];
                int count = 0;
                DM_RECKyR(zone, id, &key);
                for (WORD r = 2; r < 40; ++r) DM_RELAll(zone, id, r, 8, &count, list);
            }
        }
        WORD out = DM_DevCreMem(DM_DEV_WRITE, nullptr);
        DM_Flat(zone, out);
        HGLOBAL flat = DM_DevHandle(out);
        DM_DevRemove(FALSE, &out);
        if (flat) GlobalFree(flat);
    }
    if (dev) DM_DevRemove(FALSE, &dev);
    if (zone) DM_DatDst(1, &zone);
    GlobalFree(block);
    return 0;
}
