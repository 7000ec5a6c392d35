// The hardware part in the project file: the node tree, children first and element last,
// then the two words; the address table rebuilt from the loaded slaves.
//
// Each element the user placed is also listed in the store (under its connection group,
// or under the connector or distributor it hangs from), and the store comes first in the
// file: there the element is written whole, here only mentioned. A mention is taken only
// of an element read whole before, held by no other node; an element written here is taken
// standing alone. Nodes own their elements and elements their data children, so the
// elements' data links must nest as the nodes do, or a node's deletion would delete an
// element another node still holds.
#include <unordered_map>
#include <vector>

#include <mfc/owned_object.h>

#include "network/asi_data.h"
#include "network/hardware_part.h"
#include "tracer/tracer.h"

namespace {

// Deletes an element that came in linked to other data objects, with every object of its
// tree: none of them has another owner.
void supprimerArbreLu(CBasicData* object) {
    CBasicData* top = object;
    for (int guard = 0; top->m_pParent && guard < 1 << 20; ++guard) top = top->m_pParent;
    for (int guard = 0; top->m_pPrecedent && guard < 1 << 20; ++guard) top = top->m_pPrecedent;
    std::vector<CBasicData*> chain;
    for (CBasicData* s = top; s && chain.size() < (1u << 20); s = s->m_pSuivant) chain.push_back(s);
    for (CBasicData* s : chain) delete s;
}

// A hardware view element written here, standing alone, or nothing.
CAsiDataVueMat* lireElementEcrit(CArchive& ar) {
    CBasicData* object = nullptr;
    CBasicData::ReadObjectBasicData(ar, &object);
    if (!object) return nullptr;
    if (object->m_pParent || object->m_pPrecedent || object->m_pSuivant) {
        supprimerArbreLu(object);
        AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    }
    auto* element = dynamic_cast<CAsiDataVueMat*>(object);
    if (!element) {
        delete object;
        AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
    }
    return element;
}

// Every node below a root (not the root) with the node above it.
std::unordered_map<const CNoeudMat*, const CNoeudMat*> noeudsParents(const CNoeudMat& root) {
    std::unordered_map<const CNoeudMat*, const CNoeudMat*> parents;
    std::vector<const CNoeudMat*> pending{&root};
    while (!pending.empty()) {
        const CNoeudMat* node = pending.back();
        pending.pop_back();
        for (POSITION pos = node->m_listeEnfants.GetHeadPosition(); pos;) {
            auto* child = static_cast<const CNoeudMat*>(node->m_listeEnfants.GetNext(pos));
            parents[child] = node;
            pending.push_back(child);
        }
    }
    return parents;
}

}  // namespace

// An element of the hardware tree, taken by its node; one element for two nodes is refused.
CAsiDataVueMat* CAsiDocMat::lireElement(CArchive& ar, ElementsLus& elements) {
    CAsiDataVueMat* element =
        mfc::NextIsMention(ar) ? static_cast<CAsiDataVueMat*>(mfc::ReadSharedObject(ar, RUNTIME_CLASS(CAsiDataVueMat)))
                               : lireElementEcrit(ar);
    if (element && !elements.insert(element).second) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    return element;
}

// For every element, the nearest of its data ancestors that is an element too must belong
// to a node above the element's own.
bool CAsiDocMat::imbricationCoherente() const {
    const auto parents = noeudsParents(m_racine);
    std::unordered_map<const CBasicData*, const CNoeudMat*> nodeOf;
    for (const auto& [node, parent] : parents)
        if (node->m_pData) nodeOf[node->m_pData] = node;
    const long bound = CBasicData::GetNombreObjets() + 1;
    for (const auto& [element, node] : nodeOf) {
        const CNoeudMat* above = nullptr;
        long steps = 0;
        for (const CBasicData* p = element->m_pParent; p && !above && steps < bound; p = p->m_pParent, ++steps) {
            auto found = nodeOf.find(p);
            if (found != nodeOf.end()) above = found->second;
        }
        if (!above) continue;
        const CNoeudMat* at = parents.at(node);
        while (at != above && at != &m_racine) at = parents.at(at);
        if (at != above) return false;
    }
    return true;
}

