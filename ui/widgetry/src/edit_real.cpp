// The real-number edit: a decimal character, a number of decimals and bounds.
#include "widgetry/edit_filter.h"

#include "decimal_text.h"

BEGIN_MESSAGE_MAP(CEditReal, CEditFilter)
    ON_WM_CHAR()
    ON_MESSAGE(WM_PASTE, OnPaste)
END_MESSAGE_MAP()

CEditReal::CEditReal() { m_strAllowed = CString("-0123456789") + m_chDecimal; }

CString CEditReal::formatted(double dValue) const
{
    CString format, shown;
    format.Format("%%.%df", m_nDecimals > 0 ? m_nDecimals : 0);
    shown.Format(format, dValue);
    return shown;
}

void CEditReal::OnChar(UINT nChar, UINT, UINT)
{
    if (nChar == '-') {
        typeMinus(m_dMin < 0);
        return;
    }
    if (nChar == UINT(BYTE(m_chDecimal))) {
        if (text().Find(m_chDecimal) >= 0 && selectedText().Find(m_chDecimal) < 0)
            ::MessageBeep(UINT(-1));
        else
            Default();
        return;
    }
    if (typeCharacter(nChar, true) && nChar != 8 && m_bValidateOnChange) {
        double value;
        Validate(&value);
    }
}

LRESULT CEditReal::OnPaste(WPARAM, LPARAM)
{
    CString clip, before = text();
    bool allowed = GetClipboardText(clip) != FALSE;
    int minus = clip.Find('-');
    if (allowed && minus >= 0)
        allowed = minus == 0 && clip.ReverseFind('-') == 0 && m_dMin < 0 &&
                  (before.Find('-') < 0 || selectedText().Find('-') >= 0);
    int decimal = clip.Find(m_chDecimal);
    if (allowed && decimal >= 0)
        allowed = clip.ReverseFind(m_chDecimal) == decimal &&
                  (before.Find(m_chDecimal) < 0 || selectedText().Find(m_chDecimal) >= 0);
    if (!allowed) {
        ::MessageBeep(UINT(-1));
        return 0;
    }
    ReplaceSel(clip);
    double value;
    if (m_bValidateOnChange && !Validate(&value)) restore(before);
    return 0;
}

BOOL CEditReal::Validate(double* pValue)
{
    CString value = text();
    int decimal = value.Find(m_chDecimal);
    CString read = value;
    if (decimal >= 0) read.SetAt(decimal, '.');
    double v = widgetry::DecimalDouble(read);
    if (v >= m_dMin && v <= m_dMax) {
        int decimals = m_nDecimals > 0 ? m_nDecimals : 0;
        if (decimal >= 0 && value.GetLength() - decimal - 1 > decimals) {
            CString shown;
            shown.Format(message(62224), m_nDecimals);
            return fail(shown);
        }
        if (pValue != NULL) *pValue = v;
        return TRUE;
    }
    CString shown;
    shown.Format(message(62223), LPCTSTR(formatted(m_dMin)), LPCTSTR(formatted(m_dMax)));
    return fail(shown);
}

void CEditReal::SetValue(double dValue)
{
    CString shown = formatted(dValue);
    int point = shown.Find('.');
    if (point >= 0) shown.SetAt(point, m_chDecimal);
    SetWindowText(shown);
}

void CEditReal::SetDecimalChar(char chDecimal)
{
    int at = m_strAllowed.Find(m_chDecimal);
    if (at >= 0)
        m_strAllowed.SetAt(at, chDecimal);
    else
        m_strAllowed += chDecimal;
    m_chDecimal = chDecimal;
}
