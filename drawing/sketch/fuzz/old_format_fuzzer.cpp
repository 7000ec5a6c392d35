// Reads old-format data: the first byte says what follows (an old drawing's data, a
// compact of version 101 to 103, a 16-bit compact image, or a drawing stream of the 16-bit
// generations, whose zone is upgraded), the rest is the data. Any image made is converted
// into a drawing, which is then freed.
#include <cstdint>
#include <cstring>

#include "lifecycle.h"
#include "memguard/memguard.h"
#include "old_format.h"
#include "sketch/sketch.h"
#include "third_party_leaks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace sketch;
    if (size < 1 || size > 0x10000) return 0;
    const BYTE kind = data[0] % 6;
    const BYTE* bytes = data + 1;
    const size_t length = size - 1;
    WORD drawing = 0;
    if (kind == 5) {
        // Through the memory reader, as a clipboard block or a project's embedded drawing.
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, length ? length : 1);
        if (!block) return 0;
        if (length) std::memcpy(GlobalLock(block), bytes, length), GlobalUnlock(block);
        drawing = EG_ReadMemSketch(block);
        GlobalFree(block);
    } else if (kind == 4) {
        drawing = IG_CompactOldToNew(0, nullptr, bytes, length);
    } else if (HGLOBAL image = oldDataToImage(kind != 0, 100 + kind, bytes, length)) {
        drawing = IG_CompactOldToNew(0, image, nullptr, 0);
        _MEM_Free(image, MEM_HERE);
    }
    if (drawing) IG_DataFree(&drawing);
    return 0;
}
