// The GDI object wrappers and their handle map.
#include <cstdlib>

#include "afxwin.h"
#include "handle_map.h"
#include "safe_handles.h"

IMPLEMENT_DYNCREATE(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)
IMPLEMENT_DYNAMIC(CPalette, CGdiObject)

namespace mfc {

// A temporary wrapper is of the class of its object's type, so that a caller may use the
// members of that class on it.
HandleMap& gdiMap()
{
    static thread_local HandleMap map(
        [](HANDLE h) -> CObject* {
            CGdiObject* object;
            switch (::GetObjectType(h)) {
            case OBJ_PEN:
            case OBJ_EXTPEN: object = new CPen; break;
            case OBJ_BRUSH: object = new CBrush; break;
            case OBJ_FONT: object = new CFont; break;
            case OBJ_BITMAP: object = new CBitmap; break;
            case OBJ_REGION: object = new CRgn; break;
            case OBJ_PAL: object = new CPalette; break;
            default: object = new CGdiObject; break;
            }
            object->m_hObject = h;
            return object;
        },
        [](CObject* o) { static_cast<CGdiObject*>(o)->m_hObject = NULL; });
    return map;
}

} // namespace mfc

using mfc::gdiMap;

CGdiObject::~CGdiObject() { DeleteObject(); }

HGDIOBJ CGdiObject::GetSafeHandle() const { return reinterpret_cast<uintptr_t>(this) == 0 ? NULL : m_hObject; }

CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject) { return static_cast<CGdiObject*>(gdiMap().fromHandle(hObject)); }

void PASCAL CGdiObject::DeleteTempMap() { gdiMap().deleteTemporaries(); }

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    if (hObject == NULL || m_hObject != NULL) return FALSE;
    m_hObject = hObject;
    gdiMap().setPermanent(hObject, this);
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ hObject = m_hObject;
    if (hObject != NULL && gdiMap().lookupPermanent(hObject) == this) gdiMap().removePermanent(hObject);
    m_hObject = NULL;
    return hObject;
}

BOOL CGdiObject::DeleteObject()
{
    if (m_hObject == NULL) return FALSE;
    return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const { return ::GetObject(m_hObject, nCount, lpObject); }
UINT CGdiObject::GetObjectType() const { return UINT(::GetObjectType(m_hObject)); }
// Stock objects are never deleted by the system: DeleteObject on them does nothing.
BOOL CGdiObject::CreateStockObject(int nIndex) { return Attach(::GetStockObject(nIndex)); }

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor)
{
    if (!CreatePen(nPenStyle, nWidth, crColor)) AfxThrowResourceException();
}
BOOL CPen::CreatePen(int style, int width, COLORREF colour) { return Attach(::CreatePen(style, width, colour)); }
BOOL CPen::CreatePenIndirect(LPLOGPEN lpLogPen) { return Attach(::CreatePenIndirect(lpLogPen)); }

CBrush::CBrush(COLORREF crColor)
{
    if (!CreateSolidBrush(crColor)) AfxThrowResourceException();
}
CBrush::CBrush(int nIndex, COLORREF crColor)
{
    if (!CreateHatchBrush(nIndex, crColor)) AfxThrowResourceException();
}
CBrush::CBrush(CBitmap* pBitmap)
{
    if (!CreatePatternBrush(pBitmap)) AfxThrowResourceException();
}
BOOL CBrush::CreateSolidBrush(COLORREF colour) { return Attach(::CreateSolidBrush(colour)); }
BOOL CBrush::CreateHatchBrush(int index, COLORREF colour) { return Attach(::CreateHatchBrush(index, colour)); }
BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* lpLogBrush) { return Attach(::CreateBrushIndirect(lpLogBrush)); }
BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap)
{
    return Attach(::CreatePatternBrush(static_cast<HBITMAP>(mfc::handleOf(pBitmap))));
}
BOOL CBrush::CreateSysColorBrush(int nIndex) { return Attach(::GetSysColorBrush(nIndex)); }

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont) { return Attach(::CreateFontIndirect(lpLogFont)); }
BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                       BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename)
{
    return Attach(::CreateFont(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic, bUnderline, cStrikeOut,
                               nCharSet, nOutPrecision, nClipPrecision, nQuality, nPitchAndFamily, lpszFacename));
}
BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC)
{
    LOGFONT logFont = {};
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.lfHeight = nPointSize;
    lstrcpyn(logFont.lfFaceName, lpszFaceName, int(sizeof logFont.lfFaceName));
    return CreatePointFontIndirect(&logFont, pDC);
}
// The height in tenths of a point becomes device pixels at the DC's vertical resolution,
// then logical units; a positive height (cell height) becomes the negative character height.
BOOL CFont::CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC)
{
    HDC hDC = pDC != NULL ? pDC->m_hAttribDC : ::GetDC(NULL);
    LOGFONT logFont = *lpLogFont;
    long long scaled = (long long)::GetDeviceCaps(hDC, LOGPIXELSY) * logFont.lfHeight;
    POINT pt = {0, LONG((scaled >= 0 ? scaled + 360 : scaled - 360) / 720)};
    ::DPtoLP(hDC, &pt, 1);
    POINT origin = {0, 0};
    ::DPtoLP(hDC, &origin, 1);
    logFont.lfHeight = -abs(pt.y - origin.y);
    if (pDC == NULL) ::ReleaseDC(NULL, hDC);
    return CreateFontIndirect(&logFont);
}

