// The installed catalogue tasks by name with their labels, as the catalogue list library
// gives them; built by the dialogs that offer a task.
#pragma once

#include "afxcoll.h"

class CListeTachesCatalogue {
public:
    CListeTachesCatalogue();
    virtual ~CListeTachesCatalogue();

    // Fills the list from the catalogue list library (nothing when it cannot be loaded);
    // a later equal name replaces the label. Answers 1.
    int Remplir();
    BOOL GetStartPosition(POSITION& rPosition) const;
    BOOL GetNextAssoc(POSITION& rPosition, CString& rNom, CString& rLibelle) const;
    BOOL Lookup(LPCTSTR lpszNom, CString& rLibelle) const;

    CMapStringToString* m_taches;
};
