// The library's module: its instance (string table) once loaded.
#pragma once

#include <windows.h>

#include <afx.h>

namespace xtra {

HINSTANCE moduleInstance();
void setModuleInstance(HINSTANCE instance);
// The text of the library's string table under `id`; empty when it has none.
CString loadString(UINT id);

} // namespace xtra
