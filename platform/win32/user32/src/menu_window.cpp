// The windows of open popup menus. Each is a popup of the layer's own menu class with a
// raised edge; items are a row each (separators a thin one), with the check mark (or the
// bullet of a radio item) on the left, the accelerator text after a tab right-aligned, a
// solid arrow for submenus, the highlighted item in the selection colours and greyed ones
// embossed. The marks are drawn in the item's text colour and greyed with it.
#include "menu_window.h"

#include <algorithm>

#include "menus.h"
#include "pixel_patterns.h"
#include "window_handles.h"

namespace user32 {
namespace {

constexpr const char* kMenuClass = "#32768";
constexpr int kEdge = 3;           // the raised edge and the gap inside it
constexpr int kCheckColumn = 18;   // room for the check mark
constexpr int kArrowColumn = 16;   // room for the submenu arrow
constexpr int kSeparatorHeight = 8;

int itemHeight() { return GetSystemMetrics(SM_CYMENU) - 1; }

HMENU menuOf(HWND window) { return reinterpret_cast<HMENU>(GetWindowLongPtr(window, GWLP_USERDATA)); }

// The item rectangles in client coordinates, and the width the menu needs.
std::vector<RECT> layout(HMENU menu, int* widthNeeded) {
    std::vector<RECT> rows;
    Menu* m = findMenu(menu);
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, menuFont());
    int width = 80, y = kEdge;
    for (size_t i = 0; m && i < m->items.size(); ++i) {
        const MenuItem& item = m->items[i];
        int h = (item.type & MF_SEPARATOR) ? kSeparatorHeight : itemHeight();
        rows.push_back(RECT{kEdge, y, 0, y + h});
        y += h;
        RECT text{0, 0, 0, 0};
        DrawText(dc, item.text.c_str(), int(item.text.size()), &text, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
        width = std::max<int>(width, text.right + kCheckColumn + kArrowColumn + 16);
    }
    DeleteDC(dc);
    for (RECT& r : rows) r.right = width - kEdge;
    if (widthNeeded) *widthNeeded = width;
    return rows;
}

// The marks of the menu glyphs, '#' in the item's text colour.
struct MenuMark {
    int width, height;
    const char* const* rows;
};
const char* const kCheckRows[] = {"......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#...."};
const char* const kBulletRows[] = {"..##..", ".####.", "######", "######", ".####.", "..##.."};
const char* const kArrowRows[] = {"#...", "##..", "###.", "####", "###.", "##..", "#..."};
const MenuMark kCheckMark{7, 7, kCheckRows};
const MenuMark kBullet{6, 6, kBulletRows};
const MenuMark kSubmenuArrow{4, 7, kArrowRows};

// `mark` centred in the column of `width` x `height` whose top-left is (x, y).
void drawMark(HDC dc, const MenuMark& mark, int x, int y, int width, int height, COLORREF colour) {
    drawPattern(dc, x + (width - mark.width) / 2, y + (height - mark.height) / 2, mark.rows, mark.height, colour);
}

void drawItem(HDC dc, const MenuItem& item, RECT r) {
    if (item.type & MF_SEPARATOR) {
        RECT line{r.left + 1, (r.top + r.bottom) / 2 - 1, r.right - 1, (r.top + r.bottom) / 2 + 1};
        DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
        return;
    }
    // MF_DISABLED alone cannot be chosen but looks like any item; only MF_GRAYED greys.
    bool hilite = (item.state & MF_HILITE) != 0, grayed = (item.state & MF_GRAYED) != 0;
    FillRect(dc, &r, GetSysColorBrush(hilite ? COLOR_HIGHLIGHT : COLOR_MENU));
    std::string label = item.text, accelerator;
    if (size_t tab = label.find('\t'); tab != std::string::npos) {
        accelerator = label.substr(tab + 1);
        label.resize(tab);
    }
    auto text = [&](COLORREF colour, int shift) {
        SetTextColor(dc, colour);
        RECT t{r.left + kCheckColumn + shift, r.top + shift, r.right - kArrowColumn + shift, r.bottom + shift};
        DrawText(dc, label.c_str(), int(label.size()), &t, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        if (!accelerator.empty())
            DrawText(dc, accelerator.c_str(), int(accelerator.size()), &t, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        if (item.state & MF_CHECKED) {
            const MenuMark& mark = (item.type & MFT_RADIOCHECK) ? kBullet : kCheckMark;
            drawMark(dc, mark, r.left + shift, r.top + shift, kCheckColumn, r.bottom - r.top, colour);
        }
        if (item.submenu)
            drawMark(dc, kSubmenuArrow, r.right - kArrowColumn + shift, r.top + shift, kArrowColumn, r.bottom - r.top,
                     colour);
    };
    if (grayed && !hilite) text(GetSysColor(COLOR_BTNHIGHLIGHT), 1); // embossed
    text(GetSysColor(grayed ? COLOR_GRAYTEXT : hilite ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT), 0);
}

void paintMenu(HWND window) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_MENU));
    DrawEdge(dc, &client, EDGE_RAISED, BF_RECT);
    Menu* m = findMenu(menuOf(window));
    std::vector<RECT> rows = layout(menuOf(window), nullptr);
    HGDIOBJ old = SelectObject(dc, menuFont());
    SetBkMode(dc, TRANSPARENT);
    for (size_t i = 0; m && i < m->items.size() && i < rows.size(); ++i) drawItem(dc, m->items[i], rows[i]);
    SelectObject(dc, old);
    EndPaint(window, &ps);
}

LRESULT CALLBACK menuWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: paintMenu(window); return 0;
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE; // the menu's owner stays active
    case WM_ERASEBKGND: return 1;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

void registerMenuClass() {
    static bool done = [] {
        WNDCLASS wc{};
        wc.style = CS_SAVEBITS;
        wc.lpfnWndProc = menuWindowProc;
        wc.lpszClassName = kMenuClass;
        return RegisterClass(&wc) != 0;
    }();
    (void)done;
}

} // namespace

