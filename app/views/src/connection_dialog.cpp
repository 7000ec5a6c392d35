// The connection dialog: the element's connector (or the type's default one) and the
// type's default extension cable; OK holds while the type's rules ask for a part that is
// missing.
#include "views/connection_dialog.h"

#include "bpres_element_dialogs_ids.h"
#include "framework/nls_string.h"
#include "network/asi_data.h"
#include "network/catalogue_info.h"

namespace {

// A copy made by the object's own copy operation; null for null.
CAsiData* copie(const CAsiData* objet) {
    if (!objet) return nullptr;
    CBasicData* clone = objet->Cloner(TRUE);
    auto* donnee = dynamic_cast<CAsiData*>(clone);
    if (!donnee) delete clone;
    return donnee;
}

}  // namespace

CAsiDlgRaccordement::CAsiDlgRaccordement(CWnd* pParent)
    : CDialog(IDD_RACCORDEMENT, pParent), m_pDefauts(nullptr), m_pCadre(nullptr), m_bAvaitConnecteur(FALSE),
      m_wModele(0), m_pConnecteur(nullptr), m_pRallonge(nullptr) {}

CAsiDlgRaccordement::~CAsiDlgRaccordement() {
    delete m_pConnecteur;
    delete m_pRallonge;
}

BOOL CAsiDlgRaccordement::Init(WORD wModele, const CAsiData* pConnecteur) {
    CWnd* principale = AfxGetMainWnd();
    if (!principale) return FALSE;
    m_pCadre = principale;
    m_pDefauts = dynamic_cast<DefautsRaccordement*>(principale);
    m_wModele = wModele;
    delete m_pConnecteur;
    m_pConnecteur = copie(pConnecteur);
    m_bAvaitConnecteur = pConnecteur != nullptr;
    return TRUE;
}

BOOL CAsiDlgRaccordement::UtiliseDefauts() const { return m_pDefauts && m_pDefauts->GetDefaut() == 0; }

CAsiData* CAsiDlgRaccordement::GetConnecteur() const {
    if (UtiliseDefauts()) return m_pDefauts->GetConnecteurParDefaut(m_wModele);
    return copie(m_pConnecteur);
}

CAsiData* CAsiDlgRaccordement::GetRallonge() const {
    if (UtiliseDefauts()) return m_pDefauts->GetRallongeParDefaut(m_wModele);
    return copie(m_pRallonge);
}

void CAsiDlgRaccordement::AfficherLigne(int nControle, const CAsiData* pObjet) {
    CString ligne;
    if (pObjet) {
        CStringArray references;
        pObjet->GetReferences(references);
        for (INT_PTR i = 0; i < references.GetSize(); ++i) ligne += references[i] + " ";
        ligne += pObjet->m_strLibelle;
    }
    SetDlgItemText(nControle, ligne);
}

BOOL CAsiDlgRaccordement::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_pDefauts) {
        if (!m_bAvaitConnecteur) {
            delete m_pConnecteur;
            m_pConnecteur = m_pDefauts->GetConnecteurParDefaut(m_wModele);
        }
        delete m_pRallonge;
        m_pRallonge = m_pDefauts->GetRallongeParDefaut(m_wModele);
    }
    AfficherLigne(IDC_RACCORDEMENT_CONNECTEUR, m_pConnecteur);
    AfficherLigne(IDC_RACCORDEMENT_RALLONGE, m_pRallonge);
    return TRUE;
}

// A rule of 0 asks for the part.
void CAsiDlgRaccordement::OnOK() {
    CInfoCat information;
    if (m_pConnecteur) {
        if (!m_pRallonge && information.GetModeRallonge(m_wModele, m_pConnecteur) == 0) {
            AfxMessageBox(TexteTraduit(IDS_RALLONGE_MANQUANTE), MB_OK);
            return;
        }
    } else if (information.GetModeConnecteur(m_wModele) == 0) {
        AfxMessageBox(TexteTraduit(IDS_CONNECTEUR_MANQUANT), MB_OK);
        return;
    }
    CDialog::OnOK();
}
