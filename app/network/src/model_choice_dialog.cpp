// The model choice: the groups offered in a combo box, the selected group's models from
// the catalogue model tree in a large-icon list, the chosen model's data objects made on
// OK (the dialog stays open when they cannot be made).
#include "dialog_control.h"
#include "bpres_network_doc_ids.h"
#include "network/catalogue_info.h"
#include "network/data_groups.h"

BEGIN_MESSAGE_MAP(CChoixModeleDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_CHOIX_MODELE_GROUPES, OnChangerGroupe)
    ON_NOTIFY(NM_DBLCLK, IDC_CHOIX_MODELE_LISTE, OnDoubleClicModele)
END_MESSAGE_MAP()

CChoixModeleDlg::CChoixModeleDlg(CWnd* parent) : CDialog(IDD_CHOIX_MODELE, parent) {}

CChoixModeleDlg::~CChoixModeleDlg() {
    delete m_pImages;
    m_aGroupes.RemoveAll();
    m_aDonnees.RemoveAll();
}

CString CChoixModeleDlg::familleGroupe(int index) const {
    CString family;
    if (index >= 0 && index < m_aGroupes.GetSize() && m_aGroupes[index])
        static_cast<CBasicData*>(m_aGroupes[index])->GetFamille(family);
    return family;
}

int CChoixModeleDlg::DoModal() {
    if (m_aGroupes.GetSize() == 1) {
        if (!m_aGroupes[0]) return IDCANCEL;
        const CString family = familleGroupe(0);
        const CInfoCat::ModeleGroupe* models = CInfoCat::GetModelesGroupe(family);
        if (!models) return IDCANCEL;
        if (!models->m_pSuivant) {
            m_nModele = models->m_nId;
            m_strGroupe = family;
            return CInfoCat::CreerDonneesModele(family, m_nModele, m_aDonnees, nullptr, 0) == 0 ? IDOK : IDCANCEL;
        }
    }
    return CDialog::DoModal();
}

BOOL CChoixModeleDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    delete m_pImages;
    m_pImages = new CImageList;
    m_pImages->Create(32, 32, TRUE, 2, 4);
    if (CWinApp* app = AfxGetApp()) m_pImages->Add(app->LoadIcon(IDI_CHOIX_MODELE));
    network::ControleDialogue<CListCtrl> listControle(*this, IDC_CHOIX_MODELE_LISTE);
    network::ControleDialogue<CComboBox> comboControle(*this, IDC_CHOIX_MODELE_GROUPES);
    if (CListCtrl* list = listControle.get()) list->SetImageList(m_pImages, LVSIL_NORMAL);
    if (CComboBox* combo = comboControle.get()) {
        combo->ResetContent();
        for (int i = 0; i < m_aGroupes.GetSize(); ++i) {
            CString name;
            if (m_aGroupes[i]) static_cast<CBasicData*>(m_aGroupes[i])->GetLibelleAffiche(name);
            combo->AddString(name);
        }
        combo->SetCurSel(0);
    }
    if (m_aGroupes.GetSize() > 0) remplirModeles(familleGroupe(0));
    return TRUE;
}

// The first model lands at position 0, each later one at position 1.
void CChoixModeleDlg::remplirModeles(LPCTSTR family) {
    network::ControleDialogue<CListCtrl> listControle(*this, IDC_CHOIX_MODELE_LISTE);
    CListCtrl* list = listControle.get();
    if (!list) return;
    list->DeleteAllItems();
    for (const CInfoCat::ModeleGroupe* m = CInfoCat::GetModelesGroupe(family); m; m = m->m_pSuivant) {
        const int item = list->InsertItem(1, m->m_strNom, 0);
        list->SetItemData(item, m->m_nId);
    }
    list->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CChoixModeleDlg::OnChangerGroupe() {
    network::ControleDialogue<CComboBox> comboControle(*this, IDC_CHOIX_MODELE_GROUPES);
    CComboBox* combo = comboControle.get();
    if (!combo) return;
    const CString family = familleGroupe(combo->GetCurSel());
    if (!family.IsEmpty()) remplirModeles(family);
}

void CChoixModeleDlg::OnDoubleClicModele(NMHDR*, LRESULT* result) {
    if (result) *result = 0;
    OnOK();
}

void CChoixModeleDlg::OnOK() {
    network::ControleDialogue<CComboBox> comboControle(*this, IDC_CHOIX_MODELE_GROUPES);
    CComboBox* combo = comboControle.get();
    network::ControleDialogue<CListCtrl> listControle(*this, IDC_CHOIX_MODELE_LISTE);
    CListCtrl* list = listControle.get();
    m_strGroupe = familleGroupe(combo ? combo->GetCurSel() : -1);
    const int selected = list ? list->GetNextItem(-1, LVNI_SELECTED) : -1;
    if (selected < 0) return;
    m_nModele = WORD(list->GetItemData(selected));
    if (CInfoCat::CreerDonneesModele(m_strGroupe, m_nModele, m_aDonnees, nullptr, 0) == 0) EndDialog(IDOK);
}
