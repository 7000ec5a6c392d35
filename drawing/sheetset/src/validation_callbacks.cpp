// The client's word on a valid STANDARD: each member is put to the callback registered for
// its type, once for every entity of the cutting-object table it meets (found through the
// table's grid), or once with none.
#include "validation_rules.h"

namespace sheetset {

int validateWithCallbacks(WORD folio, bool* valid) {
    std::vector<DWORD> members;
    if (!related(folio, kStandardId, kRelLstObj, members)) return report(5560, 1);
    bool refused = false;
    for (DWORD object : members) {
        const DWORD entity = entityOf(folio, object);
        const BYTE* h = header(folio);
        const BYTE* r = entity ? record(folio, entity) : nullptr;
        if (!h || !r) return report(5560, 1);
        const auto callback = reinterpret_cast<FL_VALIDPROC>(callbackOf(slotOf(h, fol::kValidSlots, typeOf(entity))));
        if (!callback) continue;
        // Entries taken out of the table by an insertion are 0 and not met.
        std::vector<DWORD> met = validation::tableMeeting(folio, 0, entityRect(r));
        if (met.empty()) met.push_back(0);
        for (DWORD other : met) {
            h = header(folio);
            const LONG answer = callback(folio, u16(h + fol::kSketch), u16(h + fol::kSymlib), entity, typeOf(other),
                                         other);
            if (answer > 0) return report(5560, 1);
            if (answer < 0) {
                // The callback may have called this library: the record is fetched again.
                if (BYTE* again = record(folio, entity)) again[ent::kFlags] |= ent::kInvalid;
                refused = true;
                break;
            }
        }
        if (refused) break;
    }
    if (refused) MSG_Debug("...Invalidation STD par appli. cliente\n");
    *valid = !refused;
    return 0;
}

} // namespace sheetset
