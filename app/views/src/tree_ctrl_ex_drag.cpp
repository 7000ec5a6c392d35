// Drag and drop in the network tree: drags that start on a pressed item, the drop side of
// the protocol (the controller's image drag and target), the valid targets of a move, and
// the placing of dropped objects with the reports the frame relays.
#include "views/tree_ctrl_ex.h"
#include "views/drag_drawing.h"

#include "framework/dezorodo_view.h"
#include "framework/frame_messages.h"
#include "framework/nls_string.h"
#include "network/asi_data.h"
#include "network/hardware_part.h"
#include "network/network_tree.h"

#include "bpres_project_ids.h"
#include "non_asi.h"
#include "tree_drop_effect.h"

namespace {
constexpr short kEffetRefuse = 2;
constexpr short kEffetConsomme = 4;
constexpr DWORD kEtatGroupe = 0x1000;
constexpr DWORD kEtatDessin = 0x10;
constexpr DWORD kEtatPlace = 0x2000;

CAsiData* premierObjet(CDragData* glisse) {
    CObject* objet = nullptr;
    return glisse && glisse->GetObject(0, &objet) ? dynamic_cast<CAsiData*>(objet) : nullptr;
}

// The code that reports the placing of an element of the type (0: none).
WPARAM codePlacement(WORD type) {
    switch (type) {
    case kTypeAlim: return 28;
    case kTypeRepeteur: return 20;
    case kTypeEsclave: case kTypeRepActif: case kTypeAsiTiers: case kTypeNonAsi: case kTypeNonAsiTiers: case kTypeMaitre:
        return 23;
    default: return 0;
    }
}
}  // namespace

void CTreeCtrlEx::oublierPression() {
    m_hPresse = nullptr;
    m_pPresse = nullptr;
}

// ---- drags out of the tree ----

void CTreeCtrlEx::OnLButtonDown(UINT nFlags, CPoint point) {
    if (!m_bDragDepuisArbre) {
        m_hPresse = GetSelectedItem();
        m_pPresse = m_pArbreReseau && m_hPresse ? m_pArbreReseau->GetData(m_hPresse) : nullptr;
        if (m_bDragActif && m_hPresse) {
            CRect client;
            GetClientRect(&client);
            client.DeflateRect(1, 1);
            m_rcDepart = CRect(point.x - kDemiBoiteDepart, point.y - kDemiBoiteDepart, point.x + kDemiBoiteDepart,
                               point.y + kDemiBoiteDepart);
            m_rcDepart.IntersectRect(m_rcDepart, client);
        }
    }
    SetFocus();
    CTreeCtrl::OnLButtonDown(nFlags, point);
}

void CTreeCtrlEx::OnMouseMove(UINT nFlags, CPoint point) {
    if (!(nFlags & MK_LBUTTON)) {
        oublierPression();
    } else if (m_hPresse && !m_pPresse) {
        oublierPression();
    } else if (m_hPresse && m_pArbreReseau && m_pPresse->m_nType != kTypeRepeteur) {
        const CAsiDataVueMat* dernier = m_pArbreReseau->GetDernierDescendant(m_hPresse);
        if (m_pPresse->m_nType == kTypeMaitre || views::nonAsi(m_pPresse) || views::nonAsi(dernier)) {
            // Once per press: the pressed item is forgotten with the message.
            oublierPression();
            AfxMessageBox(TexteTraduit(kMessageDragInterdit), MB_OK);
        } else if (!m_rcDepart.PtInRect(point) && m_hPresse != m_pArbreReseau->GetItemRacine()) {
            demarrerDrag();
        }
    }
    CTreeCtrl::OnMouseMove(nFlags, point);
}

void CTreeCtrlEx::OnLButtonUp(UINT nFlags, CPoint point) {
    oublierPression();
    CTreeCtrl::OnLButtonUp(nFlags, point);
}

void CTreeCtrlEx::demarrerDrag() {
    m_glisse.Reset();
    CAsiData* objet = m_pArbreReseau->GetDernierDescendant(m_hPresse);
    if (!objet) objet = m_pArbreReseau->GetDataSelection();
    if (!objet || (objet->m_dwEtat & kEtatGroupe)) return;
    m_glisse.SetDessin((objet->m_dwEtat & kEtatDessin) ? objet->GetGraphisme(0) : 0);
    CString designation, famille;
    objet->GetDesignation(designation);
    objet->GetFamille(famille);
    m_glisse.AddString(designation);
    m_glisse.AddString(famille);
    objet->SetMarque(1);
    m_glisse.AddObject(objet);
    m_glisse.SetFlags(kGlisseMagasin);
    m_bDragDepuisArbre = TRUE;
    if (!m_glisse.BeginDrag(this)) oublierPression();
}

int CTreeCtrlEx::LibererDrag(CDragData* pGlisse) {
    if (!pGlisse) return 0;
    if (pGlisse->GetDropEffect() == kEffetConsomme) return 1;
    LibererDessinGlisse(pGlisse);
    return 0;
}

// ---- drops into the tree ----

LRESULT CTreeCtrlEx::OnDragEnter(WPARAM, LPARAM lParam) {
    auto* glisse = reinterpret_cast<CDragData*>(lParam);
    if (!glisse || !m_pArbreReseau) return kMessageTraite;
    glisse->SetDropEffect(kEffetRefuse);
    POINT position;
    glisse->GetPosition(nullptr, &position);
    ScreenToClient(&position);
    m_pArbreReseau->DebutDrag(premierObjet(glisse), position, this);
    m_bDragOver = TRUE;
    return kMessageTraite;
}

