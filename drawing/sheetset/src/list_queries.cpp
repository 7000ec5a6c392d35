// What the two lists of a folio hold: membership tests, whether a list is a single piece
// of schematic, counts per entity type, the rectangle of a list, iteration, and deleting
// the STANDARD.
#include "sketch/sketch.h"
#include "sheetset_internal.h"

namespace sheetset {
namespace {

BYTE markOf(DWORD list) { return list == kSelectionId ? ent::kSelected : ent::kStandard; }

bool marked(WORD folio, DWORD entity, BYTE mark) {
    const BYTE* r = entity && DM_RECExi(folio, entity) ? record(folio, entity) : nullptr;
    return r && (r[ent::kFlags] & mark);
}

// How many marked segments and connection points a junction holds; -1 on failure.
int markedAround(WORD folio, DWORD junction, BYTE mark) {
    const DWORD object = firstRelated(folio, junction, kRelBouObj);
    std::vector<DWORD> starting, ending, points;
    if (!object || !related(folio, object, kRelObgSeg, starting) || !related(folio, object, kRelObdSeg, ending) ||
        !related(folio, junction, kRelBouPtc, points))
        return -1;
    int count = 0;
    for (const auto* ids : {&starting, &ending, &points})
        for (DWORD e : *ids) count += marked(folio, e, mark);
    return count;
}

// Whether a member of the list is a piece of its own: 1, 0 (it goes with another), 2 (a
// junction joining several marked members: the list is not one piece), -1 on failure.
int pieceOf(WORD folio, DWORD entity, BYTE mark) {
    switch (typeOf(entity)) {
    case kAtt: {
        const DWORD owner = entityOf(folio, inverse(folio, entity, kRelObjAtt));
        return marked(folio, owner, mark) ? 0 : 1;
    }
    case kPtc: {
        const DWORD symbol = inverse(folio, entity, kRelSymPtc);
        return marked(folio, symbol, mark) ? 0 : 1;
    }
    case kBou: {
        const int around = markedAround(folio, entity, mark);
        return around < 0 ? -1 : around == 0 ? 1 : around == 1 ? 0 : 2;
    }
    case kGrp: return 0;
    default: return 1;
    }
}

DWORD nextOf(WORD folio, DWORD list, DWORD entity, UINT title) {
    DWORD object = 0;
    if (!entity) {
        if (DM_RELDir(folio, list, kRelLstObj, &object) != 0) return report(title, 1), 0;
    } else {
        const DWORD current = DM_RECExi(folio, entity) ? iFL_FolGetObj(folio, entity) : 0;
        if (!current || inverse(folio, current, kRelLstObj) != list ||
            DM_RELNxt(folio, kRelLstObj, current, &object) != 0)
            return report(title, 1), 0;
    }
    return object ? entityOf(folio, object) : 0;
}

int single(DWORD handle, DWORD list, int* out, UINT title) {
    const WORD folio = WORD(handle);
    if (out) *out = 0;
    DWORD piece = 0;
    const int answer = out ? listSingleObject(folio, list, &piece) : -1;
    if (answer < 0) report(title, 1);
    else if (answer) *out = int(piece);
    DM_Unlock(folio);
    return answer > 0 ? 1 : 0;
}

int counts(DWORD handle, DWORD list, int* count, int* perType, bool optional, UINT title) {
    const WORD folio = WORD(handle);
    int total = 0, byType[7] = {};
    int status = (!optional && (!count || !perType)) || listCounts(folio, list, &total, byType) != 0;
    if (status) report(title, 1);
    else {
        if (count) *count = total;
        if (perType) std::memcpy(perType, byType, sizeof byType);
    }
    DM_Unlock(folio);
    return status;
}

} // namespace

int listSingleObject(WORD folio, DWORD list, DWORD* out) {
    *out = 0;
    if (list != kSelectionId && list != kStandardId) return report(2040, 2041, int(occurrenceOf(list))), -1;
    std::vector<DWORD> objects;
    if (!related(folio, list, kRelLstObj, objects)) return report(2040, 1), -1;
    const BYTE mark = markOf(list);
    DWORD found = 0;
    for (DWORD o : objects) {
        const DWORD entity = entityOf(folio, o);
        const int piece = entity ? pieceOf(folio, entity, mark) : -1;
        if (piece < 0) return report(2040, 1), -1;
        if (piece == 2) return 0;
        if (!piece) continue;
        if (found) return 0;
        found = entity;
    }
    *out = found;
    return found ? 1 : 0;
}

int listCounts(WORD folio, DWORD list, int* count, int counts[7]) {
    *count = 0;
    std::fill(counts, counts + 7, 0);
    std::vector<DWORD> objects;
    if (!related(folio, list, kRelLstObj, objects)) return report(2060, 1);
    for (DWORD o : objects) {
        const WORD type = typeOf(entityOf(folio, o));
        if (type < kAtt || type > kGrp) return report(2060, 1521);
        ++*count;
        ++counts[type - 1];
    }
    return 0;
}

int accumulateListRect(WORD folio, DWORD list, bool withAnchored, RECT* redraw) {
    std::vector<DWORD> objects;
    if (!related(folio, list, kRelLstObj, objects)) return report(2105, 1);
    for (DWORD o : objects) {
        const DWORD entity = entityOf(folio, o);
        const BYTE* r = entity ? record(folio, entity) : nullptr;
        if (!r) return report(2105, 1);
        if ((r[ent::kFlags2] & ent::kAnchored) && !withAnchored) continue;
        if (typeOf(entity) == kAtt && !attributeShown(folio, r)) continue;
        const RECT rect = entityRect(r);
        RC_Maximize(&rect, redraw);
    }
    return 0;
}

} // namespace sheetset

