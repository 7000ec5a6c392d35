// The user tools: outside programs the user registers in the application profile's section
// "OUTILS", shown at the end of a menu and started with their arguments.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

class BUSPLAN_EXPORT COutilsUtilisateur {
public:
    // Reads the tools from the profile; tool n answers command nPremierId + n - 1.
    explicit COutilsUtilisateur(UINT nPremierId);
    // Reads the profile, then appends the other list's tools.
    COutilsUtilisateur(UINT nPremierId, const COutilsUtilisateur& other);
    ~COutilsUtilisateur() = default;
    // Takes the other list's first command id and appends its tools (nothing is removed).
    COutilsUtilisateur& operator=(const COutilsUtilisateur& other);

    // Runs the tools dialog: 1 when it ended with OK.
    int EditeOutils();
    // Replaces the tool entries at the end of submenu nPosition of the frame's menu (from
    // *pnPremier - 1 on; *pnPremier of -1 is set to the submenu's item count less one) by
    // a separator and the tools; answers the number of tools, 0 without menu or submenu.
    int ConstruitMenu(CWnd* pWnd, CFrameWnd* pFrame, int nPosition, int* pnPremier);
    // Starts the tool of that command: 1 when it started; 0 with a message when it could
    // not, 0 for a command that is not a tool.
    BOOL Lance(UINT nId);
    BOOL GetOutil(UINT nId, CString& rTitre, CString& rCommande, CString& rArguments) const;
    BOOL SetOutil(UINT nId, LPCTSTR lpszTitre, LPCTSTR lpszCommande, LPCTSTR lpszArguments);

    UINT GetPremierId() const { return m_nPremierId; }
    int GetNombre() const { return int(m_titres.GetSize()); }

private:
    void litProfil();
    void ajoute(const COutilsUtilisateur& other);
    // The tool index of a command, or -1 when it is not one of the list's.
    int indexOf(UINT nId) const;

    UINT m_nPremierId;
    CStringArray m_titres;
    CStringArray m_commandes;
    CStringArray m_arguments;
};
