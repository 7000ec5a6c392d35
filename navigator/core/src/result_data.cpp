// The assistant data of a result and its stored form.
#include "cnavi/result_data.h"

IMPLEMENT_SERIAL(CResultData, CObject, 0)

void CResultData::SetArrays(const CStringArray& first, const CStringArray& second, const CStringArray* third)
{
    m_first.RemoveAll();
    m_second.RemoveAll();
    const int rows = int(first.GetSize());
    m_first.SetSize(rows);
    m_second.SetSize(rows);
    for (int i = 0; i < rows; ++i) {
        m_first[i] = first[i];
        // A second source shorter than the first leaves its missing rows empty rather
        // than reading past its end.
        if (i < second.GetSize()) m_second[i] = second[i];
    }
    if (third) m_third.Copy(*third);
}

void CResultData::GetArrays(CStringArray& first, CStringArray& second, CStringArray& third) const
{
    first.Copy(m_first);
    second.Copy(m_second);
    third.Copy(m_third);
}

void CResultData::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    m_first.Serialize(ar);
    m_second.Serialize(ar);
}
