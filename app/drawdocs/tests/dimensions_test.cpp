// The dimension tool on real drawings: the group it makes, the value text with its
// rotation, the arrowheads inward or outward, angular values, and the ghosts' limits.
#include "drawdocs/shape_ghosts.h"
#include "drawing_fixture.h"

#include <string>

namespace {

class Dimensions : public DrawingTest {
protected:
    CPointArray Table(std::initializer_list<POINT> points) {
        CPointArray table;
        for (POINT p : points)
            table.Add(p.x, p.y);
        return table;
    }
    // The dimension's group: the drawing holds it and the attribute text of its value.
    DWORD Group() {
        EXPECT_EQ(Objects(), 2);
        DWORD group = 0;
        for (DWORD id = 0; (id = EG_GetNextObject(document.GetSketch(), DWORD(-1), id)) != 0;)
            if (IsUnnamedSymbol(document.GetSketch(), id))
                group = id;
        EXPECT_NE(group, 0u);
        return group;
    }
    std::string Value(DWORD group, const char* name) {
        char text[64] = {};
        EG_GetTexteAttribut(document.GetSketch(), group, name, text, sizeof text);
        return text;
    }
    short Rotation(DWORD group, const char* name) {
        const DWORD text = EG_LocateAttribute(document.GetSketch(), group, name);
        DWORD style = 0;
        BYTE colour = 0;
        LONG height = 0;
        float expansion = 0;
        short angle = -1;
        EG_GetTextAttributes(document.GetSketch(), text, &style, &colour, &height, &expansion, &angle);
        return angle;
    }
    RECT Extent(DWORD id) {
        RECT r{};
        EG_GetRectObject(document.GetSketch(), id, FALSE, &r);
        return r;
    }
};

TEST_F(Dimensions, AHorizontalDimensionIsOneGroupWithItsValue) {
    document.SetArrowAttributes(2, 100);
    CPointArray table = Table({{0, 0}, {2000, 0}});
    CPointArray area;
    EXPECT_TRUE(document.CreateHorizontalDimension(500, &table, &area));
    EXPECT_EQ(table.GetSize(), 4) << "the dimension line's ends are appended";
    EXPECT_EQ(table.GetData()[2].y, 500);
    const DWORD group = Group();
    EXPECT_EQ(Value(group, "AttDim"), "200");
    EXPECT_EQ(Rotation(group, "AttDim"), 0);
    // The extension lines pass the dimension line by half an arrow size; the heads point
    // inwards, so nothing passes the measured points sideways.
    const RECT r = Extent(group);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.right, 2000);
    EXPECT_EQ(r.bottom, 0);
    EXPECT_GE(r.top, 550);
    EXPECT_EQ(document.GetArrowKind(), 2) << "the user's arrow kind is given back";
    char text[256] = {};
    document.GetUndoString(text);
    EXPECT_STREQ(text, "cr\xE9" "ation");
    EXPECT_TRUE(document.Undo(nullptr));
    EXPECT_EQ(Objects(), 0) << "the whole dimension is one undo step";
}

TEST_F(Dimensions, AShortDimensionPointsItsHeadsOutwards) {
    CPointArray table = Table({{0, 0}, {250, 0}});
    EXPECT_TRUE(document.CreateHorizontalDimension(500, &table, nullptr));
    const RECT r = Extent(Group());
    // The wings at the start lie at -100 less a trace of the sine of a half turn, which
    // the rounding (0.5 added, truncated toward zero) makes -99.
    EXPECT_EQ(r.left, -99);
    EXPECT_EQ(r.right, 350);
}

TEST_F(Dimensions, TheValueTakesTheFactorAndOneDecimal) {
    struct Case {
        LONG length;
        float factor;
        const char* text;
    } cases[] = {{1255, 1.0f, "125.5"}, {1250, 1.0f, "125"}, {1255, 0.5f, "62.8"}, {7, 1.0f, "0.7"}};
    for (const Case& c : cases) {
        EG_EmptySelection(document.GetSketch(), nullptr);
        for (DWORD id; (id = EG_GetNextObject(document.GetSketch(), DWORD(-1), 0)) != 0;)
            EG_DestroyObject(document.GetSketch(), id);
        document.SetCotesFactor(c.factor);
        CPointArray table = Table({{0, 0}, {c.length, 0}});
        document.CreateHorizontalDimension(300, &table, nullptr);
        EXPECT_EQ(Value(Group(), "AttDim"), c.text) << c.length << " x " << c.factor;
    }
}

