// The filtered edit: characters by class, the range kept on leaving and the arrow steps;
// the "MicroScroll" wrapper.
#include "widgetry/filtered_edit.h"

#include <algorithm>

#include "decimal_text.h"

BEGIN_MESSAGE_MAP(CFilteredEdit, CEdit)
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_WM_VSCROLL()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

namespace {
// Only the first characters of the text are read as the number.
const int numberLength = 19;

WORD characterClass(UINT nChar)
{
    if (nChar < 32) return FILTER_ALL;
    if (nChar >= '0' && nChar <= '9') return FILTER_DIGITS;
    if (nChar == '.') return FILTER_POINT;
    if (nChar == '-') return FILTER_MINUS;
    if ((nChar >= 'A' && nChar <= 'Z') || (nChar >= 'a' && nChar <= 'z')) return FILTER_LETTERS;
    return FILTER_OTHERS;
}

CString decimal(long long n)
{
    CString text;
    text.Format("%lld", n);
    return text;
}
} // namespace

BOOL CFilteredEdit::Create(DWORD dwStyleAndMode, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    m_nMode = LOWORD(dwStyleAndMode);
    return CWnd::Create("EDIT", NULL, dwStyleAndMode & 0xFFFF0000u, rect, pParentWnd, nID);
}

BOOL CFilteredEdit::SubclassDlgItem(UINT nID, CWnd* pParent, WORD nMode)
{
    m_nMode = nMode;
    return CEdit::SubclassDlgItem(nID, pParent);
}

void CFilteredEdit::SetRange(LONG nMin, LONG nMax, LONG nStep)
{
    if (!IsNumeric()) return;
    m_nMin = nMin;
    m_nMax = nMax;
    m_nStep = nStep;
    if (m_hWnd) {
        const int limit = std::max(decimal(nMin).GetLength(), decimal(nMax).GetLength());
        SendMessage(EM_LIMITTEXT, WPARAM(limit));
    }
    ValidateRange();
}

long long CFilteredEdit::value() const
{
    CString text;
    GetWindowText(text);
    return widgetry::DecimalWide(text.Left(numberLength));
}

void CFilteredEdit::ValidateRange()
{
    if (!IsNumeric() || !m_hWnd) return;
    const long long n = value();
    if (n < m_nMin)
        SetWindowText(decimal(m_nMin));
    else if (n > m_nMax)
        SetWindowText(decimal(m_nMax));
}

void CFilteredEdit::Beep() { ::MessageBeep(MB_OK); }

void CFilteredEdit::OnChar(UINT nChar, UINT, UINT)
{
    if (m_nMode & characterClass(nChar))
        Default();
    else
        Beep();
}

void CFilteredEdit::OnKeyDown(UINT, UINT, UINT) { Default(); }

void CFilteredEdit::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    if (!IsNumeric()) return;
    long long step;
    if (nSBCode == SB_LINEUP)
        step = m_nStep;
    else if (nSBCode == SB_LINEDOWN)
        step = -(long long)m_nStep;
    else
        return;
    SetFocus();
    // In 64 bits: a step past the 32-bit values is out of range, never a wrapped number.
    const long long n = value() + step;
    if (n >= m_nMin && n <= m_nMax)
        SetWindowText(decimal(n));
    else
        Beep();
    SetSel(0, -1);
}

void CFilteredEdit::OnKillFocus(CWnd* pNewWnd)
{
    ValidateRange();
    CEdit::OnKillFocus(pNewWnd);
}

IMPLEMENT_DYNAMIC(CSpinControl, CWnd)

BOOL CSpinControl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("MicroScroll", NULL, dwStyle, rect, pParentWnd, nID);
}
