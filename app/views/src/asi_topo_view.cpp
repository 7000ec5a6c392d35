// The topology view: products dropped from the store become the placing tool's next
// symbol, data objects that leave the network lose their symbols, and the Control and Alt
// keys stay out of the interaction engine while symbols are selected.
#include "views/asi_topo_view.h"
#include "views/asi_split.h"

#include "dlgwatch/dlgwatch.h"
#include "drawdocs/doc_names.h"
#include "framework/monitor_app.h"
#include "network/asi_data.h"
#include "framework/upward_services.h"
#include "network/topology_document.h"
#include "active_topology.h"

IMPLEMENT_DYNCREATE(CAsiTopoView, CDezorodoView)

BEGIN_MESSAGE_MAP(CAsiTopoView, CDezorodoView)
    ON_WM_KEYDOWN()
    ON_WM_SYSKEYDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDOWN()
    ON_REGISTERED_MESSAGE(framework::msgDragEnter, OnDragEnter)
    ON_REGISTERED_MESSAGE(framework::msgDragMove, OnDragMove)
    ON_REGISTERED_MESSAGE(framework::msgDragLeave, OnDragLeave)
    ON_REGISTERED_MESSAGE(framework::msgDragDone, OnDragDone)
    ON_REGISTERED_MESSAGE(framework::msgDataMiseAJour, OnDataMiseAJour)
    ON_UPDATE_COMMAND_UI(5148, OnUpdateToujoursActif)
    ON_UPDATE_COMMAND_UI(5109, OnUpdateToujoursInactif)
END_MESSAGE_MAP()

namespace {
constexpr short kEffetPlacement = 1;
constexpr UINT kToucheControle = VK_CONTROL;
constexpr UINT kToucheAlt = VK_MENU;
// Bit of the engine's state flags under which the Control key is the engine's own.
constexpr LONG kEtatControleMoteur = 8;
// The symbol library folder among the configuration's paths.
constexpr int kCheminSymboles = 6;

bool symbolesSelectionnes() {
    CAsiDocFolio* topologie = views::topologieCourante();
    return topologie && !topologie->IsSelectionSansSymbole();
}

// The parent placed instead of a dragged object: an element of a type that stands for its
// products (a group of the store or the connection group is no element).
bool parentPlaceALaPlace(const CBasicData* parent) {
    if (!parent || !parent->IsKindOf(RUNTIME_CLASS(CAsiData))) return false;
    switch (parent->m_nType) {
    case kTypeAsiTiers: case kTypeNonAsi: case kTypeNonAsiTiers:
    case 15: case 16: case 17:
        return false;
    default:
        return true;
    }
}
}  // namespace

CAsiTopoView::CAsiTopoView() : m_pGlisser(nullptr) {}
CAsiTopoView::~CAsiTopoView() = default;

void CAsiTopoView::DevenirProprietaireSelection() {
    if (CWnd* cadre = GetParentFrame()) cadre->SendMessage(views::msgAsiSelectChange, 1, reinterpret_cast<LPARAM>(this));
}

// ---- drops from the store ----

LRESULT CAsiTopoView::OnDragEnter(WPARAM, LPARAM lParam) {
    auto* glisse = reinterpret_cast<CDragData*>(lParam);
    if (!glisse) return 0;
    CObject* premier = nullptr;
    glisse->GetObject(0, &premier);
    // The record is also the drawing view's, which the grammar's drop asks the framework
    // for ("ApminGetDragData").
    m_pGlisser = glisse;
    m_pGlisse = glisse;
    auto* donnee = dynamic_cast<CAsiData*>(premier);
    if (!donnee) return 0;
    if (parentPlaceALaPlace(donnee->m_pParent)) donnee = static_cast<CAsiData*>(donnee->m_pParent);

    CString symbole, fichier;
    donnee->GetNomSymbole(symbole);
    if (symbole.IsEmpty() || !CBasicData::GetFichierSymbole(symbole, fichier)) return 0;
    CStringArray references;
    donnee->GetReferences(references);
    CString texte;
    for (INT_PTR i = 0; i < references.GetSize(); ++i) texte += references[i] + " ";
    CString dossier;
    framework::Configuration().GetPath(kCheminSymboles, dossier);
    CAsiDocFolio::SetSymboleAPlacer(dossier, fichier, symbole, texte);
    CAsiDocFolio::SetDataAPlacer(donnee);

    glisse->SetDropEffect(kEffetPlacement);
    BaoEvenement(kEvenementPlacement);
    // The placing tool takes a click near the work rectangle's lower left corner.
    const RECT& travail = GetDocumentMoniteur()->m_rectTravail;
    CPoint point(travail.left + kDecalageDepot, travail.bottom + kDecalageDepot);
    {
        CClientDC dc(this);
        OnPrepareDC(&dc);
        dc.LPtoDP(&point);
    }
    BaoSetAjustementGrille(1);
    OnLButtonDown(0, point);
    BaoSetAjustementGrille(0);
    return kMessageTraite;
}

