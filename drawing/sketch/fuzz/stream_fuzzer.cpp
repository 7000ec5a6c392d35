// Reads a drawing from an outside memory block, then uses what was read: every object
// painted into a small memory DC, the drawing duplicated, written again and freed.
#include <cstdint>
#include <cstring>

#include "sketch/sketch.h"
#include "third_party_leaks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size ? size : 1);
    if (!block) return 0;
    if (size) std::memcpy(GlobalLock(block), data, size), GlobalUnlock(block);
    WORD drawing = EG_ReadMemSketch(block);
    GlobalFree(block);
    if (!drawing) return 0;
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 64, 64);
    DeleteDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    EG_GetMetricDC(drawing, dc);
    EG_RestoreScreen(drawing, dc, nullptr);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    WORD copy = EG_CopySketch(drawing);
    if (copy) EG_FreeSketch(copy);
    if (HGLOBAL again = EG_WriteMemSketch(drawing)) GlobalFree(again);
    EG_FreeSketch(drawing);
    return 0;
}
