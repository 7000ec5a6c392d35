// Geometry of fills: a fixed pool of nodes that holds every contour, triangle and scan
// line of one object, the ear-clipping triangulation of polygons and the scan-line
// hatching of polygons and ellipses. Coordinates are in DXF units.
#pragma once

#include <array>
#include <vector>

#include "cadxchg_internal.h"
#include "dxf_records.h"

namespace cadxchg {

// The angles of the fills, to the digits their output is written with.
constexpr double kPi = 3.14159265358979;
constexpr double kHalfPi = 1.5707963267949;

constexpr int kPoolNodes = 800;

// A node of the pool. Lists link through `next`; a list head counts its nodes in `count`
// and keeps a contour's total turning angle in `value`; `second` links lists together.
struct Node {
    double x, y, value;
    DWORD word1, word2;
    int count;
    int next, second, freeLink;  // node number + 1; 0 = none
};

// Pool of the export (held by the context); 0, or 1 after counting 308.
int initNodePool(ExportContext& c);
// Frees every node; 0, or 111 after counting 309 when the pool cannot be locked.
int resetNodePool(ExportContext& c);
void freeNodePool(ExportContext& c);

// The locked pool of an export, for the geometry routines.
class NodePool {
public:
    explicit NodePool(ExportContext& c);
    bool valid() const { return nodes_ != nullptr; }
    Node& operator[](int ref) { return nodes_[ref - 1]; }
    // A cleared node in `ref`; 0, or 110 after counting 308 when none is free.
    int DXFMEM_DynNew(int& ref);
    // Gives back a list along its next links.
    void DXFMEM_DynFree(int first);
    ExportContext& context() { return c_; }

private:
    ExportContext& c_;
    Node* nodes_;
};

// ---- Contours and triangulation -----------------------------------------------------------
double DXFOUTIL_AngleRad(const char* caller, double dy, double dx);
// Codes: 0 none, 1 crossing, 2 touching at an end of S, 3 overlap.
int segmentIntersection(const double s[4], const double t[4], Point2* crossing, int& code);
int DXFOUTIL_TriangInt(Point2 p, Point2 a, Point2 b, Point2 k);
int DXFOUTIL_Create(NodePool& pool, int firstVertex, int& head);
int DXFOUTIL_VeriIntersec(NodePool& pool, int head);
int DXFOUTIL_CalculSens(NodePool& pool, int head);
int DXFOUTIL_RechPrem(NodePool& pool, int head);
int DXFOUTIL_ExtractTriang(NodePool& pool, int head, int& pieces);

using Triangle = std::array<Point2, 3>;
// Cuts a polygon into triangles; 0, or the error of the step that failed (the triangles
// found before it are kept).
int triangulatePolygon(NodePool& pool, const std::vector<Point2>& polygon, std::vector<Triangle>& triangles);

// ---- Hatching -----------------------------------------------------------------------------
struct EllipseShape {
    Point2 centre;
    double a, b, angle;  // radii and axis angle in radians
};

using ScanLines = std::vector<std::vector<Point2>>;
// Scan lines of hatch kind 2..7; 0, 163 for another kind, or an allocation error. Each
// line's points come sorted by x, then y.
int hatchPolygon(NodePool& pool, int kind, double spacing, const std::vector<Point2>& polygon, ScanLines& lines);
int hatchEllipse(NodePool& pool, int kind, double spacing, const EllipseShape& ellipse, ScanLines& lines);

} // namespace cadxchg
