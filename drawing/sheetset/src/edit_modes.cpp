// The edit mode of a folio, the registration of the client's validation callbacks, and the
// STANDARD's virtual position.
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
