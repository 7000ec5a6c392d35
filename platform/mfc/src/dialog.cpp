// CDialog: creation from a template (by name through the resource modules, or in memory),
// binding through the dialog procedure, the modal run, OK and Cancel, and the routing of
// commands to the owner and the application.
#include "afxwin.h"
#include "window_state.h"
#include "safe_handles.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
    ON_MESSAGE(WM_SETFONT, HandleSetFont)
END_MESSAGE_MAP()

CDialog::CDialog()
    : m_lpszTemplateName(NULL), m_nIDHelp(0), m_lpDialogTemplate(NULL), m_lpDialogInit(NULL), m_pParentWnd(NULL),
      m_hWndTop(NULL)
{
}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd) : CDialog()
{
    m_lpszTemplateName = lpszTemplateName;
    m_pParentWnd = pParentWnd;
    if (IS_INTRESOURCE(lpszTemplateName)) m_nIDHelp = UINT(reinterpret_cast<UINT_PTR>(lpszTemplateName));
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(MAKEINTRESOURCE(nIDTemplate), pParentWnd) {}

// A modeless dialog still open is destroyed by CWnd's destructor.
CDialog::~CDialog() = default;

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd == NULL) {
        // The first message of a dialog being created binds it to its object.
        mfc::WindowThreadState& state = mfc::windowThreadState();
        CWnd* creating = state.windowInCreation;
        if (creating != NULL && creating->m_hWnd == NULL) {
            state.windowInCreation = NULL;
            mfc::subclassNow(creating, hWnd);
        }
        return FALSE;
    }
    if (message == WM_INITDIALOG) {
        CDialog* pDlg = pWnd->IsKindOf(RUNTIME_CLASS(CDialog)) ? static_cast<CDialog*>(pWnd) : NULL;
        return pDlg != NULL ? pDlg->OnInitDialog() : TRUE;
    }
    return FALSE;
}

// Both kinds of dialog are made modeless first; EndDialog during WM_INITDIALOG ends it
// before it is shown.
BOOL CDialog::createFrom(LPCTSTR templateName, LPCDLGTEMPLATE dialogTemplate, CWnd* pParentWnd)
{
    m_nModalResult = -1;
    m_nFlags |= WF_CONTINUEMODAL;
    mfc::ensureCreationHook();
    mfc::WindowThreadState& state = mfc::windowThreadState();
    CWnd* outer = state.windowInCreation;
    state.windowInCreation = this;
    HWND parent = mfc::hwndOf(pParentWnd);
    HWND hWnd;
    if (dialogTemplate != NULL) {
        hWnd = ::CreateDialogIndirectParam(AfxGetInstanceHandle(), dialogTemplate, parent, AfxDlgProc, 0);
    } else {
        HINSTANCE instance = AfxFindResourceHandle(templateName, RT_DIALOG);
        hWnd = ::CreateDialogParam(instance, templateName, parent, AfxDlgProc, 0);
    }
    bool bound = state.windowInCreation != this;
    state.windowInCreation = outer;
    if (hWnd == NULL) {
        if (!bound) PostNcDestroy();
        return FALSE;
    }
    if ((m_nFlags & WF_CONTINUEMODAL) == 0) {
        ::DestroyWindow(hWnd);
        return FALSE;
    }
    return TRUE;
}

BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    m_lpszTemplateName = lpszTemplateName;
    if (IS_INTRESOURCE(lpszTemplateName)) m_nIDHelp = UINT(reinterpret_cast<UINT_PTR>(lpszTemplateName));
    if (pParentWnd == NULL) pParentWnd = AfxGetMainWnd();
    m_pParentWnd = pParentWnd;
    return createFrom(lpszTemplateName, NULL, pParentWnd);
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) { return Create(MAKEINTRESOURCE(nIDTemplate), pParentWnd); }

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, void* lpDialogInit)
{
    if (pParentWnd == NULL) pParentWnd = AfxGetMainWnd();
    m_pParentWnd = pParentWnd;
    m_lpDialogInit = lpDialogInit;
    return createFrom(NULL, lpDialogTemplate, pParentWnd);
}

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, void* lpDialogInit)
{
    m_lpDialogTemplate = lpDialogTemplate;
    m_pParentWnd = pParentWnd;
    m_lpDialogInit = lpDialogInit;
    return TRUE;
}

