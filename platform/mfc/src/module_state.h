// Per-module state behind AfxGetApp, AfxGetInstanceHandle and the module contexts.
#pragma once

#include <mutex>
#include <vector>

#include "afxwin.h"

namespace mfc {

// The module (program or shared library) that contains an address; NULL when none does.
const void* moduleContaining(const void* address);

// Guards the table of modules and every context's list of extension libraries.
std::mutex& stateLock();
// Every module context made so far (under stateLock).
std::vector<AFX_MODULE_STATE*> contextsLocked();

// The application of the module containing `caller`, else the program's, else any.
CWinApp* applicationFor(const void* caller);
// The resource modules to search for a caller, in order: the current context's resource
// handle, the caller's own module, the current context's extension libraries, then the
// instance handle of every module that announced itself.
std::vector<HINSTANCE> resourceSearchOrder(const void* caller);

// AfxWinInit for the module containing `caller`.
BOOL winInitModule(const void* caller, HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);

void registerApplication(CWinApp* app, const void* caller);
void unregisterApplication(CWinApp* app);

} // namespace mfc
