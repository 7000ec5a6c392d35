// The edit mode of a folio, the client's validation callbacks, and the STANDARD's virtual
// position.
#include "sheetset_internal.h"

using namespace sheetset;

extern "C" {

int FL_EdtSetMode(DWORD handle, DWORD mode) {
    const WORD folio = WORD(handle);
    if ((mode & 3) == 3) return report(3125, 3126);
    BYTE* h = header(folio);
    if (!h) return report(3125, 1);
    put16(h + fol::kMode, (u16(h + fol::kMode) & ~0x87u) | (mode & 0x87));
    DM_Unlock(folio);
    return 0;
}

int FL_EdtGetMode(DWORD handle, WORD* mode) {
    const WORD folio = WORD(handle);
    const BYTE* h = header(folio);
    if (!h || !mode) return report(3130, 1);
    *mode = WORD(u16(h + fol::kMode) & 0x87);
    DM_Unlock(folio);
    return 0;
}

int FL_EdtSetCallBak(DWORD handle, int type, FL_VALIDPROC callback) {
    const WORD folio = WORD(handle);
    if (type < kSym || type > kBou) return report(3245, 1501);
    BYTE* h = header(folio);
    if (!h) return report(3245, 1);
    put32(h + fol::kValidSlots + 4 * type, registerCallback(reinterpret_cast<void*>(callback)));
    DM_Unlock(folio);
    return 0;
}

int FL_EdtStdVirSet(DWORD handle, const POINT* position) {
    const WORD folio = WORD(handle);
    BYTE* h = header(folio);
    if (!h || !position) return report(3140, 1);
    if (u32(h + fol::kStSilh)) {
        if (!samePoint(loadPoint(h + fol::kStSil), loadPoint(h + fol::kStVir))) return report(3140, 3141);
        storePoint(h + fol::kStSil, *position);
    }
    storePoint(h + fol::kStVir, *position);
    DM_Unlock(folio);
    return 0;
}

int FL_EdtStdVirGet(DWORD handle, POINT* position) {
    const WORD folio = WORD(handle);
    const BYTE* h = header(folio);
    if (!h || !position) return report(3145, 1);
    *position = loadPoint(h + fol::kStVir);
    DM_Unlock(folio);
    return 0;
}

} // extern "C"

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
        const RECT rect = entityRect(r);
        std::vector<DWORD> met;
        for (DWORD other : cuttingObjects()) {
            // Entries taken out of the table by an insertion are 0.
            if (!other || !DM_RECExi(folio, other)) continue;
            const BYTE* o = record(folio, other);
            const RECT otherRect = o ? entityRect(o) : RECT{};
            if (o && RC_Intersect(&rect, &otherRect)) met.push_back(other);
        }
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
