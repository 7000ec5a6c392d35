// The AS-i project frame: its pane classes, display mode, product additions, selection
// claims, data updates, what follows the page of the window the user is in (the topology's
// palettes, the page number) and the integrated mode's closing rule.
#include "views/asi_split.h"
#include "views/asi_app.h"
#include "views/asi_main_frame.h"
#include "views/asi_store.h"
#include "views/exchange_dialog.h"
#include "views/asi_working_view.h"
#include "views/topology_palettes.h"

#include "framework/frame_messages.h"
#include "framework/framework_document.h"
#include "framework/pane_classes.h"
#include "network/asi_document.h"
#include "network/catalogue_info.h"
#include "network/data_groups.h"

#include "bpres_ids.h"
#include "bpres_network_ids.h"
#include "tree_drop_effect.h"

namespace views {
UINT msgAsiSelectChange = ::RegisterWindowMessage("#AsiSelectChange");
}  // namespace views

IMPLEMENT_DYNCREATE(CAsiSplit, CSplitFrame)

BEGIN_MESSAGE_MAP(CAsiSplit, CSplitFrame)
    ON_COMMAND(CAsiSplit::kCmdAjouterNonAsi, OnAjouterNonAsi)
    ON_COMMAND(CAsiSplit::kCmdAjouterTiersAsi, OnAjouterTiersAsi)
    ON_COMMAND(CAsiSplit::kCmdAjouterTiersNonAsi, OnAjouterTiersNonAsi)
    ON_COMMAND(CAsiSplit::kCmdAjouterGroupe, OnAjouterGroupe)
    ON_COMMAND(CAsiSplit::kCmdAjouterTiers, OnAjouterTiers)
    ON_COMMAND(CAsiSplit::kCmdLancerDevis, OnLancerDevis)
    ON_COMMAND(CAsiSplit::kCmdArticlesAdditionnels, OnArticlesAdditionnels)
    ON_COMMAND(CAsiSplit::kCmdEchangeAdditionnel, OnEchangeAdditionnel)
    ON_UPDATE_COMMAND_UI(5118, OnUpdateToujoursActif)
    ON_UPDATE_COMMAND_UI(5149, OnUpdateToujoursActif)
    ON_UPDATE_COMMAND_UI(5175, OnUpdateToujoursInactif)
    ON_UPDATE_COMMAND_UI(5148, OnUpdateToujoursInactif)
    ON_REGISTERED_MESSAGE(views::msgBomExport, OnBomExport)
    ON_WM_SYSCOMMAND()
    ON_WM_DESTROY()
    ON_REGISTERED_MESSAGE(views::msgAsiSelectChange, OnAsiSelectChange)
    ON_REGISTERED_MESSAGE(framework::msgDataMiseAJour, OnAsiDataMiseAJour)
END_MESSAGE_MAP()

namespace {
// The drag cursor of drop effect 10 (a valid place in the network tree).
constexpr WORD kCurseurCibleArbre = 383;
constexpr int kTailleTableModeles = 10;
// A "#DataMiseAJour" code of the frame's own.
constexpr WPARAM kCodeAjoutSousDistributeur = 31;
// Kinds of the additional catalogue's choice.
enum : int { kTiersTous = 0, kTiersAsi = 1, kTiersNonAsi = 2 };
// The state query of the consumption page's value.
constexpr int kEtatValeurConso = 6;

CAsiMainFrame* cadrePrincipal() { return dynamic_cast<CAsiMainFrame*>(AfxGetMainWnd()); }
}  // namespace

CAsiSplit::CAsiSplit() : m_mapDonneesModeles(new CMapStringToPtr(kTailleTableModeles)) {
    if (m_awCurseurs.GetSize() <= views::kEffetCibleArbre) m_awCurseurs.SetSize(views::kEffetCibleArbre + 1);
    m_awCurseurs[views::kEffetCibleArbre] = kCurseurCibleArbre;
    if (CAsiMainFrame* principal = cadrePrincipal()) principal->m_bAvertissement = FALSE;
}

