// The scroll bars of an "MDIClient" made with WS_HSCROLL or WS_VSCROLL. The client's area
// is always at scroll position 0: the range runs from the leftmost (topmost) edge of any
// shown child to the rightmost (lowest), the client's own area included, and scrolling
// moves the children by the distance, after which the bars are set again from their new
// places. A bar shows only while that range is larger than the client, and neither shows
// while a child is maximised (it covers the client exactly).
#include "mdi_client.h"

#include <algorithm>

namespace user32 {
namespace {

RECT childrenExtent(const MdiClientState& s, RECT area) {
    RECT all = area;
    if (s.maximized) return all;
    for (HWND child : s.children) {
        if (!IsWindowVisible(child)) continue;
        RECT r;
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, s.client, reinterpret_cast<POINT*>(&r), 2);
        UnionRect(&all, &all, &r);
    }
    return all;
}

void setBar(HWND client, int bar, int from, int to, int page) {
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, from, std::max(from, to - 1), UINT(std::max(0, page)),
                    0, 0};
    SetScrollInfo(client, bar, &info, TRUE);
}

int scrollLineStep(int bar) { return GetSystemMetrics(bar == SB_HORZ ? SM_CXHSCROLL : SM_CYVSCROLL); }

} // namespace

void updateMdiScrollBars(MdiClientState& s) {
    if (!s.scrollBars || s.scrolling || s.destroying) return;
    s.scrolling = true;
    // Showing one bar narrows the area and may call for the other: twice settles it.
    for (int pass = 0; pass < 2; ++pass) {
        RECT area{};
        GetClientRect(s.client, &area);
        RECT all = childrenExtent(s, area);
        if (s.scrollBars & WS_HSCROLL) setBar(s.client, SB_HORZ, all.left, all.right, area.right);
        if (s.scrollBars & WS_VSCROLL) setBar(s.client, SB_VERT, all.top, all.bottom, area.bottom);
    }
    s.scrolling = false;
}

void scrollMdiChildren(MdiClientState& s, int bar, WORD code, int thumb) {
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    if (!GetScrollInfo(s.client, bar, &info)) return;
    int page = int(info.nPage);
    int last = std::max(info.nMin, info.nMax - std::max(page, 1) + 1);
    int pos = info.nPos;
    switch (code) {
    case SB_LINEUP: pos -= scrollLineStep(bar); break;
    case SB_LINEDOWN: pos += scrollLineStep(bar); break;
    case SB_PAGEUP: pos -= page; break;
    case SB_PAGEDOWN: pos += page; break;
    case SB_THUMBTRACK: case SB_THUMBPOSITION: pos = thumb; break;
    case SB_TOP: pos = info.nMin; break;
    case SB_BOTTOM: pos = last; break;
    default: return;
    }
    int delta = std::clamp(pos, info.nMin, last) - info.nPos;
    if (delta == 0) return;
    s.scrolling = true; // the children's moves below are ours
    ScrollWindowEx(s.client, bar == SB_HORZ ? -delta : 0, bar == SB_VERT ? -delta : 0, nullptr, nullptr, nullptr,
                   nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    s.scrolling = false;
    updateMdiScrollBars(s);
}

} // namespace user32
