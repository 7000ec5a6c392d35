// The catalogue task guard: a process-wide count of living guards and the task name.
#include "network/catalogue_task.h"

#include "network/network_host.h"

namespace {
WORD livingGuards = 0;
CString& taskName() {
    static CString& name = *new CString;
    return name;
}
}  // namespace

CTacheCatalogue::CTacheCatalogue() {
    CString current;
    if (network::Catalogue().TacheCourante(current))
        taskName() = current;   // a task opened by someone else is used, never closed
    else
        Ouvrir(taskName().IsEmpty() ? nullptr : (LPCTSTR)taskName());
    ++livingGuards;
}

CTacheCatalogue::~CTacheCatalogue() {
    if (livingGuards) --livingGuards;
    if (livingGuards < 1 && m_bOuverte) Fermer();
}

BOOL CTacheCatalogue::SetNomTache(LPCTSTR name) {
    if (livingGuards > 0) return FALSE;
    taskName() = name ? name : "";
    return TRUE;
}

CString CTacheCatalogue::GetNomTache() { return taskName(); }
int CTacheCatalogue::GetNombreGardes() { return livingGuards; }

LONG CTacheCatalogue::Ouvrir(LPCTSTR name) {
    if (!name || m_bOuverte) return 0;
    LONG status = network::Catalogue().OuvrirTache(name);
    if (status != 0) return status;
    m_bOuverte = TRUE;
    return 0;
}

void CTacheCatalogue::Fermer() {
    network::Catalogue().FermerTache(taskName());
    m_bOuverte = FALSE;
}
