// GrayString: disabled text. The display here has a solid grey (COLOR_GRAYTEXT), so the
// text, or whatever the output procedure draws, is drawn in that colour straight onto the
// DC, clipped to the rectangle at (x, y); the brush is not needed for dithering.
#include <windows.h>

#include <cstring>

BOOL WINAPI GrayString(HDC hdc, HBRUSH, GRAYSTRINGPROC proc, LPARAM data, int count, int x, int y, int width,
                       int height) {
    if (!hdc || (!proc && !data)) return FALSE;
    const char* text = reinterpret_cast<const char*>(data);
    if (!proc && count <= 0) count = int(std::strlen(text));
    if (width == 0 || height == 0) {
        // The text's own extent; with an output procedure nothing can be measured.
        SIZE size{0, 0};
        if (!proc) GetTextExtentPoint32(hdc, text, count, &size);
        if (width == 0) width = size.cx;
        if (height == 0) height = size.cy;
    }
    int saved = SaveDC(hdc);
    IntersectClipRect(hdc, x, y, x + width, y + height);
    SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    BOOL ok;
    if (proc) {
        // The procedure draws at the origin of the rectangle.
        OffsetViewportOrgEx(hdc, x, y, nullptr);
        ok = proc(hdc, data, count);
    } else {
        SetBkMode(hdc, TRANSPARENT);
        SetTextAlign(hdc, TA_LEFT | TA_TOP);
        ok = TextOut(hdc, x, y, text, count);
    }
    RestoreDC(hdc, saved);
    return ok;
}
