// The shape tools: every ghost drawn twice leaves the canvas as it was, the incremental
// protocol of the point-collecting tools, and the shapes, lines, arcs and arrowheads they
// create on real drawings.
#include "drawdocs/shape_ghosts.h"
#include "drawing_fixture.h"

#include <functional>

namespace {

constexpr LONG kControl = 8;

class ShapeTools : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        SetROP2(canvas.dc(), R2_NOTXORPEN); // the mix mode the monitor gives its feedback
    }
    CPointArray Table(std::initializer_list<POINT> points) {
        CPointArray table;
        for (POINT p : points)
            table.Add(p.x, p.y);
        return table;
    }
    RECT Extent(WORD drawing, DWORD id) {
        RECT r{};
        EG_GetRectObject(drawing, id, FALSE, &r);
        return r;
    }
};

TEST_F(ShapeTools, EveryGhostDrawnTwiceLeavesTheCanvasAsItWas) {
    AddRectangle(RECT{-300, 300, 300, -300});
    document.BuildCornerGhost();
    CPointArray two = Table({{-500, -400}, {600, 100}});
    CPointArray three = Table({{-500, -400}, {600, 100}, {0, 800}});
    CPointArray one = Table({{100, 100}});
    POINT lastValid{100, 900};
    int state = 0;
    const RECT oldFrame{-300, 300, 300, -300};
    const RECT newFrame{-300, 300, 700, -300};
    const POINT fixed{-300, -300};
    struct Ghost {
        const char* name;
        std::function<void()> draw;
    } ghosts[] = {
        {"marks", [&] { DrawPointMarks(canvas.dc(), three.GetData(), 3); }},
        {"rectangle", [&] { document.DrawRectangleGhost(canvas.dc()); }},
        {"ellipse", [&] { document.DrawEllipseGhost(canvas.dc()); }},
        {"circle", [&] { state = 1, document.DrawCircleGhost(canvas.dc(), &one, &state); }},
        {"arc", [&] { state = 2, document.DrawArcGhost(canvas.dc(), &two, &state, &lastValid); }},
        {"polyline", [&] { state = 3, document.DrawPolylineGhost(canvas.dc(), &three, &state); }},
        {"polygon", [&] { state = 3, document.DrawPolygonGhost(canvas.dc(), &three, &state); }},
        {"text", [&] { document.DrawTextGhost(canvas.dc(), "Texte"); }},
        {"small cross", [&] { document.CrossRetCursor(canvas.dc(), 0); }},
        {"cross-hair", [&] { document.CrossRetCursor(canvas.dc(), 1); }},
        {"horizontal dimension", [&] { state = 2, document.CotesHorzGhost(canvas.dc(), &two, &state); }},
        {"vertical dimension", [&] { state = 2, document.CotesVertGhost(canvas.dc(), &two, &state); }},
        {"oblique dimension", [&] { state = 2, document.CotesOblqGhost(canvas.dc(), &two, &state, &lastValid); }},
        {"angular dimension", [&] { state = 3, document.CotesAnglGhost(canvas.dc(), &three, &state); }},
        {"resize, proportional", [&] { document.DrawResizeGhost(canvas.dc(), FALSE, &fixed, &oldFrame, &newFrame); }},
        {"resize, free", [&] { document.DrawResizeGhost(canvas.dc(), TRUE, &fixed, &oldFrame, &newFrame); }},
    };
    Press(-200, -100);
    MoveTo(400, 700);
    const auto blank = canvas.Pixels();
    for (const Ghost& ghost : ghosts) {
        ghost.draw();
        EXPECT_NE(canvas.Pixels(), blank) << ghost.name << " draws something";
        ghost.draw();
        EXPECT_EQ(canvas.Pixels(), blank) << ghost.name << " is erased by its second drawing";
    }
}

TEST_F(ShapeTools, TheControlBitMakesTheRectangleSquare) {
    struct Case {
        POINT current, corner;
    } cases[] = {{{50, -20}, {20, -20}}, {{-50, 20}, {-20, 20}}, {{10, 40}, {10, 10}}, {{0, -30}, {0, 0}}};
    for (const Case& c : cases) {
        Press(0, 0);
        MoveTo(c.current.x, c.current.y, kControl);
        document.DrawRectangleGhost(canvas.dc());
        EXPECT_EQ(MO_GetPointCourant().x, c.corner.x) << c.current.x << "," << c.current.y;
        EXPECT_EQ(MO_GetPointCourant().y, c.corner.y) << c.current.x << "," << c.current.y;
    }
    EXPECT_EQ(Message(), "Largeur : 0, hauteur : 0");
}

