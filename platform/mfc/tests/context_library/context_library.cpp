// A library with a module context of its own: every entry point makes it current, as a
// library of the class library did with AFX_MANAGE_STATE(AfxGetStaticModuleState()).
#include "afxwin.h"

extern "C" {
__attribute__((visibility("default"))) AFX_MODULE_STATE* contextLibraryOwnState()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return AfxGetModuleState();
}

// Runs `call` (the program's code, or an extension library's) inside this library's
// context.
__attribute__((visibility("default"))) void contextLibraryRun(void (*call)(void*), void* data)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    call(data);
}
}
