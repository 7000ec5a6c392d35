// The general-information dialog as the main program opens it: the title-block values of
// its list edited, one tab per group, and saved as the defaults of new projects on request.
#pragma once

#include <afxwin.h>

#include "infoform/info_gen.h"

class BUSPLAN_EXPORT CSaisieInfoGen {
public:
    // The list stays the caller's; its items are changed in place when the user confirms.
    CSaisieInfoGen(CInfoGenListe* pListe, LPCTSTR lpszFichier, LPCTSTR lpszSection);
    ~CSaisieInfoGen();

    // 1 when the dialog ended with OK (also after "Par défaut..."), 0 when cancelled.
    int DoModal(BOOL bLectureSeule, CWnd* pParent);

private:
    CInfoGenListe* m_pListe;
    CString m_strFichier;
    CString m_strSection;
};
