// Segments, polylines, polygons, rectangles and arcs: how they are stored when created
// and how arcs follow transformations.
#include <cmath>

#include "sketch_fixture.h"

using namespace sketch;

TEST_F(DrawingTest, PolylinesAndPolygonsStoreTheirVertices) {
    const POINT P1{0, 0}, P2{100, 0}, P3{100, 100}, P4{0, 100};
    struct Case { int type; std::vector<POINT> points; size_t vertices; BYTE kind; const char* what; };
    const Case cases[] = {
        {kPgn, {P1, P3}, 0, kPgnRectangle, "two points make a rectangle"},
        {kPgn, {P1, P2, P3, P4, P1}, 4, kPgnGeneral, "a repeated last point is dropped"},
        {kPgn, {P1, P2, P3, P1}, 3, kPgnThree, "a closed triangle"},
        {kPgn, {P1, P2, P3}, 3, kPgnThree, "a triangle"},
        {kPll, {P1, P2, P1}, 2, kPllClosed, "closed back to its start"},
        {kPll, {P1, P2, P3, P1}, 3, kPllClosed | kPllThreePoints, "closed triangle"},
        {kPll, {P1, P2, P3, P4}, 4, 0, "open"},
        {kPll, {P1}, 0, 0, "one point makes no vertex"},
    };
    for (const Case& c : cases) {
        short count = short(c.points.size());
        DWORD id = c.type == kPll ? IG_PllCreate(drawing, header(), count, c.points.data(), nullptr)
                                  : IG_PgnCreate(drawing, header(), count, c.points.data(), nullptr);
        ASSERT_NE(id, 0u) << c.what;
        std::vector<POINT> stored;
        ASSERT_TRUE(readVertices(drawing, id, stored));
        EXPECT_EQ(stored.size(), c.vertices) << c.what;
        EXPECT_EQ(record(id)[c.type == kPll ? kPllKind : kPgnKind], c.kind) << c.what;
    }
    DWORD values[3] = {1, 2, 3};
    POINT three[3] = {P1, P2, P3};
    EXPECT_EQ(record(IG_PgnCreate(drawing, header(), 3, three, values))[kPgnKind], kPgnGeneral);
}

TEST_F(DrawingTest, ArcsThroughThreePoints) {
    POINT aligned[3] = {{0, 0}, {50, 50}, {100, 100}};
    DWORD straight = IG_ArcCreate(drawing, header(), aligned);
    EXPECT_EQ(idType(straight), kSeg) << "aligned points make a segment";

    POINT clockwise[3] = {{0, 0}, {10, 10}, {20, 0}};
    DWORD arc = IG_ArcCreate(drawing, header(), clockwise);
    ASSERT_EQ(idType(arc), kArc);
    std::vector<BYTE> image = record(arc);
    EXPECT_EQ(getPoint(image.data() + kArcStart).x, 20) << "stored counter-clockwise";
    EXPECT_NEAR(getDouble(image.data() + kArcTangent), 1.0, 1e-9);
    RECT r = getRect(image.data());
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 10);
    EXPECT_EQ(r.right, 20);
    EXPECT_EQ(r.bottom, 0);
}

TEST_F(DrawingTest, ArcsStayCircularUnderTransformations) {
    POINT half[3] = {{0, 0}, {1000, 1000}, {2000, 0}};
    DWORD arc = IG_ArcCreate(drawing, header(), half);
    EgTransform twice{2, 2, 0, 0, 0};
    ASSERT_EQ(IG_ArcTransform(drawing, header(), arc, &twice, nullptr), 0);
    std::vector<BYTE> image = record(arc);
    EXPECT_NEAR(getDouble(image.data() + kArcTangent), 1.0, 1e-9);
    EXPECT_EQ(getRect(image.data()).top, 2000);

    EgTransform mirror{1, -1, 0, 0, 0};
    ASSERT_EQ(IG_ArcTransform(drawing, header(), arc, &mirror, nullptr), 0);
    image = record(arc);
    POINT start = getPoint(image.data() + kArcStart), end = getPoint(image.data() + kArcEnd);
    EXPECT_EQ(start.x, 0) << "the rebuild restores the counter-clockwise order";
    EXPECT_EQ(end.x, 4000);
    EXPECT_NEAR(getDouble(image.data() + kArcTangent), 1.0, 1e-6);
    EXPECT_EQ(getRect(image.data()).bottom, -2000);

    // Unequal scales: the arc is flattened to stay inside its transformed box.
    EgTransform squash{1, 0.25, 0, 0, 0};
    ASSERT_EQ(IG_ArcTransform(drawing, header(), arc, &squash, nullptr), 0);
    image = record(arc);
    RECT box = getRect(image.data());
    EXPECT_GE(box.bottom, -501);
    EXPECT_LT(getDouble(image.data() + kArcTangent), 1.0);
}

TEST(ArcPolyline, PointCountFollowsTheIncludedAngle) {
    const std::pair<double, int> cases[] = {
        {1.0, 37},                                    // half circle
        {std::tan(M_PI / 8), 19},                     // quarter circle
        {std::tan(3.0 * M_PI / 180 / 4), 3},          // 3 degrees
        {std::tan(359.9 * M_PI / 180 / 4), 72},       // just below a full turn
    };
    for (auto [tangent, count] : cases) EXPECT_EQ(arcPolylinePointCount(tangent), count) << tangent;
}
