// The catalogue access library's operations that catsetup calls, as a table: the program
// uses the library's own, tests replace them with a recorder.
#pragma once

#include <windows.h>

namespace catsetup {

struct CatalogueCalls {
    short (*openTask)(LPCSTR name);
    short (*activateDbms)(short mode);
    short (*deactivateDbms)();
    short (*closeTask)();
    short (*setCatState)(LPCSTR code, LPCSTR base, WORD state);
    short (*catConnectInt)(HWND window, WORD mode, LPCSTR code, WORD type, LPCSTR directory, WORD access, WORD rights);
    short (*catSubConnectInt2)(HWND window, WORD mode, LPCSTR parent, LPCSTR baseCode, LPCSTR directory, WORD type);
};

// The catalogue access library's operations.
const CatalogueCalls& CatalogueLibrary();

} // namespace catsetup
