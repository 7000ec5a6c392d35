// CPropertySheet: its pages, its window (made from a template in memory) with the tab
// control, the buttons and the pages laid out from the pages' templates, and the
// activation of a page.
#include <vector>

#include "afxext.h"
#include "property_sheet_title.h"
#include "dialog_template_info.h"
#include "safe_handles.h"
#include "window_state.h"

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

namespace {

const int kTabId = 0x3020;

// A dialog template of no items in the dialog font, its size set when it is laid out.
std::vector<DWORD> sheetTemplate(DWORD style, DWORD exStyle)
{
    std::vector<WORD> words;
    auto dword = [&words](DWORD v) {
        words.push_back(LOWORD(v));
        words.push_back(HIWORD(v));
    };
    dword(style | DS_SETFONT);
    dword(exStyle);
    for (int i = 0; i < 5; ++i) words.push_back(0); // items, x, y, cx, cy
    words.push_back(0);                             // no menu
    words.push_back(0);                             // the dialog class
    words.push_back(0);                             // no caption yet
    words.push_back(8);
    for (const char* face = "MS Sans Serif"; *face != '\0'; ++face) words.push_back(WORD(BYTE(*face)));
    words.push_back(0);
    std::vector<DWORD> out((words.size() + 1) / 2, 0);
    memcpy(out.data(), words.data(), words.size() * sizeof(WORD));
    return out;
}

} // namespace

CPropertySheet::CPropertySheet() : m_psh(), m_pParentWnd(NULL), m_bModeless(FALSE), m_nActive(-1)
{
    m_psh.dwSize = sizeof m_psh;
}

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage) : CPropertySheet()
{
    Construct(nIDCaption, pParentWnd, iSelectPage);
}

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage) : CPropertySheet()
{
    Construct(pszCaption, pParentWnd, iSelectPage);
}

CPropertySheet::~CPropertySheet() { DestroyWindow(); }

void CPropertySheet::Construct(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    CString caption;
    caption.LoadString(nIDCaption);
    Construct(caption, pParentWnd, iSelectPage);
}

void CPropertySheet::Construct(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    m_strCaption = pszCaption != NULL ? pszCaption : "";
    m_pParentWnd = pParentWnd;
    m_psh.pszCaption = m_strCaption;
    m_psh.nStartPage = iSelectPage;
    m_psh.hInstance = AfxGetResourceHandle();
}

int CPropertySheet::GetPageCount() const { return int(m_pages.GetSize()); }

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < GetPageCount() ? static_cast<CPropertyPage*>(m_pages[nPage]) : NULL;
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage)
{
    for (int i = 0; i < GetPageCount(); ++i)
        if (GetPage(i) == pPage) return i;
    return -1;
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(m_nActive); }

int CPropertySheet::GetActiveIndex() const { return m_hWnd != NULL ? m_nActive : int(m_psh.nStartPage); }

// The tab's text: the caption the page was given, else its template's.
static CString tabText(CPropertyPage* pPage)
{
    if ((pPage->m_psp.dwFlags & PSP_USETITLE) != 0 && pPage->m_psp.pszTitle != NULL) return pPage->m_psp.pszTitle;
    mfc::DialogTemplateInfo info;
    mfc::readDialogTemplateInfo(pPage->m_lpszTemplateName, info);
    return info.caption;
}

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    if (pPage == NULL) return;
    m_pages.Add(pPage);
    m_psh.nPages = UINT(GetPageCount());
    if (m_hWnd != NULL) {
        m_tab.InsertItem(GetPageCount() - 1, tabText(pPage));
        if (m_nActive < 0) activate(0);
    }
}

void CPropertySheet::RemovePage(CPropertyPage* pPage) { RemovePage(GetPageIndex(pPage)); }

// The current page gives way to its neighbour first; the removed page's window goes.
void CPropertySheet::RemovePage(int nPage)
{
    CPropertyPage* page = GetPage(nPage);
    if (page == NULL) return;
    if (m_hWnd != NULL) {
        if (nPage == m_nActive) {
            int next = nPage + 1 < GetPageCount() ? nPage + 1 : nPage - 1;
            if (next >= 0) activate(next);
        }
        if (m_nActive > nPage) --m_nActive;
        if (m_nActive == nPage) m_nActive = -1;
        m_tab.DeleteItem(nPage);
        if (m_nActive >= 0) m_tab.SetCurSel(m_nActive);
        if (page->m_hWnd != NULL) page->DestroyWindow();
    }
    for (INT_PTR i = m_changed.GetSize() - 1; i >= 0; --i)
        if (m_changed[i] == page) m_changed.RemoveAt(i);
    m_pages.RemoveAt(nPage);
    m_psh.nPages = UINT(GetPageCount());
    if (m_hWnd != NULL) setApplyEnabled();
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    if (m_hWnd == NULL) {
        if (nPage < 0 || nPage >= GetPageCount()) return FALSE;
        m_psh.nStartPage = UINT(nPage);
        return TRUE;
    }
    return activate(nPage);
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }

