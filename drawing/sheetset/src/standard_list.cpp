// The STANDARD's own primitives: membership, taking every member out (into the selection or
// not), the validity its members' flags give, greying, fresh identifiers for a copy, and
// junctions at the free ends of its segments.
#include "sheetset_internal.h"

namespace sheetset {

int FL_LstStdPutObj(WORD folio, DWORD entity) {
    const BYTE* r = record(folio, entity);
    if (!r) return report(2140, 1);
    if (r[ent::kFlags] & ent::kStandard) return 0;
    return putInStandard(folio, entity) != 0 ? report(2140, 1) : 0;
}

int FL_LstStandard(WORD folio, DWORD entity) {
    const BYTE* r = record(folio, asEntity(folio, entity));
    if (!r) return report(2160, 1), 0;
    return (r[ent::kFlags] & ent::kStandard) ? 1 : 0;
}

int FL_LstStdRemove(WORD folio, bool select, RECT* redraw) {
    std::vector<DWORD> members;
    if (!related(folio, kStandardId, kRelLstObj, members)) return report(2145, 1);
    for (DWORD object : members) {
        const DWORD entity = entityOf(folio, object);
        BYTE* r = entity ? record(folio, entity) : nullptr;
        if (!r) return report(2145, 1);
        r[ent::kFlags] &= BYTE(~(ent::kSelected | ent::kStandard));
        if (redraw) {
            const RECT rect = entityRect(r);
            RC_Maximize(&rect, redraw);
        }
        if (!select) continue;
        if (typeOf(entity) == kSeg && (r[ent::kFlags2] & ent::kAnchored)) {
            if (DM_RELDel(folio, kStandardId, kRelLstObj, object) != 0) return report(2145, 1);
        } else {
            r[ent::kFlags] |= ent::kSelected;
        }
    }
    const int failed = select ? DM_RELUni(folio, kRelLstObj, kSelectionId, kStandardId)
                              : DM_RELZer(folio, kStandardId, kRelLstObj);
    return failed ? report(2145, 1) : 0;
}

int iFL_EdtStdGetVal(WORD folio, bool* valid) {
    *valid = true;
    std::vector<DWORD> members;
    if (!related(folio, kStandardId, kRelLstObj, members)) return report(3635, 1);
    for (DWORD object : members) {
        const DWORD entity = entityOf(folio, object);
        const BYTE* r = entity ? record(folio, entity) : nullptr;
        if (!r) return report(3635, 1);
        if (r[ent::kFlags] & ent::kInvalid) {
            *valid = false;
            break;
        }
    }
    return 0;
}

int FL_LstStdSetNew(WORD folio) {
    std::vector<DWORD> members;
    if (!related(folio, kStandardId, kRelLstObj, members)) return report(2165, 1);
    for (DWORD object : members) {
        BYTE* h = header(folio);
        if (!h) return report(2165, 1);
        DWORD uid = u32(h + fol::kKeyVal) + 1;
        put32(h + fol::kKeyVal, uid);
        if (DM_RECSwp(folio, object, 1, &uid) != 0) return report(2165, 1);
    }
    return 0;
}

int FL_LstStdCreBou(WORD folio, bool cables) {
    std::vector<DWORD> members;
    if (!related(folio, kStandardId, kRelLstObj, members)) return report(2120, 1);
    for (DWORD object : members) {
        const DWORD entity = entityOf(folio, object);
        if (typeOf(entity) != kSeg) continue;
        const BYTE* r = record(folio, entity);
        if (!r) return report(2120, 1);
        const bool cable = (r[seg::kR90] & seg::kCableBits) != 0;
        DWORD first = 0, second = 0;
        if (iFL_SegCreBouExt(folio, entity, cables && cable, &first, &second) != 0) return report(2120, 1);
        for (DWORD junction : {first, second})
            if (junction && FL_LstStdPutObj(folio, junction) != 0) return report(2120, 1);
    }
    return 0;
}

} // namespace sheetset

using namespace sheetset;

extern "C" {

int FL_EdtStdDelete(DWORD handle) {
    const WORD folio = WORD(handle);
    const int failed = deleteStandard(folio);
    DM_Unlock(folio);
    return failed ? report(3190, 1) : 0;
}

int FL_EdtStdMkGray(DWORD handle) {
    const WORD folio = WORD(handle);
    std::vector<DWORD> members;
    int failed = related(folio, kStandardId, kRelLstObj, members) ? 0 : 1;
    for (DWORD object : members) {
        const DWORD entity = entityOf(folio, object);
        BYTE* r = entity ? record(folio, entity) : nullptr;
        if (!r) {
            failed = 1;
            break;
        }
        if (typeOf(entity) >= kSym && typeOf(entity) <= kBou) r[ent::kFlags] |= ent::kInvalid;
    }
    DM_Unlock(folio);
    return failed ? report(3195, 1) : 0;
}

} // extern "C"
