// The sizes an elastic resize starts from: the rectangle around what the selection holds
// that the resize moves, and the smallest width and height the saved entities allow,
// found by packing their footprints against each other along each axis.
#include <algorithm>

#include "elastic_resize.h"

namespace sheetset::resize {
namespace {

// A rectangle grown point by point or rectangle by rectangle from nothing.
struct Bounds {
    bool any = false;
    RECT r{};
    void add(const POINT& p) { add(RECT{p.x, p.y, p.x, p.y}); }
    void add(const RECT& s) {
        if (!any) {
            r = s, any = true;
            return;
        }
        r.left = std::min(r.left, s.left), r.right = std::max(r.right, s.right);
        r.bottom = std::min(r.bottom, s.bottom), r.top = std::max(r.top, s.top);
    }
};

// Adds what one selected entity contributes; false on failure.
bool addEntity(WORD folio, DWORD entity, Bounds& bounds) {
    const BYTE* r = record(folio, entity);
    if (!r) return false;
    switch (typeOf(entity)) {
    case kSym: {
        const BYTE family = r[sym::kFamily];
        if (family == 1) {
            bounds.add(entityRect(r));
            return true;
        }
        if (family != 0 && family != 5) return true;
        bounds.add(entityPoint(r));
        std::vector<DWORD> points;
        if (!related(folio, entity, kRelSymPtc, points)) return false;
        for (DWORD p : points) {
            const BYTE* pr = record(folio, p);
            if (!pr) return false;
            bounds.add(entityPoint(pr));
        }
        return true;
    }
    case kSeg: {
        POINT a{}, b{};
        BYTE anchored = 0;
        if (iFL_SegGetExt(folio, entity, &a, &b, &anchored) != 0) return false;
        if (!anchored) bounds.add(a), bounds.add(b);
        return true;
    }
    case kGrp:
        if (u16(r + grp::kCompact)) bounds.add(entityRect(r));
        return true;
    default: return true;
    }
}

// The footprint of a saved entity in the packing, false for none (a cable); `ok` false
// on failure.
bool footprint(WORD folio, DWORD entity, BYTE blackBoxRadius, RECT* out, bool* ok) {
    *out = RECT{};
    const BYTE* r = record(folio, entity);
    if (!r) return *ok = false;
    switch (typeOf(entity)) {
    case kSym: {
        if (r[sym::kFamily] == 1) {
            *out = RECT{-blackBoxRadius, blackBoxRadius, blackBoxRadius, -blackBoxRadius};
            return true;
        }
        std::vector<DWORD> points;
        if (!related(folio, entity, kRelSymPtc, points)) return *ok = false;
        Bounds b;
        for (DWORD p : points) {
            const BYTE* pr = record(folio, p);
            if (!pr) return *ok = false;
            b.add(entityRect(pr));
        }
        if (b.any) *out = b.r;
        return true;
    }
    case kSeg: {
        if (r[seg::kR90] & seg::kCableBits) return false;
        POINT a{}, b{};
        if (iFL_SegGetExt(folio, entity, &a, &b, nullptr) != 0) return *ok = false;
        *out = RECT{std::min(a.x, b.x), std::max(a.y, b.y), std::max(a.x, b.x), std::min(a.y, b.y)};
        return true;
    }
    case kGrp: {
        const POINT at = entityPoint(r);
        *out = RECT{at.x - 25, at.y + 25, at.x + 25, at.y - 25};
        return true;
    }
    default: return true;
    }
}

// The packing along one axis: each footprint, in the order of its low edge, is pushed
// against the highest high edge of the earlier ones that block it (those with extent across
// the axis that overlap it across, edges touching), or against 0. `across` says whether a
// footprint blocks; the answer is the highest edge a blocking footprint reaches.
struct Span {
    int64_t low, high, acrossLow, acrossHigh;
};
int64_t pack(std::vector<Span>& spans, const std::vector<size_t>& order) {
    int64_t reached = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        Span& s = spans[order[i]];
        int64_t edge = 0;
        for (size_t j = 0; j < i; ++j) {
            const Span& e = spans[order[j]];
            if (e.acrossHigh > e.acrossLow && e.acrossLow <= s.acrossHigh && s.acrossLow <= e.acrossHigh)
                edge = std::max(edge, e.high);
        }
        s.high = edge + (s.high - s.low);
        s.low = edge;
        if (s.acrossHigh > s.acrossLow) reached = std::max(reached, s.high);
    }
    return reached;
}

// Footprint indices by a low edge, ties in record order.
std::vector<size_t> orderBy(const std::vector<RECT>& rects, LONG RECT::*edge) {
    std::vector<size_t> order(rects.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return rects[a].*edge < rects[b].*edge; });
    return order;
}

} // namespace

int iFL_RszGetMinRct(WORD folio, RECT* out) {
    std::vector<DWORD> objects;
    if (!related(folio, kSelectionId, kRelLstObj, objects)) return report(4880, 1);
    Bounds bounds;
    for (DWORD object : objects) {
        const DWORD entity = entityOf(folio, object);
        if (!entity || !addEntity(folio, entity, bounds)) return report(4880, 1);
    }
    *out = bounds.r;
    return 0;
}

int iFL_RszMinReduct(WORD folio, int64_t width, int64_t height, LONG* minWidth, LONG* minHeight) {
    std::vector<DWORD> entities, components;
    const BYTE* h = header(folio);
    if (!h || !savedRecords(folio, entities, components)) return report(4870, 1);
    const BYTE radius = h[fol::kRayBb];
    std::vector<RECT> rects;
    for (DWORD id : entities) {
        bool ok = true;
        RECT rect{};
        const BYTE* s = record(folio, id);
        // A footprint of no extent (points, junctions) neither blocks nor reaches anything.
        if (s && footprint(folio, savedEntity(s), radius, &rect, &ok) &&
            (rect.right != rect.left || rect.top != rect.bottom))
            rects.push_back(rect);
        if (!s || !ok) return report(4870, 1);
    }
    // Both orders are taken before anything moves.
    const std::vector<size_t> byLeft = orderBy(rects, &RECT::left), byBottom = orderBy(rects, &RECT::bottom);
    std::vector<Span> horizontal(rects.size()), vertical(rects.size());
    for (size_t i = 0; i < rects.size(); ++i)
        horizontal[i] = {rects[i].left, rects[i].right, rects[i].bottom, rects[i].top};
    const int64_t w = pack(horizontal, byLeft);
    for (size_t i = 0; i < rects.size(); ++i)
        vertical[i] = {rects[i].bottom, rects[i].top, horizontal[i].low, horizontal[i].high};
    const int64_t hgt = pack(vertical, byBottom);
    *minWidth = LONG(std::min<int64_t>({w, width, INT32_MAX}));
    *minHeight = LONG(std::min<int64_t>({hgt, height, INT32_MAX}));
    return 0;
}

} // namespace sheetset::resize
