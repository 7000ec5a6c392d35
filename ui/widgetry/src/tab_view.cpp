// The tab view: page views created as its children on their documents, switched with the
// update hints, the frame's active view kept on the page shown.
#include "widgetry/tab_view.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>

using namespace widgetry;

IMPLEMENT_DYNAMIC(CTabView, CView)

BEGIN_MESSAGE_MAP(CTabView, CView)
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_SETFOCUS()
    ON_WM_MOUSEACTIVATE()
    ON_MESSAGE(TCM_GETITEMCOUNT, OnGetTabCount)
    ON_MESSAGE(TCM_GETITEMA, OnGetTab)
    ON_MESSAGE(TCM_GETITEMRECT, OnGetTabRect)
END_MESSAGE_MAP()

CTabView::CTabView() : m_pStrip(new CTabStrip) {}

CTabView::~CTabView()
{
    DeleteTabFonts();
    delete m_pStrip;
}

void CTabView::Activate(CView* pView)
{
    CFrameWnd* frame = GetParentFrame();
    if (frame) frame->SetActiveView(pView, TRUE);
}

CView* CTabView::AddPage(CRuntimeClass* pViewClass, CDocument* pDoc, LPCTSTR lpszLabel, BOOL bBorder, BOOL bShow,
                         int nMinLength)
{
    if (!lpszLabel) return NULL;
    CTabPage* record = new CTabPage;
    ++m_pStrip->m_nSelected; // counts the pages while they are added: the child identifiers
    CView* view = CreatePageView(pViewClass, pDoc, this, bBorder, bShow);
    if (!view) {
        delete record;
        --m_pStrip->m_nSelected;
        return NULL;
    }
    record->m_pWnd = view;
    record->m_nLength = nMinLength;
    record->SetLabel(lpszLabel, m_pStrip->m_nOrientation);
    m_pStrip->Add(record);
    ++m_nPages;
    return view;
}

CView* CTabView::CreatePageView(CRuntimeClass* pViewClass, CDocument* pDoc, CWnd*, BOOL bBorder, BOOL bShow)
{
    if (!pViewClass || !pViewClass->IsDerivedFrom(RUNTIME_CLASS(CView))) return NULL;
    CView* view = static_cast<CView*>(pViewClass->CreateObject());
    if (!view) return NULL;
    CCreateContext context;
    context.m_pNewViewClass = pViewClass;
    context.m_pCurrentDoc = pDoc;
    context.m_pCurrentFrame = GetParentFrame();
    CRect r = m_pStrip->PageRect(m_nWidth, m_nHeight);
    r.right = std::max(r.left, r.right);
    r.bottom = std::max(r.top, r.bottom);
    // A view whose window cannot be made deletes itself as views do.
    if (!view->Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_BORDER, r, this, UINT(0xE901 + m_pStrip->m_nSelected), &context))
        return NULL;
    const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    if (bShow) {
        view->SetWindowPos(NULL, 0, 0, 0, 0, keep | SWP_SHOWWINDOW);
        Activate(view);
    } else {
        view->SetWindowPos(NULL, 0, 0, 0, 0, keep | SWP_HIDEWINDOW);
    }
    if (!bBorder) {
        // A view turns its border into a client edge when it is made: remove either.
        view->ModifyStyle(WS_BORDER, 0);
        view->ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    }
    return view;
}

void CTabView::SelectPage(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_nPages) return;
    CView* page = static_cast<CView*>(m_pStrip->Page(nIndex)->m_pWnd);
    if (page != m_pCurrentView) {
        if (m_pCurrentView) {
            if (m_pCurrentView->GetDocument())
                m_pCurrentView->GetDocument()->UpdateAllViews(this, TABVIEW_HINT_SWITCHFROM, m_pCurrentView);
            m_pCurrentView->ShowWindow(SW_HIDE);
        }
        if (page->GetDocument()) page->GetDocument()->UpdateAllViews(this, TABVIEW_HINT_SWITCHTO, page);
        page->ShowWindow(SW_SHOW);
        m_pCurrentView = page;
        m_pStrip->m_nSelected = nIndex;
        Invalidate(TRUE);
    }
    Activate(m_pCurrentView);
}

void CTabView::CreateTabFonts() { tabs::CreateFonts(*this, *m_pStrip); }

void CTabView::DeleteTabFonts() { tabs::DeleteFonts(*m_pStrip); }

void CTabView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    CreateTabFonts();
    CFrameWnd* frame = GetParentFrame();
    if (frame) frame->RecalcLayout(TRUE);
    m_pStrip->m_nSelected = -1;
}

void CTabView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    if (bActivate && pActivateView == this && m_nPages > 0 && m_pStrip->m_nSelected == -1) SelectPage(0);
}

void CTabView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    if (pSender && pSender != this && pSender->IsKindOf(RUNTIME_CLASS(CTabView))) return;
    CView::OnUpdate(pSender, lHint, pHint);
}

void CTabView::OnDraw(CDC* pDC) { tabs::PaintStrip(*this, pDC, *m_pStrip, m_bThreeD); }

