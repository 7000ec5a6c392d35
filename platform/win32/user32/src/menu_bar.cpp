// The menu bar in a window's frame: one row of items, each as wide as its text plus a
// margin, in the menu font and colours; the highlighted item while a menu is open. Items
// from the first right-justified one on sit at the bar's right end. Picture items show a
// maximised MDI child's icon (HBMMENU_SYSTEM, the window in the item's data) and its
// minimise, restore and close buttons, pushed while they are highlighted.
#include "menus.h"

#include "frame_buttons.h"
#include "nonclient_layout.h"

namespace user32 {
namespace {

constexpr int kItemMargin = 6;
constexpr int kBarButtonWidth = 16, kBarButtonHeight = 14; // as the caption's buttons
constexpr int kBarButtonGap = 2;                         // before the close button and after the last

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

// HBMMENU_SYSTEM to HBMMENU_POPUP_MINIMIZE: pictures of the system's, not bitmaps.
bool isPicture(HBITMAP bitmap) {
    auto value = reinterpret_cast<UINT_PTR>(bitmap);
    return value >= 1 && value <= 11;
}

bool isCloseButton(HBITMAP bitmap) { return bitmap == HBMMENU_MBAR_CLOSE || bitmap == HBMMENU_MBAR_CLOSE_D; }

int bitmapItemWidth(const MenuItem& item) {
    if (item.bitmap == HBMMENU_SYSTEM) return GetSystemMetrics(SM_CXSMICON) + 4;
    if (isCloseButton(item.bitmap)) return kBarButtonWidth + kBarButtonGap;
    if (isPicture(item.bitmap)) return kBarButtonWidth;
    BITMAP info{};
    if (!GetObject(item.bitmap, sizeof info, &info)) return 2 * kItemMargin;
    return info.bmWidth + 2 * kItemMargin;
}

int itemWidth(HDC dc, const MenuItem& item) {
    if (item.type & MF_SEPARATOR) return kItemMargin;
    if (item.type & MF_BITMAP) return bitmapItemWidth(item);
    return textWidth(dc, item.text) + 2 * kItemMargin;
}

void drawSystemIcon(HDC dc, RECT r, const MenuItem& item) { drawWindowIcon(dc, r, reinterpret_cast<HWND>(item.data)); }

void drawButton(HDC dc, RECT r, const MenuItem& item) {
    FrameGlyph glyph = isCloseButton(item.bitmap) ? FrameGlyph::Close
                       : item.bitmap == HBMMENU_MBAR_RESTORE ? FrameGlyph::Restore
                                                             : FrameGlyph::Minimize;
    if (isCloseButton(item.bitmap)) r.left += kBarButtonGap;
    int top = r.top + (r.bottom - r.top - kBarButtonHeight) / 2;
    RECT face{r.left, top, r.left + kBarButtonWidth, top + kBarButtonHeight};
    bool grayed = item.bitmap == HBMMENU_MBAR_CLOSE_D || item.bitmap == HBMMENU_MBAR_MINIMIZE_D ||
                  (item.state & MF_GRAYED);
    drawFrameButton(dc, face, glyph, (item.state & MF_HILITE) && !grayed, grayed);
}

void drawBitmap(HDC dc, RECT r, HBITMAP bitmap) {
    BITMAP info{};
    if (!GetObject(bitmap, sizeof info, &info)) return;
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, bitmap);
    BitBlt(dc, r.left + kItemMargin, r.top + (r.bottom - r.top - info.bmHeight) / 2, info.bmWidth, info.bmHeight,
           source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}

void drawTextItem(HDC dc, RECT r, const MenuItem& item) {
    if (item.state & MF_HILITE) DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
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
    size_t rightFrom = m->items.size();
    for (size_t i = 0; i < m->items.size(); ++i) {
        const MenuItem& item = m->items[i];
        if ((item.type & MF_RIGHTJUSTIFY) && rightFrom == m->items.size()) rightFrom = i;
        int width = itemWidth(dc, item);
        out.push_back(RECT{x, l.menuBar.top, x + width, l.menuBar.bottom});
        x += width;
    }
    DeleteDC(dc);
    // The right-justified run ends at the bar's end, unless the items before it fill the bar.
    if (rightFrom < out.size()) {
        int shift = l.menuBar.right - kBarButtonGap - out.back().right;
        if (shift > 0)
            for (size_t i = rightFrom; i < out.size(); ++i) OffsetRect(&out[i], shift, 0);
    }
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
        if (!(item.type & MF_BITMAP)) drawTextItem(dc, items[i], item);
        else if (item.bitmap == HBMMENU_SYSTEM) drawSystemIcon(dc, items[i], item);
        else if (isPicture(item.bitmap)) drawButton(dc, items[i], item);
        else drawBitmap(dc, items[i], item.bitmap);
    }
    SelectObject(dc, oldFont);
}

} // namespace user32
