// CImageList: creation, images in and out, drawing, dragging, and the image lists'
// handle map.
#include "afxcmn.h"
#include "handle_map.h"
#include "safe_handles.h"

IMPLEMENT_DYNCREATE(CImageList, CObject)

namespace mfc {
HandleMap& imageListMap()
{
    static thread_local HandleMap map(
        [](HANDLE h) -> CObject* {
            CImageList* list = new CImageList;
            list->m_hImageList = static_cast<HIMAGELIST>(h);
            return list;
        },
        [](CObject* o) { static_cast<CImageList*>(o)->m_hImageList = NULL; });
    return map;
}
} // namespace mfc

using mfc::imageListMap;

namespace {
HBITMAP bitmapOf(CBitmap* bitmap) { return static_cast<HBITMAP>(mfc::handleOf(bitmap)); }
} // namespace

CImageList::CImageList() : m_hImageList(NULL) {}

CImageList::~CImageList() { DeleteImageList(); }

HIMAGELIST CImageList::GetSafeHandle() const
{
    return reinterpret_cast<uintptr_t>(this) == 0 ? NULL : m_hImageList;
}

CImageList* PASCAL CImageList::FromHandle(HIMAGELIST hImageList)
{
    return static_cast<CImageList*>(imageListMap().fromHandle(hImageList));
}

CImageList* PASCAL CImageList::FromHandlePermanent(HIMAGELIST hImageList)
{
    return static_cast<CImageList*>(imageListMap().lookupPermanent(hImageList));
}

void PASCAL CImageList::DeleteTempMap() { imageListMap().deleteTemporaries(); }

BOOL CImageList::Attach(HIMAGELIST hImageList)
{
    if (hImageList == NULL || m_hImageList != NULL) return FALSE;
    m_hImageList = hImageList;
    imageListMap().setPermanent(hImageList, this);
    return TRUE;
}

HIMAGELIST CImageList::Detach()
{
    HIMAGELIST hImageList = m_hImageList;
    if (hImageList != NULL) imageListMap().removePermanent(hImageList);
    m_hImageList = NULL;
    return hImageList;
}

BOOL CImageList::DeleteImageList()
{
    if (m_hImageList == NULL) return FALSE;
    return ImageList_Destroy(Detach());
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    return Attach(ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::Create(int cx, int cy, BOOL bMask, int nInitial, int nGrow)
{
    return Create(cx, cy, UINT(bMask ? ILC_MASK : 0), nInitial, nGrow);
}

BOOL CImageList::Create(LPCTSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask)
{
    HINSTANCE instance = AfxFindResourceHandle(lpszBitmapID, RT_BITMAP);
    return Attach(ImageList_LoadImage(instance, lpszBitmapID, cx, nGrow, crMask, IMAGE_BITMAP, 0));
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask)
{
    return Create(MAKEINTRESOURCE(nBitmapID), cx, nGrow, crMask);
}

BOOL CImageList::Create(CImageList& imagelist1, int nImage1, CImageList& imagelist2, int nImage2, int dx, int dy)
{
    return Attach(ImageList_Merge(imagelist1.m_hImageList, nImage1, imagelist2.m_hImageList, nImage2, dx, dy));
}

int CImageList::GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
BOOL CImageList::SetImageCount(UINT uNewCount) { return ImageList_SetImageCount(m_hImageList, uNewCount); }
COLORREF CImageList::SetBkColor(COLORREF cr) { return ImageList_SetBkColor(m_hImageList, cr); }
COLORREF CImageList::GetBkColor() const { return ImageList_GetBkColor(m_hImageList); }
BOOL CImageList::GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const
{
    return ImageList_GetImageInfo(m_hImageList, nImage, pImageInfo);
}
BOOL CImageList::GetIconSize(int* cx, int* cy) const { return ImageList_GetIconSize(m_hImageList, cx, cy); }

int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask)
{
    return ImageList_Add(m_hImageList, bitmapOf(pbmImage), bitmapOf(pbmMask));
}
int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    return ImageList_AddMasked(m_hImageList, bitmapOf(pbmImage), crMask);
}
int CImageList::Add(HICON hIcon) { return ImageList_ReplaceIcon(m_hImageList, -1, hIcon); }
BOOL CImageList::Remove(int nImage) { return ImageList_Remove(m_hImageList, nImage); }
BOOL CImageList::Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask)
{
    return ImageList_Replace(m_hImageList, nImage, bitmapOf(pbmImage), bitmapOf(pbmMask));
}
int CImageList::Replace(int nImage, HICON hIcon) { return ImageList_ReplaceIcon(m_hImageList, nImage, hIcon); }
HICON CImageList::ExtractIcon(int nImage) { return ImageList_GetIcon(m_hImageList, nImage, ILD_NORMAL); }
BOOL CImageList::Copy(int iDst, int iSrc, UINT uFlags)
{
    return ImageList_Copy(m_hImageList, iDst, m_hImageList, iSrc, uFlags);
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle)
{
    return ImageList_Draw(m_hImageList, nImage, mfc::hdcOf(pDC), pt.x, pt.y, nStyle);
}

