// The ECAD export dialog (see ecad_export_dialog.h).
#include "cnavi/ecad_export_dialog.h"

#include <afxdlgs.h>

#include <memory>
#include <string>

#include "cnavi/configur.h"
#include "cnavi/consult_catx.h"
#include "cnavi/ecad_export.h"
#include "cnavi/list_result.h"
#include "cnavi/liste_chaines.h"
#include "cnavi/nav_utils.h"
#include "cnavi/pbar_dlg.h"
#include "cnavi/program_start.h"
#include "navres_ecad_ids.h"
#include "navres_ids.h"

namespace cnavi {

namespace {

constexpr WORD kEcadQuantityVisibility = 1371;
constexpr WORD kEcadInterfaceMode = 1280;
constexpr int kSearchControls[] = {IDC_ECAD_PART_NUMBERS, IDC_ECAD_MARKET, IDC_ECAD_PART_LABEL, IDC_ECAD_MARKET_LABEL,
                                   IDC_ECAD_SEARCH_HINT};

// The catalogue of a market: only these two markets have one.
CString catalogueOfMarket(const CString& market)
{
    if (market == "CI") return "TL";
    if (market == "DE") return "MG";
    return "";
}

} // namespace

BEGIN_MESSAGE_MAP(CEcadExportDialog, CDialog)
    ON_BN_CLICKED(IDC_ECAD_MODE_RESULTS, CEcadExportDialog::OnModeChange)
    ON_BN_CLICKED(IDC_ECAD_MODE_SEARCH, CEcadExportDialog::OnModeChange)
    ON_BN_CLICKED(IDC_ECAD_BROWSE, CEcadExportDialog::OnBrowse)
END_MESSAGE_MAP()

CEcadExportDialog::CEcadExportDialog(LPCSTR marketFilter, CConfigur* settings, CWnd* parent)
    : CDialog(IDD_NAV_ECAD_EXPORT, parent), m_pResults(settings != nullptr ? settings->GetListResult() : nullptr),
      m_strMarketFilter(marketFilter != nullptr ? marketFilter : ""), m_pSettings(settings)
{
}

void CEcadExportDialog::fillMarkets()
{
    CString codes;
    IniGetString(m_strSettingsFile, codes, "BASES", "CODES", "");
    CString market;
    TokenCursor cursor(codes);
    while (!cursor.AtEnd()) {
        if (!cursor.Next(market, ',')) continue;
        market.MakeUpper();
        if (market.GetLength() > 2) market = market.Left(2);
        if (!m_strMarketFilter.IsEmpty() && m_strMarketFilter != market) continue;
        // A market without a catalogue is not offered: the two lists stay in step.
        const CString catalogue = catalogueOfMarket(market);
        if (catalogue.IsEmpty()) continue;
        CString name;
        IniGetString(m_strSettingsFile, name, "BASES", market, "");
        m_arrCatalogueCodes.InsertAt(0, catalogue);
        SendDlgItemMessage(IDC_ECAD_MARKET, CB_INSERTSTRING, 0, LPARAM(LPCSTR(name)));
    }
    SendDlgItemMessage(IDC_ECAD_MARKET, CB_SETCURSEL, 0, 0);
}

void CEcadExportDialog::enableSearchControls(BOOL enable)
{
    for (int id : kSearchControls)
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
}

BOOL CEcadExportDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_pResults != nullptr && m_pResults->GetCount() > 0) {
        CheckDlgButton(IDC_ECAD_MODE_RESULTS, BST_CHECKED);
        m_nMode = 1;
    } else {
        if (CWnd* results = GetDlgItem(IDC_ECAD_MODE_RESULTS)) results->EnableWindow(FALSE);
        CheckDlgButton(IDC_ECAD_MODE_SEARCH, BST_CHECKED);
        m_nMode = 0;
    }
    fillMarkets();
    if (m_nMode == 1) enableSearchControls(FALSE);
    CString last;
    IniGetString(m_strSettingsFile, last, "PATH", "LAST_ECAD", "");
    SetDlgItemText(IDC_ECAD_OUTPUT, last);
    if (CWnd* focus = GetDlgItem(m_nMode == 1 ? IDC_ECAD_OUTPUT : IDC_ECAD_PART_NUMBERS)) focus->SetFocus();
    CFont* font = CFont::FromHandle(HFONT(::GetStockObject(ANSI_VAR_FONT)));
    for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetNextWindow()) child->SetFont(font);
    CenterWindow();
    return FALSE;
}

void CEcadExportDialog::OnModeChange()
{
    const BOOL results = IsDlgButtonChecked(IDC_ECAD_MODE_RESULTS) == BST_CHECKED;
    enableSearchControls(!results);
    m_nMode = results ? 1 : 0;
}

