// The select, resize and ghost-drag gestures on a drawing-engine document, with the
// pointer moved through a real monitor: the states they leave, and that each figure drawn
// a second time leaves the canvas as it was.
#include "drawing_fixture.h"

#include "framework/trace.h"

namespace {

constexpr LONG kShift = 4;
constexpr LONG kControl = 8;

using GestureTest = DrawingTest;

HCURSOR CurrentCursor() {
    HCURSOR cursor = MO_ChangeCurseur(nullptr);
    MO_ChangeCurseur(cursor);
    return cursor;
}

TEST_F(GestureTest, ARubberBandIsRemovedByTheRelease) {
    const auto blank = canvas.Pixels();
    int state = 7;
    document.SelectInit(canvas.dc(), &state, 0);
    EXPECT_EQ(state, 0);
    Press(-300, 200);
    document.SelectDown(canvas.dc(), &state, 0);
    EXPECT_EQ(state, 1);
    MoveTo(400, -500);
    document.SelectGhost(canvas.dc(), &state, 0);
    MoveTo(600, -700);
    document.SelectGhost(canvas.dc(), &state, 0);
    EXPECT_EQ(state, 1);
    EXPECT_NE(canvas.Pixels(), blank);
    Release(kShift);
    document.SelectUp(canvas.dc(), &state, 0);
    EXPECT_EQ(state, 3) << "released with Shift";
    EXPECT_EQ(canvas.Pixels(), blank);
    EXPECT_EQ(GetROP2(canvas.dc()), R2_COPYPEN) << "the caller's raster operation is given back";
}

TEST_F(GestureTest, APressAndReleaseWithoutMotionLeavesAZeroRectangleState) {
    const auto blank = canvas.Pixels();
    int state = 0;
    Press(100, 100);
    document.SelectDown(canvas.dc(), &state, 0);
    Release();
    document.SelectUp(canvas.dc(), &state, 0);
    EXPECT_EQ(state, 2);
    EXPECT_EQ(canvas.Pixels(), blank);
}

TEST_F(GestureTest, AFirstMoveOnAnUnselectedObjectStartsARubberBand) {
    AddRectangle(RECT{-200, 200, 200, -200}, FALSE);
    int state = 0;
    Press(-200, 0);
    document.SelectDown(canvas.dc(), &state, 0);
    MoveTo(-100, 0);
    document.SelectGhost(canvas.dc(), &state, 0);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(document.GetGhost(), 0);
}

TEST_F(GestureTest, ADragOfTheSelectionShowsItsGhostCursorAndDistances) {
    AddRectangle(RECT{-200, 200, 200, -200});
    const auto blank = canvas.Pixels();
    int state = 0;
    document.SelectInit(canvas.dc(), &state, 0);
    HCURSOR before = LoadCursor(nullptr, IDC_CROSS);
    MO_ChangeCurseur(before);
    Press(-200, 0);
    document.SelectDown(canvas.dc(), &state, 0);
    MoveTo(-100, 30);
    document.SelectGhost(canvas.dc(), &state, 0);
    ASSERT_EQ(state, 4) << "the first move started on a selected object";
    EXPECT_NE(document.GetGhost(), 0);
    EXPECT_EQ(MO_GetAjustementGrille(), 1);
    EXPECT_EQ(Message(), "D\xE9placer : dx = 100, dy = 30");
    EXPECT_EQ(CurrentCursor(),
              LoadCursor(AfxGetResourceHandle(), "docbas_move"));
    // The whole ghost stays in the work rectangle: the clip rectangle is narrowed by its extent.
    EXPECT_EQ(document.GetDocClipRect().left, -15000 + 0);
    EXPECT_EQ(document.GetDocClipRect().right, 15000 - 400);

    MoveTo(300, -50, kControl);
    document.SelectGhost(canvas.dc(), &state, 0);
    EXPECT_EQ(Message(), "Copier : dx = 500, dy = 50");
    EXPECT_NE(canvas.Pixels(), blank);

    Release(kControl);
    document.SelectUp(canvas.dc(), &state, 0);
    EXPECT_EQ(state, 6) << "released with Control: a copy";
    EXPECT_EQ(canvas.Pixels(), blank);
    EXPECT_EQ(document.GetGhost(), 0);
    EXPECT_EQ(MO_GetAjustementGrille(), 0);
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(MO_ChangeCurseur(nullptr), before) << "the cursor of before the drag is given back";
}

TEST_F(GestureTest, ComingBackOntoThePressedPointThenMovingStartsTheDrag) {
    AddRectangle(RECT{-200, 200, 200, -200});
    const auto blank = canvas.Pixels();
    int state = 0;
    Press(-200, 0);
    document.SelectDown(canvas.dc(), &state, 0);
    MoveTo(-200, 0);
    document.SelectGhost(canvas.dc(), &state, 0);
    EXPECT_EQ(state, 1) << "no motion yet";
    MoveTo(-150, 0);
    document.SelectGhost(canvas.dc(), &state, 0);
    EXPECT_EQ(state, 4);
    Release();
    document.SelectUp(canvas.dc(), &state, 0);
    EXPECT_EQ(state, 5);
    EXPECT_EQ(canvas.Pixels(), blank) << "the dot of the press was removed when the drag started";
}

TEST_F(GestureTest, RefreshDrawsTheBandOrGhostAgainAndMayDropTheGhost) {
    AddRectangle(RECT{-200, 200, 200, -200});
    int state = 0;
    Press(-200, 0);
    document.SelectDown(canvas.dc(), &state, 0);
    MoveTo(100, 0);
    document.SelectGhost(canvas.dc(), &state, 0);
    ASSERT_EQ(state, 4);
    const auto shown = canvas.Pixels();
    int rebuild = 0;
    document.RefreshSelectGhost(canvas.dc(), &rebuild, &state, 0);
    EXPECT_NE(canvas.Pixels(), shown) << "drawn again on a view that still showed it";
    document.RefreshSelectGhost(canvas.dc(), &rebuild, &state, 0);
    EXPECT_EQ(canvas.Pixels(), shown);
    EXPECT_NE(document.GetGhost(), 0);
    rebuild = 1;
    document.RefreshSelectGhost(canvas.dc(), &rebuild, &state, 0);
    EXPECT_EQ(document.GetGhost(), 0);
}

TEST_F(GestureTest, AResizeByAHandleLeavesTheCodePlus16AndTheCanvasAsAfterTheHandles) {
    AddRectangle(RECT{-400, 200, 400, -200});
    const auto blank = canvas.Pixels();
    int handle = 0;
    int middle = 1;
    document.ResizeInit(canvas.dc(), &handle, &middle);
    EXPECT_EQ(handle, 16);
    const auto handles = canvas.Pixels();
    EXPECT_NE(handles, blank);

    MoveTo(405, 18); // within 3 pixels (30 units) of the right middle handle (400, 0)
    document.ResizeGhost(canvas.dc(), &handle, &middle);
    EXPECT_EQ(CurrentCursor(),
              LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(IDC_DOCBAS_SIZE_HORIZONTAL)));
    MoveTo(1000, 1000);
    document.ResizeGhost(canvas.dc(), &handle, &middle);
    EXPECT_EQ(CurrentCursor(), LoadCursor(nullptr, IDC_ARROW));

