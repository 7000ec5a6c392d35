// The main view: its grids, the navigation mode and display style, the node list and the
// selection (activation, program launching and result editing have files of their own).
#include "cnavi/main_view.h"

#include "cnavi/config/gest_result.h"
#include "cnavi/configur.h"
#include "cnavi/hier_view.h"
#include "cnavi/list_favoris.h"
#include "cnavi/list_result.h"
#include "cnavi/list_search.h"
#include "cnavi/mainwnd_messages.h"
#include "cnavi/mm_base.h"
#include "cnavi/mm_node.h"
#include "cnavi/program_start.h"
#include "cnavi/pane_links.h"
#include "cnavi/registered_messages.h"
#include "cnavi/result.h"
#include "navdata/lbdmm.h"
#include "navdata/std_query_dialog.h"
#include "navigation_modes.h"

#include <widgetry/grid_wnd.h>

namespace cnavi {

namespace {

// The view's own command: run the start a launcher prepared.
constexpr UINT kCmdRunCommand = 1025;

// A cell as the grids report it: the row, then the column.
GRIDCELLMSG cellOf(UINT row, UINT col)
{
    GRIDCELLMSG cell{};
    cell.wRow = WORD(row);
    cell.wCol = WORD(col);
    return cell;
}

} // namespace

IMPLEMENT_DYNCREATE(CMainView, CView)

BEGIN_MESSAGE_MAP(CMainView, CView)
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_REGISTERED_MESSAGE(msgSelChange, OnSelChange)
    ON_REGISTERED_MESSAGE(msgCellChange, OnCellChange)
    ON_MESSAGE(kMsgSetMode, OnSetMode)
    ON_MESSAGE(kMsgStdTableNotify, OnStdTableNotify)
    ON_MESSAGE(kMsgSelectFavourite, OnSelectFavourite)
    ON_MESSAGE(kMsgActivateCurrent, OnActivateCurrent)
    ON_COMMAND(kCmdFillNodes, FillNodes)
    ON_COMMAND(kCmdRunCommand, OnRunCommand)
    ON_COMMAND(CNodeGrid::kAdmin, OnCopyPath)
    ON_COMMAND(kCmdAddFavourite, OnAddFavourite)
END_MESSAGE_MAP()


void CMainView::OnDraw(CDC*) {}

bool CMainView::IsNodeMode() const
{
    return isTreeMode(m_dwMode) || m_dwMode == 128 || m_dwMode == 256;
}

CHierView* CMainView::HierView() const
{
    INavigatorFrame* frame = FrameOf(this);
    return frame != nullptr ? frame->GetHierView() : nullptr;
}

void CMainView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    if (INavigatorFrame* frame = FrameOf(this)) m_pSettings = frame->GetSettings();
    if (m_pSettings == nullptr) return;
    m_strIniFile = m_pSettings->GetIniFile();
    m_pBuilder = std::make_unique<CGestResult>(m_pSettings, this);
    m_gridIcons.Create(m_pSettings, WS_CHILD, this, kIconGridId);
    m_gridIcons.SetCellSize(m_pSettings->GetGridIconSize());
    m_gridList.Create(m_pSettings, this, kListGridId);
    CreateOutputGrids();
    for (CWnd* grid : {static_cast<CWnd*>(&m_gridIcons), static_cast<CWnd*>(&m_gridList), ResultGridWnd(),
                       ReferenceGridWnd()})
        if (grid != nullptr && grid->GetSafeHwnd() != nullptr) grid->ShowWindow(SW_HIDE);
    SendMessageToDescendants(WM_SETFONT, WPARAM(::GetStockObject(ANSI_VAR_FONT)), 0, TRUE, FALSE);
}

void CMainView::OnSize(UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    for (CWnd* grid : {static_cast<CWnd*>(&m_gridIcons), static_cast<CWnd*>(&m_gridList), ResultGridWnd(),
                       ReferenceGridWnd()})
        if (grid != nullptr && grid->GetSafeHwnd() != nullptr) grid->MoveWindow(0, 0, cx, cy);
    if (m_gridIcons.GetSafeHwnd() != nullptr) m_gridIcons.Resize(cx - 1, cy - 1);
}

void CMainView::ShowGrid(CWnd* grid)
{
    if (grid == nullptr || grid->GetSafeHwnd() == nullptr) return;
    grid->ShowWindow(SW_SHOW);
    m_pShownGrid = grid;
}

CWnd* CMainView::StyleGrid()
{
    if (m_nStyle == kStyleIcons) {
        if (m_pSettings != nullptr) m_gridIcons.SetCellSize(m_pSettings->GetGridIconSize());
        return &m_gridIcons;
    }
    return &m_gridList;
}

