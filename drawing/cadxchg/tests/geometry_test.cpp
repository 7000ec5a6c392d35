// Fill geometry: angles, segment crossings, triangulation and hatching in the node pool.
#include <cmath>
#include <cstring>

#include "cadxchg_fixture.h"
#include "geometry.h"

using namespace cadxchg;

namespace {

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(&c, 0, sizeof c);
        ASSERT_EQ(initNodePool(c), 0);
    }
    void TearDown() override {
        // Every routine gives its nodes back.
        int free = 0;
        {
            NodePool pool(c);
            for (int n = c.pool.firstFree; n && free <= kPoolNodes; n = pool[n].freeLink) ++free;
        }
        EXPECT_EQ(free, kPoolNodes) << "nodes left in use";
        freeNodePool(c);
    }
    ExportContext c;
};

double area(const Triangle& t) {
    return std::fabs((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y)) / 2;
}

double totalArea(const std::vector<Triangle>& triangles) {
    double sum = 0;
    for (const Triangle& t : triangles) sum += area(t);
    return sum;
}

TEST(Angles, FollowTheQuadrants) {
    EXPECT_NEAR(DXFOUTIL_AngleRad("t", 1, -1), 2.356194, 1e-6);
    EXPECT_NEAR(DXFOUTIL_AngleRad("t", -1, -1), -2.356194, 1e-6);
    EXPECT_NEAR(DXFOUTIL_AngleRad("t", 0, -1), 3.14159265358979, 1e-12);
    EXPECT_NEAR(DXFOUTIL_AngleRad("t", 1, 1), 0.785398, 1e-6);
    EXPECT_EQ(DXFOUTIL_AngleRad("t", 0, 0), 1.5707963267949);
    EXPECT_EQ(DXFOUTIL_AngleRad("t", -2, 0.000001), -1.5707963267949);
}

TEST(SegmentCrossings, GiveTheirCodes) {
    struct Case { double s[4], t[4]; int code; };
    const Case cases[] = {
        {{0, 0, 10, 0}, {5, -5, 5, 5}, 1},   // crossing
        {{0, 0, 10, 0}, {10, -5, 10, 5}, 2}, // touching the end of S
        {{0, 0, 10, 0}, {5, 0, 15, 0}, 3},   // overlap
        {{0, 0, 10, 0}, {11, 0, 15, 0}, 0},  // same line, apart
        {{0, 0, 10, 0}, {0, 1, 10, 1}, 0},   // parallel
        {{0, 0, 10, 0}, {5, 1, 5, 5}, 0},    // would cross beyond T
    };
    for (const Case& k : cases) {
        int code = -1;
        Point2 p{-1, -1};
        segmentIntersection(k.s, k.t, &p, code);
        EXPECT_EQ(code, k.code) << k.t[0] << "," << k.t[1];
        if (code == 1) {
            EXPECT_NEAR(p.x, 5, 1e-9);
        }
    }
}

TEST_F(PoolTest, AConvexPentagonGivesThreeTriangles) {
    NodePool pool(c);
    std::vector<Point2> pentagon;
    for (int k = 0; k < 5; ++k) pentagon.push_back({std::cos(k * 2 * M_PI / 5) * 10, std::sin(k * 2 * M_PI / 5) * 10});
    std::vector<Triangle> triangles;
    ASSERT_EQ(triangulatePolygon(pool, pentagon, triangles), 0);
    EXPECT_EQ(triangles.size(), 3u);
    EXPECT_NEAR(totalArea(triangles), 2.5 * 100 * std::sin(2 * M_PI / 5), 1e-6);
}

TEST_F(PoolTest, AnLShapeGivesFourTrianglesOutsideTheNotch) {
    NodePool pool(c);
    const std::vector<Point2> l = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
    for (bool reversed : {false, true}) {
        std::vector<Point2> shape = l;
        if (reversed) std::reverse(shape.begin(), shape.end());
        std::vector<Triangle> triangles;
        ASSERT_EQ(triangulatePolygon(pool, shape, triangles), 0);
        EXPECT_EQ(triangles.size(), 4u);
        EXPECT_NEAR(totalArea(triangles), 300, 1e-6) << "the triangles cover the L exactly";
        for (const Triangle& t : triangles) {
            Point2 centre{(t[0].x + t[1].x + t[2].x) / 3, (t[0].y + t[1].y + t[2].y) / 3};
            EXPECT_FALSE(centre.x > 10 && centre.y > 10) << "a triangle in the notch";
        }
    }
}

