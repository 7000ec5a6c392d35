// Writing keys of an ini file aside: the file is copied beside itself, the keys are written
// into the copy, and the copy replaces the file, so that nothing is left half-written.
#pragma once

#include "afxwin.h"

#include <algorithm>

template <typename Ecrire> BOOL EcrireIniACote(LPCTSTR lpszChemin, Ecrire ecrire) {
    if (!lpszChemin || !*lpszChemin) return FALSE;
    // The copy is a new file of a name of its own in the file's folder, created exclusively,
    // so that no file the user keeps there is overwritten.
    CString dossier(lpszChemin);
    const int coupure = std::max(dossier.ReverseFind('\\'), dossier.ReverseFind('/'));
    dossier = coupure < 0 ? CString(".") : dossier.Left(coupure + 1);
    char aCote[MAX_PATH];
    if (!::GetTempFileName(dossier, "~bp", 0, aCote)) return FALSE;
    if (::GetFileAttributes(lpszChemin) != INVALID_FILE_ATTRIBUTES && !::CopyFile(lpszChemin, aCote, FALSE)) {
        ::DeleteFile(aCote);
        return FALSE;
    }
    BOOL ok = ecrire(LPCTSTR(aCote));
    if (!ok || !::MoveFileEx(aCote, lpszChemin, MOVEFILE_REPLACE_EXISTING)) {
        ::DeleteFile(aCote);
        return FALSE;
    }
    return TRUE;
}
