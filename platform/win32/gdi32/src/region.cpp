// Region arithmetic: every combination is done band by band over the union of both
// operands' row boundaries, then bands with equal spans are merged again.
#include "region.h"

#include <algorithm>
#include <cmath>

namespace gdi32 {

namespace {

using Spans = std::vector<std::pair<LONG, LONG>>; // [left, right) sorted, disjoint

constexpr LONG maxPolygonRows = 65536;

// Spans of a region within the band [top, bottom): rects of a banded region either
// cover the whole band or miss it.
Spans spansAt(const std::vector<RECT>& rects, LONG top, LONG bottom) {
    Spans s;
    for (const RECT& r : rects)
        if (r.top <= top && r.bottom >= bottom) s.emplace_back(r.left, r.right);
    std::sort(s.begin(), s.end());
    return s;
}

Spans combineSpans(const Spans& a, const Spans& b, int mode) {
    // Walk the sorted edges of both span lists and keep the parts where the mode holds.
    std::vector<LONG> xs;
    for (auto& p : a) { xs.push_back(p.first); xs.push_back(p.second); }
    for (auto& p : b) { xs.push_back(p.first); xs.push_back(p.second); }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    auto inside = [](const Spans& s, LONG x) {
        for (auto& p : s)
            if (x >= p.first && x < p.second) return true;
        return false;
    };
    Spans out;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        bool ia = inside(a, xs[i]), ib = inside(b, xs[i]);
        bool keep = mode == RGN_AND ? ia && ib
                  : mode == RGN_OR  ? ia || ib
                  : mode == RGN_XOR ? ia != ib
                                    : ia && !ib; // RGN_DIFF
        if (!keep) continue;
        if (!out.empty() && out.back().second == xs[i])
            out.back().second = xs[i + 1];
        else
            out.emplace_back(xs[i], xs[i + 1]);
    }
    return out;
}

// Appends one band, merging it into the previous band when their spans are equal and
// they touch, so that a rectangle stays one rectangle.
void appendBand(std::vector<RECT>& out, size_t& lastBandStart, LONG top, LONG bottom, const Spans& spans) {
    if (spans.empty()) return;
    size_t prevCount = out.size() - lastBandStart;
    if (prevCount == spans.size() && prevCount > 0 && out[lastBandStart].bottom == top) {
        bool same = true;
        for (size_t i = 0; i < spans.size() && same; ++i)
            same = out[lastBandStart + i].left == spans[i].first && out[lastBandStart + i].right == spans[i].second;
        if (same) {
            for (size_t i = lastBandStart; i < out.size(); ++i) out[i].bottom = bottom;
            return;
        }
    }
    lastBandStart = out.size();
    for (auto& s : spans) out.push_back(RECT{s.first, top, s.second, bottom});
}

} // namespace

void Region::setRect(const RECT& r) {
    rects_.clear();
    RECT n{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right), std::max(r.top, r.bottom)};
    if (n.left < n.right && n.top < n.bottom) rects_.push_back(n);
}

Region Region::combine(const Region& a, const Region& b, int mode) {
    Region result;
    if (mode == RGN_COPY) return a;
    std::vector<LONG> ys;
    for (const RECT& r : a.rects_) { ys.push_back(r.top); ys.push_back(r.bottom); }
    for (const RECT& r : b.rects_) { ys.push_back(r.top); ys.push_back(r.bottom); }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    size_t lastBand = 0;
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        Spans s = combineSpans(spansAt(a.rects_, ys[i], ys[i + 1]), spansAt(b.rects_, ys[i], ys[i + 1]), mode);
        appendBand(result.rects_, lastBand, ys[i], ys[i + 1], s);
    }
    return result;
}