TEST_F(PoolTest, ASpikeLeavesTheContourWhenItsAnglesAreComputed) {
    NodePool pool(c);
    // (10, 10) -> (10, 20) -> (10, 15): the contour goes straight back at (10, 20).
    const Point2 points[] = {{0, 0}, {10, 0}, {10, 10}, {10, 20}, {10, 15}, {0, 15}};
    int chain = 0, last = 0;
    for (Point2 p : points) {
        int node = 0;
        ASSERT_EQ(pool.DXFMEM_DynNew(node), 0);
        pool[node].x = p.x, pool[node].y = p.y;
        (last ? pool[last].next : chain) = node;
        last = node;
    }
    int head = 0;
    ASSERT_EQ(DXFOUTIL_Create(pool, chain, head), 0);
    pool.DXFMEM_DynFree(chain);
    EXPECT_EQ(DXFOUTIL_VeriIntersec(pool, head), 164) << "its way back touches its way out";
    ASSERT_EQ(DXFOUTIL_CalculSens(pool, head), 0);
    EXPECT_EQ(pool[head].count, 5);
    for (int n = pool[head].next; n; n = pool[n].next) EXPECT_FALSE(pool[n].x == 10 && pool[n].y == 20);
    EXPECT_NEAR(std::fabs(pool[head].value), 2 * M_PI, 1e-9);
    pool.DXFMEM_DynFree(head);
}

TEST_F(PoolTest, ACrossingPolygonIsRefused) {
    NodePool pool(c);
    std::vector<Triangle> triangles;
    EXPECT_EQ(triangulatePolygon(pool, {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, triangles), 164);
    EXPECT_TRUE(triangles.empty());
}

TEST_F(PoolTest, APolygonBeyondThePoolFails) {
    NodePool pool(c);
    std::vector<Point2> many;
    for (int k = 0; k < 801; ++k) many.push_back({std::cos(k * 2 * M_PI / 801), std::sin(k * 2 * M_PI / 801)});
    std::vector<Triangle> triangles;
    EXPECT_EQ(triangulatePolygon(pool, many, triangles), 110);
    EXPECT_GT(c.counters[kAllocation], 0);
}

TEST_F(PoolTest, HorizontalHatchOfASquareCrossesAtTheSpacing) {
    NodePool pool(c);
    ScanLines lines;
    ASSERT_EQ(hatchPolygon(pool, 2, 3, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, lines), 0);
    std::vector<double> heights;
    for (const auto& line : lines) {
        ASSERT_EQ(line.size(), 2u);
        EXPECT_LT(line[0].x, line[1].x) << "sorted by x";
        EXPECT_EQ(line[0].y, line[1].y);
        heights.push_back(line[0].y);
    }
    std::sort(heights.begin(), heights.end());
    ASSERT_EQ(heights.size(), 3u);
    EXPECT_NEAR(heights[0], 1.5, 1e-9);
    EXPECT_NEAR(heights[1], 4.5, 1e-9);
    EXPECT_NEAR(heights[2], 7.5, 1e-9);
}

// Every kind draws lines along its directions, for polygons and ellipses alike.
TEST_F(PoolTest, HatchKindsRunAlongTheirDirections) {
    NodePool pool(c);
    struct Case { int kind; std::vector<Point2> directions; };
    const Case cases[] = {
        {2, {{1, 0}}}, {3, {{0, 1}}}, {4, {{1, 0}, {0, 1}}}, {5, {{1, -1}}}, {6, {{1, 1}}}, {7, {{1, -1}, {1, 1}}},
    };
    auto along = [](const std::vector<Point2>& line, const std::vector<Point2>& directions) {
        double dx = line.back().x - line.front().x, dy = line.back().y - line.front().y;
        for (Point2 d : directions)
            if (std::fabs(dx * d.y - dy * d.x) < 1e-6 * std::hypot(dx, dy) * std::hypot(d.x, d.y)) return true;
        return false;
    };
    const EllipseShape ellipse{{3, -2}, 8, 5, 0.3};
    for (const Case& k : cases) {
        ScanLines polygon, oval;
        ASSERT_EQ(hatchPolygon(pool, k.kind, 1.5, {{0, 0}, {10, 0}, {12, 8}, {-3, 9}}, polygon), 0);
        ASSERT_EQ(hatchEllipse(pool, k.kind, 1.5, ellipse, oval), 0);
        EXPECT_FALSE(polygon.empty());
        EXPECT_FALSE(oval.empty());
        for (const ScanLines* lines : {&polygon, &oval})
            for (const auto& line : *lines)
                if (line.size() >= 2) {
                    EXPECT_TRUE(along(line, k.directions)) << "kind " << k.kind;
                }
        for (const auto& line : oval)
            for (Point2 p : line) {
                double u = (p.x - 3) * std::cos(0.3) + (p.y + 2) * std::sin(0.3);
                double v = -(p.x - 3) * std::sin(0.3) + (p.y + 2) * std::cos(0.3);
                EXPECT_NEAR(u * u / 64 + v * v / 25, 1, 1e-6) << "on the ellipse, kind " << k.kind;
            }
    }
    ScanLines none;
    EXPECT_EQ(hatchPolygon(pool, 8, 1, {{0, 0}, {1, 0}, {1, 1}}, none), 163);
    EXPECT_EQ(hatchEllipse(pool, 1, 1, ellipse, none), 163);
}

TEST_F(PoolTest, AHatchBeyondThePoolIsAbandonedWholly) {
    NodePool pool(c);
    ScanLines lines;
    EXPECT_EQ(hatchPolygon(pool, 4, 0.01, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, lines), 110);
    EXPECT_TRUE(lines.empty());
}

} // namespace
