// CPreviewDC: the printer DC answers every query and keeps the view's mapping; the screen
// DC draws through the same mapping followed by the screen-to-printer ratio and the
// page's place on the screen.
#include <climits>
#include <cstdlib>
#include <numeric>

#include "afxwin.h"
#include "mfc/preview.h"

IMPLEMENT_DYNAMIC(CPreviewDC, CDC)

namespace {

// a * num / den, rounded half away from zero, in 64 bits.
long long scaled(long long a, int num, int den)
{
    long long p = a * num;
    return (p >= 0 ? p + den / 2 : p - den / 2) / den;
}

int clampToInt(long long v) { return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : int(v); }

} // namespace

CPreviewDC::CPreviewDC() : m_nScaleNum(1), m_nScaleDen(1), m_sizeTopLeft(0, 0) { m_bPrinting = TRUE; }

void CPreviewDC::SetAttribDC(HDC hDC)
{
    CDC::SetAttribDC(hDC);
    MirrorMappingMode();
}

void CPreviewDC::SetOutputDC(HDC hDC)
{
    CDC::SetOutputDC(hDC);
    MirrorMappingMode();
}

void CPreviewDC::SetScaleRatio(int nNumerator, int nDenominator)
{
    if (nNumerator <= 0 || nDenominator <= 0) return;
    int divisor = std::gcd(nNumerator, nDenominator);
    m_nScaleNum = nNumerator / divisor;
    m_nScaleDen = nDenominator / divisor;
    MirrorMappingMode();
}

void CPreviewDC::SetTopLeftOffset(CSize topLeft)
{
    m_sizeTopLeft = topLeft;
    MirrorMappingMode();
}

CPoint CPreviewDC::PrinterDPtoScreenDP(CPoint point) const
{
    return CPoint(clampToInt(scaled(point.x, m_nScaleNum, m_nScaleDen) + m_sizeTopLeft.cx),
                  clampToInt(scaled(point.y, m_nScaleNum, m_nScaleDen) + m_sizeTopLeft.cy));
}

// The clip region is kept in device units of the screen, so it stays whatever the view
// does to the mapping.
void CPreviewDC::ClipToPage()
{
    if (m_hDC == NULL || m_hAttribDC == NULL) return;
    CPoint bottomRight =
        PrinterDPtoScreenDP(CPoint(::GetDeviceCaps(m_hAttribDC, HORZRES), ::GetDeviceCaps(m_hAttribDC, VERTRES)));
    ::SetMapMode(m_hDC, MM_TEXT);
    ::SetWindowOrgEx(m_hDC, 0, 0, NULL);
    ::SetViewportOrgEx(m_hDC, 0, 0, NULL);
    ::IntersectClipRect(m_hDC, m_sizeTopLeft.cx, m_sizeTopLeft.cy, bottomRight.x, bottomRight.y);
    MirrorMappingMode();
}

// The screen DC is anisotropic: its window is the printer's, and its viewport the
// printer's scaled by the ratio and moved to the page. Extents are multiplied rather
// than divided where they fit, so no precision is lost to the ratio.
void CPreviewDC::MirrorMappingMode()
{
    if (m_hDC == NULL || m_hAttribDC == NULL || m_hDC == m_hAttribDC) return;
    POINT windowOrg, viewportOrg;
    SIZE windowExt, viewportExt;
    ::GetWindowOrgEx(m_hAttribDC, &windowOrg);
    ::GetWindowExtEx(m_hAttribDC, &windowExt);
    ::GetViewportOrgEx(m_hAttribDC, &viewportOrg);
    ::GetViewportExtEx(m_hAttribDC, &viewportExt);
    ::SetMapMode(m_hDC, MM_ANISOTROPIC);
    long long wx = (long long)windowExt.cx * m_nScaleDen, wy = (long long)windowExt.cy * m_nScaleDen;
    long long vx = (long long)viewportExt.cx * m_nScaleNum, vy = (long long)viewportExt.cy * m_nScaleNum;
    if (std::llabs(wx) > INT_MAX || std::llabs(wy) > INT_MAX || std::llabs(vx) > INT_MAX || std::llabs(vy) > INT_MAX) {
        wx = windowExt.cx;
        wy = windowExt.cy;
        vx = scaled(viewportExt.cx, m_nScaleNum, m_nScaleDen);
        vy = scaled(viewportExt.cy, m_nScaleNum, m_nScaleDen);
        if (vx == 0) vx = viewportExt.cx < 0 ? -1 : 1;
        if (vy == 0) vy = viewportExt.cy < 0 ? -1 : 1;
    }
    ::SetWindowExtEx(m_hDC, int(wx), int(wy), NULL);
    ::SetViewportExtEx(m_hDC, int(vx), int(vy), NULL);
    ::SetWindowOrgEx(m_hDC, windowOrg.x, windowOrg.y, NULL);
    CPoint origin = PrinterDPtoScreenDP(viewportOrg);
    ::SetViewportOrgEx(m_hDC, origin.x, origin.y, NULL);
}

int CPreviewDC::SaveDC()
{
    int level = ::SaveDC(m_hAttribDC);
    if (m_hDC != NULL) ::SaveDC(m_hDC);
    return level;
}

BOOL CPreviewDC::RestoreDC(int nSavedDC)
{
    BOOL result = ::RestoreDC(m_hAttribDC, nSavedDC);
    if (m_hDC != NULL) ::RestoreDC(m_hDC, nSavedDC < 0 ? nSavedDC : -1);
    MirrorMappingMode();
    return result;
}

int CPreviewDC::SetMapMode(int nMapMode)
{
    int old = ::SetMapMode(m_hAttribDC, nMapMode);
    MirrorMappingMode();
    return old;
}

CPoint CPreviewDC::SetViewportOrg(int x, int y)
{
    POINT old = {0, 0};
    ::SetViewportOrgEx(m_hAttribDC, x, y, &old);
    MirrorMappingMode();
    return old;
}

CPoint CPreviewDC::OffsetViewportOrg(int nWidth, int nHeight)
{
    POINT old = {0, 0};
    ::OffsetViewportOrgEx(m_hAttribDC, nWidth, nHeight, &old);
    MirrorMappingMode();
    return old;
}

CSize CPreviewDC::SetViewportExt(int cx, int cy)
{
    SIZE old = {0, 0};
    ::SetViewportExtEx(m_hAttribDC, cx, cy, &old);
    MirrorMappingMode();
    return old;
}

CSize CPreviewDC::SetWindowExt(int cx, int cy)
{
    SIZE old = {0, 0};
    ::SetWindowExtEx(m_hAttribDC, cx, cy, &old);
    MirrorMappingMode();
    return old;
}
