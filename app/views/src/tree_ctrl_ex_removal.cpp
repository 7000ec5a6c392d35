// Removing elements from the network tree: the selected one (with or without the store), a
// moved element's old item, the reports of what left the network, and the copies that go
// back into the store.
#include "views/tree_ctrl_ex.h"
#include "views/asi_split.h"

#include "framework/dezorodo_app.h"
#include "framework/message_box.h"
#include "framework/nls_string.h"
#include "network/asi_data.h"
#include "network/hardware_part.h"
#include "network/network_tree.h"

#include "bpres_docmini_ids.h"
#include "non_asi.h"

namespace {
// The answers of the delete question.
enum : int { kAvecMagasin = 0, kSansMagasin = 1 };

// Elements whose placing and removal are reported with codes 23 and 24.
bool elementPlace(WORD type) {
    switch (type) {
    case kTypeEsclave: case kTypeRepActif: case kTypeAsiTiers: case kTypeNonAsi: case kTypeNonAsiTiers: case kTypeMaitre:
        return true;
    default:
        return false;
    }
}
}  // namespace

BOOL CTreeCtrlEx::estConnecte(const CAsiData* element, HTREEITEM hItem) const {
    if (!element || views::nonAsi(element) || views::ModeleDe(element) == views::ModeleConnecteur()) return FALSE;
    HTREEITEM parent = m_pArbreReseau->GetItemParent(hItem);
    return parent && m_pArbreReseau->GetData(parent) != nullptr;
}

void CTreeCtrlEx::SignalerSuppression(const CObArray& objets) {
    Signaler(4, &objets);
    for (INT_PTR i = 0; i < objets.GetSize(); ++i) {
        auto* objet = dynamic_cast<CAsiData*>(objets[i]);
        if (!objet) continue;
        if (objet->m_nType == kTypeAlim)
            Signaler(29, objet);
        else if (objet->m_nType == kTypeRepeteur)
            Signaler(21, objet);
        else if (elementPlace(objet->m_nType))
            Signaler(24, objet);
    }
}

void CTreeCtrlEx::RemettreAuMagasin(const CObArray& objets) {
    const WORD connecteur = views::ModeleConnecteur();
    CAsiSplit* cadre = dynamic_cast<CAsiSplit*>(GetParentFrame());
    CObArray copies;
    for (INT_PTR i = 0; i < objets.GetSize(); ++i) {
        auto* objet = dynamic_cast<CAsiData*>(objets[i]);
        if (!objet) continue;
        const WORD modele = views::ModeleDe(objet);
        if (modele == connecteur) {
            // A connector waits in the frame's product map for the next element that needs it.
            CStringArray references;
            objet->GetReferences(references);
            if (cadre && references.GetSize() > 0) cadre->DeposerProduit(references[0], new CAsiData(objet));
        } else if (objet->m_nType != kTypeRallonge && objet->m_nType != kTypeConnecteur) {
            objet->RestaurerFamille();
            objet->SetEtat(0x2000, FALSE);
            objet->Detacher();
            copies.Add(new CAsiData(objet));
        }
    }
    Signaler(2, &copies);
}

// Removes the item's element from the tree (a repeater with the segment it opens) and
// reports what left the network and what moved; FALSE when the controller refused.
BOOL CTreeCtrlEx::retirer(HTREEITEM hItem, CObArray& sortis, CObArray& changes) {
    CAsiDataVueMat* element = m_pArbreReseau->GetData(hItem);
    if (element && element->m_nType == kTypeRepeteur) {
        CAsiDataVueMat *repeteur = nullptr, *segment = nullptr;
        if (m_pArbreReseau->SupprimerRepeteur(hItem, repeteur, segment, changes) != 0) return FALSE;
        sortis.Add(repeteur);
        if (segment) sortis.Add(segment);
        SignalerSuppression(sortis);
        // The supplies of the removed segment are dropped with it, not moved.
        for (INT_PTR i = changes.GetSize() - 1; i >= 0; --i) {
            auto* alimentation = dynamic_cast<CAsiData*>(changes[i]);
            if (!alimentation || alimentation->m_nType != kTypeAlim) continue;
            Signaler(30, alimentation);
            changes.RemoveAt(i);
        }
    } else {
        if (m_pArbreReseau->SupprimerElement(hItem, sortis, changes) != 0) return FALSE;
        SignalerSuppression(sortis);
    }
    Signaler(26, &changes);
    marquerModifie();
    return TRUE;
}

void CTreeCtrlEx::oterDuMateriel(const CObArray& sortis) {
    if (CAsiDocMat* materiel = GetDocMat())
        for (INT_PTR i = 0; i < sortis.GetSize(); ++i) materiel->SupprimerNoeud(static_cast<CAsiData*>(sortis[i]));
    viderSelectionCadre();
}

void CTreeCtrlEx::SupprimerSelection(BOOL bMagasin, BOOL bVariante) {
    if (!m_pArbreReseau) return;
    CAsiDataVueMat* choisi = m_pArbreReseau->GetDataSelection();
    HTREEITEM item = GetSelectedItem();
    if (!choisi || !item) return;
    CObArray sortis, changes;
    if (bVariante && estConnecte(choisi, item) && seulEnfant(item)) {
        // The element first; its connector, then the selection, goes by the step below.
        HTREEITEM connecteur = GetParentItem(item);
        if (m_pArbreReseau->SupprimerElement(item, sortis, changes) != 0) return;
        SelectItem(connecteur);
        item = connecteur;
    }
    if (!retirer(item, sortis, changes)) return;
    if (bMagasin) RemettreAuMagasin(sortis);
    oterDuMateriel(sortis);
}

void CTreeCtrlEx::SupprimerAvecQuestion(BOOL bVariante) {
    const int reponse = MessageBoxChoix(TexteTraduit(IDS_DOCMINI_SUPPRIMER_UN), nullptr, kIconeExclamation,
                                        IDS_DOCMINI_BOUTONS_SUPPRIMER, 1, 2);
    if (reponse == kAvecMagasin)
        SupprimerSelection(TRUE, bVariante);
    else if (reponse == kSansMagasin)
        SupprimerSelection(FALSE, bVariante);
}

void CTreeCtrlEx::OnRetirerAuMagasin() { SupprimerSelection(TRUE); }
void CTreeCtrlEx::OnEffacer() { SupprimerAvecQuestion(); }

void CTreeCtrlEx::SupprimerItem(HTREEITEM hItem) {
    CAsiDataVueMat* element = m_pArbreReseau ? m_pArbreReseau->GetData(hItem) : nullptr;
    if (!element) return;
    CObArray sortis, changes;
    // A connector goes with its only element (its removal takes the element's item).
    HTREEITEM cible = estConnecte(element, hItem) && seulEnfant(hItem) ? GetParentItem(hItem) : hItem;
    if (retirer(cible, sortis, changes)) oterDuMateriel(sortis);
}

BOOL CTreeCtrlEx::seulEnfant(HTREEITEM hItem) const { return !GetPrevSiblingItem(hItem) && !GetNextSiblingItem(hItem); }
