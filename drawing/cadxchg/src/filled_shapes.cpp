// Polygons, rectangles, circles and ellipses with their fills: solid fills as SOLID
// triangles or wide polylines, hatches as blocks of lines, then the outline.
#include <cmath>

#include "entities.h"
#include "geometry.h"
#include "translation_rules.h"

namespace cadxchg {
namespace {

constexpr double kDegreesPerRadian = 57.29578121995553;

std::string generatedName(ExportContext& c, const char* format) {
    char name[16];
    wsprintf(name, format, int(++c.nameCounter));
    return name;
}

} // namespace

int EntityWriter::outline(const ObjectLook& look, const std::vector<Point2>& points, int flags,
                          const std::string& layer) {
    LineStyle style = lineStyle(c_, look.lineType);
    RecordWriter w(c_, target_);
    int failed = w.polyline(layer, style.dxfName, dxfColour(look.lineColour), flags, style.width);
    for (const Point2& p : points) failed |= w.vertex(layer, p, 0);
    failed |= w.seqEnd(layer);
    return failed;
}

// Four corners as one SOLID (corners 1, 2, 4, 3), more as a block of triangles.
int EntityWriter::solidFill(const ObjectLook& look, const std::vector<Point2>& points, const std::string& layer) {
    int colour = dxfColour(look.fillColour);
    if (points.size() == 4) {
        const Point2 corners[4] = {points[0], points[1], points[3], points[2]};
        return RecordWriter(c_, target_).solid(layer, colour, corners);
    }
    NodePool pool(c_);
    std::vector<Triangle> triangles;
    if (triangulatePolygon(pool, points, triangles) != 0) {
        count(c_, kComplexFill);
        MSG_Debug("DXFENTS_PolygoneSolid2 : Exit\n");
    }
    if (triangles.empty()) return 0;
    std::string name = generatedName(c_, "$G%d");
    RecordWriter blocks(c_, kDxfSlot);
    int failed = blocks.block(layer, name, 64, {0, 0});
    for (const Triangle& t : triangles) {
        const Point2 corners[4] = {t[0], t[1], t[2], t[2]};
        failed |= blocks.solid(layer, colour, corners);
    }
    failed |= blocks.endBlock(layer);
    failed |= RecordWriter(c_, target_).insert(layer, name, {0, 0}, 1, 1, 0, false);
    return failed;
}

// A block "*X%d" of the hatch lines and its INSERT; a hatch that cannot be made is counted
// and left out.
int EntityWriter::hatchBlock(const ObjectLook& look, const std::vector<Point2>* polygon, const EllipseShape* ellipse,
                             const std::string& layer) {
    NodePool pool(c_);
    ScanLines lines;
    int kind = fillKind(look.fillType);
    int error = polygon ? hatchPolygon(pool, kind, c_.hatchSpacing, *polygon, lines)
                        : hatchEllipse(pool, kind, c_.hatchSpacing, *ellipse, lines);
    if (error) {
        count(c_, polygon ? kPolygonHatch : kEllipseHatch);
        return 0;
    }
    std::string name = generatedName(c_, "*X%d");
    int colour = dxfColour(look.fillColour);
    RecordWriter blocks(c_, kDxfSlot);
    int failed = blocks.block(layer, name, 1, {0, 0});
    for (const auto& line : lines)
        for (size_t i = 0; i + 1 < line.size(); i += 2) failed |= blocks.line(layer, colour, line[i + 1], line[i]);
    failed |= blocks.endBlock(layer);
    failed |= RecordWriter(c_, target_).insert(layer, name, {0, 0}, 1, 1, 0, false);
    if (failed) MSG_Debug("%s : Error\n", polygon ? "DXFENTS_UtlPrBlocHach" : "DXFENTS_UtlCeBlocHach");
    return failed;
}

// The fill a polygon or rectangle asks for, then its closed outline; 1 on a write failure.
int EntityWriter::filledOutline(const ObjectLook& look, const std::vector<Point2>& points) {
    std::string layer = layerName(c_, look.layerMask);
    int kind = fillKind(look.fillType);
    int failed = 0;
    if (kind == 1 && !(c_.flags & kNoSolid)) failed |= solidFill(look, points, layer);
    if (kind >= 2 && !(c_.flags & kNoHatch)) failed |= hatchBlock(look, &points, nullptr, layer);
    failed |= outline(look, points, 1, layer);
    return failed;
}

int EntityWriter::polygon(const ObjectLook& look, std::vector<POINT> vertices) {
    if (!lineStyle(c_, look.lineType).drawn || vertices.empty()) return 0;
    // The vertices are collected in the node pool first: a polygon that does not fit there
    // is not written.
    {
        NodePool pool(c_);
        int chain = 0, last = 0;
        bool fits = true;
        for (size_t i = 0; i < vertices.size() && fits; ++i) {
            int node = 0;
            fits = pool.DXFMEM_DynNew(node) == 0;
            if (fits) (last ? pool[last].next : chain) = node, last = node;
        }
        pool.DXFMEM_DynFree(chain);
        if (!fits) {
            count(c_, kPolygons);
            return 0;
        }
    }
    if (vertices.size() > 3 && std::abs(double(vertices.back().x) - vertices.front().x) * c_.unitFactor <= 0.0001 &&
        std::abs(double(vertices.back().y) - vertices.front().y) * c_.unitFactor <= 0.0001)
        vertices.pop_back();
    std::vector<Point2> points;
    for (POINT p : vertices) points.push_back(dxf(p));
    if (!filledOutline(look, points)) return 0;
    count(c_, kPolygons);
    MSG_Debug("%s : Error\n", "DXFENTS_Polygone");
    return 1;
}

int EntityWriter::rectangle(const ObjectLook& look, const RECT& r) {
    if (!lineStyle(c_, look.lineType).drawn) return 0;
    std::vector<Point2> points = {dxf({r.left, r.top}), dxf({r.right, r.top}), dxf({r.right, r.bottom}),
                                  dxf({r.left, r.bottom})};
    if (!filledOutline(look, points)) return 0;
    count(c_, kRectangles);
    MSG_Debug("%s : Error\n", "DXFENTS_Rectangle");
    MSG_Debug("%s : Warning\n", "DXFENTS_Rectangle");
    return 1;
}

int EntityWriter::circle(const ObjectLook& look, Point2 centre, double radius, const std::string& layer) {
    LineStyle style = lineStyle(c_, look.lineType);
    RecordWriter w(c_, target_);
    int kind = fillKind(look.fillType);
    int failed = 0;
    if (kind == 1 && !(c_.flags & kNoSolid)) {
        // A disc: a closed polyline as wide as the radius around half the radius.
        failed |= w.polyline(layer, "", dxfColour(look.fillColour), 1, radius);
        failed |= w.vertex(layer, {centre.x - radius / 2, centre.y}, 1);
        failed |= w.vertex(layer, {centre.x + radius / 2, centre.y}, 1);
        failed |= w.seqEnd(layer);
    }
    if (kind >= 2 && !(c_.flags & kNoHatch)) {
        EllipseShape e{centre, radius, radius, 0};
        failed |= hatchBlock(look, nullptr, &e, layer);
    }
    if (style.width == 0) {
        failed |= w.circle(layer, style.dxfName, dxfColour(look.lineColour), centre, radius);
    } else {
        failed |= w.polyline(layer, style.dxfName, dxfColour(look.lineColour), 1, style.width);
        failed |= w.vertex(layer, {centre.x + radius, centre.y}, 1);
        failed |= w.vertex(layer, {centre.x - radius, centre.y}, 1);
        failed |= w.seqEnd(layer);
    }
    if (!failed) return 0;
    count(c_, kCircles);
    MSG_Debug("%s : Error\n", "DXFENTS_Circle");
    return 1;
}

int EntityWriter::ellipseShape(const ObjectLook& look, const EllipseShape& e, const std::string& layer) {
    double big = std::max(e.a, e.b);
    int kind = fillKind(look.fillType);
    int failed = 0;
    if (kind == 1 && !(c_.flags & kNoSolid)) {
        std::string name = generatedName(c_, "$G%d");
        RecordWriter blocks(c_, kDxfSlot);
        failed |= blocks.block(layer, name, 64, {0, 0});
        failed |= blocks.polyline(layer, "CONTINUOUS", dxfColour(look.fillColour), 1, big);
        failed |= blocks.vertex(layer, {-big / 2, 0}, 1);
        failed |= blocks.vertex(layer, {big / 2, 0}, 1);
        failed |= blocks.seqEnd(layer);
        failed |= blocks.endBlock(layer);
        failed |= RecordWriter(c_, target_).insert(layer, name, e.centre, e.a / big, e.b / big,
                                                   e.angle * kDegreesPerRadian, false);
    }
    if (kind >= 2 && !(c_.flags & kNoHatch)) failed |= hatchBlock(look, nullptr, &e, layer);
    // The outline: 40 points, each turned from the one before.
    const double step = 0.1570796325;
    const double cs = std::cos(step), sn = std::sin(step), ct = std::cos(e.angle), st = std::sin(e.angle);
    std::vector<Point2> points;
    double p = 1, q = 0;
    for (int k = 0; k < 40; ++k) {
        points.push_back({e.centre.x + e.a * p * ct - e.b * q * st, e.centre.y + e.a * p * st + e.b * q * ct});
        double next = p * cs - q * sn;
        q = q * cs + p * sn;
        p = next;
    }
    failed |= outline(look, points, 1, layer);
    if (!failed) return 0;
    count(c_, kEllipses);
    MSG_Debug("%s : Error\n", "DXFENTS_Ellipse");
    return 1;
}

int EntityWriter::ellipse(const ObjectLook& look, const RECT& r) {
    if (!lineStyle(c_, look.lineType).drawn) return 0;
    bool isCircle = int64_t(r.top) - r.bottom == int64_t(r.right) - r.left;
    double x1 = r.left * c_.unitFactor, y1 = r.top * c_.unitFactor;
    double x2 = r.right * c_.unitFactor, y2 = r.bottom * c_.unitFactor;
    EllipseShape e{{(x1 + x2) / 2, (y1 + y2) / 2}, std::fabs(x2 - x1) / 2, std::fabs(y2 - y1) / 2, x2 < x1 ? kPi : 0};
    if (e.a <= 0.00001 || e.b <= 0.00001) {
        count(c_, isCircle ? kCircles : kEllipses);
        MSG_Debug("%s : Warning\n", "DXFENTS_EllipseGeo");
        return 0;
    }
    std::string layer = layerName(c_, look.layerMask);
    return isCircle ? circle(look, e.centre, std::max(e.a, e.b), layer) : ellipseShape(look, e, layer);
}

} // namespace cadxchg
