// The task's current catalogue and chapter codes as the consultation dialogs read and
// write them: each through the getter and setter of the same field.
#pragma once

#include "catx/admin_task.h"

namespace catx::consult {

inline CString currentCatalogue(CAdminTask& task) { return task.GetCurCatCode(); }
inline CString currentChapter(CAdminTask& task) { return task.GetCurChapCode(); }
inline void setCurrentCatalogue(CAdminTask& task, LPCSTR code) { task.SetCurCat(code); }
inline void setCurrentChapter(CAdminTask& task, LPCSTR code) { task.SetCurChap(code); }

} // namespace catx::consult
