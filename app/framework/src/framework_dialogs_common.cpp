// The opening every framework dialog goes through.
#include "framework_dialogs_common.h"

void SetFontOnControls(CWnd* dialog, CFont* font) {
    if (!font) return;
    for (CWnd* child = dialog->GetWindow(GW_CHILD); child; child = child->GetNextWindow()) child->SetFont(font);
}

void OpenTranslatedDialog(CNlsDialog* dialog, CFont* font) {
    dialog->CDialog::OnInitDialog();
    dialog->Traduire();
    SetFontOnControls(dialog, font);
    dialog->CenterWindow();
}

// Controls are reached through their messages: the window object a dialog answers for a
// control is a plain CWnd, not one of the control classes.
CString ListBoxText(CWnd* dialog, int id, int index) {
    LRESULT length = dialog->SendDlgItemMessage(id, LB_GETTEXTLEN, WPARAM(index), 0);
    if (length < 0) return CString();
    CString text;
    dialog->SendDlgItemMessage(id, LB_GETTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text.GetBuffer(int(length) + 1)));
    text.ReleaseBuffer();
    return text;
}

CString ComboBoxText(CWnd* dialog, int id, int index) {
    LRESULT length = dialog->SendDlgItemMessage(id, CB_GETLBTEXTLEN, WPARAM(index), 0);
    if (length < 0) return CString();
    CString text;
    dialog->SendDlgItemMessage(id, CB_GETLBTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text.GetBuffer(int(length) + 1)));
    text.ReleaseBuffer();
    return text;
}
