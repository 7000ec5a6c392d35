// Restores a flattened zone from an outside memory block, then uses what was restored:
// verification, a walk of every occurrence and relation list, sorting, printing, copying,
// updating into a copy of its structure, flattening again and packing.
#include <cstdint>
#include <cstring>
#include <vector>

#include "recsto/recsto.h"

namespace {

// Record sizes may be 0 in a stream: compare the keys only.
int byKey(void*, DWORD a, void*, DWORD b, void*) { return int32_t(a) > int32_t(b) ? 1 : int32_t(a) < int32_t(b) ? -1 : 0; }

void useWholeZone(WORD zone) {
    HFILE sink = _lopen("/dev/null", OF_WRITE);
    DM_DatPrt(zone, 0, sink);
    if (sink != HFILE_ERROR) _lclose(sink);
    WORD copy = DM_DatCre();
    if (copy && DM_Copy(copy, zone) == 0) DM_Verify(copy, 1);
    WORD fresh = DM_DatCre();
    if (fresh && DM_CopGen(fresh, zone, 2) == 0 && DM_Update(zone, fresh, TRUE) == 0) DM_Verify(fresh, 1);
    for (WORD* z : {&copy, &fresh})
        if (*z) DM_DatDst(1, z);
}

} // namespace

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
            int n = DM_RECNbr(zone, type);
            std::vector<DWORD> ids(size_t(n > 0 ? n : 0) + 1);
            DM_HPSort(zone, type, nullptr, byKey, ids.data());
        }
        useWholeZone(zone);
        WORD out = DM_DevCreMem(DM_DEV_WRITE, nullptr);
        DM_Flat(zone, out);
        HGLOBAL flat = DM_DevHandle(out);
        DM_DevRemove(FALSE, &out);
        if (flat) GlobalFree(flat);
        if (DM_Pack(zone) == 0) DM_Verify(zone, 1);
    }
    if (dev) DM_DevRemove(FALSE, &dev);
    if (zone) DM_DatDst(1, &zone);
    GlobalFree(block);
    return 0;
}
