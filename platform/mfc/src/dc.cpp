// CDC: the device-context wrapper and its handle map. Drawing goes to the output DC,
// queries to the attribute DC; state that both must share (mapping, colours, objects)
// is set on both when they differ.
#include "afxwin.h"
#include "handle_map.h"
#include "safe_handles.h"

IMPLEMENT_DYNCREATE(CDC, CObject)

namespace mfc {

HandleMap& dcMap()
{
    static thread_local HandleMap map(
        [](HANDLE h) -> CObject* {
            CDC* dc = new CDC;
            dc->m_hDC = dc->m_hAttribDC = static_cast<HDC>(h);
            return dc;
        },
        [](CObject* o) {
            CDC* dc = static_cast<CDC*>(o);
            dc->m_hDC = dc->m_hAttribDC = NULL;
        });
    return map;
}

} // namespace mfc

using mfc::dcMap;

CDC::~CDC()
{
    if (m_hDC != NULL) ::DeleteDC(Detach());
}

HDC CDC::GetSafeHdc() const { return reinterpret_cast<uintptr_t>(this) == 0 ? NULL : m_hDC; }
CDC* PASCAL CDC::FromHandle(HDC hDC) { return static_cast<CDC*>(dcMap().fromHandle(hDC)); }
void PASCAL CDC::DeleteTempMap() { dcMap().deleteTemporaries(); }

BOOL CDC::Attach(HDC hDC)
{
    if (hDC == NULL || m_hDC != NULL) return FALSE;
    m_hDC = hDC;
    dcMap().setPermanent(hDC, this);
    SetAttribDC(m_hDC);
    return TRUE;
}

HDC CDC::Detach()
{
    HDC hDC = m_hDC;
    if (hDC != NULL && dcMap().lookupPermanent(hDC) == this) dcMap().removePermanent(hDC);
    ReleaseAttribDC();
    ReleaseOutputDC();
    return hDC;
}

void CDC::SetAttribDC(HDC hDC) { m_hAttribDC = hDC; }
void CDC::SetOutputDC(HDC hDC) { m_hDC = hDC; }
void CDC::ReleaseAttribDC() { m_hAttribDC = NULL; }
void CDC::ReleaseOutputDC() { m_hDC = NULL; }
CWnd* CDC::GetWindow() const { return CWnd::FromHandle(::WindowFromDC(m_hDC)); }

BOOL CDC::CreateDC(LPCTSTR driver, LPCTSTR device, LPCTSTR output, const void* init)
{
    return Attach(::CreateDC(driver, device, output, init));
}
BOOL CDC::CreateIC(LPCTSTR driver, LPCTSTR device, LPCTSTR output, const void* init)
{
    return Attach(::CreateIC(driver, device, output, init));
}
BOOL CDC::CreateCompatibleDC(CDC* pDC) { return Attach(::CreateCompatibleDC(mfc::hdcOf(pDC))); }
BOOL CDC::DeleteDC()
{
    if (m_hDC == NULL) return FALSE;
    return ::DeleteDC(Detach());
}

// The two DCs are saved together; the attribute DC's level is the answer.
int CDC::SaveDC()
{
    int level = 0;
    if (m_hAttribDC != NULL) level = ::SaveDC(m_hAttribDC);
    if (m_hDC != m_hAttribDC && ::SaveDC(m_hDC) != 0) level = -1;
    return level;
}

BOOL CDC::RestoreDC(int nSavedDC)
{
    BOOL result = TRUE;
    if (m_hDC != m_hAttribDC) result = ::RestoreDC(m_hDC, nSavedDC);
    if (m_hAttribDC != NULL) result = ::RestoreDC(m_hAttribDC, nSavedDC) && result;
    return result;
}

int CDC::GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hAttribDC, nIndex); }

namespace {
// Selects into both DCs; the object that was in the output DC (else the attribute DC)
// comes back.
HGDIOBJ selectBoth(HDC output, HDC attrib, HGDIOBJ object)
{
    HGDIOBJ old = NULL;
    if (output != attrib && output != NULL) old = ::SelectObject(output, object);
    if (attrib != NULL) {
        HGDIOBJ previous = ::SelectObject(attrib, object);
        if (old == NULL) old = previous;
    }
    return old;
}
} // namespace

