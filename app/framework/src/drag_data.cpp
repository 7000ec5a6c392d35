// The drag record: what a drag carries and the start and end of the drag protocol.
#include "framework/drag_drop.h"

IMPLEMENT_DYNCREATE(CDragData, CObject)

CDragData::CDragData()
    : m_nEffet(0), m_dwTouches(0), m_ptPosition{0, 0}, m_dwFlags(0), m_pSource(nullptr), m_pCible(nullptr),
      m_hDessin(0) {}

CDragData::~CDragData() = default;

void CDragData::Reset() {
    m_nEffet = 0;
    m_dwTouches = 0;
    m_dwFlags = 0;
    m_astrTextes.RemoveAll();
    m_adwIds.RemoveAll();
    m_aObjets.RemoveAll();
    m_pSource = nullptr;
    m_pCible = nullptr;
    m_hDessin = 0;
}

BOOL CDragData::BeginDrag(CWnd* pSource) {
    m_nEffet = 0;
    m_pSource = pSource;
    if (!pSource) return FALSE;
    if (CFrameWnd* frame = pSource->GetParentFrame())
        frame->SendMessage(framework::msgDragStart, 0, reinterpret_cast<LPARAM>(this));
    return m_nEffet != 0;
}

BOOL CDragData::EndDrag(CWnd* pCible) {
    m_pCible = pCible;
    BOOL resultat = TRUE;
    if (m_pSource) {
        m_pSource->SendMessage(framework::msgDragDone, 0, reinterpret_cast<LPARAM>(this));
        resultat = m_nEffet != 0;
        if (!resultat) return FALSE;
    }
    if (pCible) pCible->SendMessage(framework::msgDragDone, 0, reinterpret_cast<LPARAM>(this));
    if (m_pSource) m_pSource->SendMessage(framework::msgDragDone, 1, reinterpret_cast<LPARAM>(this));
    return resultat;
}

short CDragData::SetDropEffect(short nEffet) {
    short avant = m_nEffet;
    m_nEffet = nEffet;
    return avant;
}

void CDragData::SetPosition(DWORD dwTouches, LONG x, LONG y) {
    m_dwTouches = dwTouches;
    m_ptPosition = POINT{x, y};
}

void CDragData::GetPosition(DWORD* pTouches, POINT* pPoint) const {
    if (pTouches) *pTouches = m_dwTouches;
    if (pPoint) *pPoint = m_ptPosition;
}

DWORD CDragData::SetFlags(DWORD dwFlags) {
    DWORD avant = m_dwFlags;
    m_dwFlags = dwFlags;
    return avant;
}

int CDragData::SetStrings(const CStringArray& tableau) {
    m_astrTextes.Copy(tableau);
    return int(m_astrTextes.GetSize());
}

int CDragData::SetIds(const CDWordArray& tableau) {
    m_adwIds.Copy(tableau);
    return int(m_adwIds.GetSize());
}

int CDragData::SetObjects(const CObArray& tableau) {
    m_aObjets.Copy(tableau);
    return int(m_aObjets.GetSize());
}

int CDragData::GetStrings(CStringArray& tableau) const {
    tableau.Copy(m_astrTextes);
    return int(tableau.GetSize());
}

int CDragData::GetIds(CDWordArray& tableau) const {
    tableau.Copy(m_adwIds);
    return int(tableau.GetSize());
}

int CDragData::GetObjects(CObArray& tableau) const {
    tableau.Copy(m_aObjets);
    return int(tableau.GetSize());
}

void CDragData::AddString(LPCSTR lpsz) {
    if (lpsz) m_astrTextes.Add(lpsz);
}

void CDragData::AddString(const CString& texte) {
    m_astrTextes.Add(texte);
}

void CDragData::AddId(DWORD dwId) {
    m_adwIds.Add(dwId);
}

void CDragData::AddObject(CObject* pObjet) {
    if (pObjet) m_aObjets.Add(pObjet);
}

BOOL CDragData::GetString(int nIndex, CString* pTexte) const {
    if (nIndex < 0 || nIndex >= m_astrTextes.GetSize()) return FALSE;
    if (pTexte) *pTexte = m_astrTextes[nIndex];
    return TRUE;
}

BOOL CDragData::GetId(int nIndex, DWORD* pId) const {
    if (nIndex < 0 || nIndex >= m_adwIds.GetSize()) return FALSE;
    if (pId) *pId = m_adwIds[nIndex];
    return TRUE;
}

BOOL CDragData::GetObject(int nIndex, CObject** ppObjet) const {
    if (nIndex < 0 || nIndex >= m_aObjets.GetSize()) return FALSE;
    if (ppObjet) *ppObjet = m_aObjets[nIndex];
    return TRUE;
}