HWND openMenuWindow(HMENU menu, POINT at, bool rightAligned) {
    registerMenuClass();
    int width = 0;
    std::vector<RECT> rows = layout(menu, &width);
    int height = (rows.empty() ? kEdge : int(rows.back().bottom)) + kEdge;
    if (rightAligned) at.x -= width;
    // Kept on the screen: a menu that would run off an edge opens the other way.
    at.x = std::clamp<LONG>(at.x, 0, std::max(0, screenSize().cx - width));
    at.y = std::clamp<LONG>(at.y, 0, std::max(0, screenSize().cy - height));
    HWND window = CreateWindowEx(WS_EX_TOPMOST, kMenuClass, "", WS_POPUP, at.x, at.y, width, height, nullptr, nullptr,
                                 nullptr, nullptr);
    if (!window) return nullptr;
    SetWindowLongPtr(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(menu));
    ShowWindow(window, SW_SHOWNA);
    return window;
}

int menuWindowItemAt(HWND window, POINT screen) {
    RECT bounds;
    if (!GetWindowRect(window, &bounds) || !PtInRect(&bounds, screen)) return -1;
    POINT p{screen.x - bounds.left, screen.y - bounds.top};
    Menu* m = findMenu(menuOf(window));
    std::vector<RECT> rows = layout(menuOf(window), nullptr);
    for (size_t i = 0; m && i < rows.size(); ++i)
        if (PtInRect(&rows[i], p)) return (m->items[i].type & MF_SEPARATOR) ? -1 : int(i);
    return -1;
}

HMENU menuWindowMenu(HWND window) { return menuOf(window); }

RECT menuWindowItemRect(HWND window, int index) {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    std::vector<RECT> rows = layout(menuOf(window), nullptr);
    if (index < 0 || index >= int(rows.size())) return bounds;
    RECT r = rows[size_t(index)];
    OffsetRect(&r, bounds.left, bounds.top);
    return r;
}

} // namespace user32
