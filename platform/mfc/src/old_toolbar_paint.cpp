// COldToolBar's painting: each button's face and edges in the button colours, its image
// from the strip (moved by a pixel when pressed), checked buttons on a lighter face and
// disabled ones embossed.
#include "afxext.h"

namespace {

// A disabled image: every pixel of ink (neither the face colour nor the highlight, so that
// a white page keeps its outline only) is drawn as a highlight one pixel down and right,
// then in the shadow colour at its place.
void drawEmbossed(HDC target, HDC image, int x, int y, int srcX, CSize size)
{
    COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    for (int pass = 0; pass < 2; ++pass)
        for (int row = 0; row < size.cy; ++row)
            for (int col = 0; col < size.cx; ++col) {
                COLORREF pixel = ::GetPixel(image, srcX + col, row);
                if (pixel == face || pixel == light || pixel == CLR_INVALID) continue;
                if (pass == 0)
                    ::SetPixel(target, x + col + 1, y + row + 1, light);
                else
                    ::SetPixel(target, x + col, y + row, shadow);
            }
}

} // namespace

BOOL COldToolBar::PrepareDrawButton(DrawState& ds)
{
    ds.hbmOld = NULL;
    if (m_hbmImageWell == NULL) return FALSE;
    m_hdcImage = ::CreateCompatibleDC(NULL);
    if (m_hdcImage == NULL) return FALSE;
    ds.hbmOld = ::SelectObject(m_hdcImage, m_hbmImageWell);
    return TRUE;
}

void COldToolBar::EndDrawButton(DrawState& ds)
{
    if (m_hdcImage == NULL) return;
    ::SelectObject(m_hdcImage, ds.hbmOld);
    ::DeleteDC(m_hdcImage);
    m_hdcImage = NULL;
}

BOOL COldToolBar::DrawButton(CDC* pDC, int x, int y, int iImage, UINT nStyle)
{
    CRect face(x, y, x + m_sizeButton.cx, y + m_sizeButton.cy);
    COLORREF faceColour = ::GetSysColor(COLOR_BTNFACE);
    COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    COLORREF frame = ::GetSysColor(COLOR_WINDOWFRAME);
    BOOL down = (nStyle & (TBBS_PRESSED | TBBS_CHECKED)) != 0;
    pDC->FillSolidRect(&face, (nStyle & TBBS_CHECKED) != 0 && (nStyle & TBBS_PRESSED) == 0 ? light : faceColour);
    if (down) {
        pDC->Draw3dRect(&face, frame, light);
        pDC->Draw3dRect(face.left + 1, face.top + 1, face.Width() - 2, face.Height() - 2, shadow, faceColour);
    } else {
        pDC->Draw3dRect(&face, light, frame);
        pDC->Draw3dRect(face.left + 1, face.top + 1, face.Width() - 2, face.Height() - 2, faceColour, shadow);
    }
    if (m_hdcImage == NULL || iImage < 0) return TRUE;
    int imageX = x + (m_sizeButton.cx - m_sizeImage.cx) / 2 + (down ? 1 : 0);
    int imageY = y + (m_sizeButton.cy - m_sizeImage.cy) / 2 + (down ? 1 : 0);
    int srcX = iImage * m_sizeImage.cx;
    if ((nStyle & (TBBS_DISABLED | TBBS_INDETERMINATE)) != 0)
        drawEmbossed(pDC->m_hDC, m_hdcImage, imageX, imageY, srcX, m_sizeImage);
    else
        ::BitBlt(pDC->m_hDC, imageX, imageY, m_sizeImage.cx, m_sizeImage.cy, m_hdcImage, srcX, 0, SRCCOPY);
    return TRUE;
}

// Buttons hidden by a child control of their command (control slots) are not drawn.
void COldToolBar::DoPaint(CDC* pDC)
{
    CControlBar::DoPaint(pDC);
    DrawState ds;
    if (!PrepareDrawButton(ds)) return;
    CRect clip;
    pDC->GetClipBox(&clip);
    for (int i = 0; i < m_nCount; ++i) {
        const AFX_OLDTBBUTTON* button = _GetButtonPtr(i);
        if ((button->nStyle & (TBBS_SEPARATOR | TBBS_HIDDEN)) != 0) continue;
        CRect item;
        GetItemRect(i, &item);
        CRect visible;
        if (!visible.IntersectRect(&item, &clip)) continue;
        DrawButton(pDC, item.left, item.top, button->iImage, button->nStyle);
    }
    EndDrawButton(ds);
}
