// The selection holder and its messages.
#include "framework/selection.h"

namespace {
LPARAM adresseSelection(const void* p) { return reinterpret_cast<LPARAM>(p); }

void prevenirAncetres(HWND fenetre, WPARAM code, LPARAM lParam) {
    for (HWND parent = ::GetParent(fenetre); parent; parent = ::GetParent(parent))
        ::SendMessage(parent, framework::msgSelectionChange, code, lParam);
}
} // namespace

CSelection::CSelection()
    : m_pProprietaire(nullptr), m_nType(0), m_dwActionsA(0), m_dwActionsB(0), m_hWndProprietaire(nullptr) {}

CSelection::~CSelection() = default;

void CSelection::oublierProprietaireDisparu() {
    if (m_pProprietaire && !::IsWindow(m_hWndProprietaire)) {
        m_pProprietaire = nullptr;
        m_hWndProprietaire = nullptr;
        m_aObjets.RemoveAll();
        m_dwActionsA = m_dwActionsB = 0;
    }
}

CWnd* CSelection::GetOwner() {
    oublierProprietaireDisparu();
    return m_pProprietaire;
}

void CSelection::SetOwner(CWnd* pProprietaire, WORD nType) {
    oublierProprietaireDisparu();
    if (pProprietaire != m_pProprietaire && m_pProprietaire) {
        HWND ancien = m_hWndProprietaire;
        ::SendMessage(ancien, framework::msgSelectionChange, kSelectionPerdue, adresseSelection(this));
        prevenirAncetres(ancien, kSelectionDescendantQuitte, adresseSelection(m_pProprietaire));
    }
    m_aObjets.RemoveAll();
    m_dwActionsA = m_dwActionsB = 0;
    if (pProprietaire != m_pProprietaire) {
        m_pProprietaire = pProprietaire;
        m_hWndProprietaire = pProprietaire ? pProprietaire->GetSafeHwnd() : nullptr;
        m_nType = nType;
        if (pProprietaire) prevenirAncetres(m_hWndProprietaire, kSelectionDescendantPrend, adresseSelection(pProprietaire));
    }
    oublierProprietaireDisparu();
    if (m_pProprietaire) ::SendMessage(m_hWndProprietaire, framework::msgSelectionInterroge, 0, adresseSelection(this));
}

LRESULT CSelection::Interroge() {
    oublierProprietaireDisparu();
    if (!m_pProprietaire) return 0;
    return ::SendMessage(m_hWndProprietaire, framework::msgSelectionInterroge, 0, adresseSelection(this));
}

void CSelection::SetObjets(const CObArray& objets) {
    m_aObjets.Copy(objets);
}

void CSelection::SetObjet(CObject* pObjet) {
    m_aObjets.RemoveAll();
    if (pObjet) m_aObjets.Add(pObjet);
}

CObject* CSelection::GetObjet(int nIndex) const {
    return nIndex >= 0 && nIndex < m_aObjets.GetSize() ? m_aObjets[nIndex] : nullptr;
}

int CSelection::GetObjets(CObArray& objets) const {
    objets.Copy(m_aObjets);
    return int(objets.GetSize());
}

void CSelection::SetIds(const CDWordArray& ids, BOOL bGarder) {
    if (!bGarder) m_adwIds.RemoveAll();
    m_adwIds.InsertAt(0, const_cast<CDWordArray*>(&ids));
}

void CSelection::AddId(DWORD dwId, BOOL bGarder) {
    if (!bGarder) m_adwIds.RemoveAll();
    m_adwIds.Add(dwId);
}

DWORD CSelection::GetId(int nIndex) const {
    return nIndex >= 0 && nIndex < m_adwIds.GetSize() ? m_adwIds[nIndex] : 0;
}

int CSelection::GetIds(CDWordArray& ids, BOOL bVider) {
    ids.Copy(m_adwIds);
    if (bVider) m_adwIds.RemoveAll();
    return int(ids.GetSize());
}

CSelection* SelectionDuCadre(CWnd* pFenetre) {
    CFrameWnd* cadre = pFenetre ? pFenetre->GetParentFrame() : nullptr;
    auto* porteur = dynamic_cast<CCadreAvecSelection*>(cadre);
    return porteur ? porteur->GetSelection() : nullptr;
}
