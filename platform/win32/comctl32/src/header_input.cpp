// The header control's mouse: dragging a divider resizes the item left of it
// (HDN_BEGINTRACK may refuse, HDN_TRACK follows each move, HDN_ENDTRACK and the item
// change end it; with HDS_FULLDRAG the change is announced at each move), a press on an
// item of HDS_BUTTONS is a click when released over it (HDN_ITEMCLICK), and double
// clicks on items and dividers are told to the parent.
#include "header.h"
#include "item_views_shared.h"

#include <algorithm>

namespace comctl {
namespace {

HDITEM widthRecord(int width) {
    HDITEM item{};
    item.mask = HDI_WIDTH;
    item.cxy = width;
    return item;
}

void headerButtonDown(HWND header, HeaderState& s, POINT p) {
    UINT flags = 0;
    int index = headerHitTest(header, s, p, flags);
    if (index < 0) return;
    if (flags & (HHT_ONDIVIDER | HHT_ONDIVOPEN)) {
        HDITEM record = widthRecord(s.items[size_t(index)].width);
        if (notifyHeader(header, HDN_BEGINTRACK, index, 0, &record)) return;
        s.tracking = index;
        s.trackStartX = p.x;
        s.trackStartWidth = s.items[size_t(index)].width;
        SetCapture(header);
        return;
    }
    if ((flags & HHT_ONHEADER) && (GetWindowLong(header, GWL_STYLE) & HDS_BUTTONS)) {
        s.pressed = index;
        s.pressedInside = true;
        SetCapture(header);
        RECT r = headerItemRect(header, s, index);
        InvalidateRect(header, &r, TRUE);
    }
}

void headerMouseMove(HWND header, HeaderState& s, POINT p) {
    if (s.tracking >= 0 && s.tracking < int(s.items.size())) {
        int width = std::max(0, s.trackStartWidth + p.x - s.trackStartX);
        HDITEM record = widthRecord(width);
        if (notifyHeader(header, HDN_TRACK, s.tracking, 0, &record)) return;
        if (GetWindowLong(header, GWL_STYLE) & HDS_FULLDRAG) {
            setHeaderItem(header, s, s.tracking, record, true);
        } else {
            s.items[size_t(s.tracking)].width = width;
            InvalidateRect(header, nullptr, TRUE);
        }
        return;
    }
    if (s.pressed >= 0) {
        UINT flags = 0;
        bool inside = headerHitTest(header, s, p, flags) == s.pressed && (flags & HHT_ONHEADER);
        if (inside != s.pressedInside) {
            s.pressedInside = inside;
            RECT r = headerItemRect(header, s, s.pressed);
            InvalidateRect(header, &r, TRUE);
        }
    }
}

void headerButtonUp(HWND header, HeaderState& s, POINT p) {
    if (s.tracking >= 0) {
        int index = s.tracking;
        s.tracking = -1;
        if (GetCapture() == header) ReleaseCapture();
        if (index >= int(s.items.size())) return;
        int width = std::max(0, s.trackStartWidth + p.x - s.trackStartX);
        HDITEM record = widthRecord(width);
        notifyHeader(header, HDN_ENDTRACK, index, 0, &record);
        // The end of the drag is the change the parent hears of (the width was already shown).
        s.items[size_t(index)].width = s.trackStartWidth;
        if (!setHeaderItem(header, s, index, record, true)) InvalidateRect(header, nullptr, TRUE);
        return;
    }
    if (s.pressed >= 0) {
        int index = s.pressed;
        bool inside = s.pressedInside;
        s.pressed = -1;
        if (GetCapture() == header) ReleaseCapture();
        InvalidateRect(header, nullptr, TRUE);
        if (inside) notifyHeader(header, HDN_ITEMCLICK, index, 0, nullptr);
    }
}

void headerDoubleClick(HWND header, HeaderState& s, POINT p) {
    UINT flags = 0;
    int index = headerHitTest(header, s, p, flags);
    if (index < 0) return;
    if (flags & (HHT_ONDIVIDER | HHT_ONDIVOPEN)) notifyHeader(header, HDN_DIVIDERDBLCLICK, index, 0, nullptr);
    else if (flags & HHT_ONHEADER) notifyHeader(header, HDN_ITEMDBLCLICK, index, 0, nullptr);
}

} // namespace

bool headerInput(HWND header, HeaderState& s, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (message) {
    case WM_LBUTTONDOWN: headerButtonDown(header, s, pointOf(lParam)); return true;
    case WM_MOUSEMOVE: headerMouseMove(header, s, pointOf(lParam)); return true;
    case WM_LBUTTONUP: headerButtonUp(header, s, pointOf(lParam)); return true;
    case WM_LBUTTONDBLCLK: headerDoubleClick(header, s, pointOf(lParam)); return true;
    case WM_CAPTURECHANGED:
        if (s.tracking >= 0 && s.tracking < int(s.items.size())) {
            s.items[size_t(s.tracking)].width = s.trackStartWidth; // a lost drag changes nothing
            InvalidateRect(header, nullptr, TRUE);
        }
        s.tracking = -1;
        if (s.pressed >= 0) InvalidateRect(header, nullptr, TRUE);
        s.pressed = -1;
        return true;
    case WM_SETCURSOR: {
        POINT p;
        GetCursorPos(&p);
        ScreenToClient(header, &p);
        UINT flags = 0;
        if (s.tracking >= 0 || (headerHitTest(header, s, p, flags) >= 0 && (flags & (HHT_ONDIVIDER | HHT_ONDIVOPEN)))) {
            SetCursor(LoadCursor(nullptr, IDC_SIZEWE));
            result = TRUE;
            return true;
        }
        return false;
    }
    }
    (void)wParam;
    return false;
}

} // namespace comctl
