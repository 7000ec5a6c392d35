// The tab control's layout and drawing: tabs in one row, or wrapped into rows with
// TCS_MULTILINE (the selected tab's row moved next to the page, rows stretched to the
// width unless TCS_RAGGEDRIGHT); the selected tab stands 2 pixels larger and opens into
// the page's raised frame.
#include <algorithm>

#include "tab.h"

namespace comctl {
namespace {

constexpr int kImageGap = 3; // between a tab's image and its text

LONG tabStyle(HWND tab) { return GetWindowLong(tab, GWL_STYLE); }

bool hasImage(const TabState& s, const TabItem& item) {
    return s.imageList && item.image >= 0 && item.image < ImageList_GetImageCount(s.imageList);
}

// A tab's outline: highlight up the left and along the top with a cut corner, shadows
// down the right.
void drawTabOutline(HDC dc, RECT r) {
    drawLine(dc, r.left, r.bottom, r.left, r.top + 2, COLOR_BTNHIGHLIGHT);
    drawLine(dc, r.left + 1, r.top + 1, r.left + 2, r.top, COLOR_BTNHIGHLIGHT);
    drawLine(dc, r.left + 2, r.top, r.right - 2, r.top, COLOR_BTNHIGHLIGHT);
    drawLine(dc, r.right - 2, r.top + 1, r.right - 2, r.bottom, COLOR_BTNSHADOW);
    drawLine(dc, r.right - 2, r.top + 1, r.right - 1, r.top + 2, COLOR_3DDKSHADOW);
    drawLine(dc, r.right - 1, r.top + 2, r.right - 1, r.bottom, COLOR_3DDKSHADOW);
}

void drawTabItem(HWND tab, HDC dc, TabState& s, int index) {
    TabItem& item = s.items[size_t(index)];
    RECT r = item.rect;
    bool selected = index == s.selected;
    if (selected) {
        InflateRect(&r, kTabFrame, 0);
        r.top -= kTabFrame;
        // Covers the top of the page's frame, both of its lines, so that the tab opens
        // into the page; buttons have no frame to open into.
        r.bottom += (tabStyle(tab) & TCS_BUTTONS) ? 1 : kTabFrame;
    }
    if (tabStyle(tab) & TCS_BUTTONS) {
        drawButtonFace(dc, r, selected);
    } else {
        FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
        drawTabOutline(dc, r);
    }
    if (tabStyle(tab) & TCS_OWNERDRAWFIXED) {
        DRAWITEMSTRUCT draw{};
        draw.CtlType = ODT_TAB;
        draw.CtlID = UINT(GetWindowLongPtr(tab, GWLP_ID));
        draw.itemID = UINT(index);
        draw.itemAction = ODA_DRAWENTIRE;
        draw.itemState = selected ? ODS_SELECTED : 0;
        draw.hwndItem = tab;
        draw.hDC = dc;
        draw.rcItem = item.rect;
        draw.itemData = ULONG_PTR(item.data);
        if (HWND parent = GetParent(tab)) SendMessage(parent, WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw));
        return;
    }
    RECT text = item.rect;
    if (selected) OffsetRect(&text, 0, -1);
    // The image and the text are centred together, the image first.
    int imageWidth = 0, imageHeight = 0;
    if (hasImage(s, item) && ImageList_GetIconSize(s.imageList, &imageWidth, &imageHeight)) {
        int total = imageWidth + kImageGap + textWidth(dc, item.text);
        int x = (text.left + text.right - total) / 2;
        ImageList_Draw(s.imageList, item.image, dc, x, (text.top + text.bottom - imageHeight) / 2, ILD_TRANSPARENT);
        text.left = x + imageWidth + kImageGap;
        text.right = text.left + total - imageWidth - kImageGap;
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(IsWindowEnabled(tab) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    DrawText(dc, item.text.c_str(), int(item.text.size()), &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (selected && GetFocus() == tab) {
        RECT focus = text;
        InflateRect(&focus, -3, -3);
        DrawFocusRect(dc, &focus);
    }
}

} // namespace

void layoutTabs(HWND tab, TabState& s) {
    RECT client;
    GetClientRect(tab, &client);
    HDC dc = GetDC(tab);
    HGDIOBJ oldFont = selectGuiFont(dc, s.font);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    int imageWidth = 0, imageHeight = 0;
    if (s.imageList) ImageList_GetIconSize(s.imageList, &imageWidth, &imageHeight);
    s.rowHeight = s.fixedSize.cy > 0 ? s.fixedSize.cy : std::max<int>(tm.tmHeight, imageHeight) + 2 * s.padding.cy + 1;
    bool fixed = (tabStyle(tab) & TCS_FIXEDWIDTH) != 0;
    int widest = 0;
    std::vector<int> widths;
    for (const TabItem& item : s.items) {
        widths.push_back(textWidth(dc, item.text) + 2 * s.padding.cx +
                         (hasImage(s, item) ? imageWidth + kImageGap : 0));
        widest = std::max(widest, widths.back());
    }
    SelectObject(dc, oldFont);
    ReleaseDC(tab, dc);
    if (fixed)
        for (int& w : widths) w = s.fixedSize.cx > 0 ? s.fixedSize.cx : widest;
    // Rows from the first item on, each as full as the width allows.
    int available = std::max(1, int(client.right - client.left) - 2 * kTabFrame);
    bool multiline = (tabStyle(tab) & TCS_MULTILINE) != 0;
    std::vector<std::vector<size_t>> rows(1);
    int used = 0;
    for (size_t i = 0; i < s.items.size(); ++i) {
        if (multiline && !rows.back().empty() && used + widths[i] > available) {
            rows.emplace_back();
            used = 0;
        }
        rows.back().push_back(i);
        used += widths[i];
    }
    s.rows = int(rows.size());
    // The selected tab's row goes next to the page; the rows keep their order otherwise.
    size_t selectedRow = 0;
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t i : rows[r])
            if (int(i) == s.selected) selectedRow = r;
    std::vector<size_t> order;
    for (size_t r = 0; r < rows.size(); ++r) order.push_back((selectedRow + r) % rows.size());
    bool stretch = rows.size() > 1 && !(tabStyle(tab) & TCS_RAGGEDRIGHT);
    for (size_t place = 0; place < order.size(); ++place) {
        const std::vector<size_t>& row = rows[order[place]];
        int total = 0;
        for (size_t i : row) total += widths[i];
        int extra = stretch && !row.empty() ? std::max(0, available - total) : 0;
        int x = kTabFrame, top = kTabFrame + int(rows.size() - 1 - place) * s.rowHeight;
        for (size_t k = 0; k < row.size(); ++k) {
            size_t i = row[k];
            int width = widths[i] + (extra ? extra / int(row.size()) + (int(k) < extra % int(row.size()) ? 1 : 0) : 0);
            s.items[i].rect = RECT{x, top, x + width, top + s.rowHeight};
            s.items[i].row = int(place);
            x += width;
        }
    }
}

RECT tabPageRect(HWND tab, const TabState& s) {
    RECT client;
    GetClientRect(tab, &client);
    client.top = s.items.empty() ? 0 : kTabFrame + s.rows * s.rowHeight;
    if (client.top > client.bottom) client.top = client.bottom;
    return client;
}

void paintTabs(HWND tab, HDC dc, TabState& s) {
    layoutTabs(tab, s);
    RECT client;
    GetClientRect(tab, &client);
    HBRUSH background = user32::controlBrush(tab, dc, WM_CTLCOLORSTATIC);
    FillRect(dc, &client, background);
    HGDIOBJ oldFont = selectGuiFont(dc, s.font);
    RECT page = tabPageRect(tab, s);
    if (!(tabStyle(tab) & TCS_BUTTONS)) {
        FillRect(dc, &page, GetSysColorBrush(COLOR_BTNFACE));
        DrawEdge(dc, &page, EDGE_RAISED, BF_RECT);
    }
    for (size_t i = 0; i < s.items.size(); ++i)
        if (int(i) != s.selected) drawTabItem(tab, dc, s, int(i));
    if (s.selected >= 0 && size_t(s.selected) < s.items.size()) drawTabItem(tab, dc, s, s.selected);
    SelectObject(dc, oldFont);
}

} // namespace comctl
