// What the filtered edits share: attaching, the allowed characters, the minus sign's
// place, checked pastes and the failure message.
#include "widgetry/edit_filter.h"

#include "widgetry/library_string.h"

namespace {
void beep() { ::MessageBeep(UINT(-1)); }
} // namespace

CString CEditFilter::text() const
{
    CString value;
    GetWindowText(value);
    return value;
}

CString CEditFilter::selectedText() const
{
    int start = 0, end = 0;
    GetSel(start, end);
    CString value = text();
    if (start < 0) start = 0;
    if (end > value.GetLength()) end = value.GetLength();
    return end > start ? value.Mid(start, end - start) : CString();
}

void CEditFilter::restore(const CString& before) { SetWindowText(before); }

void CEditFilter::attachControl(UINT nID, CWnd* pParent, int nMaxLength)
{
    if (pParent == NULL || !SubclassDlgItem(nID, pParent)) return;
    m_nMaxLength = nMaxLength;
    SendMessage(EM_LIMITTEXT, WPARAM(nMaxLength));
    if (nMaxLength == 0) EnableWindow(FALSE);
}

// No text on the clipboard is nothing to paste.
BOOL CEditFilter::GetClipboardText(CString& rText)
{
    rText.Empty();
    if (!::OpenClipboard(m_hWnd)) return FALSE;
    HANDLE data = ::GetClipboardData(CF_TEXT);
    if (data != NULL) {
        if (const char* chars = static_cast<const char*>(::GlobalLock(data))) {
            rText = CString(chars, int(strnlen(chars, ::GlobalSize(data))));
            ::GlobalUnlock(data);
        }
    }
    ::CloseClipboard();
    if (data == NULL) return FALSE;
    if (m_strAllowed.IsEmpty()) return TRUE;
    if (rText.IsEmpty()) return FALSE;
    for (int i = 0; i < rText.GetLength(); ++i)
        if (m_strAllowed.Find(rText[i]) < 0) return FALSE;
    return TRUE;
}

bool CEditFilter::typeCharacter(UINT nChar, bool minusFirst)
{
    if (nChar == 8) {
        Default();
        return true;
    }
    if (!m_strAllowed.IsEmpty() && (nChar > 0xFF || m_strAllowed.Find(char(nChar)) < 0)) {
        if (m_bBeep) beep();
        return false;
    }
    CString before = text();
    Default();
    if (minusFirst && text().Find('-') > 0) {
        beep();
        restore(before);
        return false;
    }
    return true;
}

void CEditFilter::typeMinus(bool negativeAllowed)
{
    CString value = text();
    if (!negativeAllowed || (value.Find('-') >= 0 && selectedText().Find('-') < 0)) {
        beep();
        return;
    }
    Default();
    if (text().Find('-') > 0) {
        beep();
        restore(value);
    }
}

CString CEditFilter::message(UINT nID)
{
    CString format;
    widgetry::LoadLibraryString(format, nID);
    return format;
}

BOOL CEditFilter::fail(const CString& message)
{
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    SetFocus();
    SendMessage(EM_SETSEL, 0, LPARAM(-1));
    SendMessage(EM_SCROLLCARET);
    return FALSE;
}