void CTabView::EnablePage(int nIndex, BOOL bEnable)
{
    if (nIndex < 0 || nIndex >= m_nPages) return;
    CTabPage* page = m_pStrip->Page(nIndex);
    if (page->m_pWnd == m_pCurrentView || page->m_bEnabled == bEnable) return;
    page->m_bEnabled = bEnable;
    tabs::InvalidateIfVisible(*this);
}

void CTabView::SetPageFrame(BOOL bFrame)
{
    if (m_pStrip->m_bPageFrame == bFrame) return;
    m_pStrip->m_bPageFrame = bFrame;
    tabs::InvalidateIfVisible(*this);
}

void CTabView::SetThreeDLook(BOOL bThreeD)
{
    if (m_bThreeD == bThreeD) return;
    m_bThreeD = bThreeD;
    tabs::InvalidateIfVisible(*this);
}

void CTabView::SetMargin(int nPixels)
{
    if (m_pStrip->m_nMargin == nPixels) return;
    m_pStrip->m_nMargin = nPixels;
    LayoutPages();
    tabs::InvalidateIfVisible(*this);
}

void CTabView::SetTabHeight(int nPixels)
{
    if (m_pStrip->m_nTabHeight == nPixels) return;
    m_pStrip->m_nTabHeight = nPixels;
    LayoutPages();
    tabs::InvalidateIfVisible(*this);
}

void CTabView::SetPageLabel(int nIndex, LPCTSTR lpszLabel)
{
    if (nIndex < 0 || nIndex >= m_nPages) return;
    m_pStrip->Page(nIndex)->SetLabel(lpszLabel, m_pStrip->m_nOrientation);
    tabs::InvalidateIfVisible(*this);
}

void CTabView::SetOrientation(int nOrientation)
{
    if (!tabs::SetOrientation(*m_pStrip, nOrientation) || m_nPages == 0) return;
    CreateTabFonts();
    LayoutPages();
    tabs::InvalidateIfVisible(*this);
}

UINT CTabView::SetTextFormat(UINT nFormat)
{
    if (!m_pStrip) return 0;
    UINT previous = m_pStrip->m_nTextFormat;
    m_pStrip->m_nTextFormat = nFormat;
    return previous;
}

void CTabView::LayoutPages() { tabs::LayoutPages(*m_pStrip, m_nWidth, m_nHeight); }

BOOL CTabView::OnSysCommandKey(UINT nCode, LPARAM lParam)
{
    int index = tabs::SysCommandPage(*m_pStrip, nCode, lParam);
    if (index < 0) return FALSE;
    SelectPage(index);
    return TRUE;
}

BOOL CTabView::OnEraseBkgnd(CDC* pDC)
{
    tabs::EraseBackground(pDC);
    return TRUE;
}

void CTabView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    m_nWidth = cx;
    m_nHeight = cy;
    CRect r = m_pStrip->PageRect(cx, cy);
    for (int i = 0; i < m_pStrip->GetSize(); ++i) {
        CWnd* page = m_pStrip->Page(i)->m_pWnd;
        if (!page || !page->m_hWnd) continue;
        CRect now;
        page->GetWindowRect(&now);
        ScreenToClient(&now);
        page->MoveWindow(now.left, now.top, std::max(0, r.Width()), std::max(0, r.Height()), TRUE);
    }
}

void CTabView::OnLButtonDown(UINT nFlags, CPoint point)
{
    CView::OnLButtonDown(nFlags, point);
    int index = m_pStrip->HitTest(point, m_nWidth, m_nHeight);
    if (index >= 0) SelectPage(index);
    else Activate(m_pCurrentView);
}

void CTabView::OnSetFocus(CWnd* pOldWnd)
{
    CView::OnSetFocus(pOldWnd);
    if (!m_pCurrentView) return;
    m_pCurrentView->SetFocus();
    Activate(m_pCurrentView);
}

int CTabView::OnMouseActivate(CWnd*, UINT, UINT) { return MA_ACTIVATE; }

LRESULT CTabView::OnGetTabCount(WPARAM, LPARAM) { return m_pStrip->GetSize(); }

LRESULT CTabView::OnGetTab(WPARAM nIndex, LPARAM pItem)
{
    auto* item = reinterpret_cast<TCITEMA*>(pItem);
    if (!item || nIndex >= WPARAM(m_pStrip->GetSize())) return FALSE;
    if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0) {
        const char* label = m_pStrip->Page(int(nIndex))->m_pszLabel;
        const size_t n = std::min(label ? std::strlen(label) : 0, size_t(item->cchTextMax - 1));
        if (n) std::memcpy(item->pszText, label, n);
        item->pszText[n] = 0;
    }
    return TRUE;
}

LRESULT CTabView::OnGetTabRect(WPARAM nIndex, LPARAM pRect)
{
    if (!pRect || nIndex >= WPARAM(m_pStrip->GetSize())) return FALSE;
    *reinterpret_cast<RECT*>(pRect) = m_pStrip->TabRect(int(nIndex), m_nWidth, m_nHeight);
    return TRUE;
}
