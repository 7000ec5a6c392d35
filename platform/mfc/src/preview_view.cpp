// CPreviewView: the printing view's pages drawn on the screen through a CPreviewDC, one
// or two at a time when zoomed out (the pages fit the window), one page at the middle
// and actual-size zooms (the view scrolls); paging, zooming and the end of the preview.
#include <numeric>

#include "afxpriv.h"
#include "prompts.h"

IMPLEMENT_DYNCREATE(CPreviewView, CScrollView)

BEGIN_MESSAGE_MAP(CPreviewView, CScrollView)
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_KEYDOWN()
    ON_WM_VSCROLL()
    ON_WM_LBUTTONDOWN()
    ON_COMMAND(AFX_ID_PREVIEW_CLOSE, OnPreviewClose)
    ON_COMMAND(AFX_ID_PREVIEW_NUMPAGE, OnNumPageChange)
    ON_COMMAND(AFX_ID_PREVIEW_NEXT, OnNextPage)
    ON_COMMAND(AFX_ID_PREVIEW_PREV, OnPrevPage)
    ON_COMMAND(AFX_ID_PREVIEW_PRINT, OnPreviewPrint)
    ON_COMMAND(AFX_ID_PREVIEW_ZOOMIN, OnZoomIn)
    ON_COMMAND(AFX_ID_PREVIEW_ZOOMOUT, OnZoomOut)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NUMPAGE, OnUpdateNumPageChange)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NEXT, OnUpdateNextPage)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_PREV, OnUpdatePrevPage)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_ZOOMIN, OnUpdateZoomIn)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_ZOOMOUT, OnUpdateZoomOut)
END_MESSAGE_MAP()

namespace {

constexpr int pageMargin = 8;  // around the pages and between two pages, in pixels
constexpr int shadowWidth = 3;

CString standardText(UINT id) { return mfc::formatStandardPrompt(id, NULL, NULL, NULL); }

} // namespace

CPreviewView::CPreviewView()
    : m_pPrintView(NULL), m_pOrigView(NULL), m_pPreviewInfo(NULL), m_pPreviewDC(NULL), m_pPreviewState(NULL),
      m_pToolBar(NULL), m_nPages(1), m_nZoomOutPages(1), m_nMaxPages(2), m_nZoomState(ZOOM_OUT), m_nCurrentPage(1),
      m_nScaleNum(1), m_nScaleDen(1)
{
}

// The print info owns the printer DC; the preview DC only borrows it.
CPreviewView::~CPreviewView()
{
    if (m_dcPrint.m_hDC != NULL) {
        m_dcPrint.RestoreDC(-1);
        m_dcPrint.Detach();
    }
    if (m_pPreviewDC != NULL) {
        m_pPreviewDC->ReleaseOutputDC();
        m_pPreviewDC->ReleaseAttribDC();
        delete m_pPreviewDC;
    }
    delete m_pPreviewInfo;
    delete m_pPreviewState;
}

BOOL CPreviewView::SetPrintView(CView* pPrintView)
{
    m_pPrintView = pPrintView;
    m_pPreviewInfo = new CPrintInfo;
    m_pPreviewInfo->m_bPreview = TRUE;
    m_pPreviewDC = new CPreviewDC;
    if (!pPrintView->OnPreparePrinting(m_pPreviewInfo) || m_pPreviewInfo->m_hPrinterDC == NULL) return FALSE;
    m_dcPrint.Attach(m_pPreviewInfo->m_hPrinterDC);
    m_dcPrint.m_bPrinting = TRUE;
    m_dcPrint.SaveDC();
    m_pPreviewDC->SetAttribDC(m_dcPrint.m_hDC);
    if (m_pPreviewInfo->m_strPageDesc.IsEmpty()) m_pPreviewInfo->m_strPageDesc = standardText(AFX_IDS_PREVIEWPAGEDESC);
    pPrintView->OnBeginPrinting(m_pPreviewDC, m_pPreviewInfo);
    m_nPages = m_pPreviewInfo->m_nNumPreviewPages;
    if (m_nPages == 0) m_nPages = 1;
    if (m_nPages > m_nMaxPages) m_nPages = m_nMaxPages;
    m_nZoomOutPages = m_nPages;
    UINT first = m_pPreviewInfo->m_nCurPage;
    if (first < m_pPreviewInfo->GetMinPage()) first = m_pPreviewInfo->GetMinPage();
    PositionPages();
    SetCurrentPage(first, TRUE);
    return TRUE;
}

