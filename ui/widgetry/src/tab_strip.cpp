// The tab strip's records, labels and mnemonics, geometry and fonts.
#include "widgetry/tab_strip.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "widgetry/system_charset.h"

namespace {

// The first '&' that is not the label's last character, or NULL.
char* mnemonicMark(char* label)
{
    if (!label) return NULL;
    for (char* p = label; *p; ++p)
        if (*p == '&' && p[1]) return p;
    return NULL;
}

} // namespace

CTabPage::~CTabPage() { delete[] m_pszLabel; }

void CTabPage::SetLabel(LPCTSTR lpszLabel, int nOrientation)
{
    delete[] m_pszLabel;
    m_pszLabel = NULL;
    m_chMnemonic = 0;
    if (!lpszLabel) return;
    size_t size = std::strlen(lpszLabel) + 1;
    m_pszLabel = new char[size];
    std::memcpy(m_pszLabel, lpszLabel, size);
    char* mark = mnemonicMark(m_pszLabel);
    if (!mark) return;
    m_chMnemonic = char(std::toupper((unsigned char)mark[1]));
    if (nOrientation >= 1 && nOrientation <= 4) std::memmove(mark, mark + 1, std::strlen(mark + 1) + 1);
}

void CTabPage::Measure(CFont* pFont)
{
    if (!m_pWnd || !m_pWnd->m_hWnd || !m_pszLabel || !pFont) return;
    CDC* dc = m_pWnd->GetDC();
    if (!dc) return;
    CFont* old = dc->SelectObject(pFont);
    CSize size = dc->GetTextExtent(m_pszLabel, int(std::strlen(m_pszLabel)));
    dc->SelectObject(old);
    m_pWnd->ReleaseDC(dc);
    m_nLength = std::max(m_nLength, int(size.cx) + 8);
}

CTabStrip::CTabStrip()
{
    m_penFrame.CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_WINDOWFRAME));
    m_penShadow.CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    m_penHighlight.CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
}

CTabStrip::~CTabStrip()
{
    while (GetSize() > 0) {
        delete Page(0);
        RemoveAt(0);
    }
}

void CTabStrip::MeasureTabs()
{
    if (!m_pBoldFont) return;
    for (int i = 0; i < GetSize(); ++i) Page(i)->Measure(m_pBoldFont);
}

CRect CTabStrip::TabRect(int nIndex, int W, int H) const
{
    const int m = m_nMargin, t = m_nTabHeight;
    int start = 0;
    for (int i = 0; i < nIndex; ++i) start += Page(i)->m_nLength;
    const int e = Page(nIndex)->m_nLength;
    switch (m_nOrientation) {
    case 1: return CRect(m, m + start, m + t, m + start + e);
    case 2: return CRect(m, H - m - start - e, m + t, H - m - start);
    case 3: return CRect(W - m - t, m + start, W - m, m + start + e);
    case 4: return CRect(W - m - t, H - m - start - e, W - m, H - m - start);
    default: return CRect(m + start, m, m + start + e, m + t);
    }
}

CRect CTabStrip::PageRect(int W, int H) const
{
    const int m = m_nMargin, t = m_nTabHeight;
    switch (m_nOrientation) {
    case 1: case 2: return CRect(m + t + 5, m + 5, W - m - 5, H - m - 5);
    case 3: case 4: return CRect(m + 5, m + 5, W - m - t - 5, H - m - 5);
    default: return CRect(m + 5, m + t + 5, W - m - 5, H - m - 5);
    }
}

int CTabStrip::HitTest(CPoint point, int W, int H) const
{
    for (int i = 0; i < GetSize(); ++i)
        if (TabRect(i, W, H).PtInRect(point) && Page(i)->m_bEnabled) return i;
    return -1;
}

int CTabStrip::FindMnemonic(UINT ch) const
{
    char wanted = char(std::toupper(int(ch & 0xFF)));
    if (!wanted) return -1;
    for (int i = 0; i < GetSize(); ++i)
        if (Page(i)->m_chMnemonic == wanted && Page(i)->m_bEnabled) return i;
    return -1;
}

void CTabStrip::RemoveMnemonicMarks()
{
    for (int i = 0; i < GetSize(); ++i) {
        char* mark = mnemonicMark(Page(i)->m_pszLabel);
        if (mark) std::memmove(mark, mark + 1, std::strlen(mark + 1) + 1);
    }
}

