// The modal loop of a window of the library (dialogs, property sheets): the thread's
// messages, with pre-translation, until EndModalLoop; the window shows itself when the
// queue first runs dry.
#include "afxwin.h"

namespace {
// A thread without an application object (a library's tests, a worker) still pumps
// through a thread object.
CWinThread& pumpingThread()
{
    if (CWinThread* thread = AfxGetThread()) return *thread;
    static thread_local CWinThread fallback;
    return fallback;
}
} // namespace

int CWnd::RunModalLoop(DWORD dwFlags)
{
    CWinThread& thread = pumpingThread();
    bool idle = true;
    LONG idleCount = 0;
    bool showWhenIdle = (dwFlags & MLF_SHOWONIDLE) != 0 && (GetStyle() & WS_VISIBLE) == 0;
    HWND parent = ::GetParent(m_hWnd);
    m_nFlags |= WF_MODALLOOP | WF_CONTINUEMODAL;
    MSG* msg = &thread.m_msgCur;
    for (;;) {
        while (idle && !::PeekMessage(msg, NULL, 0, 0, PM_NOREMOVE)) {
            if (showWhenIdle) {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
                showWhenIdle = false;
            }
            if ((dwFlags & MLF_NOIDLEMSG) == 0 && parent != NULL && idleCount == 0)
                ::SendMessage(parent, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(m_hWnd));
            if ((dwFlags & MLF_NOKICKIDLE) != 0 || !SendMessage(WM_KICKIDLE, MSGF_DIALOGBOX, idleCount++)) idle = false;
            if (!ContinueModal()) break;
        }
        if (!ContinueModal()) break;
        do {
            if (!thread.PumpMessage()) {
                // The quit goes on to the loop outside with its own code.
                ::PostQuitMessage(int(msg->wParam));
                m_nFlags &= ~UINT(WF_MODALLOOP | WF_CONTINUEMODAL);
                return -1;
            }
            if (showWhenIdle && msg->message == WM_SYSKEYDOWN) {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
                showWhenIdle = false;
            }
            if (!ContinueModal()) break;
            if (thread.IsIdleMessage(msg)) {
                idle = true;
                idleCount = 0;
            }
        } while (::PeekMessage(msg, NULL, 0, 0, PM_NOREMOVE));
        if (!ContinueModal()) break;
    }
    m_nFlags &= ~UINT(WF_MODALLOOP | WF_CONTINUEMODAL);
    return m_nModalResult;
}

BOOL CWnd::ContinueModal() { return (m_nFlags & WF_CONTINUEMODAL) != 0; }

// The loop may be waiting for a message: one is posted so that it looks again.
void CWnd::EndModalLoop(int nResult)
{
    m_nModalResult = nResult;
    if (m_nFlags & WF_CONTINUEMODAL) {
        m_nFlags &= ~UINT(WF_CONTINUEMODAL);
        PostMessage(WM_NULL);
    }
}

BOOL CWnd::IsDialogMessage(LPMSG lpMsg) { return ::IsDialogMessage(m_hWnd, lpMsg); }
