// The navigator frame: its splitters and panes, their proportions in the settings file,
// the part-number and reduced layouts, and the relay of mode and selection changes.
#include "cnavi/main_frame.h"

#include "cnavi/configur.h"
#include "cnavi/hier_view.h"
#include "cnavi/info_views.h"
#include "cnavi/main_view.h"
#include "cnavi/nav_utils.h"
#include "cnavi/output_services.h"
#include "cnavi/result.h"
#include "cnavi/runtime_names.h"
#include "cnavi/mainwnd_messages.h"

#include <algorithm>

namespace cnavi {
namespace {

// The hierarchy column and the description pane never get narrower than this by default.
constexpr int kMinimumPane = 50;
// The default proportions, as the settings reader gives them back ("%.4f").
constexpr double kDefaultMainSplit = 1.0 / 3;
constexpr double kDefaultGridSplit = 2.0 / 3;
constexpr double kDefaultDescSplit = 4.0 / 9;

// The main view's column: room for an icon and its margin, and never under 100 pixels.
int gridColumnMinimum(int iconSize)
{
    return std::max(iconSize + 20, 100);
}

int gridRowMinimum(int iconSize)
{
    return iconSize + 50;
}

// The pane at (row, col) when the splitter has a window and the pane is of that class.
CWnd* paneOf(const CSplitterWnd& splitter, int row, int col, CRuntimeClass* kind)
{
    if (splitter.m_hWnd == nullptr) return nullptr;
    CWnd* pane = splitter.GetPane(row, col);
    return pane != nullptr && pane->IsKindOf(kind) ? pane : nullptr;
}

} // namespace

CNAVI_IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_MESSAGE(kMsgSetMode, OnSetMode)
    ON_MESSAGE(kMsgSelectionChanged, OnBrandChange)
END_MESSAGE_MAP()

CMainFrame::CMainFrame()
    : m_pConfigur(nullptr), m_hBomProcess(nullptr), m_fMainSplit(0), m_fGridSplit(0), m_fSavedGridSplit(0),
      m_fDescSplit(0), m_nMode(DWORD(-1))
{
}

CMainFrame::~CMainFrame()
{
    if (m_hBomProcess != nullptr) ::CloseHandle(m_hBomProcess);
}

CHierView* CMainFrame::GetHierView()
{
    return static_cast<CHierView*>(paneOf(m_wndMainSplit, 0, 0, RUNTIME_CLASS(CHierView)));
}

CMainView* CMainFrame::GetMainView()
{
    return static_cast<CMainView*>(paneOf(m_wndGridSplit, 0, 0, RUNTIME_CLASS(CMainView)));
}

CDescView* CMainFrame::GetDescView()
{
    return static_cast<CDescView*>(paneOf(m_wndDescSplit, 0, 0, RUNTIME_CLASS(CDescView)));
}

CInfoView* CMainFrame::GetInfoView()
{
    return static_cast<CInfoView*>(paneOf(m_wndDescSplit, 0, 1, RUNTIME_CLASS(CInfoView)));
}

BOOL CMainFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    CRect client;
    GetClientRect(&client);
    const int w = client.Width(), h = client.Height();
    if (!m_wndMainSplit.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) return FALSE;
    if (!m_wndMainSplit.CreateView(0, 0, RUNTIME_CLASS(CHierView), CSize(w - w / 3, h), pContext)) return FALSE;
    // The panes on the right are the main view's: without them the hierarchy still shows.
    if (!m_wndGridSplit.CreateStatic(&m_wndMainSplit, 2, 1, WS_CHILD | WS_VISIBLE,
                                     m_wndMainSplit.IdFromRowCol(0, 1)))
        return TRUE;
    m_wndGridSplit.CreateView(0, 0, RUNTIME_CLASS(CMainView), CSize(w / 3, 2 * h / 3), pContext);
    if (m_wndDescSplit.CreateStatic(&m_wndGridSplit, 1, 2, WS_CHILD | WS_VISIBLE, m_wndGridSplit.IdFromRowCol(1, 0))) {
        m_wndDescSplit.CreateView(0, 0, RUNTIME_CLASS(CDescView), CSize(2 * w / 3, h / 3), pContext);
        m_wndDescSplit.CreateView(0, 1, RUNTIME_CLASS(CInfoView), CSize(w / 3, h / 3), pContext);
    }
    return TRUE;
}

