// The import assistant and the import definition (see assist_dialogs.h).
#include <windows.h>

#include <algorithm>

#include <cstdio>

#include "assist_dialogs.h"
#include "xtra/exchange_dialogs.h"
#include "xtra/format_field.h"

namespace {

constexpr int groupPreview = 1050;
constexpr int linkList = 1002, fieldCombo = 1150, linkButton = 1200, deleteButton = 1202;

// The group's title followed by the file's path, and the preview of the file.
void loadPreview(CDialog& dialog, CColumnEdit& preview, const CString& path, size_t room, WORD recordLength,
                 std::string* text = nullptr)
{
    CString title;
    dialog.GetDlgItemText(groupPreview, title);
    dialog.SetDlgItemText(groupPreview, title + path);
    int longest = 0;
    const std::string lines = xtra::previewLines(path, room, recordLength, longest);
    preview.SetLongestLine(longest);
    preview.Init();
    preview.SetWindowText(lines.c_str());
    if (text != nullptr) *text = lines;
}

} // namespace

CAssistDlg::CAssistDlg(const CMapStringToString* captions, CWnd* parent) : CDialog(151, parent), m_captions(captions) {}

BOOL CAssistDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const struct {
        const char* key;
        int id;
    } keys[] = {{"ASSIST_TITLE", 0},        {"ASSIST_OK", IDOK},     {"ASSIST_CANCEL", IDCANCEL},
                {"ASSIST_PREVIEW", 1050},   {"ASSIST_TXT1", 1051},   {"ASSIST_TXT2", 1052}};
    for (const auto& k : keys) m_captions.SetCtrlText(m_hWnd, k.key, k.id);
    m_preview.SubclassDlgItem(1250, this);
    loadPreview(*this, m_preview, m_strPath, 524, m_nRecordLength);
    for (int i = 0; i < m_initial.GetSize(); ++i) m_preview.AddSeparation(m_initial[i]);
    m_preview.EnableSeparationEditing(TRUE);
    return TRUE;
}

void CAssistDlg::OnOK()
{
    m_result.RemoveAll();
    for (int i = 0; i < m_preview.GetSeparationCount(); ++i) m_result.Add(m_preview.GetSeparation(i));
    CDialog::OnOK();
}

BEGIN_MESSAGE_MAP(CAssistDefDlg, CDialog)
    ON_CBN_SELCHANGE(fieldCombo, OnFieldChange)
    ON_LBN_SELCHANGE(linkList, OnLinkChange)
    ON_LBN_DBLCLK(linkList, OnDeleteLink)
    ON_BN_CLICKED(linkButton, OnLink)
    ON_BN_CLICKED(deleteButton, OnDeleteLink)
END_MESSAGE_MAP()

CAssistDefDlg::CAssistDefDlg(const CMapStringToString* captions, CWnd* parent)
    : CDialog(150, parent), m_captions(captions)
{
}

CString CAssistDefDlg::fieldName(int index) const
{
    return m_pFields != nullptr && index >= 0 && index < int(m_pFields->GetSize())
               ? static_cast<CFormatField*>(m_pFields->GetAt(index))->m_strName
               : CString();
}

std::string CAssistDefDlg::layOutColumns(const std::string& text, char separator, CWordArray& widths)
{
    // The values of each line, cut at the separator; a line end ends a column too.
    std::vector<std::vector<std::string>> rows(1);
    std::vector<bool> ended;
    std::string value;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') continue;
        if (c == separator || c == '\n') {
            rows.back().push_back(value);
            value.clear();
            if (c == '\n') rows.emplace_back();
        } else {
            value += c;
        }
    }
    if (!value.empty()) rows.back().push_back(value);
    if (rows.back().empty()) rows.pop_back();
    widths.RemoveAll();
    for (const auto& row : rows)
        for (size_t k = 0; k < row.size(); ++k) {
            const WORD w = WORD(std::clamp<size_t>(row[k].size(), 1, 0xFFFF));
            if (int(k) >= widths.GetSize()) widths.Add(w);
            else if (widths[int(k)] < w) widths[int(k)] = w;
        }
    std::string rebuilt;
    for (const auto& row : rows) {
        for (size_t k = 0; k < row.size(); ++k) {
            std::string cell = row[k];
            cell.resize(widths[int(k)], ' ');
            rebuilt += cell;
        }
        rebuilt += "\r\n";
    }
    return rebuilt;
}

