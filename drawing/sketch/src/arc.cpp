// The arc object: a circular arc from its start point counter-clockwise to its end point,
// given with the tangent of a quarter of its included angle (0 = a straight line). Under
// unequal or negative scales it is rebuilt through three of its points so that it stays
// circular, and flattened when needed to stay inside the transformed box.
#include <cmath>
#include <vector>

#include "attributes.h"
#include "geometry.h"
#include "object_types.h"
#include "objects.h"
#include "primitives.h"
#include "toolbelt/geometry.h"

namespace sketch {
namespace {

constexpr double kFlat = 1e-10;
constexpr double kDegree = 0.01745329;

// The smallest tangent of an arc through S and E, bulging the same way, that touches the
// box from inside; `fallback` when no side of the box can be touched.
double tangentInsideBox(POINT start, POINT end, const RECT& box, double fallback) {
    double sx = start.x, sy = start.y, ex = end.x, ey = end.y;
    double mx = (sx + ex) / 2, my = (sy + ey) / 2;
    double length = std::hypot(ex - sx, ey - sy);
    if (length <= 0) return fallback;
    double d = length / 2;
    double wx = (ex - sx) / length, wy = (ey - sy) / length;
    double nx = wy, ny = -wx;
    struct Side {
        double s[2], t[2], delta, lo, hi;
    };
    const Side sides[4] = {
        {{1, 0}, {0, 1}, box.left - mx, box.bottom - my, box.top - my},
        {{1, 0}, {0, 1}, box.right - mx, box.bottom - my, box.top - my},
        {{0, 1}, {1, 0}, box.bottom - my, box.left - mx, box.right - mx},
        {{0, 1}, {1, 0}, box.top - my, box.left - mx, box.right - mx},
    };
    double best = 1e20;
    for (const Side& side : sides) {
        double delta = side.delta;
        if (std::fabs(delta) <= 1e-4) continue;
        double k = nx * side.s[0] + ny * side.s[1];
        double hs[2];
        if (std::fabs(k * k - 1) <= 1e-5) {
            hs[0] = hs[1] = (delta * delta - d * d) / (2 * k * delta);
        } else {
            double root = std::sqrt(std::max(0.0, delta * delta + (k * k - 1) * d * d));
            hs[0] = (root - k * delta) / (1 - k * k);
            hs[1] = (-root - k * delta) / (1 - k * k);
        }
        double nt = nx * side.t[0] + ny * side.t[1];
        for (double h : hs) {
            double along = nt * h;
            if (along < side.lo || along > side.hi) continue;
            double tangent = std::fabs((std::sqrt(d * d + h * h) + h) / d);
            if (tangent < best) best = tangent;
        }
    }
    // No side touched: keep the rebuilt arc rather than store a meaningless tangent.
    return best < 1e20 ? best : fallback;
}

BYTE* arcRecord(WORD zone, DWORD id) {
    return idType(id) == kArc ? static_cast<BYTE*>(DM_RECAdr(zone, id)) : nullptr;
}

// Applies IG_ArcTransfo2 to the fields of a record image.
bool transformImage(const EgTransform* transform, BYTE* image) {
    POINT start = getPoint(image + kArcStart), end = getPoint(image + kArcEnd);
    double tangent = getDouble(image + kArcTangent);
    if (IG_ArcTransfo2(transform, image, &start, &end, &tangent) != 0) return false;
    putPoint(image + kArcStart, start);
    putPoint(image + kArcEnd, end);
    putDouble(image + kArcTangent, tangent);
    return true;
}

} // namespace

int IG_ArcInitData(WORD zone, BYTE* header, DWORD id) {
    BYTE* r = arcRecord(zone, id);
    if (!r) return report(1000, 1);
    r[kLineColourAt] = header[hdr::kLineColour];
    r[kLineTypeAt] = header[hdr::kLineType];
    putDouble(r + kArcTangent, 0);
    return 0;
}

DWORD IG_ArcCreate(WORD zone, BYTE* header, const POINT points[3]) {
    POINT p[3] = {points[0], points[1], points[2]};
    double tangent = 0;
    RECT arcBox{}, circle{};
    int result = QO_ArcCompute(p, &tangent, &arcBox, &circle);
    if (result < 0) {
        POINT ends[2] = {points[0], points[2]};
        return IG_SegCreate(zone, header, ends);
    }
    if (result > 0) return report(1005, 1), 0;
    DWORD id = 0;
    if (IG_DataObjCreate(zone, header, kArc, &arcBox, &id) != 0) return report(1005, 1), 0;
    BYTE* r = arcRecord(zone, id);
    if (!r) return report(1005, 1), 0;
    putPoint(r + kArcStart, p[0]);
    putPoint(r + kArcEnd, p[2]);
    putDouble(r + kArcTangent, tangent);
    return id;
}

int IG_ArcTransfo2(const EgTransform* transform, BYTE* record, POINT* start, POINT* end, double* tangent) {
    RECT rect = getRect(record + kHeadRect);
    bool simple = std::fabs(*tangent) < kFlat || (transform->xScale == transform->yScale && transform->xScale > 0);
    if (simple) {
        if (!IG_TransfPoints(transform, 1, start) || !IG_TransfPoints(transform, 1, end) ||
            !transformRect(transform, rect))
            return report(1055, 1);
        putRect(record + kHeadRect, rect);
        return 0;
    }
    RECT box = rect;
    if (!transformRect(transform, box)) return report(1055, 1);
    POINT three[3];
    QO_ArcGet3Point(start, end, *tangent, three);
    if (!IG_TransfPoints(transform, 3, three)) return report(1055, 1);
    double rebuilt = 0;
    RECT arcBox{}, circle{};
    int result = QO_ArcCompute(three, &rebuilt, &arcBox, &circle);
    if (result > 0) return report(1055, 1);
    if (result < 0) {
        *start = three[0], *end = three[2], *tangent = 0;
        POINT ends[2] = {three[0], three[2]};
        QO_RcRctPoints(2, ends, &rect);
        putRect(record + kHeadRect, rect);
        return 0;
    }
    POINT s = three[0], e = three[2];
    if (!QO_RcRctCntRct(&box, &arcBox)) {
        rebuilt = tangentInsideBox(s, e, box, rebuilt);
        QO_ArcCalcRect(&s, &e, &rebuilt, &arcBox, &circle);
    }
    *start = s, *end = e, *tangent = rebuilt;
    putRect(record + kHeadRect, arcBox);
    return 0;
}

int IG_ArcCopy(WORD sourceZone, BYTE*, DWORD sourceId, const EgTransform* transform, WORD targetZone, BYTE*,
               DWORD targetId) {
    BYTE image[kObjectBufferSize];
    if (idType(sourceId) != kArc || !copyRecordBody(sourceZone, sourceId, targetZone, targetId, image, 0))
        return report(1010, 1);
    if (transform && (!transformImage(transform, image) || !writeRecord(targetZone, targetId, image)))
        return report(1010, 1);
    return 0;
}

int IG_ArcFree(WORD zone, BYTE* header, DWORD id, RECT* repaint) {
    if (idType(id) != kArc) return report(1020, 1);
    if (repaint) {
        RECT graphic{};
        IG_DataGraphRect(zone, header, id, nullptr, nullptr, &graphic);
        unite(*repaint, graphic);
    }
    return 0;
}

int IG_ArcDelete(WORD zone, BYTE* header, DWORD id, RECT* repaint) {
    if (idType(id) != kArc || IG_DataObjDelete(zone, header, id, TRUE, repaint) != 0) return report(1025, 1);
    return 0;
}

int IG_ArcTransform(WORD zone, BYTE* header, DWORD id, const EgTransform* transform, RECT* repaint) {
    BYTE image[kObjectBufferSize];
    if (idType(id) != kArc || !readRecord(zone, id, image)) return report(1050, 1);
    RECT graphic{};
    if (repaint) IG_DataGraphRect(zone, header, id, image, nullptr, &graphic), unite(*repaint, graphic);
    if (!transformImage(transform, image) || !writeRecord(zone, id, image)) return report(1050, 1);
    if (repaint) IG_DataGraphRect(zone, header, id, image, nullptr, &graphic), unite(*repaint, graphic);
    return 0;
}

int arcPolylinePointCount(double tangent) {
    double degrees = std::fabs(std::atan(tangent)) * 4 / kDegree;
    int n = 1 - int(degrees * -0.2);
    return n < 3 ? 3 : n > 73 ? 73 : n;
}

int IG_ArcDraw2(HDC dc, const BYTE* header, BYTE* record, BOOL ghost, const EgTransform* transform) {
    if (transform && !transformImage(transform, record)) return report(1060, 1);
    POINT start = getPoint(record + kArcStart), end = getPoint(record + kArcEnd);
    double tangent = getDouble(record + kArcTangent);
    RECT arcBox{}, circle{};
    QO_ArcCalcRect(&start, &end, &tangent, &arcBox, &circle);
    BYTE type, colour;
    chooseLineCodes(header, record, ghost, type, colour);
    if (!IG_DrawSelPen(dc, header, type, colour)) return report(1060, 1);
    if (tangent < kFlat) {
        IG_DrawMoveTo(dc, start.x, start.y);
        IG_DrawLineTo(dc, end.x, end.y);
    } else if (arcsAsPolylines) {
        double degrees = std::fabs(std::atan(tangent)) * 4 / kDegree;
        int n = arcPolylinePointCount(tangent);
        double px = (double(circle.left) + circle.right) / 2, py = (double(circle.top) + circle.bottom) / 2;
        double vx = start.x - px, vy = start.y - py;
        std::vector<POINT> points(static_cast<size_t>(n));
        points.front() = start;
        points.back() = end;
        for (int k = 1; k <= n - 2; ++k) {
            double t = k * degrees / (n - 1) * kDegree;
            points[size_t(k)] = {LONG(px + vx * std::cos(t) - vy * std::sin(t)),
                                 LONG(py + vx * std::sin(t) + vy * std::cos(t))};
        }
        IG_DrawPolyline(dc, points.data(), n);
    } else {
        drawLogicalArc(dc, circle, start, end);
    }
    return 0;
}

int IG_ArcDraw(HDC dc, BOOL, WORD zone, BYTE* header, DWORD id, BOOL ghost, const EgTransform* transform) {
    BYTE image[kObjectBufferSize];
    if (idType(id) != kArc || !readRecord(zone, id, image)) return report(1060, 1);
    return IG_ArcDraw2(dc, header, image, ghost, transform);
}

} // namespace sketch
