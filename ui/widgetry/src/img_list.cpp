// The image list: one colour strip and one monochrome mask strip held in memory device
// contexts for the list's lifetime, so that drawing an image is a few block transfers.
#include "widgetry/img_list.h"

#include "widgetry/widgetry_state.h"

IMPLEMENT_DYNAMIC(CImgList, CObject)

namespace {

// A memory DC compatible with the screen that holds a bitmap while it lives. It is made
// without the screen's DC: taking and releasing that DC composes the whole screen, which
// made every image added or drawn cost a copy of the screen.
class HeldBitmap {
public:
    explicit HeldBitmap(HBITMAP bitmap)
    {
        dc_ = ::CreateCompatibleDC(NULL);
        old_ = dc_ && bitmap ? ::SelectObject(dc_, bitmap) : NULL;
    }
    ~HeldBitmap()
    {
        if (old_) ::SelectObject(dc_, old_);
        if (dc_) ::DeleteDC(dc_);
    }
    HeldBitmap(const HeldBitmap&) = delete;
    HeldBitmap& operator=(const HeldBitmap&) = delete;
    HDC dc() const { return old_ ? dc_ : NULL; }

private:
    HDC dc_ = NULL;
    HGDIOBJ old_ = NULL;
};

CSize listBitmapSize(CBitmap* pBitmap)
{
    BITMAP bm = {};
    if (!pBitmap || !pBitmap->GetSafeHandle() || !pBitmap->GetBitmap(&bm)) return CSize(0, 0);
    return CSize(bm.bmWidth, bm.bmHeight);
}

// A strip bitmap: colour like the screen, or monochrome.
HBITMAP createStrip(int cx, int cy, BOOL bMono)
{
    if (bMono) return ::CreateBitmap(cx, cy, 1, 1, NULL);
    HDC screen = ::GetDC(NULL);
    HBITMAP b = ::CreateCompatibleBitmap(screen, cx, cy);
    ::ReleaseDC(NULL, screen);
    return b;
}

// A memory DC compatible with the screen, in MM_TEXT, holding `bitmap`.
CDC* createHolder(CBitmap& bitmap, HBITMAP& hOld)
{
    CDC* dc = new CDC;
    HDC screen = ::GetDC(NULL);
    BOOL ok = dc->Attach(::CreateCompatibleDC(screen));
    ::ReleaseDC(NULL, screen);
    if (!ok || !dc->GetSafeHdc()) {
        delete dc;
        return NULL;
    }
    dc->SetMapMode(MM_TEXT);
    hOld = (HBITMAP)::SelectObject(dc->GetSafeHdc(), bitmap.GetSafeHandle());
    return dc;
}

void freeHolder(CDC*& dc, HBITMAP hOld)
{
    if (!dc) return;
    if (hOld) ::SelectObject(dc->GetSafeHdc(), hOld);
    dc->DeleteDC();
    delete dc;
    dc = NULL;
}

} // namespace

CImgList::CImgList() : m_ids(10) {}

CImgList::~CImgList() { DeleteImageList(); }

BOOL CImgList::Create(int cx, int cy, BOOL bMasked, int nInitial, int nGrow)
{
    if (IsCreated() || cx < 1 || cy < 1 || nInitial < 0 || nGrow < 0) return FALSE;
    if (nGrow == 0) nGrow = 1;
    // Widths beyond what a bitmap can hold are refused rather than overflowed.
    if ((long long)cx * nInitial > 0x7FFF || (long long)cx * nGrow > 0x7FFF || cy > 0x7FFF) return FALSE;
    int width = cx * nInitial > 0 ? cx * nInitial : 1;
    if (!m_bmImages.Attach(createStrip(width, cy, FALSE))) return FALSE;
    if (bMasked && !m_bmMask.Attach(createStrip(width, cy, TRUE))) {
        DeleteImageList();
        return FALSE;
    }
    m_pImageDC = createHolder(m_bmImages, m_hOldImageBitmap);
    if (m_pImageDC && bMasked) m_pMaskDC = createHolder(m_bmMask, m_hOldMaskBitmap);
    if (!m_pImageDC || (bMasked && !m_pMaskDC)) {
        DeleteImageList();
        return FALSE;
    }
    m_bMasked = bMasked;
    m_cx = cx;
    m_cy = cy;
    m_nCapacity = nInitial;
    m_nGrow = nGrow;
    m_nCount = 0;
    return TRUE;
}

