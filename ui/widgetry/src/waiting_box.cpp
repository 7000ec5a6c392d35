// The modeless waiting box: a splash image stretched over the box, the version and the
// copyright written over it in black or white as the image calls for.
#include <cstring>
#include <vector>

#include "widgetry/info_boxes.h"
#include "widgetry/library_string.h"

BEGIN_MESSAGE_MAP(CBaoWaitingBox, CBaoInfoBox)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CBaoWaitingBox::CBaoWaitingBox(LPCTSTR lpszTemplate, LPCTSTR lpszProduct, LPCTSTR lpszVersion,
                               LPCTSTR lpszCopyright, DWORD nPosition)
    : CBaoInfoBox(lpszTemplate, lpszProduct, lpszVersion, lpszCopyright)
{
    if (nPosition != 0) m_positions.Add(nPosition);
}

CBaoWaitingBox::~CBaoWaitingBox() { DestroyWindow(); }

int CBaoWaitingBox::Show(LPCTSTR lpszBitmapName)
{
    HINSTANCE instance = AfxFindResourceHandle(lpszBitmapName, RT_BITMAP);
    HRSRC resource = ::FindResource(instance, lpszBitmapName, RT_BITMAP);
    if (resource == NULL) return 0;
    m_hDibResource = ::LoadResource(instance, resource);
    const void* data = m_hDibResource != NULL ? ::LockResource(m_hDibResource) : nullptr;
    widgetry::DibLayout layout;
    if (!widgetry::ReadPackedDib(data, ::SizeofResource(instance, resource), layout)) {
        m_hDibResource = NULL;
        return 0;
    }
    m_pDib = layout.header;
    m_nDibSize = ::SizeofResource(instance, resource);
    if (!LoadInfo()) return 0;
    return Create("BAO_WAITING_DBOX", NULL);
}

BOOL CBaoWaitingBox::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_positions.GetSize() >= 1 && m_pDib != nullptr) MoveWindow(0, 0, m_pDib->biWidth, m_pDib->biHeight);
    CenterWindow(CWnd::GetDesktopWindow());
    return TRUE;
}

void CBaoWaitingBox::OnPaint()
{
    CPaintDC dc(this);
    widgetry::DibLayout layout;
    if (!widgetry::ReadPackedDib(m_pDib, m_nDibSize, layout)) return;
    CRect window;
    GetWindowRect(&window);
    if (!widgetry::PaintSplash(dc.m_hDC, layout, window.Width(), window.Height())) return;
    dc.SetTextColor(widgetry::WaitingTextColour(layout));
    dc.SetBkMode(TRANSPARENT);
    int bx = LOWORD(::GetDialogBaseUnits()), by = HIWORD(::GetDialogBaseUnits());
    auto place = [&](int entry, int x, int y) {
        if (m_positions.GetSize() > entry) {
            DWORD packed = m_positions[entry];
            return CPoint(LOWORD(packed), HIWORD(packed));
        }
        return CPoint((x * bx + 3) / 4, (y * by + 7) / 8);
    };
    CString format, version;
    widgetry::LoadLibraryString(format, 9002);
    version.Format(format, LPCTSTR(m_strVersion));
    CPoint at = place(3, 140, 70);
    dc.TextOut(at.x, at.y, version);
    at = place(4, 140, 80);
    dc.TextOut(at.x, at.y, m_strCopyright);
}

namespace widgetry {
BOOL PaintSplash(HDC hdc, const DibLayout& layout, int width, int height)
{
    if (layout.header == nullptr || layout.header->biBitCount == 24) return FALSE;
    HGLOBAL paletteBlock = NULL;
    HPALETTE palette = NULL, oldPalette = NULL;
    if (layout.header->biBitCount == 8) {
        paletteBlock = ::GlobalAlloc(GHND, sizeof(LOGPALETTE) + 255 * sizeof(PALETTEENTRY));
        auto* logical = paletteBlock != NULL ? static_cast<LOGPALETTE*>(::GlobalLock(paletteBlock)) : nullptr;
        if (logical == nullptr) {
            if (paletteBlock != NULL) ::GlobalFree(paletteBlock);
            return FALSE;
        }
        logical->palVersion = 0x300;
        logical->palNumEntries = 256;
        for (DWORD i = 0; i < 256; ++i) {
            RGBQUAD colour = i < layout.colourCount ? layout.colours[i] : RGBQUAD{0, 0, 0, 0};
            logical->palPalEntry[i] = PALETTEENTRY{colour.rgbRed, colour.rgbGreen, colour.rgbBlue, 0};
        }
        palette = ::CreatePalette(logical);
        ::GlobalUnlock(paletteBlock);
        if (palette == NULL) {
            ::GlobalFree(paletteBlock);
            return FALSE;
        }
        oldPalette = ::SelectPalette(hdc, palette, FALSE);
        ::RealizePalette(hdc);
        ::SetStretchBltMode(hdc, COLORONCOLOR);
    }
    // The header with the colour table the image has (biClrUsed kept), then the rows.
    std::vector<BYTE> info(sizeof(BITMAPINFOHEADER) + layout.colourCount * sizeof(RGBQUAD));
    memcpy(info.data(), layout.header, info.size());
    ::StretchDIBits(hdc, 0, 0, width, height, 0, 0, layout.header->biWidth, layout.header->biHeight, layout.bits,
                    reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS, SRCCOPY);
    if (palette != NULL) {
        ::SelectPalette(hdc, oldPalette, FALSE);
        ::DeleteObject(palette);
        ::GlobalFree(paletteBlock);
    }
    return TRUE;
}
} // namespace widgetry
