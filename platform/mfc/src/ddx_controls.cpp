// Data exchange with buttons, lists, combo boxes and scroll bars, DDX_Control, and
// UpdateData, which runs a window's DoDataExchange.
#include "afxwin.h"
#include "window_state.h"
#include "window_text.h"

void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = int(::SendMessage(control, BM_GETCHECK, 0, 0));
    } else {
        if (value < 0 || value > 2) value = 0;
        ::SendMessage(control, BM_SETCHECK, WPARAM(value), 0);
    }
}

// The group runs from nIDC (which has WS_GROUP) to the next control with WS_GROUP; its
// radio buttons are numbered from 0, other controls skipped. Saving gives -1 when none is
// checked.
void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) value = -1;
    int button = 0;
    do {
        if (::SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
            if (pDX->m_bSaveAndValidate) {
                if (::SendMessage(control, BM_GETCHECK, 0, 0) != 0 && value == -1) value = button;
            } else {
                ::SendMessage(control, BM_SETCHECK, button == value, 0);
            }
            ++button;
        }
        control = ::GetWindow(control, GW_HWNDNEXT);
    } while (control != NULL && (::GetWindowLongPtr(control, GWL_STYLE) & WS_GROUP) == 0);
}

namespace {
void saveListSelection(HWND control, CString& value)
{
    int index = int(::SendMessage(control, LB_GETCURSEL, 0, 0));
    if (index == LB_ERR) {
        value.Empty();
        return;
    }
    int length = int(::SendMessage(control, LB_GETTEXTLEN, WPARAM(index), 0));
    if (length < 0) length = 0;
    ::SendMessage(control, LB_GETTEXT, WPARAM(index), reinterpret_cast<LPARAM>(value.GetBufferSetLength(length)));
    value.ReleaseBuffer(length);
}
} // namespace

void AFXAPI DDX_LBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        saveListSelection(control, value);
    else
        ::SendMessage(control, LB_SELECTSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(LPCTSTR(value)));
}

void AFXAPI DDX_LBStringExact(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        saveListSelection(control, value);
    } else {
        LRESULT index = ::SendMessage(control, LB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(LPCTSTR(value)));
        if (index >= 0) ::SendMessage(control, LB_SETCURSEL, WPARAM(index), 0);
    }
}

// Saving reads the combo box's text (the edit field or the drop list's selection).
void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = mfc::windowText(control);
    } else if (::SendMessage(control, CB_SELECTSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(LPCTSTR(value))) == CB_ERR) {
        ::SetWindowText(control, value);
    }
}

void AFXAPI DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = mfc::windowText(control);
        return;
    }
    LRESULT index = ::SendMessage(control, CB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(LPCTSTR(value)));
    if (index < 0)
        ::SetWindowText(control, value);
    else
        ::SendMessage(control, CB_SETCURSEL, WPARAM(index), 0);
}

void AFXAPI DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = int(::SendMessage(control, LB_GETCURSEL, 0, 0));
    else
        ::SendMessage(control, LB_SETCURSEL, WPARAM(index), 0);
}

void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = int(::SendMessage(control, CB_GETCURSEL, 0, 0));
    else
        ::SendMessage(control, CB_SETCURSEL, WPARAM(index), 0);
}

void AFXAPI DDX_Scroll(CDataExchange* pDX, int nIDC, int& value)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = ::GetScrollPos(control, SB_CTL);
    else
        ::SetScrollPos(control, SB_CTL, value, TRUE);
}

// Binds the member to its control the first time (loading); later exchanges do nothing.
void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (rControl.m_hWnd != NULL) return;
    HWND control = pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassWindow(control)) AfxThrowNotSupportedException();
}

// Control notifications are not dispatched while the exchange runs; a failed check (the
// user has been told) or any other exception answers FALSE.
BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    mfc::WindowThreadState& state = mfc::windowThreadState();
    HWND oldLockout = state.lockoutNotifyWindow;
    state.lockoutNotifyWindow = m_hWnd;
    BOOL ok = FALSE;
    try {
        DoDataExchange(&dx);
        ok = TRUE;
    } catch (CUserException* e) {
        e->Delete();
    } catch (CException* e) {
        AfxMessageBox(AFX_IDP_INTERNAL_FAILURE, MB_ICONEXCLAMATION);
        e->Delete();
    }
    state.lockoutNotifyWindow = oldLockout;
    return ok;
}
