// The bases of the network's data objects and catalogue choices: the tree links of a data
// object and its stored subtree.
#include "framework/network_objects.h"

IMPLEMENT_DYNAMIC(CObjetInterface, CObject)
IMPLEMENT_DYNAMIC(CChoixCatalogue, CObjetInterface)
IMPLEMENT_SERIAL(CBasicData, CObject, 0)

namespace {
// Counts the data objects read on this thread. Each object notes the count when its own
// reading starts, so a reader can tell an object just read from a back-reference to one
// read before: data objects form trees and are never shared.
thread_local unsigned long objectsRead = 0;
}

void CBasicData::ReadObjectBasicData(CArchive& ar, CBasicData** object) {
    *object = nullptr;
    unsigned long before = objectsRead;
    auto* read = static_cast<CBasicData*>(ar.ReadObject(RUNTIME_CLASS(CBasicData)));
    // A second reference to an object already owned elsewhere would be freed twice.
    if (read && read->m_nLecture <= before) AfxThrowArchiveException(CArchiveException::badIndex);
    *object = read;
}

void CBasicData::SupprimerEnfants(int mode) {
    while (CBasicData* child = m_pEnfant) {
        child->SupprimerEnfants(mode);
        child->Detacher();
        delete child;
    }
}

void CBasicData::Detacher() {
    if (m_pParent && m_pParent->m_pEnfant == this) m_pParent->m_pEnfant = m_pSuivant;
    if (m_pPrecedent) m_pPrecedent->m_pSuivant = m_pSuivant;
    if (m_pSuivant) m_pSuivant->m_pPrecedent = m_pPrecedent;
    m_pParent = m_pPrecedent = m_pSuivant = nullptr;
}

void CBasicData::AjouterEnfant(CBasicData* child, BOOL atEnd) {
    if (!child || child == this) return;
    child->Detacher();
    child->m_pParent = this;
    if (!m_pEnfant) {
        m_pEnfant = child;
    } else if (atEnd) {
        CBasicData* last = m_pEnfant;
        while (last->m_pSuivant) last = last->m_pSuivant;
        last->m_pSuivant = child;
        child->m_pPrecedent = last;
    } else {
        child->m_pSuivant = m_pEnfant;
        m_pEnfant->m_pPrecedent = child;
        m_pEnfant = child;
    }
}

// The key, then the children in order as archived data objects after their count. Each
// child is linked as soon as it is read, so a damaged archive leaves a tree its root owns.
// Derived classes call this first.
void CBasicData::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_dwCle;
        DWORD count = 0;
        for (CBasicData* child = m_pEnfant; child; child = child->m_pSuivant) ++count;
        ar.WriteCount(count);
        for (CBasicData* child = m_pEnfant; child; child = child->m_pSuivant) ar << child;
    } else {
        m_nLecture = ++objectsRead;
        ar >> m_dwCle;
        DWORD count = ar.ReadCount();
        try {
            // Appended after the last one read: a long chain of siblings reads in linear time.
            CBasicData* last = m_pEnfant;
            while (last && last->m_pSuivant) last = last->m_pSuivant;
            for (DWORD i = 0; i < count; ++i) {
                CBasicData* child = nullptr;
                ReadObjectBasicData(ar, &child);
                if (!child) continue;
                child->m_pParent = this;
                child->m_pPrecedent = last;
                if (last)
                    last->m_pSuivant = child;
                else
                    m_pEnfant = child;
                last = child;
            }
        } catch (...) {
            // The archive deletes an object whose reading failed; its subtree goes with it.
            SupprimerEnfants(0);
            throw;
        }
    }
}