BOOL CPreviewView::CanShow(UINT nPage) const
{
    return nPage >= m_pPreviewInfo->GetMinPage() && nPage <= m_pPreviewInfo->GetMaxPage();
}

void CPreviewView::SetCurrentPage(UINT nPage, BOOL)
{
    if (m_pPreviewInfo == NULL) return;
    if (nPage > m_pPreviewInfo->GetMaxPage()) nPage = m_pPreviewInfo->GetMaxPage();
    if (nPage < m_pPreviewInfo->GetMinPage()) nPage = m_pPreviewInfo->GetMinPage();
    m_nCurrentPage = nPage;
    if (m_nZoomState == ZOOM_OUT && m_hWnd != NULL && (GetStyle() & WS_VSCROLL) != 0) SetScrollPos(SB_VERT, int(nPage));
    UINT shown = 0;
    while (shown < m_nPages && CanShow(m_nCurrentPage + shown)) ++shown;
    OnDisplayPageNumber(m_nCurrentPage, shown == 0 ? 1 : shown);
    Invalidate(TRUE);
}

// The page description's first line names one page, its second a range.
void CPreviewView::OnDisplayPageNumber(UINT nPage, UINT nPagesDisplayed)
{
    CString format = m_pPreviewInfo->m_strPageDesc;
    int lineEnd = format.Find('\n');
    CString text;
    if (nPagesDisplayed == 1 || lineEnd < 0) {
        text.Format(lineEnd < 0 ? format : format.Left(lineEnd), nPage);
    } else {
        CString range = format.Mid(lineEnd + 1);
        int rangeEnd = range.Find('\n');
        if (rangeEnd >= 0) range = range.Left(rangeEnd);
        text.Format(range, nPage, nPage + nPagesDisplayed - 1);
    }
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame != NULL) pFrame->SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(LPCTSTR(text)));
}

CRect CPreviewView::GetPageRect(UINT nSlot) const
{
    if (nSlot >= m_nPages || m_pPreviewInfo == NULL || !CanShow(m_nCurrentPage + nSlot)) return CRect(0, 0, 0, 0);
    CRect rect = m_rectPage[nSlot];
    rect.OffsetRect(-ScrollOffset());
    return rect;
}

CPoint CPreviewView::ScrollOffset() const
{
    return m_nZoomState == ZOOM_OUT ? CPoint(0, 0) : GetDeviceScrollPosition();
}

// The page numbers must fit a scroll bar's range.
void CPreviewView::ShowPageScrollBar()
{
    UINT first = m_pPreviewInfo->GetMinPage(), last = m_pPreviewInfo->GetMaxPage();
    BOOL bShow = last < 0x8000 && first <= last && last > first;
    ShowScrollBar(SB_HORZ, FALSE);
    ShowScrollBar(SB_VERT, bShow);
    if (!bShow) return;
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = int(first);
    info.nMax = int(last);
    info.nPage = 1;
    info.nPos = int(m_nCurrentPage);
    SetScrollInfo(SB_VERT, &info, TRUE);
}

void CPreviewView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    if (m_nZoomState == ZOOM_OUT)
        CView::OnPrepareDC(pDC, pInfo);
    else
        CScrollView::OnPrepareDC(pDC, pInfo);
}

