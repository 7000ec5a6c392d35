// Walks along relations and the deletion of one attribute with its placements; the kind
// that decides whether the value is a string atom is given by the caller, read from the
// type before anything about the type changes.
#include "strtab/strtab.h"
#include "symlib_internal.h"

namespace symlib {

bool relatedRecords(WORD zone, DWORD source, WORD relation, std::vector<DWORD>& ids) {
    ids.clear();
    DWORD id = 0;
    if (DM_RELDir(zone, source, relation, &id) != 0) return false;
    // Bounded by the number of records any relation of the library can reach.
    for (int left = DM_RECNbr(zone, kAtt) + DM_RECNbr(zone, kPos) + DM_RECNbr(zone, kPtc); id; --left) {
        if (left < 0) return false;
        ids.push_back(id);
        if (DM_RELNxt(zone, relation, id, &id) != 0) return false;
    }
    return true;
}

int deleteAttribute(WORD zone, DWORD attribute, BYTE kind) {
    BYTE image[att::kSize] = {};
    if (typeOf(attribute) != kAtt || DM_RECSwp(zone, attribute, 0, image) != 0) return report(1000, 1000);
    if (kind == kString) {
        if (WORD atom = foundation::loadU16(image + att::kValue)) ST_ModStrTab(stringTableOf(zone), atom, -1);
    }
    std::vector<DWORD> placements;
    if (!relatedRecords(zone, attribute, kRelAttPos, placements)) return 1;
    for (DWORD placement : placements)
        if (DM_RECDel(zone, placement, TRUE) != 0) return 1;
    return DM_RECDel(zone, attribute, TRUE) != 0;
}

int removeAttribute(WORD zone, DWORD attribute) {
    // An attribute without a type (a damaged library) holds no string of its own.
    TypeRecord type;
    const BYTE kind = typeOfAttribute(zone, attribute, type) ? type.kind() : 0;
    return deleteAttribute(zone, attribute, kind) != 0 ? report(1060, 1) : 0;
}

} // namespace symlib
