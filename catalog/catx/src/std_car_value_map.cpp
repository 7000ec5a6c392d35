#include "std_car_value_map.h"

namespace catx {

CStdCarValueSet::CStdCarValueSet(const CWordArray& values, WORD choice, WORD link) : m_choice(choice), m_link(link)
{
    AddValues(values);
}

void CStdCarValueSet::AddValues(const CWordArray& values)
{
    for (INT_PTR i = 0; i < values.GetSize(); ++i)
        if (!HasValue(values[i])) m_values.Add(values[i]);
}

BOOL CStdCarValueSet::HasValue(WORD value) const
{
    for (INT_PTR i = 0; i < m_values.GetSize(); ++i)
        if (m_values[i] == value) return TRUE;
    return FALSE;
}

CStdCarValueMap::~CStdCarValueMap()
{
    POSITION at = m_sets.GetStartPosition();
    while (at != nullptr) {
        WORD caract = 0;
        void* set = nullptr;
        m_sets.GetNextAssoc(at, caract, set);
        delete static_cast<CStdCarValueSet*>(set);
    }
}

void CStdCarValueMap::Add(WORD caract, const CWordArray& values, WORD choice, WORD link)
{
    void* found = nullptr;
    if (m_sets.Lookup(caract, found))
        static_cast<CStdCarValueSet*>(found)->AddValues(values);
    else
        m_sets.SetAt(caract, new CStdCarValueSet(values, choice, link));
}

const CStdCarValueSet* CStdCarValueMap::Lookup(WORD caract) const
{
    void* found = nullptr;
    return m_sets.Lookup(caract, found) ? static_cast<const CStdCarValueSet*>(found) : nullptr;
}

void CStdCarValueMap::GetCaracts(CWordArray& caracts) const
{
    caracts.RemoveAll();
    POSITION at = m_sets.GetStartPosition();
    while (at != nullptr) {
        WORD caract = 0;
        void* set = nullptr;
        m_sets.GetNextAssoc(at, caract, set);
        caracts.Add(caract);
    }
}

} // namespace catx