TEST_F(ShapeTools, TheCircleNeverPassesTheNearestSideOfTheWorkRectangle) {
    RECT work{-1000, 1000, 1000, -1000};
    ASSERT_TRUE(document.SetRectWork(&work));
    CPointArray table = Table({{1000 - 30, 0}});
    int state = 0;
    MoveTo(0, 0);
    document.DrawCircleGhost(canvas.dc(), &table, &state);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(MO_GetPointCourant().x, 1000 - 30) << "the pointer starts on the centre";
    MoveTo(-5000, 2000);
    document.DrawCircleGhost(canvas.dc(), &table, &state);
    EXPECT_EQ(Message(), "Rayon : 30");
    // The table emptied: the centre mark is drawn again, and the flag cleared.
    const auto before = canvas.Pixels();
    table.PopPoint();
    document.DrawCircleGhost(canvas.dc(), &table, &state);
    EXPECT_EQ(state, 0);
    EXPECT_NE(canvas.Pixels(), before);
}

TEST_F(ShapeTools, APolylineTakenBackPointByPointLeavesNothing) {
    const auto blank = canvas.Pixels();
    CPointArray table;
    int state = 0;
    auto ghost = [&] { document.DrawPolylineGhost(canvas.dc(), &table, &state); };
    table.Add(0, 0);
    ghost(); // the mark of the first point
    MoveTo(500, 200);
    ghost(); // the band to the pointer
    table.Add(500, 200);
    ghost(); // the mark; the band becomes the first segment
    MoveTo(800, -300);
    ghost(); // the band from the second point
    table.Add(800, -300);
    ghost();
    MoveTo(900, 900);
    ghost();
    EXPECT_EQ(state, 3);
    table.PopPoint();
    ghost(); // removes the band, the mark and the segment of the third point
    EXPECT_EQ(state, 2);
    ghost(); // the band from the second point to the pointer at the next equal count
    table.PopPoint();
    ghost();
    ghost();
    table.PopPoint();
    ghost();
    EXPECT_EQ(state, 0);
    EXPECT_EQ(canvas.Pixels(), blank);
}

TEST_F(ShapeTools, APolygonTakenBackPointByPointLeavesNothing) {
    const auto blank = canvas.Pixels();
    CPointArray table;
    int state = 0;
    auto ghost = [&] { document.DrawPolygonGhost(canvas.dc(), &table, &state); };
    const POINT clicks[] = {{0, 0}, {500, 200}, {800, -300}};
    for (POINT click : clicks) {
        MoveTo(click.x, click.y);
        ghost(); // the bands at the click (the first time: nothing, the table is empty)
        table.Add(click.x, click.y);
        ghost();
    }
    MoveTo(-200, 700);
    ghost();
    for (int i = 0; i < 3; ++i) {
        table.PopPoint();
        ghost();
        if (table.GetSize() > 0)
            ghost();
    }
    EXPECT_EQ(state, 0);
    EXPECT_EQ(canvas.Pixels(), blank);
}

TEST_F(ShapeTools, ShapesAreRefusedOnDegenerateInput) {
    CPointArray area;
    const RECT flat{0, 100, 0, 0};
    EXPECT_FALSE(document.CreateRectangle(&flat, &area));
    EXPECT_FALSE(document.CreateEllipse(&flat, &area));
    const POINT centre{0, 0};
    EXPECT_FALSE(document.CreateCircle(&centre, 0, &area));
    CPointArray aligned = Table({{0, 0}, {10, 10}, {20, 20}});
    EXPECT_FALSE(document.CreatePolygon(&aligned, &area));
    EXPECT_FALSE(document.CreateArc(&aligned, &area));
    EXPECT_EQ(Objects(), 0);
    EXPECT_FALSE(document.CanUndo());
    CPointArray polygon = Table({{0, 0}, {10, 10}, {20, 21}});
    EXPECT_TRUE(document.CreatePolygon(&polygon, &area));
    EXPECT_EQ(Objects(), 1);
    EXPECT_EQ(area.GetSize(), 2);
}

TEST_F(ShapeTools, AlignmentIsTestedInExactIntegerArithmetic) {
    struct Case {
        std::vector<POINT> points;
        BOOL aligned;
    } cases[] = {
        {{{0, 0}, {5, 5}}, TRUE},
        {{{7, 0}, {7, 9}, {7, -100000}}, TRUE},
        {{{7, 0}, {7, 9}, {8, 3}}, FALSE},
        {{{0, 4}, {9, 4}, {-3, 4}}, TRUE},
        {{{0, 0}, {2000000, 2000001}, {4000000, 4000002}}, TRUE},
        {{{0, 0}, {2000000, 2000001}, {4000000, 4000003}}, FALSE},
    };
    for (const Case& c : cases) {
        CPointArray table;
        for (POINT p : c.points)
            table.Add(p.x, p.y);
        EXPECT_EQ(ArePointsAligned(&table), c.aligned) << c.points.size();
    }
}

