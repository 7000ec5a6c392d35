// Scan-line hatching of polygons and ellipses. Every kind is made of horizontal (kind 2) or
// vertical (kind 3) scans of the shape turned by a quarter or an eighth of a turn, and the
// scan lines are turned back with it. Scan lines live in the node pool: a head per line
// (linked through `second`) and a node per point.
#include <cmath>

#include "geometry.h"

namespace cadxchg {
namespace {

constexpr double kDiagonal = 0.70710678118655;
constexpr double kQuarterPi = 0.78539816339745;

struct Rotation { double cosine, sine; };

Point2 turn(Point2 p, Rotation r) { return {p.x * r.cosine - p.y * r.sine, p.x * r.sine + p.y * r.cosine}; }

// The scan lines under construction and the shape they cut, turned together.
struct Hatch {
    NodePool& pool;
    int lines = 0;  // first scan-line head
    int error = 0;

    // Adds a point to a scan line, making the line at its first point.
    void add(int& line, Point2 p) {
        if (error) return;
        int node = 0;
        if (!line) {
            if ((error = pool.DXFMEM_DynNew(line)) != 0) return;
            pool[line].second = lines;
            lines = line;
        }
        if ((error = pool.DXFMEM_DynNew(node)) != 0) return;
        pool[node].x = p.x, pool[node].y = p.y;
        pool[node].next = pool[line].next;
        pool[line].next = node;
        ++pool[line].count;
    }

    void turnLines(Rotation r) {
        for (int line = lines; line; line = pool[line].second)
            for (int n = pool[line].next; n; n = pool[n].next) {
                Point2 p = turn({pool[n].x, pool[n].y}, r);
                pool[n].x = p.x, pool[n].y = p.y;
            }
    }

    void release() {
        for (int line = lines; line;) {
            int next = pool[line].second;
            pool.DXFMEM_DynFree(line);
            line = next;
        }
        lines = 0;
    }
};

// ---- Polygons ---------------------------------------------------------------------------

void scanPolygon(Hatch& h, std::vector<Point2>& polygon, bool vertical, double s) {
    double xmin = polygon[0].x, xmax = xmin, ymin = polygon[0].y, ymax = ymin;
    for (const Point2& p : polygon) {
        xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    }
    double half = s / 2;
    double from = (vertical ? xmin : ymin) - half, to = (vertical ? xmax : ymax) + half;
    for (double at = from; at < to && !h.error; at += s) {
        double scan[4] = {xmin - half, at, xmax + half, at};
        if (vertical) scan[0] = scan[2] = at, scan[1] = ymin - half, scan[3] = ymax + half;
        int line = 0;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Point2& a = polygon[i];
            const Point2& b = polygon[(i + 1) % polygon.size()];
            double edge[4] = {a.x, a.y, b.x, b.y};
            Point2 crossing{0, 0};
            int code = 0;
            segmentIntersection(edge, scan, &crossing, code);
            if (code == 1 || code == 2) h.add(line, crossing);
        }
    }
}

void turnPolygon(std::vector<Point2>& polygon, Rotation r) {
    for (Point2& p : polygon) p = turn(p, r);
}

// ---- Ellipses ---------------------------------------------------------------------------

// The two crossings of the line at height y with the ellipse, when there are two.
void scanEllipseRow(Hatch& h, const EllipseShape& e, double c, double s, double y) {
    double v = y - e.centre.y;
    double a2 = e.a * e.a, b2 = e.b * e.b;
    double A = c * c / a2 + s * s / b2;
    double B = 2 * v * c * s * (1 / a2 - 1 / b2);
    double C = v * v * (s * s / a2 + c * c / b2) - 1;
    double disc = B * B - 4 * A * C;
    if (!(disc > 0)) return;
    double root = std::sqrt(disc);
    int line = 0;
    h.add(line, {e.centre.x + (-B - root) / (2 * A), y});
    h.add(line, {e.centre.x + (-B + root) / (2 * A), y});
}

void scanEllipseRows(Hatch& h, const EllipseShape& e, double spacing) {
    double c, s;
    double t = e.angle;
    if (t == 0) c = 1, s = 0;
    else if (std::fabs(std::fabs(t) - kQuarterPi) < 1e-12) c = kDiagonal, s = t > 0 ? kDiagonal : -kDiagonal;
    else if (std::fabs(std::fabs(t) - kHalfPi) < 1e-12) c = 0, s = t > 0 ? 1 : -1;
    else c = std::cos(t), s = std::sin(t);
    double big = std::max(e.a, e.b);
    for (double y = e.centre.y - big - spacing / 2; y < e.centre.y + big + spacing / 2 && !h.error; y += spacing)
        scanEllipseRow(h, e, c, s, y);
}

EllipseShape turned(const EllipseShape& e, Rotation r, double angle) {
    return {turn(e.centre, r), e.a, e.b, e.angle + angle};
}

void scanEllipseVertical(Hatch& h, const EllipseShape& e, double spacing) {
    h.turnLines({0, -1});
    scanEllipseRows(h, turned(e, {0, -1}, -kHalfPi), spacing);
    h.turnLines({0, 1});
}

// Sorts a scan line's points by x, then y; equal points keep their order.
void sortLine(NodePool& pool, int line) {
    int sorted = 0;
    for (int n = pool[line].next; n;) {
        int next = pool[n].next;
        auto before = [&](int a, int b) {  // a strictly before b
            if (std::fabs(pool[a].x - pool[b].x) > 0.00001) return pool[a].x < pool[b].x;
            return pool[a].y < pool[b].y;
        };
        if (!sorted || before(n, sorted)) {
            pool[n].next = sorted;
            sorted = n;
        } else {
            int at = sorted;
            while (pool[at].next && !before(n, pool[at].next)) at = pool[at].next;
            pool[n].next = pool[at].next;
            pool[at].next = n;
        }
        n = next;
    }
    pool[line].next = sorted;
}

int collect(Hatch& h, ScanLines& out) {
    int error = h.error;
    if (!error)
        for (int line = h.lines; line; line = h.pool[line].second) {
            sortLine(h.pool, line);
            std::vector<Point2> points;
            for (int n = h.pool[line].next; n; n = h.pool[n].next) points.push_back({h.pool[n].x, h.pool[n].y});
            out.push_back(std::move(points));
        }
    h.release();
    return error;
}

} // namespace

