// The user tools list: read from the profile, shown at the end of a menu, started.
#include "infoform/outils.h"

#include "infoform/infoform.h"
#include "infoform_ids.h"
#include "tools_dialog.h"
#include "tools_profile.h"

COutilsUtilisateur::COutilsUtilisateur(UINT nPremierId) : m_nPremierId(nPremierId) { litProfil(); }

COutilsUtilisateur::COutilsUtilisateur(UINT nPremierId, const COutilsUtilisateur& other) : m_nPremierId(nPremierId)
{
    litProfil();
    ajoute(other);
}

COutilsUtilisateur& COutilsUtilisateur::operator=(const COutilsUtilisateur& other)
{
    if (this != &other) {
        m_nPremierId = other.m_nPremierId;
        ajoute(other);
    }
    return *this;
}

void COutilsUtilisateur::litProfil()
{
    for (const infoform::ToolEntry& tool : infoform::readTools()) {
        m_titres.Add(tool.titre);
        m_commandes.Add(tool.commande);
        m_arguments.Add(tool.arguments);
    }
}

void COutilsUtilisateur::ajoute(const COutilsUtilisateur& other)
{
    for (int i = 0; i < other.m_titres.GetSize(); ++i) {
        m_titres.Add(other.m_titres[i]);
        m_commandes.Add(other.m_commandes[i]);
        m_arguments.Add(other.m_arguments[i]);
    }
}

int COutilsUtilisateur::indexOf(UINT nId) const
{
    if (nId < m_nPremierId) return -1;
    const UINT index = nId - m_nPremierId;
    return index < UINT(m_titres.GetSize()) ? int(index) : -1;
}

int COutilsUtilisateur::EditeOutils()
{
    CDlgOutils dialog;
    return dialog.DoModal() == IDOK ? 1 : 0;
}

int COutilsUtilisateur::ConstruitMenu(CWnd* pWnd, CFrameWnd* pFrame, int nPosition, int* pnPremier)
{
    CMenu* bar = pFrame != nullptr ? pFrame->GetMenu() : nullptr;
    CMenu* submenu = bar != nullptr ? bar->GetSubMenu(nPosition) : nullptr;
    if (submenu == nullptr || pnPremier == nullptr) return 0;

    const int count = int(submenu->GetMenuItemCount());
    if (*pnPremier == -1) *pnPremier = count - 1;
    const int firstRemoved = *pnPremier - 1 > 0 ? *pnPremier - 1 : 0;
    for (int position = count - 1; position >= firstRemoved; --position)
        submenu->RemoveMenu(UINT(position), MF_BYPOSITION);

    if (m_titres.GetSize() > 0) {
        if (*pnPremier - 1 > 0) submenu->AppendMenu(MF_SEPARATOR);
        for (int i = 0; i < m_titres.GetSize(); ++i) submenu->AppendMenu(MF_STRING, m_nPremierId + UINT(i), m_titres[i]);
    }
    bar->EnableMenuItem(UINT(nPosition), MF_BYPOSITION | (submenu->GetMenuItemCount() > 0 ? MF_ENABLED : MF_GRAYED));
    if (pWnd != nullptr) pWnd->DrawMenuBar();
    return int(m_titres.GetSize());
}

BOOL COutilsUtilisateur::Lance(UINT nId)
{
    const int index = indexOf(nId);
    if (index < 0) return FALSE;
    // A program path with blanks is quoted, so that its first word never names another
    // program.
    CString program = m_commandes[index];
    if (program.Find(' ') >= 0 && (program.IsEmpty() || program[0] != '"')) program = "\"" + program + "\"";
    const CString command = program + " " + m_arguments[index];
    if (WinExec(command, SW_SHOWNORMAL) > 31) return TRUE;
    infoform::InfoformMessage(IDS_LANCEMENT_IMPOSSIBLE, nullptr, MB_ICONSTOP);
    return FALSE;
}

BOOL COutilsUtilisateur::GetOutil(UINT nId, CString& rTitre, CString& rCommande, CString& rArguments) const
{
    const int index = indexOf(nId);
    if (index < 0) return FALSE;
    rTitre = m_titres[index];
    rCommande = m_commandes[index];
    rArguments = m_arguments[index];
    return TRUE;
}

BOOL COutilsUtilisateur::SetOutil(UINT nId, LPCTSTR lpszTitre, LPCTSTR lpszCommande, LPCTSTR lpszArguments)
{
    const int index = indexOf(nId);
    if (index < 0) return FALSE;
    m_titres.SetAt(index, lpszTitre);
    m_commandes.SetAt(index, lpszCommande);
    m_arguments.SetAt(index, lpszArguments);
    return TRUE;
}
