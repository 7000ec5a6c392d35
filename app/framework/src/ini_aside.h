// Writing keys of an ini file aside: the file is copied beside itself, the keys are written
// into the copy, and the copy replaces the file, so that nothing is left half-written.
#pragma once

#include "afxwin.h"

template <typename Ecrire> BOOL EcrireIniACote(LPCTSTR lpszChemin, Ecrire ecrire) {
    if (!lpszChemin || !*lpszChemin) return FALSE;
    CString aCote = CString(lpszChemin) + ".tmp";
    ::DeleteFile(aCote);
    if (::GetFileAttributes(lpszChemin) != INVALID_FILE_ATTRIBUTES && !::CopyFile(lpszChemin, aCote, FALSE))
        return FALSE;
    BOOL ok = ecrire(LPCTSTR(aCote));
    if (!ok || !::MoveFileEx(aCote, lpszChemin, MOVEFILE_REPLACE_EXISTING)) {
        ::DeleteFile(aCote);
        return FALSE;
    }
    return TRUE;
}
