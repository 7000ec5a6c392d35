// Deleting what a list holds: attributes (their strings released), connection points (their
// junction cleaned), symbols (the wires that met on them joined again when asked), and the
// whole selection, after which every segment must still end on something.
#include "strtab/strtab.h"
#include "sheetset_internal.h"

namespace sheetset {
namespace {

constexpr size_t kMaxJunctionsAroundSymbol = 40;

void addDeletedRect(const BYTE* r, RECT* redraw) {
    if (!r || !redraw) return;
    const RECT rect = entityRect(r);
    RC_Maximize(&rect, redraw);
}

// The junction around a connection point, its point and its connection type.
struct Around {
    DWORD junction;
    POINT at;
    BYTE type;
};

// Joins aligned junctions left around a deleted symbol two by two.
int reconnect(WORD folio, std::vector<Around>& around, bool turned, RECT* redraw) {
    for (size_t i = 0; i < around.size(); ++i) {
        for (size_t j = i + 1; j < around.size() && around[i].junction; ++j) {
            const Around &a = around[i], &b = around[j];
            if (!b.junction || !DM_RECExi(folio, a.junction) || !DM_RECExi(folio, b.junction)) continue;
            if (turned ? a.at.x != b.at.x : a.at.y != b.at.y) continue;
            if (a.type && b.type && !iFL_SegTypCompat(folio, a.type, b.type)) continue;
            DWORD joined = 0;
            if (iFL_SegConnByBou(folio, a.junction, b.junction, redraw, &joined) != 0) return 1;
            around[i].junction = around[j].junction = 0;
        }
    }
    return 0;
}

} // namespace

int FL_LstAttDelete(WORD folio, DWORD attribute, RECT* redraw) {
    const BYTE* r = typeOf(attribute) == kAtt ? record(folio, attribute) : nullptr;
    if (!r) return report(2070, 1);
    addDeletedRect(r, redraw);
    return deleteEntityWithAttributes(folio, attribute) != 0 ? report(2070, 1) : 0;
}

int FL_LstAttDelAll(WORD folio, DWORD id, RECT* redraw) {
    const DWORD object = typeOf(id) == kObj ? id : iFL_FolGetObj(folio, id);
    std::vector<DWORD> attributes;
    if (!object || !related(folio, object, kRelObjAtt, attributes)) return report(2075, 1);
    for (DWORD a : attributes)
        if (FL_LstAttDelete(folio, a, redraw) != 0) return report(2075, 1);
    return 0;
}

int FL_LstPtcDelete(WORD folio, DWORD point, RECT* redraw, DWORD* junction) {
    if (junction) *junction = 0;
    const BYTE* r = typeOf(point) == kPtc ? record(folio, point) : nullptr;
    DWORD holder = 0;
    if (!r || DM_RELInv(folio, point, kRelBouPtc, &holder) != 0) return report(2085, 1);
    if (FL_LstAttDelAll(folio, point, redraw) != 0) return report(2085, 1);
    addDeletedRect(record(folio, point), redraw);
    if (iFL_FolRecDel(folio, point) != 0) return report(2085, 1);
    if (holder && iFL_SegBouPurge(folio, &holder, redraw) != 0) return report(2085, 1);
    if (junction) *junction = holder;
    return 0;
}

int FL_LstSelSymDel(WORD folio, DWORD symbol, bool reconnectWires, RECT* redraw) {
    const BYTE* r = typeOf(symbol) == kSym ? record(folio, symbol) : nullptr;
    if (!r) return report(2095, 1);
    if (!(r[ent::kFlags] & ent::kSelected)) return 0;
    const bool blackBox = r[sym::kFamily] == 1;
    const bool turned = r[sym::kR90] == 1 || r[sym::kR90] == 3;
    std::vector<DWORD> points;
    if (!related(folio, symbol, kRelSymPtc, points)) return report(2095, 1);
    // Refused before anything changes: the symbol stays whole.
    size_t held = 0;
    for (DWORD p : points) held += inverse(folio, p, kRelBouPtc) != 0;
    if (held > kMaxJunctionsAroundSymbol) return report(2095, 5501);
    if (FL_LstAttDelAll(folio, symbol, redraw) != 0) return report(2095, 1);
    std::vector<Around> around;
    for (DWORD p : points) {
        DWORD junction = 0;
        if (FL_LstPtcDelete(folio, p, redraw, &junction) != 0) return report(2095, 1);
        if (const BYTE* j = junction ? record(folio, junction) : nullptr)
            around.push_back({junction, entityPoint(j), j[bou::kType]});
    }
    if (reconnectWires && !blackBox && reconnect(folio, around, turned, redraw) != 0) return report(2095, 1);
    addDeletedRect(record(folio, symbol), redraw);
    return iFL_FolRecDel(folio, symbol) != 0 ? report(2095, 1) : 0;
}

int deleteSelection(WORD folio, bool merge, bool isolatedAttributes, RECT* redraw) {
    const BYTE* h = header(folio);
    if (!h) return report(2100, 1);
    const bool edibib = inEdibib(h), reconnectWires = (u16(h + fol::kMode) & 0x80) != 0;
    std::vector<DWORD> objects, entities;
    if (!related(folio, kSelectionId, kRelLstObj, objects)) return report(2100, 1);
    for (DWORD o : objects) entities.push_back(entityOf(folio, o));
    auto alive = [&](DWORD e, WORD type) { return typeOf(e) == type && DM_RECExi(folio, e); };
    for (DWORD e : entities) {
        if (!alive(e, kSeg) && !alive(e, kGrp)) continue;
        addDeletedRect(record(folio, e), redraw);
        if (FL_LstAttDelAll(folio, e, redraw) != 0 || iFL_FolRecDel(folio, e) != 0) return report(2100, 1);
    }
    for (DWORD e : entities)
        if (alive(e, kSym) && FL_LstSelSymDel(folio, e, reconnectWires, redraw) != 0) return report(2100, 1);
    for (DWORD e : entities) {
        if (!alive(e, kPtc)) continue;
        bool terminal = edibib;
        if (!edibib && iFL_SvaPtcIsBtn(folio, e, &terminal, nullptr) != 0) return report(2100, 1);
        if (terminal && FL_LstPtcDelete(folio, e, redraw, nullptr) != 0) return report(2100, 1);
    }
    for (DWORD e : entities) {
        if (!alive(e, kAtt)) continue;
        if (!edibib && !isolatedAttributes) {
            MSG_Debug("...ATT isol\xe9 (%d) LAISSE\n", int(occurrenceOf(e)));
            continue;
        }
        addDeletedRect(record(folio, e), redraw);
        if (iFL_FolRecDel(folio, e) != 0) return report(2100, 1);
        MSG_Debug("...Suppression ATT isol\xe9 (%d)\n", int(occurrenceOf(e)));
    }
    for (DWORD e : entities) {
        DWORD junction = e;
        if (alive(e, kBou) && iFL_SegBouPurge(folio, &junction, redraw) != 0) return report(2100, 1);
    }
    if (emptySelection(folio, redraw) != 0) return report(2100, 1);
    std::vector<DWORD> segments;
    if (!recordsOf(folio, kSeg, segments)) return report(2100, 1);
    for (DWORD s : segments)
        if (iFL_SegCreBouExt(folio, s, false, nullptr, nullptr) != 0) return report(2100, 1);
    if (merge && iFL_SegMergeAll(folio, false, redraw) < 0) return report(2100, 1);
    return 0;
}

} // namespace sheetset

using namespace sheetset;

extern "C" {

int FL_LstSelDelete(DWORD handle, DWORD /*reserved*/, RECT* redraw) {
    const WORD folio = WORD(handle);
    FolioRollback kept(folio, FolioRollback::Keep::FolioUnlessKept);
    int failed = !kept.ready() || completeSelection(folio, false, 0, redraw) != 0 ||
                 deleteSelection(folio, true, false, redraw) != 0;
    if (const BYTE* h = failed ? nullptr : header(folio); h && inEdibib(h)) failed = iFL_EdsSynchron(folio, redraw);
    if (failed) kept.restore();
    DM_Unlock(folio);
    return failed ? report(2100, 1) : 0;
}

} // extern "C"
