// Writing a document's file aside through the class library's file.
#include "file_aside.h"

#include <afx.h>

namespace drawdocs {

bool writeFileAside(const char* name, const std::function<bool(HFILE)>& write) {
    if (name == nullptr || *name == '\0')
        return false;
    CFile file;
    if (!file.Open(name, CFile::modeCreate | CFile::modeWrite))
        return false;
    // The class library's file handle is the kernel's, so the document's own writers use it.
    if (!write(HFILE(file.m_hFile))) {
        file.Abort();
        return false;
    }
    try {
        file.Close(); // renames the new file over the old one
        return true;
    } catch (CException* e) {
        e->Delete();
        file.Abort();
        return false;
    }
}

} // namespace drawdocs