// The owner (the parent's top-level window, or the main window's) is disabled while the
// dialog runs, and activated again after it.
int CDialog::DoModal()
{
    if (m_lpszTemplateName == NULL && m_lpDialogTemplate == NULL) return -1;
    HWND parent = mfc::hwndOf(CWnd::GetSafeOwner(m_pParentWnd, &m_hWndTop));
    bool enableParent = false;
    if (parent != NULL && ::IsWindowEnabled(parent)) {
        ::EnableWindow(parent, FALSE);
        enableParent = true;
    }
    try {
        if (createFrom(m_lpszTemplateName, m_lpDialogTemplate, CWnd::FromHandle(parent))) {
            if (m_nFlags & WF_CONTINUEMODAL) {
                DWORD flags = MLF_SHOWONIDLE;
                if (GetStyle() & DS_NOIDLEMSG) flags |= MLF_NOIDLEMSG;
                RunModalLoop(flags);
            }
            if (m_hWnd != NULL)
                SetWindowPos(NULL, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
        }
    } catch (CException* e) {
        e->Delete();
        m_nModalResult = -1;
    }
    if (enableParent) ::EnableWindow(parent, TRUE);
    if (parent != NULL && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(parent);
    DestroyWindow();
    if (m_hWndTop != NULL) ::EnableWindow(m_hWndTop, TRUE);
    m_hWndTop = NULL;
    return m_nModalResult;
}

void CDialog::EndDialog(int nResult)
{
    if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL)) EndModalLoop(nResult);
    ::EndDialog(m_hWnd, nResult);
}

void CDialog::NextDlgCtrl() const { ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
void CDialog::PrevDlgCtrl() const { ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 1, 0); }
void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) { ::SendMessage(m_hWnd, WM_NEXTDLGCTL, WPARAM(mfc::hwndOf(pWndCtrl)), 1); }
void CDialog::SetDefID(UINT nID) { ::SendMessage(m_hWnd, DM_SETDEFID, nID, 0); }
DWORD CDialog::GetDefID() const { return DWORD(::SendMessage(m_hWnd, DM_GETDEFID, 0, 0)); }

// Data exchange fills the controls; TRUE lets the dialog give the focus to its first
// control.
BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnSetFont(CFont*) {}
void CDialog::PreInitDialog() {}

// A dialog whose fields fail their checks stays open.
void CDialog::OnOK()
{
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    PreInitDialog();
    return Default();
}

LRESULT CDialog::HandleSetFont(WPARAM wParam, LPARAM)
{
    OnSetFont(CFont::FromHandle(reinterpret_cast<HFONT>(wParam)));
    return Default();
}

// Keys and mouse messages to the dialog or its controls get dialog navigation.
BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg)) return TRUE;
    bool input = (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) ||
                 (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST);
    return input && IsDialogMessage(pMsg);
}

// Commands the dialog does not handle go to its owner, then to the application.
BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if ((nCode != CN_COMMAND && UINT(nCode) != CN_UPDATE_COMMAND_UI) || (nID & 0x8000) == 0 || nID >= 0xF000)
        return FALSE;
    if (CWnd* owner = GetParent())
        if (owner->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (CWinThread* thread = AfxGetThread())
        if (thread->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return FALSE;
}

// A template that places the dialog itself (centred, at the mouse, at absolute
// coordinates) is not centred again.
BOOL CDialog::CheckAutoCenter()
{
    if (m_lpDialogTemplate == NULL) return TRUE;
    const BYTE* bytes = reinterpret_cast<const BYTE*>(m_lpDialogTemplate);
    bool extended = bytes[0] == 1 && bytes[1] == 0 && bytes[2] == 0xFF && bytes[3] == 0xFF;
    const BYTE* styleBytes = bytes + (extended ? 12 : 0);
    DWORD style = DWORD(styleBytes[0]) | DWORD(styleBytes[1]) << 8 | DWORD(styleBytes[2]) << 16 |
                  DWORD(styleBytes[3]) << 24;
    return (style & (DS_CENTER | DS_CENTERMOUSE | DS_ABSALIGN)) == 0;
}
