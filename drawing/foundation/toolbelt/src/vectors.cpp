// Double vectors, distances to segments, points in polygons and segment intersection.
#include <algorithm>
#include <cmath>
#include <utility>

#include "toolbelt/geometry.h"
#include "toolbelt_internal.h"

using toolbelt::truncToLong;

namespace {

constexpr double kTiny = 1e-30;
constexpr double kFar = 1e8;

VECTOR minus(const POINT& a, const POINT& b) { return VECTOR{double(a.x) - b.x, double(a.y) - b.y}; }

int distanceResult(double d) { return d > kFar || std::isnan(d) ? -1 : int(d); }

} // namespace

extern "C" {

const VECTOR* QO_GeomSaxpy(double a, const VECTOR* x, const VECTOR* y, VECTOR* out) {
    if (!x || !out) return x;
    VECTOR sum{a * x->x, a * x->y};
    if (y) {
        sum.x += y->x;
        sum.y += y->y;
    }
    *out = sum;
    return x;
}

double QO_GeomPScal(const VECTOR* x, const VECTOR* y) { return x->x * y->x + x->y * y->y; }

double QO_GeomPVect(const VECTOR* x, const VECTOR* y) { return x->x * y->y - x->y * y->x; }

double QO_GeomNorm(const VECTOR* x) { return std::sqrt(x->x * x->x + x->y * x->y); }

int QO_GeomNVect(VECTOR* x) {
    double length = QO_GeomNorm(x);
    if (length < kTiny) return 0;
    x->x /= length;
    x->y /= length;
    return 1;
}

VECTOR* QO_GeomHPtoDP(const POINT* p, VECTOR* out) {
    *out = VECTOR{double(p->x), double(p->y)};
    return out;
}

POINT* QO_GeomDPtoHP(const VECTOR* v, POINT* out) {
    *out = POINT{truncToLong(v->x), truncToLong(v->y)};
    return out;
}

int QO_GeomSolu22(const VECTOR* row1, const VECTOR* row2, const VECTOR* rhs, VECTOR* out) {
    double determinant = row1->x * row2->y - row1->y * row2->x;
    if (std::fabs(determinant) < kTiny) return 0;
    *out = VECTOR{(rhs->x * row2->y - row1->y * rhs->y) / determinant,
                  (row1->x * rhs->y - rhs->x * row2->x) / determinant};
    return 1;
}

int QO_GeomPtSect(const VECTOR* centre, const VECTOR* p) {
    if (p->x > centre->x && p->y >= centre->y) return 0;
    if (p->x <= centre->x && p->y > centre->y) return 1;
    if (p->x < centre->x && p->y <= centre->y) return 2;
    if (p->x >= centre->x && p->y < centre->y) return 3;
    return 0;
}

int QO_GeomDPtSeg(const POINT* a, const POINT* b, const POINT* p, int* distance) {
    VECTOR d = minus(*b, *a), ap = minus(*p, *a);
    double length = QO_GeomNorm(&d);
    double result;
    if (length >= 1e-8) {
        double along = (d.x * ap.x + d.y * ap.y) / length;
        double across = (-d.y * ap.x + d.x * ap.y) / length;
        if (along < 0 || along > length) {
            VECTOR bp = minus(*p, *b);
            result = std::min(QO_GeomNorm(&ap), QO_GeomNorm(&bp));
        } else {
            result = std::fabs(across);
        }
    } else {
        result = QO_GeomNorm(&ap);
    }
    if (distance) *distance = distanceResult(result);
    return 1;
}

int QO_GeomPtInPg(WORD count, const POINT* polygon, const POINT* p) {
    if (count < 3 || !polygon || !p) return 0;
    int crossings = 0;
    for (WORD i = 0; i < count; ++i) {
        POINT a = polygon[i], b = polygon[(i + 1) % count];
        if (b.x < a.x) std::swap(a, b);
        if (!(a.x <= p->x && p->x < b.x)) continue;
        double y = a.y + double(b.y - a.y) / double(b.x - a.x) * (double(p->x) - a.x);
        if (truncToLong(y) >= p->y) ++crossings;
    }
    return crossings % 2;
}

int QO_GeomIntSeg(const RECT* s1, const RECT* s2, POINT* out) {
    // Segments as (x1, y1, x2, y2) in the rectangle's slots.
    bool swapped = s1->left == s1->right || s2->left == s2->right;
    auto axis = [&](const RECT* s, bool first) { return double(swapped ? (first ? s->top : s->bottom) : (first ? s->left : s->right)); };
    auto other = [&](const RECT* s, bool first) { return double(swapped ? (first ? s->left : s->right) : (first ? s->top : s->bottom)); };
    double u1a = axis(s1, true), u1b = axis(s1, false), v1a = other(s1, true), v1b = other(s1, false);
    double u2a = axis(s2, true), u2b = axis(s2, false), v2a = other(s2, true), v2b = other(s2, false);
    double lo = std::max(std::min(u1a, u1b), std::min(u2a, u2b));
    double hi = std::min(std::max(u1a, u1b), std::max(u2a, u2b));
    if (lo > hi) return 0;
    // A segment that is a single value on the axis (a horizontal one against a vertical
    // one) meets the other where the other's coordinate falls within its own span.
    if (u1a == u1b && u2a == u2b) {
        // Both on the same line across the axis: they share a span, a point or nothing.
        double spanLo = std::max(std::min(v1a, v1b), std::min(v2a, v2b));
        double spanHi = std::min(std::max(v1a, v1b), std::max(v2a, v2b));
        if (spanLo > spanHi) return 0;
        if (spanLo < spanHi) return -1;
        if (out) *out = swapped ? POINT{truncToLong(spanLo), truncToLong(lo)} : POINT{truncToLong(lo), truncToLong(spanLo)};
        return 1;
    }
    if (u1a == u1b || u2a == u2b) {
        bool firstFixed = u1a == u1b;
        double crossing = firstFixed ? v2a + (v2b - v2a) / (u2b - u2a) * (lo - u2a)
                                     : v1a + (v1b - v1a) / (u1b - u1a) * (lo - u1a);
        double spanLo = firstFixed ? std::min(v1a, v1b) : std::min(v2a, v2b);
        double spanHi = firstFixed ? std::max(v1a, v1b) : std::max(v2a, v2b);
        if (crossing < spanLo || crossing > spanHi) return 0;
        if (out)
            *out = swapped ? POINT{truncToLong(crossing), truncToLong(lo)} : POINT{truncToLong(lo), truncToLong(crossing)};
        return 1;
    }
    double slope1 = u1a != u1b ? (v1b - v1a) / (u1b - u1a) : 1;
    double slope2 = u2a != u2b ? (v2b - v2a) / (u2b - u2a) : 1;
    auto at1 = [&](double t) { return v1a + slope1 * (t - u1a); };
    auto at2 = [&](double t) { return v2a + slope2 * (t - u2a); };
    double z = at1(lo), w = at2(lo);
    double atLo = z - w, atHi = at1(hi) - at2(hi);
    if ((atLo > 0 && atHi > 0) || (atLo < 0 && atHi < 0)) return 0;
    if (lo < hi && std::fabs(slope1 - slope2) < 1e-5) return -1;
    if (!out) return 1;
    double parameter, coordinate;
    if (lo == hi) {
        parameter = lo;
        coordinate = z == w ? z : w;
    } else {
        parameter = lo + (w - z) / (slope1 - slope2);
        coordinate = (w * slope1 - slope2 * z) / (slope1 - slope2);
    }
    *out = swapped ? POINT{truncToLong(coordinate), truncToLong(parameter)}
                   : POINT{truncToLong(parameter), truncToLong(coordinate)};
    return 1;
}

} // extern "C"
