// The catalogue task behind the ECAD writer.
#include "catx/task_ecad.h"

int CTaskEcadCatalogues::EcadSection(LPCSTR catalogueCode, CString& section)
{
    const int found = m_task.FindFirstChapter(catalogueCode, section);
    return found == -900 ? ECAD_ERR_NO_CATALOGUES : found;
}

int CTaskEcadCatalogues::OpenArticleCatalogue(LPCSTR code, LPCSTR baseName, int, LONG& number)
{
    number = LONG(m_task.GetProcessKey());
    return m_task.OpenArticleCatalogue(code, baseName, 0);
}
