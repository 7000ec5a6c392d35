// win32CaptureWindow: a window with its children, frame included, as a PNG file.
#include "window_manager.h"

#include "gdi32/surface.h"
#include "window_dc.h"

bool win32CaptureWindow(HWND window, const char* pngPath) {
    using namespace user32;
    Window* w = findWindow(window);
    if (!w || !pngPath || w == state().desktop) return false;
    // What waits to be painted is painted first, so the picture shows the window as is.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    if (!findWindowQuiet(window)) return false;
    HDC dc = makeWindowDC(w, true, nullptr, 0);
    SelectClipRgn(dc, nullptr); // the whole window, whatever overlaps it
    bool ok = gdi32::writeDCToPng(dc, pngPath);
    ReleaseDC(window, dc);
    return ok;
}