// Zoomed out the pages fit the window side by side; actual size shows a printer inch as
// a screen inch; the middle zoom is halfway between the two.
void CPreviewView::PositionPages()
{
    if (m_pPreviewInfo == NULL || m_dcPrint.m_hDC == NULL || m_hWnd == NULL) return;
    int pageWidth = m_dcPrint.GetDeviceCaps(HORZRES), pageHeight = m_dcPrint.GetDeviceCaps(VERTRES);
    if (pageWidth <= 0 || pageHeight <= 0) return;
    // Zoomed out the vertical bar pages through the document and the view does not
    // scroll; the bars are set before the room is measured.
    if (m_nZoomState == ZOOM_OUT) {
        if (m_nMapMode != MM_TEXT) SetScrollSizes(MM_TEXT, CSize(1, 1));
        ShowPageScrollBar();
    }
    CRect client;
    GetClientRect(&client);
    int pages = m_nZoomState == ZOOM_OUT ? int(m_nPages) : 1;
    long long fitWidth = (client.Width() - pageMargin * (pages + 1)) / pages;
    long long fitHeight = client.Height() - 2 * pageMargin;
    if (fitWidth < 1) fitWidth = 1;
    if (fitHeight < 1) fitHeight = 1;
    // The smaller of fitWidth / pageWidth and fitHeight / pageHeight.
    long long fitNum = fitWidth, fitDen = pageWidth;
    if (fitHeight * pageWidth < fitWidth * pageHeight) {
        fitNum = fitHeight;
        fitDen = pageHeight;
    }
    CWindowDC screen(NULL);
    long long inNum = screen.GetDeviceCaps(LOGPIXELSX), inDen = m_dcPrint.GetDeviceCaps(LOGPIXELSX);
    long long num = fitNum, den = fitDen;
    if (m_nZoomState == ZOOM_IN) {
        num = inNum;
        den = inDen;
    } else if (m_nZoomState == ZOOM_MIDDLE) {
        num = fitNum * inDen + inNum * fitDen;
        den = 2 * fitDen * inDen;
    }
    long long divisor = std::gcd(num, den);
    m_nScaleNum = int(num / divisor);
    m_nScaleDen = int(den / divisor);
    CSize page(int((long long)pageWidth * m_nScaleNum / m_nScaleDen), int((long long)pageHeight * m_nScaleNum / m_nScaleDen));
    CSize total(pages * page.cx + (pages + 1) * pageMargin, page.cy + 2 * pageMargin);
    if (m_nZoomState != ZOOM_OUT) {
        SetScrollSizes(MM_TEXT, total, CSize(client.Width(), client.Height()), CSize(page.cx / 20 + 1, page.cy / 20 + 1));
        GetClientRect(&client);  // the scroll bars may have taken room
    }
    int left = total.cx < client.Width() ? (client.Width() - total.cx) / 2 : 0;
    int top = total.cy < client.Height() ? (client.Height() - total.cy) / 2 : 0;
    for (int slot = 0; slot < 2; ++slot) {
        int x = left + pageMargin + slot * (page.cx + pageMargin);
        m_rectPage[slot].SetRect(x, top + pageMargin, x + page.cx, top + pageMargin + page.cy);
    }
}

void CPreviewView::SetZoomState(UINT nNewState, CPoint ptFocus)
{
    if (nNewState == m_nZoomState) return;
    // The point under the focus stays under it where it can: its place on the page.
    CRect oldPage = GetPageRect(0);
    double fx = oldPage.Width() > 0 ? double(ptFocus.x - oldPage.left) / oldPage.Width() : 0.5;
    double fy = oldPage.Height() > 0 ? double(ptFocus.y - oldPage.top) / oldPage.Height() : 0.5;
    if (m_nZoomState == ZOOM_OUT) SetScrollPos(SB_VERT, 0, FALSE);  // it held a page number
    m_nZoomState = nNewState;
    m_nPages = m_nZoomState == ZOOM_OUT ? m_nZoomOutPages : 1;
    PositionPages();
    if (m_nZoomState != ZOOM_OUT) {
        CRect client;
        GetClientRect(&client);
        CPoint target(m_rectPage[0].left + int(fx * m_rectPage[0].Width()) - client.Width() / 2,
                      m_rectPage[0].top + int(fy * m_rectPage[0].Height()) - client.Height() / 2);
        ScrollToPosition(target);
    }
    SetCurrentPage(m_nCurrentPage, TRUE);
}

BOOL CPreviewView::OnEraseBkgnd(CDC*) { return TRUE; }

// Zoomed out the scroll view's bars stay out of it: the vertical one counts pages.
void CPreviewView::OnSize(UINT nType, int cx, int cy)
{
    if (m_nZoomState == ZOOM_OUT)
        CView::OnSize(nType, cx, cy);
    else
        CScrollView::OnSize(nType, cx, cy);
    PositionPages();
}

