// A client module with a module context of its own (a regular library of the class
// library): its entry point makes that context current, so the component classes it calls
// find its own library state.
#include "afxwin.h"

extern "C" __attribute__((visibility("default"))) void clientLibraryRun(void (*call)(void*), void* data)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    call(data);
}
