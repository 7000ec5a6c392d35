// The navigator library's exports the main program calls, as one table: the program
// loads the library by name and takes them by their fixed ordinals (by name when the
// library has no ordinal table); tests put a table of their own in its place. Without the
// library, opening a session answers -1 and every call on a session answers -4 (no such
// session), as the library itself answers for a session that does not exist.
#pragma once

#include <windows.h>

// The exports' own declarations: each slot has its export's type, so that no call goes
// through a pointer of another function type.
#include "cnavi/cnavi_exports.h"

struct NavigatorCalls {
    decltype(&CNAVIM_Open) Open;
    decltype(&CNAVIM_Close) Close;
    decltype(&CNAVIM_SetTask) SetTask;
    decltype(&CNAVIM_SetUseFctLabel) SetUseFctLabel;
    decltype(&CNAVIM_SetQtyVis) SetQtyVis;
    decltype(&CNAVIM_SetUseValidation) SetUseValidation;
    decltype(&CNAVIM_EraseCurrentConsultationList) EraseCurrentConsultationList;
    decltype(&CNAVIM_SetUseStandard) SetUseStandard;
    decltype(&CNAVIM_SetStdAttr) SetStdAttr;
    decltype(&CNAVIM_SetContext) SetContext;
    decltype(&CNAVIM_Configure) Configure;
    decltype(&CNAVIM_GetContext) GetContext;
    decltype(&CNAVIM_GetResFile) GetResFile;
};

namespace views {
// The table in force: the one a test set, else the library's (loaded on first use).
const NavigatorCalls& Navigateur();
// A test's table (not owned); null: back to the library's.
void SetNavigateur(const NavigatorCalls* calls);
}  // namespace views