LRESULT CTreeCtrlEx::OnDragMove(WPARAM, LPARAM lParam) {
    auto* glisse = reinterpret_cast<CDragData*>(lParam);
    if (!glisse || !m_bDragOver || !m_pArbreReseau) return kMessageTraite;
    POINT position;
    glisse->GetPosition(nullptr, &position);
    ScreenToClient(&position);
    m_ptCurseur = position;
    HTREEITEM cible = m_pArbreReseau->DeplacerDrag(m_ptCurseur, premierObjet(glisse), this);
    const bool valide = cible && EstCibleValide(cible);
    glisse->SetDropEffect(valide ? views::kEffetCibleArbre : kEffetRefuse);
    m_hCible = valide ? cible : nullptr;
    return kMessageTraite;
}

LRESULT CTreeCtrlEx::OnDragLeave(WPARAM, LPARAM) {
    if (m_bDragOver && m_pArbreReseau) m_pArbreReseau->FinDrag(this);
    m_bDragOver = FALSE;
    m_hCible = nullptr;
    return kMessageTraite;
}

LRESULT CTreeCtrlEx::OnDragDone(WPARAM wParam, LPARAM lParam) {
    auto* glisse = reinterpret_cast<CDragData*>(lParam);
    if (m_bDragDepuisArbre)
        DeplacerElement(wParam, glisse);
    else
        PoserElement(wParam, glisse);
    return kMessageTraite;
}

BOOL CTreeCtrlEx::EstCibleValide(HTREEITEM hCible) const {
    const HTREEITEM d = m_bDragDepuisArbre ? m_hPresse : nullptr;
    if (!d) return TRUE;
    const HTREEITEM racine = m_pArbreReseau ? m_pArbreReseau->GetItemRacine() : GetRootItem();
    HTREEITEM parentD = GetParentItem(d);
    if (parentD == racine) parentD = nullptr;
    if (d == hCible || (parentD && parentD == hCible) || d == GetChildItem(hCible)) return FALSE;
    HTREEITEM precedent = GetPrevSiblingItem(hCible);
    if (!precedent) return TRUE;
    if (precedent == d) return FALSE;
    return !(parentD && parentD == precedent);
}

CAsiDataVueMat* CTreeCtrlEx::inserer(CAsiData* pDepose, BOOL bDeplacement) {
    m_pArbreReseau->FinDrag(this);
    if (!m_hCible || !pDepose) return nullptr;
    auto* copie = new CAsiDataVueMat(pDepose);
    copie->MajNbVoies();
    if (bDeplacement && pDepose->GetMarque()) copie->SetAnnexe(copie->GetFamillePrecedente());
    CAsiDataVueMat *connexion = nullptr, *marque = nullptr, *frere = nullptr, *distributeur = nullptr;
    CObArray changes, sortis;
    if (m_pArbreReseau->InsererElement(copie, m_ptCurseur, connexion, marque, frere, distributeur, changes, sortis) != 0) {
        delete copie;
        return nullptr;
    }
    CAsiDocMat* materiel = GetDocMat();
    if (materiel) {
        materiel->AjouterNoeud(distributeur, frere, connexion, marque, copie);
        for (INT_PTR i = 0; i < sortis.GetSize(); ++i) materiel->SupprimerNoeud(static_cast<CAsiData*>(sortis[i]));
    }
    if (CAsiData* parent = connexion ? connexion : distributeur) parent->AjouterEnfant(copie, TRUE);
    if (distributeur) {
        Signaler(31, copie);
    } else if (bDeplacement && !connexion) {
        Signaler(1, copie);
    } else {
        CAsiData* connecte = connexion ? static_cast<CAsiData*>(connexion) : copie;
        connecte->SetFamilleConnexion();
        Signaler(1, connecte);
    }
    if (marque) {
        marque->SetEtat(kEtatPlace, TRUE);
        Signaler(1, marque);
    }
    if (WPARAM code = codePlacement(copie->m_nType)) Signaler(code, copie);
    Signaler(26, &changes);
    marquerModifie();
    return copie;
}

void CTreeCtrlEx::PoserElement(WPARAM, CDragData* pGlisse) {
    if (!m_bDragOver || !m_pArbreReseau) return;
    CAsiData* depose = premierObjet(pGlisse);
    if (inserer(depose, FALSE)) {
        Signaler(3, depose);
        depose->Detacher();
        delete depose;
        viderSelectionCadre();
    }
    oublierPression();
    m_bDragOver = FALSE;
}

void CTreeCtrlEx::DeplacerElement(WPARAM wParam, CDragData* pGlisse) {
    if (m_bDragOver && m_pArbreReseau) {
        CAsiData* depose = premierObjet(pGlisse);
        if (inserer(depose, TRUE)) {
            if (pGlisse->GetSource() == this) {
                SupprimerItem(m_hPresse);
            } else {
                Signaler(3, depose);
                depose->Detacher();
                delete depose;
            }
            viderSelectionCadre();
        }
        oublierPression();
        m_bDragOver = FALSE;
    }
    if (pGlisse && pGlisse->GetSource() == this && !LibererDrag(pGlisse) && wParam != 0) {
        pGlisse->SetDropEffect(0);
        pGlisse->SetTarget(nullptr);
        if (m_bDragDepuisArbre) {
            m_glisse.Reset();
            m_bDragDepuisArbre = FALSE;
        }
    }
}