CAsiSplit::~CAsiSplit() {
    POSITION position = m_mapDonneesModeles->GetStartPosition();
    while (position) {
        CString cle;
        void* objet = nullptr;
        m_mapDonneesModeles->GetNextAssoc(position, cle, objet);
        delete static_cast<CBasicData*>(objet);
    }
    delete m_mapDonneesModeles;
}

CAsiSplit* CAsiSplit::GetCadreActif() { return dynamic_cast<CAsiSplit*>(GetParentOrActiveFrame(nullptr)); }

void CAsiSplit::DeposerProduit(LPCTSTR lpszCle, CBasicData* pObjet) {
    void* ancien = nullptr;
    if (m_mapDonneesModeles->Lookup(lpszCle, ancien) && ancien != pObjet) delete static_cast<CBasicData*>(ancien);
    m_mapDonneesModeles->SetAt(lpszCle, pObjet);
}

CBasicData* CAsiSplit::ChercherProduit(LPCTSTR lpszCle) const {
    void* objet = nullptr;
    return m_mapDonneesModeles->Lookup(lpszCle, objet) ? static_cast<CBasicData*>(objet) : nullptr;
}

BOOL CAsiSplit::PreCreateWindow(CREATESTRUCT& cs) { return CSplitFrame::PreCreateWindow(cs) ? TRUE : FALSE; }

// ---- panes ----

CRuntimeClass* CAsiSplit::GetStoreViewClass() { return RUNTIME_CLASS(CAsiMagView); }
CRuntimeClass* CAsiSplit::GetWorkingViewClass() { return RUNTIME_CLASS(CAsiWorkingView); }
CRuntimeClass* CAsiSplit::GetStorePaneClass() { return RUNTIME_CLASS(CAsiMagasin); }
CRuntimeClass* CAsiSplit::GetReferencesPageClass() { return ClassePanneau("CAsiRefsView", nullptr); }

CAsiWorkingView* CAsiSplit::GetAsiWorkingView() { return dynamic_cast<CAsiWorkingView*>(GetWorkingView()); }

void CAsiSplit::SetModeAffichage(int nMode) {
    CSplitFrame::SetMode(nMode);
    CAsiApp* app = GetAsiApp();
    if (CAsiApp::GetSwiftquoteMode() != 1 || !app || !app->GetOptionB()) return;
    CWnd* principal = AfxGetMainWnd();
    CMenu* menu = principal ? principal->GetMenu() : nullptr;
    if (!menu) return;
    menu->ModifyMenu(kCmdLancerDevis, MF_BYCOMMAND | MF_GRAYED | MF_STRING, kCmdLancerDevis, "");
    principal->SetMenu(menu);
}

BOOL CAsiSplit::GetEtat(LONG* pValeur, int nType) {
    if (nType != kEtatValeurConso || !pValeur) return FALSE;
    CAsiWorkingView* travail = GetAsiWorkingView();
    *pValeur = travail ? travail->GetValeurConso() : 0;
    return TRUE;
}

// ---- products ----

void CAsiSplit::ajouterChoix(int nReponse, CObArray& objets) {
    if (nReponse != 0) {
        for (INT_PTR i = 0; i < objets.GetSize(); ++i) delete objets[i];
        return;
    }
    if (objets.GetSize() > 0) SendMessage(framework::msgDataMiseAJour, 2, reinterpret_cast<LPARAM>(&objets));
}

void CAsiSplit::OnAjouterNonAsi() {
    if (!CInfoCat::IsNavigateurDisponible()) {
        AfxMessageBox(IDS_CATALOGUE_NON_CONNECTE, MB_OK);
        return;
    }
    CObArray objets;
    int reponse = CInfoCat::ChoisirProduitsNavigateur(objets, kTypeNonAsi, TRUE);
    ajouterChoix(reponse, objets);
}

void CAsiSplit::OnAjouterTiersAsi() {
    CObArray objets;
    int reponse = CInfoCat::AjouterProduitsTiers(kTiersAsi, objets);
    ajouterChoix(reponse, objets);
}

