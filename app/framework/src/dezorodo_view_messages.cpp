// The drawing view's registered messages: drawings dragged from the store, the data update,
// and its answers as the owner of the frame's selection.
#include "framework/dezorodo_view.h"

#include "framework/monitor_app.h"
#include "framework/network_objects.h"

#include "sketch/sketch.h"

#include <cstdlib>

BEGIN_MESSAGE_MAP(CDezorodoView, CBaoViewMoniteur)
    ON_WM_PAINT()
    ON_WM_KEYDOWN()
    ON_WM_SYSKEYDOWN()
    ON_WM_CHAR()
    ON_WM_RBUTTONUP()
    ON_REGISTERED_MESSAGE(framework::msgDragEnter, OnDragEnter)
    ON_REGISTERED_MESSAGE(framework::msgDragMove, OnDragMove)
    ON_REGISTERED_MESSAGE(framework::msgDragLeave, OnDragLeave)
    ON_REGISTERED_MESSAGE(framework::msgDragDone, OnDragDone)
    ON_REGISTERED_MESSAGE(framework::msgDataMiseAJour, OnDataMiseAJour)
    ON_REGISTERED_MESSAGE(framework::msgSelectionInterroge, OnSelectionInterroge)
    ON_REGISTERED_MESSAGE(framework::msgSelectionColler, OnSelectionColler)
    ON_REGISTERED_MESSAGE(framework::msgSelectionImpression, OnSelectionImpression)
    ON_REGISTERED_MESSAGE(framework::msgSelectionChange, OnSelectionChange)
    ON_REGISTERED_MESSAGE(framework::msgSelectionEdition, OnSelectionEdition)
END_MESSAGE_MAP()

namespace {
CDragData* glisse(LPARAM lParam) { return reinterpret_cast<CDragData*>(lParam); }
} // namespace

// Drag and drop of drawings out of the store.

LRESULT CDezorodoView::OnDragEnter(WPARAM, LPARAM lParam) {
    CDragData* donnees = glisse(lParam);
    SetRectEmpty(&m_rcDepot);
    if (!donnees) return kMessageTraite;
    BOOL accepte = donnees->GetFlags() == kGlisseMagasin && donnees->GetDessin() != 0 &&
                   EG_VerifySketch(donnees->GetDessin()) == 0;
    if (accepte) {
        m_pGlisse = donnees;
        m_hDessinGlisse = donnees->GetDessin();
        RECT compact{0, 0, 0, 0};
        EG_GetRectCompact(m_hDessinGlisse, &compact);
        // Where the drawing's origin may go for the whole drawing to stay on the sheet.
        RECT doc = rectTravail();
        m_rcDepot = RECT{doc.left - compact.left + 125, doc.top - compact.top - 125, doc.right - compact.right - 125,
                         doc.bottom - compact.bottom + 125};
        PositionGlisse(donnees, nullptr, nullptr);
    }
    donnees->SetDropEffect(accepte ? 4 : 2);
    if (accepte) BaoEvenement(kEvenementGlisseEntre);
    return kMessageTraite;
}

LRESULT CDezorodoView::OnDragMove(WPARAM, LPARAM lParam) {
    CDragData* donnees = glisse(lParam);
    if (!donnees || donnees->GetFlags() != kGlisseMagasin) return kMessageTraite;
    PositionGlisse(donnees, nullptr, nullptr);
    BaoEvenement(donnees->GetDropEffect() == 4 ? kEvenementGlisseBouge : kEvenementGlisseEntre);
    donnees->SetDropEffect(4);
    return kMessageTraite;
}

LRESULT CDezorodoView::OnDragLeave(WPARAM, LPARAM) {
    m_pGlisse = nullptr;
    m_hDessinGlisse = 0;
    BaoEvenement(kEvenementGlisseSort);
    return kMessageTraite;
}

LRESULT CDezorodoView::OnDragDone(WPARAM, LPARAM lParam) {
    PositionGlisse(glisse(lParam), nullptr, nullptr);
    BaoEvenement(kEvenementGlisseDepose);
    return kMessageTraite;
}

