// The CATXADD_ exports: the additional catalogue's exports under the task's process key.
#include "catx/catx_additional.h"

#include "additional_records.h"
#include "task_prologue.h"

#include <blobex/blobex.h>

#include <cstring>

using catx::AdditionalOpenRecords;

namespace {

// The family's prologue: the task, active, with the databases of its database-layer
// session closed (the layer reopens them at its next access), so that the additional
// catalogue meets no file held open by this process. 0 and the owner key, or -1, -2.
short additionalPrologue(CAdminTask*& task, LONG& key)
{
    const short status = catx::activeTask(task);
    if (status != 0) return status;
    BLBX_RdmCloseDb(task->GetDbaSession());
    key = LONG(task->GetProcessKey());
    return 0;
}

// Runs `call` with the task and the owner key after the prologue.
template <class Call> short forwardWithTask(Call call)
{
    CAdminTask* task = nullptr;
    LONG key = 0;
    const short status = additionalPrologue(task, key);
    return status != 0 ? status : call(*task, key);
}

// Runs `call` with the owner key after the prologue.
template <class Call> short forward(Call call)
{
    return forwardWithTask([&](CAdminTask&, LONG key) { return call(key); });
}

// A quantity mode of CATX_QTY_TASK becomes the task's quantity visibility.
inline WORD quantityMode(const CAdminTask& task, WORD mode)
{
    return mode == CATX_QTY_TASK ? task.GetQtyVis() : mode;
}

} // namespace

