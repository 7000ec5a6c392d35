// ScrollWindow and ScrollWindowEx: the pixels of the client area (or the part given)
// move by dx, dy within the clip rectangle; what they uncover is returned and, with
// SW_INVALIDATE, invalidated; a pending update region moves with the pixels; children
// move too when asked (SW_SCROLLCHILDREN, or ScrollWindow without a scroll rectangle).
#include "window_manager.h"

#include <algorithm>
#include <cstring>

#include "display_port.h"
#include "window_dc.h"

namespace user32 {
namespace {

// Moves the pixels of `area` (top-level surface coordinates) by dx, dy, keeping within
// `area`; rows are copied in the order that never overwrites a row still to be read.
void movePixels(cairo_surface_t* surface, RECT area, int dx, int dy) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    RECT bounds{0, 0, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
    IntersectRect(&area, &area, &bounds);
    RECT from = area;
    OffsetRect(&from, -dx, -dy);
    IntersectRect(&from, &from, &area); // source pixels that land inside the area
    if (IsRectEmpty(&from)) return;
    int width = from.right - from.left;
    int rows = from.bottom - from.top;
    for (int i = 0; i < rows; ++i) {
        int row = dy > 0 ? rows - 1 - i : i;
        unsigned char* source = data + size_t(from.top + row) * stride + size_t(from.left) * 4;
        unsigned char* target = data + size_t(from.top + row + dy) * stride + size_t(from.left + dx) * 4;
        memmove(target, source, size_t(width) * 4);
    }
    cairo_surface_mark_dirty(surface);
}

} // namespace
} // namespace user32

using namespace user32;

int WINAPI ScrollWindowEx(HWND window, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN update,
                          LPRECT updateRect, UINT flags) {
    Window* w = findWindow(window);
    if (!w) return ERROR;
    RECT client{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
    RECT area = scroll ? *scroll : client;
    IntersectRect(&area, &area, &client);
    if (clip) IntersectRect(&area, &area, clip);
    // Only what is visible moves: the rest is repainted anyway.
    HRGN visible = visibleRegion(w, false, 0);
    RECT visibleBox;
    GetRgnBox(visible, &visibleBox);
    IntersectRect(&area, &area, &visibleBox);
    DeleteObject(visible);
    Window* top = topLevelOf(w);
    if (isVisibleOnScreen(w) && top->surface && !IsRectEmpty(&area)) {
        RECT topRect = screenWindowRect(top);
        POINT origin = clientOrigin(w);
        RECT onSurface = area;
        OffsetRect(&onSurface, origin.x - topRect.left, origin.y - topRect.top);
        movePixels(top->surface, onSurface, dx, dy);
        noteSurfaceDrawn(top, onSurface);
    }
    // Uncovered: the area less the area moved.
    HRGN uncovered = CreateRectRgnIndirect(&area);
    RECT moved = area;
    OffsetRect(&moved, dx, dy);
    IntersectRect(&moved, &moved, &area);
    HRGN movedRegion = CreateRectRgnIndirect(&moved);
    CombineRgn(uncovered, uncovered, movedRegion, RGN_DIFF);
    DeleteObject(movedRegion);
    if (w->update) {
        // The pending update moves with the pixels (within the scrolled area).
        HRGN inside = CreateRectRgnIndirect(&area);
        HRGN part = CreateRectRgn(0, 0, 0, 0);
        CombineRgn(part, w->update, inside, RGN_AND);
        CombineRgn(w->update, w->update, part, RGN_DIFF);
        OffsetRgn(part, dx, dy);
        CombineRgn(part, part, inside, RGN_AND);
        CombineRgn(w->update, w->update, part, RGN_OR);
        DeleteObject(part);
        DeleteObject(inside);
    }
    bool moveChildren = (flags & SW_SCROLLCHILDREN) != 0;
    if (moveChildren) {
        std::vector<Window*> kids = w->children;
        for (Window* c : kids) {
            if (c->destroyed) continue;
            RECT r = c->rect;
            if (scroll) {
                RECT overlap;
                if (!IntersectRect(&overlap, &r, scroll)) continue;
            }
            SetWindowPos(c->handle, nullptr, r.left + dx, r.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    if (update) CombineRgn(update, uncovered, nullptr, RGN_COPY);
    RECT box;
    int kind = GetRgnBox(uncovered, &box);
    if (updateRect) *updateRect = box;
    if (flags & SW_INVALIDATE)
        RedrawWindow(window, nullptr, uncovered, RDW_INVALIDATE | ((flags & SW_ERASE) ? RDW_ERASE : 0) |
                                                     (moveChildren ? RDW_ALLCHILDREN : 0));
    DeleteObject(uncovered);
    return kind;
}

BOOL WINAPI ScrollWindow(HWND window, int dx, int dy, const RECT* scroll, const RECT* clip) {
    return ScrollWindowEx(window, dx, dy, scroll, clip, nullptr, nullptr,
                          SW_INVALIDATE | SW_ERASE | (scroll ? 0 : SW_SCROLLCHILDREN)) != ERROR;
}

// Scrolls a DC's pixels; the uncovered part is returned, nothing is invalidated.
BOOL WINAPI ScrollDC(HDC hdc, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN update, LPRECT updateRect) {
    HWND window = WindowFromDC(hdc);
    if (!window) return FALSE;
    return ScrollWindowEx(window, dx, dy, scroll, clip, update, updateRect, 0) != ERROR;
}
