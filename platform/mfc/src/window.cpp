// CWnd's binding to window handles: construction and destruction, the permanent and
// temporary handle maps, attaching, subclassing, creation, and the window procedure that
// leads every message of a bound window into WindowProc.
//
// A window being created is bound to its object by the thread's creation hook (WH_CBT)
// before its first message, whatever its class: its CWnd sees WM_NCCREATE and WM_CREATE.
// Our procedure and the dialog procedure also bind a window that reaches them unbound.
#include <cstdio>

#include "handle_map.h"
#include "window_state.h"
#include "safe_handles.h"

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

namespace mfc {

WindowThreadState& windowThreadState()
{
    static thread_local WindowThreadState state;
    return state;
}

HandleMap& windowMap()
{
    static thread_local HandleMap map([](HANDLE h) -> CObject* { return new CWnd(static_cast<HWND>(h)); },
                                      [](CObject* o) { static_cast<CWnd*>(o)->m_hWnd = NULL; });
    return map;
}

void subclassNow(CWnd* pWnd, HWND hWnd)
{
    pWnd->Attach(hWnd);
    pWnd->PreSubclassWindow();
    WNDPROC old = reinterpret_cast<WNDPROC>(::GetWindowLongPtr(hWnd, GWL_WNDPROC));
    if (old != AfxWndProc) {
        ::SetWindowLongPtr(hWnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc));
        *pWnd->GetSuperWndProcAddr() = old;
    }
}

namespace {
LRESULT CALLBACK creationHook(int code, WPARAM wParam, LPARAM lParam)
{
    WindowThreadState& state = windowThreadState();
    if (code == HCBT_CREATEWND && state.windowInCreation != NULL && state.windowInCreation->m_hWnd == NULL) {
        CWnd* pWnd = state.windowInCreation;
        state.windowInCreation = NULL;
        subclassNow(pWnd, reinterpret_cast<HWND>(wParam));
    }
    return ::CallNextHookEx(state.creationHook, code, wParam, lParam);
}
} // namespace

void ensureCreationHook()
{
    WindowThreadState& state = windowThreadState();
    if (state.creationHook == NULL) state.creationHook = ::SetWindowsHookEx(WH_CBT, creationHook, NULL, ::GetCurrentThreadId());
}

} // namespace mfc

using namespace mfc;

CWnd::CWnd() : m_hWnd(NULL), m_pfnSuper(NULL), m_nFlags(0), m_nModalResult(0), m_hWndOwner(NULL) {}

CWnd::CWnd(HWND hWnd) : m_hWnd(hWnd), m_pfnSuper(NULL), m_nFlags(0), m_nModalResult(0), m_hWndOwner(NULL) {}

CWnd::~CWnd()
{
    if (m_hWnd != NULL && windowMap().lookupPermanent(m_hWnd) == this) DestroyWindow();
}

// A null `this` is read through its address, so the compiler keeps the test.
CWnd::operator HWND() const { return GetSafeHwnd(); }

HWND CWnd::GetSafeHwnd() const
{
    return reinterpret_cast<uintptr_t>(this) == 0 ? NULL : m_hWnd;
}

CWnd* PASCAL CWnd::FromHandle(HWND hWnd) { return static_cast<CWnd*>(windowMap().fromHandle(hWnd)); }

CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd) { return static_cast<CWnd*>(windowMap().lookupPermanent(hWnd)); }

void PASCAL CWnd::DeleteTempMap() { windowMap().deleteTemporaries(); }

BOOL CWnd::Attach(HWND hWndNew)
{
    if (hWndNew == NULL || m_hWnd != NULL || windowMap().lookupPermanent(hWndNew) != NULL) return FALSE;
    windowMap().setPermanent(hWndNew, this);
    m_hWnd = hWndNew;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    if (hWnd != NULL && windowMap().lookupPermanent(hWnd) == this) windowMap().removePermanent(hWnd);
    m_hWnd = NULL;
    return hWnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!::IsWindow(hWnd) || m_hWnd != NULL || windowMap().lookupPermanent(hWnd) != NULL) return FALSE;
    subclassNow(this, hWnd);
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    HWND hWndControl = ::GetDlgItem(mfc::hwndOf(pParent), int(nID));
    return hWndControl != NULL && SubclassWindow(hWndControl);
}

HWND CWnd::UnsubclassWindow()
{
    if (m_hWnd == NULL) return NULL;
    WNDPROC* super = GetSuperWndProcAddr();
    if (*super != NULL) ::SetWindowLongPtr(m_hWnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(*super));
    *super = NULL;
    return Detach();
}

// Windows of our own classes have no procedure under ours (NULL: DefWindowProc); a
// subclassed window keeps its own procedure here.
WNDPROC* CWnd::GetSuperWndProcAddr() { return &m_pfnSuper; }

void CWnd::PreSubclassWindow() {}

void CWnd::PostNcDestroy() {}

void CWnd::CalcWindowRect(LPRECT lpClientRect, UINT)
{
    ::AdjustWindowRectEx(lpClientRect, GetStyle(), FALSE, GetExStyle());
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == NULL) cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS);
    return TRUE;
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, CCreateContext* pContext)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, mfc::hwndOf(pParentWnd), reinterpret_cast<HMENU>(UINT_PTR(nID)),
                    lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    CREATESTRUCT cs;
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = LONG(dwStyle);
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    return createBound(this, [&cs] {
               return ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, DWORD(cs.style), cs.x, cs.y, cs.cx,
                                       cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
           }) != NULL;
}

