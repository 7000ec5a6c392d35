// The navigator window's commands: the routing of dynamic command ids, the list, edit,
// view and navigation commands, the mode switch, the context attributes and the totals.
#include "cnavi/catalogue_dialog.h"

#include "cnavi/about_dialog.h"
#include "cnavi/configur.h"
#include "cnavi/consult_catx.h"
#include "cnavi/context_attribute_item.h"
#include "cnavi/context_dialog.h"
#include "cnavi/hier_view.h"
#include "cnavi/list_result.h"
#include "cnavi/main_frame.h"
#include "cnavi/main_view.h"
#include "cnavi/mainwnd_messages.h"
#include "cnavi/menu_cmd_table.h"
#include "cnavi/nav_utils.h"
#include "cnavi/navigation_modes.h"
#include "cnavi/output_services.h"
#include "cnavi/param_tab_dialog.h"
#include "cnavi/program_start.h"
#include "cnavi/status_totals.h"
#include "navres_mainwnd_ids.h"

#include <cstring>
#include <memory>
#include <vector>

namespace cnavi {
namespace {

// The mode each navigation command switches to.
struct ModeCommand {
    UINT id;
    int mode;
};
constexpr ModeCommand kModeCommands[] = {
    {kCmdModeFunction, kModeFunction}, {kCmdModeProduct, kModeProduct},     {kCmdModeRange, kModeRange},
    {kCmdModeGuide, kModeGuide},       {kCmdModePartNumber, kModePartNumber}, {kCmdModeSearch, kModeSearch},
    {kCmdModeFavourite, kModeFavorite}, {kCmdModeResult, kModeResult},
};

constexpr int kPrintSetupCommand = 57606;  // the class library's print setup

} // namespace

CHierView* CCatalogueDialog::GetHierView() const { return m_pFrame != nullptr ? m_pFrame->GetHierView() : nullptr; }
CMainView* CCatalogueDialog::GetMainView() const { return m_pFrame != nullptr ? m_pFrame->GetMainView() : nullptr; }

ResultGrid* CCatalogueDialog::GetResultGrid() const
{
    CMainView* view = GetMainView();
    return view != nullptr ? view->GetResultGrid() : nullptr;
}

BOOL CCatalogueDialog::IsGreyButton(int position)
{
    BOOL p5, p6, p7, p15, p16, p17;
    GetToolButtonStates(p5, p6, p7, p15, p16, p17);
    switch (position) {
    case 5: return p5;
    case 6: return p6;
    case 7: return p7;
    case 15: return p15;
    case 16: return p16;
    case 17: return p17;
    default: return FALSE;
    }
}

BOOL CCatalogueDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == 0 && m_pToolsMenu != nullptr && m_pMenuCommands != nullptr) {
        const UINT id = LOWORD(wParam);
        // A tool's $L, $R and $Q macros read the main view's result grid as it is now.
        CMainView* view = GetMainView();
        m_pToolsMenu->SetResultGrid(view != nullptr ? view->GetResultGrid() : nullptr);
        if (m_pToolsMenu->RunTool(id)) return TRUE;
        if (m_pMenuCommands->OnCommand(id)) return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// ---- List commands, through the frame ----

void CCatalogueDialog::OnNewList()
{
    if (m_pFrame != nullptr) m_pFrame->NewList();
    UpdateStatusTotals(nullptr);
}

void CCatalogueDialog::OnOpenList()
{
    if (m_pFrame != nullptr) m_pFrame->OpenList();
    UpdateStatusTotals(nullptr);
}

void CCatalogueDialog::OnSaveList()
{
    if (m_pFrame != nullptr) m_pFrame->SaveList();
}

void CCatalogueDialog::OnSaveListAs()
{
    if (m_pFrame != nullptr) m_pFrame->SaveListAs();
}

void CCatalogueDialog::OnImportText()
{
    if (m_pFrame != nullptr) m_pFrame->ImportText();
    UpdateStatusTotals(nullptr);
}

void CCatalogueDialog::OnExportText()
{
    if (m_pFrame != nullptr) m_pFrame->ExportText();
}

void CCatalogueDialog::OnExportXml()
{
    if (m_pFrame != nullptr) m_pFrame->ExportXml();
}

void CCatalogueDialog::OnPrintList()
{
    if (m_pFrame != nullptr) m_pFrame->PrintResults();
}

void CCatalogueDialog::OnPrintSetup() { SendMessage(WM_COMMAND, kPrintSetupCommand); }

void CCatalogueDialog::OnEcadExport()
{
    RunEcadExportDialog(m_pSettings->GetDialogText(), *m_pSettings, this, m_pSettings->GetIniFile());
    if (CWnd* hier = GetHierView()) hier->SendMessage(WM_COMMAND, kCmdFillNodes);
    RepaintWithChildren(m_pFrame);
}

// ---- Help, tools, parameters, report ----

void CCatalogueDialog::OnAbout()
{
    delete m_pAbout;
    m_pAbout = nullptr;
    CString picture;
    IniGetString(m_pSettings->GetIniFile(), picture, "ABOUT", "FILE", "");
    m_pAbout = new CAboutDialog(picture, 0, this);
    if (!picture.IsEmpty() && m_pAbout->Create(this)) return;
    // Without a picture to show (none set, or one that cannot be read) the command still
    // answers: the navigator's name and version in a message box.
    CString name;
    IniGetString(m_pSettings->GetIniFile(), name, "PARAM", "NAME", kDefaultName);
    MessageBox(name + "\n\n" + CAboutDialog::VersionText(), LoadNavigatorString(IDS_NAV_ABOUT_CAPTION),
               MB_OK | MB_ICONINFORMATION);
}

void CCatalogueDialog::OnEditTools()
{
    if (m_pToolsMenu != nullptr) m_pToolsMenu->EditTools();
}

void CCatalogueDialog::OnParameters()
{
    CParamTabDialog dialog(m_pSettings, this);
    if (dialog.DoModal() != IDOK) return;
    if (CMainView* view = GetMainView()) view->RefreshGrid();
    if (m_pFrame != nullptr) m_pFrame->RenewPaneMinimums();
}

void CCatalogueDialog::OnReport()
{
    CListResult* results = m_pSettings->GetListResult();
    if (results != nullptr && results->GetCount() > 0) RunReportDialog(*m_pSettings, this, nullptr, nullptr, FALSE);
}

// ---- Navigation ----

void CCatalogueDialog::OnModeCommand(UINT id)
{
    for (const ModeCommand& command : kModeCommands)
        if (command.id == id) SetMode(command.mode);
}

void CCatalogueDialog::SetMode(int mode)
{
    OnSetMode(0, mode);
    if (CHierView* hier = GetHierView()) hier->SetMode(DWORD(mode));
}

LRESULT CCatalogueDialog::OnSetMode(WPARAM, LPARAM lParam)
{
    m_mode = int(lParam);
    CMainView* view = GetMainView();
    CHierView* hier = GetHierView();
    const ModeDisplay display{view != nullptr && view->GetDisplayStyle() != kStyleList,
                              hier != nullptr && hier->GetDetailFlag(), m_pSettings->IsVisuEan()};
    if (m_toolBar.GetSafeHwnd() != nullptr) {
        ShowModeOnToolbar(m_toolBar, m_mode, display);
        m_toolBar.Invalidate();
    }
    if (m_statusBar.GetSafeHwnd() != nullptr) m_statusBar.SetPaneText(0, "");
    ShowModeInMenu(display.detail);
    return 1;
}

// The menu shows where the window stands: a radio mark at the current navigation mode (the
// result list's item among them), and the hierarchy's detail flag checked in the View menu
// as its toolbar button is.
void CCatalogueDialog::ShowModeInMenu(BOOL detail)
{
    CMenu* menu = GetWindowMenu();
    if (menu == nullptr) return;
    for (const ModeCommand& command : kModeCommands) {
        if (command.mode == m_mode)
            menu->CheckMenuRadioItem(command.id, command.id, command.id, MF_BYCOMMAND);
        else
            menu->CheckMenuItem(command.id, MF_BYCOMMAND | MF_UNCHECKED);
    }
    menu->CheckMenuItem(kCmdToggleDetail, MF_BYCOMMAND | (detail ? MF_CHECKED : MF_UNCHECKED));
}

LRESULT CCatalogueDialog::OnStdTableNotify(WPARAM wParam, LPARAM lParam)
{
    if (CMainView* view = GetMainView()) view->SendMessage(kMsgStdTableNotify, wParam, lParam);
    return 1;
}

void CCatalogueDialog::OnSearch()
{
    const BOOL partNumbers = m_mode == kModePartNumber;
    const CString text = partNumbers ? m_toolBar.GetPartNumberText() : m_toolBar.GetSearchText();
    if (text.IsEmpty()) return;
    // The hierarchy view keeps the histories and switches the mode itself.
    if (CHierView* hier = GetHierView()) hier->Search(text);
}

void CCatalogueDialog::OnSearchComboEndOk() {}

void CCatalogueDialog::OnGoUp()
{
    if (CWnd* hier = GetHierView()) hier->SendMessage(WM_COMMAND, kCmdGoUp);
}

void CCatalogueDialog::OnToggleDetail()
{
    CHierView* hier = GetHierView();
    if (hier == nullptr) return;
    hier->SendMessage(WM_COMMAND, kCmdToggleDetail);
    ShowModeInMenu(hier->GetDetailFlag());
}

void CCatalogueDialog::OnPictureView()
{
    m_pictureView = !m_pictureView;
    if (CMenu* menu = GetWindowMenu())
        menu->CheckMenuItem(kCmdPictureView, MF_BYCOMMAND | (m_pictureView ? MF_CHECKED : MF_UNCHECKED));
    m_toolBar.CheckPictureButton(m_pictureView);
    if (CWnd* view = GetMainView())
        view->SendMessage(kMsgSetMode, 0, m_pictureView ? kStylePictures : kStyleList);
}

void CCatalogueDialog::OnRefine()
{
    m_refineFlag = !m_refineFlag;
    if (CMenu* menu = GetWindowMenu())
        menu->CheckMenuItem(kCmdRefine, MF_BYCOMMAND | (m_refineFlag ? MF_CHECKED : MF_UNCHECKED));
    m_toolBar.CheckRefineButton(m_refineFlag);
    if (ResultGrid* grid = GetResultGrid()) {
        grid->SetExpanded(m_refineFlag);
        grid->Remplir();
    }
}

void CCatalogueDialog::OnEanMode()
{
    CMenu* menu = GetWindowMenu();
    const BOOL wasChecked = menu != nullptr && (menu->GetMenuState(kCmdEanMode, MF_BYCOMMAND) & MF_CHECKED) != 0;
    const BOOL checked = !wasChecked && m_pSettings->IsVisuEan();
    m_toolBar.SetEanMode(checked);
    if (CWnd* hier = GetHierView()) hier->SendMessage(kMsgSetEanMode, checked ? 8 : 0, 0);
}

void CCatalogueDialog::OnAlwaysOnTop()
{
    CMenu* menu = GetWindowMenu();
    if (menu == nullptr) return;
    const BOOL onTop = (menu->GetMenuState(kCmdAlwaysOnTop, MF_BYCOMMAND) & MF_CHECKED) == 0;
    menu->CheckMenuItem(kCmdAlwaysOnTop, MF_BYCOMMAND | (onTop ? MF_CHECKED : MF_UNCHECKED));
    ::SetWindowPos(m_hWnd, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// ---- Favourites ----

void CCatalogueDialog::OnAddFavourite()
{
    if (CWnd* view = GetMainView()) view->SendMessage(WM_COMMAND, kCmdAddFavourite);
}

void CCatalogueDialog::OnNewFavourite()
{
    if (CMainView* view = GetMainView()) view->NewFavourite();
}

void CCatalogueDialog::OnDeleteFavourite()
{
    if (IsGreyButton(16)) return;
    if (CMainView* view = GetMainView()) view->DeleteFavourite();
}

void CCatalogueDialog::OnRenameFavourite()
{
    if (IsGreyButton(17)) return;
    if (CMainView* view = GetMainView()) view->RenameFavourite();
}

// ---- Results ----

void CCatalogueDialog::OnCut()
{
    if (IsGreyButton(5)) return;
    if (ResultGrid* grid = GetResultGrid()) grid->CopyRows(FALSE);
}

void CCatalogueDialog::OnRemoveResults()
{
    if (IsGreyButton(5)) return;
    if (ResultGrid* grid = GetResultGrid()) grid->CopyRows(FALSE);
    UpdateStatusTotals(nullptr);
}

void CCatalogueDialog::OnCopy()
{
    if (IsGreyButton(6)) return;
    if (ResultGrid* grid = GetResultGrid()) grid->CopyRows(TRUE);
    UpdateStatusTotals(nullptr);
}

void CCatalogueDialog::OnPaste()
{
    if (IsGreyButton(7)) return;
    if (ResultGrid* grid = GetResultGrid()) grid->Paste();
    UpdateStatusTotals(nullptr);
}

void CCatalogueDialog::OnModifyResult()
{
    if (CMainView* view = GetMainView()) view->ModifyResult();
    UpdateStatusTotals(nullptr);
}

// ---- Totals ----

void CCatalogueDialog::UpdateStatusTotals(LPCSTR text)
{
    if (IsConfigureCall() || !m_pSettings->IsQtyVisible()) return;
    if (m_statusBar.GetSafeHwnd() == nullptr) return;
    CListResult* results = m_pSettings->GetListResult();
    const ResultTotals totals = results != nullptr ? SumResults(*results) : ResultTotals{};
    m_statusBar.SetPaneText(1, FormatCountText(totals.count));
    if (m_pSettings->IsQuotation()) {
        m_lastPriceText = FormatPriceText(PriceWithLabour(totals, m_labourOn, m_labourPrice), m_pSettings->GetIniFile());
        m_statusBar.SetPaneText(2, m_lastPriceText);
    }
    m_statusBar.SetPaneText(0, text != nullptr ? text : "");
}

void CCatalogueDialog::SetToolbarControls(BOOL a, BOOL b, BOOL c)
{
    m_toolBar.EnableFavouriteCommand(kCmdDeleteFavourite, a);
    m_toolBar.EnableFavouriteCommand(kCmdRenameFavourite, b);
    m_toolBar.EnableFavouriteCommand(kCmdNewFavourite, c);
}

// ---- Context attributes ----

void CCatalogueDialog::OnContextAttributes()
{
    CContextDialog dialog(m_pSettings, this);
    dialog.SetUseContext(m_contextSet);
    if (dialog.DoModal() != IDOK) return;
    CWaitCursor wait;
    CStringArray attributes, values;
    WORD contextType = 1;
    dialog.GetChoices(attributes, values, contextType);
    const int count = int(attributes.GetSize());
    const CString& file = m_pSettings->GetIniFile();
    CStringArray& labels = m_pSettings->GetContextLabels();
    CStringArray& valueLabels = m_pSettings->GetContextValues();
    labels.SetSize(count);
    valueLabels.SetSize(count);
    for (int i = 0; i < count; ++i) {
        IniGetString(file, labels[i], attributes[i], "LIBELLE", "");
        IniGetString(file, valueLabels[i], attributes[i], values[i], "");
    }
    m_contextSet = dialog.GetUseContext() != 0;
    m_pSettings->SetContextSet(m_contextSet);
    if (CWnd* hier = GetHierView()) hier->SendMessage(kMsgShowContext, m_contextSet ? count : 0, 0);
    if (!m_contextSet || count == 0) {
        m_pSettings->SetStdSelection(nullptr, 0);
        return;
    }
    std::vector<ContextAttributeItem> items;
    {
        CTaskCATX task;
        task.Open(m_pSettings->GetTask(), CTaskCATX::kDatabase, WORD(m_pSettings->GetQtyVisMode()),
                  WORD(m_pSettings->GetCatInterfaceMode()));
        for (int i = 0; i < count; ++i) {
            CStringArray families;
            FindStdFamiliesWithAttribute(attributes[i], families);
            for (INT_PTR f = 0; f < families.GetSize(); ++f) {
                ContextAttributeItem item;
                FillContextAttributeItem(item, families[f], attributes[i], contextType, values[i]);
                items.push_back(item);
            }
        }
        task.Close();
    }
    if (items.empty()) {
        m_pSettings->SetStdSelection(nullptr, 0);
        return;
    }
    auto* buffer = new BYTE[items.size() * sizeof(ContextAttributeItem)];
    std::memcpy(buffer, items.data(), items.size() * sizeof(ContextAttributeItem));
    m_pSettings->SetStdSelection(buffer, DWORD(items.size()));
}

void CCatalogueDialog::ClearContextAttributes()
{
    m_contextSet = FALSE;
    if (m_pSettings != nullptr) m_pSettings->SetContextSet(FALSE);
    if (CWnd* hier = GetHierView()) hier->SendMessage(kMsgShowContext, 0, 0);
}

} // namespace cnavi
