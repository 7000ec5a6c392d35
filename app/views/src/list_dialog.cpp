// The list dialog: each entry is a line "[key] label" carrying its position in the map,
// through which a double click finds the key again.
#include "views/list_dialog.h"

#include "bpres_element_dialogs_ids.h"

BEGIN_MESSAGE_MAP(CAsiDlgChoixListe, CDialog)
    ON_LBN_DBLCLK(IDC_CHOIX_LISTE_LISTE, OnDblClkListe)
END_MESSAGE_MAP()

CAsiDlgChoixListe::CAsiDlgChoixListe(CWnd* pParent) : CDialog(IDD_CHOIX_LISTE, pParent) {}

void CAsiDlgChoixListe::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CHOIX_LISTE_LISTE, m_liste);
}

BOOL CAsiDlgChoixListe::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_CHOIX_LISTE_COURANT, m_strCourant);
    m_entrees.Remplir();
    POSITION position = nullptr;
    m_entrees.GetStartPosition(position);
    while (position) {
        const POSITION celle = position;
        CString cle, libelle;
        m_entrees.GetNextAssoc(position, cle, libelle);
        CString ligne;
        ligne.Format("[%s] %s", (LPCTSTR)cle, (LPCTSTR)libelle);
        const int index = m_liste.AddString(ligne);
        if (index < 0) continue;
        m_liste.SetItemData(index, DWORD_PTR(celle));
        if (ligne == m_strCourant) m_liste.SetCurSel(index);
    }
    return TRUE;
}

void CAsiDlgChoixListe::OnDblClkListe() {
    const int index = m_liste.GetCurSel();
    if (index < 0) return;
    m_liste.GetText(index, m_strCourant);
    SetDlgItemText(IDC_CHOIX_LISTE_COURANT, m_strCourant);
    POSITION position = reinterpret_cast<POSITION>(m_liste.GetItemData(index));
    CString libelle;
    m_entrees.GetNextAssoc(position, m_strCle, libelle);
}