TEST_F(Dimensions, TheTextNeverReadsUpsideDown) {
    struct Case {
        POINT p0, p1, through;
        short rotation;
    } cases[] = {
        {{0, 0}, {0, 1500}, {-500, 0}, 90},
        {{0, 1500}, {0, 0}, {-500, 0}, 90},
        {{0, 0}, {1000, -1000}, {0, 0}, 315},
        {{1000, 0}, {0, 0}, {0, 300}, 0},
    };
    for (const Case& c : cases) {
        EG_EmptySelection(document.GetSketch(), nullptr);
        for (DWORD id; (id = EG_GetNextObject(document.GetSketch(), DWORD(-1), 0)) != 0;)
            EG_DestroyObject(document.GetSketch(), id);
        CPointArray table = Table({c.p0, c.p1});
        EXPECT_TRUE(document.CreateObliqueDimension(c.through, &table, nullptr));
        const short angle = Rotation(Group(), "AttDim");
        EXPECT_TRUE(angle == c.rotation || angle == c.rotation * 10)
            << c.p1.x << "," << c.p1.y << " gives " << angle;
    }
}

TEST_F(Dimensions, AnAngularDimensionMeasuresTheSideTheRadiusPointIsOn) {
    struct Case {
        POINT p1, p2, radius;
        const char* text;
    } cases[] = {
        {{1000, 0}, {0, 1000}, {500, 500}, "90\xB0"},
        {{1000, 0}, {0, 1000}, {-500, -500}, "270\xB0"},
        {{-98480, 17364}, {-98480, -17364}, {-5000, 0}, "20\xB0"}, // just past 170 and -170 degrees
    };
    for (const Case& c : cases) {
        EG_EmptySelection(document.GetSketch(), nullptr);
        for (DWORD id; (id = EG_GetNextObject(document.GetSketch(), DWORD(-1), 0)) != 0;)
            EG_DestroyObject(document.GetSketch(), id);
        CPointArray table = Table({{0, 0}, c.p1, c.p2});
        EXPECT_TRUE(document.CreateAngularDimension(c.radius, &table, nullptr));
        EXPECT_EQ(Value(Group(), "Att"), c.text) << c.text;
        EXPECT_EQ(document.GetArrowKind(), 0);
    }
}

TEST_F(Dimensions, AnAngularArcLeavingTheWorkRectangleCreatesNothing) {
    CPointArray table = Table({{14900, 0}, {15000, 0}, {14900, 100}});
    EXPECT_TRUE(document.CreateAngularDimension(POINT{14900 - 2000, -2000}, &table, nullptr));
    EXPECT_EQ(Objects(), 0);
    EXPECT_FALSE(document.CanUndo());
}

TEST_F(Dimensions, TheHorizontalGhostStopsAtTheDimensionLimits) {
    SetROP2(canvas.dc(), R2_NOTXORPEN);
    RECT work{-1000, 1000, 1000, -1000};
    ASSERT_TRUE(document.SetRectWork(&work));
    CPointArray table = Table({{-500, 0}, {500, 0}});
    int state = 2;
    MoveTo(0, 900); // the limit: the work rectangle's top less the arrow size
    document.CotesHorzGhost(canvas.dc(), &table, &state);
    const auto atLimit = canvas.Pixels();
    document.CotesHorzGhost(canvas.dc(), &table, &state);
    MoveTo(0, 5000);
    document.CotesHorzGhost(canvas.dc(), &table, &state);
    EXPECT_EQ(canvas.Pixels(), atLimit);

    RECT limits{};
    document.GetDimensionLimits(&limits);
    EXPECT_EQ(limits.left, -900);
    EXPECT_EQ(limits.top, 900);
    EXPECT_EQ(limits.right, 900);
    EXPECT_EQ(limits.bottom, -900);
}

} // namespace
