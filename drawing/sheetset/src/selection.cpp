// The selection of a folio: selecting an entity brings along what cannot be separated from
// it (the points and attributes of a symbol, the junction of a point, the ends of a
// segment and the junctions on it, the members and owner of a group); deselecting,
// emptying, completing the selection into a set that can be moved or copied, and
// selecting by point.
#include "sheetset_internal.h"

namespace sheetset {
namespace {

bool visible(WORD folio, DWORD entity, const BYTE* r) { return typeOf(entity) != kAtt || attributeShown(folio, r); }

// The rectangle of an entity grown by one unit on every side, added to `redraw`.
void addGrown(const BYTE* r, RECT* redraw) {
    RECT rect = entityRect(r);
    RC_Inflate(1, &rect, &rect);
    RC_Maximize(&rect, redraw);
}

std::vector<DWORD> snapshot(WORD folio, DWORD list) {
    std::vector<DWORD> objects, entities;
    if (related(folio, list, kRelLstObj, objects))
        for (DWORD o : objects)
            if (const DWORD e = entityOf(folio, o)) entities.push_back(e);
    return entities;
}

DWORD entityAtEnd(WORD folio, DWORD segment, WORD relation) {
    const DWORD object = inverse(folio, segment, relation);
    return object ? entityOf(folio, object) : 0;
}

int selectAllAttributes(WORD folio, DWORD object, RECT* redraw) {
    std::vector<DWORD> attributes;
    if (!related(folio, object, kRelObjAtt, attributes)) return report(2030, 1);
    for (DWORD a : attributes)
        if (selectEntity(folio, a, false, false, redraw) != 0) return report(2030, 1);
    return 0;
}

// Takes out of the selection the ungrouped junctions (and, by `options`, connection points
// and attributes) that completing it brings back in their place. The list is written again
// once without them: taking them out one by one would walk it for each.
int dropFromSelection(WORD folio, int options, RECT* redraw) {
    std::vector<DWORD> objects, kept;
    if (!related(folio, kSelectionId, kRelLstObj, objects)) return 1;
    kept.reserve(objects.size());
    for (DWORD o : objects) {
        const DWORD e = entityOf(folio, o);
        BYTE* r = e ? record(folio, e) : nullptr;
        if (e && !r) return 1;
        const WORD type = typeOf(e);
        const bool drop = r && !(r[ent::kFlags] & ent::kGrouped) &&
                          (type == kBou || (type == kAtt && (options & 2)) || (type == kPtc && (options & 1)));
        if (!drop) {
            kept.push_back(o);
            continue;
        }
        // As a deselection: an entity listed without its flag stays listed.
        if (!(r[ent::kFlags] & ent::kSelected)) kept.push_back(o);
        else addGrown(r, redraw);
        r[ent::kFlags] &= BYTE(~(ent::kSelected | ent::kStandard));
    }
    if (kept.size() == objects.size()) return 0;
    if (DM_RELZer(folio, kSelectionId, kRelLstObj) != 0) return 1;
    for (DWORD o : kept)
        if (DM_RELAdd(folio, kRelLstObj, kSelectionId, o) != 0) return 1;
    return 0;
}

} // namespace

int selectEntity(WORD folio, DWORD entity, bool withGroup, bool withConnections, RECT* redraw) {
    if (entity == kFrameId) return 0;
    const DWORD object = DM_RECExi(folio, entity) ? iFL_FolGetObj(folio, entity) : 0;
    BYTE* r = object ? record(folio, entity) : nullptr;
    if (!r) return report(2015, 1);
    if (!(r[ent::kFlags] & ent::kSelected)) {
        if (DM_RELAdd(folio, kRelLstObj, kSelectionId, object) != 0) return report(2015, 1);
        r = record(folio, entity);
        r[ent::kFlags] |= ent::kSelected;
        if (visible(folio, entity, r)) addGrown(r, redraw);
        if (typeOf(entity) == kGrp) {
            std::vector<DWORD> members;
            if (!related(folio, entity, kRelGrpMem, members)) return report(2015, 1);
            for (DWORD m : members)
                if (selectEntity(folio, entityOf(folio, m), withGroup, withConnections, redraw) != 0)
                    return report(2015, 1);
        }
        if ((record(folio, entity)[ent::kFlags] & ent::kGrouped) && withGroup)
            if (const DWORD group = inverse(folio, object, kRelGrpMem))
                if (selectEntity(folio, group, withGroup, withConnections, redraw) != 0) return report(2015, 1);
    }
    std::vector<DWORD> dependants;
    switch (typeOf(entity)) {
    case kSym:
        if (!related(folio, entity, kRelSymPtc, dependants)) return report(2015, 1);
        break;
    case kPtc:
        if (withConnections)
            if (const DWORD junction = inverse(folio, entity, kRelBouPtc)) dependants.push_back(junction);
        break;
    case kSeg:
        if (withConnections) {
            if (!related(folio, entity, kChainSegXxx, dependants)) return report(2015, 1);
            for (WORD relation : {kRelObgSeg, kRelObdSeg})
                if (const DWORD end = entityAtEnd(folio, entity, relation)) dependants.push_back(end);
        }
        break;
    default: break;
    }
    for (DWORD d : dependants)
        if (selectEntity(folio, d, false, withConnections, redraw) != 0) return report(2015, 1);
    if (selectAllAttributes(folio, object, redraw) != 0) return report(2015, 1);
    record(folio, entity)[ent::kFlags2] = 0;
    return 0;
}

int deselectEntity(WORD folio, DWORD id, bool withGroup, RECT* redraw) {
    const DWORD entity = asEntity(folio, id);
    const DWORD object = entity && DM_RECExi(folio, entity) ? iFL_FolGetObj(folio, entity) : 0;
    BYTE* r = object ? record(folio, entity) : nullptr;
    if (!r) return report(2020, 1);
    if (r[ent::kFlags] & ent::kSelected) {
        if (DM_RELDel(folio, kSelectionId, kRelLstObj, object) != 0) return report(2020, 1);
        r = record(folio, entity);
        r[ent::kFlags] &= BYTE(~ent::kSelected);
        addGrown(r, redraw);
        if (typeOf(entity) == kGrp) {
            std::vector<DWORD> members;
            if (!related(folio, entity, kRelGrpMem, members)) return report(2020, 1);
            for (DWORD m : members)
                if (deselectEntity(folio, m, withGroup, redraw) != 0) return report(2020, 1);
        }
        if ((record(folio, entity)[ent::kFlags] & ent::kGrouped) && withGroup)
            if (const DWORD group = inverse(folio, object, kRelGrpMem))
                if (deselectEntity(folio, group, withGroup, redraw) != 0) return report(2020, 1);
    }
    record(folio, entity)[ent::kFlags] &= BYTE(~(ent::kSelected | ent::kStandard));
    return 0;
}

int deselectAnchoredSegments(WORD folio, RECT* redraw) {
    for (DWORD e : snapshot(folio, kSelectionId)) {
        const BYTE* r = record(folio, e);
        if (r && typeOf(e) == kSeg && (r[ent::kFlags2] & ent::kAnchored) && deselectEntity(folio, e, false, redraw) != 0)
            return report(2025, 1);
    }
    return 0;
}

int completeSelection(WORD folio, bool cables, int options, RECT* redraw) {
    if (dropFromSelection(folio, options, redraw) != 0) return report(2035, 1);
    for (DWORD e : snapshot(folio, kSelectionId)) {
        const WORD type = typeOf(e);
        if ((type == kSym || type == kPtc || type == kSeg || type == kGrp) && selectEntity(folio, e, false, true, redraw))
            return report(2035, 1);
    }
    if (!cables) return 0;
    for (DWORD junction : snapshot(folio, kSelectionId)) {
        if (typeOf(junction) != kBou) continue;
        const DWORD object = firstRelated(folio, junction, kRelBouObj);
        std::vector<DWORD> starting, ending;
        if (!object || !related(folio, object, kRelObgSeg, starting) || !related(folio, object, kRelObdSeg, ending))
            return report(2035, 1);
        starting.insert(starting.end(), ending.begin(), ending.end());
        for (DWORD s : starting) {
            const BYTE* r = record(folio, s);
            if (!r || !(r[seg::kR90] & seg::kCableBits) || (r[ent::kFlags] & ent::kSelected)) continue;
            if (selectEntity(folio, s, false, false, redraw) != 0) return report(2035, 1);
            record(folio, s)[ent::kFlags2] |= ent::kAnchored;
        }
    }
    return 0;
}

} // namespace sheetset

