// The status bar's geometry and drawing: sunken parts (raised with SBT_POPOUT, bare
// with SBT_NOBORDERS), owner-drawn parts by WM_DRAWITEM, and the size grip.
#include "statusbar.h"

namespace comctl {

int statusBarHeight(const StatusState& s) {
    int height = textHeight(s.font) + 2 * 3 + kStatusTopBorder;
    return height > s.minHeight ? height : s.minHeight;
}

RECT statusGripRect(HWND bar) {
    if (!(GetWindowLong(bar, GWL_STYLE) & SBARS_SIZEGRIP)) return RECT{};
    RECT client;
    GetClientRect(bar, &client);
    int size = client.bottom - client.top;
    return RECT{client.right - size, client.top, client.right, client.bottom};
}

bool statusPartRect(HWND bar, const StatusState& s, int index, RECT& rect) {
    RECT client;
    GetClientRect(bar, &client);
    RECT grip = statusGripRect(bar);
    int end = IsRectEmpty(&grip) ? client.right : grip.left;
    // In simple mode only the simple part exists, and only then.
    if (s.simpleMode != (index == SB_SIMPLEID)) return false;
    if (s.simpleMode) {
        rect = RECT{client.left, client.top + kStatusTopBorder, end, client.bottom};
        return true;
    }
    if (index < 0 || size_t(index) >= s.parts.size()) return false;
    int left = index == 0 ? 0 : s.parts[size_t(index) - 1].right + kStatusSpacing;
    if (index > 0 && s.parts[size_t(index) - 1].right < 0) left = end;
    // A part running to the end stops at the grip.
    int right = s.parts[size_t(index)].right < 0 ? end : s.parts[size_t(index)].right;
    rect = RECT{left, client.top + kStatusTopBorder, right, client.bottom};
    return true;
}

void drawStatusPart(HDC dc, RECT r, const char* text, UINT kind) {
    if (!(kind & SBT_NOBORDERS)) DrawEdge(dc, &r, (kind & SBT_POPOUT) ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT);
    if (!text || !*text) return;
    RECT inside = r;
    InflateRect(&inside, -3, -1);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    const UINT aligns[] = {DT_LEFT, DT_CENTER, DT_RIGHT};
    std::string all = text;
    size_t start = 0;
    for (int section = 0; section < 3 && start <= all.size(); ++section) {
        size_t tab = section < 2 ? all.find('\t', start) : std::string::npos;
        std::string piece = all.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        DrawText(dc, piece.c_str(), int(piece.size()), &inside,
                 aligns[section] | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
}

void paintStatusBar(HWND bar, HDC dc, const StatusState& s) {
    RECT client;
    GetClientRect(bar, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    HGDIOBJ oldFont = selectGuiFont(dc, s.font);
    auto drawPart = [&](const StatusPart& part, int index) {
        RECT r;
        if (!statusPartRect(bar, s, index, r)) return;
        if (part.kind & SBT_OWNERDRAW) {
            if (!(part.kind & SBT_NOBORDERS)) DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
            DRAWITEMSTRUCT item{};
            item.CtlID = UINT(GetWindowLongPtr(bar, GWLP_ID));
            item.itemID = UINT(index);
            item.itemAction = ODA_DRAWENTIRE;
            item.hwndItem = bar;
            item.hDC = dc;
            item.rcItem = r;
            InflateRect(&item.rcItem, -1, -1);
            item.itemData = ULONG_PTR(part.data);
            if (HWND parent = GetParent(bar)) SendMessage(parent, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
            return;
        }
        drawStatusPart(dc, r, part.text.c_str(), part.kind);
    };
    if (s.simpleMode) drawPart(s.simple, SB_SIMPLEID);
    else
        for (size_t i = 0; i < s.parts.size(); ++i) drawPart(s.parts[i], int(i));
    RECT grip = statusGripRect(bar);
    if (!IsRectEmpty(&grip)) DrawFrameControl(dc, &grip, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
    SelectObject(dc, oldFont);
}

} // namespace comctl