namespace mfc {

HWND createBound(CWnd* pWnd, const std::function<HWND()>& make)
{
    ensureCreationHook();
    WindowThreadState& state = windowThreadState();
    CWnd* outer = state.windowInCreation;
    state.windowInCreation = pWnd;
    HWND hWnd = make();
    bool boundEarly = state.windowInCreation != pWnd;
    state.windowInCreation = outer;
    if (hWnd == NULL) {
        // A window refused in WM_NCCREATE/WM_CREATE has been destroyed and detached.
        if (!boundEarly) pWnd->PostNcDestroy();
        return NULL;
    }
    if (!boundEarly) subclassNow(pWnd, hWnd);
    return hWnd;
}

} // namespace mfc

BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == NULL) return FALSE;
    HWND hWndOrig = m_hWnd;
    bool permanent = windowMap().lookupPermanent(hWndOrig) == this;
    BOOL result = ::DestroyWindow(hWndOrig);
    // OnNcDestroy detaches a permanent window (and `this` may be gone by now); a window
    // whose map swallowed WM_NCDESTROY, or a temporary one, is detached here. A temporary
    // also leaves the map: its handle is free for a new window, which must not be handed
    // this emptied wrapper.
    if (!permanent) {
        if (m_hWnd == hWndOrig) m_hWnd = NULL;
        windowMap().retireTemporary(hWndOrig, this);
    } else if (windowMap().lookupPermanent(hWndOrig) == this) {
        Detach();
    }
    return result;
}

namespace {
// A dialog that WM_INITDIALOG left hidden, unmoved, and unowned or over a disabled owner
// is centred, unless its template placed it itself.
void centreAfterInitDialog(CWnd* pWnd, const CRect& before, DWORD styleBefore)
{
    if ((styleBefore & WS_VISIBLE) != 0 || !::IsWindow(pWnd->m_hWnd)) return;
    if ((pWnd->GetStyle() & (WS_VISIBLE | WS_CHILD)) != 0) return;
    CRect now;
    pWnd->GetWindowRect(&now);
    if (now.left != before.left || now.top != before.top) return;
    HWND owner = ::GetWindow(pWnd->m_hWnd, GW_OWNER);
    if (owner != NULL && ::IsWindowEnabled(owner)) return;
    if (pWnd->CheckAutoCenter()) pWnd->CenterWindow();
}
} // namespace

BOOL CWnd::CheckAutoCenter() { return TRUE; }

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd == NULL) {
        WindowThreadState& state = windowThreadState();
        pWnd = state.windowInCreation;
        if (pWnd == NULL || pWnd->m_hWnd != NULL) return ::DefWindowProc(hWnd, nMsg, wParam, lParam);
        state.windowInCreation = NULL;
        pWnd->Attach(hWnd);
        pWnd->PreSubclassWindow();
    }
    return AfxCallWndProc(pWnd, hWnd, nMsg, wParam, lParam);
}

WNDPROC AFXAPI AfxGetAfxWndProc() { return &AfxWndProc; }

LRESULT AFXAPI AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    WindowThreadState& state = windowThreadState();
    MSG saved = state.lastSentMsg;
    state.lastSentMsg.hwnd = hWnd;
    state.lastSentMsg.message = nMsg;
    state.lastSentMsg.wParam = wParam;
    state.lastSentMsg.lParam = lParam;
    LRESULT result = 0;
    CRect before;
    DWORD styleBefore = 0;
    if (nMsg == WM_INITDIALOG) {
        ::GetWindowRect(hWnd, &before);
        styleBefore = DWORD(::GetWindowLongPtr(hWnd, GWL_STYLE));
    }
    // An exception must not unwind through the window layer: it ends here, and a window
    // whose creation failed is refused.
    try {
        result = pWnd->WindowProc(nMsg, wParam, lParam);
        if (nMsg == WM_INITDIALOG) centreAfterInitDialog(pWnd, before, styleBefore);
    } catch (CException* e) {
        result = nMsg == WM_CREATE ? -1 : 0;
        e->Delete();
    }
    state.lastSentMsg = saved;
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    if (!OnWndMsg(message, wParam, lParam, &lResult)) lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

LRESULT CWnd::DefWindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    WNDPROC super = *GetSuperWndProcAddr();
    if (super != NULL) return ::CallWindowProc(super, m_hWnd, nMsg, wParam, lParam);
    return ::DefWindowProc(m_hWnd, nMsg, wParam, lParam);
}

const MSG* PASCAL CWnd::GetCurrentMessage()
{
    MSG& msg = windowThreadState().lastSentMsg;
    msg.time = DWORD(::GetMessageTime());
    DWORD pos = ::GetMessagePos();
    msg.pt.x = SHORT(LOWORD(pos));
    msg.pt.y = SHORT(HIWORD(pos));
    return &msg;
}

LRESULT CWnd::Default()
{
    const MSG& msg = windowThreadState().lastSentMsg;
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

// Handles after the window is gone: the thread forgets it as main or active window (the
// end of the main window ends the message loop), the window gets its old procedure back,
// and PostNcDestroy may delete the object.
void CWnd::OnNcDestroy()
{
    CWinThread* thread = AfxGetThread();
    if (thread != NULL) {
        if (thread->m_pMainWnd == this) {
            ::PostQuitMessage(0);
            thread->m_pMainWnd = NULL;
        }
        if (thread->m_pActiveWnd == this) thread->m_pActiveWnd = NULL;
    }
    Default();
    WNDPROC super = *GetSuperWndProcAddr();
    if (super != NULL && ::IsWindow(m_hWnd)) ::SetWindowLongPtr(m_hWnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(super));
    Detach();
    PostNcDestroy();
}
