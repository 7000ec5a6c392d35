// CDC: region fills, visibility tests, tabbed and grey text and driver escapes, each on
// the output DC except the visibility tests, which ask the attribute DC.
#include "afxwin.h"

BOOL CDC::FillRgn(CRgn* pRgn, CBrush* pBrush)
{
    return ::FillRgn(m_hDC, pRgn ? static_cast<HRGN>(pRgn->GetSafeHandle()) : NULL,
                     pBrush ? static_cast<HBRUSH>(pBrush->GetSafeHandle()) : NULL);
}

BOOL CDC::PtVisible(int x, int y) const { return ::PtVisible(m_hAttribDC, x, y); }

BOOL CDC::RectVisible(LPCRECT lpRect) const { return ::RectVisible(m_hAttribDC, lpRect); }

CSize CDC::TabbedTextOut(int x, int y, LPCTSTR s, int n, int nTabs, LPINT tabs, int origin)
{
    LONG extent = ::TabbedTextOut(m_hDC, x, y, s, n, nTabs, tabs, origin);
    return CSize(LOWORD(extent), HIWORD(extent));
}

BOOL CDC::GrayString(CBrush* pBrush, BOOL(CALLBACK* output)(HDC, LPARAM, int), LPARAM data, int n, int x, int y,
                     int w, int h)
{
    return ::GrayString(m_hDC, pBrush ? static_cast<HBRUSH>(pBrush->GetSafeHandle()) : NULL, output, data, n, x, y,
                        w, h);
}

int CDC::Escape(int nEscape, int nCount, LPCSTR in, LPVOID out) { return ::Escape(m_hDC, nEscape, nCount, in, out); }