// The part of the image from ptOrigin, sz large (0: the whole image), at pt.
BOOL CImageList::DrawIndirect(CDC* pDC, int nImage, POINT pt, SIZE sz, POINT ptOrigin, UINT fStyle, DWORD,
                              COLORREF rgbBack, COLORREF rgbFore)
{
    if (ptOrigin.x == 0 && ptOrigin.y == 0)
        return ImageList_DrawEx(m_hImageList, nImage, mfc::hdcOf(pDC), pt.x, pt.y, sz.cx, sz.cy, rgbBack, rgbFore,
                                fStyle);
    // The window of the image to draw is cut with the clip region.
    HDC dc = mfc::hdcOf(pDC);
    int saved = ::SaveDC(dc);
    int cx = 0, cy = 0;
    ImageList_GetIconSize(m_hImageList, &cx, &cy);
    int width = sz.cx > 0 ? sz.cx : cx - ptOrigin.x;
    int height = sz.cy > 0 ? sz.cy : cy - ptOrigin.y;
    ::IntersectClipRect(dc, pt.x, pt.y, pt.x + width, pt.y + height);
    BOOL result = ImageList_DrawEx(m_hImageList, nImage, dc, pt.x - ptOrigin.x, pt.y - ptOrigin.y, 0, 0, rgbBack,
                                   rgbFore, fStyle);
    ::RestoreDC(dc, saved);
    return result;
}

BOOL CImageList::SetOverlayImage(int nImage, int nOverlay)
{
    return ImageList_SetOverlayImage(m_hImageList, nImage, nOverlay);
}

BOOL CImageList::BeginDrag(int nImage, CPoint ptHotSpot)
{
    return ImageList_BeginDrag(m_hImageList, nImage, ptHotSpot.x, ptHotSpot.y);
}
void PASCAL CImageList::EndDrag() { ImageList_EndDrag(); }
BOOL PASCAL CImageList::DragMove(CPoint pt) { return ImageList_DragMove(pt.x, pt.y); }
BOOL CImageList::SetDragCursorImage(int nDrag, CPoint ptHotSpot)
{
    return ImageList_SetDragCursorImage(m_hImageList, nDrag, ptHotSpot.x, ptHotSpot.y);
}
BOOL PASCAL CImageList::DragShowNolock(BOOL bShow) { return ImageList_DragShowNolock(bShow); }
CImageList* PASCAL CImageList::GetDragImage(LPPOINT lpPoint, LPPOINT lpPointHotSpot)
{
    return FromHandle(ImageList_GetDragImage(lpPoint, lpPointHotSpot));
}
BOOL PASCAL CImageList::DragEnter(CWnd* pWndLock, CPoint point)
{
    return ImageList_DragEnter(mfc::hwndOf(pWndLock), point.x, point.y);
}
BOOL PASCAL CImageList::DragLeave(CWnd* pWndLock) { return ImageList_DragLeave(mfc::hwndOf(pWndLock)); }
