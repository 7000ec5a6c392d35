// The hierarchy state tree and its state file.
#include "cnavi/tree_hier.h"

#include "archive_file.h"

#include <cstdio>

IMPLEMENT_SERIAL(CTreeHier, CObject, 0)

CTreeHier::~CTreeHier() { RemoveAllChildren(); }

void CTreeHier::RemoveAllChildren() { cnavi::DeleteChildren(m_children); }

void CTreeHier::TakeOver(CTreeHier& other)
{
    RemoveAllChildren();
    m_itemValue = other.m_itemValue;
    m_state = other.m_state;
    m_line = other.m_line;
    m_children.Append(other.m_children);
    other.m_children.RemoveAll();
}

void CTreeHier::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_itemValue << m_line << m_state;
        cnavi::StoreChildren(ar, m_children);
    } else {
        RemoveAllChildren();
        ar >> m_itemValue >> m_line >> m_state;
        cnavi::LoadChildren(ar, m_children, RUNTIME_CLASS(CTreeHier));
    }
}

namespace cnavi {

CString HierarchyStateFile(LPCSTR temporaryFolder, UINT listId)
{
    char name[16];
    std::snprintf(name, sizeof name, "L%X.TMP", listId);
    return CString(temporaryFolder ? temporaryFolder : "") + name;
}

bool SaveHierarchyState(LPCSTR path, const CTreeHier& root, LONG selection)
{
    return StoreArchiveFile(path, [&](CArchive& ar) {
        const_cast<CTreeHier&>(root).Serialize(ar);
        ar << selection;
    });
}

bool LoadHierarchyState(LPCSTR path, CTreeHier& root, LONG& selection)
{
    CTreeHier loaded;
    LONG loadedSelection = 0;
    if (!LoadArchiveFile(path, [&](CArchive& ar) {
            loaded.Serialize(ar);
            ar >> loadedSelection;
        }))
        return false;
    root.TakeOver(loaded);
    selection = loadedSelection;
    return true;
}

} // namespace cnavi
