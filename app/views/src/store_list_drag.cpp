// The store list's drags: an object handed to a drag record, records passing over the list
// with their drop feedback, and the move of an object inside the store.
#include "views/store_list.h"

#include "views/drag_drawing.h"

#include "framework/dezorodo_view.h"
#include "framework/frame_messages.h"
#include "framework/monitor_app.h"
#include "framework/network_objects.h"
#include "tracer/tracer.h"

namespace {
// Drop effects the list sets; 0, a refusal, is the drag record's own start value.
constexpr short kEffetAilleurs = 2;
constexpr short kEffetPris = 4;
enum : int { kDropPremierEnfant = 1, kDropDernierEnfant = 2, kDropApres = 3, kDropAvant = 4 };
constexpr LONG kEvenementDonneesMaj = 5088;
constexpr int kHauteurBande = 2;

CDragData* glisseDe(LPARAM lParam) { return reinterpret_cast<CDragData*>(lParam); }

CBasicData* objetGlisse(const CDragData* glisse) {
    CObject* objet = nullptr;
    return glisse && glisse->GetObject(0, &objet) ? dynamic_cast<CBasicData*>(objet) : nullptr;
}
}  // namespace

BOOL CListeMagasin::PrepareDrag(int nItem, CDragData* pGlisse) {
    CBasicData* objet = GetObjet(nItem);
    if (!objet || !pGlisse || (objet->m_dwEtat & kEtatGroupe)) return FALSE;
    pGlisse->SetDessin((objet->m_dwEtat & kEtatImplantable) ? GetDessin(objet) : 0);
    CString famille;
    objet->GetFamille(famille);
    pGlisse->AddString(Designation(objet));
    pGlisse->AddString(famille);
    pGlisse->AddObject(objet);
    pGlisse->SetFlags(kGlisseMagasin);
    return TRUE;
}

BOOL CListeMagasin::DragFinished(int, CDragData* pGlisse, BOOL bFinal) {
    // A drawing that no other window took is freed with the drag (a move inside the store
    // takes none).
    if (bFinal && pGlisse && (pGlisse->GetDropEffect() != kEffetPris || pGlisse->GetTarget() == this))
        LibererDessinGlisse(pGlisse);
    return TRUE;
}

// ---- records over the list ----

int CListeMagasin::AccepteDrop(CBasicData* pDeplace, CBasicData* pCible) {
    if (!pDeplace || !pCible || pDeplace == pCible || pCible->IsDescendantDe(pDeplace)) return 0;
    return kDropPremierEnfant;
}

BOOL CListeMagasin::AppliquerDrop(CBasicData* pDeplace, CBasicData* pCible, int nCode) {
    if (!pDeplace || !pCible || pDeplace == pCible || pCible->IsDescendantDe(pDeplace)) return FALSE;
    switch (nCode) {
    case kDropPremierEnfant: pCible->AjouterEnfant(pDeplace, TRUE); return TRUE;
    case kDropDernierEnfant: pCible->AjouterEnfant(pDeplace, FALSE); return TRUE;
    case kDropApres:
        if (!pCible->m_pParent) return FALSE;
        pDeplace->Detacher();
        pCible->InsererApres(pDeplace);
        return TRUE;
    case kDropAvant: {
        CBasicData* parent = pCible->m_pParent;
        if (!parent) return FALSE;
        pDeplace->Detacher();
        if (pCible->m_pPrecedent)
            pCible->m_pPrecedent->InsererApres(pDeplace);
        else
            parent->AjouterEnfant(pDeplace, TRUE);
        return TRUE;
    }
    default: return FALSE;
    }
}

LRESULT CListeMagasin::OnDragEnter(WPARAM, LPARAM lParam) {
    CDragData* glisse = glisseDe(lParam);
    if (!glisse) return kMessageTraite;
    dessinerInsertion();
    m_rcInsertion.SetRectEmpty();
    m_nCodeDrop = 0;
    if (glisse->GetFlags() & kGlisseMagasin) glisse->SetDropEffect(kEffetPris);
    return kMessageTraite;
}

