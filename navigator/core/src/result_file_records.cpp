// The file header and entry header of the navigator result file.
#include "cnavi/result_file_records.h"

#include "cnavi/runtime_names.h"

namespace cnavi {
CNAVI_IMPLEMENT_SERIAL(CInterfaceEntete, CObject, 0)
} // namespace cnavi
IMPLEMENT_SERIAL(CRequeteInfos, CObject, 0)

int cnavi::CInterfaceEntete::SerializeStatus(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_version << m_count;
        return 0;
    }
    WORD version = 0;
    ar >> version;
    if (version != m_version) return -1;
    ar >> m_count;
    return 0;
}

void CRequeteInfos::CopyFrom(const CRequeteInfos& other)
{
    m_value = other.m_value;
    m_modelText = other.m_modelText;
    m_title = other.m_title;
    m_spare = other.m_spare;
    m_label = other.m_label;
    m_payloadSize = other.m_payloadSize;
}

int CRequeteInfos::SerializeStatus(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_value << m_modelText << m_title << m_spare << m_label << m_payloadSize;
    else
        ar >> m_value >> m_modelText >> m_title >> m_spare >> m_label >> m_payloadSize;
    return 0;
}