int hatchPolygon(NodePool& pool, int kind, double spacing, const std::vector<Point2>& polygon, ScanLines& lines) {
    if (kind < 2 || kind > 7) return 163;
    if (!pool.valid()) return 110;
    if (polygon.size() < 2 || !(spacing > 0)) return 0;
    Hatch h{pool};
    std::vector<Point2> p = polygon;
    const Rotation minusEighth{kDiagonal, -kDiagonal}, plusEighth{kDiagonal, kDiagonal};
    switch (kind) {
    case 2: scanPolygon(h, p, false, spacing); break;
    case 3: scanPolygon(h, p, true, spacing); break;
    case 4: scanPolygon(h, p, false, spacing), scanPolygon(h, p, true, spacing); break;
    case 5:
    case 6: {
        Rotation there = kind == 5 ? minusEighth : plusEighth, back = kind == 5 ? plusEighth : minusEighth;
        turnPolygon(p, there);
        h.turnLines(there);
        scanPolygon(h, p, true, spacing);
        h.turnLines(back);
        break;
    }
    case 7:
        turnPolygon(p, plusEighth);
        scanPolygon(h, p, false, spacing);
        scanPolygon(h, p, true, spacing);
        h.turnLines(minusEighth);
        break;
    }
    return collect(h, lines);
}

int hatchEllipse(NodePool& pool, int kind, double spacing, const EllipseShape& e, ScanLines& lines) {
    if (kind < 2 || kind > 7) return 163;
    if (!pool.valid()) return 110;
    if (!(spacing > 0)) return 0;
    Hatch h{pool};
    const Rotation plusEighth{kDiagonal, kDiagonal}, minusEighth{kDiagonal, -kDiagonal};
    auto turnedBy = [&](Rotation r, double angle) { return turned(e, r, angle); };
    switch (kind) {
    case 2: scanEllipseRows(h, e, spacing); break;
    case 3: scanEllipseVertical(h, e, spacing); break;
    case 4: scanEllipseRows(h, e, spacing), scanEllipseVertical(h, e, spacing); break;
    case 5: scanEllipseRows(h, turnedBy(plusEighth, kQuarterPi), spacing), h.turnLines(minusEighth); break;
    case 6: scanEllipseRows(h, turnedBy(minusEighth, -kQuarterPi), spacing), h.turnLines(plusEighth); break;
    case 7: {
        EllipseShape t = turnedBy(minusEighth, -kQuarterPi);
        scanEllipseRows(h, t, spacing);
        scanEllipseVertical(h, t, spacing);
        h.turnLines(plusEighth);
        break;
    }
    }
    return collect(h, lines);
}

} // namespace cadxchg
