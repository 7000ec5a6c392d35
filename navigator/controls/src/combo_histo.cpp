// The history combo box: its ten entries read from and written to the settings file, and
// the rule that adds a text.
#include "cnavi/combo_histo.h"

#include "cnavi/configur.h"
#include "cnavi/nav_utils.h"

namespace cnavi {

BEGIN_MESSAGE_MAP(CComboHisto, CComboBox)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CComboHisto::CComboHisto() = default;
CComboHisto::~CComboHisto() = default;

BOOL CComboHisto::Create(CConfigur* settings, LPCSTR section, const RECT& rect, CWnd* parent, UINT id)
{
    m_pSettings = settings;
    m_strSection = section;
    m_pSettings->GetIniFile(m_strIniFile);
    CComboBox::Create(WS_CHILD | CBS_DROPDOWN | CBS_AUTOHSCROLL, rect, parent, id);
    LoadHistory();
    return TRUE;
}

CString CComboHisto::KeyOf(int index) const
{
    CString key;
    key.Format("%s_%d", LPCSTR(m_strSection), index);
    return key;
}

void CComboHisto::LoadHistory()
{
    for (int i = 0; i < kHistorySize; ++i) {
        CString entry;
        IniGetString(m_strIniFile, entry, m_strSection, KeyOf(i), "");
        if (!entry.IsEmpty()) AddString(entry);
    }
}

int CComboHisto::FindExactEntry(const CString& text) const
{
    // The prefix search ignores case and wraps round: walk its finds until one is equal or
    // the search comes back to where it was.
    int last = -1;
    for (;;) {
        const int found = FindString(last, text);
        if (found == CB_ERR || found <= last) return -1;
        CString entry;
        GetLBText(found, entry);
        if (entry == text) return found;
        last = found;
    }
}

void CComboHisto::AddToHistory()
{
    CString text;
    const int selected = GetCurSel();
    if (selected != CB_ERR)
        GetLBText(selected, text);  // the entry whole, whatever its length
    else
        GetWindowText(text);
    if (FindExactEntry(text) >= 0) return;
    InsertString(0, text);
    if (GetCount() > kHistorySize) DeleteString(UINT(GetCount() - 1));
}

void CComboHisto::OnDestroy()
{
    const int count = GetCount();
    for (int i = 0; i < count; ++i) {
        CString entry;
        GetLBText(i, entry);
        IniWriteString(m_strIniFile, entry, m_strSection, KeyOf(i));
    }
    CComboBox::OnDestroy();
}

} // namespace cnavi
