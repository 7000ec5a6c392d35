// The hardware part in the project file: the node tree, children first and element last,
// then the two words; the address table rebuilt from the loaded slaves.
#include <vector>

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

// An element of the hardware tree: a hardware view element standing alone, or nothing.
CAsiDataVueMat* lireElement(CArchive& ar) {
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

}  // namespace

void CNoeudMat::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        ecrire(ar);
    else
        lire(ar, 0);
}

void CNoeudMat::ecrire(CArchive& ar) const {
    ar.WriteCount(DWORD(m_listeEnfants.GetCount()));
    for (POSITION pos = m_listeEnfants.GetHeadPosition(); pos;)
        static_cast<const CNoeudMat*>(m_listeEnfants.GetNext(pos))->ecrire(ar);
    ar.WriteObject(m_pData);
}

// Each child is appended as soon as it exists, so a failure deletes all that was read.
void CNoeudMat::lire(CArchive& ar, int depth) {
    if (depth > CAsiDocMat::kProfondeurMax) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    for (DWORD n = ar.ReadCount(); n > 0; --n) {
        auto* child = new CNoeudMat;
        m_listeEnfants.AddTail(child);
        child->lire(ar, depth + 1);
    }
    m_pData = lireElement(ar);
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
        m_racine.lire(ar, 0);
        if (m_racine.m_pData) AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
        DWORD word = 0, slaves = 0;
        ar >> word >> slaves;
        m_dwMot = word;
    } catch (...) {
        // Nothing of a failed load stays: an empty tree and a free address table.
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
