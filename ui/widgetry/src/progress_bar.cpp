// The owner-drawn progress bar: the filled part grows from the left and the percentage is
// drawn twice, clipped to each part, in the other part's colour.
#include "widgetry/progress.h"

const COLORREF CProgressBar::clrBlack = 0x000000;
const COLORREF CProgressBar::clrWhite = 0xFFFFFF;
const COLORREF CProgressBar::clrRed = 0x0000FF;
const COLORREF CProgressBar::clrGreen = 0x00FF00;
const COLORREF CProgressBar::clrBlue = 0xFF0000;
const COLORREF CProgressBar::clrLightGrey = 0xC0C0C0;
const COLORREF CProgressBar::clrPurple = 0x800040;

BOOL CProgressBar::SetRange(WORD nRange, COLORREF crBar, COLORREF crBack)
{
    m_nRange = nRange ? nRange : 1; // every drawing divides by it
    m_crBar = crBar;
    m_crBack = crBack;
    if (m_hWnd) Invalidate();
    return TRUE;
}

void CProgressBar::SetPos(WORD nPos)
{
    if (nPos > m_nRange) nPos = m_nRange;
    if (nPos == m_nPos) return;
    m_nPos = nPos;
    if (m_hWnd) Invalidate();
}

void CProgressBar::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    HDC dc = lpDIS->hDC;
    CRect R;
    GetClientRect(&R);
    if (m_nRange == 0) m_nRange = 1;
    if (m_nPos > m_nRange) m_nPos = m_nRange;
    WORD width = WORD(R.right - R.left);
    int height = R.bottom - R.top;
    // Products in 32 bits, quotients taken as 16 bits.
    int end = R.left + WORD(DWORD(width) * m_nPos / m_nRange);
    CRect filled(R.left, R.top, end, R.bottom), rest(end, R.top, R.right, R.bottom);
    char text[64] = "";
    if (!m_strFormat.IsEmpty()) ::wsprintf(text, m_strFormat, int(WORD(DWORD(m_nPos) * 100 / m_nRange)));
    int length = int(strlen(text));
    SIZE size = {};
    ::GetTextExtentPoint32(dc, text, length, &size);
    int x = (width - size.cx) / 2 + 1, y = (height - size.cy) / 2 + 1;
    COLORREF oldText = ::SetTextColor(dc, m_crBar), oldBack = ::SetBkColor(dc, m_crBack);
    ::ExtTextOut(dc, x, y, ETO_CLIPPED | ETO_OPAQUE, &rest, text, UINT(length), NULL);
    ::SetBkColor(dc, m_crBar);
    ::SetTextColor(dc, m_crBack);
    ::ExtTextOut(dc, x, y, ETO_CLIPPED | ETO_OPAQUE, &filled, text, UINT(length), NULL);
    ::SetTextColor(dc, oldText);
    ::SetBkColor(dc, oldBack);
}
