// The products page of the "Get model" dialog: the hierarchy of the selected catalogue or
// chapter, read node by node as the user expands it; a chosen model goes into the task
// with its path. The selected node and the expanded ones are remembered in "<code>.m03".
#include "consult/get_model_dlg.h"

#include "consult/consult_ids.h"
#include "consult/consult_messages.h"
#include "consult/consult_settings.h"
#include "consult/consult_text.h"
#include "consult/model_ids.h"

#include "catx/catx_app.h"

#include <algorithm>
#include <cstring>

using namespace catx::consult;

BEGIN_MESSAGE_MAP(CModProductPage, CDialog)
    ON_LBN_DBLCLK(CATX_LIST_ID, OnDblClkList)
    ON_REGISTERED_MESSAGE(catx::consult::msgHierExpand, OnExpand)
    ON_REGISTERED_MESSAGE(catx::consult::msgHierCollapse, OnCollapse)
END_MESSAGE_MAP()

namespace {

constexpr UINT listOptions = 0x18;
constexpr DWORD noSelection = 0xFFFFFFFF;
constexpr size_t pathLevels = 10;

// A text into a fixed field of the task's path: cut to leave room for its terminator.
template <size_t N> void putFieldText(char (&field)[N], const CString& text)
{
    const size_t length = std::min(size_t(text.GetLength()), N - 1);
    std::memset(field, 0, N);
    std::memcpy(field, LPCSTR(text), length);
}

} // namespace

BOOL CModProductPage::OnInitDialog()
{
    CDialog::OnInitDialog();
    const UINT pictures[] = {136, 401, 403, 135, 305, 304, 306};
    InitPage(pictures, 7, listOptions);
    return FALSE;
}

int CModProductPage::SelectedKey() const { return m_list.GetItemId(m_list.GetCurSel()); }

void CModProductPage::SelectLine(int line)
{
    m_list.SetCurSel(line);
    m_list.SendMessage(LB_SETCARETINDEX, WPARAM(line), FALSE);
}

BOOL CModProductPage::Fill(DWORD)
{
    CCatxWait wait;
    Clear();
    m_strBaseName = m_pDialog ? m_pDialog->GetSelContentCode() : CString();
    if (CAdminTask* task = Task()) {
        CString title;
        if (CResBlocHier* hierarchy = task->GetHierBloc()) hierarchy->GetTitle(title);
        const int root = m_list.InsertItem(title, LHI_FIRSTCHILD, -1, 401, 403);
        m_list.SetItemDataById(root, 0);
    }
    LoadSettings();
    return TRUE;
}

BOOL CModProductPage::Clear()
{
    ClearPage();
    return TRUE;
}

LRESULT CModProductPage::OnExpand(WPARAM key, LPARAM)
{
    CCatxWait wait;
    InsertChildren(int(key));
    return 0;
}

BOOL CModProductPage::InsertChildren(int key)
{
    CAdminTask* task = Task();
    if (!task) return FALSE;
    CResBlocHier* hierarchy = task->GetHierBloc();
    const LONG node = m_list.GetItemDataById(key);
    if (hierarchy == nullptr || node < 0 || node > 0xFFFF) return TRUE;
    WORD kind = 0;
    CWordArray numbers;
    CStringArray names, designations, codes;
    hierarchy->GetLevel(kind, numbers, names, designations, codes, WORD(node));
    for (INT_PTR i = 0; i < numbers.GetSize(); ++i) {
        const int child = kind == 0 ? m_list.InsertItem(names[i], LHI_LASTCHILD, key, 305, 304)
                                    : m_list.InsertItem(names[i], LHI_LASTCHILD | LHI_LEAF, key, 136, -1);
        if (child >= 0) m_list.SetItemDataById(child, numbers[i]);
    }
    return TRUE;
}

// The children go, so that the next expansion reads them again.
LRESULT CModProductPage::OnCollapse(WPARAM key, LPARAM)
{
    m_list.DeleteItem(int(key), FALSE);
    return 0;
}