// Before the nodes of a failed reading go: every element leaves the data links it has with
// the others (and the store), so each is deleted by its node alone.
void CAsiDocMat::delierElements() {
    for (const auto& [node, parent] : noeudsParents(m_racine))
        if (node->m_pData) node->m_pData->Detacher();
}

void CNoeudMat::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ecrire(ar);
        return;
    }
    CAsiDocMat::ElementsLus elements;
    lire(ar, 0, elements);
}

void CNoeudMat::ecrire(CArchive& ar) const {
    ar.WriteCount(DWORD(m_listeEnfants.GetCount()));
    for (POSITION pos = m_listeEnfants.GetHeadPosition(); pos;)
        static_cast<const CNoeudMat*>(m_listeEnfants.GetNext(pos))->ecrire(ar);
    ar.WriteObject(m_pData);
}

// Each child is appended as soon as it exists, so a failure deletes all that was read.
void CNoeudMat::lire(CArchive& ar, int depth, CAsiDocMat::ElementsLus& elements) {
    if (depth > CAsiDocMat::kProfondeurMax) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    for (DWORD n = ar.ReadCount(); n > 0; --n) {
        auto* child = new CNoeudMat;
        m_listeEnfants.AddTail(child);
        child->lire(ar, depth + 1, elements);
    }
    m_pData = CAsiDocMat::lireElement(ar, elements);
}

void CAsiDocMat::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        m_racine.ecrire(ar);
        ar << m_dwMot << DWORD(m_nEsclaves);
        return;
    }
    while (!m_racine.m_listeEnfants.IsEmpty()) delete static_cast<CNoeudMat*>(m_racine.m_listeEnfants.RemoveHead());
    delete m_racine.m_pData;
    m_racine.m_pData = nullptr;
    m_nEsclaves = 0;
    try {
        ElementsLus elements;
        m_racine.lire(ar, 0, elements);
        if (m_racine.m_pData) AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
        if (!imbricationCoherente()) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
        DWORD word = 0, slaves = 0;
        ar >> word >> slaves;
        m_dwMot = word;
    } catch (...) {
        // Nothing of a failed load stays: an empty tree and a free address table.
        delierElements();
        while (!m_racine.m_listeEnfants.IsEmpty()) delete static_cast<CNoeudMat*>(m_racine.m_listeEnfants.RemoveHead());
        delete m_racine.m_pData;
        m_racine.m_pData = nullptr;
        delete m_pTableAdresses;
        m_pTableAdresses = new CTableAdresses(m_nMaxEsclaves);
        throw;
    }
    reconstruireAdresses(ar);
}

// The slave count is what the tree holds, whatever the file says. A slave whose address
// the table refuses (taken twice, beyond the table, malformed) gets the first free address
// of its kind, or none when the table is full: never an address the table would hand out
// again.
void CAsiDocMat::reconstruireAdresses(CArchive& ar) {
    delete m_pTableAdresses;
    m_pTableAdresses = new CTableAdresses(m_nMaxEsclaves);
    CObArray slaves;
    GetEsclaves(slaves);
    m_nEsclaves = int(slaves.GetSize());
    for (int i = 0; i < slaves.GetSize(); ++i) {
        auto* slave = static_cast<CAsiDataVueMat*>(slaves[i]);
        if (m_pTableAdresses->AffecterAdresse(slave->m_strAdresse) == 0) continue;
        CString address;
        if (m_pTableAdresses->AffecterPremiereLibre(address, slave->EstAdressageAB()) != 0) address.Empty();
        MSG_Debug("!!!\tCAsiDocMat::Serialize - adresse %s refusee, remplacee par \"%s\"\n",
                  LPCTSTR(slave->m_strAdresse), LPCTSTR(address));
        slave->m_strAdresse = address;
        if (ar.m_pDocument) ar.m_pDocument->SetModifiedFlag(TRUE);
    }
}