void CImgList::DeleteImageList()
{
    freeHolder(m_pImageDC, m_hOldImageBitmap);
    freeHolder(m_pMaskDC, m_hOldMaskBitmap);
    m_hOldImageBitmap = m_hOldMaskBitmap = NULL;
    m_bmImages.DeleteObject();
    m_bmMask.DeleteObject();
    m_bMasked = FALSE;
    m_cx = m_cy = m_nCount = m_nCapacity = m_nGrow = 0;
    m_ids.RemoveAll();
}

BOOL CImgList::CreateFor(CBitmap* pImage, BOOL bMasked)
{
    if (IsCreated()) return TRUE;
    CSize size = listBitmapSize(pImage);
    return Create(size.cx, size.cy, bMasked, 2, 2);
}

// Replaces each strip by one wider by `grow` images, keeping the images already in it.
BOOL CImgList::Grow()
{
    if ((long long)m_cx * (m_nCapacity + m_nGrow) > 0x7FFF) return FALSE;
    int width = m_cx * (m_nCapacity + m_nGrow);
    for (int strip = 0; strip < (m_bMasked ? 2 : 1); ++strip) {
        CBitmap& bitmap = strip == 0 ? m_bmImages : m_bmMask;
        CDC* dc = strip == 0 ? m_pImageDC : m_pMaskDC;
        HBITMAP wider = createStrip(width, m_cy, strip == 1);
        if (!wider) return FALSE;
        {
            HeldBitmap target(wider);
            if (!target.dc()) {
                ::DeleteObject(wider);
                return FALSE;
            }
            ::BitBlt(target.dc(), 0, 0, m_cx * m_nCapacity, m_cy, dc->GetSafeHdc(), 0, 0, SRCCOPY);
        }
        ::SelectObject(dc->GetSafeHdc(), wider);
        bitmap.DeleteObject();
        bitmap.Attach(wider);
    }
    m_nCapacity += m_nGrow;
    return TRUE;
}

int CImgList::AddWithMask(int nId, CBitmap* pImage, CBitmap* pMask)
{
    if (!pImage || !pImage->GetSafeHandle() || !CreateFor(pImage, pMask != NULL)) return -1;
    void* found = NULL;
    if (nId >= 0 && m_ids.Lookup(WORD(nId), found)) return -1;
    if (m_nCount == m_nCapacity && !Grow()) return -1;
    HeldBitmap image((HBITMAP)pImage->GetSafeHandle());
    if (!image.dc()) return -1;
    int x = m_nCount * m_cx;
    if (m_bMasked) {
        HDC mask = m_pMaskDC->GetSafeHdc();
        ::PatBlt(mask, x, 0, m_cx, m_cy, BLACKNESS); // opaque unless the mask says otherwise
        if (pMask && pMask->GetSafeHandle()) {
            HeldBitmap given((HBITMAP)pMask->GetSafeHandle());
            if (given.dc()) ::BitBlt(mask, x, 0, m_cx, m_cy, given.dc(), 0, 0, SRCCOPY);
        }
        // Transparent pixels of the image become black, so that drawing can OR it in.
        COLORREF oldBack = ::SetBkColor(image.dc(), RGB(0, 0, 0));
        COLORREF oldText = ::SetTextColor(image.dc(), RGB(255, 255, 255));
        ::BitBlt(image.dc(), 0, 0, m_cx, m_cy, mask, x, 0, SRCAND);
        ::SetBkColor(image.dc(), oldBack);
        ::SetTextColor(image.dc(), oldText);
    }
    ::BitBlt(m_pImageDC->GetSafeHdc(), x, 0, m_cx, m_cy, image.dc(), 0, 0, SRCCOPY);
    m_ids.SetAt(WORD(nId), (void*)(INT_PTR)m_nCount);
    return m_nCount++;
}