bool Region::setPolygon(const POINT* points, const int* counts, int polygons, int fillMode) {
    rects_.clear();
    struct Edge { double x0, y0, x1, y1; int dir; };
    std::vector<Edge> edges;
    LONG minY = 0, maxY = 0;
    bool first = true;
    const POINT* p = points;
    for (int k = 0; k < polygons; ++k) {
        int n = counts[k];
        for (int i = 0; i < n; ++i) {
            const POINT& a = p[i];
            const POINT& b = p[(i + 1) % n];
            if (first) { minY = maxY = a.y; first = false; }
            minY = std::min(minY, a.y);
            maxY = std::max(maxY, a.y);
            if (a.y == b.y) continue;
            if (a.y < b.y) edges.push_back({double(a.x), double(a.y), double(b.x), double(b.y), 1});
            else edges.push_back({double(b.x), double(b.y), double(a.x), double(a.y), -1});
        }
        p += n;
    }
    if (int64_t(maxY) - minY > maxPolygonRows) return false;
    size_t lastBand = 0;
    std::vector<std::pair<double, int>> crossings;
    for (LONG y = minY; y < maxY; ++y) {
        double sy = y + 0.5;
        crossings.clear();
        for (const Edge& e : edges)
            if (sy >= e.y0 && sy < e.y1)
                crossings.emplace_back(e.x0 + (sy - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), e.dir);
        std::sort(crossings.begin(), crossings.end());
        Spans spans;
        int winding = 0;
        for (size_t i = 0; i + 1 < crossings.size(); ++i) {
            winding += fillMode == WINDING ? crossings[i].second : 1;
            bool in = fillMode == WINDING ? winding != 0 : (winding & 1);
            if (!in) continue;
            // A pixel is inside when its centre is: x + 0.5 in [xa, xb).
            LONG l = LONG(std::ceil(crossings[i].first - 0.5));
            LONG r = LONG(std::ceil(crossings[i + 1].first - 0.5));
            if (l >= r) continue;
            if (!spans.empty() && spans.back().second >= l) spans.back().second = std::max(spans.back().second, r);
            else spans.emplace_back(l, r);
        }
        appendBand(rects_, lastBand, y, y + 1, spans);
    }
    return true;
}

void Region::offset(int dx, int dy) {
    // Saturating, so that an offset far off the coordinate space cannot overflow.
    auto move = [](LONG& v, int d) { v = LONG(std::clamp<long long>((long long)v + d, INT32_MIN, INT32_MAX)); };
    for (RECT& r : rects_) { move(r.left, dx); move(r.right, dx); move(r.top, dy); move(r.bottom, dy); }
}

bool Region::contains(int x, int y) const {
    for (const RECT& r : rects_) {
        if (r.top > y) break;
        if (y < r.bottom && x >= r.left && x < r.right) return true;
    }
    return false;
}

bool Region::intersects(const RECT& q) const {
    RECT n{std::min(q.left, q.right), std::min(q.top, q.bottom), std::max(q.left, q.right), std::max(q.top, q.bottom)};
    for (const RECT& r : rects_)
        if (r.left < n.right && n.left < r.right && r.top < n.bottom && n.top < r.bottom) return true;
    return false;
}

RECT Region::bounds() const {
    if (rects_.empty()) return RECT{0, 0, 0, 0};
    RECT b = rects_.front();
    for (const RECT& r : rects_) {
        b.left = std::min(b.left, r.left);
        b.top = std::min(b.top, r.top);
        b.right = std::max(b.right, r.right);
        b.bottom = std::max(b.bottom, r.bottom);
    }
    return b;
}

int Region::complexity() const {
    return rects_.empty() ? NULLREGION : rects_.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

bool Region::operator==(const Region& o) const {
    if (rects_.size() != o.rects_.size()) return false;
    for (size_t i = 0; i < rects_.size(); ++i) {
        const RECT &a = rects_[i], &b = o.rects_[i];
        if (a.left != b.left || a.top != b.top || a.right != b.right || a.bottom != b.bottom) return false;
    }
    return true;
}

} // namespace gdi32
