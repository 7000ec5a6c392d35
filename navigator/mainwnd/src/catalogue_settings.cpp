// The navigator window's start settings: the result list kept between consultations, the
// menus, the tools menu, the labour values, the picture view and the start mode.
#include "cnavi/catalogue_dialog.h"

#include "cnavi/bom_launch.h"

#include "cnavi/configur.h"
#include "cnavi/consult_catx.h"
#include "cnavi/hier_view.h"
#include "cnavi/ini_menus.h"
#include "cnavi/list_file_version.h"
#include "cnavi/list_result.h"
#include "cnavi/main_view.h"
#include "cnavi/mainwnd_messages.h"
#include "cnavi/menu_cmd_table.h"
#include "cnavi/nav_utils.h"
#include "cnavi/output_services.h"
#include "cnavi/start_settings.h"
#include "cnavi/window_menus.h"

namespace cnavi {
namespace {

constexpr UINT kArchiveBuffer = 4096;

// Reads the list kept between consultations (the plain layout, version 0). A file that
// does not hold a list leaves it empty.
void LoadKeptList(CListResult& results, LPCSTR path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return;
    const WORD saved = ListFileVersion;
    ListFileVersion = 0;
    try {
        CArchive archive(&file, CArchive::load, kArchiveBuffer);
        results.Serialize(archive);
        archive.Close();
    } catch (CException* error) {
        error->Delete();
        results.RemoveAll();
    }
    ListFileVersion = saved;
}

} // namespace

void CCatalogueDialog::RestrictModes()
{
    m_pSettings->SetModeInterface(cnavi::RestrictModes(m_pSettings->GetModeInterface(), m_pSettings->GetIniFile()));
}

BOOL CCatalogueDialog::ReloadResultList()
{
    if ((m_pSettings->GetFlags() & 0x1) == 0 || IsConfigureCall()) return FALSE;
    CString path;
    IniGetString(m_pSettings->GetIniFile(), path, "PARAM", "RESULT", "");
    CListResult* results = m_pSettings->GetListResult();
    if (!path.IsEmpty() && results != nullptr) LoadKeptList(*results, path);
    CTaskCATX task;
    task.Open(m_pSettings->GetTask(), CTaskCATX::kDatabase, WORD(m_pSettings->GetQtyVisMode()),
              WORD(m_pSettings->GetCatInterfaceMode()));
    for (int i = 0; results != nullptr && i < results->GetCount(); ++i)
        if (CResult* result = results->GetAt(i)) result->LoadRefData();
    task.Close();
    m_pSettings->SetListFile(path);
    return TRUE;
}

void CCatalogueDialog::PruneMenus()
{
    CMenu* bar = GetWindowMenu();
    if (bar == nullptr) return;
    const CString& file = m_pSettings->GetIniFile();
    PruneWindowMenu(*bar, MenuPruning{!m_pSettings->GetModelText().IsEmpty(), IsModeless(), m_pSettings->IsVisuEan(),
                                      IniGetInt(file, "CONTEXT", "NB_ATTR", 0), BomProgramPresent(*m_pSettings)});
    // The tools menu goes into the Tools popup where it stands now; after the tidying it is
    // told where that popup ended.
    int position = FindPopupHolding(*bar, kCmdEditTools);
    if (position < 0) position = (m_pSettings->GetModeInterface() & kModeResult) != 0 ? 5 : 4;
    m_pMenuCommands = new CMenuCmdTable(kMenuCommandFirstId, m_pSettings, this);
    m_pToolsMenu = CreateToolsMenu(ToolsMenuCall{kToolsMenuFirstId, m_pSettings, bar, position, this});
    if (IniGetInt(file, "PARAM", "EXPORT_ECAD", 0) != 0) bar->EnableMenuItem(kCmdEcadExport, MF_BYCOMMAND | MF_ENABLED);
    BuildIniMenus();
    CleanMenu(bar);
    const int tidied = FindPopupHolding(*bar, kCmdEditTools);
    if (tidied >= 0) m_pToolsMenu->SetMenuPosition(tidied);
    CString help;
    IniGetString(file, help, "HELP", "FILE", "");
    AddHelpItem(*bar, help);
    DrawMenuBar();
}

void CCatalogueDialog::BuildIniMenus()
{
    if (CMenu* bar = GetWindowMenu())
        cnavi::BuildIniMenus(*bar, m_pSettings->GetIniFile(), IsConfigureCall(),
                             IniMenuTargets{m_pToolsMenu, m_pMenuCommands});
}

void CCatalogueDialog::ApplySettings()
{
    const BOOL reloaded = ReloadResultList();
    PruneMenus();
    const CString& file = m_pSettings->GetIniFile();
    m_labourOn = IniGetInt(file, "PARAM", "LABPRICE", 0);
    m_labourPrice = IniGetDouble(file, "QUOTATION", "LABPRICE", 0.0);
    if (IniGetInt(file, "PARAM", "LISTE", 1) == 0) SendMessage(WM_COMMAND, kCmdPictureView);
    ApplyStartMode(reloaded);
    UpdateStatusTotals(nullptr);
    ShowWindow(IniGetInt(file, "PARAM", "MAXIMIZE", 0) != 0 ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    // A modeless window starts above the others when it was left so.
    if (IsModeless() && IniGetInt(file, "PARAM", "ONTOP", 0) != 0) SendMessage(WM_COMMAND, kCmdAlwaysOnTop);
}

void CCatalogueDialog::ApplyStartMode(BOOL listReloaded)
{
    const CString context = m_pSettings->GetContext();
    if (!context.IsEmpty()) {
        const int comma = context.Find(',');
        if (comma >= 0 && comma + 1 < context.GetLength()) {
            if (CHierView* hier = GetHierView()) hier->OpenAccessPath(context.Left(comma), FALSE);
            if (context.Mid(comma + 1) == "1")
                if (CMainView* view = GetMainView()) view->PostMessage(kMsgActivateCurrent);
        }
        return;
    }
    SetMode(StartMode(m_pSettings->GetIniFile(), listReloaded));
}

} // namespace cnavi
