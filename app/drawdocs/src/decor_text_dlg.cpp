#include "drawdocs/decor_dialogs.h"

#include <bpres_drawdocs_decor_ids.h>
#include <bpres_drawdocs_ids.h>

namespace {

constexpr int kMaxText = 249;

} // namespace

CDecorTextDlg::CDecorTextDlg(CWnd* parent) : CDialog("DECOR_DLGTEXT", parent) {}

BOOL CDecorTextDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    SetDlgItemText(IDC_DECOR_TEXT, m_strText);
    SendDlgItemMessage(IDC_DECOR_TEXT, EM_LIMITTEXT, kMaxText, 0);
    SendDlgItemMessage(IDC_DECOR_TEXT, EM_SETSEL, 0, -1);
    SendDlgItemMessage(IDC_DECOR_TEXT, EM_SCROLLCARET, 0, 0);
    CString title;
    title.LoadString(m_strText.IsEmpty() ? IDS_DECOR_TEXT_NEW : IDS_DECOR_TEXT_EDIT);
    SetWindowText(title);
    return TRUE;
}

void CDecorTextDlg::OnOK() {
    GetDlgItemText(IDC_DECOR_TEXT, m_strText);
    EndDialog(IDOK);
}
