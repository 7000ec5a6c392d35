// Task control: opening a task from CATX.INI, activating and deactivating the database
// layer, closing, and the task's inquiries and settings.
#include "catx/catx_exports.h"

#include "catx_settings.h"
#include "task_prologue.h"

#include <blobex/blobex.h>

#include <cstring>

using catx::activeTask;
using catx::callerTask;

namespace {

const char networkTask[] = "CATXNET";

// Up to 7 letters and digits (an empty name passes).
bool validTaskName(LPCSTR name)
{
    const size_t length = strlen(name);
    if (length > 7) return false;
    for (size_t i = 0; i < length; ++i)
        if (!IsCharAlphaNumeric(name[i])) return false;
    return true;
}

// Begins the session of a new task; on failure the task is removed. The layer's result.
short beginSession(CAdminGen& registry, CAdminTask& task)
{
    short result;
    {
        CCatxWait wait;
        result = task.BeginDbms();
    }
    if (result != 0) registry.RemoveTask(0);
    return result;
}

short openNetworkTask(CAdminGen& registry)
{
    CAdminTask* task = registry.CreateTask(0);
    if (task == nullptr) return -4;
    task->SetIdentity(networkTask, "", "", "", "", FALSE);
    return beginSession(registry, *task) != 0 ? -4 : 0;
}

} // namespace

extern "C" {

CATX_EXPORT short CATX_CtrlOpenTask(LPCSTR name)
{
    CCatxApp* app = catxApp();
    if (app == nullptr || app->GetAdminGen() == nullptr) return -4;
    CAdminGen& registry = *app->GetAdminGen();
    if (registry.HasTask(0)) return -100;
    if (name == nullptr) name = "";
    if (strcmp(name, networkTask) == 0) return openNetworkTask(registry);
    if (!validTaskName(name)) return -101;

    catx::TaskSettings settings;
    if (catx::readTaskSettings(name, settings) != 0) return -4;
    CAdminTask* task = registry.CreateTask(0);
    if (task == nullptr) return -4;
    task->SetIdentity(name, settings.path, settings.resourceFile, settings.treeDir, settings.helpFile, settings.admin);
    const short result = beginSession(registry, *task);
    if (result != 0) return short(result - 1000);
    BLBX_SetResource(task->GetDbaSession(), task->GetResourceFile());
    return 0;
}

CATX_EXPORT short CATX_CtrlCloseTask(void)
{
    CAdminTask* task = callerTask();
    if (task == nullptr) return -1;
    if (task->GetDbmsState() != CATX_DBMS_INACTIVE) return -102;
    const short result = task->EndDbms();
    if (result == 0) catxApp()->GetAdminGen()->RemoveTask(0);
    return result;
}

CATX_EXPORT short CATX_CtrlActivDbms(short mode)
{
    CAdminTask* task = callerTask();
    if (task == nullptr) return -1;
    if (task->GetDbmsState() != CATX_DBMS_INACTIVE) return -102;
    if (mode != CATX_DBMS_READ && mode != CATX_DBMS_WRITE && mode != CATX_DBMS_WRITE_ONLY) return -801;
    const short result = BLBX_SetAccessMode(task->GetDbaSession(), mode == CATX_DBMS_READ ? 1 : 2);
    if (result == -25) return mode == CATX_DBMS_READ ? -111 : -110;
    if (result < -100) return -4;
    if (result != 0) return result;
    task->SetDbmsState(mode);
    return 0;
}

CATX_EXPORT short CATX_CtrlDesactivDbms(void)
{
    CAdminTask* task = nullptr;
    const short status = activeTask(task);
    if (status != 0) return status;
    task->SetDbmsState(CATX_DBMS_INACTIVE);
    return 0;
}

CATX_EXPORT short CATX_CtrlInqTask(LPSTR name)
{
    CAdminTask* task = callerTask();
    if (task == nullptr) return -1;
    // The name has at most 7 characters: it fits the caller's 8 bytes.
    if (name != nullptr) strcpy(name, task->GetTaskName());
    return 0;
}

CATX_EXPORT short CATX_CtrlInqDbmsState(short* state)
{
    CAdminTask* task = callerTask();
    if (task == nullptr) return -1;
    if (state != nullptr) *state = task->GetDbmsState();
    return 0;
}

CATX_EXPORT short CATX_CtrlSetResource(LPCSTR name)
{
    CAdminTask* task = nullptr;
    const short status = activeTask(task);
    if (status != 0) return status;
    const CString found = catx::findResourceFile(task->GetPath(), name != nullptr ? name : "");
    if (found.IsEmpty()) return -801;
    task->SetResourceFile(found);
    BLBX_SetResource(task->GetDbaSession(), found);
    return 0;
}

CATX_EXPORT short CATX_CtrlSetUpdateDB(DWORD flag)
{
    CAdminTask* task = nullptr;
    const short status = activeTask(task);
    if (status != 0) return status;
    task->SetUpdateDB(flag);
    return 0;
}

CATX_EXPORT short CATX_CtrlCloseAllDB(void)
{
    CAdminTask* task = nullptr;
    const short status = activeTask(task);
    if (status != 0) return status;
    BLBX_RdmCloseDb(task->GetDbaSession());
    return 0;
}

CATX_EXPORT LONG CATX_NetInitVarsBLBX(DWORD, DWORD, DWORD, DWORD, DWORD)
{
    CAdminTask* task = callerTask();
    if (task == nullptr) return -1;
    BLBX_InitVars();
    return LONG(task->GetDbaSession());
}

} // extern "C"