void CAsiSplit::OnAjouterTiersNonAsi() {
    CObArray objets;
    int reponse = CInfoCat::AjouterProduitsTiers(kTiersNonAsi, objets);
    ajouterChoix(reponse, objets);
}

void CAsiSplit::OnAjouterTiers() {
    CObArray objets;
    int reponse = CInfoCat::AjouterProduitsTiers(kTiersTous, objets);
    ajouterChoix(reponse, objets);
}

void CAsiSplit::OnAjouterGroupe() { AjouterParNom(""); }

void CAsiSplit::OnArticlesAdditionnels() { CInfoCat::AdministrerArticles(); }

void CAsiSplit::OnEchangeAdditionnel() {
    CAsiDlgEchangeAdditionnel dialogue(this);
    dialogue.DoModal();
}

void CAsiSplit::AjouterParNom(LPCTSTR lpszNom) {
    CString nom = lpszNom ? lpszNom : "";
    if (nom == "ASI TIERS") return OnAjouterTiersAsi();
    if (nom == "NON ASI") return OnAjouterNonAsi();
    if (nom == "NON ASI TIERS") return OnAjouterTiersNonAsi();
    auto* document = dynamic_cast<CAsiDoc*>(GetFrameDocument());
    CChoixModeleDlg dialogue(this);
    if (nom.IsEmpty()) {
        CStringArray cles;
        CInfoCat::GetClesGroupes(cles);
        for (INT_PTR i = 0; i < cles.GetSize(); ++i)
            dialogue.AjouterGroupe(document ? document->GetGroupe(cles[i]) : nullptr);
    } else {
        dialogue.AjouterGroupe(document ? document->GetGroupe(nom) : nullptr);
    }
    if (dialogue.DoModal() != IDOK) {
        for (INT_PTR i = 0; i < dialogue.m_aDonnees.GetSize(); ++i) delete dialogue.m_aDonnees[i];
        return;
    }
    CObArray objets;
    objets.Copy(dialogue.m_aDonnees);
    dialogue.m_aDonnees.RemoveAll();
    ajouterChoix(0, objets);
}

void CAsiSplit::OnUpdateToujoursActif(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
void CAsiSplit::OnUpdateToujoursInactif(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }

// ---- messages ----

// The bill of materials is the working view's to write.
LRESULT CAsiSplit::OnBomExport(WPARAM, LPARAM) { return 0; }

void CAsiSplit::OnSysCommand(UINT nID, LPARAM lParam) {
    CDezorodoApp* app = GetDezorodoApp();
    if ((nID & 0xFFF0) == SC_CLOSE && app && app->EstModeIntegre()) return;
    CSplitFrame::OnSysCommand(nID, lParam);
}

void CAsiSplit::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd) {
    CSplitFrame::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
    if (!bActivate) return;
    if (CAsiWorkingView* travail = GetAsiWorkingView()) travail->suivrePage();
}

// The window going is the last project window when no other is active in its place (the
// next one is activated before this one is destroyed).
void CAsiSplit::OnDestroy() {
    auto* principal = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    CMDIChildWnd* active = principal ? principal->MDIGetActive() : nullptr;
    if (!active || active == this) {
        views::MontrerPalettesTopologie(FALSE);
        if (auto* cadre = dynamic_cast<CMainFrame*>(principal)) cadre->SetNumeroPage(0);
    }
    CSplitFrame::OnDestroy();
}

LRESULT CAsiSplit::OnAsiSelectChange(WPARAM wParam, LPARAM lParam) {
    if (wParam == 1) m_selection.SetOwner(reinterpret_cast<CWnd*>(lParam), 0);
    return kMessageTraite;
}

LRESULT CAsiSplit::OnAsiDataMiseAJour(WPARAM wParam, LPARAM lParam) {
    if (wParam == kCodeAjoutSousDistributeur && lParam)
        if (CDezorodoDoc* document = GetFrameDocument())
            document->NumeroterDonnees(reinterpret_cast<CBasicData*>(lParam), FALSE, FALSE);
    return CSplitFrame::OnDataMiseAJour(wParam, lParam);
}