void CTabStrip::RestoreMnemonicMarks()
{
    for (int i = 0; i < GetSize(); ++i) {
        CTabPage* page = Page(i);
        if (!page->m_chMnemonic || !page->m_pszLabel) continue;
        size_t length = std::strlen(page->m_pszLabel);
        for (size_t k = 0; k + 1 < length; ++k) {
            if (std::toupper((unsigned char)page->m_pszLabel[k]) != (unsigned char)page->m_chMnemonic) continue;
            // The side orientation freed one character of the storage: grow it anyway, so
            // a label given without its mark elsewhere still fits.
            char* label = new char[length + 2];
            std::memcpy(label, page->m_pszLabel, k);
            label[k] = '&';
            std::memcpy(label + k + 1, page->m_pszLabel + k, length - k + 1);
            delete[] page->m_pszLabel;
            page->m_pszLabel = label;
            break;
        }
    }
}

namespace widgetry {
namespace tabs {

void DeleteFonts(CTabStrip& strip)
{
    delete strip.m_pBoldFont;
    delete strip.m_pNormalFont;
    strip.m_pBoldFont = strip.m_pNormalFont = NULL;
}

void CreateFonts(CWnd& owner, CTabStrip& strip)
{
    DeleteFonts(strip);
    CClientDC dc(&owner);
    LOGFONT lf = {};
    lf.lfHeight = -::MulDiv(8, dc.GetDeviceCaps(LOGPIXELSY), 72);
    int o = strip.m_nOrientation;
    bool rotated = o >= 1 && o <= 4;
    lf.lfEscapement = lf.lfOrientation = (o == 1 || o == 2) ? 900 : (o == 3 || o == 4) ? -900 : 0;
    lf.lfCharSet = SystemCharset();
    lf.lfOutPrecision = 0;
    lf.lfClipPrecision = 0x12;
    lf.lfQuality = 0;
    lf.lfPitchAndFamily = rotated ? 0x24 : 0x20;
    std::strcpy(lf.lfFaceName, "Arial");
    lf.lfWeight = FW_NORMAL;
    strip.m_pNormalFont = new CFont;
    strip.m_pNormalFont->CreateFontIndirect(&lf);
    lf.lfWeight = FW_BOLD;
    strip.m_pBoldFont = new CFont;
    strip.m_pBoldFont->CreateFontIndirect(&lf);
    strip.MeasureTabs();
}

void LayoutPages(CTabStrip& strip, int W, int H)
{
    CRect r = strip.PageRect(W, H);
    for (int i = 0; i < strip.GetSize(); ++i) {
        CWnd* page = strip.Page(i)->m_pWnd;
        if (page && page->m_hWnd)
            page->SetWindowPos(NULL, r.left, r.top, std::max(0, r.Width()), std::max(0, r.Height()),
                               SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void ResizePages(CTabStrip& strip, int W, int H)
{
    CRect r = strip.PageRect(W, H);
    for (int i = 0; i < strip.GetSize(); ++i) {
        CWnd* page = strip.Page(i)->m_pWnd;
        if (page && page->m_hWnd)
            page->SetWindowPos(NULL, 0, 0, std::max(0, r.Width()), std::max(0, r.Height()),
                               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void PaintStrip(CWnd& owner, CDC* pDC, CTabStrip& strip, BOOL& bThreeD)
{
    if (!bThreeD && strip.m_nOrientation == 1) bThreeD = TRUE;
    // The flat look has top tabs only: side strips keep the 3-D look, where their pages
    // and hit tests are.
    if (bThreeD || (strip.m_nOrientation >= 1 && strip.m_nOrientation <= 4)) strip.Paint(&owner, pDC);
    else strip.PaintFlat(&owner, pDC);
}

void EraseBackground(CDC* pDC)
{
    CRect box;
    pDC->GetClipBox(&box);
    CBrush brush(::GetSysColor(COLOR_BTNFACE));
    CBrush* old = pDC->SelectObject(&brush);
    pDC->PatBlt(box.left, box.top, box.Width(), box.Height(), PATCOPY);
    pDC->SelectObject(old);
}

void InvalidateIfVisible(CWnd& owner)
{
    if (owner.m_hWnd && owner.IsWindowVisible()) owner.Invalidate();
}

bool SetOrientation(CTabStrip& strip, int nOrientation)
{
    if (nOrientation < 1 || nOrientation > 4) nOrientation = 0;
    if (nOrientation == strip.m_nOrientation) return false;
    strip.m_nOrientation = nOrientation;
    if (nOrientation == 0) strip.RestoreMnemonicMarks();
    else strip.RemoveMnemonicMarks();
    return true;
}

int SysCommandPage(const CTabStrip& strip, UINT nCode, LPARAM lParam)
{
    if ((nCode & 0xFFF0) != SC_KEYMENU || DWORD(lParam) >= 0x10000) return -1;
    return strip.FindMnemonic(UINT(lParam));
}

} // namespace tabs
} // namespace widgetry
