// CCmdUI: how an update handler's requests reach a menu item (by position in its menu) or
// a control (the window in m_pOther).
#include "afxwin.h"

CCmdUI::CCmdUI()
    : m_nID(0), m_nIndex(0), m_pMenu(NULL), m_pSubMenu(NULL), m_pOther(NULL), m_bEnableChanged(FALSE),
      m_bContinueRouting(FALSE), m_nIndexMax(0), m_pParentMenu(NULL)
{
}

// A popup's own item is left alone: it changes with its commands.
void CCmdUI::Enable(BOOL bOn)
{
    if (m_pMenu != NULL) {
        if (m_pSubMenu != NULL) return;
        m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
    } else if (m_pOther != NULL) {
        // The focus leaves a control before it is disabled.
        if (!bOn && ::GetFocus() == m_pOther->m_hWnd) {
            HWND next = ::GetNextDlgTabItem(::GetParent(m_pOther->m_hWnd), m_pOther->m_hWnd, FALSE);
            if (next != NULL) ::SetFocus(next);
        }
        m_pOther->EnableWindow(bOn);
    }
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck)
{
    if (m_pMenu != NULL) {
        if (m_pSubMenu != NULL) return;
        m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck != 0 ? MF_CHECKED : MF_UNCHECKED));
    } else if (m_pOther != NULL) {
        if (m_pOther->SendMessage(WM_GETDLGCODE) & DLGC_BUTTON) m_pOther->SendMessage(BM_SETCHECK, WPARAM(nCheck));
    }
}

// A menu item shows a radio mark instead of a check mark.
void CCmdUI::SetRadio(BOOL bOn)
{
    SetCheck(bOn ? 1 : 0);
    if (m_pMenu != NULL && m_pSubMenu == NULL) {
        MENUITEMINFO info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_TYPE;
        char text[256];
        info.dwTypeData = text;
        info.cch = sizeof text;
        if (!::GetMenuItemInfo(m_pMenu->m_hMenu, m_nIndex, TRUE, &info)) return;
        info.fType = bOn ? (info.fType | MFT_RADIOCHECK) : (info.fType & ~UINT(MFT_RADIOCHECK));
        info.fMask = MIIM_TYPE;
        ::SetMenuItemInfo(m_pMenu->m_hMenu, m_nIndex, TRUE, &info);
    }
}

void CCmdUI::SetText(LPCTSTR lpszText)
{
    if (m_pMenu != NULL) {
        if (m_pSubMenu != NULL) return;
        UINT state = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION) & ~UINT(MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR);
        m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | state, m_nID, lpszText);
    } else if (m_pOther != NULL) {
        // Unchanged text is not set again, so the control does not flicker.
        CString current;
        m_pOther->GetWindowText(current);
        if (current != lpszText) m_pOther->SetWindowText(lpszText);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (m_nID == 0 || LOWORD(m_nID) == 0xFFFF) return TRUE;
    m_bEnableChanged = FALSE;
    BOOL result = pTarget->OnCmdMsg(m_nID, int(CN_UPDATE_COMMAND_UI), this, NULL);
    if (bDisableIfNoHndler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info = {NULL, NULL};
        BOOL handled = pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info);
        Enable(handled);
    }
    return result;
}
