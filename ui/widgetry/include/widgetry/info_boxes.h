// Ready-made information boxes: the about box and the welcome box (one class, told apart
// by the template name), painting the product, version, copyright and a few system figures
// under the program's icon; and the modeless waiting box painting a splash image with the
// version and copyright over it.
#pragma once

#include "afxwin.h"

class CBaoInfoBox : public CDialog {
public:
    CBaoInfoBox(LPCTSTR lpszTemplate, LPCTSTR lpszProduct, LPCTSTR lpszVersion, LPCTSTR lpszCopyright);
    ~CBaoInfoBox() override = default;

    virtual int Show(LPCTSTR lpszName) = 0;
    // Completes empty texts from the Windows profile (section: the product) and then from the
    // calling program's version resource; FALSE when the program's file name is unusable.
    BOOL LoadInfo();

    CString m_strTemplate;
    CString m_strProduct;
    CString m_strVersion;
    CString m_strCopyright;
};

class CBaoAboutBox : public CBaoInfoBox {
public:
    using CBaoInfoBox::CBaoInfoBox;
    ~CBaoAboutBox() override;

    // The program's icon of that name, the texts, then the modal run: its result, or 0.
    int Show(LPCTSTR lpszIconName) override;
    BOOL OnInitDialog() override;

    HICON m_hIcon = NULL;

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};

class CBaoWaitingBox : public CBaoInfoBox {
public:
    // nPosition (x low, y high, pixels), when not 0, is the first of m_positions.
    CBaoWaitingBox(LPCTSTR lpszTemplate, LPCTSTR lpszProduct, LPCTSTR lpszVersion, LPCTSTR lpszCopyright,
                   DWORD nPosition = 0);
    ~CBaoWaitingBox() override;

    // The splash image of that name, the texts, then the modeless box: nonzero when made.
    int Show(LPCTSTR lpszBitmapName) override;
    BOOL OnInitDialog() override;

    HGLOBAL m_hDibResource = NULL;
    const BITMAPINFOHEADER* m_pDib = nullptr;
    CDWordArray m_positions;

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    DWORD m_nDibSize = 0;  // bytes of the image resource
};

namespace widgetry {
// The checked layout of a packed device-independent bitmap of `size` bytes: a 40-byte
// header, colour-table entries (biClrUsed when set, else 2^bits up to 8 bits) and pixel rows
// that all lie inside it. FALSE for anything else.
struct DibLayout {
    const BITMAPINFOHEADER* header = nullptr;
    const RGBQUAD* colours = nullptr;
    DWORD colourCount = 0;
    const BYTE* bits = nullptr;
    DWORD stride = 0;
};
BOOL ReadPackedDib(const void* data, DWORD size, DibLayout& layout);
// The text colour over the image: black over a light pixel at column 414 of its sixth row
// from the top, white over a dark one, and white when the image has no such pixel.
COLORREF WaitingTextColour(const DibLayout& layout);
// Stretches the image over (0, 0)-(width, height) of the DC, through a palette of its colours
// for 8 bits per pixel; a 24-bit image is not drawn. FALSE when nothing was drawn.
BOOL PaintSplash(HDC hdc, const DibLayout& layout, int width, int height);
} // namespace widgetry
