// The catalogue task as the ECAD writer sees it: the section of a catalogue code (its
// first visible chapter, or the catalogue itself when it has none) and the opening of an
// article base for reading under the task's process key.
#pragma once

#include "catx/admin_task.h"
#include "catx/ecad.h"

class CTaskEcadCatalogues : public CEcadCatalogues {
public:
    explicit CTaskEcadCatalogues(CAdminTask& task) : m_task(task) {}
    int EcadSection(LPCSTR catalogueCode, CString& section) override;
    int OpenArticleCatalogue(LPCSTR code, LPCSTR baseName, int kind, LONG& number) override;

private:
    CAdminTask& m_task;
};
