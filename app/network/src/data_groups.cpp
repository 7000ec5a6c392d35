// The store's data groups: a group keeps its kind name and shown name, saves only the
// data object base and comes back with key 0.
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

void CGroupeDonnees::Serialize(CArchive& ar) {
    CBasicData::Serialize(ar);
    if (ar.IsLoading()) m_dwCle = 0;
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