CTabCtrl* CPropertySheet::GetTabControl() const { return m_tab.m_hWnd != NULL ? const_cast<CTabCtrl*>(&m_tab) : NULL; }

LRESULT CPropertySheet::notifyPage(CPropertyPage* pPage, UINT code)
{
    if (pPage == NULL || pPage->m_hWnd == NULL) return 0;
    NMHDR header = {m_hWnd, UINT_PTR(GetDlgCtrlID()), code};
    return pPage->SendMessage(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

// The current page must let go (PSN_KILLACTIVE), the new one is made when first shown
// and may refuse (PSN_SETACTIVE answering -1): either keeps the current page.
BOOL CPropertySheet::activate(int nPage)
{
    CPropertyPage* page = GetPage(nPage);
    if (page == NULL || m_hWnd == NULL) return FALSE;
    if (nPage == m_nActive) return TRUE;
    CPropertyPage* current = GetActivePage();
    if (current != NULL && notifyPage(current, PSN_KILLACTIVE) != 0) {
        m_tab.SetCurSel(m_nActive);
        return FALSE;
    }
    if (page->m_hWnd == NULL) {
        // A page made again fills its controls in OnInitDialog, as the first time.
        page->m_bFirstSetActive = TRUE;
        page->m_bModified = FALSE;
        if (!page->Create(page->m_lpszTemplateName, this)) {
            m_tab.SetCurSel(m_nActive);
            return FALSE;
        }
        page->ModifyStyle(WS_POPUP | WS_CAPTION | WS_VISIBLE, WS_CHILD);
        page->ModifyStyleEx(0, WS_EX_CONTROLPARENT);
        page->SetWindowPos(NULL, m_rectPage.left, m_rectPage.top, m_rectPage.Width(), m_rectPage.Height(),
                           SWP_NOACTIVATE);
    }
    if (notifyPage(page, PSN_SETACTIVE) == -1) {
        m_tab.SetCurSel(m_nActive);
        return FALSE;
    }
    if (current != NULL) current->ShowWindow(SW_HIDE);
    m_nActive = nPage;
    m_tab.SetCurSel(nPage);
    page->SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return TRUE;
}

BOOL CPropertySheet::createWindow(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle)
{
    if (GetPageCount() == 0) return FALSE;
    // Each showing starts afresh: the pages of a showing before went with its window, so
    // none is current or changed (a page index kept from then would pass for the page
    // showing and the start page would never be made).
    m_nActive = -1;
    m_nLeaving = -1;
    m_changed.RemoveAll();
    m_nModalResult = -1;
    m_nFlags |= WF_CONTINUEMODAL;
    std::vector<DWORD> bytes = sheetTemplate(dwStyle & ~WS_VISIBLE, dwExStyle | WS_EX_CONTROLPARENT);
    mfc::ensureCreationHook();
    mfc::WindowThreadState& state = mfc::windowThreadState();
    CWnd* outer = state.windowInCreation;
    state.windowInCreation = this;
    HWND hWnd = ::CreateDialogIndirectParam(AfxGetInstanceHandle(), reinterpret_cast<LPCDLGTEMPLATE>(bytes.data()),
                                            mfc::hwndOf(pParentWnd), AfxDlgProc, 0);
    state.windowInCreation = outer;
    if (hWnd == NULL || m_hWnd != hWnd) {
        if (hWnd != NULL) ::DestroyWindow(hWnd);
        return FALSE;
    }
    if ((dwStyle & WS_VISIBLE) != 0) ShowWindow(SW_SHOW);
    return TRUE;
}

// Tabs, buttons and the first page, before the sheet's OnInitDialog.
LRESULT CPropertySheet::HandleInitDialog(WPARAM, LPARAM)
{
    buildSheet();
    return OnInitDialog();
}

BOOL CPropertySheet::OnInitDialog() { return TRUE; }

void CPropertySheet::buildSheet()
{
    CString caption = m_psh.pszCaption != NULL ? m_psh.pszCaption : "";
    if ((m_psh.dwFlags & PSH_PROPTITLE) != 0) caption = mfc::propertiesTitle(caption);
    SetWindowText(caption);
    if ((m_psh.dwFlags & PSH_USEHICON) != 0 && m_psh.hIcon != NULL) {
        SendMessage(WM_SETICON, 1 /* ICON_BIG */, reinterpret_cast<LPARAM>(m_psh.hIcon));
        SendMessage(WM_SETICON, 0 /* ICON_SMALL */, reinterpret_cast<LPARAM>(m_psh.hIcon));
    }
    // The largest page.
    CSize units;
    for (int i = 0; i < GetPageCount(); ++i) {
        mfc::DialogTemplateInfo info;
        if (mfc::readDialogTemplateInfo(GetPage(i)->m_lpszTemplateName, info)) {
            units.cx = std::max<int>(units.cx, info.size.cx);
            units.cy = std::max<int>(units.cy, info.size.cy);
        }
    }
    CRect page(0, 0, units.cx, units.cy);
    ::MapDialogRect(m_hWnd, &page);
    m_tab.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP, CRect(0, 0, page.Width(), page.Height()), this,
                 kTabId);
    m_tab.SendMessage(WM_SETFONT, SendMessage(WM_GETFONT));
    for (int i = 0; i < GetPageCount(); ++i) m_tab.InsertItem(i, tabText(GetPage(i)));
    layOut(page.Size());
    int start = m_psh.nStartPage < UINT(GetPageCount()) ? int(m_psh.nStartPage) : 0;
    if (!activate(start) && start != 0) activate(0);
    if ((GetStyle() & WS_CHILD) == 0) CenterWindow();
}

// Popup sheets: 7 dialog units around the tabs, the buttons (50 by 14, 4 apart) under
// them at the right. A child sheet is the tab control alone.
void CPropertySheet::layOut(CSize pageSize)
{
    BOOL child = (GetStyle() & WS_CHILD) != 0;
    CRect margin(0, 0, 7, 7), button(0, 0, 50, 14), gap(0, 0, 4, 4);
    ::MapDialogRect(m_hWnd, &margin);
    ::MapDialogRect(m_hWnd, &button);
    ::MapDialogRect(m_hWnd, &gap);
    if (child) margin.SetRectEmpty();
    CRect tab(0, 0, pageSize.cx, pageSize.cy);
    m_tab.AdjustRect(TRUE, &tab);
    tab.OffsetRect(margin.right - tab.left, margin.bottom - tab.top);
    m_tab.MoveWindow(&tab);
    m_rectPage = CRect(0, 0, tab.Width(), tab.Height());
    m_tab.AdjustRect(FALSE, &m_rectPage);
    m_rectPage.OffsetRect(tab.TopLeft());
    CSize client(tab.right + margin.right, tab.bottom + margin.bottom);
    if (!child) {
        struct Button {
            UINT id;
            LPCTSTR text;
            DWORD style;
        };
        std::vector<Button> buttons = {{IDOK, "OK", BS_DEFPUSHBUTTON},
                                       {IDCANCEL, win32UserLanguageText("Cancel", "Annuler"), BS_PUSHBUTTON}};
        if ((m_psh.dwFlags & PSH_NOAPPLYNOW) == 0)
            buttons.push_back({ID_APPLY_NOW, win32UserLanguageText("&Apply", "&Appliquer"), BS_PUSHBUTTON | WS_DISABLED});
        if ((m_psh.dwFlags & PSH_HASHELP) != 0)
            buttons.push_back({IDHELP, win32UserLanguageText("Help", "Aide"), BS_PUSHBUTTON});
        int top = tab.bottom + margin.bottom;
        int x = tab.right - int(buttons.size()) * button.Width() - (int(buttons.size()) - 1) * gap.right;
        WPARAM font = WPARAM(SendMessage(WM_GETFONT));
        for (const Button& b : buttons) {
            HWND hButton = ::CreateWindowEx(0, "BUTTON", b.text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | b.style, x, top,
                                            button.Width(), button.Height(), m_hWnd,
                                            reinterpret_cast<HMENU>(static_cast<UINT_PTR>(b.id)), NULL, NULL);
            ::SendMessage(hButton, WM_SETFONT, font, 0);
            x += button.Width() + gap.right;
        }
        client.cy = top + button.Height() + margin.bottom;
    }
    CRect window(0, 0, client.cx, client.cy);
    ::AdjustWindowRectEx(&window, GetStyle(), FALSE, GetExStyle());
    SetWindowPos(NULL, 0, 0, window.Width(), window.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The tab control asks before it changes the page and tells after.
BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != NULL && header->hwndFrom == m_tab.m_hWnd) {
        if (header->code == UINT(TCN_SELCHANGING)) {
            CPropertyPage* current = GetActivePage();
            BOOL refuse = current != NULL && notifyPage(current, PSN_KILLACTIVE) != 0;
            if (pResult != NULL) *pResult = refuse;
            // The current page has let go; it is not asked again.
            if (!refuse && current != NULL) {
                current->ShowWindow(SW_HIDE);
                m_nLeaving = m_nActive;
                m_nActive = -1;
            }
            return TRUE;
        }
        if (header->code == UINT(TCN_SELCHANGE)) {
            // A new page that refuses gives the page before back.
            if (!activate(m_tab.GetCurSel()) && m_nActive < 0 && m_nLeaving >= 0) activate(m_nLeaving);
            m_nLeaving = -1;
            if (pResult != NULL) *pResult = 0;
            return TRUE;
        }
    }
    return CWnd::OnNotify(wParam, lParam, pResult);
}

// Keys go through the sheet's dialog navigation, which enters its pages (control
// parents); a child sheet leaves that to the dialog it sits in.
BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg)) return TRUE;
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST || (GetStyle() & WS_CHILD) != 0) return FALSE;
    return IsDialogMessage(pMsg);
}
