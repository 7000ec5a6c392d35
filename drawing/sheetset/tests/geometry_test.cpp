// The sheet's point and rectangle functions, where they differ from Toolbelt's and at the
// ends of the coordinate range.
#include <climits>

#include "sheetset_fixture.h"

TEST(PointsTest, QuarterTurnsWrapAndKeepTheCentre) {
    const POINT centre{10, 10};
    struct Case {
        int k;
        POINT expected;
    } cases[] = {{0, {15, 10}}, {1, {10, 15}}, {2, {5, 10}}, {3, {10, 5}}, {-1, {10, 5}}, {4, {15, 10}}, {-6, {5, 10}}};
    for (const Case& c : cases) {
        POINT p{15, 10};
        PT_Rotate90(c.k, &centre, 1, &p);
        EXPECT_EQ(p.x, c.expected.x) << c.k;
        EXPECT_EQ(p.y, c.expected.y) << c.k;
    }
    POINT untouched{1, 2};
    PT_Rotate90(1, nullptr, 1, &untouched);
    EXPECT_EQ(untouched.x, 1);
}

TEST(PointsTest, PointOnSegmentCountsEndsOfObliqueSegmentsOnly) {
    const POINT a{0, 0}, oblique{3, 4}, origin{0, 0};
    EXPECT_EQ(PT_PntOnSeg(&origin, &a, &oblique), 1);
    EXPECT_EQ(PT_PntOnSeg2(&origin, &a, &oblique, 0), 0);
    const POINT b{10, 0}, near{5, 2}, beyond{11, 0};
    EXPECT_EQ(PT_PntOnSeg2(&near, &a, &b, 2), 1);
    EXPECT_EQ(PT_PntOnSeg2(&near, &a, &b, -2), 1);
    EXPECT_EQ(PT_PntOnSeg2(&near, &a, &b, 1), 0);
    EXPECT_EQ(PT_PntOnSeg2(&beyond, &a, &b, 1000), 0);
    // Extreme tolerance and coordinates do not wrap.
    const POINT low{0, INT_MIN}, high{0, INT_MAX}, far{INT_MAX, 0};
    EXPECT_EQ(PT_PntOnSeg2(&far, &low, &high, INT_MIN), 1);
    EXPECT_EQ(PT_PntOnSeg2(&far, &low, &high, INT_MAX - 1), 0);
}

TEST(RectanglesTest, CentreRoundsDownAndInflationFillsAnotherRectangle) {
    const RECT r{-3, 0, 0, -1};
    POINT c{};
    RC_Center(&r, &c);
    EXPECT_EQ(c.x, -2);
    EXPECT_EQ(c.y, -1);
    const RECT extreme{INT_MAX, INT_MAX, INT_MAX, INT_MAX};
    RC_Center(&extreme, &c);
    EXPECT_EQ(c.x, INT_MAX);
    RECT out{};
    RC_Inflate(5, &r, &out);
    EXPECT_EQ(out.left, -8);
    EXPECT_EQ(out.top, 5);
    EXPECT_EQ(out.right, 5);
    EXPECT_EQ(out.bottom, -6);
}

TEST(RectanglesTest, UnionIntersectionAndCornersFollowTheYUpRules) {
    const RECT a{0, 10, 10, 0}, b{10, 10, 20, 0};
    EXPECT_EQ(RC_Intersect(&a, &b), 0);
    RECT acc{};
    RC_Maximize(&a, &acc);
    EXPECT_EQ(acc.right, 10);
    const RECT dot{5, 5, 5, 5};
    RC_Maximize(&dot, &acc);
    EXPECT_EQ(acc.left, 0);
    const POINT topLeft{0, 10};
    EXPECT_EQ(PT_OnRectLim(&topLeft, &a), 4);
    RECT bounds{1, 1, 1, 1};
    RC_RctPoints(0, &topLeft, &bounds);
    EXPECT_EQ(bounds.left | bounds.top | bounds.right | bounds.bottom, 0);
    RECT kept{1, 1, 1, 1};
    RC_RctPoints(0, nullptr, &kept);
    EXPECT_EQ(kept.left, 1);
}

TEST(RectanglesTest, PrintsFormatTheirLines) {
    const POINT p{-5, 7};
    const RECT r{1, 4, 3, 2};
    const std::string lines = tracesOf([&] {
        PT_Print("origine", &p);
        RC_Print("zone", &r);
        RC_Print("vide", nullptr);
    });
    EXPECT_NE(lines.find("origine : x=-5  y=7"), std::string::npos);
    EXPECT_NE(lines.find("zone :    1     3     2     4"), std::string::npos);
    EXPECT_NE(lines.find("vide : (RECT)NULL"), std::string::npos);
}
