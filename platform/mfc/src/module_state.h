// Per-module state behind AfxGetApp, AfxGetInstanceHandle and the resource handle.
#pragma once

#include <vector>

#include "afxwin.h"

namespace mfc {

// The module (program or shared library) that contains an address; NULL when none does.
const void* moduleContaining(const void* address);

// The application of the module containing `caller`, else the program's, else any.
CWinApp* applicationFor(const void* caller);
// The resource modules of the extension libraries, in the list's order.
std::vector<HINSTANCE> extensionResourceModules();
// The resource modules to search for a caller, in order: its own resource handle (or the
// program's), then the extension libraries', then the instance handle of every module
// that announced itself.
std::vector<HINSTANCE> resourceSearchOrder(const void* caller);

// AfxWinInit for the module containing `caller`.
BOOL winInitModule(const void* caller, HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);

void registerApplication(CWinApp* app, const void* caller);
void unregisterApplication(CWinApp* app);

} // namespace mfc
