// What the dialogs, the panes and the result grid ask of the navigator window.
#include "cnavi/catalogue_dialog.h"

#include "cnavi/combo_hier.h"
#include "cnavi/configur.h"
#include "cnavi/hier_view.h"
#include "cnavi/main_view.h"
#include "cnavi/mainwnd_messages.h"
#include "cnavi/synchro.h"

namespace cnavi {

// ---- The dialogs' navigator window ----

void CCatalogueDialog::ShowHierarchyPlace(LPCSTR name, WORD number)
{
    CHierView* hier = GetHierView();
    if (hier == nullptr) return;
    // A place named by an access key opens that path; otherwise the number is the node.
    if (name != nullptr && std::strchr(name, '|') != nullptr)
        hier->OpenAccessPath(name, FALSE);
    else
        hier->GoToNode(int32_t(number), 0, 0);
}

BOOL CCatalogueDialog::AddReference(LPCSTR brandCode, LPCSTR partNumber, int kind, BOOL modify, int index)
{
    CMainView* view = GetMainView();
    return view != nullptr ? view->AddReference(brandCode, partNumber, kind, modify, index) : FALSE;
}

int CCatalogueDialog::GetNavigationModes(CStringArray& texts, CDWordArray& modes)
{
    texts.RemoveAll();
    modes.RemoveAll();
    CHierView* hier = GetHierView();
    if (hier == nullptr || hier->GetModeCombo().GetSafeHwnd() == nullptr) return 0;
    hier->GetModeCombo().GetItemTexts(texts);
    hier->GetModeCombo().GetItemKeys(modes);
    return int(modes.GetSize());
}

// ---- The panes' window ----

void CCatalogueDialog::EnableResultCommands(BOOL enable) { m_toolBar.EnableResultCommands(enable); }

void CCatalogueDialog::EnableCommand(UINT id, BOOL enable)
{
    switch (id) {
    case kCmdAddFavourite:
    case kCmdDeleteFavourite:
    case kCmdNewFavourite:
    case kCmdRenameFavourite: m_toolBar.EnableFavouriteCommand(id, enable); break;
    case kCmdEanMode: m_toolBar.EnableEanCommand(enable); break;
    default:
        SetToolButtonState(&m_toolBar, id, FALSE, enable);
        if (CMenu* menu = GetWindowMenu()) menu->EnableMenuItem(id, MF_BYCOMMAND | (enable ? MF_ENABLED : MF_GRAYED));
        break;
    }
}

namespace {

// Puts the text in the combo, selected whole, with the focus.
void PutText(CComboBox& combo, LPCSTR text)
{
    if (combo.GetSafeHwnd() == nullptr) return;
    combo.SetCurSel(-1);
    combo.SetWindowText(text != nullptr ? text : "");
    combo.SetFocus();
    combo.SetEditSel(0, -1);
}

} // namespace

void CCatalogueDialog::SetSearchText(LPCSTR text) { PutText(m_toolBar.GetSearchCombo(), text); }

void CCatalogueDialog::SetPartNumberText(LPCSTR text)
{
    CMenu* menu = GetWindowMenu();
    const BOOL ean = menu != nullptr && (menu->GetMenuState(kCmdEanMode, MF_BYCOMMAND) & MF_CHECKED) != 0 &&
                     m_pSettings->IsVisuEan();
    PutText(ean ? m_toolBar.GetRefEanCombo() : m_toolBar.GetRefCombo(), text);
}

void CCatalogueDialog::ClearSearchText()
{
    CComboBox& combo = m_toolBar.GetSearchCombo();
    if (combo.GetSafeHwnd() == nullptr) return;
    combo.SetCurSel(-1);
    combo.SetWindowText("");
}

void CCatalogueDialog::AddSearchHistory(LPCSTR text)
{
    CComboBox& combo = m_toolBar.GetSearchCombo();
    if (combo.GetSafeHwnd() == nullptr) return;
    if (text != nullptr) {
        combo.SetCurSel(-1);
        combo.SetWindowText(text);
    }
    m_toolBar.AddSearchHistory();
}

void CCatalogueDialog::AddPartNumberHistory() { m_toolBar.AddPartNumberHistory(); }

// ---- The result grid's host ----

void CCatalogueDialog::ModifyResult()
{
    if (CMainView* view = GetMainView()) view->ModifyResult();
}

void CCatalogueDialog::ResetResultCommands() { m_toolBar.ResetResultCommands(); }

// A result typed into the grid is published like a chosen one.
void CCatalogueDialog::RecordResult(int index) { SendResultToClient(index); }

void CCatalogueDialog::SetStatusText(LPCSTR text)
{
    if (m_statusBar.GetSafeHwnd() != nullptr) m_statusBar.SetPaneText(0, text != nullptr ? text : "");
}

void CCatalogueDialog::SendResultToClient(int index)
{
    cnavi::SendResultToClient(*m_pSettings, GetSafeHwnd(), index);
}

} // namespace cnavi
