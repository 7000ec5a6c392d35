// CSketchData: the tie between an engine object of a framework drawing document and the
// network data object it shows. The record is kept in the framework document's map under
// the engine object's key, which the engine object carries as its characteristic value;
// the record's data key finds the data object under the document's root data group.
#pragma once

#include <afx.h>
#include <afxcoll.h>

class CBasicData;

class CSketchData : public CObject {
    DECLARE_SERIAL(CSketchData)
public:
    CSketchData() = default;
    explicit CSketchData(DWORD key) : m_dwCle(key) {}
    void Serialize(CArchive& ar) override;

    // The data object found in the first group of the array (in array order) that has it.
    virtual CBasicData* TrouverDonneeDans(const CObArray& groups);
    // The data object with the data key in the group or below it; null for no group or key 0.
    virtual CBasicData* TrouverDonnee(CBasicData* group);

    // Moves the recorded position; answers the new y.
    LONG AddSize(LONG dx, LONG dy);

    DWORD m_dwCle = 0;
    DWORD m_dwCleDonnee = 0;
    DWORD m_dwReserve = 0;
    LONG m_x = 0;
    LONG m_y = 0;
};
