// Fuzz target: enhanced metafile bytes, read, described and played into a rectangle.
#include <windows.h>

#include <cstdint>

#include "third_party_leaks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HENHMETAFILE emf = SetEnhMetaFileBits(UINT(size), data);
    if (!emf) return 0;
    ENHMETAHEADER header;
    GetEnhMetaFileHeader(emf, sizeof header, &header);
    HDC dc = CreateCompatibleDC(nullptr);
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    HBITMAP bm = CreateCompatibleBitmap(screen, 64, 64);
    DeleteDC(screen);
    HGDIOBJ old = SelectObject(dc, bm);
    RECT r{0, 0, 64, 64};
    PlayEnhMetaFile(dc, emf, &r);
    SelectObject(dc, old);
    DeleteObject(bm);
    DeleteDC(dc);
    DeleteEnhMetaFile(emf);
    return 0;
}
