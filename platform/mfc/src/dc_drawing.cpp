// CDC's drawing, clipping, text, metafile and printing members.
#include "afxwin.h"
#include "safe_handles.h"

int CDC::GetClipBox(LPRECT r) const { return ::GetClipBox(m_hDC, r); }
int CDC::SelectClipRgn(CRgn* pRgn)
{
    HRGN region = static_cast<HRGN>(mfc::handleOf(pRgn));
    if (m_hDC != m_hAttribDC && m_hAttribDC != NULL) ::SelectClipRgn(m_hAttribDC, region);
    return ::SelectClipRgn(m_hDC, region);
}
int CDC::IntersectClipRect(int x1, int y1, int x2, int y2)
{
    if (m_hDC != m_hAttribDC && m_hAttribDC != NULL) ::IntersectClipRect(m_hAttribDC, x1, y1, x2, y2);
    return ::IntersectClipRect(m_hDC, x1, y1, x2, y2);
}
int CDC::IntersectClipRect(LPCRECT r) { return IntersectClipRect(r->left, r->top, r->right, r->bottom); }
int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2)
{
    if (m_hDC != m_hAttribDC && m_hAttribDC != NULL) ::ExcludeClipRect(m_hAttribDC, x1, y1, x2, y2);
    return ::ExcludeClipRect(m_hDC, x1, y1, x2, y2);
}
int CDC::ExcludeClipRect(LPCRECT r) { return ExcludeClipRect(r->left, r->top, r->right, r->bottom); }

CPoint CDC::MoveTo(int x, int y)
{
    POINT old = {0, 0};
    if (m_hDC != m_hAttribDC && m_hAttribDC != NULL) ::MoveToEx(m_hAttribDC, x, y, &old);
    ::MoveToEx(m_hDC, x, y, m_hDC != m_hAttribDC && m_hAttribDC != NULL ? NULL : &old);
    return old;
}
CPoint CDC::GetCurrentPosition() const
{
    POINT p;
    ::GetCurrentPositionEx(m_hAttribDC, &p);
    return p;
}
BOOL CDC::LineTo(int x, int y)
{
    if (m_hDC != m_hAttribDC && m_hAttribDC != NULL) ::MoveToEx(m_hAttribDC, x, y, NULL);
    return ::LineTo(m_hDC, x, y);
}
BOOL CDC::Polyline(LPPOINT p, int n) { return ::Polyline(m_hDC, p, n); }
BOOL CDC::Polygon(LPPOINT p, int n) { return ::Polygon(m_hDC, p, n); }
BOOL CDC::PolyPolygon(LPPOINT p, LPINT counts, int n) { return ::PolyPolygon(m_hDC, p, counts, n); }
BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) { return ::Rectangle(m_hDC, x1, y1, x2, y2); }
BOOL CDC::Rectangle(LPCRECT r) { return ::Rectangle(m_hDC, r->left, r->top, r->right, r->bottom); }
BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) { return ::RoundRect(m_hDC, x1, y1, x2, y2, x3, y3); }
BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) { return ::Ellipse(m_hDC, x1, y1, x2, y2); }
BOOL CDC::Ellipse(LPCRECT r) { return ::Ellipse(m_hDC, r->left, r->top, r->right, r->bottom); }
BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return ::Arc(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}
BOOL CDC::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return ::Chord(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}
BOOL CDC::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return ::Pie(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}
void CDC::FillRect(LPCRECT r, CBrush* pBrush) { ::FillRect(m_hDC, r, static_cast<HBRUSH>(mfc::handleOf(pBrush))); }
void CDC::FrameRect(LPCRECT r, CBrush* pBrush) { ::FrameRect(m_hDC, r, static_cast<HBRUSH>(mfc::handleOf(pBrush))); }
void CDC::InvertRect(LPCRECT r) { ::InvertRect(m_hDC, r); }