// The network model's data update: objects whose graphic objects are to be selected.

LRESULT CDezorodoView::OnDataMiseAJour(WPARAM wParam, LPARAM lParam) {
    CObArray objets;
    switch (wParam) {
    case 3:
    case 5:
        if (lParam) objets.Add(reinterpret_cast<CObject*>(lParam));
        break;
    case 4:
    case 6:
        if (lParam) objets.Copy(*reinterpret_cast<CObArray*>(lParam));
        break;
    default: return kMessageTraite;
    }
    CDWordArray ids;
    for (INT_PTR i = 0; i < objets.GetSize(); ++i) {
        auto* donnee = dynamic_cast<CBasicData*>(objets[i]);
        if (donnee && (donnee->GetFlags() & kDonneeNomFoncMaj)) donnee->GetIdsGraphiques(0, ids);
    }
    if (SelectionnerIds(ids)) BaoEvenement(kEvenementIdsSelectionnes);
    return kMessageTraite;
}

// The selection holder's questions.

LRESULT CDezorodoView::OnSelectionInterroge(WPARAM, LPARAM lParam) {
    auto* selection = reinterpret_cast<CSelection*>(lParam);
    if (!selection) return kMessageTraite;
    selection->m_dwActionsA = selection->GetNombreObjets() > 0 ? 11 : (selection->GetType() > 0 ? 8 : 0);
    selection->m_dwActionsB = DWORD(GetActionsSelection(selection));
    return kMessageTraite;
}

LRESULT CDezorodoView::OnSelectionColler(WPARAM, LPARAM lParam) {
    auto* reponse = reinterpret_cast<LONG*>(lParam);
    UINT basic = ::RegisterClipboardFormat("#Données Basic Dezorodo");
    UINT dessin = ::RegisterClipboardFormat("#Données Sketch Dezorodo");
    UINT implantables = ::RegisterClipboardFormat("#Données implantables");
    BOOL possible = ::IsClipboardFormatAvailable(basic) &&
                    (::IsClipboardFormatAvailable(dessin) || ::IsClipboardFormatAvailable(implantables));
    if (reponse) *reponse = possible ? 1 : 0;
    return kMessageTraite;
}

LONG CDezorodoView::orientation() {
    CDezorodoDoc* document = GetDocument();
    CString valeur;
    if (document && document->GetPropriete("FaceAvantOrientation", valeur) && !valeur.IsEmpty() && valeur != "0")
        return std::atol(valeur);
    BOOL paysage = TRUE;
    if (document) document->GetRectFormat(nullptr, &paysage, nullptr);
    return paysage ? 2 : 1;
}

LRESULT CDezorodoView::OnSelectionImpression(WPARAM wParam, LPARAM lParam) {
    switch (wParam) {
    case 1:
        if (LONG* sens = reinterpret_cast<LONG*>(lParam)) *sens = orientation();
        break;
    case 2:
        if (CDezorodoDoc* document = GetDocument()) {
            CString valeur;
            valeur.Format("%ld", long(lParam));
            document->SetPropriete("FaceAvantOrientation", valeur);
        }
        break;
    case 3:
    case 4: return 1;
    case 5:
    case 7: BaoEvenement(kEvenementImpression); break;
    case 6: BaoEvenement(kEvenementImpressionSelection); break;
    case 8:
        if (const LONG* pages = reinterpret_cast<const LONG*>(lParam)) SetNombrePagesImpression(*pages);
        break;
    default: break;
    }
    return kMessageTraite;
}

LRESULT CDezorodoView::OnSelectionChange(WPARAM wParam, LPARAM) {
    if (wParam == kSelectionPerdue) BaoEvenement(kEvenementSelectionPerdue);
    return kMessageTraite;
}

LRESULT CDezorodoView::OnSelectionEdition(WPARAM wParam, LPARAM) {
    short code = short(wParam);
    if (code >= 1 && code <= 4) BaoEvenement(kEvenementEdition + code - 1);
    return kMessageTraite;
}
