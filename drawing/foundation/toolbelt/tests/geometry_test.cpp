// Points, rectangles, vectors, segments, polygons and arcs of the drawing engine.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "toolbelt/geometry.h"

static bool operator==(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }
static bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
static std::ostream& operator<<(std::ostream& o, const POINT& p) { return o << '(' << p.x << ", " << p.y << ')'; }
static std::ostream& operator<<(std::ostream& o, const RECT& r) {
    return o << "{l" << r.left << " t" << r.top << " r" << r.right << " b" << r.bottom << '}';
}

namespace {

TEST(GeometryPoints, TurnByQuarterTurnsAboutACentre) {
    struct Case { int quarters; const POINT* centre; POINT in, out; };
    const POINT c{10, 10};
    const Case cases[] = {
        {1, nullptr, {10, 0}, {0, 10}},  {-1, nullptr, {10, 0}, {0, -10}}, {2, nullptr, {3, 4}, {-3, -4}},
        {0, nullptr, {3, 4}, {3, 4}},    {5, &c, {20, 10}, {10, 20}},      {-6, &c, {20, 10}, {0, 10}},
        // Far from the centre: the turned point saturates at the ends of the range.
        {1, nullptr, {0, INT32_MIN}, {INT32_MAX, 0}},  {2, nullptr, {INT32_MIN, INT32_MAX}, {INT32_MAX, -INT32_MAX}},
        {1, &c, {INT32_MIN, 10}, {10, INT32_MIN}},
        // Quarter counts at the ends of the int range: INT_MIN is whole turns, INT_MAX one back.
        {INT32_MIN, nullptr, {3, 4}, {3, 4}},  {INT32_MAX, nullptr, {10, 0}, {0, -10}},
        {INT32_MIN, &c, {INT32_MIN, INT32_MAX}, {INT32_MIN, INT32_MAX}},
    };
    for (const Case& k : cases) {
        POINT p = k.in;
        QO_PtRotate90(k.quarters, k.centre, 1, &p);
        EXPECT_EQ(p, k.out) << "quarters=" << k.quarters;
    }
}

TEST(GeometryPoints, TellWhereTheyLieAgainstRectanglesAndSegments) {
    const RECT r{0, 10, 20, 0};
    struct Case { POINT p; int inside, border; };
    const Case cases[] = {
        {{5, 5}, 1, 0},  {{0, 10}, 1, 4},   {{20, 10}, 1, 12}, {{0, 0}, 1, 2},  {{20, 0}, 1, 6},
        {{5, 10}, 1, -4}, {{5, 0}, 1, -2},  {{0, 5}, 1, -1},   {{20, 5}, 1, -3}, {{21, 5}, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QO_PtIsInRect(&c.p, &r), c.inside) << c.p;
        EXPECT_EQ(QO_PtOnRectLim(&c.p, &r), c.border) << c.p;
    }
    const POINT a{0, 0}, b{10, 0}, d{10, 10}, onH{5, 0}, off{5, 1};
    EXPECT_EQ(QO_PtPntOnSeg(&onH, &a, &b), 1);
    EXPECT_EQ(QO_PtPntOnSeg(&off, &a, &b), 0);
    EXPECT_EQ(QO_PtPntOnSeg(&d, &b, &d), 1);
    EXPECT_EQ(QO_PtPntOnSeg(&onH, &a, &d), 0) << "only horizontal and vertical segments";
}

TEST(GeometryRectangles, CombineAsTheAccumulatingOperationsDefine) {
    RECT acc{0, 0, 0, 0};
    const RECT a{0, 10, 10, 0}, b{5, 20, 30, 5}, dot{7, 7, 7, 7};
    QO_RcMaximize(&dot, &acc);
    EXPECT_EQ(acc, (RECT{0, 0, 0, 0})) << "a single point adds nothing";
    QO_RcMaximize(&a, &acc);
    EXPECT_EQ(acc, a) << "an empty accumulator takes the first rectangle";
    QO_RcMaximize(&b, &acc);
    EXPECT_EQ(acc, (RECT{0, 20, 30, 0}));

    RECT out;
    EXPECT_EQ(QO_Rc1InterRc2(&a, &b, &out), 1);
    EXPECT_EQ(out, (RECT{5, 10, 10, 5}));
    const RECT touching{10, 10, 20, 0};
    EXPECT_EQ(QO_Rc1InterRc2(&a, &touching, &out), 1);
    EXPECT_EQ(QO_RcIntersect(&a, &touching), 0) << "touching has no area";
    EXPECT_EQ(QO_RcIntersect(&a, &b), 1);
    EXPECT_EQ(QO_RcIntersect(&a, nullptr), 0);

    EXPECT_EQ(QO_RcRctCntRct(&acc, &a), 1);
    EXPECT_EQ(QO_RcRctCntRct(&a, &b), 0);
    EXPECT_EQ(QO_RcRctCntRct(nullptr, &a), 0);
    EXPECT_EQ(QO_RcRctCntRct(&a, nullptr), 1);

    RECT messy{10, 0, 0, 10};
    EXPECT_EQ(*QO_RcCorrect(&messy), a);
    POINT centre;
    const RECT odd{0, 10, 9, 0};
    QO_RcCenter(&odd, &centre);
    EXPECT_EQ(centre, (POINT{5, 5}));

    const POINT points[] = {{3, -1}, {-2, 4}, {0, 0}};
    RECT box;
    QO_RcRctPoints(3, points, &box);
    EXPECT_EQ(box, (RECT{-2, 4, 3, -1}));
    QO_RcRctPoints(0, points, &box);
    EXPECT_EQ(box, (RECT{0, 0, 0, 0}));
    RECT grown{0, 0, 0, 0};
    QO_RcMaximPnt(3, points, &grown);
    EXPECT_EQ(grown, (RECT{-2, 4, 3, -1}));

    RECT turned{0, 10, 20, 0};
    const POINT origin{0, 0};
    QO_RcRotate90(1, &origin, &turned);
    EXPECT_EQ(turned, (RECT{-10, 20, 0, 0}));
    RECT scaled{1, 2, 3, 0};
    const POINT shift{100, 0};
    QO_RcTransform(2.0, 1.5, 0, &shift, &scaled);
    EXPECT_EQ(scaled, (RECT{102, 3, 106, 0}));
    RECT inflated{0, 10, 10, 0};
    EXPECT_EQ(*QO_RcInflate(&inflated, 2), (RECT{-2, 12, 12, -2}));
    // Sides at the 32-bit limits stop there instead of wrapping round.
    RECT edge{INT32_MIN + 2, INT32_MAX - 1, INT32_MAX - 1, INT32_MIN + 2};
    EXPECT_EQ(*QO_RcInflate(&edge, 10), (RECT{INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN}));
    RECT shrunk{INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN};
    EXPECT_EQ(*QO_RcInflate(&shrunk, -1), (RECT{INT32_MIN + 1, INT32_MAX - 1, INT32_MAX - 1, INT32_MIN + 1}));
    const RECT flat{0, 5, 10, 5};
    EXPECT_EQ(QO_RcIsNull(&flat), 1);
    EXPECT_EQ(QO_RcIsNull(&a), 0);

    const POINT below{5, -5}, above{5, 15}, inside{5, 5};
    EXPECT_EQ(QO_RcRctCutSeg(&a, &above, &below), 1);
    EXPECT_EQ(QO_RcRctCutSeg(&a, &inside, &below), 0);
    const short small[4] = {-1, 2, 3, -4};
    QO_Rc16to32(small, &box);
    EXPECT_EQ(box, (RECT{-1, 2, 3, -4}));
}

TEST(GeometryVectors, SolveAndMeasure) {
    VECTOR x{3, 4}, y{1, 1}, out;
    EXPECT_EQ(QO_GeomSaxpy(2, &x, &y, &out), &x);
    EXPECT_DOUBLE_EQ(out.x, 7);
    EXPECT_DOUBLE_EQ(out.y, 9);
    EXPECT_DOUBLE_EQ(QO_GeomNorm(&x), 5);
    EXPECT_DOUBLE_EQ(QO_GeomPScal(&x, &y), 7);
    EXPECT_DOUBLE_EQ(QO_GeomPVect(&x, &y), -1);
    EXPECT_EQ(QO_GeomNVect(&x), 1);
    EXPECT_DOUBLE_EQ(x.x, 0.6);
    VECTOR zero{0, 0};
    EXPECT_EQ(QO_GeomNVect(&zero), 0);
    const VECTOR r1{2, 1}, r2{1, 3}, rhs{5, 10};
    EXPECT_EQ(QO_GeomSolu22(&r1, &r2, &rhs, &out), 1);
    EXPECT_DOUBLE_EQ(out.x, 1);
    EXPECT_DOUBLE_EQ(out.y, 3);
    EXPECT_EQ(QO_GeomSolu22(&r1, &r1, &rhs, &out), 0);
    POINT p;
    const VECTOR v{-2.7, 3.9};
    QO_GeomDPtoHP(&v, &p);
    EXPECT_EQ(p, (POINT{-2, 3}));
}

TEST(GeometrySegments, DistanceIntersectionAndPolygons) {
    const POINT a{0, 0}, b{10, 0};
    struct Case { POINT p; int distance; };
    const Case distances[] = {{{5, 3}, 3}, {{-3, 4}, 5}, {{13, -4}, 5}, {{5, 0}, 0}};
    for (const Case& c : distances) {
        int d = -2;
        EXPECT_EQ(QO_GeomDPtSeg(&a, &b, &c.p, &d), 1);
        EXPECT_EQ(d, c.distance) << c.p;
    }

    const POINT square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const POINT left{0, 5}, right{10, 5}, middle{5, 5}, outside{15, 5};
    EXPECT_EQ(QO_GeomPtInPg(4, square, &left), 1);
    EXPECT_EQ(QO_GeomPtInPg(4, square, &right), 0);
    EXPECT_EQ(QO_GeomPtInPg(4, square, &middle), 1);
    EXPECT_EQ(QO_GeomPtInPg(4, square, &outside), 0);
    EXPECT_EQ(QO_GeomPtInPg(2, square, &middle), 0);

    struct Meet { RECT s1, s2; int result; POINT at; };
    const Meet meets[] = {
        {{0, 0, 10, 10}, {0, 10, 10, 0}, 1, {5, 5}},
        {{0, 0, 10, 0}, {5, 0, 15, 0}, -1, {}},      // collinear overlap
        {{0, 0, 10, 0}, {0, 5, 10, 5}, 0, {}},       // parallel apart
        {{5, -5, 5, 5}, {0, 0, 10, 0}, 1, {5, 0}},   // vertical meets horizontal
        {{0, 0, 4, 4}, {6, 0, 10, 4}, 0, {}},        // disjoint ranges
        {{0, 3, 10, 3}, {4, -2, 4, 2}, 0, {}},       // vertical stopping short of horizontal
        {{0, 0, 0, 5}, {0, 5, 0, 9}, 1, {0, 5}},     // vertical end to end
    };
    for (const Meet& m : meets) {
        POINT at{-99, -99};
        EXPECT_EQ(QO_GeomIntSeg(&m.s1, &m.s2, &at), m.result) << m.s1 << " " << m.s2;
        if (m.result == 1) {
            EXPECT_EQ(at, m.at) << m.s1 << " " << m.s2;
        }
    }
}

TEST(GeometryArcs, ThroughThreePointsTurnCounterClockwise) {
    POINT points[3] = {{0, 0}, {10, 10}, {20, 0}};
    double bulge = 0;
    RECT arcBox, circleBox;
    EXPECT_EQ(QO_ArcCompute(points, &bulge, &arcBox, &circleBox), 0);
    EXPECT_EQ(points[0], (POINT{20, 0}));
    EXPECT_EQ(points[2], (POINT{0, 0}));
    EXPECT_NEAR(bulge, 1.0, 1e-12);
    EXPECT_EQ(arcBox, (RECT{0, 10, 20, 0}));
    EXPECT_EQ(circleBox, (RECT{0, 10, 20, -10}));

    const VECTOR start{20, 0}, end{0, 0};
    VECTOR centre;
    double radius;
    QO_ArcGetCenter(&start, &end, bulge, &radius, &centre);
    EXPECT_NEAR(centre.x, 10, 1e-9);
    EXPECT_NEAR(centre.y, 0, 1e-9);
    EXPECT_NEAR(radius, 10, 1e-9);
    POINT three[3];
    QO_ArcGet3Point(&points[0], &points[2], 1.0, three);
    EXPECT_EQ(three[1], (POINT{10, 10}));

    POINT aligned[3] = {{0, 0}, {5, 5}, {10, 10}};
    EXPECT_EQ(QO_ArcCompute(aligned, &bulge, &arcBox, &circleBox), -1);
    EXPECT_EQ(arcBox, (RECT{0, 10, 10, 0}));
    EXPECT_EQ(circleBox, arcBox);
    EXPECT_EQ(QO_DoArc(aligned, &circleBox, &arcBox), 1);
}

TEST(GeometryArcs, BoxesOfLongArcsAndHugeCircles) {
    // Three quarters of a turn from (10, 0) to (0, -10) about the origin.
    POINT start{10, 0}, end{0, -10};
    double bulge = std::tan(3 * M_PI / 2 / 4);
    RECT arcBox, circleBox;
    QO_ArcCalcRect(&start, &end, &bulge, &arcBox, &circleBox);
    // The crossings are computed in floating point and truncated: allow one unit.
    EXPECT_NEAR(arcBox.left, -10, 1);
    EXPECT_NEAR(arcBox.top, 10, 1);
    EXPECT_EQ(arcBox.right, 10);
    EXPECT_NEAR(arcBox.bottom, -10, 1);
    // A negative bulge runs the other way: ends exchanged, sign dropped.
    POINT s2{0, -10}, e2{10, 0};
    double negative = -bulge;
    QO_ArcCalcRect(&s2, &e2, &negative, &arcBox, &circleBox);
    EXPECT_EQ(s2, (POINT{10, 0}));
    EXPECT_GT(negative, 0);
    // A nearly straight arc has a circle too large for a box: the bulge becomes 0.
    POINT a{0, 0}, b{1000, 0};
    double flat = 1e-6;
    QO_ArcCalcRect(&a, &b, &flat, &arcBox, &circleBox);
    EXPECT_EQ(flat, 0);
    EXPECT_EQ(circleBox, arcBox);
}

TEST(GeometryArcs, DistanceInsideAndOutsideTheSweep) {
    const POINT start{20, 0}, end{0, 0};
    struct Case { double bulge; POINT p; int distance; };
    const Case cases[] = {
        {1.0, {10, 15}, 5},    // above the half circle
        {1.0, {10, 0}, 10},    // at the centre
        {1.0, {10, -15}, 18},  // below: outside the sweep, nearest end
        {-1.0, {10, -15}, 5},  // the clockwise half circle lies below
        {0.0, {10, 3}, 3},     // straight
    };
    for (const Case& c : cases) {
        int d = -2;
        EXPECT_EQ(QO_DPtArc(&start, c.bulge, &end, &c.p, &d), 1);
        EXPECT_EQ(d, c.distance) << "bulge " << c.bulge << " point " << c.p;
    }
}

} // namespace

TEST(GeometryPoints, MovesSaturateAtTheEndsOfTheRange) {
    POINT points[2] = {{INT32_MAX, INT32_MIN}, {-5, 5}};
    const POINT delta{16384, -16384};
    QO_PtTranslate(&delta, 2, points);
    EXPECT_EQ(points[0], (POINT{INT32_MAX, INT32_MIN}));
    EXPECT_EQ(points[1], (POINT{16379, -16379}));
    RECT r{INT32_MAX - 1, INT32_MIN + 1, 0, 0};
    QO_RcTranslate(&delta, &r);
    EXPECT_EQ(r, (RECT{INT32_MAX, INT32_MIN, 16384, -16384}));
}
