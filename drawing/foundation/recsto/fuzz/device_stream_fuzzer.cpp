// Reads every value form from an outside memory block through a device: typed values,
// strings, memory blocks and segments, until the stream runs out.
#include <cstdint>
#include <cstring>

#include "recsto/recsto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size ? size : 1);
    if (!block) return 0;
    if (size) std::memcpy(GlobalLock(block), data, size), GlobalUnlock(block);
    WORD dev = DM_DevCreMem(DM_DEV_READ, block);
    for (int round = 0; dev && round < 64; ++round) {
        int i = 0;
        short s = 0;
        DWORD d = 0;
        char text[32];
        HGLOBAL mem = nullptr;
        WORD seg = 0;
        bool ok = DM_DevINT(dev, &i) == 0 && DM_DevSHORT(dev, &s) == 0 && DM_DevDWORD(dev, &d) == 0 &&
                  DM_DevString(dev, sizeof text, text) == 0 && std::strlen(text) < sizeof text &&
                  DM_DevMemory(dev, &mem) == 0;
        if (mem) GlobalFree(mem);
        if (ok) ok = DM_DevSegmnt(dev, &seg) == 0;
        if (seg) SG_DeleteSeg(seg);
        if (!ok) break;
    }
    if (dev) DM_DevRemove(FALSE, &dev);
    GlobalFree(block);
    return 0;
}
