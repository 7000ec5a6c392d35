// The options' electronic catalogue page: the navigator task, shown as "[key] label",
// chosen among the installed catalogue tasks and written into the catalogue information.
#include "views/options_sheet.h"

#include "views/asi_app.h"
#include "views/catalogue_task_list.h"
#include "views/list_dialog.h"

#include "framework/nls_string.h"
#include "network/catalogue_info.h"

#include "bpres_options_ids.h"

IMPLEMENT_DYNCREATE(CAsiOptECat, CPropertyPage)

BEGIN_MESSAGE_MAP(CAsiOptECat, CPropertyPage)
    ON_BN_CLICKED(IDC_OPT_CHOISIR_TACHE, OnChoisirTache)
END_MESSAGE_MAP()

namespace {
CString cheminIni(LPCTSTR cle) {
    CString chemin;
    CAsiApp::GetIniPathname(cle, chemin);
    return chemin;
}
}  // namespace

void views::EcrireTacheNavigation(LPCTSTR lpszCle) {
    const CString infoCat = cheminIni("InfoCat");
    ::WritePrivateProfileString("TACHE", "CNAVI", lpszCle, infoCat);
    CInfoCat::Init(infoCat, cheminIni("InfoCatAdd"));
}

CAsiOptECat::CAsiOptECat() : CPropertyPage(IDD_OPTIONS_CATALOGUE) {}

CAsiOptECat::~CAsiOptECat() = default;

CString CAsiOptECat::GetCleEffective() const {
    if (!m_strCle.IsEmpty() || m_strTexte.Left(1) != "[") return m_strCle;
    const int fin = m_strTexte.Find(']');
    return fin > 1 ? m_strTexte.Mid(1, fin - 1) : CString();
}

BOOL CAsiOptECat::OnInitDialog() {
    EnableToolTips(TRUE);
    if (m_strTexte.IsEmpty()) {
        if (CInfoCat::IsNavigateurDisponible()) {
            char cle[64] = "";
            ::GetPrivateProfileString("TACHE", "CNAVI", "", cle, sizeof cle, cheminIni("InfoCat"));
            CListeTachesCatalogue taches;
            taches.Remplir();
            CString libelle;
            if (taches.Lookup(cle, libelle)) {
                m_strCle = m_strCleSauvee = cle;
                m_strTexte.Format("[%s] %s", cle, (LPCTSTR)libelle);
                m_strTexteSauve = m_strTexte;
            } else {
                AfxMessageBox(TexteTraduit(IDS_OPTIONS_TACHE_INCONNUE), MB_OK);
            }
        } else {
            AfxMessageBox(TexteTraduit(IDS_OPTIONS_CATALOGUE_ABSENT), MB_OK);
        }
    }
    SetDlgItemText(IDC_OPT_TACHE, m_strTexte);
    m_strTexteSauve = m_strTexte;
    m_strCleSauvee = m_strCle;
    return CPropertyPage::OnInitDialog();
}

void CAsiOptECat::OnChoisirTache() { ChoisirTache(); }

void CAsiOptECat::ChoisirTache() {
    CAsiDlgChoixListe dialogue;
    dialogue.m_strCourant = m_strTexte;
    if (dialogue.DoModal() == IDOK) {
        SetDlgItemText(IDC_OPT_TACHE, dialogue.m_strCourant);
        m_strTexte = dialogue.m_strCourant;
        m_strCle = dialogue.m_strCle;
    }
    SetModified(TRUE);
}

BOOL CAsiOptECat::OnSetActive() { return CPropertyPage::OnSetActive(); }

void CAsiOptECat::OnOK() {
    const CString cle = GetCleEffective();
    if (m_strTexte.IsEmpty() || cle.IsEmpty()) return;
    views::EcrireTacheNavigation(cle);
}

void CAsiOptECat::OnReset() {
    m_strTexte = m_strTexteSauve;
    m_strCle = m_strCleSauvee;
}

void CAsiOptECat::SerializeOptions(CArchive& ar) {
    if (ar.IsStoring()) {
        OnOK();
        ar << m_strTexte;
    } else {
        ar >> m_strTexte;
    }
}
