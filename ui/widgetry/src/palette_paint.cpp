// Painting of a palette: its caption and close box, its buttons through the layout walk,
// and the move and resize frames drawn on the screen with an inverting pattern (drawn
// twice, they leave the screen as it was).
#include "widgetry/palette_toolbar.h"
#include "palette_caption.h"

namespace {

void frame(CDC* pDC, const CRect& rect, COLORREF colour)
{
    CBrush brush(colour);
    pDC->FrameRect(&rect, &brush);
}

// A bar of the inverting pattern on the screen.
void invertBar(HDC screen, int x, int y, int w, int h)
{
    if (w > 0 && h > 0) ::PatBlt(screen, x, y, w, h, PATINVERT);
}

// Four bars along the inside of a screen rectangle.
void invertFrame(const RECT& r, int cx, int cy)
{
    HDC screen = ::GetDC(NULL);
    HGDIOBJ old = ::SelectObject(screen, ::GetStockObject(GRAY_BRUSH));
    int w = r.right - r.left, h = r.bottom - r.top;
    invertBar(screen, r.left, r.top, w, cy);
    invertBar(screen, r.left, r.bottom - cy, w, cy);
    invertBar(screen, r.left, r.top + cy, cx, h - 2 * cy);
    invertBar(screen, r.right - cx, r.top + cy, cx, h - 2 * cy);
    ::SelectObject(screen, old);
    ::ReleaseDC(NULL, screen);
}
} // namespace

void CPaletteToolBar::DoPaint(CDC* pDC)
{
    CControlBar::DoPaint(pDC);
    if (m_bFloating && m_bCaption) {
        CRect client;
        GetClientRect(&client);
        COLORREF frameColour = ::GetSysColor(COLOR_WINDOWFRAME);
        frame(pDC, client, frameColour);
        CRect caption(client.left, client.top, client.right, client.top + widgetry::kPaletteCaptionHeight);
        frame(pDC, caption, frameColour);
        CRect inside = caption;
        inside.DeflateRect(1, 1);
        pDC->FillSolidRect(&inside, ::GetSysColor(COLOR_ACTIVECAPTION));
        CFont font;
        font.CreateFont(-11, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS, 18,
                        DEFAULT_QUALITY, 0x20, NULL);
        CFont* oldFont = pDC->SelectObject(&font);
        UINT oldAlign = pDC->SetTextAlign(TA_CENTER);
        COLORREF oldColour = pDC->SetTextColor(RGB(255, 255, 255));
        int oldMode = pDC->SetBkMode(TRANSPARENT);
        CRect area = caption;
        if (m_bCloseBox) area.left += 15;
        SIZE text{0, 0};
        ::GetTextExtentPoint32(pDC->m_hAttribDC != NULL ? pDC->m_hAttribDC : pDC->m_hDC, m_strCaption,
                               m_strCaption.GetLength(), &text);
        if (text.cx < area.Width() && text.cy < widgetry::kPaletteCaptionHeight)
            pDC->TextOut((area.left + area.right) / 2, (widgetry::kPaletteCaptionHeight - text.cy) / 2, m_strCaption);
        pDC->SetBkMode(oldMode);
        pDC->SetTextColor(oldColour);
        pDC->SetTextAlign(oldAlign);
        pDC->SelectObject(oldFont);
        if (m_bCloseBox) DrawCloseBox(pDC, FALSE);
    }
    if (m_hbmImageWell == NULL) return;
    DrawState ds;
    if (!PrepareDrawButton(ds)) return;
    CRect clip;
    pDC->GetClipBox(&clip);
    std::vector<CRect> rects;
    if (m_bFloating) rects = itemRects();
    for (int i = 0; i < m_nCount; ++i) {
        const AFX_OLDTBBUTTON* entry = _GetButtonPtr(i);
        bool separator = (entry->nStyle & TBBS_SEPARATOR) != 0;
        if (separator && (!m_bGrid || !m_bFloating)) continue;
        if (entry->nID != 0 && ::GetDlgItem(m_hWnd, int(entry->nID)) != NULL) continue;
        CRect item;
        if (m_bFloating)
            item = rects[size_t(i)];
        else
            GetItemRect(i, &item);
        CRect visible;
        if (!visible.IntersectRect(&item, &clip)) continue;
        DrawButton(pDC, item.left, item.top, entry->iImage, entry->nStyle);
    }
    EndDrawButton(ds);
}

void CPaletteToolBar::DrawCloseBox(CDC* pDC, BOOL bPressed)
{
    COLORREF face = ::GetSysColor(bPressed ? COLOR_BTNSHADOW : COLOR_BTNFACE);
    COLORREF windowFrame = ::GetSysColor(COLOR_WINDOWFRAME);
    COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    COLORREF white = RGB(255, 255, 255);
    CRect box(0, 0, 16, 15);
    pDC->FillSolidRect(&box, face);
    frame(pDC, box, windowFrame);
    frame(pDC, CRect(5, 7, 12, 10), bPressed ? white : shadow);
    frame(pDC, CRect(4, 6, 11, 9), bPressed ? white : windowFrame);
    pDC->FillSolidRect(CRect(5, 7, 10, 8), bPressed ? shadow : white);
}

void CPaletteToolBar::DrawMoveFrame(CPoint point)
{
    CRect window;
    GetWindowRect(&window);
    CRect outline(CPoint(point.x - m_ptDragOffset.x, point.y - m_ptDragOffset.y), CSize(window.Width() + 2, window.Height() + 2));
    invertFrame(outline, 2, 2);
}

void CPaletteToolBar::DrawResizeFrame(const RECT& rect, BOOL bThick)
{
    if (bThick) {
        invertFrame(rect, ::GetSystemMetrics(SM_CXFRAME) - 1, ::GetSystemMetrics(SM_CYFRAME) - 1);
        return;
    }
    HDC screen = ::GetDC(NULL);
    ::DrawFocusRect(screen, &rect);
    ::ReleaseDC(NULL, screen);
}
