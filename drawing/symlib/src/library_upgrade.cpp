// Libraries of the 16-bit program kept their points as two 16-bit coordinates. Carried
// into the current schema, such a point sits in the first 4 bytes of its 8-byte field;
// it is widened in place.
#include "symlib_internal.h"
#include "toolbelt/geometry.h"

namespace symlib {
namespace {

// Widens the point at `offset` of every record of `type`; false when a record cannot be
// read or written.
bool widenPoints(WORD zone, WORD type, int offset) {
    std::vector<DWORD> ids;
    if (!recordsOf(zone, type, ids)) return false;
    for (DWORD id : ids) {
        BYTE* r = static_cast<BYTE*>(DM_RECAdr(zone, id));
        if (!r) return false;
        const short narrow[2] = {short(foundation::loadU16(r + offset)), short(foundation::loadU16(r + offset + 2))};
        POINT wide{};
        QO_Pt16to32(narrow, &wide);
        storePoint(r + offset, wide);
    }
    return true;
}

} // namespace

int BG_BibUpdate16to32(WORD zone) {
    MSG_Debug("Symlib32 : Upgrading data to 32 bits...\n");
    std::vector<DWORD> symbols;
    if (!recordsOf(zone, kSym, symbols)) return report(526, 1);
    for (DWORD id : symbols)
        if (!DM_RECAdr(zone, id)) return report(526, 800);
    if (!widenPoints(zone, kPtc, ptc::kPoint) || !widenPoints(zone, kPos, pos::kPoint)) return report(526, 1);
    return 0;
}

} // namespace symlib
