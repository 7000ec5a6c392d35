// Circular arcs given by two end points and a bulge, tan(sweep / 4): centre and radius,
// the middle point, bounding boxes, the arc through three points, distance to an arc.
#include <algorithm>
#include <cmath>
#include <utility>

#include "toolbelt/geometry.h"
#include "toolbelt_internal.h"

using toolbelt::includePoint;
using toolbelt::truncToLong;

namespace {

constexpr double kStraight = 1e-10;
constexpr double kBoxLimit = 32767;

VECTOR toVector(const POINT& p) { return VECTOR{double(p.x), double(p.y)}; }

RECT boxOf(const POINT* points, int count) {
    RECT r{points[0].x, points[0].y, points[0].x, points[0].y};
    for (int i = 1; i < count; ++i) includePoint(r, points[i]);
    return r;
}

} // namespace

extern "C" {

int QO_ArcGetCenter(const VECTOR* start, const VECTOR* end, double bulge, double* radius, VECTOR* centre) {
    double dx = end->x - start->x, dy = end->y - start->y;
    double chord = std::sqrt(dx * dx + dy * dy);
    if (chord == 0) {
        if (centre) *centre = *start;
        if (radius) *radius = 0;
        return 0;
    }
    double b2 = bulge * bulge;
    double r = std::fabs(bulge) <= kStraight ? chord * 2.5e9 : chord * (1 + b2) / (4 * bulge);
    double offset = (1 - b2) * r / (1 + b2);
    if (centre) *centre = VECTOR{(start->x + end->x) / 2 - dy / chord * offset, (start->y + end->y) / 2 + dx / chord * offset};
    if (radius) *radius = r;
    return 0;
}

int QO_ArcGet3Point(const POINT* start, const POINT* end, double bulge, POINT out[3]) {
    VECTOR s = toVector(*start), e = toVector(*end), k;
    double r;
    QO_ArcGetCenter(&s, &e, bulge, &r, &k);
    double dx = e.x - s.x, dy = e.y - s.y;
    double chord = std::sqrt(dx * dx + dy * dy);
    out[0] = *start;
    out[1] = chord == 0 ? *start
                        : POINT{truncToLong(k.x + r * dy / chord), truncToLong(k.y - r * dx / chord)};
    out[2] = *end;
    return 0;
}

int QO_ArcCalcRect(POINT* start, POINT* end, double* bulge, RECT* arcBox, RECT* circleBox) {
    if (*bulge < 0) {
        *bulge = -*bulge;
        std::swap(*start, *end);
    }
    VECTOR s = toVector(*start), e = toVector(*end), k;
    double r;
    QO_ArcGetCenter(&s, &e, *bulge, &r, &k);
    RECT arc{start->x, start->y, start->x, start->y};
    includePoint(arc, *end);
    static const double directions[4][2] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    int first = QO_GeomPtSect(&k, &s), last = QO_GeomPtSect(&k, &e);
    int crossings = ((last - first) % 4 + 4) % 4;
    if (crossings == 0 && *bulge > 1) crossings = 4;
    for (int i = 0; i < crossings; ++i) {
        const double* d = directions[(first + i) % 4];
        includePoint(arc, POINT{truncToLong(k.x + r * d[0]), truncToLong(k.y + r * d[1])});
    }
    double left = k.x - r, top = k.y + r, right = k.x + r, bottom = k.y - r;
    bool fits = std::fabs(r) < kBoxLimit && std::fabs(left) < kBoxLimit && std::fabs(top) < kBoxLimit &&
                std::fabs(right) < kBoxLimit && std::fabs(bottom) < kBoxLimit &&
                std::fabs(right - left) < kBoxLimit && std::fabs(top - bottom) < kBoxLimit;
    if (arcBox) *arcBox = arc;
    if (circleBox) {
        if (fits)
            *circleBox = RECT{truncToLong(left), truncToLong(top), truncToLong(right), truncToLong(bottom)};
        else
            *circleBox = arc;
    }
    if (!fits) *bulge = 0;
    return 0;
}

int QO_ArcCompute(POINT points[3], double* bulge, RECT* arcBox, RECT* circleBox) {
    VECTOR u{double(points[1].x) - points[0].x, double(points[1].y) - points[0].y};
    VECTOR v{double(points[2].x) - points[1].x, double(points[2].y) - points[1].y};
    if (QO_GeomPVect(&u, &v) < 0) {
        // Clockwise: turn the arc around so that it runs counter-clockwise.
        std::swap(points[0], points[2]);
        VECTOR reversedU{-v.x, -v.y}, reversedV{-u.x, -u.y};
        u = reversedU;
        v = reversedV;
    }
    double b = 0;
    if (std::fabs(QO_GeomPVect(&u, &v)) < 1e-30) {
        RECT box = boxOf(points, 3);
        if (arcBox) *arcBox = box;
        if (circleBox) *circleBox = box;
        if (bulge) *bulge = 0;
        return -1;
    }
    QO_GeomNVect(&u);
    QO_GeomNVect(&v);
    VECTOR w{u.x + v.x, u.y + v.y};
    QO_GeomNVect(&w);
    b = std::fabs(QO_GeomPVect(&u, &w) / QO_GeomPScal(&u, &w));
    QO_ArcCalcRect(&points[0], &points[2], &b, arcBox, circleBox);
    if (bulge) *bulge = b;
    return b < kStraight ? -1 : 0;
}

int QO_DoArc(POINT points[3], RECT* circleBox, RECT* arcBox) {
    double bulge;
    int result = QO_ArcCompute(points, &bulge, arcBox, circleBox);
    return result == 0 || result == -1 ? 1 : 0;
}

int QO_DPtArc(const POINT* start, double bulge, const POINT* end, const POINT* p, int* distance) {
    if (std::fabs(bulge) < kStraight) return QO_GeomDPtSeg(start, end, p, distance);
    // The sector test below reads the arc counter-clockwise from start to end; a
    // clockwise arc is the same arc read from its other end.
    const POINT* from = bulge > 0 ? start : end;
    const POINT* to = bulge > 0 ? end : start;
    VECTOR s = toVector(*from), e = toVector(*to), k;
    double r;
    QO_ArcGetCenter(&s, &e, std::fabs(bulge), &r, &k);
    r = std::fabs(r);
    VECTOR v{p->x - k.x, p->y - k.y};
    double reach = QO_GeomNorm(&v);
    double result;
    if (reach < kStraight) {
        result = r;
    } else {
        VECTOR ks{s.x - k.x, s.y - k.y}, ke{e.x - k.x, e.y - k.y};
        double f = v.x * -ks.y + v.y * ks.x;  // against the left normal of the start radius
        double g = v.x * ke.y + v.y * -ke.x;  // against the right normal of the end radius
        bool outside = QO_GeomPVect(&ks, &ke) > 0 ? (f < 0 || g < 0) : (f < 0 && g < 0);
        if (outside) {
            VECTOR ps{p->x - s.x, p->y - s.y}, pe{p->x - e.x, p->y - e.y};
            result = std::min(QO_GeomNorm(&ps), QO_GeomNorm(&pe));
        } else {
            result = std::fabs(r - reach);
        }
    }
    if (!std::isfinite(result)) return 0;
    if (distance) *distance = result > 1e8 ? -1 : int(result);
    return 1;
}

} // extern "C"
