#include "text_file_aside.h"

#include <afxwin.h>

BOOL network::EcrireFichierTexte(LPCTSTR path, const std::function<void(CStdioFile&)>& write) {
    if (!path || !*path) return FALSE;
    // The class library's file writes a new file of a name of its own beside `path` and
    // renames it over `path` when closed; given up, it removes it.
    CStdioFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText)) return FALSE;
    try {
        write(file);
        file.Close();
    } catch (CException* error) {
        error->Delete();
        file.Abort();
        return FALSE;
    }
    return TRUE;
}
