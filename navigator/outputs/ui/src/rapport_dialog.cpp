// The RTF report dialog (see rapport_dialog.h).
#include "cnavi/rapport_dialog.h"

#include <afxdlgs.h>

#include "cnavi/configur.h"
#include "cnavi/nav_utils.h"
#include "cnavi/navigator_resources.h"
#include "cnavi/program_start.h"
#include "cnavi/report_composer.h"
#include "navres_ecad_ids.h"

namespace cnavi {

namespace {

constexpr DWORD kVisibleStyle = 0x5080048D;
constexpr DWORD kWorkStyle = 0x40000481;
// The buttons stand above the editor.
constexpr int kEditorTop = 40;
// The dialog covers the parent's client area from this far below its top.
constexpr int kBelowParentTop = 50;
// The message the user sees when no report could be made.
constexpr char kComposeFailed[] = "Erreur \xe0 la cr\xe9" "ation du rapport";

} // namespace

BEGIN_MESSAGE_MAP(CRapportDialog, CDialog)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_CLOSE()
    ON_BN_CLICKED(IDC_RAPPORT_PRINT, CRapportDialog::OnPrint)
    ON_BN_CLICKED(IDC_RAPPORT_SAVE, CRapportDialog::OnSaveRtf)
    ON_BN_CLICKED(IDC_RAPPORT_CLOSE, CRapportDialog::OnCloseButton)
END_MESSAGE_MAP()

CRapportDialog::CRapportDialog(CConfigur* settings, CWnd* parent, CListResult* results, CResultData* groupData)
    : m_pSettings(settings),
      m_pResults(results != nullptr || settings == nullptr ? results : settings->GetListResult()),
      m_pGroupData(groupData)
{
    InitModalIndirect(NavigatorDialogTemplate(IDD_NAV_RAPPORT), parent);
}

BOOL CRapportDialog::Create(LPCSTR text, CWnd* parent)
{
    m_strText = text != nullptr ? text : "";
    m_bModeless = TRUE;
    const LPCDLGTEMPLATE dialogTemplate = NavigatorDialogTemplate(IDD_NAV_RAPPORT);
    return dialogTemplate != nullptr && CreateIndirect(dialogTemplate, parent);
}

int CRapportDialog::OnCreate(LPCREATESTRUCT create)
{
    if (CDialog::OnCreate(create) == -1) return -1;
    if (!CTer::InitLanguage("eng")) return -1;
    if (!m_wndTer.Create(kVisibleStyle, CRect(0, 0, 0, 0), this, IDC_RAPPORT_EDITOR)) return -1;
    if (!m_wndWork.Create(kWorkStyle, CRect(0, 0, 0, 0), this, IDC_RAPPORT_WORK)) return -1;
    return 0;
}

void CRapportDialog::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (m_wndTer.GetSafeHwnd() != nullptr)
        m_wndTer.MoveWindow(0, kEditorTop, cx, cy > kEditorTop ? cy - kEditorTop : 0);
}

BOOL CRapportDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_wndTer.SetEditorMode(1, 72);
    if (CWnd* print = GetDlgItem(IDC_RAPPORT_PRINT)) print->ShowWindow(SW_SHOW);
    if (!Compose()) MessageBox(kComposeFailed, nullptr, MB_OK | MB_ICONEXCLAMATION);
    CFont* font = CFont::FromHandle(HFONT(::GetStockObject(ANSI_VAR_FONT)));
    for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT))
        child->SetFont(font);
    placeOverParent();
    return TRUE;
}

void CRapportDialog::placeOverParent()
{
    CWnd* parent = GetParent();
    if (parent == nullptr) {
        CenterWindow();
        return;
    }
    CRect area;
    parent->GetClientRect(&area);
    parent->ClientToScreen(&area);
    area.top += kBelowParentTop;
    if (area.bottom < area.top) area.bottom = area.top;
    MoveWindow(&area);
}

BOOL CRapportDialog::Compose()
{
    CWaitCursor wait;
    ReportInput input;
    input.results = m_pResults;
    input.groupData = m_pGroupData;
    input.settings = m_pSettings;
    input.assistant = m_bAssistant;
    if (m_pSettings != nullptr) IniGetString(m_pSettings->GetIniFile(), input.partsFolder, "PATH", "RTF", "");
    if (m_pSources != nullptr) return ComposeReport(input, m_wndTer, m_wndWork, *m_pSources);
    if (m_pSettings == nullptr) return FALSE;
    SettingsReportSources sources(*m_pSettings);
    return ComposeReport(input, m_wndTer, m_wndWork, sources);
}

void CRapportDialog::OnPrint()
{
    CPrintDialog setup(TRUE);
    if (AfxGetApp() != nullptr ? AfxGetApp()->DoPrintDialog(&setup) != IDOK : setup.DoModal() != IDOK) return;
    m_wndTer.SetPrinter(setup.GetDeviceName(), setup.GetDriverName(), setup.GetPortName(), setup.m_pd.hDevMode);
    m_wndTer.Print(0);
}

void CRapportDialog::OnSaveRtf()
{
    const CString filter = LoadNavigatorString(IDS_NAV_REPORT_FILE_TYPE) + " (*.rtf)| *.rtf||";
    CFileDialog dialog(FALSE, "rtf", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter, this);
    CString folder;
    if (m_pSettings != nullptr) IniGetString(m_pSettings->GetIniFile(), folder, "PATH", "AFFAIRE", "");
    dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK) return;
    const CString path = dialog.GetPathName();
    if (!m_wndTer.SaveFile(path))
        MessageBox(FormatResourceText(LoadNavigatorString(IDS_NAV_REPORT_NOT_SAVED), path), nullptr,
                   MB_OK | MB_ICONEXCLAMATION);
}

void CRapportDialog::OnCloseButton()
{
    OnClose();
}

void CRapportDialog::OnClose()
{
    if (m_bModeless)
        DestroyWindow();
    else
        EndDialog(IDCANCEL);
}

} // namespace cnavi
