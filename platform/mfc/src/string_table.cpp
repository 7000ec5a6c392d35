// String-table lookups through the Win32 layer, in the order the caller's module searches.
#include "module_state.h"
#include "string_resource.h"

namespace mfc {
namespace {
// Entries may be long; a buffer that the entry fills is doubled until it no longer does.
BOOL loadFrom(HINSTANCE module, UINT nID, CString& text)
{
    for (int size = 256;; size *= 2) {
        int copied = ::LoadString(module, nID, text.GetBuffer(size), size + 1);
        text.ReleaseBuffer(copied > 0 ? copied : 0);
        if (copied <= 0) return FALSE;
        if (copied < size || size >= 65536) return TRUE;
    }
}
} // namespace

BOOL loadResourceString(CString& text, UINT nID, const void* caller)
{
    for (HINSTANCE module : resourceSearchOrder(caller))
        if (loadFrom(module, nID, text)) return TRUE;
    text.Empty();
    return FALSE;
}
} // namespace mfc
