// A connection segment's stored geometry: its two ends read back from the rectangle, point
// and shape byte, a new geometry stored from two ends (moving the junctions at its ends),
// the polyline of a wire or zig-zag cable, and whether a point lies on it.
#include <cmath>

#include "sheetset_internal.h"

namespace sheetset {
namespace {

bool isCableShape(BYTE shape) { return (shape & seg::kCableBits) != 0; }

// The graphic half-width of a connection type (its stored 0 read as 8); -1 on failure.
int halfWidth(WORD folio, int type) {
    const BYTE* t = iFL_FolSigDefine(folio, type, nullptr, nullptr);
    return t ? t[sig::kLarGr] : -1;
}

LONG midpoint(LONG a, LONG b) { return LONG((int64_t(a) + b) >> 1); }

// Moves the junction at one end of a segment to `to`.
int moveEnd(WORD folio, DWORD segment, WORD relation, const POINT& to) {
    const DWORD object = inverse(folio, segment, relation);
    if (!object) return report(5020, 5021);
    const DWORD junction = entityOf(folio, object);
    if (!junction) return report(5020, 1);
    std::vector<DWORD> points;
    if (!related(folio, junction, kRelBouPtc, points)) return report(5020, 1);
    for (DWORD p : points) {
        const BYTE* r = record(folio, p);
        if (!r) return report(5020, 1);
        if (!samePoint(entityPoint(r), to)) return report(5020, 5022);
    }
    BYTE* r = record(folio, junction);
    if (!r) return report(5020, 1);
    const POINT at = entityPoint(r);
    if (samePoint(at, to)) return 0;
    if (r[ent::kFlags] & ent::kGrouped) return report(5020, 5024);
    RECT rect = entityRect(r);
    const POINT delta{to.x - at.x, to.y - at.y};
    RC_Translate(&delta, &rect);
    unsettleEntity(folio, junction);
    storeRect(r + ent::kRect, rect);
    storePoint(r + ent::kPoint, to);
    return 0;
}

} // namespace

int iFL_SegGetExt(WORD folio, DWORD segment, POINT* first, POINT* second, BYTE* anchoredMask) {
    if (typeOf(segment) != kSeg) return report(5010, 1);
    const BYTE* r = record(folio, segment);
    if (!r) return report(5010, 1);
    const RECT rect = entityRect(r);
    const POINT at = entityPoint(r);
    const BYTE shape = r[seg::kR90];
    const int type = r[seg::kType];
    POINT a{}, b{};
    if (!isCableShape(shape)) {
        switch (shape & 7) {
        case 0: a = {rect.left, at.y}, b = {rect.right, at.y}; break;
        case 1: a = {at.x, rect.bottom}, b = {at.x, rect.top}; break;
        default: return report(5010, 5011);
        }
    } else {
        const int inset = type ? halfWidth(folio, type) : 0;
        if (inset < 0) return report(5010, 1);
        const LONG l = rect.left + inset, rt = rect.right - inset, bt = rect.bottom + inset, tp = rect.top - inset;
        switch (shape & seg::kCableBits) {
        case 0x10: a = {l, bt}, b = {rt, tp}; break;
        case 0x20: a = {rt, bt}, b = {l, tp}; break;
        case 0x30: a = {rt, tp}, b = {l, bt}; break;
        case 0x40: a = {l, tp}, b = {rt, bt}; break;
        default: return report(5010, 5011);
        }
    }
    if (first) *first = a;
    if (second) *second = b;
    if (anchoredMask) {
        *anchoredMask = 0;
        for (int end = 0; end < 2; ++end) {
            const DWORD object = inverse(folio, segment, end ? kRelObdSeg : kRelObgSeg);
            const DWORD junction = object ? entityOf(folio, object) : 0;
            const BYTE* j = typeOf(junction) == kBou ? record(folio, junction) : nullptr;
            if (j && (j[ent::kFlags2] & ent::kAnchored)) *anchoredMask |= BYTE(1 << end);
        }
    }
    return 0;
}

int iFL_SegDefCab(WORD folio, DWORD segment, const POINT& p1, const POINT& p2) {
    const BYTE* r = record(folio, segment);
    if (!r || !isCableShape(r[seg::kR90])) return report(5015, 1);
    const int o = halfWidth(folio, r[seg::kType]);
    if (o < 0) return report(5015, 1);
    RECT rect{std::min(p1.x, p2.x) - o, std::max(p1.y, p2.y) + o, std::max(p1.x, p2.x) + o, std::min(p1.y, p2.y) - o};
    const BYTE quadrant = p2.x < p1.x ? (p1.y <= p2.y ? 0x20 : 0x30) : (p1.y <= p2.y ? 0x10 : 0x40);
    BYTE* w = record(folio, segment);
    unsettleEntity(folio, segment);
    storeRect(w + ent::kRect, rect);
    storePoint(w + ent::kPoint, POINT{midpoint(p1.x, p2.x), midpoint(p1.y, p2.y)});
    w[seg::kR90] = BYTE((w[seg::kR90] & ~seg::kCableBits) | quadrant);
    return 0;
}

int iFL_SegDefine(WORD folio, DWORD segment, const POINT& from, const POINT& to) {
    const BYTE* r = record(folio, segment);
    if (!r) return report(5020, 1);
    const bool cable = isCableShape(r[seg::kR90]);
    const int o = halfWidth(folio, r[seg::kType]);
    if (o < 0) return report(5020, 1);
    POINT p1 = from, p2 = to;
    if (!cable) {
        if (p1.y == p2.y) {
            if (p2.x <= p1.x) std::swap(p1, p2);
        } else if (p1.x == p2.x) {
            if (p2.y <= p1.y) std::swap(p1, p2);
        } else {
            return report(5020, 5023);
        }
    }
    if (moveEnd(folio, segment, kRelObgSeg, p1) != 0 || moveEnd(folio, segment, kRelObdSeg, p2) != 0) return 1;
    if (cable) return iFL_SegDefCab(folio, segment, p1, p2) ? report(5020, 1) : 0;
    BYTE* w = record(folio, segment);
    unsettleEntity(folio, segment);
    if (p1.y == p2.y) {
        storeRect(w + ent::kRect, RECT{p1.x, p1.y + o, p2.x, p1.y - o});
        storePoint(w + ent::kPoint, POINT{midpoint(p1.x, p2.x), p1.y});
        w[seg::kR90] &= seg::kBusBar;
    } else {
        storeRect(w + ent::kRect, RECT{p1.x - o, p2.y, p1.x + o, p1.y});
        storePoint(w + ent::kPoint, POINT{p1.x, midpoint(p1.y, p2.y)});
        w[seg::kR90] = BYTE((w[seg::kR90] & 0x81) | 1);
    }
    return 0;
}

bool segmentPolyline(BYTE shape, BYTE centring, const POINT& p1, const POINT& p2, std::vector<POINT>& out) {
    out.clear();
    out.push_back(p1);
    if (!isCableShape(shape)) {
        out.push_back(p2);
        return true;
    }
    const double f = centring * 0.01;
    switch (shape & 7) {
    case 1: out.push_back({p2.x, p1.y}); break;
    case 2: out.push_back({p1.x, p2.y}); break;
    case 3: {
        const LONG xm = LONG(std::trunc((1 - f) * p1.x + f * p2.x));
        out.push_back({xm, p1.y}), out.push_back({xm, p2.y});
        break;
    }
    case 4: {
        const LONG ym = LONG(std::trunc((1 - f) * p1.y + f * p2.y));
        out.push_back({p1.x, ym}), out.push_back({p2.x, ym});
        break;
    }
    default: return false;
    }
    out.push_back(p2);
    return true;
}

int iFL_SegIsOnPoint(WORD folio, DWORD segment, const POINT& p, int tolerance, int* where) {
    if (where) *where = 0;
    POINT a{}, b{};
    if (typeOf(segment) != kSeg || iFL_SegGetExt(folio, segment, &a, &b, nullptr) != 0) return report(5120, 1);
    int answer = 0;
    if (samePoint(p, b)) answer = -2;
    else if (samePoint(p, a)) answer = -1;
    else {
        const BYTE* r = record(folio, segment);
        std::vector<POINT> legs;
        if (!r || !segmentPolyline(r[seg::kR90], r[seg::kCentring], a, b, legs)) return report(5120, 4041);
        for (size_t i = 1; i < legs.size() && !answer; ++i)
            answer = PT_PntOnSeg2(&p, &legs[i - 1], &legs[i], tolerance);
    }
    if (where) *where = answer;
    return 0;
}

} // namespace sheetset
