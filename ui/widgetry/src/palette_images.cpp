// The palette's image strip: images added one at a time (the strip made one image wider and
// copied), replaced, swapped and deleted.
#include <algorithm>

#include "widgetry/palette_toolbar.h"

namespace {
// A new bitmap of `width` by the strip's height, compatible with the screen.
HBITMAP newStrip(int width, int height)
{
    HDC screen = ::GetDC(NULL);
    HBITMAP strip = ::CreateCompatibleBitmap(screen, std::max(width, 1), std::max(height, 1));
    ::ReleaseDC(NULL, screen);
    return strip;
}

SIZE bitmapSize(HBITMAP bitmap)
{
    BITMAP info{};
    if (bitmap == NULL || ::GetObject(bitmap, sizeof info, &info) == 0) return SIZE{0, 0};
    return SIZE{info.bmWidth, info.bmHeight};
}

// Copies a w x h area between two bitmaps.
void copyArea(HBITMAP to, int xTo, HBITMAP from, int xFrom, int w, int h)
{
    HDC target = ::CreateCompatibleDC(NULL);
    HDC source = ::CreateCompatibleDC(NULL);
    HGDIOBJ oldTarget = ::SelectObject(target, to);
    HGDIOBJ oldSource = ::SelectObject(source, from);
    ::BitBlt(target, xTo, 0, w, h, source, xFrom, 0, SRCCOPY);
    ::SelectObject(target, oldTarget);
    ::SelectObject(source, oldSource);
    ::DeleteDC(target);
    ::DeleteDC(source);
}
} // namespace

int CPaletteToolBar::AddBitmap(CBitmap* pBitmap, int nImage)
{
    if (pBitmap == NULL || pBitmap->m_hObject == NULL || m_sizeImage.cx <= 0) return -1;
    HBITMAP given = static_cast<HBITMAP>(pBitmap->m_hObject);
    SIZE strip = bitmapSize(m_hbmImageWell);
    int images = strip.cx / m_sizeImage.cx;
    if (m_hbmImageWell == NULL || nImage == -1 || nImage < 0 || nImage >= images) {
        if (m_hbmImageWell != NULL) {
            HBITMAP wider = newStrip(strip.cx + m_sizeImage.cx, strip.cy);
            if (wider == NULL) return -1;
            copyArea(wider, 0, m_hbmImageWell, 0, strip.cx, strip.cy);
            ::DeleteObject(m_hbmImageWell);
            m_hbmImageWell = wider;
            nImage = images;
        } else {
            SIZE own = bitmapSize(given);
            m_hbmImageWell = newStrip(own.cx, own.cy);
            if (m_hbmImageWell == NULL) return -1;
            nImage = 0;
        }
    }
    copyArea(m_hbmImageWell, nImage * m_sizeImage.cx, given, 0, m_sizeImage.cx, m_sizeImage.cy);
    if (nImage == m_nCount && reserve(nImage + 1)) {
        m_nCount = nImage + 1;
        if (m_bFloating) LayoutPalette();
    }
    if (m_hWnd != NULL) Invalidate();
    return nImage;
}

int CPaletteToolBar::AddBitmapResource(LPCTSTR lpszResourceName, int nImage)
{
    HINSTANCE instance = AfxFindResourceHandle(lpszResourceName, RT_BITMAP);
    HRSRC resource = ::FindResource(instance, lpszResourceName, RT_BITMAP);
    if (resource == NULL) return -1;
    m_hInstImageWell = instance;
    m_hRsrcImageWell = resource;
    HBITMAP loaded = AfxLoadSysColorBitmap(instance, resource);
    if (loaded == NULL) return -1;
    CBitmap bitmap;
    bitmap.Attach(loaded);
    return AddBitmap(&bitmap, nImage);
}

BOOL CPaletteToolBar::SwapImages(int nFirst, int nSecond)
{
    if (m_hbmImageWell == NULL) return FALSE;
    SIZE strip = bitmapSize(m_hbmImageWell);
    HBITMAP copy = newStrip(strip.cx, strip.cy);
    if (copy == NULL) return FALSE;
    copyArea(copy, 0, m_hbmImageWell, 0, strip.cx, strip.cy);
    copyArea(copy, nFirst * m_sizeImage.cx, m_hbmImageWell, nSecond * m_sizeImage.cx, m_sizeImage.cx, strip.cy);
    copyArea(copy, nSecond * m_sizeImage.cx, m_hbmImageWell, nFirst * m_sizeImage.cx, m_sizeImage.cx, strip.cy);
    ::DeleteObject(m_hbmImageWell);
    m_hbmImageWell = copy;
    InvalidateButton(nFirst);
    InvalidateButton(nSecond);
    return TRUE;
}

BOOL CPaletteToolBar::DeleteImage(int nImage)
{
    if (m_hbmImageWell == NULL) return FALSE;
    SIZE strip = bitmapSize(m_hbmImageWell);
    int images = strip.cx / std::max<int>(1, m_sizeImage.cx);
    if (nImage < 0 || nImage >= images) return FALSE;
    HBITMAP narrower = newStrip(strip.cx - m_sizeImage.cx, strip.cy);
    if (narrower == NULL) return FALSE;
    int before = nImage * m_sizeImage.cx;
    copyArea(narrower, 0, m_hbmImageWell, 0, before, strip.cy);
    copyArea(narrower, before, m_hbmImageWell, before + m_sizeImage.cx, strip.cx - before - m_sizeImage.cx, strip.cy);
    ::DeleteObject(m_hbmImageWell);
    m_hbmImageWell = narrower;
    if (m_hWnd != NULL) Invalidate();
    return TRUE;
}