BOOL CBitmap::LoadBitmap(LPCTSTR lpszResourceName)
{
    HINSTANCE instance = AfxFindResourceHandle(lpszResourceName, RT_BITMAP);
    return Attach(::LoadBitmap(instance, lpszResourceName));
}

BOOL CBitmap::LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCE(nIDResource)); }
BOOL CBitmap::CreateBitmap(int w, int h, UINT planes, UINT bits, const void* lpBits)
{
    return Attach(::CreateBitmap(w, h, planes, bits, lpBits));
}
BOOL CBitmap::CreateBitmapIndirect(LPBITMAP bm)
{
    return Attach(::CreateBitmap(bm->bmWidth, bm->bmHeight, bm->bmPlanes, bm->bmBitsPixel, bm->bmBits));
}
BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int w, int h) { return Attach(::CreateCompatibleBitmap(pDC->m_hDC, w, h)); }

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2) { return Attach(::CreateRectRgn(x1, y1, x2, y2)); }
BOOL CRgn::CreateRectRgnIndirect(LPCRECT lpRect) { return Attach(::CreateRectRgnIndirect(lpRect)); }
BOOL CRgn::CreatePolygonRgn(LPPOINT pts, int n, int mode) { return Attach(::CreatePolygonRgn(pts, n, mode)); }
void CRgn::SetRectRgn(int x1, int y1, int x2, int y2)
{
    HRGN rect = ::CreateRectRgn(x1, y1, x2, y2);
    ::CombineRgn(static_cast<HRGN>(m_hObject), rect, NULL, RGN_COPY);
    ::DeleteObject(rect);
}
int CRgn::CombineRgn(CRgn* pRgn1, CRgn* pRgn2, int nCombineMode)
{
    return ::CombineRgn(static_cast<HRGN>(m_hObject), static_cast<HRGN>(mfc::handleOf(pRgn1)),
                        static_cast<HRGN>(mfc::handleOf(pRgn2)), nCombineMode);
}
BOOL CRgn::EqualRgn(CRgn* pRgn) const
{
    return ::EqualRgn(static_cast<HRGN>(m_hObject), static_cast<HRGN>(mfc::handleOf(pRgn)));
}
int CRgn::OffsetRgn(int x, int y) { return ::OffsetRgn(static_cast<HRGN>(m_hObject), x, y); }
int CRgn::GetRgnBox(LPRECT lpRect) const { return ::GetRgnBox(static_cast<HRGN>(m_hObject), lpRect); }
BOOL CRgn::PtInRegion(int x, int y) const { return ::PtInRegion(static_cast<HRGN>(m_hObject), x, y); }
BOOL CRgn::RectInRegion(LPCRECT lpRect) const { return ::RectInRegion(static_cast<HRGN>(m_hObject), lpRect); }

BOOL CPalette::CreatePalette(LPLOGPALETTE lpLogPalette) { return Attach(::CreatePalette(lpLogPalette)); }
int CPalette::GetEntryCount()
{
    WORD count = 0;
    ::GetObject(m_hObject, sizeof count, &count);
    return count;
}
UINT CPalette::GetPaletteEntries(UINT start, UINT count, LPPALETTEENTRY colours) const
{
    return ::GetPaletteEntries(static_cast<HPALETTE>(m_hObject), start, count, colours);
}