CPen* CDC::SelectObject(CPen* pPen)
{
    return static_cast<CPen*>(CGdiObject::FromHandle(selectBoth(m_hDC, m_hAttribDC, mfc::handleOf(pPen))));
}
CBrush* CDC::SelectObject(CBrush* pBrush)
{
    return static_cast<CBrush*>(CGdiObject::FromHandle(selectBoth(m_hDC, m_hAttribDC, mfc::handleOf(pBrush))));
}
CFont* CDC::SelectObject(CFont* pFont)
{
    return static_cast<CFont*>(CGdiObject::FromHandle(selectBoth(m_hDC, m_hAttribDC, mfc::handleOf(pFont))));
}
CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    return static_cast<CBitmap*>(CGdiObject::FromHandle(selectBoth(m_hDC, m_hAttribDC, mfc::handleOf(pBitmap))));
}
CGdiObject* CDC::SelectObject(CGdiObject* pObject)
{
    return CGdiObject::FromHandle(selectBoth(m_hDC, m_hAttribDC, mfc::handleOf(pObject)));
}
// A region is copied into the clip region: the answer is the region's kind.
int CDC::SelectObject(CRgn* pRgn) { return SelectClipRgn(pRgn); }
CGdiObject* CDC::SelectStockObject(int nIndex)
{
    return CGdiObject::FromHandle(selectBoth(m_hDC, m_hAttribDC, ::GetStockObject(nIndex)));
}
CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground)
{
    HPALETTE palette = static_cast<HPALETTE>(mfc::handleOf(pPalette));
    if (m_hDC != m_hAttribDC && m_hAttribDC != NULL) ::SelectPalette(m_hAttribDC, palette, bForceBackground);
    return CPalette::FromHandle(::SelectPalette(m_hDC, palette, bForceBackground));
}
UINT CDC::RealizePalette() { return ::RealizePalette(m_hDC); }
CPen* CDC::GetCurrentPen() const { return CPen::FromHandle(static_cast<HPEN>(::GetCurrentObject(m_hDC, OBJ_PEN))); }
CBrush* CDC::GetCurrentBrush() const
{
    return CBrush::FromHandle(static_cast<HBRUSH>(::GetCurrentObject(m_hDC, OBJ_BRUSH)));
}
CFont* CDC::GetCurrentFont() const { return CFont::FromHandle(static_cast<HFONT>(::GetCurrentObject(m_hDC, OBJ_FONT))); }
CBitmap* CDC::GetCurrentBitmap() const
{
    return CBitmap::FromHandle(static_cast<HBITMAP>(::GetCurrentObject(m_hDC, OBJ_BITMAP)));
}
CPalette* CDC::GetCurrentPalette() const
{
    return CPalette::FromHandle(static_cast<HPALETTE>(::GetCurrentObject(m_hDC, OBJ_PAL)));
}

namespace {
// Sets an attribute on both DCs; the output DC's previous value is the answer.
template <class Set>
auto onBoth(HDC output, HDC attrib, Set set)
{
    if (output != attrib && attrib != NULL) set(attrib);
    return set(output);
}
} // namespace

COLORREF CDC::SetBkColor(COLORREF c) { return onBoth(m_hDC, m_hAttribDC, [&](HDC h) { return ::SetBkColor(h, c); }); }
COLORREF CDC::GetBkColor() const { return ::GetBkColor(m_hAttribDC); }
int CDC::SetBkMode(int m) { return onBoth(m_hDC, m_hAttribDC, [&](HDC h) { return ::SetBkMode(h, m); }); }
int CDC::GetBkMode() const { return ::GetBkMode(m_hAttribDC); }
COLORREF CDC::SetTextColor(COLORREF c) { return onBoth(m_hDC, m_hAttribDC, [&](HDC h) { return ::SetTextColor(h, c); }); }
COLORREF CDC::GetTextColor() const { return ::GetTextColor(m_hAttribDC); }
int CDC::SetROP2(int m) { return onBoth(m_hDC, m_hAttribDC, [&](HDC h) { return ::SetROP2(h, m); }); }
int CDC::GetROP2() const { return ::GetROP2(m_hAttribDC); }
int CDC::SetPolyFillMode(int m) { return onBoth(m_hDC, m_hAttribDC, [&](HDC h) { return ::SetPolyFillMode(h, m); }); }
int CDC::GetPolyFillMode() const { return ::GetPolyFillMode(m_hAttribDC); }
int CDC::SetStretchBltMode(int m)
{
    return onBoth(m_hDC, m_hAttribDC, [&](HDC h) { return ::SetStretchBltMode(h, m); });
}
UINT CDC::SetTextAlign(UINT f) { return onBoth(m_hDC, m_hAttribDC, [&](HDC h) { return ::SetTextAlign(h, f); }); }
UINT CDC::GetTextAlign() const { return ::GetTextAlign(m_hAttribDC); }
int CDC::SetTextCharacterExtra(int e)
{
    return onBoth(m_hDC, m_hAttribDC, [&](HDC h) { return ::SetTextCharacterExtra(h, e); });
}
CPoint CDC::SetBrushOrg(int x, int y)
{
    POINT old = {0, 0};
    ::SetBrushOrgEx(m_hDC, x, y, &old);
    return old;
}

