// The "ListBox" class's view: item rectangles from the top index, the scroll bars, and
// painting (by the list itself, with tab stops, or by the parent for owner-drawn lists).
#include "control_listbox.h"

#include <algorithm>

namespace user32 {

int listFontHeight(HWND list, const ListBoxState& s) { return controlFontHeight(list, s); }

static int heightOf(HWND list, const ListBoxState& s, int index) {
    if ((listStyle(list) & LBS_OWNERDRAWVARIABLE) && index >= 0 && index < int(s.items.size()))
        return s.items[size_t(index)].height;
    return s.itemHeight;
}

RECT listItemRect(HWND list, const ListBoxState& s, int index) {
    RECT client;
    GetClientRect(list, &client);
    int y = 0;
    if (index >= s.top)
        for (int i = s.top; i < index; ++i) y += heightOf(list, s, i);
    else
        for (int i = index; i < s.top; ++i) y -= heightOf(list, s, i);
    int width = std::max<int>(client.right, s.horizontalExtent);
    return RECT{-s.scrollX, y, width - s.scrollX, y + heightOf(list, s, index)};
}

int listItemFromPoint(HWND list, const ListBoxState& s, POINT p) {
    if (s.items.empty()) return -1;
    int y = 0;
    for (int i = s.top; i < int(s.items.size()); ++i) {
        int h = heightOf(list, s, i);
        if (p.y < y + h) return p.y < 0 ? std::max(0, s.top - 1) : i;
        y += h;
    }
    return int(s.items.size()) - 1;
}

int listVisibleCount(HWND list, const ListBoxState& s) {
    RECT client;
    GetClientRect(list, &client);
    int n = 0, y = 0;
    for (int i = s.top; i < int(s.items.size()); ++i) {
        y += heightOf(list, s, i);
        if (y > client.bottom) break;
        ++n;
    }
    return std::max(1, n);
}

// The largest top index that still fills the view.
static int lastTop(HWND list, const ListBoxState& s) {
    RECT client;
    GetClientRect(list, &client);
    int y = 0, top = int(s.items.size());
    while (top > 0 && y + heightOf(list, s, top - 1) <= client.bottom) y += heightOf(list, s, --top);
    return std::min(top, std::max(0, int(s.items.size()) - 1));
}

void listUpdateScroll(HWND list, ListBoxState& s) {
    LONG style = listStyle(list);
    s.top = std::clamp(s.top, 0, lastTop(list, s));
    if (s.verticalBar) {
        SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
        info.nMax = std::max(0, int(s.items.size()) - 1);
        info.nPage = UINT(listVisibleCount(list, s));
        info.nPos = s.top;
        if (style & LBS_DISABLENOSCROLL) info.fMask |= SIF_DISABLENOSCROLL;
        SetScrollInfo(list, SB_VERT, &info, TRUE);
    }
    if (s.horizontalBar) {
        RECT client;
        GetClientRect(list, &client);
        SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
        info.nMax = std::max(0, s.horizontalExtent - 1);
        info.nPage = UINT(client.right);
        s.scrollX = std::clamp(s.scrollX, 0, std::max(0, s.horizontalExtent - int(client.right)));
        info.nPos = s.scrollX;
        SetScrollInfo(list, SB_HORZ, &info, TRUE);
    }
}

void listScrollTo(HWND list, ListBoxState& s, int top) {
    int before = s.top;
    s.top = top;
    listUpdateScroll(list, s);
    if (s.top != before) InvalidateRect(list, nullptr, TRUE);
}

void listEnsureVisible(HWND list, ListBoxState& s, int index) {
    if (index < 0) return;
    if (index < s.top) listScrollTo(list, s, index);
    else if (index >= s.top + listVisibleCount(list, s)) {
        int top = index;
        RECT client;
        GetClientRect(list, &client);
        int y = heightOf(list, s, index);
        while (top > 0 && y + heightOf(list, s, top - 1) <= client.bottom) y += heightOf(list, s, --top);
        listScrollTo(list, s, top);
    }
}

void listSelectOnly(HWND list, ListBoxState& s, int index) {
    for (ListItem& item : s.items) item.selected = false;
    if (index >= 0 && index < int(s.items.size())) s.items[size_t(index)].selected = true;
    s.caret = index;
    s.anchor = index;
    listEnsureVisible(list, s, index);
    InvalidateRect(list, nullptr, TRUE);
}

// Draws `text` with its tabs expanded to the list's tab stops (LBS_USETABSTOPS).
static void drawItemText(HWND list, HDC dc, const ListBoxState& s, const std::string& text, int x, int y) {
    if (!(listStyle(list) & LBS_USETABSTOPS) || text.find('\t') == std::string::npos) {
        TextOut(dc, x, y, text.c_str(), int(text.size()));
        return;
    }
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    auto stopPixels = [&](int dialogUnits) { return dialogUnits * std::max<int>(1, tm.tmAveCharWidth) / 4; };
    size_t from = 0;
    int column = 0, tab = 0;
    while (true) {
        size_t to = text.find('\t', from);
        std::string piece = text.substr(from, to == std::string::npos ? std::string::npos : to - from);
        TextOut(dc, x + column, y, piece.c_str(), int(piece.size()));
        if (to == std::string::npos) break;
        SIZE size{};
        GetTextExtentPoint32(dc, piece.c_str(), int(piece.size()), &size);
        int end = column + size.cx;
        // The next stop past the text: the listed ones, then the last spacing repeated.
        int next = 0;
        if (s.tabStops.size() > 1 && tab < int(s.tabStops.size())) {
            next = stopPixels(s.tabStops[size_t(tab)]);
        } else {
            int every = stopPixels(s.tabStops.size() == 1 ? s.tabStops[0] : 32);
            next = (end / every + 1) * every;
        }
        ++tab;
        column = std::max(next, end);
        from = to + 1;
    }
}

void listPaint(HWND list, HDC dc, const ListBoxState& s) {
    RECT client;
    GetClientRect(list, &client);
    HBRUSH brush = controlBrushFrom(s.combo ? s.combo : GetParent(list), list, dc, WM_CTLCOLORLISTBOX);
    ListOwner drawer = listOwner(list, s);
    COLORREF textColour = GetTextColor(dc);
    FillRect(dc, &client, brush);
    HGDIOBJ oldFont = selectControlFont(dc, s);
    bool focused = GetFocus() == list;
    LONG style = listStyle(list);
    bool owner = (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
    SetBkMode(dc, TRANSPARENT);
    for (int i = s.top; i < int(s.items.size()); ++i) {
        RECT r = listItemRect(list, s, i);
        if (r.top >= client.bottom) break;
        const ListItem& item = s.items[size_t(i)];
        bool hasFocusRect = focused && i == s.caret;
        if (owner) {
            DRAWITEMSTRUCT d{};
            d.CtlType = drawer.type;
            d.CtlID = drawer.id;
            d.itemID = UINT(i);
            d.itemAction = ODA_DRAWENTIRE;
            d.itemState = (item.selected ? ODS_SELECTED : 0) | (hasFocusRect ? ODS_FOCUS : 0) |
                          (IsWindowEnabled(list) ? 0 : ODS_DISABLED);
            d.hwndItem = drawer.item;
            d.hDC = dc;
            d.rcItem = r;
            d.itemData = item.data;
            SendMessage(drawer.window, WM_DRAWITEM, d.CtlID, reinterpret_cast<LPARAM>(&d));
            continue;
        }
        if (item.selected) FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(dc, !IsWindowEnabled(list) ? GetSysColor(COLOR_GRAYTEXT)
                         : item.selected      ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                                              : textColour);
        drawItemText(list, dc, s, item.text, r.left + 2, r.top);
        if (hasFocusRect) DrawFocusRect(dc, &r);
    }
    // An empty list still shows where the focus is.
    if (s.items.empty() && focused && !owner) {
        RECT r = listItemRect(list, s, 0);
        DrawFocusRect(dc, &r);
    }
    SelectObject(dc, oldFont);
}

} // namespace user32