void CMainFrame::RecalcPanes()
{
    if (m_wndMainSplit.m_hWnd == nullptr || m_wndGridSplit.m_hWnd == nullptr || m_wndDescSplit.m_hWnd == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    const int w = client.Width(), h = client.Height();
    const int icon = m_pConfigur != nullptr ? m_pConfigur->GetGridIconSize() : 0;
    SetRedraw(FALSE);
    const int hierarchy = int(float(w) * m_fMainSplit);
    m_wndMainSplit.SetColumnInfo(0, hierarchy, kMinimumPane);
    m_wndMainSplit.SetColumnInfo(1, w - hierarchy, gridColumnMinimum(icon));
    m_wndGridSplit.SetRowInfo(0, int(float(h) * m_fGridSplit), icon != 0 ? gridRowMinimum(icon) : kMinimumPane);
    m_wndDescSplit.SetColumnInfo(0, int(float(w) * m_fDescSplit), kMinimumPane);
    m_wndGridSplit.RecalcLayout();
    m_wndDescSplit.RecalcLayout();
    m_wndMainSplit.RecalcLayout();
    RecalcLayout();
    SetRedraw(TRUE);
    // A pane the splitters showed while the frame's drawing was off got nothing to paint,
    // and a splitter clips its children: every pane is invalidated with the frame.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void CMainFrame::SavePanes()
{
    if (m_wndMainSplit.m_hWnd == nullptr || m_wndGridSplit.m_hWnd == nullptr || m_wndDescSplit.m_hWnd == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    // A frame with no area (minimised, not yet laid out) has no proportions to keep.
    if (client.Width() <= 0 || client.Height() <= 0) return;
    int current = 0, minimum = 0;
    m_wndMainSplit.GetColumnInfo(0, current, minimum);
    m_fMainSplit = float(current) / float(client.Width());
    m_wndGridSplit.GetRowInfo(0, current, minimum);
    m_fGridSplit = float(current) / float(client.Height());
    m_wndDescSplit.GetColumnInfo(0, current, minimum);
    m_fDescSplit = float(current) / float(client.Width());
}

void CMainFrame::LoadPanes()
{
    if (m_pConfigur != nullptr) {
        const CString& ini = m_pConfigur->GetIniFile();
        m_fMainSplit = float(IniGetDouble(ini, "POSCST", "MAIN_SPLIT", kDefaultMainSplit));
        m_fGridSplit = float(IniGetDouble(ini, "POSCST", "GRID_SPLIT", kDefaultGridSplit));
        m_fDescSplit = float(IniGetDouble(ini, "POSCST", "DESC_SPLIT", kDefaultDescSplit));
    }
    RecalcPanes();
    if (m_nMode == DWORD(kModePartNumber)) EnterPartNumberLayout();
}

void CMainFrame::EnterPartNumberLayout()
{
    SavePanes();
    m_fSavedGridSplit = m_fGridSplit;
    m_fGridSplit = 1.0f;
    RecalcPanes();
    m_wndGridSplit.EnableDragging(FALSE);
    if (m_wndDescSplit.m_hWnd != nullptr) m_wndDescSplit.ShowWindow(SW_HIDE);
}

void CMainFrame::LeavePartNumberLayout()
{
    m_wndGridSplit.EnableDragging(TRUE);
    if (m_wndDescSplit.m_hWnd != nullptr) m_wndDescSplit.ShowWindow(SW_SHOW);
    SavePanes();
    m_fGridSplit = m_fSavedGridSplit;
    RecalcPanes();
}

void CMainFrame::EnterReducedLayout()
{
    m_fGridSplit = 1.0f;
    m_fMainSplit = 0.0f;
    RecalcPanes();
    m_wndMainSplit.EnableDragging(FALSE);
    m_wndGridSplit.EnableDragging(FALSE);
    if (m_wndDescSplit.m_hWnd != nullptr) m_wndDescSplit.ShowWindow(SW_HIDE);
}

void CMainFrame::RenewPaneMinimums()
{
    const int icon = m_pConfigur != nullptr ? m_pConfigur->GetGridIconSize() : 0;
    int current = 0, minimum = 0;
    if (m_wndMainSplit.m_hWnd != nullptr) {
        m_wndMainSplit.GetColumnInfo(1, current, minimum);
        m_wndMainSplit.SetColumnInfo(1, current, gridColumnMinimum(icon));
        m_wndMainSplit.RecalcLayout();
    }
    if (m_wndGridSplit.m_hWnd != nullptr) {
        m_wndGridSplit.GetRowInfo(0, current, minimum);
        m_wndGridSplit.SetRowInfo(0, current, gridRowMinimum(icon));
        m_wndGridSplit.RecalcLayout();
    }
}

void CMainFrame::OnSize(UINT nType, int cx, int cy)
{
    CFrameWnd::OnSize(nType, cx, cy);
    // A locked splitter keeps its first row over the whole height.
    for (CNaviSplitterWnd* splitter : {&m_wndGridSplit, &m_wndMainSplit}) {
        if (splitter->m_hWnd == nullptr || splitter->IsDraggingEnabled()) continue;
        splitter->SetRowInfo(0, cy, cy);
        splitter->RecalcLayout();
    }
}

void CMainFrame::OnDestroy()
{
    // A configure call with a model text shows the reduced layout, whose proportions are
    // not the user's.
    if (m_pConfigur != nullptr && m_pConfigur->GetModelText().IsEmpty()) {
        SavePanes();
        const CString& ini = m_pConfigur->GetIniFile();
        IniWriteDouble(ini, m_fMainSplit, "POSCST", "MAIN_SPLIT");
        IniWriteDouble(ini, m_nMode == DWORD(kModePartNumber) ? m_fSavedGridSplit : m_fGridSplit, "POSCST",
                       "GRID_SPLIT");
        IniWriteDouble(ini, m_fDescSplit, "POSCST", "DESC_SPLIT");
    }
    CFrameWnd::OnDestroy();
}

LRESULT CMainFrame::OnSetMode(WPARAM wParam, LPARAM lParam)
{
    const DWORD mode = DWORD(lParam);
    if (CWnd* window = GetParent()) window->SendMessage(kMsgSetMode, wParam, lParam);
    if (m_wndGridSplit.m_hWnd != nullptr)
        if (CMainView* view = GetMainView()) view->SendMessage(kMsgSetMode, wParam, lParam);
    if (mode == DWORD(kModePartNumber) && m_nMode != DWORD(kModePartNumber))
        EnterPartNumberLayout();
    else if (m_nMode == DWORD(kModePartNumber) && mode != DWORD(kModePartNumber))
        LeavePartNumberLayout();
    if (m_wndDescSplit.m_hWnd != nullptr) {
        if (CInfoView* info = GetInfoView()) info->SendMessage(kMsgSetMode, wParam, lParam);
        if (CDescView* desc = GetDescView()) desc->SendMessage(kMsgSetMode, wParam, lParam);
    }
    m_nMode = mode;
    return 1;
}

LRESULT CMainFrame::OnBrandChange(WPARAM wParam, LPARAM lParam)
{
    if (m_wndMainSplit.m_hWnd != nullptr)
        if (CHierView* hier = GetHierView()) hier->SendMessage(kMsgSelectionChanged, wParam, lParam);
    if (m_wndDescSplit.m_hWnd != nullptr) {
        if (CDescView* desc = GetDescView()) desc->SendMessage(kMsgSelectionChanged, wParam, lParam);
        if (CInfoView* info = GetInfoView()) info->SendMessage(kMsgSelectionChanged, wParam, lParam);
    }
    if (m_nMode == DWORD(kModeResult) && m_pConfigur != nullptr) {
        // The brand of the selected result: its model code starts with the brand's code.
        // The main view hands the text on to the navigator window's totals, status pane 0.
        if (CMainView* view = GetMainView()) {
            CString brand;
            if (const CResult* result = view->GetSelectedResult())
                GetBrandName(brand, result->GetModelCode().Left(2), m_pConfigur->GetIniFile());
            view->UpdateStatusTotals(brand);
        }
    }
    return 1;
}

void CMainFrame::PrintResults()
{
    if (CMainView* view = GetMainView())
        if (ResultGrid* grid = view->GetResultGrid()) grid->Print();
}

} // namespace cnavi
