// The text, in-place edit and wait dialogs.
#include "cnavi/small_dialogs.h"

#include "cnavi/navigator_resources.h"

#include <navres_controls_ids.h>

namespace cnavi {

namespace {

const DWORD kInPlaceEditStyle = 0x50000080;  // WS_CHILD, WS_VISIBLE, ES_AUTOHSCROLL

void selectAllAndShow(CWnd* edit)
{
    edit->SendMessage(EM_SETSEL, 0, -1);
    edit->SendMessage(EM_SCROLLCARET);
}

} // namespace

void SetVariablePitchFont(CWnd* window)
{
    const WPARAM font = reinterpret_cast<WPARAM>(::GetStockObject(ANSI_VAR_FONT));
    for (CWnd* child = window->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        child->SendMessage(WM_SETFONT, font, TRUE);
}

CTextDialog::CTextDialog(CWnd* parent) : CDialog(IDD_NAV_TEXT, parent)
{
    InitModalIndirect(NavigatorDialogTemplate(IDD_NAV_TEXT), parent);
}

BOOL CTextDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (CWnd* edit = GetDlgItem(IDC_NAV_TEXT_EDIT)) {
        edit->SetWindowText(m_strText);
        edit->SetFocus();
        selectAllAndShow(edit);
    }
    SetVariablePitchFont(this);
    CenterWindow();
    SendMessage(DM_SETDEFID, IDOK);
    return FALSE;
}

void CTextDialog::OnOK()
{
    GetDlgItemText(IDC_NAV_TEXT_EDIT, m_strText);
    EndDialog(IDOK);
}

CInPlaceEditDialog::CInPlaceEditDialog(int left, int top, int right, int bottom, LPCSTR text, CWnd* parent,
                                       BOOL border, DWORD extraStyle)
    : CDialog(IDD_NAV_IN_PLACE_EDIT, parent), m_rect(left, top, right, bottom), m_strText(text), m_bBorder(border),
      m_dwStyle(extraStyle)
{
    InitModalIndirect(NavigatorDialogTemplate(IDD_NAV_IN_PLACE_EDIT), parent);
}

BOOL CInPlaceEditDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    MoveWindow(&m_rect);
    CRect client;
    GetClientRect(&client);
    int buttonWidth = 0;
    if (CWnd* ok = GetDlgItem(IDOK)) {
        CRect button;
        ok->GetWindowRect(&button);
        buttonWidth = button.Width();
        ok->MoveWindow(client.right - buttonWidth, 0, buttonWidth, client.Height());
    }
    const DWORD style = m_dwStyle | kInPlaceEditStyle | (m_bBorder ? WS_BORDER : 0);
    m_edit.Create(style, CRect(0, 0, client.right - buttonWidth, client.bottom), this, kEditId);
    if (CWnd* parent = GetParent()) m_edit.SetFont(parent->GetFont());
    m_edit.SetWindowText(m_strText);
    selectAllAndShow(&m_edit);
    m_edit.SetFocus();
    SetVariablePitchFont(this);
    return FALSE;
}

void CInPlaceEditDialog::OnOK()
{
    m_edit.GetWindowText(m_strText);
    EndDialog(IDOK);
}

CWaitDialog::CWaitDialog(CWnd* parent) : CDialog(IDD_NAV_WAIT, parent)
{
    if (LPCDLGTEMPLATE dialog = NavigatorDialogTemplate(IDD_NAV_WAIT)) CreateIndirect(dialog, parent);
}

BOOL CWaitDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetVariablePitchFont(this);
    CenterWindow();
    return FALSE;
}

} // namespace cnavi