LRESULT CListeMagasin::OnDragMove(WPARAM, LPARAM lParam) {
    CDragData* glisse = glisseDe(lParam);
    // Only the list's own records move inside it; others keep what the entry gave them.
    if (!glisse || glisse->GetSource() != this) return kMessageTraite;
    POINT position;
    glisse->GetPosition(nullptr, &position);
    ScreenToClient(&position);
    int item = ItemFromPoint(position.x, position.y, nullptr);
    CBasicData* cible = item >= 0 ? GetObjet(item) : m_pRacine;
    int code = AccepteDrop(objetGlisse(glisse), cible);
    CRect rect(0, 0, 0, 0);
    if (code) {
        int ligne = item >= 0 ? int(HIWORD(DWORD(FindItem(item, 0, 1)))) : CListBox::GetCount();
        int hauteur = GetLineHeight();
        CRect client;
        GetClientRect(&client);
        int haut = (ligne - GetTopIndex()) * hauteur;
        rect.SetRect(client.left + 1, haut, client.right - 1, haut + hauteur);
        if (code == kDropApres) rect.top = rect.bottom - kHauteurBande;
        if (code == kDropAvant) rect.bottom = rect.top + kHauteurBande;
    }
    if (rect != m_rcInsertion) {
        dessinerInsertion();
        m_rcInsertion = rect;
        dessinerInsertion();
    }
    m_nCodeDrop = code;
    glisse->SetDropEffect(code ? kEffetPris : kEffetAilleurs);
    return kMessageTraite;
}

LRESULT CListeMagasin::OnDragLeave(WPARAM, LPARAM) {
    dessinerInsertion();
    m_rcInsertion.SetRectEmpty();
    return kMessageTraite;
}

void CListeMagasin::dessinerInsertion() {
    if (m_rcInsertion.IsRectEmpty() || !GetSafeHwnd()) return;
    CClientDC dc(this);
    dc.DrawFocusRect(&m_rcInsertion);
}

LRESULT CListeMagasin::OnDragDoneMagasin(WPARAM wParam, LPARAM lParam) {
    CDragData* glisse = glisseDe(lParam);
    if (glisse && wParam == 1 && glisse->GetSource() == this && glisse->GetTarget() == this &&
        glisse->GetDropEffect() == kEffetPris)
        deplacerApresDrop(glisse);
    OnDragLeave(0, 0);
    return OnDragDone(wParam, lParam);
}

void CListeMagasin::deplacerApresDrop(CDragData* pGlisse) {
    POINT position;
    pGlisse->GetPosition(nullptr, &position);
    ScreenToClient(&position);
    int item = ItemFromPoint(position.x, position.y, nullptr);
    CBasicData* cible = item >= 0 ? GetObjet(item) : m_pRacine;
    CBasicData* deplace = objetGlisse(pGlisse);
    m_nCourant = -1;
    SetCurSel(-1);
    int code = AccepteDrop(deplace, cible);
    if (code < kDropPremierEnfant || code > kDropAvant) {
        MSG_Debug("!!!\tCListeMagasin::ModifierHierarchieApresDragInterne (%s) - action inconnue\n", "");
        return;
    }
    // The objects whose lines change: the new parent, the old parent and the moved object.
    CObArray touches;
    CBasicData* nouveauParent = code <= kDropDernierEnfant ? cible : cible->m_pParent;
    for (CBasicData* objet : {nouveauParent, deplace->m_pParent, deplace})
        if (objet) touches.Add(objet);
    envoyerAuCadre(6, reinterpret_cast<LPARAM>(&touches));
    AppliquerDrop(deplace, cible, code);
    envoyerAuCadre(10, reinterpret_cast<LPARAM>(&touches));
    BaoEvenement(kEvenementDonneesMaj);
    int ligne = GetItemObjet(deplace);
    if (ligne >= 0) SelectItem(ligne, TRUE);
}
