// The tab dialog: pages handed over by the caller, placed in the page rectangle, one shown
// at a time; the strip's geometry, fonts and painters are shared with the tab view.
#include "widgetry/tab_dialog.h"

#include <algorithm>

#include "widgetry/registered_messages.h"

using namespace widgetry;

IMPLEMENT_DYNAMIC(CTabDialog, CDialog)

BEGIN_MESSAGE_MAP(CTabDialog, CDialog)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEACTIVATE()
    ON_WM_SETFOCUS()
    ON_WM_SIZE()
    ON_MESSAGE(WM_MENUCHAR, OnMenuChar)
    ON_MESSAGE(WM_COMMANDHELP, OnCommandHelp)
    ON_MESSAGE(WM_HELPHITTEST, OnHelpHitTest)
END_MESSAGE_MAP()

CTabDialog::CTabDialog() : m_pStrip(new CTabStrip) {}

CTabDialog::CTabDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
    : CDialog(lpszTemplateName, pParentWnd), m_pStrip(new CTabStrip)
{
}

CTabDialog::CTabDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd), m_pStrip(new CTabStrip) {}

CTabDialog::~CTabDialog()
{
    DeleteTabFonts();
    delete m_pStrip;
}

int CTabDialog::DoModal() { return CDialog::DoModal(); }

CWnd* CTabDialog::AddPage(CWnd* pPage, LPCTSTR lpszLabel, BOOL bPlace, BOOL bSelect, int nMinLength)
{
    if (!lpszLabel) return NULL;
    CTabPage* record = new CTabPage;
    CWnd* placed = PlacePage(pPage, this, bPlace, bSelect);
    if (!placed) {
        delete record;
        return NULL;
    }
    record->m_pWnd = placed;
    record->m_nLength = nMinLength;
    record->SetLabel(lpszLabel, m_pStrip->m_nOrientation);
    m_pStrip->Add(record);
    ++m_nPages;
    if (bSelect) m_pStrip->m_nSelected = m_nPages - 1;
    return placed;
}

CWnd* CTabDialog::PlacePage(CWnd* pPage, CWnd* pParent, BOOL, BOOL)
{
    if (!pPage || !pPage->m_hWnd) return NULL;
    pPage->SetParent(pParent);
    CRect r = m_pStrip->PageRect(m_nWidth, m_nHeight);
    ::SetWindowPos(pPage->m_hWnd, HWND_BOTTOM, r.left, r.top, std::max(0, r.Width()), std::max(0, r.Height()),
                   SWP_NOACTIVATE | SWP_NOREDRAW);
    pPage->ShowWindow(SW_HIDE);
    return pPage;
}

void CTabDialog::SelectPage(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_nPages) return;
    CWnd* page = m_pStrip->Page(nIndex)->m_pWnd;
    if (page == m_pCurrentPage) return;
    if (m_pCurrentPage) {
        m_pCurrentPage->SendMessage(msgTabSwitchFrom, 0, 0);
        m_pCurrentPage->ShowWindow(SW_HIDE);
    }
    m_pCurrentPage = page;
    m_pStrip->m_nSelected = nIndex;
    page->ShowWindow(SW_SHOW);
    page->SendMessage(msgTabSwitchTo, 0, 0);
    page->SetFocus();
    Invalidate(TRUE);
}

void CTabDialog::CreateTabFonts() { tabs::CreateFonts(*this, *m_pStrip); }

void CTabDialog::DeleteTabFonts() { tabs::DeleteFonts(*m_pStrip); }

void CTabDialog::EnablePage(int nIndex, BOOL bEnable)
{
    if (nIndex < 0 || nIndex >= m_nPages) return;
    CTabPage* page = m_pStrip->Page(nIndex);
    if (page->m_pWnd == m_pCurrentPage || page->m_bEnabled == bEnable) return;
    page->m_bEnabled = bEnable;
    tabs::InvalidateIfVisible(*this);
}

void CTabDialog::SetPageFrame(BOOL bFrame)
{
    if (m_pStrip->m_bPageFrame == bFrame) return;
    m_pStrip->m_bPageFrame = bFrame;
    tabs::InvalidateIfVisible(*this);
}

void CTabDialog::SetThreeDLook(BOOL bThreeD)
{
    if (m_bThreeD == bThreeD) return;
    m_bThreeD = bThreeD;
    tabs::InvalidateIfVisible(*this);
}