LRESULT CAsiTopoView::OnDragMove(WPARAM, LPARAM lParam) {
    if (auto* glisse = reinterpret_cast<CDragData*>(lParam)) glisse->SetDropEffect(kEffetPlacement);
    return kMessageTraite;
}

LRESULT CAsiTopoView::OnDragLeave(WPARAM, LPARAM) {
    m_pGlisser = nullptr;
    m_pGlisse = nullptr;
    return kMessageTraite;
}

LRESULT CAsiTopoView::OnDragDone(WPARAM, LPARAM) { return kMessageTraite; }

// ---- data updates ----

LRESULT CAsiTopoView::OnDataMiseAJour(WPARAM wParam, LPARAM lParam) {
    switch (wParam) {
    case 3: case 103: {
        auto* donnee = dynamic_cast<CAsiData*>(reinterpret_cast<CObject*>(lParam));
        CAsiDocFolio::SetDataAPlacer(donnee);
        if (CAsiDocFolio* topologie = views::topologieCourante(); topologie && donnee) topologie->SupprimerSymboleTopo(donnee);
        return kMessageTraite;
    }
    case 4: case 104: {
        const auto* objets = reinterpret_cast<const CObArray*>(lParam);
        CPtrArray liste;
        for (INT_PTR i = 0; objets && i < objets->GetSize(); ++i) liste.Add((*objets)[i]);
        CAsiDocFolio::SetDatasASupprimer(liste);
        if (CAsiDocFolio* topologie = views::topologieCourante()) topologie->SupprimerSymbolesTopo();
        return kMessageTraite;
    }
    case 8: case 11: case 12: case 108: case 111: case 112:
        return kMessageTraite;
    default:
        return 0;
    }
}

// ---- keys and mouse ----

void CAsiTopoView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == kToucheControle && symbolesSelectionnes() && MO_GetHwnd() == m_hWnd &&
        !(BaoEtatControle() & kEtatControleMoteur))
        return;
    CDezorodoView::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CAsiTopoView::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == kToucheAlt) return;
    CDezorodoView::OnSysKeyDown(nChar, nRepCnt, nFlags);
}

void CAsiTopoView::OnMouseMove(UINT nFlags, CPoint point) {
    if (m_bSuiviSouris && (nFlags & MK_CONTROL) && symbolesSelectionnes()) nFlags = 0;
    CDezorodoView::OnMouseMove(nFlags, point);
}

void CAsiTopoView::OnLButtonDown(UINT nFlags, CPoint point) {
    BaoSetAjustementGrille(1);
    CDezorodoView::OnLButtonDown(nFlags, point);
}

void CAsiTopoView::OnLButtonUp(UINT nFlags, CPoint point) {
    if (CDragData* glisse = m_pGlisser) {
        m_pGlisser = nullptr;
        m_pGlisse = nullptr;
        glisse->EndDrag(this);
    }
    CDezorodoView::OnLButtonUp(nFlags, point);
}

void CAsiTopoView::OnUpdateToujoursActif(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
void CAsiTopoView::OnUpdateToujoursInactif(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }

void CAsiTopoView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    // The monitor view's printing maps the whole work rectangle to the page; the framework
    // drawing view would then move it to one quarter of a plan of four pages.
    if (pDC && pDC->IsPrinting())
        CBaoViewMoniteur::OnPrepareDC(pDC, pInfo);
    else
        CDezorodoView::OnPrepareDC(pDC, pInfo);
}
