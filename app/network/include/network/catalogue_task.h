// The catalogue task guard: while any guard lives, the process's catalogue access task
// stays open; the last guard of those that opened it closes it again.
#pragma once

#include <afx.h>

class CTacheCatalogue : public CObject {
public:
    CTacheCatalogue();
    ~CTacheCatalogue() override;

    // Refused (FALSE, nothing changed) while a guard lives; null empties the name.
    static BOOL SetNomTache(LPCTSTR name);
    static CString GetNomTache();
    static int GetNombreGardes();

    // 0 when opened or nothing to open; else the library's code.
    LONG Ouvrir(LPCTSTR name);
    void Fermer();

private:
    BOOL m_bOuverte = FALSE;
};
