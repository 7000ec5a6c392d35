// A frame's commands: routing (active view, frame, application), accelerators, the
// command user interface of its menus and of its idle time, and the prompts of the menu
// items and commands.
#include "afxext.h"

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    CView* pView = GetActiveView();
    if (pView != NULL && pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    CWinApp* app = AfxGetApp();
    return app != NULL && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) { return CWnd::OnCommand(wParam, lParam); }

// The document's accelerators win over the frame's own.
HACCEL CFrameWnd::GetDefaultAccelerator()
{
    CDocument* pDoc = GetActiveDocument();
    HACCEL hAccel = pDoc != NULL ? pDoc->GetDefaultAccelerator() : NULL;
    return hAccel != NULL ? hAccel : m_hAccelTable;
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg)) return TRUE;
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) {
        HACCEL hAccel = GetDefaultAccelerator();
        return hAccel != NULL && ::TranslateAccelerator(m_hWnd, hAccel, pMsg);
    }
    return FALSE;
}

// Each item of a popup that opens is updated through the frame's routing; with
// m_bAutoMenuEnable, commands that nobody handles are greyed. A popup item is updated
// through its first command.
void CFrameWnd::OnInitMenuPopup(CMenu* pMenu, UINT, BOOL bSysMenu)
{
    if (bSysMenu || pMenu == NULL) return;
    CCmdUI state;
    state.m_pMenu = pMenu;
    state.m_nIndexMax = pMenu->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = pMenu->GetMenuItemID(int(state.m_nIndex));
        if (state.m_nID == 0) continue;  // separator
        if (state.m_nID == UINT(-1)) {
            state.m_pSubMenu = pMenu->GetSubMenu(int(state.m_nIndex));
            if (state.m_pSubMenu == NULL) continue;
            state.m_nID = state.m_pSubMenu->GetMenuItemID(0);
            if (state.m_nID == 0 || state.m_nID == UINT(-1)) continue;
            state.DoUpdate(this, FALSE);
        } else {
            state.m_pSubMenu = NULL;
            state.DoUpdate(this, m_bAutoMenuEnable && state.m_nID < 0xF000);
        }
        // The handler may have added or removed items (the recent files).
        UINT count = pMenu->GetMenuItemCount();
        if (count < state.m_nIndexMax) {
            state.m_nIndex -= state.m_nIndexMax - count;
            while (state.m_nIndex < count && pMenu->GetMenuItemID(int(state.m_nIndex)) == state.m_nID) ++state.m_nIndex;
        }
        state.m_nIndexMax = count;
    }
}

// The prompt follows the item under the cursor; it is shown when the menu loop is idle,
// and the idle prompt comes back when the menu closes.
void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU)
{
    if (nFlags == 0xFFFF) {
        m_nIDTracking = AFX_IDS_IDLEMESSAGE;
        SendMessage(WM_SETMESSAGESTRING, m_nIDTracking);
    } else if (nItemID == 0 || (nFlags & (MF_SEPARATOR | MF_POPUP)) != 0) {
        m_nIDTracking = 0;
    } else if (nItemID >= 0xF000 && nItemID < 0xF1F0) {
        m_nIDTracking = AFX_IDS_SCFIRST + ((nItemID - 0xF000) >> 4);  // system commands
    } else if (nItemID >= AFX_IDM_FIRST_MDICHILD) {
        m_nIDTracking = AFX_IDS_MDICHILD;
    } else {
        m_nIDTracking = nItemID;
    }
}

LRESULT CFrameWnd::OnEnterIdle(WPARAM wParam, LPARAM)
{
    Default();
    if (wParam == MSGF_MENU && m_nIDTracking != m_nIDLastMessage) SetMessageText(m_nIDTracking);
    return 0;
}

// wParam: a command whose prompt to show; lParam: a text. Answers the id shown before.
LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    UINT nIDLast = m_nIDLastMessage;
    if (CWnd* pMessageBar = GetMessageBar()) {
        CString message;
        LPCTSTR text = NULL;
        if (lParam != 0) {
            text = reinterpret_cast<LPCTSTR>(lParam);
        } else if (wParam != 0) {
            GetMessageString(UINT(wParam), message);
            text = message;
        }
        pMessageBar->SetWindowText(text != NULL ? text : "");
    }
    m_nIDLastMessage = UINT(wParam);
    m_nIDTracking = UINT(wParam);
    return LRESULT(nIDLast);
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    rMessage.Empty();
    if (!rMessage.LoadString(nID)) {
        // The idle prompt and the indicators have the library's own texts.
        if (LPCTSTR standard = mfc::standardBarText(nID)) rMessage = standard;
        return;
    }
    int lf = rMessage.Find('\n');
    if (lf >= 0) rMessage = rMessage.Left(lf);
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{
    SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(lpszText));
}

void CFrameWnd::SetMessageText(UINT nID) { SendMessage(WM_SETMESSAGESTRING, nID); }

CWnd* CFrameWnd::GetMessageBar() { return GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE); }

// The work left for the idle time: menu, title, layout, and the prompt of the item last
// tracked.
LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    if ((m_nIdleFlags & idleMenu) != 0) OnUpdateFrameMenu(m_hMenuAlt);
    if ((m_nIdleFlags & idleTitle) != 0) OnUpdateFrameTitle(TRUE);
    if ((m_nIdleFlags & idleLayout) != 0) {
        RecalcLayout((m_nIdleFlags & idleNotify) != 0);
        UpdateWindow();
    }
    if (m_nIDTracking != m_nIDLastMessage) SetMessageText(m_nIDTracking);
    m_nIdleFlags = 0;
    return 0;
}

// The active document's menu, else the frame's own.
void CFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    CDocument* pDocument = hMenuAlt == NULL ? GetActiveDocument() : NULL;
    if (pDocument != NULL) hMenuAlt = pDocument->GetDefaultMenu();
    if (hMenuAlt == NULL) hMenuAlt = m_hMenuDefault;
    ::SetMenu(m_hWnd, hMenuAlt);
}