BOOL CModProductPage::SaveSettings()
{
    if (!m_list.m_hWnd) return TRUE;
    const int lines = m_list.CListBox::GetCount();
    if (lines == 0) return TRUE;
    CDWordArray words;
    const int selected = m_list.GetCurSel();
    words.Add(selected < 0 ? noSelection : DWORD(m_list.GetItemData(selected)));
    for (int line = 0; line < lines; ++line) {
        const int key = m_list.GetItemId(line);
        if (key >= 0 && IsExpanded(key)) words.Add(DWORD(m_list.GetItemDataById(key)));
    }
    SaveDWordArray(SettingsFile(), words);
    return TRUE;
}

BOOL CModProductPage::LoadSettings()
{
    CDWordArray words;
    if (LoadDWordArray(SettingsFile(), words)) {
        // Each expansion inserts the children that the next element may name.
        for (INT_PTR i = 1; i < words.GetSize(); ++i) {
            const int key = m_list.FindItemByData(words[i]);
            if (key < 0 || IsLeaf(key)) continue;
            const int line = LineOfKey(m_list, key);
            if (line < 0) continue;
            SelectLine(line);
            m_list.Expand(key, FALSE);
        }
        if (words.GetSize() > 0 && words[0] != noSelection) {
            const int key = m_list.FindItemByData(words[0]);
            const int line = key >= 0 ? LineOfKey(m_list, key) : -1;
            if (line >= 0) SelectLine(line);
        }
    }
    if (m_list.GetCurSel() < 0) SelectLine(0);
    if (m_list.CListBox::GetCount() == 1) {
        SelectLine(0);
        m_list.Expand(m_list.GetItemId(0), FALSE);
    }
    if (m_list.CListBox::GetCount() == 1 && m_pDialog) m_pDialog->SelectPage(0);
    return TRUE;
}

void CModProductPage::OnDblClkList()
{
    const int key = SelectedKey();
    if (key < 0) return;
    if (IsLeaf(key)) {
        ChooseModel();
        return;
    }
    if (m_list.GetItemInfo(LHQ_LEVEL, key) != 0) return;
    if (!IsExpanded(key)) m_list.Expand(key, FALSE);
    if (m_pDialog) m_pDialog->ShowContentsPage();
}

void CModProductPage::OnOK()
{
    const int key = SelectedKey();
    if (key < 0) return;
    if (IsLeaf(key)) {
        ChooseModel();
        return;
    }
    SelectLine(m_list.GetCurSel());
    if (m_list.GetItemInfo(LHQ_LEVEL, key) == 0) {
        if (!IsExpanded(key)) m_list.Expand(key, FALSE);
        if (m_pDialog) m_pDialog->ShowContentsPage();
    } else if (IsExpanded(key)) {
        m_list.Collapse(key, FALSE);
    } else {
        m_list.Expand(key, FALSE);
    }
}

void CModProductPage::ChooseModel()
{
    const int key = SelectedKey();
    CAdminTask* task = Task();
    if (key < 0 || !IsLeaf(key) || task == nullptr) return;
    CResBlocHier* hierarchy = task->GetHierBloc();
    if (hierarchy == nullptr) return;
    const WORD leaf = WORD(m_list.GetItemDataById(key));
    WORD model = 0;
    hierarchy->GetNodeModel(leaf, model);
    if (model == 0) return;
    task->SetModelNumber(model);
    task->SetModelCode(m_strBaseName);

    // The nodes from the leaf up to the root line (not included), then top-down. The walk
    // is bounded by the tree's depth; the task keeps the first ten levels.
    CWordArray nodes;
    for (int item = key; item >= 0 && m_list.GetItemInfo(LHQ_LEVEL, item) > 0;
         item = m_list.GetItemInfo(LHQ_PARENT, item))
        nodes.InsertAt(0, WORD(m_list.GetItemDataById(item)));
    const WORD levels = WORD(std::min<INT_PTR>(nodes.GetSize(), pathLevels));
    task->ModelPathCount() = levels;
    for (WORD i = 0; i < levels; ++i) {
        WORD kind = 0, flag = 0;
        CString name, designation, code;
        hierarchy->GetNodeEx(nodes[i], kind, flag, name, designation, code);
        CAdminTask::ModelPathEntry& entry = task->GetModelPath()[i];
        putFieldText(entry.code, name);
        putFieldText(entry.designation, code);
        entry.value = 0;
    }
    if (m_pDialog) {
        m_pDialog->SaveAll();
        m_pDialog->PostMessage(WM_COMMAND, IDOK, 0);
    }
}
