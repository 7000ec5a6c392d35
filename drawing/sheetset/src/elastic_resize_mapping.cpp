// One step of an elastic resize: the STANDARD put back as it was saved, every connected
// component moved by the distance its snapped centre maps to, the wires and cables redrawn
// between their moved ends, the groups scaled; a step that would turn a wire round is
// taken back along that axis. Also the attributes following their owners at the end.
#include <algorithm>
#include <cmath>

#include "sketch/sketch.h"
#include "elastic_resize.h"

namespace sheetset::resize {
namespace {

enum : int { kHorizontalReversed = 1, kVerticalReversed = 2 };

bool isBlackBox(DWORD entity, const BYTE* r) { return typeOf(entity) == kSym && r[sym::kFamily] == 1; }

// v + d as a stored coordinate; false when it leaves the 32-bit range.
bool shifted(LONG v, int64_t d, LONG* out) {
    const int64_t moved = int64_t(v) + d;
    if (moved < INT32_MIN || moved > INT32_MAX) return false;
    *out = LONG(moved);
    return true;
}

// Every saved entity's header (and a group's graphic) put back.
int iFL_RszStdRestor(WORD folio, const std::vector<DWORD>& saves) {
    for (DWORD id : saves) {
        const BYTE* s = record(folio, id);
        const DWORD entity = s ? savedEntity(s) : 0;
        if (!entity || !DM_RECExi(folio, entity)) return report(4830, 1);
        BYTE head[ent::kSize];
        std::memcpy(head, s + saved::kHeader, sizeof head);
        const WORD graphic = u16(s + saved::kGraphic);
        BYTE* r = record(folio, entity);
        if (!r) return report(4830, 1);
        std::memcpy(r, head, sizeof head);
        if (!graphic) continue;
        DWORD current = u16(r + grp::kCompact);
        if (current) EG_VCompactFree(&current);
        const DWORD copy = EG_VCompactCopy(graphic);
        put16(record(folio, entity) + grp::kCompact, copy);
        if (!copy) return report(4830, 1);
    }
    return 0;
}

// Moves one member of a component along one axis (0 x, 1 y) by `d`; a black box is
// stretched instead, its point kept at the centre of its rectangle.
bool moveMember(WORD folio, const State& s, DWORD entity, int axis, int64_t d) {
    BYTE* r = record(folio, entity);
    if (!r) return false;
    if (r[ent::kFlags2] & ent::kAnchored) return true;
    RECT rect = entityRect(r);
    POINT at = entityPoint(r);
    if (isBlackBox(entity, r)) {
        POINT low{}, high{};
        if (!mapPoint(s, POINT{rect.left, rect.bottom}, &low) || !mapPoint(s, POINT{rect.right, rect.top}, &high))
            return false;
        if (axis == 0) rect.left = low.x, rect.right = high.x, at.x = LONG((int64_t(low.x) + high.x) / 2);
        else rect.bottom = low.y, rect.top = high.y, at.y = LONG((int64_t(low.y) + high.y) / 2);
    } else if (axis == 0) {
        if (!shifted(at.x, d, &at.x) || !shifted(rect.left, d, &rect.left) || !shifted(rect.right, d, &rect.right))
            return false;
    } else if (!shifted(at.y, d, &at.y) || !shifted(rect.bottom, d, &rect.bottom) || !shifted(rect.top, d, &rect.top)) {
        return false;
    }
    storeRect(r + ent::kRect, rect);
    storePoint(r + ent::kPoint, at);
    return true;
}

POINT endPoint(WORD folio, DWORD segment, WORD relation, bool* ok) {
    const DWORD object = inverse(folio, segment, relation);
    const DWORD entity = object ? entityOf(folio, object) : 0;
    const BYTE* r = entity ? record(folio, entity) : nullptr;
    if (!r) return *ok = false, POINT{};
    return entityPoint(r);
}

// Moves every component, then redraws the saved segments from their ends while none
// would turn round; answers the reversal mask, -1 on failure.
int iFL_RszMapCmpCon(WORD folio, const State& s, const std::vector<DWORD>& saves,
                     const std::vector<DWORD>& components) {
    for (DWORD component : components) {
        const BYTE* c = record(folio, component);
        if (!c) return report(4835, 1), -1;
        POINT centre{};
        const RECT box = entityRect(c);
        RC_Center(&box, &centre);
        const POINT snapped{snap(centre.x, s.stepX), snap(centre.y, s.stepY)};
        POINT mapped{};
        if (!mapPoint(s, snapped, &mapped)) return report(4835, 3043), -1;
        for (int axis = 0; axis < 2; ++axis) {
            std::vector<DWORD> members;
            if (!related(folio, component, axis ? kRelYMembers : kRelXMembers, members)) return report(4835, 1), -1;
            const int64_t d = axis ? int64_t(mapped.y) - snapped.y : int64_t(mapped.x) - snapped.x;
            for (DWORD object : members)
                if (!moveMember(folio, s, entityOf(folio, object), axis, d)) return report(4835, 3043), -1;
        }
    }
    int mask = 0;
    for (DWORD id : saves) {
        const BYTE* entry = record(folio, id);
        if (!entry) return report(4835, 1), -1;
        const DWORD segment = savedEntity(entry);
        if (typeOf(segment) != kSeg) continue;
        const BYTE* r = record(folio, segment);
        bool ok = r != nullptr;
        const POINT a = endPoint(folio, segment, kRelObgSeg, &ok), b = endPoint(folio, segment, kRelObdSeg, &ok);
        if (!ok) return report(4835, 1), -1;
        if (!(r[seg::kR90] & seg::kCableBits)) {
            // A wire of any connection type: redrawing a turned one would swap its ends.
            const bool horizontal = (r[seg::kR90] & 7) == 0;
            if (horizontal ? b.x <= a.x : b.y <= a.y) {
                MSG_Debug("Extr\xe9mit\xe9s SEGCON en cours d'inversion\n");
                mask |= horizontal ? kHorizontalReversed : kVerticalReversed;
            }
        }
        if (!mask && iFL_SegDefine(folio, segment, a, b) != 0) return report(4835, 1), -1;
    }
    return mask;
}

// The union of a group's members' rectangles; false when it has none.
bool membersBox(WORD folio, DWORD group, RECT* box, bool* ok) {
    std::vector<DWORD> members;
    if (!related(folio, group, kRelGrpMem, members)) return *ok = false;
    bool any = false;
    for (DWORD m : members) {
        const DWORD entity = entityOf(folio, m);
        const BYTE* r = entity ? record(folio, entity) : nullptr;
        if (!r) return *ok = false;
        const RECT rect = entityRect(r);
        if (!any) *box = rect, any = true;
        else *box = RECT{std::min(box->left, rect.left), std::max(box->top, rect.top), std::max(box->right, rect.right),
                         std::min(box->bottom, rect.bottom)};
    }
    return any;
}

// A group's graphic scaled from its old rectangle to the mapped one; `box` answers the
// graphic's new rectangle (absolute).
bool scaleGraphic(WORD folio, const State& s, DWORD group, RECT* box) {
    const BYTE* r = record(folio, group);
    const DWORD graphic = u16(r + grp::kCompact);
    const RECT old = entityRect(r);
    const POINT at = entityPoint(r);
    POINT low{}, high{};
    if (!mapPoint(s, POINT{old.left, old.bottom}, &low) || !mapPoint(s, POINT{old.right, old.top}, &high)) return false;
    const double oldWidth = double(old.right) - old.left, oldHeight = double(old.top) - old.bottom;
    const double sx = oldWidth ? (double(high.x) - low.x) / oldWidth : 1.0;
    const double sy = oldHeight ? (double(high.y) - low.y) / oldHeight : 1.0;
    const POINT offset{LONG(std::trunc(low.x - old.left * sx)), LONG(std::trunc(low.y - old.bottom * sy))};
    return EG_VCompactTransform(graphic, &at, 1.0, 1.0, 0) && EG_VCompactTransform(graphic, &offset, sx, sy, 0) &&
           EG_VCompactGetRect(graphic, FALSE, box);
}

// The saved groups, innermost first, take the rectangle around their scaled graphic and
// their members, its centre as their point.
int iFL_RszMapOthers(WORD folio, const State& s, const std::vector<DWORD>& saves) {
    std::vector<std::pair<WORD, DWORD>> groups;
    for (DWORD id : saves) {
        const BYTE* entry = record(folio, id);
        const DWORD entity = entry ? savedEntity(entry) : 0;
        const BYTE* r = entity ? record(folio, entity) : nullptr;
        if (!r) return report(4855, 1);
        if (typeOf(entity) == kGrp) groups.emplace_back(u16(r + grp::kLevel), entity);
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [level, group] : groups) {
        bool ok = true, any = false;
        RECT box{}, members{};
        const bool graphic = u16(record(folio, group) + grp::kCompact) != 0;
        if (graphic) {
            if (!scaleGraphic(folio, s, group, &box)) return report(4855, 1);
            any = true;
        }
        if (membersBox(folio, group, &members, &ok)) {
            box = any ? RECT{std::min(box.left, members.left), std::max(box.top, members.top),
                             std::max(box.right, members.right), std::min(box.bottom, members.bottom)}
                      : members;
            any = true;
        }
        if (!ok) return report(4855, 1);
        if (!any) continue;
        const POINT centre{LONG((int64_t(box.left) + box.right) / 2), LONG((int64_t(box.bottom) + box.top) / 2)};
        BYTE* r = record(folio, group);
        storeRect(r + ent::kRect, box);
        storePoint(r + ent::kPoint, centre);
        const POINT back{-centre.x, -centre.y};
        if (graphic && !EG_VCompactTransform(u16(r + grp::kCompact), &back, 1.0, 1.0, 0)) return report(4855, 1);
    }
    return 0;
}

// Restore, move the components and, when no wire turned round, scale the groups; the
// mask, -1 on failure.
int applyRectangle(WORD folio, State& s, const std::vector<DWORD>& saves, const std::vector<DWORD>& components) {
    computeScales(s);
    if (iFL_RszStdRestor(folio, saves) != 0) return -1;
    const int mask = iFL_RszMapCmpCon(folio, s, saves, components);
    if (mask != 0) return mask;
    return iFL_RszMapOthers(folio, s, saves) != 0 ? -1 : 0;
}

// The wanted rectangle kept at least as wide and high as the minimal size, anchored on the
// edge that did not move since the last valid rectangle; false when it leaves the
// positions an edit may reach.
bool keepMinimalSize(const State& s, const RECT& wanted, RECT* out) {
    int64_t left = wanted.left, right = wanted.right, bottom = wanted.bottom, top = wanted.top;
    if (right - left < s.minWidth) {
        if (left == s.lastValid.left) right = left + s.minWidth;
        else left = right - s.minWidth;
    }
    if (top - bottom < s.minHeight) {
        if (bottom == s.lastValid.bottom) top = bottom + s.minHeight;
        else bottom = top - s.minHeight;
    }
    constexpr int64_t kLimit = int64_t(1) << 30;
    for (int64_t v : {left, right, bottom, top})
        if (v < -kLimit || v > kLimit) return false;
    *out = RECT{LONG(left), LONG(top), LONG(right), LONG(bottom)};
    return true;
}

} // namespace

int iFL_RszStdResize(WORD folio, const RECT& wanted, RECT* applied, bool* reversedAxis) {
    *reversedAxis = false;
    State s;
    std::vector<DWORD> saves, components;
    if (!loadState(folio, s) || !savedRecords(folio, saves, components)) return report(4895, 1);
    if (!keepMinimalSize(s, wanted, &s.current)) return report(4895, 3043);
    const int mask = applyRectangle(folio, s, saves, components);
    if (mask < 0) return report(4895, 1);
    if (mask == 0) {
        s.lastValid = s.current;
    } else {
        if (mask & kHorizontalReversed) s.current.left = s.lastValid.left, s.current.right = s.lastValid.right;
        if (mask & kVerticalReversed) s.current.bottom = s.lastValid.bottom, s.current.top = s.lastValid.top;
        // The last valid extent along the turned axis cannot turn anything round.
        if (applyRectangle(folio, s, saves, components) != 0) return report(4895, 1);
        *applied = s.current;
        *reversedAxis = true;
    }
    return storeState(folio, s) ? 0 : report(4895, 1);
}

int iFL_RszMapAttrib(WORD folio) {
    std::vector<DWORD> saves, components;
    if (!savedRecords(folio, saves, components)) return report(4860, 1);
    for (DWORD id : saves) {
        const BYTE* s = record(folio, id);
        const DWORD entity = s ? savedEntity(s) : 0;
        const BYTE* r = entity ? record(folio, entity) : nullptr;
        if (!r) return report(4860, 1);
        const POINT before = entityPoint(s + saved::kHeader), after = entityPoint(r);
        const int64_t dx = int64_t(after.x) - before.x, dy = int64_t(after.y) - before.y;
        if (dx == 0 && dy == 0) continue;
        std::vector<DWORD> attributes;
        const DWORD object = iFL_FolGetObj(folio, entity);
        if (!object || !related(folio, object, kRelObjAtt, attributes)) return report(4860, 1);
        for (DWORD a : attributes) {
            BYTE* ar = record(folio, a);
            if (!ar) return report(4860, 1);
            POINT at = entityPoint(ar);
            RECT rect = entityRect(ar);
            if (!shifted(at.x, dx, &at.x) || !shifted(at.y, dy, &at.y) || !shifted(rect.left, dx, &rect.left) ||
                !shifted(rect.right, dx, &rect.right) || !shifted(rect.top, dy, &rect.top) ||
                !shifted(rect.bottom, dy, &rect.bottom))
                return report(4860, 3043);
            storePoint(ar + ent::kPoint, at);
            storeRect(ar + ent::kRect, rect);
        }
    }
    return 0;
}

} // namespace sheetset::resize
