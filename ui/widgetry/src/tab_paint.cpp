// The tab strip's painters: the 3-D look in the top and side orientations and the flat
// look, drawn with one-pixel pens as move-to / line-to polylines (each segment stops one
// pixel short of its end).
#include "widgetry/tab_strip.h"

#include <cstring>
#include <initializer_list>

namespace {

void poly(CDC* dc, CPen& pen, std::initializer_list<CPoint> points)
{
    dc->SelectObject(&pen);
    const CPoint* p = points.begin();
    dc->MoveTo(*p);
    for (++p; p != points.end(); ++p) dc->LineTo(*p);
}

void dot(CDC* dc, CPen& pen, int x, int y) { poly(dc, pen, {CPoint(x, y), CPoint(x + 1, y)}); }

// The device context state both looks paint in (the shadow pen, the bold font when there is
// one, transparent button text), put back as it was when the painting ends.
class StripPaintState {
public:
    StripPaintState(CDC* dc, CPen& pen, CFont* boldFont)
        : dc_(dc), oldPen_(dc->SelectObject(&pen)), oldFont_(boldFont ? dc->SelectObject(boldFont) : NULL),
          oldMode_(dc->SetBkMode(TRANSPARENT)), oldText_(dc->SetTextColor(::GetSysColor(COLOR_BTNTEXT)))
    {
    }
    ~StripPaintState()
    {
        dc_->SetTextColor(oldText_);
        dc_->SetBkMode(oldMode_);
        if (oldFont_) dc_->SelectObject(oldFont_);
        dc_->SelectObject(oldPen_);
    }
    StripPaintState(const StripPaintState&) = delete;
    StripPaintState& operator=(const StripPaintState&) = delete;

private:
    CDC* dc_;
    CPen* oldPen_;
    CFont* oldFont_;
    int oldMode_;
    COLORREF oldText_;
};

} // namespace

void CTabStrip::Paint(CWnd* pOwner, CDC* pDC)
{
    CRect client;
    pOwner->GetClientRect(&client);
    StripPaintState state(pDC, m_penShadow, m_pBoldFont);
    switch (m_nOrientation) {
    case 1: case 2: PaintSide(pDC, client.Width(), client.Height(), true); break;
    case 3: case 4: PaintSide(pDC, client.Width(), client.Height(), false); break;
    default: PaintTop(pDC, client.Width(), client.Height()); break;
    }
}

