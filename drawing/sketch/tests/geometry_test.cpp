// Quarter-turn transformations, their composition, and the transformation exports.
#include "geometry.h"
#include "selection.h"
#include "sketch_fixture.h"

using namespace sketch;

TEST(QuarterTurns, PointsFollowScaleTurnAndTranslation) {
    struct Case { double xs, ys; short angle; LONG dx, dy; POINT in, out; int ok; };
    const Case cases[] = {
        {1, 1, 900, 10, 0, {5, 0}, {10, 5}, 1},
        {1, 1, -900, 0, 0, {5, 0}, {0, -5}, 1},
        {1, 1, 2700, 0, 0, {5, 0}, {0, -5}, 1},
        {1, 1, 450, 0, 0, {5, 0}, {5, 0}, 0},
        {2, 3, 0, 1, 1, {5, 5}, {11, 16}, 1},
        {-1, 1, 1800, 0, 0, {5, 7}, {5, -7}, 1},
    };
    for (const Case& c : cases) {
        EgTransform t{c.xs, c.ys, c.angle, c.dx, c.dy};
        POINT p = c.in;
        EXPECT_EQ(IG_TransfPoints(&t, 1, &p), c.ok) << c.angle;
        EXPECT_EQ(p.x, c.out.x) << c.angle;
        EXPECT_EQ(p.y, c.out.y) << c.angle;
        if (c.ok) {
            EXPECT_EQ(IG_TransfInvPoints(&t, 1, &p), 1);
            EXPECT_EQ(p.x, c.in.x);
            EXPECT_EQ(p.y, c.in.y);
        }
    }
}

TEST(QuarterTurns, RoundingRightAnglesAndComposition) {
    EXPECT_EQ(IG_NearestInt(2.5), 3);
    EXPECT_EQ(IG_NearestInt(-2.5), -3);
    EXPECT_EQ(IG_NearestInt(2.4999), 2);
    int c = 9, s = 9;
    EXPECT_EQ(IG_TransfRightAngle(901, &c, &s), 1);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(IG_TransfRightAngle(903, &c, &s), 0);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(s, 0);

    // Composing then applying equals applying one after the other.
    EgTransform first{2, 1, 900, 10, 20}, second{1, 3, 900, -5, 7}, both;
    ASSERT_EQ(IG_TransfCompose(&first, &second, &both), 1);
    POINT direct{3, 4}, composed{3, 4};
    IG_TransfPoints(&first, 1, &direct);
    IG_TransfPoints(&second, 1, &direct);
    IG_TransfPoints(&both, 1, &composed);
    EXPECT_EQ(composed.x, direct.x);
    EXPECT_EQ(composed.y, direct.y);
    EgTransform oblique{1, 1, 450, 0, 0};
    EXPECT_EQ(IG_TransfCompose(&first, &oblique, &both), 0);
}

TEST_F(DrawingTest, RotatingTheSelectionFourTimesBringsItBack) {
    POINT points[3] = {{100, 100}, {400, 100}, {400, 300}};
    DWORD pgn = IG_PgnCreate(drawing, header(), 3, points, nullptr);
    POINT ends[2] = {{-50, 20}, {70, 90}};
    DWORD seg = IG_SegCreate(drawing, header(), ends);
    IG_ListSelPutObj(drawing, header(), pgn, nullptr);
    IG_ListSelPutObj(drawing, header(), seg, nullptr);
    POINT centre{1000, 1000};
    EXPECT_EQ(EG_Rotate90SelectObject(drawing, nullptr, &centre), 1);
    RECT turned = rectOf(pgn);
    EXPECT_EQ(turned.left, 1700);
    EXPECT_EQ(turned.bottom, 100);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(EG_Rotate90SelectObject(drawing, nullptr, &centre), 1);
    std::vector<POINT> back;
    ASSERT_TRUE(readVertices(drawing, pgn, back));
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back[i].x, points[i].x);
        EXPECT_EQ(back[i].y, points[i].y);
    }
    std::vector<BYTE> image = record(seg);
    EXPECT_EQ(getPoint(image.data() + kSegPoint1).x, -50);
    EXPECT_EQ(EG_IsModify(drawing), 1);
}

