// Any bytes as the waiting box's image resource: checked, then painted into a memory DC
// with the text colour it calls for.
#include <cstddef>
#include <cstdint>

#include "widgetry/info_boxes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    widgetry::DibLayout layout;
    if (!widgetry::ReadPackedDib(data, DWORD(size), layout)) return 0;
    HDC screen = ::GetDC(NULL);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP target = ::CreateCompatibleBitmap(screen, 48, 32);
    ::ReleaseDC(NULL, screen);
    HGDIOBJ old = ::SelectObject(memory, target);
    widgetry::PaintSplash(memory, layout, 48, 32);
    (void)widgetry::WaitingTextColour(layout);
    ::SelectObject(memory, old);
    ::DeleteObject(target);
    ::DeleteDC(memory);
    return 0;
}
