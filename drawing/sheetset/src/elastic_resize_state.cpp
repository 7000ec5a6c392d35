// The state of an elastic resize kept in the folio's own zone: its temporary record types
// (created at its start, dropped at its end), the one state record, and the mapping of a
// point from the initial rectangle to the current one.
#include <cmath>

#include "sketch/sketch.h"
#include "elastic_resize.h"

namespace sheetset::resize {
namespace {

double loadDouble(const BYTE* p) {
    double v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
void storeDouble(BYTE* p, double v) { std::memcpy(p, &v, sizeof v); }

bool typeExists(WORD folio, WORD index, const char* name) { return DM_TypN_I(folio, name) == index; }

// One axis of the mapping: the offset from the initial origin scaled, rounded half up toward
// zero, moved to the current origin and snapped; false outside the reachable positions.
bool mapAxis(LONG v, LONG initialOrigin, LONG currentOrigin, double scale, LONG step, LONG* out) {
    const double scaled = std::trunc((double(v) - initialOrigin) * scale + 0.5) + currentOrigin;
    if (!(std::fabs(scaled) <= double(LONG(1) << 30))) return false;
    *out = snap(LONG(scaled), step);
    return true;
}

} // namespace

bool loadState(WORD folio, State& s) {
    if (!typeExists(folio, kState, "FLRSZ") || !DM_RECExi(folio, kStateId)) return false;
    const BYTE* r = record(folio, kStateId);
    if (!r) return false;
    s.initial = loadRect(r + state::kInitial);
    s.current = loadRect(r + state::kCurrent);
    s.lastValid = loadRect(r + state::kLastValid);
    s.stepX = std::max<LONG>(1, LONG(u32(r + state::kStepX)));
    s.stepY = std::max<LONG>(1, LONG(u32(r + state::kStepY)));
    s.kx = loadDouble(r + state::kScaleX);
    s.ky = loadDouble(r + state::kScaleY);
    s.minWidth = LONG(u32(r + state::kMinWidth));
    s.minHeight = LONG(u32(r + state::kMinHeight));
    return true;
}

bool storeState(WORD folio, const State& s) {
    BYTE* r = record(folio, kStateId);
    if (!r) return false;
    storeRect(r + state::kInitial, s.initial);
    put32(r + state::kStepX, uint32_t(s.stepX));
    put32(r + state::kStepY, uint32_t(s.stepY));
    storeRect(r + state::kCurrent, s.current);
    storeDouble(r + state::kScaleX, s.kx);
    storeDouble(r + state::kScaleY, s.ky);
    storeRect(r + state::kLastValid, s.lastValid);
    put32(r + state::kMinWidth, uint32_t(s.minWidth));
    put32(r + state::kMinHeight, uint32_t(s.minHeight));
    return true;
}

void computeScales(State& s) {
    const int64_t width = int64_t(s.initial.right) - s.initial.left;
    const int64_t height = int64_t(s.initial.top) - s.initial.bottom;
    s.kx = width ? double(int64_t(s.current.right) - s.current.left) / double(width) : 1.0;
    s.ky = height ? double(int64_t(s.current.top) - s.current.bottom) / double(height) : 1.0;
}

bool mapPoint(const State& s, const POINT& p, POINT* out) {
    return mapAxis(p.x, s.initial.left, s.current.left, s.kx, s.stepX, &out->x) &&
           mapAxis(p.y, s.initial.bottom, s.current.bottom, s.ky, s.stepY, &out->y);
}

int createResizeTypes(WORD folio) {
    if (DM_TypCre(folio, kState, DM_KIND_RECORD, "FLRSZ", state::kSize, 0, 0) != 0 ||
        DM_TypCre(folio, kSaved, DM_KIND_RECORD, "FLSAV", saved::kSize, 0, 0) != 0 ||
        DM_TypCre(folio, kRelXMembers, DM_KIND_RELATION, "FL_CCX_OBJ", kSaved, kObj, 0) != 0 ||
        DM_TypCre(folio, kRelYMembers, DM_KIND_RELATION, "FL_CCY_OBJ", kSaved, kObj, 0) != 0)
        return 1;
    return 0;
}

void dropResizeTypes(WORD folio) {
    if (typeExists(folio, kSaved, "FLSAV")) {
        // The graphics saved for the groups belong to the saved records.
        std::vector<DWORD> ids;
        if (recordsOf(folio, kSaved, ids))
            for (DWORD id : ids)
                if (const BYTE* r = record(folio, id); r && u16(r + saved::kGraphic)) {
                    DWORD graphic = u16(r + saved::kGraphic);
                    EG_VCompactFree(&graphic);
                }
    }
    bool dropped = false;
    const struct {
        WORD index;
        const char* name;
    } types[] = {{kRelXMembers, "FL_CCX_OBJ"}, {kRelYMembers, "FL_CCY_OBJ"}, {kSaved, "FLSAV"}, {kState, "FLRSZ"}};
    for (const auto& t : types)
        if (typeExists(folio, t.index, t.name)) dropped |= DM_TypDel(folio, t.index) == 0;
    // The type table shrinks back, so that a folio saved after a resize reads as before it.
    if (dropped) DM_TypPck(folio);
}

bool savedRecords(WORD folio, std::vector<DWORD>& entities, std::vector<DWORD>& components) {
    std::vector<DWORD> ids;
    if (!typeExists(folio, kSaved, "FLSAV") || !recordsOf(folio, kSaved, ids)) return false;
    for (DWORD id : ids) {
        const BYTE* r = record(folio, id);
        if (!r) return false;
        (savedEntity(r) ? entities : components).push_back(id);
    }
    return true;
}

} // namespace sheetset::resize