TEST_F(DrawingTest, ResizingTheSelectionScalesAboutTheFixedPoint) {
    POINT corners[2] = {{10, 20}, {30, 50}};
    DWORD rect = IG_PgnCreate(drawing, header(), 2, corners, nullptr);
    IG_ListSelPutObj(drawing, header(), rect, nullptr);
    EXPECT_EQ(EG_ResizeSelectObject(drawing, nullptr, nullptr, 2.0), 1);
    RECT r = rectOf(rect);
    EXPECT_EQ(r.left, 20);
    EXPECT_EQ(r.top, 100);
    EXPECT_EQ(r.right, 60);
    EXPECT_EQ(r.bottom, 40);
    EXPECT_EQ(getRect(header() + hdr::kSelectRect).top, 100);

    // With the work-area constraint, a move that would leave the area is refused whole.
    header()[hdr::kWorkConstraint] = 1;
    POINT pivot{0, 0};
    EXPECT_EQ(EG_ResizeSelectObject(drawing, nullptr, &pivot, 1000.0), 0);
    EXPECT_EQ(rectOf(rect).top, 100);
}

TEST_F(DrawingTest, TransformObjectMovesOrCopies) {
    RECT box{0, 100, 200, 0};
    DWORD ell = IG_EllCreate(drawing, header(), &box);
    DWORD copy = EG_TransformObject(drawing, nullptr, ell, 1, 1, 0, 0, 0, TRUE);
    ASSERT_NE(copy, 0u);
    EXPECT_NE(copy, ell);
    EXPECT_FALSE(isSelected(record(copy).data()));
    EXPECT_EQ(rectOf(copy).right, 200);
    EXPECT_EQ(EG_TransformObject(drawing, nullptr, ell, 1, 1, 900, 0, 0, FALSE), ell);
    RECT turned = rectOf(ell);
    EXPECT_EQ(turned.left, -100);
    EXPECT_EQ(turned.top, 200);
    // An ellipse keeps its rectangle under another angle; a segment refuses it.
    EXPECT_EQ(EG_TransformObject(drawing, nullptr, ell, 1, 1, 450, 0, 0, FALSE), ell);
    EXPECT_EQ(rectOf(ell).left, -100);
    POINT ends[2] = {{0, 0}, {10, 10}};
    DWORD seg = IG_SegCreate(drawing, header(), ends);
    std::string traces =
        tracesOf([&] { EXPECT_EQ(EG_TransformObject(drawing, nullptr, seg, 1, 1, 450, 0, 0, FALSE), 0u); });
    EXPECT_NE(traces.find("Err. EG_TransformObject\n"), std::string::npos);
    EXPECT_EQ(rectOf(seg).right, 10);
}

TEST_F(DrawingTest, TransformSelectionModes) {
    POINT ends[2] = {{0, 0}, {100, 100}};
    DWORD seg = IG_SegCreate(drawing, header(), ends);
    IG_ListSelPutObj(drawing, header(), seg, nullptr);
    std::string traces = tracesOf([&] { EXPECT_EQ(EG_TransformSelectObject(drawing, nullptr, 1, 1, 0, 5, 5, 3), 0); });
    EXPECT_NE(traces.find("Mauvais mode\n"), std::string::npos);
    EXPECT_EQ(DM_RECNbr(drawing, kSeg), 1);
    EXPECT_EQ(EG_TransformSelectObject(drawing, nullptr, 1, 1, 0, 10, 0, 0), 1);
    EXPECT_EQ(rectOf(seg).left, 10);
    EXPECT_EQ(EG_TransformSelectObject(drawing, nullptr, 1, 1, 0, 0, 500, 1), 1);
    std::vector<DWORD> selected;
    selectedObjects(drawing, selected);
    EXPECT_EQ(selected, std::vector<DWORD>{seg}) << "mode 1 keeps the selection";
    EXPECT_EQ(EG_TransformSelectObject(drawing, nullptr, 1, 1, 0, 0, 1000, 2), 1);
    selectedObjects(drawing, selected);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_NE(selected[0], seg) << "mode 2 selects the copies";
    EXPECT_EQ(DM_RECNbr(drawing, kSeg), 3);
}
