// Pastes any bytes: the first byte chooses how they reach the clipboard (the engine's own
// block, a device-independent bitmap, or a metafile picture made of them), the rest are
// the contents. The paste must end in a ghost that fits the work rectangle and drops, or
// in a refusal: never a crash, an overrun or a leak.
#include "drawdocs/doc_sketch.h"

#include <sketch/sketch.h>

#include <afxwin.h>

#include <cstdint>
#include <cstring>

namespace {

HGLOBAL BlockOf(const uint8_t* data, size_t size) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size > 0 ? size : 1);
    if (block == nullptr)
        return nullptr;
    if (size > 0)
        std::memcpy(GlobalLock(block), data, size), GlobalUnlock(block);
    return block;
}

void Offer(uint8_t kind, const uint8_t* data, size_t size) {
    switch (kind % 3) {
    case 0: {
        HGLOBAL block = BlockOf(data, size);
        if (block != nullptr && !EG_SetClipboardData(&block))
            GlobalFree(block);
        break;
    }
    case 1:
        if (HGLOBAL block = BlockOf(data, size); block != nullptr && SetClipboardData(CF_DIB, block) == nullptr)
            GlobalFree(block);
        break;
    default: {
        HMETAFILE metafile = SetMetaFileBitsEx(UINT(size), data);
        if (metafile == nullptr)
            break;
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof(METAFILEPICT));
        auto* picture = static_cast<METAFILEPICT*>(GlobalLock(block));
        picture->mm = MM_ANISOTROPIC;
        picture->xExt = 1000;
        picture->yExt = 1000;
        picture->hMF = metafile;
        GlobalUnlock(block);
        if (SetClipboardData(CF_METAFILEPICT, block) == nullptr) {
            GlobalFree(block);
            DeleteMetaFile(metafile);
        }
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 1 << 20)
        return 0;
    if (!OpenClipboard(nullptr))
        return 0;
    EmptyClipboard();
    Offer(data[0], data + 1, size - 1);
    CDocSketch document;
    char title[64] = {};
    RECT work{};
    document.New(&work, title);
    document.IsClipboardEmpty();
    if (document.ReadClipboard(0)) {
        POINT at{0, 0};
        CPointArray area;
        document.AddGhost(&at, &area);
    }
    EmptyClipboard();
    CloseClipboard();
    return 0;
}