void CTabDialog::SetMargin(int nPixels)
{
    if (m_pStrip->m_nMargin == nPixels) return;
    m_pStrip->m_nMargin = nPixels;
    LayoutPages();
    tabs::InvalidateIfVisible(*this);
}

void CTabDialog::SetTabHeight(int nPixels)
{
    if (m_pStrip->m_nTabHeight == nPixels) return;
    m_pStrip->m_nTabHeight = nPixels;
    LayoutPages();
    tabs::InvalidateIfVisible(*this);
}

void CTabDialog::SetPageLabel(int nIndex, LPCTSTR lpszLabel)
{
    if (nIndex < 0 || nIndex >= m_nPages) return;
    m_pStrip->Page(nIndex)->SetLabel(lpszLabel, m_pStrip->m_nOrientation);
    tabs::InvalidateIfVisible(*this);
}

void CTabDialog::SetOrientation(int nOrientation)
{
    if (!tabs::SetOrientation(*m_pStrip, nOrientation) || m_nPages == 0) return;
    CreateTabFonts();
    LayoutPages();
    tabs::InvalidateIfVisible(*this);
}

UINT CTabDialog::SetTextFormat(UINT nFormat)
{
    if (!m_pStrip) return 0;
    UINT previous = m_pStrip->m_nTextFormat;
    m_pStrip->m_nTextFormat = nFormat;
    return previous;
}

void CTabDialog::LayoutPages() { tabs::LayoutPages(*m_pStrip, m_nWidth, m_nHeight); }

BOOL CTabDialog::OnSysCommandKey(UINT nCode, LPARAM lParam)
{
    int index = tabs::SysCommandPage(*m_pStrip, nCode, lParam);
    if (index < 0) return FALSE;
    SelectPage(index);
    return TRUE;
}

BOOL CTabDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    CreateTabFonts();
    if (m_nPages > 0) {
        int selected = m_pStrip->m_nSelected;
        m_pStrip->m_nSelected = -1; // nothing is shown yet
        SelectPage(selected);
    }
    return TRUE;
}

void CTabDialog::OnOK()
{
    // A page whose data exchange fails is shown and the dialog stays open.
    for (int i = 0; i < m_nPages; ++i) {
        CWnd* page = m_pStrip->Page(i)->m_pWnd;
        if (page && page->m_hWnd && !page->UpdateData(TRUE)) {
            SelectPage(i);
            return;
        }
    }
    EndDialog(IDOK);
}

void CTabDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CTabDialog::OnEraseBkgnd(CDC* pDC)
{
    tabs::EraseBackground(pDC);
    return TRUE;
}

void CTabDialog::OnPaint()
{
    CPaintDC dc(this);
    tabs::PaintStrip(*this, &dc, *m_pStrip, m_bThreeD);
}

void CTabDialog::OnLButtonDown(UINT nFlags, CPoint point)
{
    CDialog::OnLButtonDown(nFlags, point);
    int index = m_pStrip->HitTest(point, m_nWidth, m_nHeight);
    if (index >= 0) SelectPage(index);
}

int CTabDialog::OnMouseActivate(CWnd*, UINT, UINT) { return MA_ACTIVATE; }

void CTabDialog::OnSetFocus(CWnd* pOldWnd)
{
    CDialog::OnSetFocus(pOldWnd);
    if (m_pCurrentPage) m_pCurrentPage->SetFocus();
}

void CTabDialog::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    m_nWidth = cx;
    m_nHeight = cy;
    tabs::ResizePages(*m_pStrip, cx, cy);
}

LRESULT CTabDialog::OnMenuChar(WPARAM wParam, LPARAM)
{
    int index = m_pStrip->FindMnemonic(LOWORD(wParam));
    if (index < 0) return 0;
    SelectPage(index);
    return MAKELRESULT(0, MNC_CLOSE);
}

LRESULT CTabDialog::OnCommandHelp(WPARAM wParam, LPARAM lParam)
{
    return m_pCurrentPage ? m_pCurrentPage->SendMessage(WM_COMMANDHELP, wParam, lParam) : 0;
}

LRESULT CTabDialog::OnHelpHitTest(WPARAM wParam, LPARAM lParam)
{
    return m_pCurrentPage ? m_pCurrentPage->SendMessage(WM_HELPHITTEST, wParam, lParam) : 0;
}
