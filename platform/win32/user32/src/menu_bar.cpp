// The menu bar in a window's frame: one row of items, each as wide as its text plus a
// margin, in the menu font and colours; the highlighted item while a menu is open.
#include "menus.h"

#include "nonclient_layout.h"

namespace user32 {
namespace {

constexpr int kItemMargin = 6;

HFONT menuFont() {
    static HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    return font;
}

int textWidth(HDC dc, const std::string& text) {
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        if (text[i] == '\t') break;
        shown += text[i];
    }
    SIZE size{0, 0};
    GetTextExtentPoint32(dc, shown.c_str(), int(shown.size()), &size);
    return size.cx;
}

} // namespace

int menuBarHeight(const Window* w) {
    return w->menu && !isChild(w) && findMenu(w->menu) ? GetSystemMetrics(SM_CYMENU) : 0;
}

// Item rectangles of the bar in window coordinates.
std::vector<RECT> menuBarItems(Window* w) {
    std::vector<RECT> out;
    Menu* m = findMenu(w->menu);
    if (!m) return out;
    FrameLayout l = frameLayoutOf(w);
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, menuFont());
    int x = l.menuBar.left;
    for (const MenuItem& item : m->items) {
        int width = (item.type & MF_SEPARATOR) ? kItemMargin : textWidth(dc, item.text) + 2 * kItemMargin;
        out.push_back(RECT{x, l.menuBar.top, x + width, l.menuBar.bottom});
        x += width;
    }
    DeleteDC(dc);
    return out;
}

void drawMenuBar(Window* w, HDC dc) {
    Menu* m = findMenu(w->menu);
    FrameLayout l = frameLayoutOf(w);
    FillRect(dc, &l.menuBar, GetSysColorBrush(COLOR_MENU));
    if (!m) return;
    std::vector<RECT> items = menuBarItems(w);
    HGDIOBJ oldFont = SelectObject(dc, menuFont());
    SetBkMode(dc, TRANSPARENT);
    for (size_t i = 0; i < items.size(); ++i) {
        const MenuItem& item = m->items[i];
        if (item.type & MF_SEPARATOR) continue;
        RECT r = items[i];
        bool hilite = (item.state & MF_HILITE) != 0;
        if (hilite) DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
        bool grayed = (item.state & MF_GRAYED) != 0;
        RECT text = r;
        if (grayed) {
            // Embossed: white text one pixel down-right under the grey text.
            OffsetRect(&text, 1, 1);
            SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
            DrawText(dc, item.text.c_str(), int(item.text.size()), &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            text = r;
        }
        SetTextColor(dc, GetSysColor(grayed ? COLOR_GRAYTEXT : COLOR_MENUTEXT));
        DrawText(dc, item.text.c_str(), int(item.text.size()), &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    SelectObject(dc, oldFont);
}

} // namespace user32