void CEcadExportDialog::OnBrowse()
{
    const CString filter = LoadNavigatorString(IDS_NAV_ECAD_FILE_TYPE) + " (*.vgr)| *.vgr||";
    CFileDialog dialog(FALSE, "vgr", "ECAD.VGR", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter, this);
    CString folder;
    IniGetString(m_strSettingsFile, folder, "PATH", "AFFAIRE", "");
    if (!folder.IsEmpty()) dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() == IDOK) SetDlgItemText(IDC_ECAD_OUTPUT, dialog.GetPathName());
}

void CEcadExportDialog::tellOutcome(const CString& path, bool failed, long exported)
{
    if (failed) {
        MessageBox(FormatResourceText(LoadNavigatorString(IDS_NAV_ECAD_FAILED), path),
                   LoadNavigatorString(IDS_NAV_ECAD_FAILED_TITLE), MB_OK | MB_ICONWARNING);
        return;
    }
    CString text = LoadNavigatorString(IDS_NAV_ECAD_NOTHING);
    if (exported != 0) {
        CString count;
        count.Format("%ld", exported);
        // The count goes in as a text, in the place of the format's number.
        std::string format = LPCSTR(LoadNavigatorString(IDS_NAV_ECAD_DONE));
        for (size_t at = format.find("%d"); at != std::string::npos; at = format.find("%d", at + 2)) format[at + 1] = 's';
        text = FormatResourceText(format.c_str(), count);
    }
    MessageBox(text, LoadNavigatorString(IDS_NAV_ECAD_DONE_TITLE), MB_OK | MB_ICONINFORMATION);
}

void CEcadExportDialog::OnOK()
{
    // The texts are read before the window goes: the dialog closes whatever follows.
    CString path, partNumbers;
    GetDlgItemText(IDC_ECAD_OUTPUT, path);
    GetDlgItemText(IDC_ECAD_PART_NUMBERS, partNumbers);
    const int market = int(SendDlgItemMessage(IDC_ECAD_MARKET, CB_GETCURSEL, 0, 0));
    CDialog::OnOK();
    TrimBlanks(path);
    const CString caption = LoadNavigatorString(IDS_NAV_CAPTION);
    if (path.IsEmpty()) {
        MessageBox(LoadNavigatorString(IDS_NAV_ECAD_NO_OUTPUT), caption, MB_OK | MB_ICONWARNING);
        return;
    }
    IniWriteString(m_strSettingsFile, path, "PATH", "LAST_ECAD");
    TrimBlanks(partNumbers);
    if (m_nMode == 0 && partNumbers.IsEmpty()) {
        MessageBox(LoadNavigatorString(IDS_NAV_ECAD_NO_PARTS), caption, MB_OK | MB_ICONWARNING);
        return;
    }
    partNumbers.MakeUpper();

    EcadCatalogue& catalogue = m_pCatalogue != nullptr ? *m_pCatalogue : CatalogueLibrary();
    EcadOutcome outcome;
    {
        CWaitCursor wait;
        CString task;
        IniGetString(m_strSettingsFile, task, "PARAM", "TASK", "CNAVI");
        CTaskCATX catalogueTask;
        catalogueTask.Open(task, CTaskCATX::kDatabase, kEcadQuantityVisibility, kEcadInterfaceMode);
        std::unique_ptr<CPBarDlg> progress;
        if (m_nMode == 1) {
            CListResult none;
            outcome = ExportResults(catalogue, path, m_pResults != nullptr ? *m_pResults : none, m_strSettingsFile);
        } else {
            EcadSearch search;
            if (market >= 0 && market < m_arrCatalogueCodes.GetSize()) search.catalogueCode = m_arrCatalogueCodes[market];
            GetBrandName(search.brand, search.catalogueCode, m_strSettingsFile);
            CListeChaines patterns;
            patterns.Parse(partNumbers);
            for (INT_PTR i = 0; i < patterns.GetCount(); ++i) search.patterns.push_back(patterns.GetAt(i));
            if (m_pSettings != nullptr) search.userReferences = &m_pSettings->GetRefUtl();
            search.openProgress = [&](int) -> IProgressGauge* {
                progress = std::make_unique<CPBarDlg>(this);
                progress->SetWindowText(LoadNavigatorString(IDS_NAV_ECAD_PROGRESS_TITLE));
                progress->SetMessage(LoadNavigatorString(IDS_NAV_ECAD_PROGRESS_MESSAGE));
                progress->SetFont(CFont::FromHandle(HFONT(::GetStockObject(ANSI_VAR_FONT))));
                return progress.get();
            };
            outcome = ExportSearch(catalogue, path, search);
        }
        catalogueTask.Close();
    }
    tellOutcome(path, outcome.failed, outcome.exported);
}

} // namespace cnavi
