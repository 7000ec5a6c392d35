// The thread's message loop: pre-translation through the window tree, idle work between
// messages (command-user-interface updates of the frames, clean-up of temporary
// wrappers, the templates' idle work), and the
// application's wait cursor.
#include "afxwin.h"
#include "frame_list.h"
#include "handle_map.h"
#include "safe_handles.h"

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

CWinThread::CWinThread()
    : m_pMainWnd(NULL), m_pActiveWnd(NULL), m_bAutoDelete(TRUE), m_msgCur(), lastMousePoint_(-1, -1),
      lastMouseMessage_(0)
{
}

int CWinThread::ExitInstance() { return quitCode_; }

int CWinThread::Run()
{
    bool idle = true;
    LONG idleCount = 0;
    for (;;) {
        while (idle && !::PeekMessage(&m_msgCur, NULL, 0, 0, PM_NOREMOVE))
            if (!OnIdle(idleCount++)) idle = false;
        do {
            if (!PumpMessage()) return ExitInstance();
            if (IsIdleMessage(&m_msgCur)) {
                idle = true;
                idleCount = 0;
            }
        } while (::PeekMessage(&m_msgCur, NULL, 0, 0, PM_NOREMOVE));
    }
}

BOOL CWinThread::PumpMessage()
{
    if (!::GetMessage(&m_msgCur, NULL, 0, 0)) {
        quitCode_ = int(m_msgCur.wParam);
        return FALSE;
    }
    if (m_msgCur.message != WM_KICKIDLE && !PreTranslateMessage(&m_msgCur)) {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessage(&m_msgCur);
    }
    return TRUE;
}

// The windows from the message's target up to the main window, then (for a modeless
// window outside the main window) the main window itself, so its accelerators work there.
BOOL CWinThread::PreTranslateMessage(MSG* pMsg)
{
    CWnd* main = GetMainWnd();
    if (CWnd::WalkPreTranslateTree(mfc::hwndOf(main), pMsg)) return TRUE;
    if (main != NULL && pMsg->hwnd != NULL) {
        CWnd* target = CWnd::FromHandle(pMsg->hwnd);
        if (target->GetTopLevelParent() != main) return main->PreTranslateMessage(pMsg);
    }
    return FALSE;
}

BOOL CWinThread::OnIdle(LONG lCount)
{
    if (lCount <= 0) {
        CWnd* main = m_pMainWnd;
        if (main != NULL && main->m_hWnd != NULL && main->IsWindowVisible()) {
            AfxCallWndProc(main, main->m_hWnd, WM_IDLEUPDATECMDUI, TRUE, 0);
            main->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        }
        mfc::idleUpdateFrames(main);
    } else {
        mfc::deleteTemporaryObjects();
    }
    return lCount < 0;
}

// Mouse moves that do not move, and paint messages, do not restart the idle work.
BOOL CWinThread::IsIdleMessage(MSG* pMsg)
{
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE) {
        if (pMsg->message == lastMouseMessage_ && CPoint(pMsg->pt) == lastMousePoint_) return FALSE;
        lastMousePoint_ = pMsg->pt;
        lastMouseMessage_ = pMsg->message;
        return TRUE;
    }
    return pMsg->message != WM_PAINT;
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    if (lCount <= 0) {
        CWinThread::OnIdle(lCount);
        POSITION pos = GetFirstDocTemplatePosition();
        while (pos != NULL) GetNextDocTemplate(pos)->OnIdle();
        return TRUE;
    }
    if (lCount == 1) CWinThread::OnIdle(lCount);
    return lCount < 1;
}

void CWinApp::DoWaitCursor(int nCode)
{
    m_nWaitCursorCount += nCode;
    if (m_nWaitCursorCount > 0) {
        HCURSOR previous = ::SetCursor(::LoadCursor(NULL, IDC_WAIT));
        if (nCode > 0 && m_nWaitCursorCount == 1) m_hcurWaitCursorRestore = previous;
    } else {
        m_nWaitCursorCount = 0;
        ::SetCursor(m_hcurWaitCursorRestore);
    }
}

void CCmdTarget::BeginWaitCursor()
{
    if (CWinApp* app = AfxGetApp()) app->DoWaitCursor(1);
}

void CCmdTarget::EndWaitCursor()
{
    if (CWinApp* app = AfxGetApp()) app->DoWaitCursor(-1);
}

void CCmdTarget::RestoreWaitCursor()
{
    if (CWinApp* app = AfxGetApp()) app->DoWaitCursor(0);
}
