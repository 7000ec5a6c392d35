#include "text_file_aside.h"

#include <afxwin.h>

BOOL network::EcrireFichierTexte(LPCTSTR path, const std::function<void(CStdioFile&)>& write) {
    if (!path || !*path) return FALSE;
    const CString aside = CString(path) + ".tmp";
    CStdioFile file;
    if (!file.Open(aside, CFile::modeCreate | CFile::modeWrite | CFile::typeText)) return FALSE;
    try {
        write(file);
        file.Close();
    } catch (CException* error) {
        error->Delete();
        file.Abort();
        ::DeleteFile(aside);
        return FALSE;
    }
    if (!::MoveFileEx(aside, path, MOVEFILE_REPLACE_EXISTING)) {
        ::DeleteFile(aside);
        return FALSE;
    }
    return TRUE;
}
