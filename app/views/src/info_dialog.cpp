// The information dialog: its text exchanged with the static, the icon set at the start.
#include "views/info_dialog.h"

#include "bpres_element_dialogs_ids.h"

CAsiDlgInfo::CAsiDlgInfo(LPCTSTR lpszTexte, CWnd* pParent)
    : CDialog(IDD_INFORMATION, pParent), m_strTexte(lpszTexte ? lpszTexte : "") {}

void CAsiDlgInfo::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_INFORMATION_ICONE, m_icone);
    DDX_Text(pDX, IDC_INFORMATION_TEXTE, m_strTexte);
}

BOOL CAsiDlgInfo::OnInitDialog() {
    CDialog::OnInitDialog();
    m_icone.SetIcon(::LoadIcon(NULL, IDI_INFORMATION));
    return TRUE;
}
