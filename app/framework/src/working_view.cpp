// The tab view with logical tabs and a tab history, and the working view over it.
#include "framework/working_view.h"

#include "framework/dezorodo_app.h"
#include "framework/dezorodo_view.h"
#include "framework/frame_messages.h"
#include "framework/framework_document.h"
#include "framework/main_frame.h"
#include "framework/monitor_app.h"
#include "framework/nls_string.h"
#include "framework/pane_classes.h"
#include "framework/upward_services.h"
#include "framework/utilities.h"

#include "bpres_panes_ids.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CCustomTabView, CTabView)

CCustomTabView::CCustomTabView()
    : m_nProchainIdentifiant(0), m_bSouvenir(TRUE), m_nCourant(-1), m_nMemorise(-1), m_nPrecedent(-1) {}

CCustomTabView::~CCustomTabView() = default;

void CCustomTabView::LoadTabTitles(UINT nID) {
    m_astrTitres.RemoveAll();
    SplitString(TexteTraduit(nID), m_astrTitres, '\t');
}

void CCustomTabView::GetTabTitle(int nOnglet, CString& rTitre) {
    rTitre = nOnglet >= 0 && nOnglet < m_astrTitres.GetSize() ? m_astrTitres[nOnglet] : CString();
}

void CCustomTabView::AddPage(int nOnglet, CRuntimeClass* pClasse) {
    if (!pClasse || nOnglet < 0) return;
    CString titre;
    GetTabTitle(nOnglet, titre);
    int largeur = 100;
    if (GetSafeHwnd()) {
        CClientDC dc(this);
        CFont* ancienne = dc.SelectObject(GetFont());
        largeur = std::max(32, int(dc.GetTextExtent(titre).cx) + 10);
        if (ancienne) dc.SelectObject(ancienne);
    }
    CView* page = CTabView::AddPage(pClasse, GetDocument(), titre, FALSE, FALSE, largeur);
    if (!page) return;
    if (m_aPages.GetSize() <= nOnglet) m_aPages.SetSize(nOnglet + 1);
    if (m_awIdentifiants.GetSize() <= nOnglet) {
        INT_PTR avant = m_awIdentifiants.GetSize();
        m_awIdentifiants.SetSize(nOnglet + 1);
        for (INT_PTR i = avant; i < nOnglet; ++i) m_awIdentifiants[i] = 0xFFFF;
    }
    m_aPages[nOnglet] = page;
    m_awIdentifiants[nOnglet] = WORD(m_nProchainIdentifiant++);
    LayoutPages();
}

CView* CCustomTabView::GetView(int nOnglet) const {
    if (nOnglet < 0 || nOnglet >= m_aPages.GetSize()) return nullptr;
    return static_cast<CView*>(m_aPages[nOnglet]);
}

int CCustomTabView::IdentifiantDe(int nOnglet) const {
    if (nOnglet < 0 || nOnglet >= m_awIdentifiants.GetSize() || !GetView(nOnglet)) return -1;
    return m_awIdentifiants[nOnglet];
}

int CCustomTabView::OngletDe(int nIdentifiant) const {
    for (int t = 0; t < m_awIdentifiants.GetSize(); ++t)
        if (GetView(t) && m_awIdentifiants[t] == nIdentifiant) return t;
    return -1;
}

int CCustomTabView::SelectTab(int nOnglet, BOOL bSouvenir, BOOL bDrapeau) {
    m_bSouvenir = bDrapeau;
    int avant = m_nCourant;
    ActivateTab(IdentifiantDe(nOnglet));
    m_nMemorise = bSouvenir ? avant : -1;
    return avant;
}

void CCustomTabView::SelectPage(int nIndex) {
    const BOOL souvenir = m_bSouvenir;
    m_bSouvenir = TRUE;
    ActivateTab(nIndex);
    m_bSouvenir = souvenir;
}

void CCustomTabView::ActivateTab(int nIdentifiant) {
    if (nIdentifiant < 0 || nIdentifiant >= m_nPages) return;
    if (nIdentifiant != m_nCourant) {
        m_nMemorise = -1;
        m_nPrecedent = m_nCourant;
        CTabView::SelectPage(nIdentifiant);
        m_nCourant = nIdentifiant;
        if (m_bSouvenir) OnTabActivated(OngletDe(nIdentifiant));
    }
    m_nCourant = nIdentifiant;
}

void CCustomTabView::RestoreTab() {
    if (m_nMemorise >= 0) ActivateTab(m_nMemorise);
}

void CCustomTabView::ShowTab(int nOnglet, BOOL bMontrer) {
    int identifiant = IdentifiantDe(nOnglet);
    if (identifiant < 0) return;
    if (identifiant == m_nCourant && !bMontrer) ActivateTab(m_nMemorise >= 0 ? m_nMemorise : m_nPrecedent);
    EnablePage(identifiant, bMontrer);
}

void CCustomTabView::OnTabActivated(int) {}

// ---- the working view ----

