// AfxFindResourceHandle: which module's resources hold a named or numbered resource,
// searched in the caller's order (its resource module, then every announced module).
#include "module_state.h"

namespace {
// Numbered resources are looked up in the module's image; a resource named by text can
// be found only once the window layer finds named resources, so until then the first
// module of the order answers for it.
bool holds(HINSTANCE module, LPCTSTR name, LPCTSTR type)
{
    if (!IS_INTRESOURCE(name)) return false;
    return win32FindResource(module, type, UINT(reinterpret_cast<UINT_PTR>(name))) != nullptr;
}
} // namespace

HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType)
{
    std::vector<HINSTANCE> order = mfc::resourceSearchOrder(__builtin_return_address(0));
    for (HINSTANCE module : order)
        if (holds(module, lpszName, lpszType)) return module;
    return order.empty() ? nullptr : order.front();
}
