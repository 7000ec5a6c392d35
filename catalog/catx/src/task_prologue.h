// The first steps of every export: the calling process's task and its database state.
#pragma once

#include "catx/catx_app.h"

namespace catx {

// The task of the calling process, or null.
inline CAdminTask* callerTask()
{
    CCatxApp* app = catxApp();
    return app != nullptr ? app->GetTask(0) : nullptr;
}

// 0 with the task when it is active; -1 without a task, -2 when it is inactive.
inline short activeTask(CAdminTask*& task)
{
    task = callerTask();
    if (task == nullptr) return -1;
    return task->GetDbmsState() == CATX_DBMS_INACTIVE ? -2 : 0;
}

} // namespace catx
