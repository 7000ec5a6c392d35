// Reads a very-compact block from an outside memory block, then uses it: measured,
// copied, transformed, drawn, expanded into a drawing, written again and freed.
#include <cstdint>
#include <cstring>

#include "sketch/sketch.h"
#include "third_party_leaks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size ? size : 1);
    if (!memory) return 0;
    if (size) std::memcpy(GlobalLock(memory), data, size), GlobalUnlock(memory);
    DWORD block = EG_ReadMemVCompact(memory);
    GlobalFree(memory);
    if (!block) return 0;
    RECT r{};
    EG_VCompactGetRect(block, TRUE, &r);
    EG_VCompactGetRectCalcs(block, TRUE, 0xFFFFFFFF, 1000, &r);
    DWORD copy = EG_VCompactCopy(block);
    POINT offset{10, -10};
    if (copy) EG_VCompactTransform(copy, &offset, -2.0, 0.5, 90), EG_VCompactFree(&copy);
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 64, 64);
    DeleteDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    EG_VCompactDraw(dc, block, 0, 0xFFFFFFFF, FALSE, TRUE, nullptr, &offset, 1.0, 1.0, 180);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    WORD drawing = EG_InitSketch();
    if (drawing) EG_VCompactAppendSketch(drawing, block, nullptr, 1.0, 1.0, 0, TRUE, &r), EG_FreeSketch(drawing);
    if (HGLOBAL again = EG_WriteMemVCompact(block)) GlobalFree(again);
    EG_VCompactFree(&block);
    return 0;
}