LRESULT CMainView::OnSetMode(WPARAM, LPARAM value)
{
    m_nResultRow = -1;
    if (m_pShownGrid != nullptr && m_pShownGrid->GetSafeHwnd() != nullptr) m_pShownGrid->ShowWindow(SW_HIDE);
    m_pShownGrid = nullptr;
    const DWORD mode = DWORD(value);
    if (mode == DWORD(kStyleIcons) || mode == DWORD(kStyleList)) {
        if (!IsNodeMode()) return 1;
        // The entry selected in the grid left is selected in the grid shown.
        const int kept = mode == DWORD(kStyleIcons) ? m_nListIndex : m_nIconIndex;
        m_nStyle = int(mode);
        ShowGrid(StyleGrid());
        RefreshGrid();
        m_nIconIndex = m_nListIndex = kept;
        SelectIndex(kept, FALSE);
        return 1;
    }
    if (isTreeMode(mode) || mode == 128 || mode == 256) {
        m_dwMode = mode;
        ShowGrid(StyleGrid());
        FillNodes();
    } else if (mode == 32) {
        m_dwMode = mode;
        ShowGrid(ReferenceGridWnd());
    } else if (mode == 1024) {
        m_dwMode = mode;
        RefillResultsIfStale();
        ShowGrid(ResultGridWnd());
    }
    return 1;
}

void CMainView::PutNodesInGrid()
{
    if (m_nStyle == kStyleIcons) m_gridIcons.SetItems(m_pNodes, 0);
    else m_gridList.SetItems(m_pNodes, 0);
}

void CMainView::FillNodes()
{
    CWaitCursor wait;
    m_pNodes = nullptr;
    m_pCurrentNode = nullptr;
    m_nIconIndex = m_nListIndex = -1;
    CHierView* hier = HierView();
    if (m_dwMode == 128) {
        if (hier != nullptr) m_pNodes = hier->GetSearchList().GetSelectedResults();
    } else if (isTreeMode(m_dwMode)) {
        if (hier != nullptr) {
            m_pCurrentBase = hier->GetCurrentBase();
            int32_t key = hier->GetCurrentNodeKey();
            if (key == -2 && m_pCurrentBase != nullptr)
                key = LBDMM_GetEntryNode(m_pCurrentBase->GetHandle(), int16_t(CHierView::EntryTypeOfMode(m_dwMode)));
            if (m_pCurrentBase != nullptr) {
                m_pCurrentBase->ShowChildren(key, WORD(hier->GetDetailFlag() ? 1 : 0));
                m_pNodes = &m_pCurrentBase->GetNodes();
            }
        }
    } else if (m_dwMode == 256) {
        if (hier != nullptr) m_pNodes = hier->GetFavouritesList().GetFolderContent();
    }
    if (m_gridIcons.GetSafeHwnd() != nullptr && m_gridList.GetSafeHwnd() != nullptr) {
        PutNodesInGrid();
        GRIDCELLMSG first = cellOf(1, 1);
        OnSelChange(m_nStyle == kStyleIcons ? kIconGridId : kListGridId, LPARAM(&first));
    }
    if (!m_bFirstFill && m_pNodes != nullptr) {
        CString start = ReadSetting("PARAM", "START", "");
        start.MakeUpper();
        if (start == "LAST") SelectIndex(::GetPrivateProfileInt("PARAM", "LAST_INDEX", -1, m_strIniFile), FALSE);
        m_bFirstFill = TRUE;
    }
    if (hier != nullptr) hier->FocusList();
}

CString CMainView::ReadSetting(LPCSTR section, LPCSTR key, LPCSTR fallback) const
{
    char buffer[256] = {};
    ::GetPrivateProfileString(section, key, fallback, buffer, sizeof buffer, m_strIniFile);
    return buffer;
}

void CMainView::RefreshGrid()
{
    if (m_dwMode == 1024) {
        RedrawResults();
        return;
    }
    if (m_nStyle == kStyleIcons && m_pSettings != nullptr) m_gridIcons.SetCellSize(m_pSettings->GetGridIconSize());
    if (m_gridIcons.GetSafeHwnd() == nullptr || m_gridList.GetSafeHwnd() == nullptr) return;
    PutNodesInGrid();
    StyleGridWnd()->Invalidate();
}

CWnd* CMainView::StyleGridWnd()
{
    return m_nStyle == kStyleIcons ? static_cast<CWnd*>(&m_gridIcons) : &m_gridList;
}

CMMNode* CMainView::NodeAt(int index) const
{
    if (m_pNodes == nullptr || index < 0 || index >= m_pNodes->GetSize()) return nullptr;
    return static_cast<CMMNode*>(m_pNodes->GetAt(index));
}

void CMainView::NotifySelection(int index)
{
    if (CWnd* frame = GetParentFrame()) frame->SendMessage(kMsgSelectionChanged, WPARAM(index), 0);
}