// Each page: its shadow, frame and white paper on the screen, then the printing view's
// OnPrepareDC and OnPrint on the preview DC clipped to the paper.
void CPreviewView::OnDraw(CDC* pDC)
{
    CRect area;
    GetClientRect(&area);
    area.OffsetRect(ScrollOffset());
    pDC->FillSolidRect(&area, ::GetSysColor(COLOR_APPWORKSPACE));
    if (m_pPreviewInfo == NULL || m_pPreviewDC == NULL || m_dcPrint.m_hDC == NULL) return;
    int pageWidth = m_dcPrint.GetDeviceCaps(HORZRES), pageHeight = m_dcPrint.GetDeviceCaps(VERTRES);
    for (UINT slot = 0; slot < m_nPages; ++slot) {
        UINT nPage = m_nCurrentPage + slot;
        if (!CanShow(nPage)) break;
        CRect page = m_rectPage[slot];
        pDC->FillSolidRect(page.left + shadowWidth, page.bottom + 1, page.Width(), shadowWidth, ::GetSysColor(COLOR_BTNSHADOW));
        pDC->FillSolidRect(page.right + 1, page.top + shadowWidth, shadowWidth, page.Height(), ::GetSysColor(COLOR_BTNSHADOW));
        CRect frame = page;
        frame.InflateRect(1, 1);
        pDC->FillSolidRect(&frame, RGB(0, 0, 0));
        pDC->FillSolidRect(&page, RGB(255, 255, 255));

        int printerState = m_dcPrint.SaveDC();
        int screenState = ::SaveDC(pDC->m_hDC);
        CPoint topLeft = page.TopLeft();
        pDC->LPtoDP(&topLeft);
        m_pPreviewDC->SetOutputDC(pDC->m_hDC);
        m_pPreviewDC->SetScaleRatio(m_nScaleNum, m_nScaleDen);
        m_pPreviewDC->SetTopLeftOffset(CSize(topLeft.x, topLeft.y));
        m_pPreviewDC->ClipToPage();
        m_pPreviewInfo->m_nCurPage = nPage;
        m_pPreviewInfo->m_bContinuePrinting = TRUE;
        m_pPrintView->OnPrepareDC(m_pPreviewDC, m_pPreviewInfo);
        m_pPreviewInfo->m_rectDraw.SetRect(0, 0, pageWidth, pageHeight);
        m_pPreviewDC->DPtoLP(&m_pPreviewInfo->m_rectDraw);
        if (m_pPreviewInfo->m_bContinuePrinting) m_pPrintView->OnPrint(m_pPreviewDC, m_pPreviewInfo);
        m_pPreviewDC->ReleaseOutputDC();
        ::RestoreDC(pDC->m_hDC, screenState);
        m_dcPrint.RestoreDC(printerState);
    }
    m_pPreviewInfo->m_nCurPage = m_nCurrentPage;
}

void CPreviewView::OnActivateView(BOOL bActivate, CView*, CView*)
{
    if (bActivate && m_hWnd != NULL) SetFocus();
}

// The view keeps the focus for its own keys (Home, End, the arrows); Alt and a letter are
// taken by the bar's dialog navigation as if the bar had the focus. A letter the bar does
// not underline goes on from there to the frame's system menu, as from the view.
BOOL CPreviewView::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_SYSCHAR && m_pToolBar != NULL && m_pToolBar->m_hWnd != NULL && m_hWnd != NULL &&
        (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd))) {
        MSG forBar = *pMsg;
        forBar.hwnd = m_pToolBar->m_hWnd;
        return m_pToolBar->IsDialogMessage(&forBar);
    }
    return CScrollView::PreTranslateMessage(pMsg);
}

void CPreviewView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Page Up, Page Down and Escape are the preview's accelerators.
    switch (nChar) {
    case VK_HOME: SetCurrentPage(m_pPreviewInfo->GetMinPage(), TRUE); return;
    case VK_END: SetCurrentPage(m_pPreviewInfo->GetMaxPage(), TRUE); return;
    default: break;
    }
    CScrollView::OnKeyDown(nChar, nRepCnt, nFlags);
}

