// The hierarchy view: the mode combo, the list of each mode, the layout and the frame
// around the lists, the context panel, and what the other panes ask of it (the searches and
// access keys have a file of their own).
#include "cnavi/hier_view.h"

#include "cnavi/configur.h"
#include "cnavi/list_mm_hier.h"
#include "cnavi/list_pm3_hier.h"
#include "cnavi/main_view.h"
#include "cnavi/mainwnd_messages.h"
#include "cnavi/mm_base.h"
#include "cnavi/hier_lines.h"
#include "cnavi/output_windows.h"
#include "cnavi/pane_links.h"
#include "navigation_modes.h"

#include <widgetry/list_hier.h>

namespace cnavi {

IMPLEMENT_DYNCREATE(CHierView, CFormView)

BEGIN_MESSAGE_MAP(CHierView, CFormView)
    ON_WM_SIZE()
    ON_CBN_SELCHANGE(kModeComboId, OnModeSelChange)
    ON_LBN_SELCHANGE(101, OnListSelChange)
    ON_LBN_SELCHANGE(102, OnListSelChange)
    ON_LBN_SELCHANGE(103, OnListSelChange)
    ON_LBN_SELCHANGE(104, OnListSelChange)
    ON_LBN_SELCHANGE(kSearchListId, OnListSelChange)
    ON_LBN_SELCHANGE(kPartNumberListId, OnListSelChange)
    ON_COMMAND(kCmdFillNodes, OnListSelChange)
    ON_COMMAND(kCmdGoUp, OnGoUp)
    ON_COMMAND(kCmdToggleDetail, OnToggleDetail)
    ON_MESSAGE(kMsgSelectionChanged, OnResultNotify)
    ON_MESSAGE(kMsgSetEanMode, OnSetEanMode)
    ON_MESSAGE(kMsgShowContext, OnShowContext)
    ON_MESSAGE(kMsgContextCollapse, OnContextCollapse)
    ON_MESSAGE(kMsgContextExpand, OnContextExpand)
END_MESSAGE_MAP()

CHierView::CHierView() : CFormView(kTemplateId) {}

CHierView::~CHierView()
{
    POSITION position = m_mapTrees.GetStartPosition();
    while (position != nullptr) {
        void* mode = nullptr;
        void* tree = nullptr;
        m_mapTrees.GetNextAssoc(position, mode, tree);
        delete static_cast<CListMMHier*>(tree);
    }
}

DWORD CHierView::ModeOfEntryType(DWORD value)
{
    return value >= 101 && value <= 104 ? DWORD(1) << (value - 101) : value;
}

DWORD CHierView::EntryTypeOfMode(DWORD mode)
{
    switch (mode) {
    case 1: return 101;
    case 2: return 102;
    case 4: return 103;
    case 8: return 104;
    default: return mode;
    }
}

CMainView* CHierView::MainView() const
{
    INavigatorFrame* frame = FrameOf(this);
    return frame != nullptr ? frame->GetMainView() : nullptr;
}

CConfigur* CHierView::Settings() const
{
    INavigatorFrame* frame = FrameOf(this);
    return frame != nullptr ? frame->GetSettings() : nullptr;
}

void CHierView::OnDraw(CDC* pDC)
{
    if (m_listRect.IsRectEmpty()) return;
    const CRect r(m_listRect.left - 2, m_listRect.top - 2, m_listRect.right + 1, m_listRect.bottom + 1);
    const auto edge = [pDC](COLORREF colour, int x1, int y1, int x2, int y2, int x3, int y3) {
        CPen pen(PS_SOLID, 1, colour);
        CPen* previous = pDC->SelectObject(&pen);
        pDC->MoveTo(x1, y1);
        pDC->LineTo(x2, y2);
        pDC->LineTo(x3, y3);
        pDC->SelectObject(previous);
    };
    // A sunken frame: grey and black on the left and top, light grey and silver on the
    // right and bottom, the inner edges one pixel inside.
    edge(RGB(127, 127, 127), r.left, r.bottom - 1, r.left, r.top, r.right, r.top);
    edge(RGB(231, 231, 231), r.left, r.bottom - 1, r.right - 1, r.bottom - 1, r.right - 1, r.top - 1);
    edge(RGB(0, 0, 0), r.left + 1, r.bottom - 2, r.left + 1, r.top + 1, r.right - 1, r.top + 1);
    edge(RGB(192, 192, 192), r.left + 1, r.bottom - 2, r.right - 2, r.bottom - 2, r.right - 2, r.top);
}

void CHierView::OnInitialUpdate()
{
    CFormView::OnInitialUpdate();
    CConfigur* settings = Settings();
    if (settings == nullptr) return;
    CWaitCursor wait;
    InitModes();
    const CRect empty(0, 0, 0, 0);
    m_panelResult.Create(settings, empty, this, kResultPanelId);
    m_listSearch.Create(settings, empty, this, kSearchListId);
    m_listFavourites.Create(settings, empty, this, kFavouritesListId);
    UpdateFavouriteMode();
    m_contextPanel.Create(settings, kContextPanelId, this);
    if (m_contextPanel.GetSafeHwnd() != nullptr) m_contextPanel.ShowWindow(SW_HIDE);
    for (CWnd* list : {static_cast<CWnd*>(&m_panelResult), static_cast<CWnd*>(&m_listSearch),
                       static_cast<CWnd*>(&m_listFavourites)})
        if (list->GetSafeHwnd() != nullptr) list->ShowWindow(SW_HIDE);
    SendMessageToDescendants(WM_SETFONT, WPARAM(::GetStockObject(ANSI_VAR_FONT)), 0, TRUE, FALSE);
    Relayout();
}

void CHierView::OnSize(UINT type, int cx, int cy)
{
    // The view lays its combo and trees over its whole area and never scrolls, whatever
    // its template's size.
    if (cx > 0 && cy > 0) SetScrollSizes(MM_TEXT, CSize(cx, cy));
    CFormView::OnSize(type, cx, cy);
    LayOut(cx, cy);
}

void CHierView::Relayout()
{
    CRect client;
    GetClientRect(&client);
    SetRedraw(FALSE);
    LayOut(client.Width(), client.Height());
    SetRedraw(TRUE);
    Invalidate();
}

void CHierView::LayOut(int cx, int cy)
{
    if (m_comboModes.GetSafeHwnd() == nullptr) return;
    m_comboModes.MoveWindow(3, 3, std::max(0, cx - 6), kModeComboDropHeight);
    CRect combo;
    m_comboModes.GetWindowRect(&combo);
    const int contextHeight = m_bContextCollapsed ? kContextCollapsed : kContextExpanded;
    m_listRect.SetRect(5, combo.Height() + 10, cx - 5, cy - 4 - (m_bContextShown ? contextHeight : 0));
    POSITION position = m_mapTrees.GetStartPosition();
    while (position != nullptr) {
        void* mode = nullptr;
        void* tree = nullptr;
        m_mapTrees.GetNextAssoc(position, mode, tree);
        static_cast<CListMMHier*>(tree)->MoveWindow(&m_listRect);
    }
    if (m_pListPM3 != nullptr && m_pListPM3->GetSafeHwnd() != nullptr) m_pListPM3->MoveWindow(&m_listRect);
    if (m_panelResult.GetSafeHwnd() != nullptr) {
        m_panelResult.MoveWindow(&m_listRect);
        m_panelResult.Invalidate();
    }
    if (m_listSearch.GetSafeHwnd() != nullptr) m_listSearch.MoveWindow(&m_listRect);
    if (m_listFavourites.GetSafeHwnd() != nullptr) m_listFavourites.MoveWindow(&m_listRect);
    if (m_contextPanel.GetSafeHwnd() != nullptr) m_contextPanel.MoveWindow(0, cy - contextHeight, cx, contextHeight);
}

CListMMHier* CHierView::GetTree(DWORD mode) const
{
    void* tree = nullptr;
    return m_mapTrees.Lookup(reinterpret_cast<void*>(uintptr_t(mode)), tree) ? static_cast<CListMMHier*>(tree) : nullptr;
}

CListMMHier* CHierView::TreeOfMode(DWORD mode, bool create)
{
    CListMMHier* tree = GetTree(mode);
    if (tree != nullptr || !create || Settings() == nullptr) return tree;
    tree = new CListMMHier;
    if (!tree->Create(Settings(), mode, m_listRect, this)) {
        delete tree;
        return nullptr;
    }
    m_mapTrees.SetAt(reinterpret_cast<void*>(uintptr_t(mode)), tree);
    return tree;
}

void CHierView::ShowMode(DWORD mode, BOOL refresh)
{
    m_dwMode = mode;
    SetRedraw(FALSE);
    if (m_pShownList != nullptr && ::IsWindow(m_pShownList->GetSafeHwnd())) m_pShownList->ShowWindow(SW_HIDE);
    CWnd* shown = nullptr;
    if (mode == 256) {
        shown = &m_listFavourites;
    } else if (mode == 32) {
        if (m_pListPM3 == nullptr && Settings() != nullptr) {
            m_pListPM3 = std::make_unique<CListPM3Hier>();
            m_pListPM3->Create(Settings(), m_listRect, kPartNumberListId, this);
        }
        shown = m_pListPM3.get();
    } else if (mode == 128) {
        shown = &m_listSearch;
    } else if (mode == 1024) {
        shown = &m_panelResult;
        m_panelResult.Invalidate();
    } else if (CListMMHier* tree = TreeOfMode(mode, true)) {
        shown = tree;
        if (tree->GetCurSel() < 0 && tree->CListBox::GetCount() > 0) tree->SetCurSel(0);
    }
    if (shown != nullptr && shown->GetSafeHwnd() != nullptr) {
        shown->ShowWindow(SW_SHOW);
        shown->SetFocus();
    }
    m_pShownList = shown;
    if (CWnd* frame = GetParentFrame()) frame->SendMessage(kMsgSetMode, 0, LPARAM(mode));
    if (refresh) OnListSelChange();
    SetRedraw(TRUE);
    Invalidate();
}

void CHierView::OnModeSelChange()
{
    ShowMode(m_comboModes.GetCurSelKey(), TRUE);
}

void CHierView::SetMode(DWORD mode)
{
    if ((mode == 256 && !HasFavourites()) || (mode == 128 && m_listSearch.GetSelectedResults() == nullptr)) mode = 1;
    m_dwMode = mode;
    m_comboModes.SelectKey(mode);
    ShowMode(m_comboModes.GetCurSelKey(), TRUE);
}

BOOL CHierView::HasFavourites() const
{
    return m_listFavourites.GetSafeHwnd() != nullptr && m_listFavourites.GetCount() > 0;
}

void CHierView::UpdateFavouriteMode()
{
    if (m_comboModes.GetSafeHwnd() != nullptr) m_comboModes.EnableItem(256, HasFavourites());
}

void CHierView::OnListSelChange()
{
    if (isTreeMode(m_dwMode)) {
        if (CListMMHier* tree = GetTree(m_dwMode)) {
            m_nCurrentNodeKey = tree->GetCurrentNode();
            m_pCurrentBase = tree->GetCurrentBase();
        }
    } else if (m_dwMode == 32) {
        if (m_pListPM3 != nullptr && m_pListPM3->IsBuilt() && m_pListPM3->SelectionChanged()) FillReferencesFromCodes();
        return;
    } else if (m_dwMode == 1024) {
        return;
    }
    if (CMainView* main = MainView()) main->SendMessage(WM_COMMAND, kCmdFillNodes, 0);
}

void CHierView::FillReferencesFromCodes()
{
    CMainView* main = MainView();
    if (main == nullptr || main->GetReferenceGrid() == nullptr || m_pListPM3 == nullptr) return;
    CStringArray labels;
    CWordArray kinds;
    m_pListPM3->GetSelectionContents(labels, kinds);
    main->GetReferenceGrid()->FillFromCode(labels, kinds, m_pListPM3->GetSelectedBrand());
}

void CHierView::OpenCodeChild(int index)
{
    if (m_pListPM3 == nullptr) return;
    const int selected = SelectedKey(*m_pListPM3);
    if (selected < 0) return;
    m_pListPM3->Expand(selected, TRUE);
    CWordArray children;
    m_pListPM3->GetItems(children, selected, LHG_CHILDREN);
    if (index < 0 || index >= children.GetSize()) return;
    const int line = LineOfKey(*m_pListPM3, children[index]);
    if (line >= 0) {
        m_pListPM3->SetCurLine(line);
        OnListSelChange();
    }
}

void CHierView::GoToNode(int32_t nodeNumber, DWORD mode, int)
{
    if (m_dwMode == 128 || m_dwMode == 256) {
        if (mode != 0) {
            const int brand = m_listSearch.GetSelectedBrand();
            SetMode(mode);
            if (CListMMHier* tree = GetTree(mode)) tree->ShowNode(nodeNumber, brand);
        } else if (m_dwMode == 128) {
            m_listSearch.SelectNode(int(nodeNumber));
        } else {
            m_listFavourites.SelectNode(int(nodeNumber));
        }
    } else if (isTreeMode(m_dwMode)) {
        if (CListMMHier* tree = GetTree(m_dwMode)) tree->ShowNode(nodeNumber, -1);
    }
}

void CHierView::OnGoUp()
{
    const LONG kept = m_nCurrentNodeKey;
    if (isTreeMode(m_dwMode)) {
        if (CListMMHier* tree = GetTree(m_dwMode)) {
            tree->SelectParent();
            OnListSelChange();
            if (CMainView* main = MainView()) main->SelectNodeById(kept);
        }
    } else if (m_dwMode == 256) {
        m_listFavourites.GoUp();
    }
}

void CHierView::OnToggleDetail()
{
    m_bDetail = !m_bDetail;
    OnListSelChange();
}

LRESULT CHierView::OnResultNotify(WPARAM row, LPARAM)
{
    if (m_dwMode == 1024 && m_panelResult.GetSafeHwnd() != nullptr)
        if (CMainView* main = MainView()) m_panelResult.ShowCaract(main->GetResultNode(), int(row));
    return 1;
}

LRESULT CHierView::OnSetEanMode(WPARAM flag, LPARAM)
{
    m_dwEan = DWORD(flag);
    return 1;
}

LRESULT CHierView::OnShowContext(WPARAM show, LPARAM)
{
    SetRedraw(FALSE);
    if (show != 0) {
        if (m_contextPanel.GetSafeHwnd() != nullptr) {
            m_contextPanel.ShowWindow(SW_SHOW);
            m_contextPanel.Refresh();
        }
        m_bContextShown = TRUE;
    } else {
        m_bContextShown = m_bContextCollapsed = FALSE;
        if (m_contextPanel.GetSafeHwnd() != nullptr) m_contextPanel.ShowWindow(SW_HIDE);
    }
    SetRedraw(TRUE);
    Relayout();
    return 1;
}

LRESULT CHierView::OnContextCollapse(WPARAM, LPARAM)
{
    m_bContextCollapsed = TRUE;
    Relayout();
    return 1;
}

LRESULT CHierView::OnContextExpand(WPARAM, LPARAM)
{
    m_bContextCollapsed = FALSE;
    Relayout();
    return 1;
}

CMMBase* CHierView::GetCurrentBase()
{
    const int index = GetCurrentBaseIndex();
    CConfigur* settings = Settings();
    if (index < 0 || settings == nullptr || index >= settings->GetBaseCount()) return nullptr;
    return static_cast<CMMBase*>(settings->GetBases()->GetAt(index));
}

int CHierView::GetCurrentBaseIndex()
{
    CConfigur* settings = Settings();
    if (settings == nullptr) return -1;
    if (isTreeMode(m_dwMode)) {
        for (int i = 0; i < settings->GetBaseCount(); ++i)
            if (settings->GetBases()->GetAt(i) == m_pCurrentBase && m_pCurrentBase != nullptr) return i;
        return -1;
    }
    int index = -1;
    if (m_dwMode == 128) index = m_listSearch.GetSelectedBrand();
    else if (m_dwMode == 256) index = m_listFavourites.GetSelectedBase();
    return index >= 0 && index < settings->GetBaseCount() ? index : -1;
}

void CHierView::FocusList()
{
    CWnd* list = nullptr;
    if (isTreeMode(m_dwMode)) list = GetTree(m_dwMode);
    else if (m_dwMode == 32) list = m_pListPM3.get();
    else if (m_dwMode == 128) list = &m_listSearch;
    else if (m_dwMode == 256) list = &m_listFavourites;
    if (list != nullptr && list->GetSafeHwnd() != nullptr) list->SetFocus();
}

// ---- What the trees ask ----

CWnd* CHierView::GetResultView()
{
    return MainView();
}

int CHierView::GetResultRow()
{
    CMainView* main = MainView();
    return main != nullptr ? main->GetCurrentIndex() : -1;
}

CListFavoris* CHierView::GetFavourites()
{
    return m_listFavourites.GetSafeHwnd() != nullptr ? &m_listFavourites : nullptr;
}

void CHierView::AddFavourite(const CString& accessKey)
{
    if (m_listFavourites.GetSafeHwnd() == nullptr || accessKey.IsEmpty()) return;
    m_listFavourites.AddFavourite(accessKey);
    UpdateFavouriteMode();
}

BOOL CHierView::DeleteFavourite(int index)
{
    if (m_listFavourites.GetSafeHwnd() == nullptr) return FALSE;
    m_listFavourites.DeleteChildAt(index);
    return TRUE;
}

BOOL CHierView::RenameFavourite(int index, LPCSTR name)
{
    if (m_listFavourites.GetSafeHwnd() == nullptr) return FALSE;
    m_listFavourites.RenameChild(index, name);
    return TRUE;
}

BOOL CHierView::AddNewFavourite()
{
    if (m_listFavourites.GetSafeHwnd() == nullptr) return FALSE;
    m_listFavourites.NewFolder(FALSE);
    return TRUE;
}

} // namespace cnavi
