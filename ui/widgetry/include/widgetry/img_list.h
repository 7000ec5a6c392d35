// A set of equally sized images kept side by side in one strip bitmap, with an optional
// monochrome mask strip (1 = transparent) and a map from 16-bit image ids (normally bitmap
// resource ids) to image positions. The hierarchy lists draw their item images with it.
#pragma once

#include "afxwin.h"
#include "afxcoll.h"

class CImgList : public CObject {
    DECLARE_DYNAMIC(CImgList)
public:
    CImgList();
    ~CImgList() override;

    // 1 when created; 0 when already created, a size below 1, or a negative capacity or
    // growth (growth 0 counts as 1).
    BOOL Create(int cx, int cy, BOOL bMasked, int nInitial, int nGrow);
    // Frees the strips and the memory contexts and forgets every image.
    void DeleteImageList();
    // Loads the bitmap resource and adds it under its resource id; the new index or -1.
    int AddBitmap(UINT nIDResource, COLORREF crMask);
    // Adds one image under the id, its mask built from crMask on a masked list; the list is
    // created from the bitmap's size on the first add. The new index or -1.
    int Add(int nId, CBitmap* pImage, COLORREF crMask);
    // Adds one image with a monochrome mask (or none); on a masked list the transparent
    // pixels of pImage are blackened in place. The new index or -1.
    int AddWithMask(int nId, CBitmap* pImage, CBitmap* pMask);
    // Draws image nImage with its top-left at (x, y); bit 0 of nFlags draws transparently
    // (masked lists only). 1, or 0 for an index outside the list.
    BOOL Draw(int nImage, HDC hDC, int x, int y, UINT nFlags);
    // The id of an image (16 bits), or -1.
    int GetIdOfIndex(int nImage) const;
    // The index of an id, or -1.
    int GetIndexOfId(int nId) const;

    BOOL IsCreated() const { return m_pImageDC != NULL; }
    int GetImageCount() const { return m_nCount; }
    CSize GetImageSize() const { return CSize(m_cx, m_cy); }
    BOOL IsMasked() const { return m_bMasked; }

    CBitmap m_bmImages;        // capacity x width wide, height high
    CBitmap m_bmMask;          // same size, monochrome (masked lists only)
    CDC* m_pImageDC = NULL;    // holds m_bmImages; NULL while not created
    CDC* m_pMaskDC = NULL;     // holds m_bmMask (masked lists only)
    HBITMAP m_hOldImageBitmap = NULL, m_hOldMaskBitmap = NULL;
    BOOL m_bMasked = FALSE;
    int m_cx = 0, m_cy = 0;
    int m_nCount = 0;
    int m_nCapacity = 0;
    int m_nGrow = 0;
    CMapWordToPtr m_ids;       // image id -> index

private:
    BOOL CreateFor(CBitmap* pImage, BOOL bMasked);
    BOOL Grow();
};
