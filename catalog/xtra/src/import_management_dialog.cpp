// The import management: the three lists, and the manufacturer, group and directory that
// imported lines naming no manufacturer receive, always one path of the tree.
#include <windows.h>

#include "xtra/add_catalogue.h"
#include "xtra/admin_dialogs.h"

namespace {
constexpr UINT templateId = 152;
constexpr int fabrName = 0, famName = 1, fabrCode = 2, famCode = 3, chapName = 4;
constexpr UINT fabrEdit = 1250, famEdit = 1251, chapEdit = 1252;
} // namespace

BEGIN_MESSAGE_MAP(CImportMgmtDlg, CThreeListDlg)
    ON_BN_CLICKED(CImportMgmtDlg::selectFabr, OnSelectFabr)
    ON_BN_CLICKED(CImportMgmtDlg::selectFam, OnSelectFam)
    ON_BN_CLICKED(CImportMgmtDlg::selectChap, OnSelectChap)
END_MESSAGE_MAP()

CImportMgmtDlg::CImportMgmtDlg(const CMapStringToString* captions, CWnd* parent)
    : CThreeListDlg(templateId, captions, parent)
{
}

BOOL CImportMgmtDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!findCatalogue()) return TRUE;
    m_captions.SetCtrlText(m_hWnd, "GIMPFOR_TITLE", 0);
    for (UINT level = 0; level < selectionCount; ++level) {
        m_captions.SetCtrlText(m_hWnd, "GIMPFOR_CREATE", firstItemButton + 3 * level);
        m_captions.SetCtrlText(m_hWnd, "GIMPFOR_MODIF", firstItemButton + 3 * level + 1);
        m_captions.SetCtrlText(m_hWnd, "GIMPFOR_DELETE", firstItemButton + 3 * level + 2);
    }
    m_captions.SetCtrlText(m_hWnd, "GIMPFOR_FAB", selectFabr);
    m_captions.SetCtrlText(m_hWnd, "GIMPFOR_FAM", selectFam);
    m_captions.SetCtrlText(m_hWnd, "GIMPFOR_CHAP", selectChap);
    m_captions.SetCtrlText(m_hWnd, "GIMPFOR_QUIT", IDOK);
    m_captions.SetCtrlText(m_hWnd, "GIMPFOR_SUMMARY", summaryBox);
    m_captions.SetCtrlText(m_hWnd, "GIMPFOR_DEFAULT", partsBox);
    m_captions.SetCtrlText(m_hWnd, "IDS_DEFAULT", 1059);
    for (UINT id = firstItemButton; id < selectFabr; ++id) enable(id, FALSE);
    initLists();
    restoreSelections();
    return TRUE;
}

void CImportMgmtDlg::OnOK() { closeSavingSelections(0); }

void CImportMgmtDlg::UpdateButtons()
{
    enableItemButtons(selectFabr - 1);
}

void CImportMgmtDlg::showDefaults()
{
    SetDlgItemText(fabrEdit, m_defaults[fabrName]);
    SetDlgItemText(famEdit, m_defaults[famName]);
    SetDlgItemText(chapEdit, m_defaults[chapName]);
}

void CImportMgmtDlg::OnSelectFabr()
{
    if (!SelectLevel(1) || m_level.selection[0] == 0) return;
    CFabrRecord item(m_pDb);
    if (!item.SetAddress(m_level.selection[0])) return;
    m_defaults[famName].Empty();
    m_defaults[famCode].Empty();
    m_defaults[chapName].Empty();
    m_defaults[fabrName] = item.GetName();
    m_defaults[fabrCode] = item.GetText34();
    showDefaults();
}

void CImportMgmtDlg::OnSelectFam()
{
    OnSelectFabr();
    if (!SelectLevel(2) || m_level.selection[1] == 0) return;
    CFabrRecord item(m_pDb);
    if (!item.SetAddress(m_level.selection[1])) return;
    m_defaults[chapName].Empty();
    m_defaults[famName] = item.GetName();
    m_defaults[famCode] = item.GetText34();
    showDefaults();
}

void CImportMgmtDlg::OnSelectChap()
{
    OnSelectFam();
    if (!SelectLevel(3)) return;
    CFabrRecord item(m_pDb);
    m_defaults[chapName] = m_level.selection[2] != 0 && item.SetAddress(m_level.selection[2]) ? item.GetName() : CString();
    showDefaults();
}
