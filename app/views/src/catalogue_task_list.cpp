// The list of installed catalogue tasks, filled through the catalogue list library loaded
// by name.
#include "views/catalogue_task_list.h"

#include "afxwin.h"

namespace {
typedef int(WINAPI* ListeTaches)(CStringArray&, CStringArray&);
}

CListeTachesCatalogue::CListeTachesCatalogue() : m_taches(new CMapStringToString(10)) {}

CListeTachesCatalogue::~CListeTachesCatalogue() {
    delete m_taches;
}

int CListeTachesCatalogue::Remplir() {
    HMODULE bibliotheque = ::LoadLibrary("JOBROSTER.DLL");
    if (!bibliotheque) return 1;
    if (auto lire = reinterpret_cast<ListeTaches>(::GetProcAddress(bibliotheque, "JOBRS_GetTaskList"))) {
        CStringArray noms, libelles;
        lire(noms, libelles);
        for (INT_PTR i = 0; i < noms.GetSize() && i < libelles.GetSize(); ++i) m_taches->SetAt(noms[i], libelles[i]);
    }
    ::FreeLibrary(bibliotheque);
    return 1;
}

BOOL CListeTachesCatalogue::GetStartPosition(POSITION& rPosition) const {
    rPosition = m_taches->GetStartPosition();
    return rPosition != nullptr;
}

BOOL CListeTachesCatalogue::GetNextAssoc(POSITION& rPosition, CString& rNom, CString& rLibelle) const {
    m_taches->GetNextAssoc(rPosition, rNom, rLibelle);
    return rPosition != nullptr;
}

BOOL CListeTachesCatalogue::Lookup(LPCTSTR lpszNom, CString& rLibelle) const {
    return m_taches->Lookup(lpszNom, rLibelle);
}
