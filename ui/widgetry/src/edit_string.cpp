// The text edit: a minimum length.
#include "widgetry/edit_filter.h"

BEGIN_MESSAGE_MAP(CEditString, CEditFilter)
    ON_WM_CHAR()
    ON_MESSAGE(WM_PASTE, OnPaste)
END_MESSAGE_MAP()

void CEditString::OnChar(UINT nChar, UINT, UINT)
{
    if (typeCharacter(nChar, false) && nChar != 8 && m_bValidateOnChange) {
        CString value;
        Validate(&value);
    }
}

LRESULT CEditString::OnPaste(WPARAM, LPARAM)
{
    CString clip, before = text();
    if (!GetClipboardText(clip)) {
        ::MessageBeep(UINT(-1));
        return 0;
    }
    ReplaceSel(clip);
    CString value;
    if (m_bValidateOnChange && !Validate(&value)) restore(before);
    return 0;
}

BOOL CEditString::Validate(CString* pText)
{
    CString value = text();
    if (pText != NULL) *pText = value;
    if (value.GetLength() >= m_nMinLength) return TRUE;
    CString shown;
    shown.Format(message(62222), m_nMinLength);
    return fail(shown);
}
