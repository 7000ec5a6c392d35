// The hardware part's node tree: insertion and removal of elements, the walks that give
// the views their lists, and the consumption factors.
#include "network/hardware_part.h"

#include "hardware_walk.h"

#include "network/app_profile.h"
#include "network/asi_data.h"
#include "slave_kind.h"

IMPLEMENT_SERIAL(CAsiDocMat, CObject, 0)
IMPLEMENT_SERIAL(CAsiDocConso, CObject, 0)

namespace {

template <class Visit> void parcourir(const CNoeudMat& node, Visit visit) { network::parcourirNoeuds(node, visit); }

int compterEsclaves(const CNoeudMat& node) {
    int count = network::estEsclave(node.m_pData) ? 1 : 0;
    parcourir(node, [&](CAsiDataVueMat* data) { count += network::estEsclave(data) ? 1 : 0; });
    return count;
}

}  // namespace

CNoeudMat::~CNoeudMat() {
    while (!m_listeEnfants.IsEmpty()) delete static_cast<CNoeudMat*>(m_listeEnfants.RemoveHead());
    delete m_pData;
}

// ---- the document's hardware part ----

CAsiDocMat::CAsiDocMat() : m_nMaxEsclaves(network::GetNbMaxEsclaves()) {
    m_pTableAdresses = new CTableAdresses(m_nMaxEsclaves);
}

CAsiDocMat::~CAsiDocMat() {
    delete m_pTableAdresses;
    while (!m_racine.m_listeEnfants.IsEmpty()) delete static_cast<CNoeudMat*>(m_racine.m_listeEnfants.RemoveHead());
}

CNoeudMat* CAsiDocMat::chercher(const CAsiData* element, CNoeudMat** parent) const {
    if (!element) return nullptr;
    // An explicit stack keeps the search free of recursion depth limits.
    CPtrList pending;
    pending.AddTail(const_cast<CNoeudMat*>(&m_racine));
    while (!pending.IsEmpty()) {
        auto* node = static_cast<CNoeudMat*>(pending.RemoveHead());
        POSITION insert = nullptr;
        for (POSITION pos = node->m_listeEnfants.GetHeadPosition(); pos;) {
            auto* child = static_cast<CNoeudMat*>(node->m_listeEnfants.GetNext(pos));
            if (child->m_pData == element) {
                if (parent) *parent = node;
                return child;
            }
            insert = insert ? pending.InsertAfter(insert, child) : pending.AddHead(child);
        }
    }
    return nullptr;
}

int CAsiDocMat::AjouterNoeud(CAsiData* parent, CAsiData* sibling, CAsiData* first, CAsiData* second,
                             CAsiDataVueMat* element) {
    if (!element) return 0;
    CNoeudMat* parentNode = parent ? chercher(parent) : &m_racine;
    if (!parentNode) return 0;
    POSITION after = nullptr;
    if (sibling) {
        for (POSITION pos = parentNode->m_listeEnfants.GetHeadPosition(); pos && !after;) {
            POSITION here = pos;
            if (static_cast<CNoeudMat*>(parentNode->m_listeEnfants.GetNext(pos))->m_pData == sibling) after = here;
        }
        if (!after) return 0;
    }
    CAsiData* chain[3] = {first, second, element};
    CNoeudMat* previous = nullptr;
    for (CAsiData* object : chain) {
        auto* data = dynamic_cast<CAsiDataVueMat*>(object);
        if (!data) continue;
        auto* node = new CNoeudMat;
        node->m_pData = data;
        if (!previous)
            after ? parentNode->m_listeEnfants.InsertAfter(after, node) : parentNode->m_listeEnfants.AddHead(node);
        else
            previous->m_listeEnfants.AddHead(node);
        previous = node;
    }
    if (network::estEsclave(element)) ++m_nEsclaves;
    return 1;
}

int CAsiDocMat::SupprimerNoeud(CAsiData* element) {
    CNoeudMat* parent = nullptr;
    CNoeudMat* node = chercher(element, &parent);
    if (!node) return 0;
    m_nEsclaves -= compterEsclaves(*node);
    parent->m_listeEnfants.RemoveAt(parent->m_listeEnfants.Find(node));
    delete node;
    return 1;
}

POSITION CAsiDocMat::GetPremierePosition(CNoeudMat* node) const {
    return (node ? node : &m_racine)->m_listeEnfants.GetHeadPosition();
}

CNoeudMat* CAsiDocMat::GetSuivant(POSITION& pos, CAsiData*& extension, CAsiData*& element) const {
    extension = nullptr;
    element = nullptr;
    if (!pos) return nullptr;
    // A position is a list node of its own: any list reads it and steps past it.
    auto* node = static_cast<CNoeudMat*>(m_racine.m_listeEnfants.GetNext(pos));
    element = node->m_pData;
    if (!element || element->m_nType != kTypeRallonge) return node;
    extension = element;
    if (node->m_listeEnfants.IsEmpty()) return nullptr;
    node = static_cast<CNoeudMat*>(node->m_listeEnfants.GetHead());
    element = node->m_pData;
    return node;
}

void CAsiDocMat::GetConsommateurs(CObArray& list) const {
    parcourir(m_racine, [&](CAsiDataVueMat* data) {
        switch (data->m_nType) {
        case kTypeEsclave: case kTypeAsiTiers: case kTypeRepActif: case kTypeNonAsi: case kTypeNonAsiTiers:
        case kTypeMaitre: case kTypeRepeteur:
            list.Add(data);
            break;
        default:
            break;
        }
    });
}

void CAsiDocMat::GetEsclaves(CObArray& list) const {
    parcourir(m_racine, [&](CAsiDataVueMat* data) {
        if (network::estEsclave(data)) list.Add(data);
    });
}

void CAsiDocMat::GetAlimentations(CObArray& list) const {
    for (POSITION pos = m_racine.m_listeEnfants.GetHeadPosition(); pos;) {
        const auto* child = static_cast<const CNoeudMat*>(m_racine.m_listeEnfants.GetNext(pos));
        if (child->m_pData && child->m_pData->m_nType == kTypeAlim) list.Add(child->m_pData);
    }
}

void CAsiDocMat::GetTousElements(CObArray& list) const {
    parcourir(m_racine, [&](CAsiDataVueMat* data) { list.Add(data); });
}

int CAsiDocMat::GetDescendants(CAsiData* element, CObArray& list) const {
    const CNoeudMat* node = chercher(element);
    if (!node) return 0;
    parcourir(*node, [&](CAsiDataVueMat* data) { list.Add(data); });
    return 1;
}

// ---- the consumption factors ----

void CAsiDocConso::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        ar << m_nSegmentSelectionne << m_dFacteurVariable << m_dFacteurGlobal;
    else
        ar >> m_nSegmentSelectionne >> m_dFacteurVariable >> m_dFacteurGlobal;
}
