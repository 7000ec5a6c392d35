// The owner-drawn progress bar: the filled part grows from the left and the percentage is
// drawn twice, clipped to each part, in the other part's colour.
#include "widgetry/progress.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The percentage through the caller's format. Only one integer conversion
// ("%[-#0][width][.precision][h|l]d", i, u, x or X) takes the number, through a format
// built here from its checked parts; "%%" is a percent sign; anything else, another
// conversion included, is copied as text, so a caller's text holding "%" can never make
// wsprintf read an argument that is not there. At most `size` - 1 characters.
void formatPercentage(const char* format, int percent, char* out, size_t size)
{
    std::string text;
    bool numberUsed = false;
    for (const char* p = format; *p != '\0' && text.size() < size - 1;) {
        if (*p != '%') {
            text += *p++;
            continue;
        }
        if (p[1] == '%') {
            text += '%';
            p += 2;
            continue;
        }
        const char* q = p + 1;
        q += strspn(q, "-#0");
        q += strspn(q, "0123456789");
        if (*q == '.') q += 1 + strspn(q + 1, "0123456789");
        if (*q == 'h' || *q == 'l') ++q;
        const size_t conversionLength = size_t(q - p) + 1;
        if (numberUsed || *q == '\0' || !strchr("diuxX", *q) || conversionLength > 16) {
            text += *p++; // not a conversion of ours: the percent sign is text
            continue;
        }
        char conversion[17] = {}, number[64] = {};
        memcpy(conversion, p, conversionLength);
        ::wsprintf(number, conversion, percent);
        text += number;
        numberUsed = true;
        p = q + 1;
    }
    text.resize(std::min(text.size(), size - 1));
    memcpy(out, text.c_str(), text.size() + 1);
}

} // namespace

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
    if (!m_strFormat.IsEmpty()) formatPercentage(m_strFormat, int(WORD(DWORD(m_nPos) * 100 / m_nRange)), text, sizeof text);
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
