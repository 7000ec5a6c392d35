// CSplitterWnd: a grid of panes, their sizes (ideal and minimum per row and
// column), the layout that shares the window among them, and the bars that the user
// drags to resize them.
#include <climits>

#include "afxwin.h"
#include "safe_handles.h"

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_SETCURSOR()
    ON_WM_CANCELMODE()
    ON_WM_KEYDOWN()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

namespace {

const int maxPaneCount = 16;
const int border2 = 2;  // two window borders

// Shares nSize among the rows (or columns): each gets its ideal size in order, the last
// one what is left; one that would fall below its minimum is hidden and its space goes to
// the one before; a bar follows every pane but the last.
void layoutRowCol(CSplitterWnd::CRowColInfo* info, int count, int nSize, int sizeSplitter)
{
    if (nSize < 0) nSize = 0;
    for (int i = 0; i < count - 1; ++i) {
        if (info[i].nIdealSize < info[i].nMinSize) info[i].nIdealSize = 0;
        info[i].nCurSize = info[i].nIdealSize;
    }
    info[count - 1].nCurSize = INT_MAX;
    for (int i = 0; i < count; ++i) {
        if (nSize == 0) {
            info[i].nCurSize = 0;
            continue;
        }
        if (nSize < info[i].nMinSize && i != 0) {
            info[i].nCurSize = 0;
            info[i - 1].nCurSize += nSize + border2;
            nSize = 0;
        } else if (info[i].nCurSize == 0) {
            // too small to be seen
        } else if (nSize < info[i].nCurSize) {
            info[i].nCurSize = nSize;
            nSize = 0;
        } else {
            nSize -= info[i].nCurSize;
        }
        if (i != count - 1) {
            if (nSize > sizeSplitter) {
                nSize -= sizeSplitter;
            } else {
                info[i].nCurSize += nSize;
                if (info[i].nCurSize > sizeSplitter - border2) info[i].nCurSize -= sizeSplitter - border2;
                nSize = 0;
            }
        }
    }
}

} // namespace

CSplitterWnd::CSplitterWnd()
    : m_cxSplitter(7), m_cySplitter(7), m_cxBorderShare(0), m_cyBorderShare(0), m_cxSplitterGap(7),
      m_cySplitterGap(7), m_cxBorder(2), m_cyBorder(2), m_nRows(0), m_nCols(0), m_nMaxRows(0), m_nMaxCols(0),
      m_bDynamic(FALSE), m_pDynamicViewClass(NULL), m_pRowInfo(NULL), m_pColInfo(NULL),
      m_bHasHScroll(FALSE), m_bHasVScroll(FALSE), m_htTrack(-1), m_ptTrackOffset(0, 0),
      m_bKeyTracking(FALSE), m_htKeyRow(0), m_htKeyCol(0), m_ptKeyTrack(0, 0),
      m_rectTracker(0, 0, 0, 0), m_rectTracker2(0, 0, 0, 0)
{
}

CSplitterWnd::~CSplitterWnd()
{
    delete[] m_pRowInfo;
    delete[] m_pColInfo;
}

BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID)
{
    if (m_hWnd != NULL || nRows < 1 || nRows > maxPaneCount || nCols < 1 || nCols > maxPaneCount) return FALSE;
    return CreateCommon(pParentWnd, nRows, nCols, nRows, nCols, CSize(0, 0), dwStyle, nID);
}

// Room for the most rows and columns the splitter may have, each at least sizeMin.
BOOL CSplitterWnd::CreateCommon(CWnd* pParentWnd, int nRows, int nCols, int nMaxRows, int nMaxCols, SIZE sizeMin,
                                DWORD dwStyle, UINT nID)
{
    delete[] m_pRowInfo;
    delete[] m_pColInfo;
    m_nRows = nRows;
    m_nCols = nCols;
    m_nMaxRows = nMaxRows;
    m_nMaxCols = nMaxCols;
    m_pRowInfo = new CRowColInfo[size_t(nMaxRows)];
    m_pColInfo = new CRowColInfo[size_t(nMaxCols)];
    for (int i = 0; i < nMaxRows; ++i) m_pRowInfo[i] = CRowColInfo{sizeMin.cy, 0, -1};
    for (int i = 0; i < nMaxCols; ++i) m_pColInfo[i] = CRowColInfo{sizeMin.cx, 0, -1};
    LPCTSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW));
    // The scroll styles ask for shared bars, not bars of the splitter's own.
    DWORD dwCreateStyle = (dwStyle & ~DWORD(WS_HSCROLL | WS_VSCROLL)) | WS_CHILD | WS_CLIPCHILDREN;
    if (!CreateEx(0, windowClass, NULL, dwCreateStyle, 0, 0, 0, 0, mfc::hwndOf(pParentWnd),
                  reinterpret_cast<HMENU>(UINT_PTR(nID))))
        return FALSE;
    SetScrollStyle(dwStyle);
    return TRUE;
}

