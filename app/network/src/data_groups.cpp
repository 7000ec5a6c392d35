// The store's data groups: a group keeps its kind name and shown name, saves only the
// data object base (its key as 0) and comes back with key 0.
#include "network/data_groups.h"

IMPLEMENT_SERIAL(CGroupeDonnees, CBasicData, 0)

CGroupeDonnees::CGroupeDonnees() { m_dwEtat = kEtatGroupe; }

CGroupeDonnees::CGroupeDonnees(WORD groupCode, LPCTSTR family, LPCTSTR name) : CGroupeDonnees() {
    m_nSousType = groupCode;
    m_strFamille = family ? family : "";
    SetLibelle(name);
}

CGroupeDonnees::CGroupeDonnees(const CBasicData* source) : CAsiData(source) {
    if (source) m_dwEtat = source->m_dwEtat;
}

CBasicData* CGroupeDonnees::Cloner(BOOL copy) const { return copy ? new CGroupeDonnees(this) : new CGroupeDonnees; }

// A group's key is the store list's, given when the group is listed, and a group comes
// back with key 0: it is written as 0, so that a project opened (its groups listed
// under new keys) and saved again is the same file.
void CGroupeDonnees::Serialize(CArchive& ar) {
    if (ar.IsLoading()) {
        CBasicData::Serialize(ar);
        m_dwCle = 0;
        return;
    }
    const DWORD key = m_dwCle;
    m_dwCle = 0;
    try {
        CBasicData::Serialize(ar);
    } catch (...) {
        m_dwCle = key;
        throw;
    }
    m_dwCle = key;
}

BOOL CGroupeDonnees::GetImage(int kind, UINT& id) {
    if (kind == 1) id = kImageFermee;
    else if (kind == 2) id = kImageOuverte;
    else return FALSE;
    return TRUE;
}

void CGroupeDonnees::ApresModifChoix(CBasicData*) {
    if (m_pParent) m_pParent->MiseAJour();
}
