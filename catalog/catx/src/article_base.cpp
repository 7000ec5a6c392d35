// Opening an article base of the task's catalogue list in the article database, under the
// task's process key, with its task and log files in a folder per catalogue and base
// under the settings file's task-file folder.
#include "catx/admin_task.h"

#include "catx/catx_records.h"
#include "catx_settings.h"
#include "record_fields.h"
#include "task_files.h"

#include <blobex/blobex.h>
#include <prdx/prdx.h>

#include <cstring>

using catx::ensureFolder;
using catx::putWhole;
using catx::safeFolderName;

short CAdminTask::OpenArticleCatalogue(LPCSTR code, LPCSTR base, short mode)
{
    if (!safeFolderName(code) || !safeFolderName(base)) return -201;
    const CString codeText = code != nullptr ? code : "";
    const CString baseText = base != nullptr ? base : "";

    CString group;
    const int found = FindChapCat(codeText, group);
    if (found == -900) return -900;
    CResBlocCat* list = GetCatList();
    if (list == nullptr) return -900;
    CString name, directory;
    BOOL visible = FALSE;
    WORD d1 = 0, d2 = 0, d3 = 0;
    BOOL known = FALSE;
    if (found != 1)
        known = list->GetArtInfo(name, directory, visible, d3, d2, d1, baseText, codeText, RESBLOC_BASE_GENERAL, "");
    else if (group == codeText)
        known = list->GetArtInfo(name, directory, visible, d3, d2, d1, baseText, codeText, RESBLOC_BASE_OF_CATALOGUE, "");
    else
        known = list->GetArtInfo(name, directory, visible, d3, d2, d1, baseText, group, RESBLOC_BASE_OF_CHAPTER,
                                 codeText);
    if (!known) return -201;

    if (!catx::pathExists(directory + "\\qbac.dbd")) return -320;

    // The task-file root is expected to end with its separator: the code is appended as is.
    CString folder = catx::readTaskFileRoot() + codeText;
    if (!ensureFolder(folder)) return -901;
    folder += "\\" + baseText;
    if (!ensureFolder(folder)) return -901;

    CatxArticleOpenRecord record{};
    catx::putField(record.base, baseText);
    catx::putField(record.task, GetTaskName());
    if (!putWhole(record.folder, directory)) return -201;
    if (!putWhole(record.taskFile, folder + "\\" + baseText + ".taf") ||
        !putWhole(record.logFile, folder + "\\" + GetTaskName() + ".log"))
        return -901;

    DWORD open = 0;
    BLBX_IsOpenDb(m_dwSession, directory + "\\qbac", &open);
    if (open != 0) BLBX_RdmCloseDb(m_dwSession);
    return PRDXCATX_AdmOpenCat(LONG(m_dwProcessKey), mode, &record);
}