int CImgList::Add(int nId, CBitmap* pImage, COLORREF crMask)
{
    if (!pImage || !pImage->GetSafeHandle() || !CreateFor(pImage, TRUE)) return -1;
    if (!m_bMasked) return AddWithMask(nId, pImage, NULL);
    // Every pixel of exactly the mask colour becomes 1 (transparent), every other 0.
    CBitmap mask;
    if (!mask.Attach(createStrip(m_cx, m_cy, TRUE))) return -1;
    {
        HeldBitmap image((HBITMAP)pImage->GetSafeHandle()), bits((HBITMAP)mask.GetSafeHandle());
        if (!image.dc() || !bits.dc()) return -1;
        COLORREF old = ::SetBkColor(image.dc(), crMask);
        ::BitBlt(bits.dc(), 0, 0, m_cx, m_cy, image.dc(), 0, 0, SRCCOPY);
        ::SetBkColor(image.dc(), old);
    }
    return AddWithMask(nId, pImage, &mask);
}

int CImgList::AddBitmap(UINT nIDResource, COLORREF crMask)
{
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(nIDResource)) {
        HINSTANCE previous = widgetry::SwitchWidgetryResources(NULL);
        bitmap.LoadBitmap(nIDResource);
        widgetry::SwitchWidgetryResources(previous);
    }
    if (!bitmap.GetSafeHandle()) return -1;
    return Add(int(nIDResource), &bitmap, crMask);
}

BOOL CImgList::Draw(int nImage, HDC hDC, int x, int y, UINT nFlags)
{
    if (!IsCreated() || nImage < 0 || nImage >= m_nCount || !hDC) return FALSE;
    HDC images = m_pImageDC->GetSafeHdc();
    // The image keeps its pixel size on a target in another mapping mode.
    int mode = ::GetMapMode(hDC);
    int oldMode = ::SetMapMode(images, mode);
    SIZE size = {m_cx, m_cy};
    POINT corner[2] = {{0, 0}, {m_cx, m_cy}};
    ::DPtoLP(hDC, corner, 2);
    size.cx = corner[1].x - corner[0].x;
    size.cy = corner[1].y - corner[0].y;
    POINT from[1] = {{nImage * m_cx, 0}};
    ::DPtoLP(images, from, 1);
    if (!m_bMasked || !(nFlags & 1)) {
        ::BitBlt(hDC, x, y, size.cx, size.cy, images, from[0].x, from[0].y, SRCCOPY);
    } else {
        // Composed off screen and copied in one transfer.
        HDC masks = m_pMaskDC->GetSafeHdc();
        int oldMaskMode = ::SetMapMode(masks, mode);
        HBITMAP work = ::CreateCompatibleBitmap(hDC, m_cx, m_cy);
        {
            HeldBitmap composed(work);
            if (composed.dc()) {
                HDC c = composed.dc();
                ::SetMapMode(c, mode);
                ::BitBlt(c, 0, 0, size.cx, size.cy, hDC, x, y, SRCCOPY);
                COLORREF oldBack = ::SetBkColor(c, RGB(255, 255, 255));
                COLORREF oldText = ::SetTextColor(c, RGB(0, 0, 0));
                ::BitBlt(c, 0, 0, size.cx, size.cy, masks, from[0].x, from[0].y, SRCAND);
                ::BitBlt(c, 0, 0, size.cx, size.cy, images, from[0].x, from[0].y, SRCPAINT);
                ::SetBkColor(c, oldBack);
                ::SetTextColor(c, oldText);
                ::BitBlt(hDC, x, y, size.cx, size.cy, c, 0, 0, SRCCOPY);
            }
        }
        ::DeleteObject(work);
        ::SetMapMode(masks, oldMaskMode);
    }
    ::SetMapMode(images, oldMode);
    return TRUE;
}

int CImgList::GetIdOfIndex(int nImage) const
{
    if (nImage < 0 || nImage >= m_nCount) return -1;
    POSITION pos = m_ids.GetStartPosition();
    while (pos) {
        WORD id = 0;
        void* index = NULL;
        m_ids.GetNextAssoc(pos, id, index);
        if ((INT_PTR)index == nImage) return id;
    }
    return -1;
}

int CImgList::GetIndexOfId(int nId) const
{
    void* index = NULL;
    if (!IsCreated() || !m_ids.Lookup(WORD(nId), index)) return -1;
    return int((INT_PTR)index);
}
