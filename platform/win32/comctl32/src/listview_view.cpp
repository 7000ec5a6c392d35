// The list view's geometry. The report view has rows under the header, the first column
// holding the state image, the small image and the label; the icon and small-icon views
// lay items out in a grid across and scroll down; the list view fills columns downwards
// and scrolls across. Hit tests, item rectangles, scroll bars and scrolling follow that.
#include "listview.h"
#include "item_views_shared.h"

#include <algorithm>

namespace comctl {
namespace {

int widestLabel(HWND list, ListViewState& s) {
    if (s.widestLabel >= 0) return s.widestLabel;
    HDC dc = GetDC(list);
    HGDIOBJ old = SelectObject(dc, controlFont(s.font));
    int widest = 0;
    for (int i = 0; i < int(s.items.size()); ++i) {
        std::string text = listItemText(list, s, i, 0);
        SIZE size{};
        GetTextExtentPoint32(dc, text.c_str(), int(text.size()), &size);
        widest = std::max<int>(widest, size.cx);
    }
    SelectObject(dc, old);
    ReleaseDC(list, dc);
    return s.widestLabel = widest;
}

int labelWidth(HWND list, ListViewState& s, int index) {
    HDC dc = GetDC(list);
    HGDIOBJ old = SelectObject(dc, controlFont(s.font));
    std::string text = listItemText(list, s, index, 0);
    SIZE size{};
    GetTextExtentPoint32(dc, text.c_str(), int(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(list, dc);
    return size.cx;
}

// An icon's label wraps at word breaks within `room` pixels, on two lines at most (the
// rest is cut when drawn); the size the label's text takes.
SIZE iconLabelExtent(HWND list, ListViewState& s, int index, int room) {
    HDC dc = GetDC(list);
    HGDIOBJ old = SelectObject(dc, controlFont(s.font));
    std::string text = listItemText(list, s, index, 0);
    RECT r{0, 0, std::max(1, room), 0};
    DrawText(dc, text.c_str(), int(text.size()), &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_CENTER);
    SelectObject(dc, old);
    ReleaseDC(list, dc);
    int line = controlFontHeight(list, s.font);
    int lines = std::clamp(line > 0 ? int(r.bottom - r.top + line - 1) / line : 1, 1, kIconLabelLines);
    return SIZE{std::min<LONG>(r.right - r.left, room), lines * line};
}

// The parts of an item: state image, image and label; `bounds` holds them all.
struct ItemParts {
    RECT bounds, state, icon, label;
};

POINT gridOrigin(HWND list, ListViewState& s, int index) {
    SIZE cell = gridCell(list, s);
    int span = gridSpan(list, s);
    RECT area = listClientArea(list, s);
    if (viewOf(list) == LVS_LIST)
        return POINT{(index / span) * cell.cx - s.scrollX, area.top + (index % span) * cell.cy};
    return POINT{(index % span) * cell.cx, area.top + (index / span) * cell.cy - s.scrollY};
}

ItemParts partsOf(HWND list, ListViewState& s, int index) {
    syncList(list, s);
    ItemParts p{};
    UINT view = viewOf(list);
    SIZE stateSize = imageSize(s.stateImages);
    if (view == LVS_REPORT) {
        RECT area = listClientArea(list, s);
        int y = area.top + (index - s.topRow) * s.rowHeight;
        int x = -s.scrollX + s.items[size_t(index)].indent * imageSize(s.smallImages).cx;
        int firstRight = -s.scrollX + (s.columns.empty() ? 0 : s.columns[0].width);
        p.state = RECT{x, y, x + stateSize.cx, y + s.rowHeight};
        p.icon = RECT{p.state.right, y, p.state.right + imageSize(s.smallImages).cx, y + s.rowHeight};
        p.label = RECT{p.icon.right, y, std::max(p.icon.right, firstRight), y + s.rowHeight};
        p.bounds = RECT{-s.scrollX, y, columnsWidth(s) - s.scrollX, y + s.rowHeight};
        return p;
    }
    POINT o = gridOrigin(list, s, index);
    SIZE cell = gridCell(list, s);
    if (view == LVS_ICON) {
        SIZE icon = imageSize(s.normalImages);
        if (icon.cx == 0) icon = SIZE{32, 32};
        int iconLeft = o.x + (cell.cx - icon.cx) / 2;
        p.icon = RECT{iconLeft, o.y + 2, iconLeft + icon.cx, o.y + 2 + icon.cy};
        p.state = RECT{iconLeft - stateSize.cx, p.icon.bottom - stateSize.cy, iconLeft, p.icon.bottom};
        SIZE text = iconLabelExtent(list, s, index, cell.cx - 6);
        int width = std::min<int>(text.cx + 4, cell.cx - 2);
        int left = o.x + (cell.cx - width) / 2;
        p.label = RECT{left, p.icon.bottom + 2, left + width, p.icon.bottom + 4 + text.cy};
        p.bounds = RECT{o.x, o.y, o.x + cell.cx, p.label.bottom};
        return p;
    }
    SIZE small = imageSize(s.smallImages);
    p.state = RECT{o.x, o.y, o.x + stateSize.cx, o.y + cell.cy};
    p.icon = RECT{p.state.right, o.y, p.state.right + small.cx, o.y + cell.cy};
    int right = view == LVS_LIST ? o.x + cell.cx : p.icon.right + labelWidth(list, s, index) + 4;
    p.label = RECT{p.icon.right, o.y, std::min<int>(right, o.x + cell.cx), o.y + cell.cy};
    p.bounds = RECT{o.x, o.y, p.label.right, o.y + cell.cy};
    return p;
}

// Total size of the laid-out items (icon views: height; list view: width).
int contentExtent(HWND list, ListViewState& s) {
    SIZE cell = gridCell(list, s);
    int span = gridSpan(list, s);
    int lines = (int(s.items.size()) + span - 1) / span;
    return lines * (viewOf(list) == LVS_LIST ? cell.cx : cell.cy);
}

} // namespace

RECT listClientArea(HWND list, const ListViewState& s) {
    RECT client;
    GetClientRect(list, &client);
    if (s.header && viewOf(list) == LVS_REPORT && IsWindowVisible(s.header)) {
        RECT header;
        GetWindowRect(s.header, &header);
        client.top = std::min<LONG>(client.bottom, header.bottom - header.top);
    }
    return client;
}

SIZE gridCell(HWND list, ListViewState& s) {
    UINT view = viewOf(list);
    if (view == LVS_ICON) return SIZE{GetSystemMetrics(SM_CXICONSPACING), GetSystemMetrics(SM_CYICONSPACING)};
    int width = imageSize(s.stateImages).cx + imageSize(s.smallImages).cx + widestLabel(list, s) + 8;
    if (view == LVS_LIST && s.listColumnWidth > 0) width = s.listColumnWidth;
    return SIZE{std::max(1, width), s.rowHeight};
}

int gridSpan(HWND list, ListViewState& s) {
    RECT area = listClientArea(list, s);
    SIZE cell = gridCell(list, s);
    if (viewOf(list) == LVS_LIST) return std::max(1, int(area.bottom - area.top) / std::max(1, int(cell.cy)));
    return std::max(1, int(area.right) / std::max(1, int(cell.cx)));
}

RECT listItemRect(HWND list, ListViewState& s, int index, int code) {
    ItemParts p = partsOf(list, s, index);
    switch (code) {
    case LVIR_ICON: return p.icon;
    case LVIR_LABEL: return p.label;
    case LVIR_SELECTBOUNDS: {
        RECT r;
        UnionRect(&r, &p.icon, &p.label);
        return r;
    }
    }
    return p.bounds;
}

RECT subItemRect(HWND list, ListViewState& s, int index, int subItem) {
    RECT row = listItemRect(list, s, index, LVIR_BOUNDS);
    if (subItem <= 0 || subItem >= int(s.columns.size())) return listItemRect(list, s, index, LVIR_LABEL);
    int left = columnLeft(s, subItem) - s.scrollX;
    return RECT{left, row.top, left + s.columns[size_t(subItem)].width, row.bottom};
}

int listHitTest(HWND list, ListViewState& s, POINT p, UINT& flags, int* subItem) {
    syncList(list, s);
    if (subItem) *subItem = 0;
    flags = outsideFlags(list, p, {LVHT_TOLEFT, LVHT_TORIGHT, LVHT_ABOVE, LVHT_BELOW});
    if (flags) return -1;
    flags = LVHT_NOWHERE;
    RECT area = listClientArea(list, s);
    if (p.y < area.top) return -1;
    int index = -1;
    UINT view = viewOf(list);
    if (view == LVS_REPORT) {
        index = s.topRow + (p.y - area.top) / std::max(1, s.rowHeight);
    } else {
        SIZE cell = gridCell(list, s);
        int span = gridSpan(list, s);
        if (view == LVS_LIST) {
            int column = (p.x + s.scrollX) / std::max(1, int(cell.cx)), row = (p.y - area.top) / std::max(1, int(cell.cy));
            index = row < span ? column * span + row : -1;
        } else {
            int column = p.x / std::max(1, int(cell.cx)), row = (p.y - area.top + s.scrollY) / std::max(1, int(cell.cy));
            index = column < span ? row * span + column : -1;
        }
    }
    if (!validItem(s, index)) return -1;
    ItemParts parts = partsOf(list, s, index);
    if (PtInRect(&parts.state, p) && s.stateImages) flags = LVHT_ONITEMSTATEICON;
    else if (PtInRect(&parts.icon, p)) flags = LVHT_ONITEMICON;
    else if (PtInRect(&parts.label, p)) flags = LVHT_ONITEMLABEL;
    else if (view == LVS_REPORT && subItem && p.x < parts.bounds.right) {
        // Past the first column only the sub-item hit test finds the item.
        for (int c = 1; c < int(s.columns.size()); ++c) {
            RECT r = subItemRect(list, s, index, c);
            if (p.x >= r.left && p.x < r.right) {
                *subItem = c;
                flags = LVHT_ONITEMLABEL;
                return index;
            }
        }
        return -1;
    } else {
        return -1;
    }
    return index;
}

int rowsPerPage(HWND list, const ListViewState& s) {
    RECT area = listClientArea(list, s);
    return std::max(0, int(area.bottom - area.top) / std::max(1, s.rowHeight));
}

void updateListMetrics(HWND list, ListViewState& s) {
    int height = controlFontHeight(list, s.font) + 3;
    height = std::max<int>(height, imageSize(s.smallImages).cy);
    height = std::max<int>(height, imageSize(s.stateImages).cy);
    s.rowHeight = height;
}

void syncList(HWND list, ListViewState& s) {
    if (!s.barsStale || s.updatingBars) return;
    updateListScrollBars(list, s);
    layoutHeader(list, s);
}

void updateListScrollBars(HWND list, ListViewState& s) {
    if (!s.redraw || s.updatingBars) return;
    s.barsStale = false;
    s.updatingBars = true;
    UINT view = viewOf(list);
    bool scrolls = !(listViewStyle(list) & LVS_NOSCROLL);
    for (int pass = 0; pass < 2; ++pass) { // a bar that appears changes the room for the other
        RECT area = listClientArea(list, s);
        int width = area.right, height = area.bottom - area.top;
        SCROLLINFO down{sizeof down, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 1, 0, 0};
        SCROLLINFO across{sizeof across, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 1, 0, 0};
        if (view == LVS_REPORT) {
            int page = std::max(1, rowsPerPage(list, s));
            s.topRow = std::clamp(s.topRow, 0, std::max(0, int(s.items.size()) - page));
            s.scrollX = std::clamp(s.scrollX, 0, std::max(0, columnsWidth(s) - width));
            down = SCROLLINFO{sizeof down, SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, int(s.items.size()) - 1),
                              UINT(page), s.topRow, 0};
            across = SCROLLINFO{sizeof across, SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, columnsWidth(s) - 1),
                                UINT(std::max(1, width)), s.scrollX, 0};
        } else if (view == LVS_LIST) {
            int extent = contentExtent(list, s);
            int cell = std::max(1, int(gridCell(list, s).cx));
            s.scrollX = std::clamp(s.scrollX / cell * cell, 0, std::max(0, (extent - width + cell - 1) / cell * cell));
            across = SCROLLINFO{sizeof across, SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, extent - 1),
                                UINT(std::max(1, width)), s.scrollX, 0};
        } else {
            int extent = contentExtent(list, s);
            s.scrollY = std::clamp(s.scrollY, 0, std::max(0, extent - height));
            down = SCROLLINFO{sizeof down, SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, extent - 1),
                              UINT(std::max(1, height)), s.scrollY, 0};
        }
        if (!scrolls) down.nMax = across.nMax = 0;
        SetScrollInfo(list, SB_VERT, &down, TRUE);
        SetScrollInfo(list, SB_HORZ, &across, TRUE);
    }
    s.updatingBars = false;
}

