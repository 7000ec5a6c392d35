// The header control's view: its height from the font, the items' rectangles in display
// order, hit tests (a divider takes a few pixels on each side of an item's right edge),
// and painting: raised buttons, pushed while pressed, with image and aligned text, owner
// drawn items and the custom-draw stages.
#include "header.h"

#include <algorithm>

namespace comctl {
namespace {

constexpr int kDividerReach = 4; // pixels either side of a divider that grab it

} // namespace

void updateHeaderHeight(HWND header, HeaderState& s) { s.height = controlFontHeight(header, s.font) + 6; }

RECT headerItemRect(HWND header, const HeaderState& s, int index) {
    RECT client;
    GetClientRect(header, &client);
    int x = 0;
    for (int i : s.order) {
        int width = s.items[size_t(i)].width;
        if (i == index) return RECT{x, 0, x + width, client.bottom};
        x += width;
    }
    return RECT{x, 0, x, client.bottom};
}

int headerHitTest(HWND header, const HeaderState& s, POINT p, UINT& flags) {
    flags = outsideFlags(header, p, {HHT_TOLEFT, HHT_TORIGHT, HHT_ABOVE, HHT_BELOW});
    if (flags) return -1;
    // Dividers first, from the right, so that a zero-width item's divider can be reached.
    int x = 0;
    std::vector<int> rights;
    for (int i : s.order) rights.push_back(x += s.items[size_t(i)].width);
    for (int k = int(s.order.size()) - 1; k >= 0; --k) {
        int right = rights[size_t(k)];
        if (p.x >= right - kDividerReach && p.x <= right + kDividerReach) {
            int index = s.order[size_t(k)];
            bool open = s.items[size_t(index)].width == 0 && p.x > right;
            flags = open ? HHT_ONDIVOPEN : HHT_ONDIVIDER;
            return index;
        }
    }
    for (size_t k = 0; k < s.order.size(); ++k) {
        int left = k == 0 ? 0 : rights[k - 1];
        if (p.x >= left && p.x < rights[k]) {
            flags = HHT_ONHEADER;
            return s.order[k];
        }
    }
    flags = HHT_NOWHERE;
    return -1;
}

namespace {

void drawHeaderItem(HWND header, HeaderState& s, HDC dc, int index, RECT r, bool pushed) {
    HeaderItem& item = s.items[size_t(index)];
    if (item.format & HDF_OWNERDRAW) {
        DRAWITEMSTRUCT d{};
        d.CtlType = ODT_HEADER;
        d.CtlID = UINT(GetWindowLongPtr(header, GWLP_ID));
        d.itemID = UINT(index);
        d.itemAction = ODA_DRAWENTIRE;
        d.itemState = pushed ? ODS_SELECTED : 0;
        d.hwndItem = header;
        d.hDC = dc;
        d.rcItem = r;
        d.itemData = ULONG_PTR(item.lParam);
        SendMessage(GetParent(header), WM_DRAWITEM, d.CtlID, reinterpret_cast<LPARAM>(&d));
        return;
    }
    RECT edge = r;
    FillRect(dc, &edge, GetSysColorBrush(COLOR_BTNFACE));
    if (pushed) FrameRect(dc, &edge, GetSysColorBrush(COLOR_BTNSHADOW));
    else DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
    RECT inside{r.left + 6 + (pushed ? 1 : 0), r.top + 1 + (pushed ? 1 : 0), r.right - 6, r.bottom - 1};
    if ((item.format & HDF_IMAGE) && s.images && item.image >= 0) {
        int cx = 0, cy = 0;
        ImageList_GetIconSize(s.images, &cx, &cy);
        if (inside.right - inside.left >= cx) {
            ImageList_Draw(s.images, item.image, dc, inside.left, inside.top + (inside.bottom - inside.top - cy) / 2,
                           ILD_TRANSPARENT);
            inside.left += cx + 4;
        }
    }
    if (!(item.format & HDF_STRING) && (item.format & (HDF_IMAGE | HDF_BITMAP))) return;
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    if ((item.format & HDF_JUSTIFYMASK) == HDF_RIGHT) format |= DT_RIGHT;
    else if ((item.format & HDF_JUSTIFYMASK) == HDF_CENTER) format |= DT_CENTER;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(IsWindowEnabled(header) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    DrawText(dc, item.text.c_str(), int(item.text.size()), &inside, format);
}

} // namespace

void paintHeader(HWND header, HeaderState& s, HDC dc) {
    RECT client;
    GetClientRect(header, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    HGDIOBJ oldFont = SelectObject(dc, controlFont(s.font));
    NMCUSTOMDRAW cd{};
    cd.hdc = dc;
    cd.rc = client;
    LRESULT paintAnswer = customDraw(header, &cd, CDDS_PREPAINT);
    int right = 0;
    if (!(paintAnswer & CDRF_SKIPDEFAULT)) {
        for (int index : s.order) {
            RECT r = headerItemRect(header, s, index);
            right = r.right;
            if (r.right <= r.left) continue;
            LRESULT itemAnswer = CDRF_DODEFAULT;
            if (paintAnswer & CDRF_NOTIFYITEMDRAW) {
                cd.dwItemSpec = DWORD_PTR(index);
                cd.rc = r;
                cd.lItemlParam = s.items[size_t(index)].lParam;
                cd.uItemState = index == s.pressed && s.pressedInside ? CDIS_SELECTED : 0;
                itemAnswer = customDraw(header, &cd, CDDS_ITEMPREPAINT);
            }
            if (!(itemAnswer & CDRF_SKIPDEFAULT))
                drawHeaderItem(header, s, dc, index, r, index == s.pressed && s.pressedInside);
            if (itemAnswer & CDRF_NOTIFYPOSTPAINT) customDraw(header, &cd, CDDS_ITEMPOSTPAINT);
        }
        // Past the last item the header goes on as one empty raised button.
        if (right < client.right) {
            RECT rest{right, 0, client.right, client.bottom};
            DrawEdge(dc, &rest, EDGE_RAISED, BF_RECT);
        }
        if (paintAnswer & CDRF_NOTIFYPOSTPAINT) {
            cd.rc = client;
            customDraw(header, &cd, CDDS_POSTPAINT);
        }
    }
    SelectObject(dc, oldFont);
}

} // namespace comctl
