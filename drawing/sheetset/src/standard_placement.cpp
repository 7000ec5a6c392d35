// Dragging and inserting the STANDARD: a drag step translates its members (anchored
// junctions and cable ends stay) and validates the new position; the final insertion
// validates again, cuts and merges the wiring into the folio and makes the inserted objects
// the selection, or deletes the STANDARD when its position is refused.
#include <algorithm>

#include "sheetset_internal.h"

namespace sheetset {
namespace {

void translateEntity(BYTE* r, const POINT& d) {
    POINT at = entityPoint(r);
    RECT rect = entityRect(r);
    PT_Translate(&d, 1, &at);
    RC_Translate(&d, &rect);
    storePoint(r + ent::kPoint, at);
    storeRect(r + ent::kRect, rect);
}

int translateStandard(WORD folio, const POINT& d) {
    std::vector<DWORD> members;
    if (!related(folio, kStandardId, kRelLstObj, members)) return 1;
    for (DWORD object : members) {
        const DWORD entity = entityOf(folio, object);
        BYTE* r = entity ? record(folio, entity) : nullptr;
        if (!r) return 1;
        if (typeOf(entity) == kBou && (r[ent::kFlags2] & ent::kAnchored)) continue;
        if (typeOf(entity) == kSeg && (r[seg::kR90] & seg::kCableBits)) {
            POINT ends[2];
            BYTE fixed = 0;
            if (iFL_SegGetExt(folio, entity, &ends[0], &ends[1], &fixed) != 0) return 1;
            for (int end = 0; end < 2; ++end)
                if (!(fixed & (1 << end))) PT_Translate(&d, 1, &ends[end]);
            if (iFL_SegDefCab(folio, entity, ends[0], ends[1]) != 0) return 1;
            continue;
        }
        translateEntity(r, d);
    }
    return 0;
}

// Deletes what a refused or failed insertion leaves in the STANDARD.
int discardStandard(WORD folio) { return deleteStandard(folio); }

// Removes from the cutting-object table the folio segments that join two points of one
// symbol (the piece of a wire the symbol was dropped on).
int dropShortCircuits(WORD folio) {
    auto& table = cuttingObjects();
    for (size_t i = 0; i < table.size(); ++i) {
        const DWORD segment = table[i];
        if (typeOf(segment) != kSeg || !DM_RECExi(folio, segment)) continue;
        DWORD ends[2] = {};
        for (int end = 0; end < 2; ++end) {
            const DWORD object = inverse(folio, segment, end ? kRelObdSeg : kRelObgSeg);
            ends[end] = object ? entityOf(folio, object) : 0;
        }
        if (typeOf(ends[0]) != kBou || typeOf(ends[1]) != kBou) continue;
        DWORD first[4] = {}, second[4] = {};
        WORD n1 = 0, n2 = 0;
        if (iFL_EdtSymOnBou(folio, ends[0], 0, 4, &n1, first) != 0 ||
            iFL_EdtSymOnBou(folio, ends[1], 0, 4, &n2, second) != 0)
            return 1;
        bool shared = false;
        for (WORD a = 0; a < n1 && !shared; ++a)
            for (WORD b = 0; b < n2 && !shared; ++b) shared = first[a] == second[b];
        if (shared && iFL_SvaCutDel(folio, i) != 0) return 1;
    }
    return 0;
}

// The junctions an insertion can have made mergeable: those of the STANDARD, the ends of
// its segments (folio junctions it merged into) and the junctions of the cutting-object
// table; the folio's other junctions kept their segments.
bool touchedJunctions(WORD folio, std::vector<DWORD>& out) {
    std::vector<DWORD> members;
    if (!related(folio, kStandardId, kRelLstObj, members)) return false;
    for (DWORD object : members) {
        const DWORD entity = entityOf(folio, object);
        if (typeOf(entity) == kBou) out.push_back(entity);
        if (typeOf(entity) != kSeg) continue;
        for (WORD relation : {kRelObgSeg, kRelObdSeg})
            if (const DWORD end = inverse(folio, entity, relation)) out.push_back(entityOf(folio, end));
    }
    for (DWORD id : cuttingObjects())
        if (typeOf(id) == kBou) out.push_back(id);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return true;
}

// Steps 5 and 6 of an insertion: segments, then junctions of the STANDARD; false on failure.
bool insertWiring(WORD folio, int code, bool* valid) {
    std::vector<DWORD> members, segments;
    if (!related(folio, kStandardId, kRelLstObj, members)) return false;
    for (DWORD object : members)
        if (const DWORD entity = entityOf(folio, object); typeOf(entity) == kSeg) segments.push_back(entity);
    // In occurrence order, as they were created.
    std::sort(segments.begin(), segments.end());
    for (DWORD s : segments) {
        const BYTE* r = DM_RECExi(folio, s) ? record(folio, s) : nullptr;
        if (!r || !(r[ent::kFlags] & ent::kStandard)) continue;
        if (iFL_EdtSegInsert(folio, code, s, valid) != 0) return false;
        if (!*valid) return true;
    }
    // Splits may have added pieces and junctions.
    if (!related(folio, kStandardId, kRelLstObj, members)) return false;
    for (DWORD object : members) {
        if (!DM_RECExi(folio, object)) continue;
        const DWORD entity = entityOf(folio, object);
        if (typeOf(entity) != kBou) continue;
        if (iFL_EdtBouInsert(folio, entity, valid) != 0) return false;
        if (!*valid) return true;
    }
    return true;
}

} // namespace

int iFL_EdtStdVirMov(WORD folio, const POINT* p, int code) {
    BYTE* h = header(folio);
    if (!h) return report(3585, 1);
    const POINT virtualPosition = loadPoint(h + fol::kStVir);
    bool valid = true;
    if (p && !samePoint(*p, virtualPosition)) {
        if (!withinEditLimits(*p) || !withinEditLimits(virtualPosition)) return report(3585, 1);
        const POINT d{p->x - virtualPosition.x, p->y - virtualPosition.y};
        if (translateStandard(folio, d) != 0) return report(3585, 1);
        h = header(folio);
        POINT vector = loadPoint(h + fol::kStVect);
        PT_Translate(&d, 1, &vector);
        storePoint(h + fol::kStVir, *p);
        storePoint(h + fol::kStVect, vector);
        if (iFL_SvalidAll(folio, code, true, false, false, &valid) != 0) return report(3585, 1);
    } else if (iFL_EdtStdGetVal(folio, &valid) != 0) {
        return report(3585, 1);
    }
    return valid ? 0 : -1;
}

int iFL_EdtStdInsert(WORD folio, int code, bool autoRotate, RECT* redraw, bool* valid) {
    std::vector<DWORD> members;
    if (!related(folio, kStandardId, kRelLstObj, members)) return report(3630, 1);
    MSG_Debug("DEBUT insertion interne (%d objets)...\n", int(members.size()));
    *valid = false;
    int merges = 0;
    bool failed = iFL_SvalidAll(folio, code, autoRotate, true, true, valid) != 0;
    if (!failed && !*valid) MSG_Debug("Insertion interne : Validation refus\xe9" "e...\n");
    if (!failed && *valid) {
        RECT area{};
        failed = emptySelection(folio, redraw) != 0 || accumulateListRect(folio, kStandardId, true, &area) != 0 ||
                 iFL_SvaCutCre(folio, kBou, area, code) != 0 || !insertWiring(folio, code, valid);
        if (!failed && *valid) {
            failed = dropShortCircuits(folio) != 0;
            for (DWORD id : cuttingObjects()) {
                const BYTE* r = id && DM_RECExi(folio, id) ? record(folio, id) : nullptr;
                if (r && redraw) {
                    const RECT rect = entityRect(r);
                    RC_Maximize(&rect, redraw);
                }
            }
            std::vector<DWORD> touched;
            if (!failed) failed = !touchedJunctions(folio, touched);
            if (!failed) merges = mergeAlignedAt(folio, touched, true, redraw);
            failed = failed || merges < 0;
            const BYTE* h = header(folio);
            if (!failed && h && inEdibib(h))
                failed = iFL_EdsLinkAll(folio, !(code & 1)) != 0 || iFL_EdsSynchron(folio, redraw) != 0;
        }
    }
    if (failed || !*valid) failed |= discardStandard(folio) != 0;
    failed |= FL_LstStdRemove(folio, merges == 0, redraw) != 0;
    if (failed) return report(3630, 1);
    return merges > 0 || !*valid ? -1 : 0;
}

int selectInRect(WORD folio, const RECT& area, RECT* redraw) {
    for (WORD type = kAtt; type <= kGrp; ++type) {
        std::vector<DWORD> ids;
        if (!recordsOf(folio, type, ids)) return report(2055, 1);
        for (DWORD id : ids) {
            const BYTE* r = id == kFrameId ? nullptr : record(folio, id);
            if (!r || (r[ent::kFlags] & (ent::kStandard | ent::kGrouped))) continue;
            const RECT rect = entityRect(r);
            if (RC_RctCntRct(&area, &rect) && selectEntity(folio, id, true, true, redraw) != 0)
                return report(2055, 1);
        }
    }
    return 0;
}

} // namespace sheetset

