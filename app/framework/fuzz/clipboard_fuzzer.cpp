// Reads any bytes as a clipboard block of objects and as a drawing block of a document
// file: the lengths inside must be checked against the block and the file before use.
#include <cstdint>
#include <cstring>

#include <afxcoll.h>
#include <sketch/sketch.h>

#include "framework/utilities.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    static UINT format = RegisterClipboardFormat("#Essai objets");
    if (OpenClipboard(NULL)) {
        EmptyClipboard();
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size ? size : 1);
        if (block) {
            if (size) std::memcpy(GlobalLock(block), data, size);
            GlobalUnlock(block);
            if (!SetClipboardData(format, block)) GlobalFree(block);
        }
        CObArray objects;
        GetObjectsFromClipboard(format, objects);
        DeleteAllObjects(objects);
        EmptyClipboard();
        CloseClipboard();
    }
    CMemFile file(const_cast<BYTE*>(data), UINT(size));
    if (WORD drawing = ReadSketchBlock(file)) EG_FreeSketch(drawing);
    return 0;
}
