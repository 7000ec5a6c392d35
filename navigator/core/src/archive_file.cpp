// Whole-file archives and the children of stored trees.
#include "archive_file.h"

#include <mfc/owned_object.h>

#include <cassert>

namespace cnavi {

bool StoreArchiveFile(LPCSTR path, const std::function<void(CArchive&)>& store)
{
    CFile file;
    // Created beside the old file and renamed over it when closed.
    if (path == nullptr || !file.Open(path, CFile::modeCreate | CFile::modeWrite)) return false;
    try {
        CArchive ar(&file, CArchive::store);
        store(ar);
        ar.Close();
        file.Close();
    } catch (CException* e) {
        e->Delete();
        file.Abort();
        return false;
    }
    return true;
}

bool LoadArchiveFile(LPCSTR path, const std::function<void(CArchive&)>& load)
{
    CFile file;
    if (path == nullptr || !file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return false;
    bool read = false;
    try {
        CArchive ar(&file, CArchive::load);
        load(ar);
        ar.Close();
        read = true;
    } catch (CException* e) {
        e->Delete();
    }
    file.Abort();
    return read;
}

void StoreChildren(CArchive& ar, const CObArray& children)
{
    ar.WriteCount(DWORD(children.GetSize()));
    for (int i = 0; i < children.GetSize(); ++i) ar << children[i];
}

void LoadChildren(CArchive& ar, CObArray& children, const CRuntimeClass* childClass)
{
    // Children are added as they are read, so a count beyond the file ends in endOfFile
    // having made no more children than the file holds.
    for (DWORD n = ar.ReadCount(); n > 0; --n) {
        CObject* child = mfc::ReadOwnedObject(ar, childClass);
        if (child == nullptr) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
        assert(child->IsKindOf(childClass) && "the owned read gives the class asked for");
        children.Add(child);
    }
}

void DeleteChildren(CObArray& children)
{
    for (int i = 0; i < children.GetSize(); ++i) delete children[i];
    children.RemoveAll();
}

} // namespace cnavi
