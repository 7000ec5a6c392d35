// CBitmapButton: loading its bitmaps and drawing the one that fits the button's state.
#include "afxext.h"

IMPLEMENT_DYNAMIC(CBitmapButton, CButton)

BOOL CBitmapButton::LoadBitmaps(LPCTSTR up, LPCTSTR selected, LPCTSTR focused, LPCTSTR disabled)
{
    m_bitmap.DeleteObject();
    m_bitmapSel.DeleteObject();
    m_bitmapFocus.DeleteObject();
    m_bitmapDisabled.DeleteObject();
    if (!m_bitmap.LoadBitmap(up)) return FALSE;
    BOOL all = TRUE;
    if (selected != NULL && !m_bitmapSel.LoadBitmap(selected)) all = FALSE;
    if (focused != NULL && !m_bitmapFocus.LoadBitmap(focused)) all = FALSE;
    if (disabled != NULL && !m_bitmapDisabled.LoadBitmap(disabled)) all = FALSE;
    return all;
}

BOOL CBitmapButton::LoadBitmaps(UINT up, UINT selected, UINT focused, UINT disabled)
{
    return LoadBitmaps(MAKEINTRESOURCE(up), selected != 0 ? MAKEINTRESOURCE(selected) : NULL,
                       focused != 0 ? MAKEINTRESOURCE(focused) : NULL, disabled != 0 ? MAKEINTRESOURCE(disabled) : NULL);
}

BOOL CBitmapButton::AutoLoad(UINT nID, CWnd* pParent)
{
    if (!SubclassDlgItem(nID, pParent)) return FALSE;
    CString name;
    GetWindowText(name);
    if (!LoadBitmaps(name + "U", name + "D", name + "F", name + "X")) return FALSE;
    SizeToContent();
    return TRUE;
}

void CBitmapButton::SizeToContent()
{
    BITMAP info = {};
    if (m_bitmap.GetObject(sizeof info, &info) == 0) return;
    SetWindowPos(NULL, -1, -1, info.bmWidth, info.bmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
}

// Pressed, then focused, then disabled; the up bitmap when the state's own is missing.
void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CBitmap* bitmap = &m_bitmap;
    UINT state = lpDrawItemStruct->itemState;
    if ((state & ODS_SELECTED) && m_bitmapSel.m_hObject != NULL)
        bitmap = &m_bitmapSel;
    else if ((state & ODS_FOCUS) && m_bitmapFocus.m_hObject != NULL)
        bitmap = &m_bitmapFocus;
    else if ((state & ODS_DISABLED) && m_bitmapDisabled.m_hObject != NULL)
        bitmap = &m_bitmapDisabled;
    if (bitmap->m_hObject == NULL) return;
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    CDC memory;
    if (!memory.CreateCompatibleDC(dc)) return;
    CBitmap* old = memory.SelectObject(bitmap);
    if (old == NULL) return;
    CRect rect(lpDrawItemStruct->rcItem);
    dc->BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
}