// An opaque text output of nothing fills the rectangle in one colour without a brush.
void CDC::FillSolidRect(LPCRECT r, COLORREF clr)
{
    COLORREF old = ::SetBkColor(m_hDC, clr);
    ::ExtTextOut(m_hDC, 0, 0, ETO_OPAQUE, r, NULL, 0, NULL);
    ::SetBkColor(m_hDC, old);
}
void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr)
{
    RECT r = {x, y, x + cx, y + cy};
    FillSolidRect(&r, clr);
}
void CDC::Draw3dRect(LPCRECT r, COLORREF topLeft, COLORREF bottomRight)
{
    Draw3dRect(r->left, r->top, r->right - r->left, r->bottom - r->top, topLeft, bottomRight);
}
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight)
{
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    FillSolidRect(x + cx, y, -1, cy, bottomRight);
    FillSolidRect(x, y + cy, cx, -1, bottomRight);
}
void CDC::DrawFocusRect(LPCRECT r) { ::DrawFocusRect(m_hDC, r); }
BOOL CDC::DrawEdge(LPRECT r, UINT edge, UINT flags) { return ::DrawEdge(m_hDC, r, edge, flags); }
COLORREF CDC::SetPixel(int x, int y, COLORREF c) { return ::SetPixel(m_hDC, x, y, c); }
COLORREF CDC::GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }

BOOL CDC::PatBlt(int x, int y, int w, int h, DWORD rop) { return ::PatBlt(m_hDC, x, y, w, h, rop); }
BOOL CDC::DrawIcon(int x, int y, HICON hIcon) { return ::DrawIcon(m_hDC, x, y, hIcon); }
BOOL CDC::BitBlt(int x, int y, int w, int h, CDC* src, int xSrc, int ySrc, DWORD rop)
{
    return ::BitBlt(m_hDC, x, y, w, h, mfc::hdcOf(src), xSrc, ySrc, rop);
}
BOOL CDC::StretchBlt(int x, int y, int w, int h, CDC* src, int xSrc, int ySrc, int wSrc, int hSrc, DWORD rop)
{
    return ::StretchBlt(m_hDC, x, y, w, h, mfc::hdcOf(src), xSrc, ySrc, wSrc, hSrc, rop);
}

BOOL CDC::TextOut(int x, int y, LPCTSTR s, int n) { return ::TextOut(m_hDC, x, y, s, n); }
BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT r, LPCTSTR s, UINT n, LPINT dx)
{
    return ::ExtTextOut(m_hDC, x, y, options, r, s, n, dx);
}
int CDC::DrawText(LPCTSTR s, int n, LPRECT r, UINT format) { return ::DrawText(m_hDC, s, n, r, format); }
CSize CDC::GetTextExtent(LPCTSTR s, int n) const
{
    SIZE size = {0, 0};
    ::GetTextExtentPoint32(m_hAttribDC, s, n, &size);
    return size;
}
CSize CDC::GetOutputTextExtent(LPCTSTR s, int n) const
{
    SIZE size = {0, 0};
    ::GetTextExtentPoint32(m_hDC, s, n, &size);
    return size;
}
BOOL CDC::GetTextMetrics(LPTEXTMETRIC tm) const { return ::GetTextMetrics(m_hAttribDC, tm); }
BOOL CDC::GetOutputTextMetrics(LPTEXTMETRIC tm) const { return ::GetTextMetrics(m_hDC, tm); }
BOOL CDC::GetCharWidth(UINT first, UINT last, LPINT widths) const { return ::GetCharWidth(m_hAttribDC, first, last, widths); }
int CDC::GetTextFace(int n, LPTSTR face) const { return ::GetTextFace(m_hAttribDC, n, face); }
int CDC::GetTextFace(CString& rString) const
{
    char face[LF_FACESIZE] = "";
    int n = ::GetTextFace(m_hAttribDC, LF_FACESIZE, face);
    rString = face;
    return n;
}

BOOL CDC::PlayMetaFile(HMETAFILE hMF) { return ::PlayMetaFile(m_hDC, hMF); }
BOOL CDC::PlayMetaFile(HENHMETAFILE hEnhMetaFile, LPCRECT lpBounds) { return ::PlayEnhMetaFile(m_hDC, hEnhMetaFile, lpBounds); }

int CDC::StartDoc(LPDOCINFO info) { return ::StartDoc(m_hDC, info); }
int CDC::SetAbortProc(BOOL(CALLBACK* lpfn)(HDC, int)) { return ::SetAbortProc(m_hDC, lpfn); }
BOOL CDC::ResetDC(const DEVMODE* lpDevMode) { return ::ResetDC(m_hAttribDC, lpDevMode) != NULL; }
int CDC::StartPage() { return ::StartPage(m_hDC); }
int CDC::EndPage() { return ::EndPage(m_hDC); }
int CDC::EndDoc() { return ::EndDoc(m_hDC); }
int CDC::AbortDoc() { return ::AbortDoc(m_hDC); }