// Without a context the new view shows the active pane's document and gets its first
// update at once.
BOOL CSplitterWnd::CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext)
{
    if (row < 0 || row >= m_nRows || col < 0 || col >= m_nCols || pViewClass == NULL || GetPane(row, col) != NULL)
        return FALSE;
    m_pColInfo[col].nIdealSize = sizeInit.cx;
    m_pRowInfo[row].nIdealSize = sizeInit.cy;
    BOOL bSendInitialUpdate = FALSE;
    CCreateContext contextT;
    if (pContext == NULL) {
        CWnd* pOldView = GetActivePane();
        if (pOldView == NULL) pOldView = GetPane(0, 0);
        if (pOldView != NULL && pOldView->IsKindOf(RUNTIME_CLASS(CView))) {
            contextT.m_pLastView = static_cast<CView*>(pOldView);
            contextT.m_pCurrentDoc = contextT.m_pLastView->GetDocument();
            if (contextT.m_pCurrentDoc != NULL) contextT.m_pNewDocTemplate = contextT.m_pCurrentDoc->GetDocTemplate();
        }
        pContext = &contextT;
        bSendInitialUpdate = TRUE;
    }
    CWnd* pWnd = static_cast<CWnd*>(pViewClass->CreateObject());
    if (pWnd == NULL) return FALSE;
    CRect rect(CPoint(0, 0), sizeInit);
    // A view that fails deletes itself (PostNcDestroy).
    if (!pWnd->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, rect, this, UINT(IdFromRowCol(row, col)), pContext))
        return FALSE;
    if (bSendInitialUpdate) pWnd->SendMessage(WM_INITIALUPDATE);
    return TRUE;
}

void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const
{
    cyCur = cyMin = 0;
    if (row < 0 || row >= m_nRows) return;
    cyCur = m_pRowInfo[row].nCurSize;
    cyMin = m_pRowInfo[row].nMinSize;
}

void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin)
{
    if (row < 0 || row >= m_nRows) return;
    m_pRowInfo[row].nIdealSize = cyIdeal;
    m_pRowInfo[row].nMinSize = cyMin;
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const
{
    cxCur = cxMin = 0;
    if (col < 0 || col >= m_nCols) return;
    cxCur = m_pColInfo[col].nCurSize;
    cxMin = m_pColInfo[col].nMinSize;
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin)
{
    if (col < 0 || col >= m_nCols) return;
    m_pColInfo[col].nIdealSize = cxIdeal;
    m_pColInfo[col].nMinSize = cxMin;
}

int CSplitterWnd::IdFromRowCol(int row, int col) const { return AFX_IDW_PANE_FIRST + row * 16 + col; }

CWnd* CSplitterWnd::GetPane(int row, int col) const
{
    if (m_hWnd == NULL) return NULL;
    HWND pane = ::GetDlgItem(m_hWnd, IdFromRowCol(row, col));
    return pane != NULL ? CWnd::FromHandle(pane) : NULL;
}

BOOL CSplitterWnd::IsChildPane(CWnd* pWnd, int* pRow, int* pCol)
{
    if (pWnd == NULL || ::GetParent(pWnd->m_hWnd) != m_hWnd) return FALSE;
    int id = pWnd->GetDlgCtrlID() - AFX_IDW_PANE_FIRST;
    int row = id / 16, col = id % 16;
    if (id < 0 || row >= m_nRows || col >= m_nCols) return FALSE;
    if (pRow != NULL) *pRow = row;
    if (pCol != NULL) *pCol = col;
    return TRUE;
}

// The frame's active view when it is one of the panes, else the pane with the focus.
CWnd* CSplitterWnd::GetActivePane(int* pRow, int* pCol)
{
    CWnd* pView = NULL;
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame != NULL) pView = reinterpret_cast<CWnd*>(pFrame->GetActiveView());
    if (pView == NULL) pView = CWnd::GetFocus();
    if (pView != NULL && !IsChildPane(pView, pRow, pCol)) pView = NULL;
    return pView;
}

void CSplitterWnd::SetActivePane(int row, int col, CWnd* pWnd)
{
    CWnd* pPane = pWnd != NULL ? pWnd : GetPane(row, col);
    if (pPane == NULL) return;
    CFrameWnd* pFrame = GetParentFrame();
    if (pPane->IsKindOf(RUNTIME_CLASS(CView)) && pFrame != NULL)
        pFrame->SetActiveView(static_cast<CView*>(pPane));
    else
        pPane->SetFocus();
}

void CSplitterWnd::RecalcLayout()
{
    if (m_hWnd == NULL || m_nRows == 0) return;
    CRect inside = insideRect();
    layoutRowCol(m_pColInfo, m_nCols, inside.Width(), m_cxSplitterGap);
    layoutRowCol(m_pRowInfo, m_nRows, inside.Height(), m_cySplitterGap);
    int x = inside.left;
    for (int col = 0; col < m_nCols; ++col) {
        int cx = m_pColInfo[col].nCurSize;
        int y = inside.top;
        for (int row = 0; row < m_nRows; ++row) {
            int cy = m_pRowInfo[row].nCurSize;
            if (CWnd* pane = GetPane(row, col)) {
                pane->MoveWindow(x, y, cx, cy, TRUE);
                pane->ShowWindow(cx > 0 && cy > 0 ? SW_SHOWNA : SW_HIDE);
            }
            y += cy + m_cySplitterGap;
        }
        x += cx + m_cxSplitterGap;
    }
    layoutScrollBars(inside);
    Invalidate(TRUE);
}

void CSplitterWnd::OnSize(UINT nType, int cx, int cy)
{
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0) RecalcLayout();
    CWnd::OnSize(nType, cx, cy);
}

// Commands and notifications of the panes go on to the frame.
BOOL CSplitterWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CWnd::OnCommand(wParam, lParam)) return TRUE;
    CFrameWnd* pFrame = GetParentFrame();
    return pFrame != NULL && pFrame->SendMessage(WM_COMMAND, wParam, lParam) != 0;
}

BOOL CSplitterWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (CWnd::OnNotify(wParam, lParam, pResult)) return TRUE;
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame == NULL) return FALSE;
    *pResult = pFrame->SendMessage(WM_NOTIFY, wParam, lParam);
    return TRUE;
}
