// Writing keys of an ini file aside: the file is copied beside itself, the keys are written
// into the copy, and the copy replaces the file, so that nothing is left half-written.
#pragma once

#include "afxwin.h"

#include "foundation/file_aside.h"

template <typename Ecrire> BOOL EcrireIniACote(LPCTSTR lpszChemin, Ecrire ecrire) {
    if (!lpszChemin || !*lpszChemin) return FALSE;
    // The copy is a new file of a name of its own in the file's folder, created exclusively
    // (no file the user keeps there is overwritten) and held while it is written: copies
    // left by a writer killed half-way are removed by the next one.
    foundation::AsideWorkCopy copie(lpszChemin);
    if (!copie.ok()) return FALSE;
    if (::GetFileAttributes(lpszChemin) != INVALID_FILE_ATTRIBUTES && !::CopyFile(lpszChemin, copie.name(), FALSE))
        return FALSE;
    return ecrire(copie.name()) && copie.replaceTarget();
}