IMPLEMENT_DYNCREATE(CWorkingView, CCustomTabView)

BEGIN_MESSAGE_MAP(CWorkingView, CCustomTabView)
    ON_REGISTERED_MESSAGE(framework::msgDataMiseAJour, OnDataMiseAJour)
END_MESSAGE_MAP()

namespace {
CDezorodoDoc* documentDe(CView* vue) { return vue ? dynamic_cast<CDezorodoDoc*>(vue->GetDocument()) : nullptr; }

BOOL ongletPermis(int onglet) { return framework::Application().OngletDisponible(onglet); }
} // namespace

CWorkingView::CWorkingView() : m_bInitialise(FALSE), m_bSilencieux(FALSE), m_nCalquesVis(-1) {
    LoadTabTitles(IDS_ONGLETS_TRAVAIL);
}

CWorkingView::~CWorkingView() = default;

void CWorkingView::OnInitialUpdate() {
    CString valeur;
    if (CDezorodoDoc* document = documentDe(this); document && document->GetPropriete("CalquesVis", valeur))
        m_nCalquesVis = std::atol(valeur);
    if (g_pPoliceDefaut) SetFont(g_pPoliceDefaut, TRUE);
    const ClassesPanneaux& classes = ClassesPanneauxPubliees();
    if (ongletPermis(0))
        AddPage(0, classes.pPagePrincipale ? classes.pPagePrincipale : RUNTIME_CLASS(CDezorodoView));
    if (ongletPermis(3)) AddPage(3, RUNTIME_CLASS(CDezorodoView));
    if (ongletPermis(1))
        AddPage(1, classes.pPageReferences ? classes.pPageReferences
                                           : ClassePanneau("CReferencesView", RUNTIME_CLASS(CPageReferencesSimple)));
    if (ongletPermis(2)) AddPage(2, ClassePanneau("CMontageView", RUNTIME_CLASS(CVueMontageSimple)));
    CCustomTabView::OnInitialUpdate();
    ActivateTab(0);
    m_bInitialise = TRUE;
}

void CWorkingView::OnTabActivated(int nOnglet) {
    LONG evenement = nOnglet >= 0 && nOnglet <= 3 ? kEvenementOngletDessin + nOnglet : 0;
    int source = nOnglet == 0 || nOnglet == 2 ? 0 : nOnglet == 3 ? 3 : -1;
    if (auto* dessin = dynamic_cast<CDezorodoView*>(GetView(source)))
        if (auto* principal = dynamic_cast<CMainFrame*>(AfxGetMainWnd())) principal->SetNumeroPage(dessin->GetPage());
    if (!m_bSilencieux) BaoEvenement(kEvenementOngletChange);
    if (m_bInitialise && evenement != 0) BaoEvenement(evenement);
}

void CWorkingView::SetCalquesVis(LONG nValeur) {
    m_nCalquesVis = nValeur;
    BaoEvenement(kEvenementCalquesVis);
}

LRESULT CWorkingView::Imprimer(BOOL bImprimer, LONG nArgument) {
    CView* page = GetPageCourante();
    if (!page) return 0;
    CDezorodoApp* application = GetDezorodoApp();
    if (bImprimer) {
        LONG orientation = 0;
        page->SendMessage(framework::msgSelectionImpression, 1, reinterpret_cast<LPARAM>(&orientation));
        if (orientation != 0 && application) application->SetPrinterOrientation(short(orientation));
        return page->SendMessage(framework::msgSelectionImpression, 8, reinterpret_cast<LPARAM>(&nArgument));
    }
    short orientation = 0;
    if (application) application->GetPrinterOrientation(&orientation);
    page->SendMessage(framework::msgSelectionImpression, 2, LPARAM(orientation));
    return 0;
}

LRESULT CWorkingView::OnDataMiseAJour(WPARAM wParam, LPARAM lParam) {
    for (int onglet : {0, 1})
        if (CView* page = GetView(onglet); page && page->GetSafeHwnd())
            page->SendMessage(framework::msgDataMiseAJour, wParam, lParam);
    return kMessageTraite;
}

void CWorkingView::SetMode(int nMode) {
    if (auto* references = dynamic_cast<CPageReferencesOps*>(GetView(1))) references->SetMode(nMode);
}

LONG CWorkingView::GetCalquesVis() {
    if (CDezorodoDoc* document = documentDe(this)) {
        CString texte;
        texte.Format("%ld", long(m_nCalquesVis));
        document->SetPropriete("CalquesVis", texte);
    }
    return m_nCalquesVis;
}

BOOL CWorkingView::HasReferences() {
    auto* references = dynamic_cast<CPageReferencesOps*>(GetView(1));
    return references ? references->HasReferences() : FALSE;
}

void CWorkingView::ExportRefs(LPCTSTR lpszChemin) {
    if (auto* references = dynamic_cast<CPageReferencesOps*>(GetView(1))) references->ExportRefs(lpszChemin);
}