BOOL CAssistDefDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const struct {
        const char* key;
        int id;
    } keys[] = {{"ASSISTDEF_TITLE", 0},       {"ASSISTDEF_OK", IDOK},       {"ASSISTDEF_CANCEL", IDCANCEL},
                {"ASSISTDEF_PREVIEW", 1050},  {"ASSISTDEF_DATA", 1051},     {"ASSISTDEF_TEXT3", 1052},
                {"ASSISTDEF_ARTICLE", 1053},  {"ASSISTDEF_ADDLINK", linkButton}, {"ASSISTDEF_DELLINK", deleteButton}};
    for (const auto& k : keys) m_captions.SetCtrlText(m_hWnd, k.key, k.id);
    GetDlgItem(deleteButton)->ShowWindow(SW_HIDE);
    m_fieldCombo.SubclassDlgItem(fieldCombo, this);
    m_linkList.SubclassDlgItem(linkList, this);
    CComboBox* combo = &m_fieldCombo;
    for (int i = 0; m_pFields != nullptr && i < int(m_pFields->GetSize()); ++i) combo->AddString(fieldName(i));
    combo->SetCurSel(0);

    m_preview.SubclassDlgItem(1001, this);
    std::string text;
    loadPreview(*this, m_preview, m_strPath, 1023, m_nRecordLength, &text);
    m_preview.EnableColumnSelection(TRUE);
    if (m_nLayout == 0) {
        const std::string rebuilt = layOutColumns(text, m_cSeparator, m_widths);
        m_preview.SetWindowText(rebuilt.c_str());
        int sum = 0;
        for (int k = 0; k < m_widths.GetSize(); ++k) {
            sum += m_widths[k];
            m_preview.AddSeparation(WORD(std::min(sum, 0xFFFF)));
        }
        m_preview.SetLongestLine(sum);
    } else if (m_pSeparations != nullptr) {
        WORD last = 0;
        for (int k = 0; k < m_pSeparations->GetSize(); ++k) {
            const WORD at = m_pSeparations->GetAt(k);
            m_preview.AddSeparation(at);
            m_widths.Add(WORD(at - last));
            last = at;
        }
    }
    showButtons(false);
    return TRUE;
}

void CAssistDefDlg::showButtons(bool linked)
{
    GetDlgItem(deleteButton)->ShowWindow(linked ? SW_SHOW : SW_HIDE);
    GetDlgItem(linkButton)->ShowWindow(linked ? SW_HIDE : SW_SHOW);
}

void CAssistDefDlg::OnFieldChange()
{
    CComboBox* combo = &m_fieldCombo;
    CListBox* list = &m_linkList;
    CString name;
    if (combo->GetCurSel() >= 0) combo->GetLBText(combo->GetCurSel(), name);
    const bool linked = !name.IsEmpty() && name[name.GetLength() - 1] == '*';
    showButtons(linked);
    list->SetCurSel(-1);
    if (!linked) return;
    const CString bare = name.Left(name.GetLength() - 1);
    for (int i = 0; i < list->GetCount(); ++i) {
        CString entry;
        list->GetText(i, entry);
        if (entry.Right(bare.GetLength()) == bare) {
            list->SetCurSel(i);
            return;
        }
    }
}

void CAssistDefDlg::OnLinkChange()
{
    CListBox* list = &m_linkList;
    CComboBox* combo = &m_fieldCombo;
    if (list->GetCurSel() < 0) return;
    CString entry;
    list->GetText(list->GetCurSel(), entry);
    const int close = entry.Find(")  ");
    const CString name = close >= 0 ? entry.Mid(close + 3) : entry;
    const int found = combo->FindStringExact(-1, name + "*");
    if (found >= 0) combo->SetCurSel(found);
    showButtons(true);
}

void CAssistDefDlg::OnLink()
{
    CComboBox* combo = &m_fieldCombo;
    const int field = combo->GetCurSel();
    if (field < 0) return;
    const CString name = fieldName(field);
    char listText[160];
    char link[32];
    if (m_nLayout == 0) {
        const unsigned column = unsigned(m_preview.GetColumnNumber());
        std::snprintf(listText, sizeof listText, "(%2u)  %s", column, static_cast<const char*>(name));
        std::snprintf(link, sizeof link, "%-3u@000@", column);
    } else {
        WORD start = 0, end = 0;
        m_preview.GetSelection(start, end);
        if (start == end) return;
        std::snprintf(listText, sizeof listText, "(%03u,%03u)  %s", unsigned(start + 1), unsigned(end),
                      static_cast<const char*>(name));
        std::snprintf(link, sizeof link, "%-3u@%-3u@", unsigned(start + 1), unsigned(end - start));
    }
    m_linkList.AddString(listText);
    if (m_links.GetSize() <= field) m_links.SetSize(field + 1);
    m_links[field] = link;
    combo->DeleteString(UINT(field));
    combo->InsertString(field, name + "*");
    combo->SetCurSel(field);
    OnFieldChange();
}

void CAssistDefDlg::OnDeleteLink()
{
    CComboBox* combo = &m_fieldCombo;
    CListBox* list = &m_linkList;
    const int field = combo->GetCurSel();
    if (field < 0) return;
    const CString name = fieldName(field);
    combo->DeleteString(UINT(field));
    combo->InsertString(field, name);
    combo->SetCurSel(field);
    if (field < m_links.GetSize()) m_links[field].Empty();
    for (int i = 0; i < list->GetCount(); ++i) {
        CString entry;
        list->GetText(i, entry);
        if (entry.Right(name.GetLength() + 2) == "  " + name) {
            list->DeleteString(UINT(i));
            break;
        }
    }
    OnFieldChange();
}

void CAssistDefDlg::OnOK()
{
    // No link made since the dialog opened: nothing to take.
    if (m_links.GetSize() == 0) return;
    CDialog::OnOK();
}
