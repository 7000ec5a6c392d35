// Pick tests: whether a point lies within the drawing's logical pick distance of a
// segment, an arc, the outline of a polygon or an ellipse, or inside a filled one.
#include <cmath>

#include "geometry.h"
#include "toolbelt/geometry.h"

namespace sketch {
namespace {

int pickDistance(const BYTE* header) { return getI16(header + hdr::kPickLogical); }

bool withinPick(const BYTE* header, int distance) { return distance >= 0 && distance <= pickDistance(header); }

} // namespace

int IG_HitSegment(const BYTE* header, const POINT* point, const POINT* a, const POINT* b, BOOL* hit) {
    int distance = -1;
    if (!QO_GeomDPtSeg(a, b, point, &distance)) return 0;
    *hit = withinPick(header, distance);
    return 1;
}

int IG_HitArc(const BYTE* header, const POINT* point, const POINT* start, const POINT* end, double tangent,
              const POINT*, BOOL* hit) {
    int distance = -1;
    if (!QO_DPtArc(start, tangent, end, point, &distance)) return 0;
    *hit = withinPick(header, distance);
    return 1;
}

int IG_HitPolygon(const BYTE* header, const POINT* point, const RECT* rect, int count, const POINT* points,
                  BYTE fillType, BOOL* hit) {
    POINT corners[4];
    if (count == 0) {
        corners[0] = {rect->left, rect->top};
        corners[1] = {rect->left, rect->bottom};
        corners[2] = {rect->right, rect->bottom};
        corners[3] = {rect->right, rect->top};
        points = corners;
        count = 4;
    }
    *hit = FALSE;
    for (int i = 0; i < count; ++i) {
        BOOL edge = FALSE;
        if (!IG_HitSegment(header, point, &points[i], &points[(i + 1) % count], &edge)) return 0;
        if (edge) return *hit = TRUE, 1;
    }
    if (fillType != 2) *hit = QO_GeomPtInPg(WORD(count), points, point) ? TRUE : FALSE;
    return 1;
}

int IG_HitEllipse(const BYTE* header, const POINT* point, const RECT* rect, BYTE fillType, BOOL* hit) {
    double a = std::fabs(double(rect->right) - rect->left) / 2;
    double b = std::fabs(double(rect->top) - rect->bottom) / 2;
    double t = pickDistance(header);
    double dx = point->x - (double(rect->left) + rect->right) / 2;
    double dy = point->y - (double(rect->top) + rect->bottom) / 2;
    double ai = a < t + 1e-8 ? 1e-8 : a - t, bi = b < t + 1e-8 ? 1e-8 : b - t;
    double ao = a + t, bo = b + t;
    auto q = [&](double sx, double sy) { return (dx / sx) * (dx / sx) + (dy / sy) * (dy / sy); };
    *hit = q(ai, bi) >= 1 && q(ao, bo) <= 1;
    if (!*hit && fillType != 2 && a > 0 && b > 0) *hit = q(a, b) <= 1;
    return 1;
}

} // namespace sketch
