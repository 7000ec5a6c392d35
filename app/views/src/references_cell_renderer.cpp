// The type-code pictures of the references grid, drawn on the screen and in printouts.
#include "views/references_grid.h"

#include <cstring>

namespace {
const char* const kImages[5] = {"BMP_REFS_MAG", "BMP_REFS_ACC", "BMP_REFS_GRF", "BMP_REFS_INC", "BMP_REFS_DEF"};
constexpr int kLargeurImage = 24;
constexpr int kHauteurImage = 14;

int imageDe(char code) {
    switch (code) {
    case 'm': return 0;
    case 'i': return 1;
    case 'g': return 2;
    case ' ': return 3;
    default: return 4;
    }
}
}  // namespace

CRenduCelluleRefs::CRenduCelluleRefs() : CImpressionPolice(0, FW_NORMAL, FALSE) {
    m_plume.CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
    for (int i = 0; i < 5; ++i) m_images[i].LoadBitmap(kImages[i]);
}

CRenduCelluleRefs::~CRenduCelluleRefs() = default;

// Margins are points: one pixel on the screen, the device's pixels per point on a printer.
void CRenduCelluleRefs::marges(CDC* pDC, int& x, int& y) const {
    x = m_nMargeX;
    y = m_nMargeY;
    if (pDC->IsPrinting()) {
        x = ::MulDiv(x, pDC->GetDeviceCaps(LOGPIXELSX), 72);
        y = ::MulDiv(y, pDC->GetDeviceCaps(LOGPIXELSY), 72);
    }
}

void CRenduCelluleRefs::DessinerImage(CDC* pDC, LPCTSTR text, const RECT& rect, int) {
    if (!pDC || !text || !*text) return;
    int mx = 0, my = 0;
    marges(pDC, mx, my);
    CRect r(rect);
    r.top -= 1;
    r.DeflateRect(mx, my);
    const int w = r.Width(), h = r.Height();
    if (w <= 0 || h <= 0) return;
    // Narrowed to the picture's 24 : 14, centred, whichever side is too long.
    if (w * kHauteurImage >= h * kLargeurImage) {
        const int cut = (w - h * kLargeurImage / kHauteurImage) / 2;
        r.DeflateRect(cut, 0);
    } else {
        const int cut = (h - w * kHauteurImage / kLargeurImage) / 2;
        r.DeflateRect(0, cut);
    }
    CBitmap& image = m_images[imageDe(text[0])];
    if (!image.GetSafeHandle()) return;
    CDC memory;
    if (!memory.CreateCompatibleDC(pDC)) return;
    CBitmap* old = memory.SelectObject(&image);
    pDC->StretchBlt(r.left, r.top, r.Width(), r.Height(), &memory, 0, 0, kLargeurImage, kHauteurImage, SRCCOPY);
    memory.SelectObject(old);
}

void CRenduCelluleRefs::DrawCell(CDC* pDC, LPCTSTR lpszTexte, const RECT& rect, UINT, COLORREF crFond) {
    if (!pDC) return;
    CBrush fond(crFond);
    pDC->FillRect(&rect, &fond);
    DessinerImage(pDC, lpszTexte, rect, 5);
}

void CRenduCelluleRefs::InvertCell(CDC* pDC, const RECT& rect) {
    if (!pDC) return;
    int mx = 0, my = 0;
    marges(pDC, mx, my);
    pDC->InvertRect(&rect);
    CRect inside(rect);
    inside.DeflateRect(2 + mx, my + 1);
    if (!inside.IsRectEmpty()) pDC->InvertRect(&inside);
}