void CTabStrip::DrawLabel(CDC* pDC, int nIndex, const CRect& rcTab, bool rotated, bool left)
{
    CTabPage* page = Page(nIndex);
    if (!page->m_pszLabel) return;
    CFont* font = nIndex == m_nSelected ? m_pBoldFont : m_pNormalFont;
    CFont* old = font ? pDC->SelectObject(font) : NULL;
    COLORREF oldText = pDC->SetTextColor(::GetSysColor(page->m_bEnabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    int length = int(std::strlen(page->m_pszLabel));
    if (!rotated) {
        CRect r(rcTab.left, m_nMargin + 2, rcTab.right, m_nMargin + m_nTabHeight);
        pDC->DrawText(page->m_pszLabel, length, &r, m_nTextFormat);
    } else {
        CSize size = pDC->GetTextExtent(page->m_pszLabel, length);
        const int m = m_nMargin, t = m_nTabHeight, e = page->m_nLength;
        if (left)
            pDC->TextOut(m + (t - size.cy) / 2 + 1, rcTab.bottom - (e - size.cx) / 2, page->m_pszLabel, length);
        else
            pDC->TextOut(rcTab.right - (t - size.cy) / 2 + 1, rcTab.top + (e - size.cx) / 2, page->m_pszLabel, length);
    }
    pDC->SetTextColor(oldText);
    if (old) pDC->SelectObject(old);
}

void CTabStrip::PaintTop(CDC* dc, int W, int H)
{
    const int m = m_nMargin, t = m_nTabHeight, R = W - m, B = H - m;
    poly(dc, m_penFrame, {CPoint(m, m + t), CPoint(m, B), CPoint(R, B), CPoint(R, m + t - 1)});
    poly(dc, m_penHighlight, {CPoint(m + 1, m + t), CPoint(m + 1, B)});
    poly(dc, m_penHighlight, {CPoint(m + 2, m + t), CPoint(m + 2, B - 1)});
    poly(dc, m_penShadow, {CPoint(m + 2, B - 1), CPoint(R - 1, B - 1), CPoint(R - 1, m + t)});
    poly(dc, m_penShadow, {CPoint(m + 3, B - 2), CPoint(R - 2, B - 2), CPoint(R - 2, m + t + 1)});
    for (int i = 0; i < GetSize(); ++i) {
        CRect tab = TabRect(i, W, H);
        const int x = tab.left, e = Page(i)->m_nLength;
        const bool selected = i == m_nSelected;
        if (selected) poly(dc, m_penFrame, {CPoint(m, m + t), CPoint(x, m + t)});
        poly(dc, m_penFrame, {CPoint(x, m + t), CPoint(x, m + 4), CPoint(x + 4, m), CPoint(x + e - 4, m), CPoint(x + e, m + 4),
                              CPoint(x + e, m + t)});
        if (!selected) {
            poly(dc, m_penHighlight, {CPoint(x + 1, m + t - 1), CPoint(x + 1, m + 4), CPoint(x + 4, m + 1), CPoint(x + e - 3, m + 1)});
            poly(dc, m_penShadow, {CPoint(x + e - 3, m + 2), CPoint(x + e - 1, m + 4), CPoint(x + e - 1, m + t)});
        } else {
            poly(dc, m_penFrame, {CPoint(x + e, m + t), CPoint(R, m + t)});
            poly(dc, m_penHighlight, {CPoint(m + 1, m + t + 1), CPoint(x + 1, m + t + 1), CPoint(x + 1, m + 4),
                                      CPoint(x + 4, m + 1), CPoint(x + e - 3, m + 1)});
            poly(dc, m_penHighlight, {CPoint(x + e - 2, m + t + 1), CPoint(R, m + t + 1)});
            poly(dc, m_penShadow, {CPoint(x + e - 3, m + 2), CPoint(x + e - 1, m + 4), CPoint(x + e - 1, m + t + 2)});
            poly(dc, m_penHighlight, {CPoint(m + 1, m + t + 2), CPoint(x + 2, m + t + 2), CPoint(x + 2, m + 5),
                                      CPoint(x + 5, m + 2), CPoint(x + e - 3, m + 2)});
            poly(dc, m_penHighlight, {CPoint(x + e - 2, m + t + 2), CPoint(R - 1, m + t + 2)});
            poly(dc, m_penHighlight, {CPoint(x + 2, m + 4), CPoint(x + 5, m + 1)});
            poly(dc, m_penShadow, {CPoint(x + e - 4, m + 2), CPoint(x + e - 1, m + 5)});
            poly(dc, m_penShadow, {CPoint(x + e - 4, m + 3), CPoint(x + e - 2, m + 5), CPoint(x + e - 2, m + t + 3)});
        }
        DrawLabel(dc, i, tab, false, false);
    }
}

void CTabStrip::PaintSide(CDC* dc, int W, int H, bool left)
{
    const int m = m_nMargin, t = m_nTabHeight, R = W - m, B = H - m;
    if (m_bPageFrame) {
        if (left) {
            poly(dc, m_penFrame, {CPoint(m + t, B), CPoint(R, B), CPoint(R, m), CPoint(m + t - 1, m)});
            poly(dc, m_penShadow, {CPoint(m + t, B - 1), CPoint(R, B - 1)});
            poly(dc, m_penShadow, {CPoint(m + t, B - 2), CPoint(R - 1, B - 2)});
            poly(dc, m_penShadow, {CPoint(R - 1, B - 1), CPoint(R - 1, m)});
            poly(dc, m_penShadow, {CPoint(R - 2, B - 1), CPoint(R - 2, m + 1)});
            poly(dc, m_penHighlight, {CPoint(R - 2, m + 1), CPoint(m + t + 1, m + 1)});
            poly(dc, m_penHighlight, {CPoint(R - 3, m + 2), CPoint(m + t + 2, m + 2)});
        } else {
            const int edge = W - m - t;
            poly(dc, m_penFrame, {CPoint(edge, B), CPoint(m, B), CPoint(m, m), CPoint(edge - 1, m)});
            poly(dc, m_penShadow, {CPoint(m + 1, B - 1), CPoint(edge, B - 1)});
            poly(dc, m_penShadow, {CPoint(m + 2, B - 2), CPoint(edge, B - 2)});
            poly(dc, m_penShadow, {CPoint(m + 1, B - 1), CPoint(m + 1, m)});
            poly(dc, m_penShadow, {CPoint(m + 2, B - 2), CPoint(m + 2, m + 1)});
            poly(dc, m_penHighlight, {CPoint(m + 2, m + 1), CPoint(edge, m + 1)});
            poly(dc, m_penHighlight, {CPoint(m + 3, m + 2), CPoint(edge, m + 2)});
        }
    }
    for (int i = 0; i < GetSize(); ++i) {
        CRect tab = TabRect(i, W, H);
        const int y0 = tab.top, y1 = tab.bottom;
        const bool selected = i == m_nSelected;
        if (left) {
            poly(dc, m_penFrame, {CPoint(m + t, y1), CPoint(m + 4, y1), CPoint(m, y1 - 4), CPoint(m, y0 + 4), CPoint(m + 4, y0),
                                  CPoint(m + t, y0)});
            poly(dc, m_penShadow, {CPoint(m + t - 1, y1 - 1), CPoint(m + 4, y1 - 1), CPoint(m + 1, y1 - 4)});
            poly(dc, m_penHighlight, {CPoint(m + 1, y1 - 4), CPoint(m + 1, y0 + 3)});
            poly(dc, m_penHighlight, {CPoint(m + 2, y0 + 3), CPoint(m + 4, y0 + 1), CPoint(m + t, y0 + 1)});
            if (selected) {
                // The page's left edge, open where the selected tab joins it.
                poly(dc, m_penFrame, {CPoint(m + t, B), CPoint(m + t, y1)});
                poly(dc, m_penFrame, {CPoint(m + t, y0), CPoint(m + t, m)});
                for (int d = 1; d <= 2; ++d) {
                    poly(dc, m_penHighlight, {CPoint(m + t + d, B - d), CPoint(m + t + d, y1)});
                    poly(dc, m_penHighlight, {CPoint(m + t + d, y0 + 1), CPoint(m + t + d, m + d)});
                }
                poly(dc, m_penHighlight, {CPoint(m + 2, y1 - 5), CPoint(m + 2, y0 + 4)});
                poly(dc, m_penHighlight, {CPoint(m + 3, y0 + 3), CPoint(m + 4, y0 + 2), CPoint(m + t + 1, y0 + 2)});
            }
        } else {
            const int x0 = W - m - t, x1 = W - m;
            poly(dc, m_penFrame, {CPoint(x0, y1), CPoint(x1 - 4, y1), CPoint(x1, y1 - 4), CPoint(x1, y0 + 4), CPoint(x1 - 4, y0),
                                  CPoint(x0, y0)});
            poly(dc, m_penHighlight, {CPoint(x0, y0 + 1), CPoint(x1 - 4, y0 + 1), CPoint(x1 - 2, y0 + 3)});
            poly(dc, m_penShadow, {CPoint(x1 - 1, y0 + 4), CPoint(x1 - 1, y1 - 4), CPoint(x1 - 4, y1 - 1), CPoint(x0, y1 - 1)});
            if (selected) {
                poly(dc, m_penFrame, {CPoint(x0, B), CPoint(x0, y1)});
                poly(dc, m_penFrame, {CPoint(x0, y0), CPoint(x0, m)});
                for (int d = 1; d <= 2; ++d) {
                    poly(dc, m_penShadow, {CPoint(x0 - d, B - d), CPoint(x0 - d, y1)});
                    poly(dc, m_penShadow, {CPoint(x0 - d, y0 + 1), CPoint(x0 - d, m + d)});
                }
                poly(dc, m_penShadow, {CPoint(x1 - 2, y0 + 4), CPoint(x1 - 2, y1 - 5)});
            }
        }
        DrawLabel(dc, i, tab, true, left);
    }
}

void CTabStrip::PaintFlat(CWnd* pOwner, CDC* pDC)
{
    CRect client;
    pOwner->GetClientRect(&client);
    StripPaintState state(pDC, m_penShadow, m_pBoldFont);
    PaintFlatTabs(pDC, client.Width(), client.Height());
}

void CTabStrip::PaintFlatTabs(CDC* dc, int W, int H)
{
    const int m = m_nMargin, t = m_nTabHeight, R = W - m, B = H - m;
    poly(dc, m_penShadow, {CPoint(m, B - 1), CPoint(R - 1, B - 1), CPoint(R - 1, m + t - 2)});
    poly(dc, m_penFrame, {CPoint(m, B), CPoint(R, B), CPoint(R, m + t - 1)});
    poly(dc, m_penHighlight, {CPoint(m + 1, m_nSelected == 0 ? m + t - 2 : m + t - 1), CPoint(m + 1, B - 1)});
    // Flat tabs are laid along the top whatever the orientation.
    int x = m;
    for (int i = 0; i < GetSize(); ++i) {
        const int e = Page(i)->m_nLength;
        if (i != m_nSelected) {
            const int a = i == 0 ? 3 : 1;
            const bool beforeSelected = i + 1 == m_nSelected;
            poly(dc, m_penHighlight, {CPoint(x + a, m + 3), CPoint(x + a, m + t - 2)});
            poly(dc, m_penHighlight, {CPoint(x + a + 1, m + 2), CPoint(x + a + 2, m + 3)});
            poly(dc, m_penHighlight, {CPoint(x + a + 2, m + 1), CPoint(beforeSelected ? x + e : x + e - 2, m + 1)});
            if (!beforeSelected) {
                poly(dc, m_penShadow, {CPoint(x + e - 2, m + 1), CPoint(x + e - 2, m + t - 2)});
                poly(dc, m_penFrame, {CPoint(x + e - 1, m + 3), CPoint(x + e - 1, m + t - 2)});
            }
        } else {
            poly(dc, m_penHighlight, {CPoint(x + 1, m + 1), CPoint(x + 1, m + t - 2)});
            poly(dc, m_penHighlight, {CPoint(x + 2, m), CPoint(x + 3, m + 1)});
            poly(dc, m_penHighlight, {CPoint(x + 3, m - 1), CPoint(x + e - 2, m - 1)});
            poly(dc, m_penShadow, {CPoint(x + e - 2, m - 1), CPoint(x + e - 2, m + t - 1)});
            poly(dc, m_penFrame, {CPoint(x + e - 1, m + 1), CPoint(x + e - 1, m + t)});
            if (x > m) {
                poly(dc, m_penHighlight, {CPoint(x + 1, m + t - 1), CPoint(m + 1, m + t - 1)});
                dot(dc, m_penHighlight, x + 1, m + t - 2);
            }
            poly(dc, m_penHighlight, {CPoint(x + e - 1, m + t - 1), CPoint(R, m + t - 1)});
        }
        DrawLabel(dc, i, CRect(x, m, x + e, m + t), false, false);
        x += e;
    }
}
