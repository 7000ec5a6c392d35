// The integer edit: 16-bit values between bounds.
#include "widgetry/edit_filter.h"

#include "decimal_text.h"

BEGIN_MESSAGE_MAP(CEditInt, CEditFilter)
    ON_WM_CHAR()
    ON_MESSAGE(WM_PASTE, OnPaste)
END_MESSAGE_MAP()

CEditInt::CEditInt()
{
    m_strAllowed = "-0123456789";
    m_nMaxLength = 6;
}

void CEditInt::OnChar(UINT nChar, UINT, UINT)
{
    if (nChar == '-') {
        typeMinus(m_nMin < 0);
        return;
    }
    if (typeCharacter(nChar, true) && nChar != 8 && m_bValidateOnChange) {
        short value;
        Validate(&value);
    }
}

LRESULT CEditInt::OnPaste(WPARAM, LPARAM)
{
    CString clip, before = text();
    bool allowed = GetClipboardText(clip) != FALSE;
    int minus = clip.Find('-');
    if (allowed && minus >= 0)
        allowed = minus == 0 && clip.ReverseFind('-') == 0 && m_nMin < 0 &&
                  (before.Find('-') < 0 || selectedText().Find('-') >= 0);
    if (!allowed) {
        ::MessageBeep(UINT(-1));
        return 0;
    }
    ReplaceSel(clip);
    if (text().Find('-') > 0) {
        ::MessageBeep(UINT(-1));
        restore(before);
        return 0;
    }
    short value;
    if (m_bValidateOnChange && !Validate(&value)) restore(before);
    return 0;
}

BOOL CEditInt::Validate(short* pValue)
{
    long n = widgetry::DecimalLong(text());
    if (n >= m_nMin && n <= m_nMax) {
        if (pValue != NULL) *pValue = short(n);
        return TRUE;
    }
    CString shown;
    shown.Format(message(62221), int(m_nMin), int(m_nMax));
    return fail(shown);
}

void CEditInt::SetValue(short nValue)
{
    CString shown;
    shown.Format("%d", int(nValue));
    SetWindowText(shown);
}
