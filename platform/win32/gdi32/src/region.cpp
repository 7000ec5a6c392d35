// Region arithmetic: every combination is done band by band over the union of both
// operands' row boundaries, then bands with equal spans are merged again.
#include "region.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace gdi32 {

namespace {

using Spans = std::vector<std::pair<LONG, LONG>>; // [left, right) sorted, disjoint

constexpr LONG maxPolygonRows = 65536;

// Walks the bands of a region from the top down: asked for bands in increasing order, it
// gives the spans covering each. Rects of a banded region either cover a band between
// two of the combined row boundaries or miss it.
class BandCursor {
public:
    explicit BandCursor(const std::vector<RECT>& rects) : rects_(rects) {}
    Spans at(LONG top) {
        while (next_ < rects_.size() && rects_[next_].bottom <= top) ++next_;
        Spans s;
        if (next_ < rects_.size() && rects_[next_].top <= top)
            for (size_t k = next_; k < rects_.size() && rects_[k].top == rects_[next_].top; ++k)
                s.emplace_back(rects_[k].left, rects_[k].right);
        return s;
    }
private:
    const std::vector<RECT>& rects_;
    size_t next_ = 0;
};

// Whether x lies in one of the sorted spans; `from` moves along as x grows.
bool insideSpans(const Spans& s, size_t& from, LONG x) {
    while (from < s.size() && s[from].second <= x) ++from;
    return from < s.size() && s[from].first <= x;
}

Spans combineSpans(const Spans& a, const Spans& b, int mode) {
    // Walk the sorted edges of both span lists and keep the parts where the mode holds.
    std::vector<LONG> xa, xb, xs;
    for (auto& p : a) { xa.push_back(p.first); xa.push_back(p.second); }
    for (auto& p : b) { xb.push_back(p.first); xb.push_back(p.second); }
    std::merge(xa.begin(), xa.end(), xb.begin(), xb.end(), std::back_inserter(xs));
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    size_t fromA = 0, fromB = 0;
    Spans out;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        bool ia = insideSpans(a, fromA, xs[i]), ib = insideSpans(b, fromB, xs[i]);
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
    BandCursor inA(a.rects_), inB(b.rects_);
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        Spans s = combineSpans(inA.at(ys[i]), inB.at(ys[i]), mode);
        appendBand(result.rects_, lastBand, ys[i], ys[i + 1], s);
    }
    return result;
}

namespace {

// How many of the given rectangles cover each interval between sorted x edges. A node
// also knows whether anything under it is covered, so that the covered runs of a row
// are found without visiting the parts that are not.
class Coverage {
public:
    explicit Coverage(std::vector<LONG> xs) : xs_(std::move(xs)), count_(4 * xs_.size()), any_(4 * xs_.size()) {}
    void add(LONG left, LONG right, int delta) { update(1, 0, last(), index(left), index(right), delta); }
    // The covered runs, left to right, touching ones merged.
    Spans runs() const {
        Spans out;
        collect(1, 0, last(), out);
        return out;
    }

private:
    int last() const { return int(xs_.size()) - 1; }
    int index(LONG x) const { return int(std::lower_bound(xs_.begin(), xs_.end(), x) - xs_.begin()); }
    // Node `node` stands for the intervals [lo, hi) between edges xs_[lo] and xs_[hi].
    void update(size_t node, int lo, int hi, int l, int r, int delta) {
        if (r <= lo || hi <= l) return;
        if (l <= lo && hi <= r) {
            count_[node] += delta;
        } else {
            int mid = (lo + hi) / 2;
            update(2 * node, lo, mid, l, r, delta);
            update(2 * node + 1, mid, hi, l, r, delta);
        }
        any_[node] = count_[node] > 0 || (hi - lo > 1 && (any_[2 * node] || any_[2 * node + 1]));
    }
    void collect(size_t node, int lo, int hi, Spans& out) const {
        if (!any_[node]) return;
        if (count_[node] > 0 || hi - lo == 1) {
            if (!out.empty() && out.back().second == xs_[lo]) out.back().second = xs_[hi];
            else out.emplace_back(xs_[lo], xs_[hi]);
            return;
        }
        int mid = (lo + hi) / 2;
        collect(2 * node, lo, mid, out);
        collect(2 * node + 1, mid, hi, out);
    }

    std::vector<LONG> xs_;
    std::vector<int> count_;
    std::vector<bool> any_;
};

} // namespace

Region Region::fromRects(const std::vector<RECT>& rects) {
    // One sweep down the rows: each rectangle is added to the coverage at its top and
    // taken out at its bottom, and each band between two edges takes the covered runs.
    struct Edge { LONG y; int delta; LONG left, right; };
    std::vector<Edge> edges;
    std::vector<LONG> xs;
    for (const RECT& q : rects) {
        RECT n{std::min(q.left, q.right), std::min(q.top, q.bottom), std::max(q.left, q.right), std::max(q.top, q.bottom)};
        if (n.left >= n.right || n.top >= n.bottom) continue;
        edges.push_back({n.top, 1, n.left, n.right});
        edges.push_back({n.bottom, -1, n.left, n.right});
        xs.push_back(n.left);
        xs.push_back(n.right);
    }
    Region result;
    if (edges.empty()) return result;
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y < b.y; });
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    Coverage coverage(std::move(xs));
    size_t lastBand = 0;
    for (size_t i = 0; i < edges.size();) {
        LONG top = edges[i].y;
        for (; i < edges.size() && edges[i].y == top; ++i) coverage.add(edges[i].left, edges[i].right, edges[i].delta);
        if (i < edges.size()) appendBand(result.rects_, lastBand, top, edges[i].y, coverage.runs());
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
    // Bands run downwards and their rects left to right, so both searches are binary.
    auto band = std::upper_bound(rects_.begin(), rects_.end(), y, [](int v, const RECT& r) { return v < r.bottom; });
    if (band == rects_.end() || band->top > y) return false;
    auto bandEnd = std::upper_bound(band, rects_.end(), band->top, [](LONG v, const RECT& r) { return v < r.top; });
    auto span = std::upper_bound(band, bandEnd, x, [](int v, const RECT& r) { return v < r.right; });
    return span != bandEnd && span->left <= x;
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