extern "C" {

short CATXADD_OpenActivCat(LPCSTR code, WORD mode)
{
    return forwardWithTask([&](CAdminTask& task, LONG key) {
        AdditionalOpenRecords records;
        short status = catx::buildAdditionalRecords(task, code, records);
        if (status != 0) return status;
        status = XTRA_OpenActivCat(key, &records.open, records.baseCount, records.basesOrNull(), mode,
                                   task.GetTaskName());
        // The catalogue's dialogs take their captions from the task's resource file.
        if (status == 0) CATXADD_SetResource(CString(task.GetResourceFile()));
        return status;
    });
}

short CATXADD_CloseActivCat(void)
{
    return forward([](LONG key) { return XTRA_CloseActivCat(key); });
}

short CATXADD_LoadTree(WORD format, const char* fileName)
{
    return forward([&](LONG key) { return XTRA_LoadTree(key, format, fileName); });
}

short CATXADD_SaveTree(WORD format, const char* fileName)
{
    return forward([&](LONG key) { return XTRA_SaveTree(key, format, fileName); });
}

short CATXADD_ExportRef(HWND window, const char* file, const char* formatFile)
{
    return forward([&](LONG key) { return XTRA_ExportRef(key, window, file, formatFile); });
}

short CATXADD_ImportRef(HWND window, const char* file, const char* formatFile)
{
    return forward([&](LONG key) { return XTRA_ImportRef(key, window, file, formatFile); });
}

short CATXADD_InqActivCat(WORD* mode, char* code)
{
    return forward([&](LONG key) { return XTRA_InqActivCat(key, mode, code); });
}

short CATXADD_InqNextHier(WORD format, WORD level, const XtraLevelName* names, WORD capacity, WORD* count,
                          WORD* kind, XtraLevelName* children)
{
    return forward(
        [&](LONG key) { return XTRA_InqNextHier(key, format, level, names, capacity, count, kind, children); });
}

short CATXADD_InqNextHierNb(WORD format, WORD level, const XtraLevelName* names, WORD* count, WORD* kind)
{
    return forward([&](LONG key) { return XTRA_InqNextHierNb(key, format, level, names, count, kind); });
}

short CATXADD_RefSetAdmin(HWND window)
{
    return forward([&](LONG key) { return XTRA_RefSetAdmin(key, window); });
}

short CATXADD_RefGetRes(HWND window, WORD mode, LONG quantity, const char* groupText, short pathCapacity,
                        WORD* levelCount, XtraLevelName* levelNames, XtraIdentRecord* ident,
                        XtraQuantityRecord* quantityRecord, XtraPartReference* part)
{
    return forwardWithTask([&](CAdminTask& task, LONG key) {
        return XTRA_RefGetRes(key, window, quantityMode(task, mode), quantity, groupText, pathCapacity, levelCount,
                              levelNames, ident, quantityRecord, part);
    });
}

short CATXADD_RefGetHierRes(HWND window, WORD resultMode, WORD presetCount, const XtraLevelName* presetNames,
                            WORD mode, LONG quantity, const char* groupText, short pathCapacity, WORD* levelCount,
                            XtraLevelName* levelNames, XtraIdentRecord* ident, XtraQuantityRecord* quantityRecord,
                            XtraPartReference* part)
{
    return forwardWithTask([&](CAdminTask& task, LONG key) {
        return XTRA_RefGetHierRes(key, window, resultMode, presetCount, presetNames, quantityMode(task, mode),
                                  quantity, groupText, pathCapacity, levelCount, levelNames, ident, quantityRecord,
                                  part);
    });
}

short CATXADD_RefSearchRes(HWND window, WORD mode, LONG quantity, const char* groupText, short pathCapacity,
                           WORD* levelCount, XtraLevelName* levelNames, XtraIdentRecord* ident,
                           XtraQuantityRecord* quantityRecord, XtraPartReference* part)
{
    return forwardWithTask([&](CAdminTask& task, LONG key) {
        return XTRA_RefSearchRes(key, window, quantityMode(task, mode), quantity, groupText, pathCapacity,
                                 levelCount, levelNames, ident, quantityRecord, part);
    });
}

short CATXADD_RefUpdateRes(HWND window, WORD resultMode, short pathCapacity, XtraIdentRecord* ident,
                           XtraQuantityRecord* quantityRecord, XtraPartReference* part, WORD* levelCount,
                           XtraLevelName* levelNames)
{
    return forwardWithTask([&](CAdminTask& task, LONG key) {
        // The code at the start of the identification names the catalogue (an absent
        // record names none, which the catalogue list does not hold).
        char code[sizeof(ident->code) + 1] = {};
        if (ident != nullptr) memcpy(code, ident->code, sizeof(ident->code));
        AdditionalOpenRecords records;
        const short status = catx::buildAdditionalRecords(task, code, records);
        if (status != 0) return status;
        return XTRA_RefUpdateRes(key, &records.open, records.baseCount, records.basesOrNull(), window, resultMode,
                                 pathCapacity, ident, quantityRecord, part, levelCount, levelNames);
    });
}

short CATXADD_RefCreate(WORD level, const XtraPathEntry* path, const XtraQuantityRules* quantity,
                        const XtraPartRecord* part)
{
    return forward([&](LONG key) { return XTRA_RefCreate(key, level, path, quantity, part); });
}

short CATXADD_RefModify(const XtraQuantityRules* quantity, const XtraPartRecord* part)
{
    return forward([&](LONG key) { return XTRA_RefModify(key, quantity, part); });
}

short CATXADD_RefMove(const char* fabr, const char* reference, WORD level, const XtraPathEntry* path, WORD kind)
{
    return forward([&](LONG key) { return XTRA_RefMove(key, fabr, reference, level, path, kind); });
}

short CATXADD_RefDelete(const char* fabr, const char* reference, WORD kind)
{
    return forward([&](LONG key) { return XTRA_RefDelete(key, fabr, reference, kind); });
}

short CATXADD_RefGetInvisRes(LPCSTR code, short pathCapacity, XtraQuantityRecord* quantity, XtraPartReference* part,
                             WORD* levelCount, XtraLevelName* levelNames, XtraIdentRecord* ident)
{
    return forwardWithTask([&](CAdminTask& task, LONG key) {
        AdditionalOpenRecords records;
        const short status = catx::buildAdditionalRecords(task, code, records);
        if (status != 0) return status;
        return XTRA_RefGetInvisRes(key, &records.open, records.baseCount, records.basesOrNull(), pathCapacity,
                                   quantity, part, levelCount, levelNames, ident);
    });
}

short CATXADD_InqRefInfo(WORD* minLevel, WORD* levels, WORD* fabrLevel, WORD* groupLevel)
{
    return forward([&](LONG key) { return XTRA_InqRefInfo(key, minLevel, levels, fabrLevel, groupLevel); });
}

short CATXADD_InqRefFabr(WORD capacity, WORD* fabrLevel, WORD* count, XtraFabrEntry* entries)
{
    return forward([&](LONG key) { return XTRA_InqRefFabr(key, capacity, fabrLevel, count, entries); });
}

short CATXADD_InqRefFabrNb(WORD* count)
{
    return forward([&](LONG key) { return XTRA_InqRefFabrNb(key, count); });
}

short CATXADD_InqRefFam(const char* fabr, WORD capacity, WORD* groupLevel, WORD* count, XtraFabrEntry* entries)
{
    return forward([&](LONG key) { return XTRA_InqRefFam(key, fabr, capacity, groupLevel, count, entries); });
}

short CATXADD_InqRefFamNb(const char* fabr, WORD* count)
{
    return forward([&](LONG key) { return XTRA_InqRefFamNb(key, fabr, count); });
}

short CATXADD_InqRefHier(WORD level, const XtraLevelName* names, WORD capacity, WORD* count,
                         XtraQuantityRules* quantities, XtraPartRecord* parts)
{
    return forward(
        [&](LONG key) { return XTRA_InqRefHier(key, level, names, capacity, count, quantities, parts); });
}

short CATXADD_InqRefHierNb(WORD level, const XtraLevelName* names, WORD* count)
{
    return forward([&](LONG key) { return XTRA_InqRefHierNb(key, level, names, count); });
}

short CATXADD_InqRefExist(const char* fabr, const char* reference, WORD capacity, WORD* count,
                          XtraQuantityRules* quantities, XtraPartRecord* parts)
{
    return forward(
        [&](LONG key) { return XTRA_InqRefExist(key, fabr, reference, capacity, count, quantities, parts); });
}

short CATXADD_InqRefExistNb(const char* fabr, const char* reference, WORD* count)
{
    return forward([&](LONG key) { return XTRA_InqRefExistNb(key, fabr, reference, count); });
}

short CATXADD_SetResource(const char* fileName)
{
    return forward([&](LONG key) { return XTRA_SetResource(key, fileName); });
}

short CATXADD_SetVisData(WORD view, WORD column)
{
    return forward([&](LONG key) { return XTRA_SetVisData(key, view, column); });
}

short CATXADD_GetVisData(WORD column, WORD* view)
{
    return forward([&](LONG key) { return XTRA_GetVisData(key, column, view); });
}

short CATXADD_SetFileDataArticle(const char* fileName)
{
    return forward([&](LONG key) { return XTRA_SetFileDataArticle(key, fileName); });
}

} // extern "C"
