// The parameter pages: their settings read at creation and written by Apply.
#include "cnavi/param_pages.h"

#include "cnavi/configur.h"
#include "cnavi/folder_dialog.h"
#include "cnavi/nav_utils.h"
#include "cnavi/navigator_places.h"
#include "cnavi/navigator_resources.h"
#include "cnavi/small_dialogs.h"

#include <navres_ids.h>
#include <navres_validation_ids.h>

namespace cnavi {

namespace {

const DWORD kSearchMode = 128;  // the search has no start of its own
const char kLast[] = "LAST";

struct SearchKey {
    UINT id;
    const char* key;
};
const SearchKey kSearchKeys[] = {{IDC_NAV_SEARCH_PRODUCT, "PRODUIT"},
                                 {IDC_NAV_SEARCH_ACCESSORY, "ACCESSOIRE"},
                                 {IDC_NAV_SEARCH_PAGE, "PAGE"},
                                 {IDC_NAV_SEARCH_GUIDE, "GUIDE"},
                                 {IDC_NAV_SEARCH_FOLDER, "DOSSIER"}};

struct FolderKey {
    UINT id;
    const char* key;
};
const FolderKey kFolderKeys[] = {
    {IDC_NAV_PROJECT_FOLDER, "AFFAIRE"}, {IDC_NAV_EXPORT_FOLDER, "EXPORT"}, {IDC_NAV_IMPORT_FOLDER, "IMPORT"}};

void setVariablePitchFont(CWnd* page)
{
    SetVariablePitchFont(page);
    page->SendMessage(DM_SETDEFID, IDOK);
}

} // namespace

void CParamPage::makeWindow(UINT templateId, CWnd* parent)
{
    if (LPCDLGTEMPLATE dialogTemplate = NavigatorDialogTemplate(templateId)) CreateIndirect(dialogTemplate, parent);
}

CString CParamPage::iniFile() const { return m_pSettings != nullptr ? m_pSettings->GetIniFile() : CString(); }

void CParamPage::OnOK()
{
    if (CWnd* dialog = GetParent()) dialog->SendMessage(WM_COMMAND, IDOK);
}

void CParamPage::OnCancel()
{
    if (CWnd* dialog = GetParent()) dialog->SendMessage(WM_COMMAND, IDCANCEL);
}

// ---- Start page ----

BEGIN_MESSAGE_MAP(CParamStartPage, CDialog)
    ON_COMMAND(IDC_NAV_BROWSE_PROJECT, OnBrowseProject)
    ON_COMMAND(IDC_NAV_BROWSE_EXPORT, OnBrowseExport)
    ON_COMMAND(IDC_NAV_BROWSE_IMPORT, OnBrowseImport)
END_MESSAGE_MAP()

CParamStartPage::CParamStartPage(CConfigur* settings, CWnd* parent) : CParamPage(settings)
{
    makeWindow(IDD_NAV_PARAM_START, parent);
}

BOOL CParamStartPage::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CString ini = iniFile();
    CComboBox* modes = static_cast<CComboBox*>(GetDlgItem(IDC_NAV_START_MODE));
    CStringArray texts;
    CDWordArray flags;
    if (INavigatorPlaces* window = m_pSettings != nullptr ? SessionNavigatorPlaces(*m_pSettings) : nullptr)
        window->GetNavigationModes(texts, flags);
    m_arrModes.RemoveAll();
    for (INT_PTR i = 0; i < texts.GetSize() && i < flags.GetSize(); ++i) {
        if (flags[i] == kSearchMode) continue;
        modes->AddString(texts[i]);
        m_arrModes.Add(flags[i]);
    }
    modes->AddString(LoadNavigatorString(IDS_NAV_LAST_MODE));

    CString start;
    IniGetString(ini, start, "PARAM", "START", "");
    start.MakeUpper();
    int selected = 0;
    if (start == kLast) {
        selected = int(m_arrModes.GetSize());
    } else {
        const DWORD mode = DWORD(GetModeFromKeyword(start));
        for (INT_PTR i = 0; i < m_arrModes.GetSize(); ++i)
            if (m_arrModes[i] == mode) {
                selected = int(i);
                break;
            }
    }
    modes->SetCurSel(selected);

    CheckDlgButton(IDC_NAV_SHOW_WELCOME, IniGetInt(ini, "WELCOME", "SHOW", 0) ? BST_CHECKED : BST_UNCHECKED);
    CString project;
    IniGetString(ini, project, "PATH", "AFFAIRE", "");
    SetDlgItemText(IDC_NAV_PROJECT_FOLDER, project);
    for (const FolderKey& folder : {kFolderKeys[1], kFolderKeys[2]}) {
        CString value;
        IniGetString(ini, value, "PATH", folder.key, project);
        SetDlgItemText(folder.id, value);
    }
    setVariablePitchFont(this);
    return FALSE;
}