using namespace sheetset;

extern "C" {

int FL_LstIsObjSel(DWORD handle, DWORD entity) {
    const WORD folio = WORD(handle);
    const BYTE* r = isEntityType(typeOf(entity)) && DM_RECExi(folio, entity) ? record(folio, entity) : nullptr;
    if (!r) return report(2010, 1), 0;
    const int selected = (r[ent::kFlags] & ent::kSelected) ? 1 : 0;
    DM_Unlock(folio);
    return selected;
}

int FL_LstIsObjStd(DWORD handle, DWORD id) {
    const WORD folio = WORD(handle);
    int answer = 0;
    if (!DM_RECExi(folio, id) || (typeOf(id) != kObj && !isEntityType(typeOf(id)))) report(2155, 1);
    else if (typeOf(id) == kObj) answer = inverse(folio, id, kRelLstObj) == kStandardId;
    else answer = (record(folio, id)[ent::kFlags] & ent::kStandard) ? 1 : 0;
    DM_Unlock(folio);
    return answer;
}

int FL_LstSelIs1Obj(DWORD folio, int* out) { return single(folio, kSelectionId, out, 2045); }

int FL_LstStdIs1Obj(DWORD folio, int* out) { return single(folio, kStandardId, out, 2170); }

int FL_LstSelGetDef(DWORD folio, int* count, int* perType) {
    return counts(folio, kSelectionId, count, perType, true, 2065);
}

int FL_LstStdGetDef(DWORD folio, int* count, int* perType) {
    return counts(folio, kStandardId, count, perType, false, 2180);
}

int FL_LstGetRct(DWORD handle, WORD code, RECT* out) {
    const WORD folio = WORD(handle);
    const BYTE* h = header(folio);
    int status = !h || !out ? report(2110, 1) : 0;
    if (!status) *out = RECT{};
    if (!status && code == 1) status = accumulateListRect(folio, kSelectionId, false, out);
    else if (!status && code == 2) {
        if (u32(h + fol::kStSilh)) *out = loadRect(h + fol::kStIni);
        else if ((status = accumulateListRect(folio, kStandardId, false, out)) == 0) {
            h = header(folio);
            RECT compact{};
            if (const WORD model = u16(h + fol::kStCompact); model && EG_GetRectCompact(model, &compact)) {
                const POINT at = loadPoint(h + fol::kStVir);
                RC_Translate(&at, &compact);
                RC_Maximize(&compact, out);
            }
        }
    } else if (!status) {
        status = report(2110, 2111);
    }
    if (status) status = report(2110, 1);
    DM_Unlock(folio);
    return status;
}

DWORD FL_LstSelGetNxt(DWORD handle, DWORD entity) {
    const WORD folio = WORD(handle);
    const DWORD next = nextOf(folio, kSelectionId, entity, 2130);
    DM_Unlock(folio);
    return next;
}

DWORD FL_LstStdGetNxt(DWORD handle, DWORD entity) {
    const WORD folio = WORD(handle);
    const DWORD next = nextOf(folio, kStandardId, entity, 2135);
    DM_Unlock(folio);
    return next;
}

int FL_LstStdDelete(DWORD handle) {
    const WORD folio = WORD(handle);
    const BYTE* h = header(folio);
    FolioRollback kept(folio, FolioRollback::Keep::WhileEditingLibrary);
    int status = !h || !kept.ready() || deleteStandard(folio) != 0;
    if (!status && inEdibib(header(folio))) status = iFL_EdsSynchron(folio, nullptr);
    if (status) kept.restore();
    if (status) MSG_Debug("FL_LstStdDelete : Refus\xe9\n");
    DM_Unlock(folio);
    return status ? 1 : 0;
}

} // extern "C"