    Press(405, 18);
    document.ResizeDown(canvas.dc(), &handle, &middle);
    ASSERT_EQ(handle, 5);
    EXPECT_NE(document.GetGhost(), 0);
    MoveTo(700, 18);
    document.ResizeGhost(canvas.dc(), &handle, &middle);
    MoveTo(900, 40);
    document.ResizeGhost(canvas.dc(), &handle, &middle);
    // The selection mapped into the new frame, each side rounded by adding 0.5 and
    // truncating: (-399, 200, 895, -199) for the frame (-400, 200, 895, -200).
    EXPECT_EQ(Message(), "Facteurs : x 1.617, y 0.998");
    Release();
    document.ResizeUp(canvas.dc(), &handle, &middle);
    EXPECT_EQ(handle, 21);
    EXPECT_EQ(document.GetGhost(), 0);
    EXPECT_EQ(canvas.Pixels(), handles);

    int destroy = 0;
    document.RefreshResizeGhost(canvas.dc(), &destroy, &handle, &middle);
    EXPECT_EQ(canvas.Pixels(), blank) << "the handles drawn again are removed";
}

TEST_F(GestureTest, HandlesAreTestedCornersFirstAndMiddlesOnlyWithTheFlag) {
    AddRectangle(RECT{-400, 200, 400, -200});
    struct Case {
        POINT at;
        int middle;
        int handle;
    } cases[] = {
        {{-400, 200}, 0, 1}, {{400, 200}, 0, 3}, {{400, -200}, 0, 8}, {{-400, -200}, 0, 6},
        {{0, 200}, 0, 16},   {{0, 200}, 1, 2},   {{-400, 0}, 1, 4},   {{400, 0}, 1, 5},
        {{0, -200}, 1, 7},   {{430, 230}, 0, 3}, {{431, 230}, 0, 16}, {{0, 0}, 1, 16},
    };
    for (const Case& c : cases) {
        int handle = 0;
        int middle = c.middle;
        document.ResizeInit(canvas.dc(), &handle, &middle);
        Press(c.at.x, c.at.y);
        document.ResizeDown(canvas.dc(), &handle, &middle);
        EXPECT_EQ(handle, c.handle) << c.at.x << "," << c.at.y << " middle " << c.middle;
        if (handle != 16) {
            Release();
            document.ResizeUp(canvas.dc(), &handle, &middle);
        }
    }
}

TEST_F(GestureTest, AGhostDragKeepsTheGhostInsideTheWorkRectangle) {
    AddRectangle(RECT{0, 300, 500, 0});
    document.BuildSelectionGhost(nullptr);
    ASSERT_NE(document.GetGhost(), 0);
    MoveTo(20000, 0);
    document.DrawGhostInit(canvas.dc());
    EXPECT_EQ(document.GetDocClipRect().right, 15000 - 500);
    EXPECT_EQ(MO_GetPointCourant().x, 15000 - 500) << "the current point is given back adjusted";
    const auto blank = canvas.Pixels();
    MoveTo(-100, -100);
    document.DrawGhost(canvas.dc());
    EXPECT_NE(canvas.Pixels(), blank);
    document.DrawGhost(canvas.dc());
    EXPECT_EQ(canvas.Pixels(), blank);
}

} // namespace