int CMainView::NodeIndexOfCell(UINT gridId, UINT row, UINT col)
{
    if (gridId == kIconGridId) return (int(row) - 1) * (int(m_gridIcons.GetColCount()) - 1) + (int(col) - 1);
    return int(row) - 1;
}

LRESULT CMainView::OnSelChange(WPARAM gridId, LPARAM cellParam)
{
    const auto* cell = reinterpret_cast<const GRIDCELLMSG*>(cellParam);
    if (cell == nullptr) return 0;
    const BOOL fromNodeGrid = gridId == kIconGridId || gridId == kListGridId;
    if (fromNodeGrid) {
        const int index = NodeIndexOfCell(UINT(gridId), cell->wRow, cell->wCol);
        if (index < 0) return 0;
        m_pSelectedResult = nullptr;
        (gridId == kIconGridId ? m_nIconIndex : m_nListIndex) = index;
        m_pCurrentNode = NodeAt(index);
        NotifySelection(index);
    } else if (gridId == kResultGridId) {
        const int row = ResultGridCurrentRow() - 1;
        if (row < 0) return 1;
        SelectResultRow(row);
    } else if (gridId == kReferenceGridId) {
        ShowReferenceOfSelectedRow();
    }
    if (m_dwMode == 256)
        if (INavigatorWindowLink* link = WindowLinkOf(this)) {
            if (m_pCurrentNode == nullptr) link->SetToolbarControls(FALSE, FALSE, TRUE);
            else if (fromNodeGrid) link->SetToolbarControls(TRUE, TRUE, TRUE);
        }
    return 1;
}

void CMainView::SelectResultRow(int row)
{
    delete m_pResultNode;
    m_pResultNode = nullptr;
    m_pCurrentNode = nullptr;
    m_pSelectedResult = nullptr;
    m_nResultRow = row;
    CListResult* results = m_pSettings != nullptr ? m_pSettings->GetListResult() : nullptr;
    if (results != nullptr && row < results->GetCount()) m_pSelectedResult = results->GetAt(row);
    INavigatorWindowLink* link = WindowLinkOf(this);
    if (m_pSelectedResult == nullptr) {
        if (link != nullptr) {
            link->EnableResultCommands(FALSE);
            link->EnableCommand(40024, TRUE);
        }
    } else {
        m_pResultNode = FindResultNode(*m_pSelectedResult);
        if (link != nullptr) link->EnableResultCommands(TRUE);
    }
    NotifySelection(row);
}

CMMNode* CMainView::FindResultNode(const CResult& result) const
{
    CObArray* bases = m_pSettings != nullptr ? m_pSettings->GetBases() : nullptr;
    for (INT_PTR i = 0; bases != nullptr && i < bases->GetSize(); ++i) {
        auto* base = static_cast<CMMBase*>(bases->GetAt(i));
        auto* node = new CMMNode(base->GetHandle(), result.GetModelCode(), WORD(result.GetModelNumber()));
        if (node->IsValid()) return node;
        delete node;
    }
    return nullptr;
}

void CMainView::SelectIndex(int index, BOOL activate)
{
    if (index == -1) return;
    if (IsNodeMode()) {
        UINT gridId = kListGridId, row = UINT(index + 1), col = 0;
        if (m_nStyle == kStyleList) {
            if (m_gridList.GetSafeHwnd() != nullptr) m_gridList.SetCurrentCell(row, 0, FALSE);
        } else {
            gridId = kIconGridId;
            row = UINT(m_gridIcons.GetItemRow(index + 1));
            col = UINT(m_gridIcons.GetItemColumn(index + 1));
            if (m_gridIcons.GetSafeHwnd() != nullptr) m_gridIcons.SelectItem(index + 1);
        }
        if (activate) {
            GRIDCELLMSG cell = cellOf(row, col);
            OnCellChange(gridId, LPARAM(&cell));
        }
    } else if (m_dwMode == 1024) {
        SetResultGridCurrentCell(UINT(index + 1), 0);
    }
}

int CMainView::GetCurrentIndex() const
{
    if (isTreeMode(m_dwMode) || m_dwMode == 128) return m_nStyle == kStyleList ? m_nListIndex : m_nIconIndex;
    if (m_dwMode == 1024) return m_nResultRow;
    return 0;
}

void CMainView::SelectNodeById(int32_t nodeNumber, BOOL activate)
{
    for (INT_PTR i = 0; m_pNodes != nullptr && i < m_pNodes->GetSize(); ++i)
        if (static_cast<CMMNode*>(m_pNodes->GetAt(i))->GetNodeNumber() == nodeNumber) {
            SelectIndex(int(i), activate);
            return;
        }
}

void CMainView::ShowSymbolNodes()
{
    if (m_pSettings == nullptr) return;
    m_symbolData.SetSettings(m_pSettings);
    m_pNodes = &m_symbolData.FindSymbol(m_pSettings->GetModelText());
    RefreshGrid();
}