using namespace sheetset;

extern "C" {

int FL_LstSelPutObj(DWORD handle, DWORD entity, RECT* redraw) {
    const WORD folio = WORD(handle);
    const int status = selectEntity(folio, entity, true, true, redraw) != 0 ? report(2015, 1) : 0;
    DM_Unlock(folio);
    return status;
}

int FL_LstSelRemObj(DWORD handle, DWORD id, RECT* redraw) {
    const WORD folio = WORD(handle);
    const int status = deselectEntity(folio, id, true, redraw);
    DM_Unlock(folio);
    return status;
}

int FL_LstSelRemove(DWORD handle, RECT* redraw) {
    const WORD folio = WORD(handle);
    const int status = emptySelection(folio, redraw) != 0 ? report(2025, 1) : 0;
    DM_Unlock(folio);
    return status;
}

int FL_LstSelStndrd(DWORD handle, RECT* redraw) {
    const WORD folio = WORD(handle);
    const int status = completeSelection(folio, false, 0, redraw);
    DM_Unlock(folio);
    return status;
}

int FL_LstSelByAPnt(DWORD handle, const POINT* point, RECT* redraw, int* found) {
    const WORD folio = WORD(handle);
    if (found) *found = 0;
    DWORD entity = 0;
    int status = !point || !found || FL_FolLocByPnt2(folio, 8, point, 0x10, &entity) != 0 ? report(2050, 1) : 0;
    if (!status && entity) {
        status = selectEntity(folio, entity, true, true, redraw) != 0 ? report(2050, 1) : 0;
        if (!status) *found = int(entity);
    }
    DM_Unlock(folio);
    return status;
}

} // extern "C"
