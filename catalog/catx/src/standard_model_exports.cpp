// The maker module of a standard equipment name.
#include "catx/catx_standard_model.h"

#include "file_aside.h"
#include "record_fields.h"
#include "standard_ini.h"
#include "task_prologue.h"

#include <cstring>

extern "C" {

short CATX_StdGetModFromEpm(LPCSTR equipment, CatxEquipmentRecord* record)
{
    CAdminTask* task = nullptr;
    const short status = catx::activeTask(task);
    if (status != 0) return status;
    if (record == nullptr) return 300;
    memset(record->catalogue, 0, sizeof record->catalogue);

    const CString& root = task->GetPath();
    const CString path = root + (!root.IsEmpty() && root[root.GetLength() - 1] == '\\' ? "" : "\\") + "STANDARD.INI";
    std::string text;
    catx::StandardEquipment found;
    if (catx::readWholeFile(path, text)) found = catx::findStandardEquipment(text, equipment != nullptr ? equipment : "");
    catx::putField(record->chapter, found.code);
    // A number no module can have is no module: never a wrapped one.
    const bool known = found.moduleGiven && found.module > 0 && found.module <= 0xFFFF;
    record->module = known ? WORD(found.module) : 0;
    if (!known) return -317;

    if (task->GetCatList() == nullptr) return -201;
    CString catalogue, chapter;
    task->ResolveCode(found.code, catalogue, chapter);
    catx::putField(record->catalogue, catalogue);
    catx::putField(record->chapter, chapter);
    const short loaded = task->LoadModAcm(catalogue, chapter, record->module, 16);
    task->FreeModBloc();
    return loaded == 0 ? 0 : -317;
}

} // extern "C"
