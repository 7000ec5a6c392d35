// Where MDI children go: the staggered places of new and cascaded windows, the grid of
// tiled ones, minimised ones in rows along the bottom, and the maximised one.
//
// Cascading staggers by a caption and a frame; as many steps as fit in a third of the
// client's height, then it starts again at the top left. Every cascaded window has the
// client's size less the steps. Tiling makes a grid as square as it can be: floor(sqrt(n))
// rows of n / rows columns side by side (MDITILE_VERTICAL), the last column taking the
// windows left over; MDITILE_HORIZONTAL swaps rows and columns.
#include "mdi_client.h"

#include <algorithm>
#include <cmath>

namespace user32 {
namespace {

SIZE clientSize(const MdiClientState& s) {
    RECT r{};
    GetClientRect(s.client, &r);
    return SIZE{r.right, r.bottom};
}

int staggerStep() { return GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME); }

// The places of a cascade in a client of `area`: the step count and each window's size.
struct Cascade {
    int steps;
    SIZE size;
};

Cascade cascadeIn(SIZE area) {
    int step = staggerStep();
    int steps = std::max(0, area.cy / (3 * step));
    return Cascade{steps, SIZE{std::max(0, area.cx - steps * step), std::max(0, area.cy - steps * step)}};
}

RECT cascadePlace(SIZE area, int n) {
    Cascade c = cascadeIn(area);
    int offset = staggerStep() * (n % (c.steps + 1));
    return RECT{offset, offset, offset + c.size.cx, offset + c.size.cy};
}

void placeWindow(HWND w, RECT r) {
    SetWindowPos(w, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The children a tile or cascade places: shown, not minimised, enabled unless asked;
// a maximised one is restored first.
std::vector<HWND> childrenToArrange(MdiClientState& s, UINT how) {
    if (s.maximized) ShowWindow(s.maximized, SW_RESTORE);
    std::vector<HWND> out = mdiChildrenInZOrder(s, !(how & MDITILE_SKIPDISABLED));
    out.erase(std::remove_if(out.begin(), out.end(), [](HWND w) { return IsIconic(w); }), out.end());
    return out;
}

// The client's height above the rows of minimised windows.
int heightAboveIcons(MdiClientState& s) {
    int rows = mdiArrangeIcons(s);
    return std::max(0, int(clientSize(s).cy) - rows * GetSystemMetrics(SM_CYMINIMIZED));
}

} // namespace

RECT mdiDefaultPlace(const MdiClientState& s, int n) { return cascadePlace(clientSize(s), n); }

RECT mdiMaximizedRect(const MdiClientState& s, HWND child) {
    RECT r{};
    GetClientRect(s.client, &r);
    AdjustWindowRectEx(&r, DWORD(GetWindowLong(child, GWL_STYLE)) & ~DWORD(WS_MAXIMIZE | WS_MINIMIZE), FALSE,
                       DWORD(GetWindowLong(child, GWL_EXSTYLE)));
    return r;
}

int mdiArrangeIcons(MdiClientState& s) {
    int cx = GetSystemMetrics(SM_CXMINIMIZED), cy = GetSystemMetrics(SM_CYMINIMIZED);
    SIZE area = clientSize(s);
    int perRow = std::max(1, int(area.cx) / std::max(1, cx));
    int n = 0;
    for (HWND child : s.children) {
        if (!IsIconic(child) || !IsWindowVisible(child)) continue;
        int x = (n % perRow) * cx, y = area.cy - (n / perRow + 1) * cy;
        placeWindow(child, RECT{x, y, x + cx, y + cy});
        ++n;
    }
    return (n + perRow - 1) / perRow;
}

BOOL mdiTile(MdiClientState& s, UINT how) {
    std::vector<HWND> windows = childrenToArrange(s, how);
    if (windows.empty()) return FALSE;
    int width = clientSize(s).cx, height = heightAboveIcons(s);
    int total = int(windows.size());
    int rows = std::max(1, int(std::sqrt(double(total))));
    int columns = total / rows;
    bool horizontal = (how & MDITILE_HORIZONTAL) != 0;
    if (horizontal) std::swap(rows, columns);
    // Horizontal tiling fills row by row (the last row takes what is left), vertical
    // tiling column by column.
    int lines = horizontal ? rows : columns;
    int perLine = horizontal ? columns : rows;
    int along = horizontal ? height : width, across = horizontal ? width : height;
    size_t next = 0;
    for (int line = 0; line < lines && next < windows.size(); ++line) {
        int count = line == lines - 1 ? total - int(next) : perLine;
        int thickness = along / lines, length = across / count;
        for (int i = 0; i < count && next < windows.size(); ++i) {
            int a = line * thickness, b = i * length;
            RECT r = horizontal ? RECT{b, a, b + length, a + thickness} : RECT{a, b, a + thickness, b + length};
            placeWindow(windows[next++], r);
        }
    }
    return TRUE;
}

// The bottom window of the z-order takes the first place, so the top one (the active one)
// ends furthest down and right, above the others.
BOOL mdiCascade(MdiClientState& s, UINT how) {
    std::vector<HWND> windows = childrenToArrange(s, how);
    if (windows.empty()) return FALSE;
    SIZE area{clientSize(s).cx, heightAboveIcons(s)};
    int n = 0;
    for (auto w = windows.rbegin(); w != windows.rend(); ++w) placeWindow(*w, cascadePlace(area, n++));
    return TRUE;
}

} // namespace user32
