// The choice accumulator: choices keyed by their element's part numbers joined, the first
// copied, the later ones' quantities added into it.
#include "network/choice_accumulator.h"

#include "network/asi_data.h"
#include "network/catalogue_choices.h"
#include "record_fields.h"

#include <vector>

void CCumulChoix::ajouter(CBasicData* element) {
    CChoixCatalogue* choice = element ? element->GetChoix(FALSE) : nullptr;
    if (!choice) return;
    CString key;
    CStringArray numbers, labels;
    CDWordArray quantities, batches;
    choice->GetReferences(numbers, labels, quantities, batches);
    for (int i = 0; i < numbers.GetSize(); ++i) key += numbers[i];
    CObject* stored = nullptr;
    if (m_mapChoix.Lookup(key, stored))
        Cumuler(static_cast<CObjetInterface*>(stored), choice);
    else
        m_mapChoix.SetAt(key, choice->Dupliquer(TRUE));
}

// The element, then its subtree: each chain of children in order, then the subtrees of
// its members from the last to the first (the order in which the first choice of a key
// is met decides which one is copied). Only subtrees recurse, never sibling chains.
void CCumulChoix::AjouterArbre(CBasicData* root) {
    if (!root) return;
    ajouter(root);
    if (root->m_pEnfant) ajouterChaine(root->m_pEnfant);
}

void CCumulChoix::ajouterChaine(CBasicData* first) {
    std::vector<CBasicData*> chain;
    for (CBasicData* c = first; c; c = c->m_pSuivant) {
        ajouter(c);
        chain.push_back(c);
    }
    for (size_t i = chain.size(); i-- > 0;)
        if (chain[i]->m_pEnfant) ajouterChaine(chain[i]->m_pEnfant);
}

void CCumulChoix::AjouterListe(const CObArray& elements) {
    for (int i = 0; i < elements.GetSize(); ++i) ajouter(dynamic_cast<CBasicData*>(elements[i]));
}

void CCumulChoix::GetChoix(CObArray& out) const {
    POSITION pos = m_mapChoix.GetStartPosition();
    while (pos) {
        CString key;
        CObject* choice;
        m_mapChoix.GetNextAssoc(pos, key, choice);
        out.Add(choice);
    }
}

void CCumulChoix::Vider() {
    POSITION pos = m_mapChoix.GetStartPosition();
    while (pos) {
        CString key;
        CObject* choice;
        m_mapChoix.GetNextAssoc(pos, key, choice);
        delete choice;
    }
    m_mapChoix.RemoveAll();
}

int CCumulChoix::Cumuler(CObjetInterface* stored, const CObjetInterface* added) {
    if (auto* a = dynamic_cast<CChoixConstructeur*>(stored)) {
        auto* b = dynamic_cast<const CChoixConstructeur*>(added);
        if (!b || a->Nombre(CChoixConstructeur::ModelesPieces) != b->Nombre(CChoixConstructeur::ModelesPieces) ||
            a->Nombre(CChoixConstructeur::Modeles) != b->Nombre(CChoixConstructeur::Modeles))
            return -1;
        auto sum = [&](CChoixConstructeur::Liste list, int offset) {
            for (int i = 0; i < a->Nombre(list); ++i) {
                BYTE* ra = a->Enregistrement(list, i);
                network::poser32(ra, offset, network::champ32(ra, offset) + network::champ32(b->Enregistrement(list, i), offset));
            }
        };
        sum(CChoixConstructeur::ModelesPieces, 10);
        sum(CChoixConstructeur::Modeles, 12);
        return 0;
    }
    if (auto* a = dynamic_cast<CChoixAdditionnel*>(stored)) {
        auto* b = dynamic_cast<const CChoixCatalogue*>(added);
        if (!b) return -1;
        a->SetQuantite(a->GetQuantite() + b->GetQuantite());
        return 0;
    }
    return -1;
}