LRESULT CMainView::OnSelectFavourite(WPARAM index, LPARAM activate)
{
    if (m_dwMode == 256) SelectIndex(int(index), BOOL(activate));
    return 1;
}

LRESULT CMainView::OnActivateCurrent(WPARAM, LPARAM)
{
    if (isTreeMode(m_dwMode) || m_dwMode == 128) {
        if (m_pCurrentNode != nullptr) ActivateNode(m_pCurrentNode, 0, -1);
    } else if (m_dwMode == 1024) {
        ModifyResult();
    }
    return 1;
}

LRESULT CMainView::OnStdTableNotify(WPARAM code, LPARAM)
{
    if (code == kStdQueryClosed) {
        if (m_pStdTable != nullptr && m_pStdTable->GetSafeHwnd() != nullptr) m_pStdTable->ShowWindow(SW_HIDE);
        m_bStdTableInUse = FALSE;
        return 1;
    }
    CStringArray codes;
    if (m_pStdTable != nullptr) codes.Copy(m_pStdTable->GetEntryNames());
    if (codes.GetSize() == 0) {
        ShowMessage(kEmptyStdCodesText, MB_OK);
        return 1;
    }
    CWaitCursor wait;
    SetRedraw(FALSE);
    if (m_pCurrentBase != nullptr) {
        m_pCurrentBase->ShowCodes(codes);
        m_pNodes = &m_pCurrentBase->GetNodes();
    }
    RefreshGrid();
    SetRedraw(TRUE);
    Invalidate();
    return 1;
}

int CMainView::ShowMessage(UINT textId, UINT style, LPCSTR argument)
{
    CString text = LoadNavigatorString(textId);
    if (argument != nullptr) {
        CString formatted;
        formatted.Format(text, argument);
        text = formatted;
    }
    return ::MessageBox(GetSafeHwnd(), text, LoadNavigatorString(kCaptionText), style);
}

CString CMainView::GetNodePath(BOOL withLabels)
{
    CHierView* hier = HierView();
    CMMBase* base = hier != nullptr ? hier->GetCurrentBase() : nullptr;
    if (m_pCurrentNode == nullptr || base == nullptr) return CString();
    return base->GetAccessKey(m_pCurrentNode->GetNodeNumber(), withLabels);
}

void CMainView::OnAddFavourite()
{
    if (CHierView* hier = HierView()) hier->AddFavourite(GetNodePath(TRUE));
}

void CMainView::OnDestroy()
{
    if (!m_strIniFile.IsEmpty()) {
        CString index;
        index.Format("%d", GetCurrentIndex());
        ::WritePrivateProfileString("PARAM", "LAST_INDEX", index, m_strIniFile);
    }
    if (m_pSettings != nullptr) m_pSettings->SetContext(GetNodePath(FALSE));
    if (m_pStdTable != nullptr && m_pStdTable->GetSafeHwnd() != nullptr) m_pStdTable->DestroyWindow();
    CView::OnDestroy();
}

// ---- The favourites commands and what the node grids ask ----

void CMainView::RenameFavourite()
{
    (m_nStyle == kStyleList ? static_cast<CNodeGrid&>(m_gridList) : m_gridIcons).SendMessage(WM_COMMAND, CNodeGrid::kRenameFavourite);
}

void CMainView::NewFavourite()
{
    (m_nStyle == kStyleList ? static_cast<CNodeGrid&>(m_gridList) : m_gridIcons).SendMessage(WM_COMMAND, CNodeGrid::kNewFavourite);
}

void CMainView::DeleteFavourite()
{
    (m_nStyle == kStyleList ? static_cast<CNodeGrid&>(m_gridList) : m_gridIcons).SendMessage(WM_COMMAND, CNodeGrid::kDeleteFavourite);
}

int CMainView::GetCurrentBaseIndex()
{
    CHierView* hier = HierView();
    return hier != nullptr ? hier->GetCurrentBaseIndex() : -1;
}

CListFavoris* CMainView::GetFavourites()
{
    CHierView* hier = HierView();
    return hier != nullptr ? hier->GetFavourites() : nullptr;
}

void CMainView::AddFavourite(const CString& accessKey)
{
    if (CHierView* hier = HierView()) hier->AddFavourite(accessKey);
}

BOOL CMainView::DeleteFavourite(int index)
{
    CHierView* hier = HierView();
    return hier != nullptr && hier->DeleteFavourite(index);
}

BOOL CMainView::RenameFavourite(int index, LPCSTR name)
{
    CHierView* hier = HierView();
    return hier != nullptr && hier->RenameFavourite(index, name);
}

BOOL CMainView::AddNewFavourite()
{
    CHierView* hier = HierView();
    return hier != nullptr && hier->AddNewFavourite();
}

} // namespace cnavi
