// The list view's columns: kept here and mirrored in the header child, which the report
// view shows above its rows (moved with the horizontal scroll); widths set by message,
// by the header's dividers or sized to the texts; header clicks become LVN_COLUMNCLICK,
// and every header notification goes on to the list's parent.
#include "listview.h"

#include <algorithm>
#include <cstring>

namespace comctl {
namespace {

constexpr int kColumnPad = 12; // room around a text sized to fit

HDITEM headerFields(const ListColumn& column) {
    HDITEM item{};
    item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT | HDI_LPARAM;
    item.pszText = const_cast<LPSTR>(column.text.c_str());
    item.cxy = column.width;
    item.fmt = HDF_STRING | (column.format & LVCFMT_JUSTIFYMASK);
    item.lParam = column.subItem;
    return item;
}

void applyColumn(ListColumn& column, const LVCOLUMN& fields, bool first) {
    if (fields.mask & LVCF_FMT) column.format = first ? LVCFMT_LEFT : fields.fmt; // the first column is left aligned
    if (fields.mask & LVCF_WIDTH) column.width = std::max(0, fields.cx);
    if (fields.mask & LVCF_TEXT) column.text = fields.pszText && fields.pszText != LPSTR_TEXTCALLBACK ? fields.pszText : "";
    if (fields.mask & LVCF_SUBITEM) column.subItem = std::max(0, fields.iSubItem);
    if (fields.mask & LVCF_IMAGE) column.image = fields.iImage;
}

int columnTextWidth(HWND list, const ListViewState& s, const std::string& text) {
    HDC dc = GetDC(list);
    HGDIOBJ old = SelectObject(dc, controlFont(s.font));
    SIZE size{};
    GetTextExtentPoint32(dc, text.c_str(), int(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(list, dc);
    return size.cx;
}

// The width that shows every text of the column (and its header text when asked).
int fittingWidth(HWND list, ListViewState& s, int index, bool withHeader) {
    const ListColumn& column = s.columns[size_t(index)];
    int width = withHeader ? columnTextWidth(list, s, column.text) + kColumnPad : 0;
    int images = 0;
    if (column.subItem == 0) {
        int cx = 0, cy = 0;
        if (s.smallImages && ImageList_GetIconSize(s.smallImages, &cx, &cy)) images += cx;
        if (s.stateImages && ImageList_GetIconSize(s.stateImages, &cx, &cy)) images += cx;
    }
    for (int i = 0; i < int(s.items.size()); ++i) {
        int text = columnTextWidth(list, s, listItemText(list, s, i, column.subItem));
        width = std::max(width, images + text + kColumnPad);
    }
    return width;
}

} // namespace

int columnLeft(const ListViewState& s, int index) {
    int x = 0;
    for (int i = 0; i < index && i < int(s.columns.size()); ++i) x += s.columns[size_t(i)].width;
    return x;
}

int columnsWidth(const ListViewState& s) { return columnLeft(s, int(s.columns.size())); }

int insertColumn(HWND list, ListViewState& s, int index, const LVCOLUMN* fields) {
    if (!fields || index < 0 || s.columns.size() >= 256) return -1;
    index = std::min(index, int(s.columns.size()));
    ListColumn column;
    column.subItem = index;
    applyColumn(column, *fields, index == 0);
    s.columns.insert(s.columns.begin() + index, column);
    HDITEM item = headerFields(column);
    if (s.header) SendMessage(s.header, HDM_INSERTITEM, WPARAM(index), reinterpret_cast<LPARAM>(&item));
    listChanged(list, s);
    return index;
}

bool deleteColumn(HWND list, ListViewState& s, int index) {
    if (index < 0 || index >= int(s.columns.size())) return false;
    s.columns.erase(s.columns.begin() + index);
    if (s.header) SendMessage(s.header, HDM_DELETEITEM, WPARAM(index), 0);
    listChanged(list, s);
    return true;
}

bool getColumn(ListViewState& s, int index, LVCOLUMN* fields) {
    if (!fields || index < 0 || index >= int(s.columns.size())) return false;
    const ListColumn& column = s.columns[size_t(index)];
    if (fields->mask & LVCF_FMT) fields->fmt = column.format;
    if (fields->mask & LVCF_WIDTH) fields->cx = column.width;
    if ((fields->mask & LVCF_TEXT) && fields->pszText && fields->cchTextMax > 0) {
        size_t n = std::min(column.text.size(), size_t(fields->cchTextMax - 1));
        memcpy(fields->pszText, column.text.data(), n);
        fields->pszText[n] = '\0';
    }
    if (fields->mask & LVCF_SUBITEM) fields->iSubItem = column.subItem;
    if (fields->mask & LVCF_IMAGE) fields->iImage = column.image;
    if (fields->mask & LVCF_ORDER) fields->iOrder = index;
    return true;
}

bool setColumn(HWND list, ListViewState& s, int index, const LVCOLUMN* fields) {
    if (!fields || index < 0 || index >= int(s.columns.size())) return false;
    applyColumn(s.columns[size_t(index)], *fields, index == 0);
    HDITEM item = headerFields(s.columns[size_t(index)]);
    if (s.header) SendMessage(s.header, HDM_SETITEM, WPARAM(index), reinterpret_cast<LPARAM>(&item));
    listChanged(list, s);
    return true;
}

bool setColumnWidth(HWND list, ListViewState& s, int index, int width) {
    syncList(list, s);
    if (viewOf(list) == LVS_LIST) {
        if (index != 0 || width <= 0) return false;
        s.listColumnWidth = width;
        listChanged(list, s);
        return true;
    }
    if (index < 0 || index >= int(s.columns.size())) return false;
    if (width == LVSCW_AUTOSIZE) width = fittingWidth(list, s, index, false);
    else if (width == LVSCW_AUTOSIZE_USEHEADER) {
        width = fittingWidth(list, s, index, true);
        if (index == int(s.columns.size()) - 1) { // the last column fills what is left
            RECT client = listClientArea(list, s);
            width = std::max(width, int(client.right) - columnLeft(s, index));
        }
    }
    s.columns[size_t(index)].width = std::clamp(width, 0, 32767);
    HDITEM item{};
    item.mask = HDI_WIDTH;
    item.cxy = s.columns[size_t(index)].width;
    if (s.header) SendMessage(s.header, HDM_SETITEM, WPARAM(index), reinterpret_cast<LPARAM>(&item));
    listChanged(list, s);
    return true;
}

void layoutHeader(HWND list, ListViewState& s) {
    if (!s.header) return;
    bool shown = viewOf(list) == LVS_REPORT && !(listViewStyle(list) & LVS_NOCOLUMNHEADER);
    if (!shown) {
        ShowWindow(s.header, SW_HIDE);
        return;
    }
    RECT client;
    GetClientRect(list, &client);
    WINDOWPOS place{};
    HDLAYOUT layout{&client, &place};
    SendMessage(s.header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout));
    SetWindowPos(s.header, nullptr, place.x - s.scrollX, place.y, place.cx + s.scrollX, place.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

LRESULT headerNotification(HWND list, ListViewState& s, NMHDR* record) {
    auto* header = reinterpret_cast<NMHEADER*>(record);
    bool known = header->iItem >= 0 && header->iItem < int(s.columns.size());
    switch (record->code) {
    case HDN_ITEMCHANGED:
    case HDN_TRACK:
        if (known && header->pitem && (header->pitem->mask & HDI_WIDTH)) {
            s.columns[size_t(header->iItem)].width = std::max(0, header->pitem->cxy);
            listChanged(list, s);
        }
        break;
    case HDN_ITEMCLICK:
        if (known) {
            NMLISTVIEW click{};
            click.iItem = -1;
            click.iSubItem = header->iItem;
            notifyParent(list, LVN_COLUMNCLICK, &click.hdr);
        }
        break;
    case HDN_DIVIDERDBLCLICK:
        if (known) setColumnWidth(list, s, header->iItem, LVSCW_AUTOSIZE);
        break;
    }
    HWND parent = GetParent(list);
    return parent ? SendMessage(parent, WM_NOTIFY, WPARAM(record->idFrom), reinterpret_cast<LPARAM>(record)) : 0;
}

} // namespace comctl