using namespace sheetset;

namespace {

// A drag export: the internal result when 0 or -1, else 1 under the export's title.
int drag(DWORD handle, const POINT* p, int code, UINT title) {
    const WORD folio = WORD(handle);
    const int result = iFL_EdtStdVirMov(folio, p, code);
    DM_Unlock(folio);
    return result > 0 ? report(title, 1) : result;
}

// An insertion export: anchored segments leave the selection on every path. `kept` holds
// the folio (and the library it edits) as it was before the insertion, or before the
// sources of a move went: when the insertion is refused or fails, they are put back and
// the copy goes.
int validate(WORD folio, int code, RECT* redraw, int* valid, UINT title, FolioRollback& kept) {
    bool ok = false;
    int result = kept.ready() ? iFL_EdtStdInsert(folio, code, true, redraw, &ok) : 1;
    if (result > 0 || !ok) {
        ok = false;
        if (kept.keeps() && (kept.restore() != 0 || deleteStandard(folio) != 0)) result = 1;
    }
    if (valid) *valid = ok;
    const int deselected = deselectAnchoredSegments(folio, redraw);
    DM_Unlock(folio);
    return result > 0 || deselected ? report(title, 1) : result;
}

// A new or copied STANDARD inserted (a copy first takes identifiers of its own); the folio
// (and the library it edits) kept, since the insertion splits and merges the folio's wires
// as it goes.
int validateNew(WORD folio, bool copy, RECT* redraw, int* valid, UINT title) {
    FolioRollback kept(folio, FolioRollback::Keep::FolioUnlessKept);
    if (copy && (!kept.ready() || FL_LstStdSetNew(folio) != 0)) {
        kept.restore();
        if (valid) *valid = 0;
        DM_Unlock(folio);
        return report(title, 1);
    }
    return validate(folio, 16, redraw, valid, title, kept);
}

} // namespace

