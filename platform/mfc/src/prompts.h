// The library's standard prompts for its own messages (data exchange, documents).
#pragma once

#include "afx.h"

namespace mfc {
// Prompt `id` with %1 and %2 replaced, looked up in the caller's modules, then in the
// library's own prompts.
CString formatStandardPrompt(UINT id, LPCTSTR first, LPCTSTR second, const void* caller);
// A message box as AfxMessageBox shows one.
int showMessageBox(LPCTSTR text, UINT nType);
} // namespace mfc