// Zoomed out the bar moves among the pages: a line is a page, a page of the bar a tenth of
// the document; zoomed in it scrolls.
void CPreviewView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (m_nZoomState != ZOOM_OUT || m_pPreviewInfo == NULL) {
        CScrollView::OnVScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    UINT first = m_pPreviewInfo->GetMinPage(), last = m_pPreviewInfo->GetMaxPage();
    UINT step = last >= first ? (last - first + 9) / 10 : 1;
    if (step == 0) step = 1;
    UINT page = m_nCurrentPage;
    switch (nSBCode) {
    case SB_TOP: page = first; break;
    case SB_BOTTOM: page = last; break;
    case SB_LINEUP: page = page > first ? page - 1 : first; break;
    case SB_LINEDOWN: page = page < last ? page + 1 : last; break;
    case SB_PAGEUP: page = page > first + step ? page - step : first; break;
    case SB_PAGEDOWN: page = last - page > step ? page + step : last; break;
    case SB_THUMBPOSITION: page = nPos; break;
    default: return;
    }
    if (page != m_nCurrentPage) SetCurrentPage(page, TRUE);
}

// A click on a page zooms in on that point; at actual size it zooms out again.
void CPreviewView::OnLButtonDown(UINT, CPoint point)
{
    for (UINT slot = 0; slot < m_nPages; ++slot) {
        if (!GetPageRect(slot).PtInRect(point)) continue;
        if (slot > 0) {
            // The page clicked becomes the one shown.
            m_nCurrentPage += slot;
            point.x -= GetPageRect(slot).left - GetPageRect(0).left;
        }
        SetZoomState(m_nZoomState == ZOOM_IN ? UINT(ZOOM_OUT) : m_nZoomState + 1, point);
        return;
    }
}

void CPreviewView::OnNextPage() { SetCurrentPage(m_nCurrentPage + 1, TRUE); }

void CPreviewView::OnPrevPage()
{
    if (m_nCurrentPage > m_pPreviewInfo->GetMinPage()) SetCurrentPage(m_nCurrentPage - 1, TRUE);
}

void CPreviewView::OnNumPageChange()
{
    m_nZoomOutPages = m_nZoomOutPages == 1 ? m_nMaxPages : 1;
    if (m_nZoomState != ZOOM_OUT) {
        CRect client;
        GetClientRect(&client);
        SetZoomState(ZOOM_OUT, client.CenterPoint());
        return;
    }
    m_nPages = m_nZoomOutPages;
    PositionPages();
    SetCurrentPage(m_nCurrentPage, TRUE);
}

void CPreviewView::OnZoomIn()
{
    CRect client;
    GetClientRect(&client);
    if (m_nZoomState != ZOOM_IN) SetZoomState(m_nZoomState + 1, client.CenterPoint());
}

void CPreviewView::OnZoomOut()
{
    CRect client;
    GetClientRect(&client);
    if (m_nZoomState != ZOOM_OUT) SetZoomState(m_nZoomState - 1, client.CenterPoint());
}

// The preview ends and the main window prints as if its Print command had been chosen.
void CPreviewView::OnPreviewPrint()
{
    CWnd* pMainWnd = AfxGetMainWnd();
    OnPreviewClose();
    if (pMainWnd != NULL) pMainWnd->SendMessage(WM_COMMAND, ID_FILE_PRINT);
}

void CPreviewView::OnPreviewClose()
{
    CPoint topLeft = m_pPreviewInfo != NULL ? m_pPreviewInfo->m_rectDraw.TopLeft() : CPoint(0, 0);
    m_pPrintView->OnEndPrintPreview(m_pPreviewDC, m_pPreviewInfo, topLeft, this);
}

void CPreviewView::OnUpdateNextPage(CCmdUI* pCmdUI) { pCmdUI->Enable(CanShow(m_nCurrentPage + m_nPages)); }

void CPreviewView::OnUpdatePrevPage(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nCurrentPage > m_pPreviewInfo->GetMinPage()); }

// The button offers the other page count.
void CPreviewView::OnUpdateNumPageChange(CCmdUI* pCmdUI)
{
    UINT pages = m_nZoomState == ZOOM_OUT ? m_nPages : m_nZoomOutPages;
    pCmdUI->SetText(standardText(pages == 1 ? AFX_IDS_TWOPAGE : AFX_IDS_ONEPAGE));
    // Only zoomed out, and only when a second page could be shown.
    pCmdUI->Enable(m_nZoomState == ZOOM_OUT && m_nMaxPages != 1 && (m_pPreviewInfo->GetMaxPage() > 1 || m_nPages > 1));
}

void CPreviewView::OnUpdateZoomIn(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nZoomState != ZOOM_IN); }

void CPreviewView::OnUpdateZoomOut(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nZoomState != ZOOM_OUT); }
