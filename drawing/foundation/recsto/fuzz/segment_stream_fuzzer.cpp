// Reads a segment stream from an outside memory block, as a segment file or a device
// stream would hand it over: whatever the bytes, the read fails cleanly or yields a
// segment whose every block can be reached.
#include <cstdint>
#include <cstring>

#include "recsto/recsto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size ? size : 1);
    if (!block) return 0;
    if (size) std::memcpy(GlobalLock(block), data, size), GlobalUnlock(block);
    WORD dev = DM_DevCreMem(DM_DEV_READ, block);
    WORD seg = 0;
    if (dev && DM_DevSegmnt(dev, &seg) == 0 && seg) {
        for (int next = 0, at = 0; SG_BlockNext(seg, at, &next) == 0 && next; at = next) SG_GetBlkAdr(seg, next);
        SG_DeleteSeg(seg);
    }
    if (dev) DM_DevRemove(FALSE, &dev);
    GlobalFree(block);
    return 0;
}
