// AfxFindResourceHandle: which module's resources hold a named or numbered resource,
// searched in the caller's order (its resource module, then every announced module).
#include "module_state.h"

namespace {
// String tables are kept by string id; other resources by id or name.
bool holds(HINSTANCE module, LPCTSTR name, LPCTSTR type)
{
    if (type == RT_STRING && IS_INTRESOURCE(name))
        return win32FindResource(module, type, UINT(reinterpret_cast<UINT_PTR>(name))) != nullptr;
    return ::FindResource(module, name, type) != nullptr;
}
} // namespace

HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType)
{
    std::vector<HINSTANCE> order = mfc::resourceSearchOrder(__builtin_return_address(0));
    for (HINSTANCE module : order)
        if (holds(module, lpszName, lpszType)) return module;
    return order.empty() ? nullptr : order.front();
}
