// Grouping the selected entities (with the selected graphics of the folio's drawing taken
// into the group) and dissolving the selected groups (their graphics given back to the
// drawing). A grouping that fails gives back the graphics it took, a dissolution that fails
// takes back those it gave; the exports put the folio back as it was when either fails.
#include <algorithm>

#include "sketch/sketch.h"
#include "sheetset_internal.h"

namespace sheetset {
namespace {

void addGroupRect(const RECT& rect, RECT* redraw) {
    if (redraw) RC_Maximize(&rect, redraw);
}

// Puts the group's graphics back into the drawing at the group's point, selected.
int giveBackGraphics(WORD folio, DWORD group) {
    const BYTE* h = header(folio);
    const BYTE* r = h ? record(folio, group) : nullptr;
    if (!r) return 1;
    const WORD drawing = u16(h + fol::kSketch), compact = u16(r + grp::kCompact);
    if (!drawing || !compact) return 0;
    const POINT at = entityPoint(r);
    return EG_VCompactAppendSketch(drawing, compact, &at, 1.0, 1.0, 0, TRUE, nullptr) ? 0 : 1;
}

// The drawing's graphics, sorted.
std::vector<DWORD> graphicsOf(WORD drawing) {
    std::vector<DWORD> out;
    for (DWORD o = 0; drawing && (o = EG_GetNextObject(drawing, DWORD(-1), o)) != 0;) out.push_back(o);
    std::sort(out.begin(), out.end());
    return out;
}

// Destroys the graphics that are not among `before`: those a failed dissolution gave back,
// whose groups the folio keeps.
void takeBackGraphics(WORD drawing, const std::vector<DWORD>& before) {
    std::vector<DWORD> given;
    for (DWORD o = 0; drawing && (o = EG_GetNextObject(drawing, DWORD(-1), o)) != 0;)
        if (!std::binary_search(before.begin(), before.end(), o)) given.push_back(o);
    for (DWORD o : given) EG_DestroyObject(drawing, o);
}

// Clears the member flag of every member of a group.
int releaseMembers(WORD folio, DWORD group) {
    const DWORD object = iFL_FolGetObj(folio, group);
    std::vector<DWORD> members;
    if (!object || !related(folio, group, kRelGrpMem, members)) return 1;
    for (DWORD m : members) {
        const DWORD entity = entityOf(folio, m);
        if (BYTE* r = entity ? record(folio, entity) : nullptr) r[ent::kFlags] &= BYTE(~ent::kGrouped);
    }
    return 0;
}

// Takes the drawing's selected graphics into the group, centred on the selection; false
// when there were none to take (nothing changed) and on failure (`failed` set).
bool takeGraphics(WORD folio, DWORD group, RECT* redraw, bool* failed) {
    const WORD drawing = drawingWithSelection(folio);
    if (!drawing) return false;
    RECT rect{};
    if (!EG_RetrieveRectSelect(drawing, &rect)) return *failed = true, false;
    const DWORD compact = EG_VCompactCreate(drawing, nullptr, 1);
    if (!compact) return *failed = true, false;
    BYTE* r = record(folio, group);
    const POINT centre{LONG((int64_t(rect.left) + rect.right) >> 1), LONG((int64_t(rect.top) + rect.bottom) >> 1)};
    storePoint(r + ent::kPoint, centre);
    storeRect(r + ent::kRect, rect);
    put16(r + grp::kCompact, compact);
    addGroupRect(rect, redraw);
    if (!EG_DestroySelectObject(drawing, nullptr)) return *failed = true, false;
    return true;
}

} // namespace

int dissolveSelectedGroups(WORD folio, RECT* redraw) {
    std::vector<DWORD> objects, groups;
    if (!related(folio, kSelectionId, kRelLstObj, objects)) return report(2200, 1);
    for (DWORD o : objects) {
        const DWORD entity = entityOf(folio, o);
        const BYTE* r = typeOf(entity) == kGrp ? record(folio, entity) : nullptr;
        if (r && !(r[ent::kFlags] & ent::kGrouped)) groups.push_back(entity);
    }
    if (groups.empty()) return 0;
    const BYTE* h = header(folio);
    const WORD drawing = h ? u16(h + fol::kSketch) : 0;
    const std::vector<DWORD> before = graphicsOf(drawing);
    for (auto g = groups.rbegin(); g != groups.rend(); ++g) {
        bool failed = FL_LstAttDelAll(folio, *g, redraw) != 0 || giveBackGraphics(folio, *g) != 0;
        if (!failed) addGroupRect(entityRect(record(folio, *g)), redraw);
        if (failed || releaseMembers(folio, *g) != 0 || iFL_FolRecDel(folio, *g) != 0) {
            takeBackGraphics(drawing, before);
            return report(2200, 1);
        }
    }
    return 0;
}

DWORD groupSelection(WORD folio, bool graphics, RECT* redraw) {
    DWORD group = 0;
    if (iFL_FolRecCre(folio, kGrp, 0, &group) != 0) return report(2190, 1), 0;
    BYTE* g = record(folio, group);
    storePoint(g + ent::kPoint, POINT{0, 0});
    storeRect(g + ent::kRect, RECT{0, 0, 0, 0});
    put16(g + grp::kCompact, 0), put16(g + grp::kLevel, 0);
    bool failed = false, tookGraphics = false;
    std::vector<DWORD> members;
    auto undo = [&] {
        // Graphics taken out of the drawing go back into it before the group goes.
        if (tookGraphics) giveBackGraphics(folio, group);
        for (DWORD m : members)
            if (BYTE* r = record(folio, m)) r[ent::kFlags] &= BYTE(~ent::kGrouped);
        iFL_FolRecDel(folio, group);
        return report(2190, 1), DWORD(0);
    };
    int weight = 0;
    if (graphics) {
        tookGraphics = takeGraphics(folio, group, redraw, &failed);
        if (failed) return undo();
        if (tookGraphics) weight = 2;
    }
    RECT box = entityRect(record(folio, group));
    bool empty = !tookGraphics;
    std::vector<DWORD> objects;
    if (!related(folio, kSelectionId, kRelLstObj, objects)) return undo();
    WORD level = 0;
    for (DWORD o : objects) {
        const DWORD entity = entityOf(folio, o);
        BYTE* r = entity ? record(folio, entity) : nullptr;
        if (!r) return undo();
        if (typeOf(entity) == kBou || (r[ent::kFlags] & ent::kGrouped)) continue;
        if (DM_RELAdd(folio, kRelGrpMem, group, o) != 0) return undo();
        members.push_back(entity);
        r = record(folio, entity);
        r[ent::kFlags] |= ent::kGrouped;
        const RECT rect = entityRect(r);
        addGroupRect(rect, redraw);
        if (empty) box = rect, empty = false;
        else RC_Maximize(&rect, &box);
        if (typeOf(entity) == kGrp) level = std::max<WORD>(level, WORD(u16(r + grp::kLevel) + 1));
        if (typeOf(entity) == kSym || typeOf(entity) == kSeg || typeOf(entity) == kGrp) ++weight;
    }
    g = record(folio, group);
    const POINT old = entityPoint(g);
    POINT centre{};
    RC_Center(&box, &centre);
    storeRect(g + ent::kRect, box);
    storePoint(g + ent::kPoint, centre);
    put16(g + grp::kLevel, level);
    if (const WORD compact = u16(g + grp::kCompact)) {
        // The graphics stay where they were: their offsets follow the moved centre.
        const POINT shift{old.x - centre.x, old.y - centre.y};
        if (!EG_VCompactTransform(compact, &shift, 1.0, 1.0, 0)) return undo();
    }
    if (selectEntity(folio, group, true, true, redraw) != 0) return undo();
    if (weight >= 2) return group;
    // Too little to group: dissolved at once, and the caller gets a live entity instead
    // of the deleted group.
    if (dissolveSelectedGroups(folio, redraw) != 0) return report(2190, 1), 0;
    return members.empty() ? 0 : members.front();
}

} // namespace sheetset

using namespace sheetset;

extern "C" {

DWORD FL_LstSel_Group(DWORD handle, BOOL graphics, RECT* redraw) {
    const WORD folio = WORD(handle);
    FolioRollback kept(folio, FolioRollback::Keep::FolioUnlessKept);
    const DWORD group = kept.ready() && completeSelection(folio, false, 0, redraw) == 0
                            ? groupSelection(folio, graphics, redraw)
                            : 0;
    if (!group) kept.restore();
    DM_Unlock(folio);
    return group ? group : (report(2190, 1), 0);
}

int FL_LstSelUGroup(DWORD handle, RECT* redraw) {
    const WORD folio = WORD(handle);
    FolioRollback kept(folio, FolioRollback::Keep::FolioUnlessKept);
    const int failed = kept.ready() ? dissolveSelectedGroups(folio, redraw) : report(2200, 1);
    if (failed) kept.restore();
    DM_Unlock(folio);
    return failed;
}

} // extern "C"
