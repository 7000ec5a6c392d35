// The catalogue description record and its wrapped text; the owned list of records.
#include "consult/cat_info.h"

IMPLEMENT_DYNAMIC(CCatInfo, CObject)

namespace {
constexpr int breakColumn = 75;
constexpr char continuation[] = "\r\n   ";
} // namespace

CCatInfo::CCatInfo(DWORD kind, LPCSTR code, LPCSTR code2, LPCSTR masterCode, LPCSTR name, LPCSTR path, LPCSTR text,
                   DWORD visibility)
    : m_dwKind(kind), m_strName(name), m_strPath(path), m_strCode(code), m_strCode2(code2),
      m_strMasterCode(masterCode), m_strText(WrapText(text)), m_dwVisibility(visibility)
{
}

CCatInfo::CCatInfo(DWORD kind, LPCSTR code, LPCSTR name, LPCSTR path, DWORD visibility)
    : m_dwKind(kind), m_strName(name), m_strPath(path), m_strCode(code), m_dwVisibility(visibility)
{
}

CString CCatInfo::WrapText(const CString& text)
{
    CString result = text;
    int column = 0;
    for (int i = 0; i < result.GetLength(); ++i) {
        column = result[i] == '\n' ? 0 : column + 1;
        if (column < breakColumn) continue;
        // The column reaches 75 only from position 74 on, so i - 2 is never negative.
        result = result.Left(i - 2) + continuation + result.Mid(i - 2);
        column = 0;
        // The scan goes on with the first character of the moved rest.
        i = i - 2 + int(sizeof continuation - 1) - 1;
    }
    return result;
}

CCatInfo* CCatInfoList::At(int index) const
{
    if (index < 0 || index >= GetCount()) return nullptr;
    POSITION pos = m_list.FindIndex(index);
    return pos ? static_cast<CCatInfo*>(m_list.GetAt(pos)) : nullptr;
}

CCatInfo* CCatInfoList::Detach(int index)
{
    if (index < 0 || index >= GetCount()) return nullptr;
    POSITION pos = m_list.FindIndex(index);
    if (pos == nullptr) return nullptr;
    auto* info = static_cast<CCatInfo*>(m_list.GetAt(pos));
    m_list.RemoveAt(pos);
    return info;
}

void CCatInfoList::RemoveAll()
{
    while (!m_list.IsEmpty()) delete static_cast<CCatInfo*>(m_list.RemoveHead());
}
