// The hierarchy list's rows: indentation, dotted connecting lines, 9 x 9 expand buttons,
// the item's image drawn transparently and its text with the highlight.
#include "widgetry/list_hier.h"

namespace {

// A dotted line: a pixel at the start and at every second pixel after it, (length + 1) / 2
// in all; a horizontal line of odd length gets one more at distance length + 1.
void drawDottedLine(HDC dc, int x, int y, int length, bool horizontal, COLORREF colour)
{
    for (int i = 0; i < (length + 1) / 2; ++i)
        ::SetPixel(dc, horizontal ? x + 2 * i : x, horizontal ? y : y + 2 * i, colour);
    if (horizontal && length % 2 == 1) ::SetPixel(dc, x + length + 1, y, colour);
}

void fill(HDC dc, int left, int top, int right, int bottom, COLORREF colour)
{
    RECT r = {left, top, right, bottom};
    HBRUSH brush = ::CreateSolidBrush(colour);
    ::FillRect(dc, &r, brush);
    ::DeleteObject(brush);
}

} // namespace

void CListHier::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    HDC dc = lpDIS->hDC;
    const CRect R(lpDIS->rcItem);
    const int H = R.Height();
    int line = int(lpDIS->itemID);
    BOOL highlight = m_bDragging ? (line == s_nDragSource) : (lpDIS->itemState & ODS_SELECTED) != 0;
    if (int(lpDIS->itemID) == -1) {
        if (lpDIS->itemAction == ODA_FOCUS || (lpDIS->itemAction == ODA_DRAWENTIRE && (lpDIS->itemState & ODS_FOCUS)))
            ::DrawFocusRect(dc, &R);
        return;
    }
    HierItem* item = ItemOnLine(line);
    if (!item) return;

    const int b = (m_nStyleFlags & LHS_BUTTONS) ? 9 : 0;
    int w = 10, h = 10;
    if (m_pImageList && m_pImageList->IsCreated()) {
        w = m_pImageList->GetImageSize().cx;
        h = m_pImageList->GetImageSize().cy;
    }
    const bool hasButton = b > 0 && !item->leaf && (item->childCount > 0 || (m_nStyleFlags & LHS_ALLBUTTONS));
    const bool buttonColumn = item->level > 0 || hasButton;
    const int m = b / 2 + w / 2;
    const int s = w / 2 + m + 2;
    const int f = R.left + (buttonColumn ? 1 : 0) != 0 ? b + 4 : 2;
    const int X = s * item->level + f;
    const int Y = R.top + H / 2 - h / 2;
    const int L = X - m - 2;

    // Text rectangle.
    const bool hasImage = m_pImageList && item->image >= 0;
    CRect text;
    text.left = X + 2 + (hasImage ? w : 0);
    text.top = R.top + H / 2 - m_nFontHeight / 2;
    SIZE extent = {};
    ::GetTextExtentPoint32(dc, *item->text, item->text->GetLength(), &extent);
    text.right = text.left + extent.cx + 4;
    text.bottom = text.top + m_nFontHeight;
    item->textRect = text;
    if (text.right > R.right || text.right > GetHorizontalExtent()) SetHorizontalExtent(text.right - R.left);

    // Background.
    const UINT hiliteMode = m_nStyleFlags & 0xF00;
    CRect back(text.left, R.top, text.right, R.bottom);
    if (hiliteMode == LHS_HILITE_ITEM) back = CRect(X - 2, R.top, text.right, R.bottom);
    else if (hiliteMode == LHS_HILITE_ROW) back = R;
    fill(dc, back.left, back.top, back.right, back.bottom, ::GetSysColor(highlight ? COLOR_HIGHLIGHT : COLOR_WINDOW));

    // Connecting lines, from the item's own level up through its ancestors.
    if ((lpDIS->itemAction == ODA_DRAWENTIRE || hiliteMode == LHS_HILITE_ROW) && !(m_nStyleFlags & LHS_NOLINES) &&
        item->level > 0) {
        COLORREF colour = ::GetSysColor(highlight && hiliteMode == LHS_HILITE_ROW ? COLOR_HIGHLIGHTTEXT : COLOR_BTNSHADOW);
        const int half = m_nLineHeight / 2;
        int index = IndexOf(item);
        HierItem* node = item;
        int x = L;
        for (int level = item->level; level >= 1 && node; --level, x -= s) {
            int end = SubtreeEnd(index);
            bool last = end >= m_nCount || ItemAt(end)->level < node->level;
            if (node == item) {
                int bottom = last ? R.bottom - half : R.bottom;
                drawDottedLine(dc, x, R.top, bottom - R.top, false, colour);
                drawDottedLine(dc, x, R.bottom - half, m, true, colour);
            } else if (!last) {
                drawDottedLine(dc, x, R.top, H, false, colour);
            }
            HierItem* parent = node->parent;
            if (parent) {
                while (index > 0 && ItemAt(index) != parent) --index; // backwards to the parent
            }
            node = parent;
        }
    }

    // Expand button: a plus while collapsed, a minus while expanded.
    if (hasButton) {
        int left = item->level > 0 ? L - b / 2 : 2;
        int top = R.top + 1 + (H - b) / 2;
        item->buttonX = left - R.left;
        item->buttonY = top - R.top;
        fill(dc, left, top, left + b, top + b, ::GetSysColor(COLOR_BTNSHADOW));
        fill(dc, left + 1, top + 1, left + b - 1, top + b - 1, ::GetSysColor(COLOR_WINDOW));
        COLORREF bar = ::GetSysColor(COLOR_WINDOWTEXT);
        fill(dc, left + 2, top + b / 2, left + 7, top + b / 2 + 1, bar);
        if (!item->expanded) fill(dc, left + b / 2, top + 2, left + b / 2 + 1, top + 7, bar);
    }

    // Image.
    if ((lpDIS->itemAction == ODA_DRAWENTIRE || hiliteMode != 0) && hasImage) {
        bool open = (m_nStyleFlags & LHS_SELIMAGE) ? highlight != FALSE : item->expanded != 0;
        m_pImageList->Draw(open ? item->openImage : item->image, dc, X, Y, 1);
    }

    // Text.
    ::SetBkColor(dc, ::GetSysColor(highlight ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    ::SetTextColor(dc, ::GetSysColor(highlight ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    DrawItemText(line, highlight, *item->text, item->text->GetLength(), CDC::FromHandle(dc), &text);

    bool focus = m_bDragging ? (lpDIS->itemState & ODS_SELECTED) != 0
                             : (lpDIS->itemState & ODS_FOCUS) && ::GetFocus() == m_hWnd;
    if (focus) ::DrawFocusRect(dc, &back);
}

void CListHier::DrawItemText(int, BOOL, LPCTSTR lpszText, int nLength, CDC* pDC, LPRECT lpRect)
{
    if (GetStyle() & WS_HSCROLL) {
        pDC->ExtTextOut(lpRect->left + 2, lpRect->top, ETO_CLIPPED | ETO_OPAQUE, lpRect, lpszText, UINT(nLength), NULL);
        return;
    }
    pDC->ExtTextOut(lpRect->left, lpRect->top, ETO_OPAQUE, lpRect, "", 0, NULL);
    CRect client;
    GetClientRect(&client);
    CRect r(*lpRect);
    r.left += 2;
    if (r.right > client.right) r.right = client.right;
    pDC->DrawText(lpszText, nLength, &r, DT_END_ELLIPSIS);
}
