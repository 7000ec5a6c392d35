// Building the open and article base records of an additional catalogue.
#include "additional_records.h"

#include "catx_settings.h"
#include "record_fields.h"
#include "task_files.h"

#include <cstring>

namespace catx {

namespace {

CString withSeparator(const CString& folder)
{
    return folder.IsEmpty() || folder[folder.GetLength() - 1] != '\\' ? folder + "\\" : folder;
}

// The task and log files of one work folder.
template <class Record> bool putWorkFiles(Record& record, const CString& folder, LPCSTR taskFileName,
                                          const CString& taskName)
{
    return putWhole(record.taskFile, folder + "\\" + taskFileName + ".taf") &&
           putWhole(record.logFile, folder + "\\" + taskName + ".log");
}

} // namespace

short buildAdditionalRecords(CAdminTask& task, LPCSTR code, AdditionalOpenRecords& records)
{
    records.baseCount = 0;
    // The code becomes a folder name below; a code no list could hold is refused first.
    if (code == nullptr || *code == '\0' || !safeFolderName(code)) return -501;
    const CString codeText = code;

    // The task-file root is a prefix: the code is appended as it stands.
    const CString root = readTaskFileRoot();
    const CString workFolder = root + codeText;
    if (!ensureFolder(workFolder)) return -901;

    const CString treeFolder = withSeparator(task.GetTreeDir().IsEmpty() ? task.GetPath() : task.GetTreeDir());

    CResBlocCat* list = task.GetCatList();
    if (list == nullptr) return -900;
    CString name, folder;
    BOOL visible = FALSE;
    WORD d1 = 0, d2 = 0, d3 = 0;
    if (!list->GetAddInfo(codeText, name, folder, visible, d3, d2, d1)) return -501;
    if (!pathExists(folder + "\\qbra.dbd")) return -320;

    const CString& taskName = task.GetTaskName();
    XtraOpenRecord& open = records.open;
    putField(open.code, codeText);
    putField(open.taskName, taskName);
    if (!putWhole(open.databaseFolder, folder)) return -320;
    if (!putWhole(open.treeFolder, treeFolder)) return -901;
    if (!putWorkFiles(open, workFolder, codeText, taskName)) return -901;

    CStringArray baseCodes, baseNames;
    list->GetArtList(baseCodes, baseNames, codeText, RESBLOC_BASE_GENERAL, "");
    for (INT_PTR i = 0; i < baseCodes.GetSize() && records.baseCount < additionalBaseRoom; ++i) {
        CString baseName, baseFolder;
        if (!list->GetArtInfo(baseName, baseFolder, visible, d3, d2, d1, baseCodes[i], codeText,
                              RESBLOC_BASE_GENERAL, ""))
            continue;
        if (!safeFolderName(baseCodes[i])) return -901;
        XtraArticleBaseRecord& base = records.bases[records.baseCount];
        base = XtraArticleBaseRecord{};
        putField(base.code, baseCodes[i]);
        putField(base.name, baseName);
        if (!putWhole(base.folder, baseFolder)) return -901;
        const CString baseWork = root + codeText + "\\" + baseCodes[i];
        if (!putWorkFiles(base, baseWork, baseCodes[i], taskName)) return -901;
        if (!ensureFolder(baseWork)) return -901;
        ++records.baseCount;
    }
    return 0;
}

} // namespace catx
