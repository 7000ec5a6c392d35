// Reads a library from an outside memory block, then uses what was read: its attribute
// types walked and read, the library copied, written again and deleted.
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
