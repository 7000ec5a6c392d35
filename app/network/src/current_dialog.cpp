// The current entry dialog: its edit exchanged with the text, at most five characters.
#include "network/current_dialog.h"

#include "bpres_network_ids.h"

CAsiDlgSaisieCourant::CAsiDlgSaisieCourant(CWnd* parent) : CDialog(IDD_SAISIE_COURANT, parent) {}

void CAsiDlgSaisieCourant::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SAISIE_COURANT, m_strCourant);
    DDV_MaxChars(pDX, m_strCourant, 5);
}
