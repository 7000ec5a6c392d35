// The engine-object record and its archive form: key, data key, a reserved word and the
// recorded position, 20 bytes after the class record.
#include "drawdocs/sketch_data.h"

#include "framework/network_objects.h"

IMPLEMENT_SERIAL(CSketchData, CObject, 0)

void CSketchData::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        ar << m_dwCle << m_dwCleDonnee << m_dwReserve << m_x << m_y;
    else
        ar >> m_dwCle >> m_dwCleDonnee >> m_dwReserve >> m_x >> m_y;
}

CBasicData* CSketchData::TrouverDonnee(CBasicData* group) {
    if (group == nullptr || m_dwCleDonnee == 0)
        return nullptr;
    return group->GetDataByCle(m_dwCleDonnee, TRUE);
}

CBasicData* CSketchData::TrouverDonneeDans(const CObArray& groups) {
    for (int i = 0; i < groups.GetSize(); ++i)
        if (CBasicData* found = TrouverDonnee(dynamic_cast<CBasicData*>(groups[i])))
            return found;
    return nullptr;
}

LONG CSketchData::AddSize(LONG dx, LONG dy) {
    m_x += dx;
    m_y += dy;
    return m_y;
}
