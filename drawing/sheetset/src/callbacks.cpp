// The process-wide table of client callbacks. A folio's header keeps its drawing and
// validation callbacks in 32-bit slots that are written to files with the folio, so a
// slot holds the number of a callback in this table (index + 1), never a pointer: no
// address of this process ever reaches a file, and a number read from elsewhere names
// no function here unless this process registered it.
#include <algorithm>

#include "sheetset_internal.h"

namespace sheetset {
namespace {

std::vector<void*>& table() {
    static std::vector<void*> functions;
    return functions;
}

} // namespace

DWORD registerCallback(void* function) {
    if (!function) return 0;
    auto& t = table();
    auto at = std::find(t.begin(), t.end(), function);
    if (at == t.end()) at = t.insert(t.end(), function);
    return DWORD(at - t.begin()) + 1;
}

void* callbackOf(DWORD handle) {
    const auto& t = table();
    return handle >= 1 && handle <= t.size() ? t[handle - 1] : nullptr;
}

void clearCallbacks(BYTE* h) {
    if (!h) return;
    std::memset(h + fol::kDrawSlots, 0, 4 * kSlots);
    std::memset(h + fol::kValidSlots, 0, 4 * kSlots);
}

} // namespace sheetset
