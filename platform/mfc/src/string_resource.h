// Loading a string-table entry for the module whose code asked for it.
#pragma once

#include "afx.h"

namespace mfc {
// Looks the string up in the caller's resource module, then in every module that announced
// its instance; FALSE (and an empty text) when none has it.
BOOL loadResourceString(CString& text, UINT nID, const void* caller);
} // namespace mfc
