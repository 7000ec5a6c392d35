// The AS-i working view: its pages, their order, the page-change events and the topology
// page's palettes, the relay of data updates and of the bill-of-materials request.
#include "views/asi_working_view.h"
#include "views/asi_arbre_view.h"
#include "views/asi_split.h"
#include "views/asi_topo_view.h"
#include "views/topology_palettes.h"

#include "framework/frame_messages.h"
#include "framework/main_frame.h"
#include "framework/monitor_app.h"
#include "framework/pane_classes.h"
#include "network/configuration.h"
#include "network/consumption_view.h"
#include "network/topology_document.h"
#include "drawdocs/doc_names.h"

#include "bpres_ids.h"
#include "active_topology.h"

IMPLEMENT_DYNCREATE(CAsiWorkingView, CWorkingView)

BEGIN_MESSAGE_MAP(CAsiWorkingView, CWorkingView)
    ON_REGISTERED_MESSAGE(framework::msgDataMiseAJour, OnAsiDataMiseAJour)
    ON_REGISTERED_MESSAGE(views::msgBomExport, OnBomExport)
END_MESSAGE_MAP()

namespace {
// The events of the pages: the topology, references and tree pages have their own, the
// consumption and system pages share one.
enum : LONG { kEvenementTopologie = 5114, kEvenementReferences = 5115, kEvenementArbre = 5116, kEvenementGrilles = 5130 };
// The item of the main window's default menu greyed once a project is shown.
constexpr UINT kCommandeDevis = CAsiSplit::kCmdLancerDevis;

}  // namespace

CAsiWorkingView::CAsiWorkingView() = default;
CAsiWorkingView::~CAsiWorkingView() = default;

LONG CAsiWorkingView::EvenementPage(int nOnglet) {
    switch (nOnglet) {
    case kPageTopologie: return kEvenementTopologie;
    case kPageReferences: return kEvenementReferences;
    case kPageArbre: return kEvenementArbre;
    case kPageConso:
    case kPageSysteme: return kEvenementGrilles;
    default: return 0;
    }
}

CRuntimeClass* CAsiWorkingView::classePage(int nOnglet) {
    const ClassesPanneaux& classes = ClassesPanneauxPubliees();
    switch (nOnglet) {
    case kPageTopologie: return classes.pPagePrincipale ? classes.pPagePrincipale : RUNTIME_CLASS(CAsiTopoView);
    case kPageReferences: return classes.pPageReferences ? classes.pPageReferences : ClassePanneau("CAsiRefsView", nullptr);
    case kPageArbre: return RUNTIME_CLASS(CAsiArbreView);
    case kPageConso: return RUNTIME_CLASS(CAsiConsoView);
    case kPageSysteme: return ClassePanneau("CAsiSystView", nullptr);
    default: return nullptr;
    }
}

void CAsiWorkingView::OnInitialUpdate() {
    if (CFont* police = CConfiguration::GetDefaultFont()) SetFont(police, TRUE);
    for (int onglet : kOrdrePages)
        if (CRuntimeClass* classe = classePage(onglet)) AddPage(onglet, classe);
    CCustomTabView::OnInitialUpdate();
    SelectPage(m_nCourant >= 0 ? m_nCourant : 0);
    m_bInitialise = TRUE;
    // Once a project is shown, the hand-over of the main window's default menu is greyed.
    if (auto* principal = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()); principal && principal->m_hMenuDefault)
        ::EnableMenuItem(principal->m_hMenuDefault, kCommandeDevis, MF_BYCOMMAND | MF_GRAYED);
}

void CAsiWorkingView::OnDraw(CDC* pDC) {
    if (m_bInitialise) CTabView::OnDraw(pDC);
}

void CAsiWorkingView::quitterTopologie() {
    if (m_nCourant < 0 || m_nCourant != IdentifiantDe(kPageTopologie)) return;
    if (CAsiDocFolio* topologie = views::topologieCourante()) topologie->ViderSelection();
}

// The topology page's palettes show with it, whether a tab, a menu command or the
// grammar chose the page.
void CAsiWorkingView::suivrePalettes() {
    views::MontrerPalettesTopologie(m_nCourant >= 0 && m_nCourant == IdentifiantDe(kPageTopologie));
}

int CAsiWorkingView::SelectTab(int nOnglet, BOOL bSouvenir, BOOL bDrapeau) {
    quitterTopologie();
    const int avant = CWorkingView::SelectTab(nOnglet, bSouvenir, bDrapeau);
    suivrePalettes();
    return avant;
}

void CAsiWorkingView::SelectPage(int nIndex) {
    quitterTopologie();
    CWorkingView::SelectPage(nIndex);
    suivrePalettes();
}

void CAsiWorkingView::afficherNumeroPage(int nOnglet) {
    if (auto* principal = dynamic_cast<CMainFrame*>(AfxGetMainWnd())) {
        auto* topologie = nOnglet == kPageTopologie ? dynamic_cast<CDezorodoView*>(GetView(kPageTopologie)) : nullptr;
        principal->SetNumeroPage(topologie ? topologie->GetPage() : 0);
    }
}

void CAsiWorkingView::suivrePage() {
    suivrePalettes();
    afficherNumeroPage(OngletDe(m_nCourant));
}

void CAsiWorkingView::OnTabActivated(int nOnglet) {
    LONG evenement = EvenementPage(nOnglet);
    afficherNumeroPage(nOnglet);
    BaoEvenement(kEvenementOngletChange);
    if (m_bInitialise && evenement != 0) BaoEvenement(evenement);
}

LONG CAsiWorkingView::GetValeurConso() {
    auto* conso = dynamic_cast<CAsiConsoView*>(GetView(kPageConso));
    return conso ? conso->GetNombreSegments() : 0;
}

void CAsiWorkingView::ExporterConso(LPCTSTR lpszChemin) {
    if (auto* conso = dynamic_cast<CAsiConsoView*>(GetView(kPageConso))) conso->ExporterConso(lpszChemin);
}

LRESULT CAsiWorkingView::OnAsiDataMiseAJour(WPARAM wParam, LPARAM lParam) {
    for (int onglet : kOrdreMiseAJour)
        if (CView* page = GetView(onglet); page && page->GetSafeHwnd())
            page->SendMessage(framework::msgDataMiseAJour, wParam, lParam);
    return kMessageTraite;
}

LRESULT CAsiWorkingView::OnBomExport(WPARAM wParam, LPARAM lParam) {
    CView* references = GetView(kPageReferences);
    return references && references->GetSafeHwnd() ? references->SendMessage(views::msgBomExport, wParam, lParam) : 0;
}