void CParamStartPage::browse(UINT editId)
{
    CString folder;
    GetDlgItemText(editId, folder);
    CFolderDialog chooser(&folder);
    if (chooser.DoModal() == IDOK) SetDlgItemText(editId, folder);
}

void CParamStartPage::OnBrowseProject() { browse(IDC_NAV_PROJECT_FOLDER); }
void CParamStartPage::OnBrowseExport() { browse(IDC_NAV_EXPORT_FOLDER); }
void CParamStartPage::OnBrowseImport() { browse(IDC_NAV_IMPORT_FOLDER); }

void CParamStartPage::Apply()
{
    const CString ini = iniFile();
    IniWriteInt(ini, IsDlgButtonChecked(IDC_NAV_SHOW_WELCOME) == BST_CHECKED ? 1 : 0, "WELCOME", "SHOW");
    for (const FolderKey& folder : kFolderKeys) {
        CString value;
        GetDlgItemText(folder.id, value);
        if (value.IsEmpty() || value.Right(1) != "\\") value += "\\";
        IniWriteString(ini, value, "PATH", folder.key);
    }
    const int selected = int(SendDlgItemMessage(IDC_NAV_START_MODE, CB_GETCURSEL));
    const int last = int(m_arrModes.GetSize());
    CString start = selected == last ? CString(kLast)
                                     : (selected >= 0 && selected < last ? GetKeywordFromMode(int(m_arrModes[selected]))
                                                                         : CString());
    CString stored;
    IniGetString(ini, stored, "PARAM", "START", "");
    if (start != stored && (!stored.IsEmpty() || selected != 0))
        MessageBox(LoadNavigatorString(IDS_NAV_START_MODE_CHANGED), LoadNavigatorString(IDS_NAV_CAPTION),
                   MB_ICONINFORMATION);
    IniWriteString(ini, start, "PARAM", "START");
}

// ---- Display page ----

CParamDisplayPage::CParamDisplayPage(CConfigur* settings, CWnd* parent) : CParamPage(settings)
{
    makeWindow(IDD_NAV_PARAM_DISPLAY, parent);
}

BOOL CParamDisplayPage::OnInitDialog()
{
    CDialog::OnInitDialog();
    CComboBox* sizes = static_cast<CComboBox*>(GetDlgItem(IDC_NAV_ICON_SIZE));
    for (UINT id = IDS_NAV_ICON_SIZE_80; id <= IDS_NAV_ICON_SIZE_200; ++id) sizes->AddString(LoadNavigatorString(id));
    const int size = m_pSettings != nullptr ? m_pSettings->GetGridIconSize() : 140;
    const int largest = kSmallest + (kSizes - 1) * kStep;
    sizes->SetCurSel(size >= kSmallest && size <= largest ? (size - kSmallest) / kStep : 2);
    setVariablePitchFont(this);
    return FALSE;
}

void CParamDisplayPage::Apply()
{
    const int entry = int(SendDlgItemMessage(IDC_NAV_ICON_SIZE, CB_GETCURSEL));
    if (entry >= 0 && m_pSettings != nullptr) m_pSettings->SetGridIconSize(BYTE(entry * kStep + kSmallest));
}

// ---- Search page ----

CParamSearchPage::CParamSearchPage(CConfigur* settings, CWnd* parent) : CParamPage(settings)
{
    makeWindow(IDD_NAV_PARAM_SEARCH, parent);
}

BOOL CParamSearchPage::OnInitDialog()
{
    CDialog::OnInitDialog();
    setVariablePitchFont(this);
    const CString ini = iniFile();
    for (const SearchKey& key : kSearchKeys)
        CheckDlgButton(key.id, IniGetInt(ini, "SEARCH", key.key, 1) ? BST_CHECKED : BST_UNCHECKED);
    const int all = IniGetInt(ini, "SEARCH", "ALLBASE", 1);
    CheckDlgButton(IDC_NAV_SEARCH_ALL_BASES, all == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_NAV_SEARCH_THIS_BASE, all == 0 ? BST_CHECKED : BST_UNCHECKED);
    return FALSE;
}

void CParamSearchPage::Apply()
{
    const CString ini = iniFile();
    for (const SearchKey& key : kSearchKeys)
        IniWriteInt(ini, IsDlgButtonChecked(key.id) == BST_CHECKED ? 1 : 0, "SEARCH", key.key);
    IniWriteInt(ini, IsDlgButtonChecked(IDC_NAV_SEARCH_ALL_BASES) == BST_CHECKED ? 1 : 0, "SEARCH", "ALLBASE");
}

} // namespace cnavi