TEST_F(ShapeTools, AnArcGoesFromTheFirstClickThroughTheThirdToTheSecond) {
    CPointArray table = Table({{0, 0}, {100, 0}, {50, 50}});
    EXPECT_TRUE(document.CreateArc(&table, nullptr));
    const DWORD arc = EG_GetNextObject(document.GetSketch(), DWORD(-1), 0);
    ASSERT_NE(arc, 0u);
    EXPECT_EQ(EG_GetObjectType(arc) & 0xFFFF, 7);
    const RECT r = Extent(document.GetSketch(), arc);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.right, 100);
    EXPECT_EQ(r.top, 50) << "the half circle above the chord";
    EXPECT_EQ(r.bottom, 0);
}

TEST_F(ShapeTools, ASegmentWithArrowsAtBothEndsIsOneGroupOfFiveSegments) {
    document.SetArrowAttributes(3, 100);
    CPointArray table = Table({{0, 0}, {1000, 0}});
    CPointArray area;
    EXPECT_TRUE(document.CreateSegment(&table, &area));
    ASSERT_EQ(Objects(), 1);
    const DWORD group = EG_GetNextObject(document.GetSketch(), DWORD(-1), 0);
    EXPECT_TRUE(IsUnnamedSymbol(document.GetSketch(), group));
    // One undo takes the whole shape away.
    document.Undo(nullptr);
    EXPECT_EQ(Objects(), 0);
    document.Undo(nullptr);
    ASSERT_EQ(Objects(), 1);
    EG_SelectObject(document.GetSketch(), nullptr, EG_GetNextObject(document.GetSketch(), DWORD(-1), 0));
    EXPECT_TRUE(document.UngroupSelection(nullptr));
    EXPECT_EQ(Objects(), 5);
    for (DWORD id = 0; (id = EG_GetNextObject(document.GetSketch(), DWORD(-1), id)) != 0;)
        EXPECT_EQ(EG_GetObjectType(id) & 0xFFFF, 4);

    CDocSketch plain;
    char title[64] = {};
    RECT work{};
    plain.New(&work, title);
    CPointArray line = Table({{0, 0}, {1000, 0}});
    EXPECT_TRUE(plain.CreateSegment(&line, nullptr));
    const DWORD segment = EG_GetNextObject(plain.GetSketch(), DWORD(-1), 0);
    EXPECT_EQ(EG_GetObjectType(segment) & 0xFFFF, 4) << "without arrows: one plain segment";
    EXPECT_EQ(EG_GetNextObject(plain.GetSketch(), DWORD(-1), segment), 0u);
}

TEST_F(ShapeTools, ArrowWingsAreRoundedByAddingAHalfAndTruncating) {
    struct Case {
        LONG kind;
        RECT wings;
    } cases[] = {
        {7, {1000, 50, 1100, -49}}, // pointing away from the segment
        {3, {901, 50, 1000, -49}},  // t(-100) = -99
        {6, {901, 50, 1000, -49}},  // filled: one triangle
    };
    for (const Case& c : cases) {
        document.SetArrowAttributes(c.kind, 100);
        WORD drawing = EG_InitSketch();
        document.AddArrowTowards(drawing, 0, 0, 1000, 0);
        RECT all{};
        EG_RetrieveRectEncombre(drawing, &all);
        EXPECT_EQ(all.left, c.wings.left) << c.kind;
        EXPECT_EQ(all.top, c.wings.top) << c.kind;
        EXPECT_EQ(all.right, c.wings.right) << c.kind;
        EXPECT_EQ(all.bottom, c.wings.bottom) << c.kind;
        const DWORD first = EG_GetNextObject(drawing, DWORD(-1), 0);
        EXPECT_EQ(EG_GetObjectType(first) & 0xFFFF, c.kind == 6 ? 6 : 4) << c.kind;
        EG_FreeSketch(drawing);
    }
}

TEST_F(ShapeTools, TheTextGhostNarrowsTheClipRectangleUntilTheTextIsMade) {
    MoveTo(0, 0);
    document.DrawTextGhost(canvas.dc(), "Texte");
    EXPECT_LT(document.GetDocClipRect().right, 15000);
    const POINT at{100, 100};
    CPointArray area;
    EXPECT_TRUE(document.CreateText("Texte", &at, &area));
    EXPECT_EQ(document.GetDocClipRect().right, 32700);
    EXPECT_TRUE(document.IsTextSelected());
}

} // namespace
