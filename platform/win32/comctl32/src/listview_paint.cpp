// Painting the list view: the background, each visible item (state image, image blended
// when selected, label highlighted when selected, focus rectangle) and in the report view
// the sub-item texts aligned as their columns say, with the NM_CUSTOMDRAW stages for the
// list, each item and, when asked, each sub-item.
#include "controls_shared.h"
#include "listview.h"

#include <algorithm>

namespace comctl {
namespace {

struct Painter {
    HWND list;
    ListViewState& s;
    HDC dc;
    UINT view;
    bool focused;
    RECT area;
};

COLORREF solid(COLORREF colour, COLORREF fallback) { return colour == CLR_NONE || colour == CLR_DEFAULT ? fallback : colour; }

void fill(HDC dc, const RECT& r, COLORREF colour) {
    if (colour == CLR_NONE) return;
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

UINT alignment(int format) {
    switch (format & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT: return DT_RIGHT;
    case LVCFMT_CENTER: return DT_CENTER;
    }
    return DT_LEFT;
}

void drawText(HDC dc, const std::string& text, RECT r, UINT format, COLORREF colour) {
    SetTextColor(dc, colour);
    SetBkMode(dc, TRANSPARENT);
    DrawText(dc, text.c_str(), int(text.size()), &r, format | DT_NOPREFIX | DT_END_ELLIPSIS);
}

// The item's images and label; the label highlighted in `textBack` when that is set.
void drawMainItem(Painter& p, int index, COLORREF text, COLORREF textBack, bool highlighted) {
    ListItem& item = p.s.items[size_t(index)];
    RECT icon = listItemRect(p.list, p.s, index, LVIR_ICON);
    RECT label = listItemRect(p.list, p.s, index, LVIR_LABEL);
    int stateImage = int((item.state & LVIS_STATEIMAGEMASK) >> 12);
    if (p.s.stateImages && stateImage > 0) {
        int cx = 0, cy = 0;
        ImageList_GetIconSize(p.s.stateImages, &cx, &cy);
        ImageList_Draw(p.s.stateImages, stateImage, p.dc, icon.left - cx, icon.bottom - cy - (icon.bottom - icon.top - cy) / 2,
                       ILD_TRANSPARENT);
    }
    HIMAGELIST images = p.view == LVS_ICON ? p.s.normalImages : p.s.smallImages;
    int image = images ? listItemImage(p.list, p.s, index) : -1;
    if (image >= 0) {
        int cx = 0, cy = 0;
        ImageList_GetIconSize(images, &cx, &cy);
        UINT style = ILD_TRANSPARENT | (item.state & LVIS_OVERLAYMASK);
        if ((highlighted && p.focused) || (item.state & LVIS_CUT)) style |= ILD_BLEND50;
        ImageList_Draw(images, image, p.dc, icon.left, icon.top + (icon.bottom - icon.top - cy) / 2, style);
    }
    std::string caption = listItemText(p.list, p.s, index, 0);
    RECT box = label;
    UINT format = DT_SINGLELINE | DT_VCENTER;
    if (p.view == LVS_ICON) {
        // Wrapped as the label's rectangle was measured; a third line falls outside it.
        format = DT_WORDBREAK | DT_CENTER | DT_TOP;
    } else {
        box.right = std::min<LONG>(label.right, label.left + textWidth(p.dc, caption) + 4);
    }
    fill(p.dc, box, textBack);
    RECT inside{box.left + 2, box.top + (p.view == LVS_ICON ? 1 : 0), box.right - 2, box.bottom - (p.view == LVS_ICON ? 1 : 0)};
    drawText(p.dc, caption, inside, format, text);
    if (index == p.s.focused && p.focused) DrawFocusRect(p.dc, &box);
}

void drawSubItem(Painter& p, int index, int column, COLORREF text) {
    RECT r = subItemRect(p.list, p.s, index, column);
    const ListColumn& c = p.s.columns[size_t(column)];
    RECT inside{r.left + 6, r.top, r.right - 6, r.bottom};
    drawText(p.dc, listItemText(p.list, p.s, index, c.subItem), inside, DT_SINGLELINE | DT_VCENTER | alignment(c.format),
             text);
}

bool visible(Painter& p, int index) {
    RECT r = listItemRect(p.list, p.s, index, LVIR_BOUNDS);
    return r.bottom > p.area.top && r.top < p.area.bottom && r.right > 0 && r.left < p.area.right;
}

void paintItem(Painter& p, int index, LRESULT listAnswer, NMLVCUSTOMDRAW& cd) {
    ListItem& item = p.s.items[size_t(index)];
    bool selected = (item.state & LVIS_SELECTED) != 0, drop = (item.state & LVIS_DROPHILITED) != 0;
    bool strong = drop || (selected && p.focused);
    bool weak = !strong && selected && (listViewStyle(p.list) & LVS_SHOWSELALWAYS);
    COLORREF text = solid(p.s.textColour, GetSysColor(COLOR_WINDOWTEXT));
    if (!IsWindowEnabled(p.list)) text = GetSysColor(COLOR_GRAYTEXT);
    cd.clrText = strong ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text;
    cd.clrTextBk = strong ? GetSysColor(COLOR_HIGHLIGHT) : weak ? GetSysColor(COLOR_BTNFACE) : p.s.textBackground;
    cd.iSubItem = 0;
    LRESULT itemAnswer = CDRF_DODEFAULT;
    if (listAnswer & CDRF_NOTIFYITEMDRAW) {
        cd.nmcd.dwItemSpec = DWORD_PTR(index);
        cd.nmcd.rc = listItemRect(p.list, p.s, index, LVIR_BOUNDS);
        cd.nmcd.uItemState = (selected ? CDIS_SELECTED : 0) | (index == p.s.focused && p.focused ? CDIS_FOCUS : 0);
        cd.nmcd.lItemlParam = item.lParam;
        itemAnswer = customDraw(p.list, &cd.nmcd, CDDS_ITEMPREPAINT);
        if (!validItem(p.s, index)) return;
    }
    bool perSubItem = p.view == LVS_REPORT && (itemAnswer & CDRF_NOTIFYSUBITEMDRAW) && !(itemAnswer & CDRF_SKIPDEFAULT);
    COLORREF mainText = cd.clrText, mainBack = cd.clrTextBk;
    int columns = p.view == LVS_REPORT ? std::max(1, int(p.s.columns.size())) : 1;
    for (int column = 0; column < columns; ++column) {
        COLORREF subText = column == 0 ? mainText : text;
        LRESULT subAnswer = itemAnswer;
        if (perSubItem) {
            cd.iSubItem = column;
            cd.clrText = subText;
            cd.clrTextBk = column == 0 ? mainBack : p.s.textBackground;
            subAnswer = customDraw(p.list, &cd.nmcd, CDDS_ITEMPREPAINT | CDDS_SUBITEM);
            subText = cd.clrText;
            if (column == 0) mainBack = cd.clrTextBk;
        }
        if (subAnswer & CDRF_SKIPDEFAULT) continue;
        if (column == 0) drawMainItem(p, index, subText, mainBack, strong || weak);
        else drawSubItem(p, index, column, subText);
    }
    if (itemAnswer & CDRF_NOTIFYPOSTPAINT) customDraw(p.list, &cd.nmcd, CDDS_ITEMPOSTPAINT);
}

} // namespace

void paintList(HWND list, ListViewState& s, HDC dc) {
    Painter p{list, s, dc, viewOf(list), GetFocus() == list, listClientArea(list, s)};
    RECT client;
    GetClientRect(list, &client);
    fill(dc, client, solid(s.background, GetSysColor(COLOR_WINDOW)));
    int saved = SaveDC(dc);
    SelectObject(dc, controlFont(s.font));
    IntersectClipRect(dc, p.area.left, p.area.top, p.area.right, p.area.bottom);
    NMLVCUSTOMDRAW cd{};
    cd.nmcd.hdc = dc;
    cd.nmcd.rc = client;
    LRESULT answer = customDraw(list, &cd.nmcd, CDDS_PREPAINT);
    if (!(answer & CDRF_SKIPDEFAULT)) {
        int first = p.view == LVS_REPORT ? s.topRow : 0;
        for (int i = first; i < int(s.items.size()); ++i) {
            if (!visible(p, i)) {
                if (p.view == LVS_REPORT) break;
                continue;
            }
            paintItem(p, i, answer, cd);
        }
        if (answer & CDRF_NOTIFYPOSTPAINT) {
            cd.nmcd.rc = client;
            customDraw(list, &cd.nmcd, CDDS_POSTPAINT);
        }
    }
    RestoreDC(dc, saved);
}

} // namespace comctl