bool ensureListVisible(HWND list, ListViewState& s, int index, bool partialOk) {
    if (!validItem(s, index)) return false;
    syncList(list, s);
    RECT area = listClientArea(list, s);
    UINT view = viewOf(list);
    if (view == LVS_REPORT) {
        int page = std::max(1, rowsPerPage(list, s));
        if (index < s.topRow) s.topRow = index;
        else if (index >= s.topRow + page) s.topRow = index - page + 1;
    } else {
        RECT r = listItemRect(list, s, index, LVIR_BOUNDS);
        bool inside = partialOk ? (r.bottom > area.top && r.top < area.bottom && r.right > 0 && r.left < area.right)
                                : (r.top >= area.top && r.bottom <= area.bottom && r.left >= 0 && r.right <= area.right);
        if (!inside) {
            if (view == LVS_LIST) {
                if (r.left < 0) s.scrollX += r.left;
                else s.scrollX += r.right - area.right;
            } else {
                if (r.top < area.top) s.scrollY -= area.top - r.top;
                else s.scrollY += r.bottom - area.bottom;
            }
        }
    }
    listChanged(list, s);
    syncList(list, s);
    return true;
}

void scrollList(HWND list, ListViewState& s, int dx, int dy) {
    syncList(list, s);
    UINT view = viewOf(list);
    if (view == LVS_REPORT) {
        int rows = dy / std::max(1, s.rowHeight);
        if (rows == 0 && dy != 0) rows = dy > 0 ? 1 : -1;
        s.topRow += rows;
        s.scrollX += dx;
    } else if (view == LVS_LIST) {
        int cell = std::max(1, int(gridCell(list, s).cx));
        int columns = dx / cell;
        if (columns == 0 && dx != 0) columns = dx > 0 ? 1 : -1;
        s.scrollX += columns * cell;
    } else {
        s.scrollY += dy;
    }
    s.topRow = std::max(0, s.topRow);
    s.scrollX = std::max(0, s.scrollX);
    s.scrollY = std::max(0, s.scrollY);
    listChanged(list, s);
    syncList(list, s);
}

void listChanged(HWND list, ListViewState& s) {
    s.widestLabel = -1;
    s.barsStale = true;
    if (s.redraw) InvalidateRect(list, nullptr, TRUE);
}

void invalidateListItem(HWND list, ListViewState& s, int index) {
    if (!s.redraw || !validItem(s, index)) return;
    RECT r = listItemRect(list, s, index, LVIR_BOUNDS);
    if (viewOf(list) == LVS_REPORT) {
        RECT client;
        GetClientRect(list, &client);
        r.left = 0;
        r.right = client.right;
    }
    InvalidateRect(list, &r, TRUE);
}

} // namespace comctl