extern "C" {

int FL_EdtStdCopMov(DWORD folio, const POINT* position) { return drag(folio, position, 16, 3150); }
int FL_EdtStdDeplac(DWORD folio, const POINT* position) { return drag(folio, position, 17, 3160); }
int FL_EdtStdNewMov(DWORD folio, const POINT* position) { return drag(folio, position, 16, 3170); }

int FL_EdtValid_New(DWORD handle, RECT* redraw, int* valid) {
    return validateNew(WORD(handle), false, redraw, valid, 3215);
}

int FL_EdtValidCopy(DWORD handle, RECT* redraw, int* valid) {
    return validateNew(WORD(handle), true, redraw, valid, 3200);
}

int FL_EdtValidMove(DWORD handle, DWORD /*reserved*/, RECT* redraw, int* valid) {
    const WORD folio = WORD(handle);
    bool ok = false;
    if (valid) *valid = 0;
    if (iFL_SvalidAll(folio, 17, true, false, true, &ok) != 0) {
        deselectAnchoredSegments(folio, redraw);
        DM_Unlock(folio);
        return report(3210, 1);
    }
    if (!ok) {
        MSG_Debug("Implantation invalide pour insertion...\n");
        const int deselected = deselectAnchoredSegments(folio, redraw);
        DM_Unlock(folio);
        return deselected ? report(3210, 1) : 0;
    }
    FolioRollback sources(folio);
    if (!sources.ready() || deleteSelection(folio, true, true, redraw) != 0) {
        sources.restore();
        deselectAnchoredSegments(folio, redraw);
        DM_Unlock(folio);
        return report(3210, 1);
    }
    return validate(folio, 17, redraw, valid, 3210, sources);
}

int FL_LstSelByRect(DWORD handle, const RECT* area, RECT* redraw) {
    const WORD folio = WORD(handle);
    if (!header(folio) || !area) {
        MSG_Debug("FL_LstSelByRect : Probl\xe8me...\n");
        return 1;
    }
    const int failed = selectInRect(folio, *area, redraw);
    DM_Unlock(folio);
    return failed;
}

} // extern "C"