int CDC::SetMapMode(int m) { return onBoth(m_hDC, m_hAttribDC, [&](HDC h) { return ::SetMapMode(h, m); }); }
int CDC::GetMapMode() const { return ::GetMapMode(m_hAttribDC); }

#define POINT_ON_BOTH(fn, a, b)                                               \
    POINT old = {0, 0};                                                       \
    if (m_hDC != m_hAttribDC && m_hAttribDC != NULL) ::fn(m_hAttribDC, a, b, NULL); \
    ::fn(m_hDC, a, b, &old);                                                  \
    return old

CPoint CDC::SetViewportOrg(int x, int y) { POINT_ON_BOTH(SetViewportOrgEx, x, y); }
CPoint CDC::OffsetViewportOrg(int w, int h) { POINT_ON_BOTH(OffsetViewportOrgEx, w, h); }
CPoint CDC::SetWindowOrg(int x, int y) { POINT_ON_BOTH(SetWindowOrgEx, x, y); }
CPoint CDC::OffsetWindowOrg(int w, int h) { POINT_ON_BOTH(OffsetWindowOrgEx, w, h); }
#undef POINT_ON_BOTH

#define SIZE_ON_BOTH(fn, a, b)                                                \
    SIZE old = {0, 0};                                                        \
    if (m_hDC != m_hAttribDC && m_hAttribDC != NULL) ::fn(m_hAttribDC, a, b, NULL); \
    ::fn(m_hDC, a, b, &old);                                                  \
    return old

CSize CDC::SetViewportExt(int cx, int cy) { SIZE_ON_BOTH(SetViewportExtEx, cx, cy); }
CSize CDC::SetWindowExt(int cx, int cy) { SIZE_ON_BOTH(SetWindowExtEx, cx, cy); }
#undef SIZE_ON_BOTH

CPoint CDC::GetViewportOrg() const
{
    POINT p;
    ::GetViewportOrgEx(m_hAttribDC, &p);
    return p;
}
CPoint CDC::GetWindowOrg() const
{
    POINT p;
    ::GetWindowOrgEx(m_hAttribDC, &p);
    return p;
}
CSize CDC::GetViewportExt() const
{
    SIZE s;
    ::GetViewportExtEx(m_hAttribDC, &s);
    return s;
}
CSize CDC::GetWindowExt() const
{
    SIZE s;
    ::GetWindowExtEx(m_hAttribDC, &s);
    return s;
}

void CDC::DPtoLP(LPPOINT p, int n) const { ::DPtoLP(m_hAttribDC, p, n); }
void CDC::DPtoLP(LPRECT r) const { ::DPtoLP(m_hAttribDC, reinterpret_cast<LPPOINT>(r), 2); }
void CDC::LPtoDP(LPPOINT p, int n) const { ::LPtoDP(m_hAttribDC, p, n); }
void CDC::LPtoDP(LPRECT r) const { ::LPtoDP(m_hAttribDC, reinterpret_cast<LPPOINT>(r), 2); }

// A size converts as the distance between two converted points, keeping its sign.
void CDC::DPtoLP(LPSIZE s) const
{
    POINT p[2] = {{0, 0}, {s->cx, s->cy}};
    ::DPtoLP(m_hAttribDC, p, 2);
    s->cx = p[1].x - p[0].x;
    s->cy = p[1].y - p[0].y;
}
void CDC::LPtoDP(LPSIZE s) const
{
    POINT p[2] = {{0, 0}, {s->cx, s->cy}};
    ::LPtoDP(m_hAttribDC, p, 2);
    s->cx = p[1].x - p[0].x;
    s->cy = p[1].y - p[0].y;
}
