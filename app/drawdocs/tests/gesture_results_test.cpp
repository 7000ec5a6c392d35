// What the select and resize gestures leave behind, applied to a drawing: selection by
// click and rectangle, the Shift toggle, move and copy of the dragged selection, resize.
#include "drawing_fixture.h"

namespace {

class GestureResults : public DrawingTest {
protected:
    LONG Select(int state, RECT gesture, CPointArray* area = nullptr) {
        int value = state;
        LONG result = document.DoSelection(&value, &gesture, area);
        EXPECT_EQ(value, 0) << "every state is consumed";
        return result;
    }
    bool Selected(DWORD id) { return EG_IsObjectSelected(document.GetSketch(), id) != 0; }
    RECT RectOf(DWORD id) {
        RECT r{};
        EG_GetRectObject(document.GetSketch(), id, FALSE, &r);
        return r;
    }
};

TEST_F(GestureResults, AClickSelectsTheObjectUnderThePointAndItsReleaseDoesNotActAgain) {
    const DWORD a = AddRectangle(RECT{0, 100, 200, 0}, FALSE);
    const DWORD b = AddRectangle(RECT{1000, 100, 1200, 0});
    CPointArray area;
    Select(0, RECT{0, 50, 0, 50}, &area);
    EXPECT_TRUE(Selected(a));
    EXPECT_FALSE(Selected(b)) << "the selection was emptied first";
    EXPECT_EQ(area.GetSize(), 4) << "the old selection's rectangle and the new one";
    // The release of the same click: a zero rectangle at state 2 does nothing more.
    EG_EmptySelection(document.GetSketch(), nullptr);
    Select(2, RECT{0, 50, 0, 50});
    EXPECT_FALSE(Selected(a));
    // A second release without the click before it selects.
    Select(2, RECT{0, 50, 0, 50});
    EXPECT_TRUE(Selected(a));
    // A click on a selected object keeps the selection.
    EG_SelectObject(document.GetSketch(), nullptr, b);
    Select(0, RECT{0, 50, 0, 50});
    EXPECT_TRUE(Selected(b));
}

TEST_F(GestureResults, ARectangleSelectsWhatItEnclosesWhicheverWayItWasDrawn) {
    const DWORD inside = AddRectangle(RECT{10, 40, 90, 10}, FALSE);
    const DWORD across = AddRectangle(RECT{50, 40, 150, 10}, FALSE);
    for (RECT gesture : {RECT{100, 0, 0, 50}, RECT{0, 50, 100, 0}}) {
        EG_EmptySelection(document.GetSketch(), nullptr);
        Select(2, gesture);
        EXPECT_TRUE(Selected(inside));
        EXPECT_FALSE(Selected(across));
    }
}

TEST_F(GestureResults, ShiftTogglesTheObjectsOfTheRectangleOrUnderTheClick) {
    const DWORD a = AddRectangle(RECT{10, 40, 90, 10});
    const DWORD b = AddRectangle(RECT{110, 40, 190, 10}, FALSE);
    CPointArray area;
    Select(3, RECT{0, 50, 200, 0}, &area);
    EXPECT_FALSE(Selected(a));
    EXPECT_TRUE(Selected(b));
    EXPECT_EQ(area.GetSize(), 4);
    Select(3, RECT{10, 20, 10, 20});
    EXPECT_TRUE(Selected(a)) << "a click with Shift on an unselected object selects it";
    Select(3, RECT{10, 20, 10, 20});
    EXPECT_FALSE(Selected(a)) << "and unselects it again";
}

TEST_F(GestureResults, AMoveIsTruncatedToTheGridOnlyWhenTheDestinationWasClamped) {
    const DWORD a = AddRectangle(RECT{0, 100, 200, 0});
    document.SetGrid(10, 0);
    CPointArray area;
    Select(5, RECT{0, 0, 37, 23}, &area);
    EXPECT_EQ(RectOf(a).left, 37) << "inside the clip rectangle the point is the monitor's";
    EXPECT_EQ(RectOf(a).bottom, 23);
    EXPECT_EQ(area.GetSize(), 4);
    EXPECT_TRUE(document.IsModified());
    ASSERT_TRUE(document.CanUndo());
    char text[256] = {};
    document.GetUndoString(text);
    EXPECT_STREQ(text, "d\xE9placement");

    RECT clip{-1000, 1000, 1000, -1000};
    document.SetDocClipRect(&clip);
    Select(5, RECT{37, 23, 5000, 57});
    // The destination (1000, 57) gives (963, 34), of which only the horizontal part is
    // put on the grid (no vertical step).
    EXPECT_EQ(RectOf(a).left, 37 + 960);
    EXPECT_EQ(RectOf(a).bottom, 23 + 34);
    EXPECT_EQ(document.GetDocClipRect().right, 32700) << "the clip rectangle is the whole range again";
}

TEST_F(GestureResults, ACopyMovesTheNewSelectionWithoutGridEvenWhenClamped) {
    const DWORD a = AddRectangle(RECT{0, 100, 200, 0});
    document.SetGrid(10, 10);
    RECT clip{-1000, 1000, 1000, -1000};
    document.SetDocClipRect(&clip);
    EXPECT_TRUE(Select(6, RECT{3, 0, 5000, 33}));
    EXPECT_EQ(Objects(), 2);
    EXPECT_FALSE(Selected(a));
    DWORD copy = EG_SelectionNext(document.GetSketch(), 0);
    ASSERT_NE(copy, 0u);
    // The clamped destination (1000, 33) is put on the grid by the point adjustment
    // itself, (1000, 30); the displacement (997, 30) is not truncated again.
    EXPECT_EQ(RectOf(copy).left, 997);
    EXPECT_EQ(RectOf(copy).bottom, 30);
    char text[256] = {};
    document.GetUndoString(text);
    EXPECT_STREQ(text, "copie");
}

TEST_F(GestureResults, AnInactiveDecorResetsTheStateAndSelectsNothing) {
    const DWORD a = AddRectangle(RECT{0, 100, 200, 0}, FALSE);
    document.SetDecorActive(FALSE, nullptr);
    for (int state : {0, 2, 3, 5, 6}) {
        Select(state, RECT{0, 50, 0, 50});
        Select(state, RECT{-10, 200, 300, -10});
    }
    EXPECT_FALSE(Selected(a));
    EXPECT_EQ(Objects(), 1);
}

TEST_F(GestureResults, AResizeScalesTheSelectionAboutTheFixedCorner) {
    const DWORD a = AddRectangle(RECT{0, 100, 200, 0});
    int handle = 0;
    int middle = 0;
    document.ResizeInit(canvas.dc(), &handle, &middle);
    Press(200, 0);
    document.ResizeDown(canvas.dc(), &handle, &middle);
    ASSERT_EQ(handle, 8);
    Release();
    document.ResizeUp(canvas.dc(), &handle, &middle);
    ASSERT_EQ(handle, 24);
    // Corner handles only: the proportions are kept (100 x 20 dragged gives 40 x 20).
    POINT to{100, 80};
    CPointArray area;
    EXPECT_TRUE(document.ResizeSelection(&handle, &middle, &to, &area));
    EXPECT_EQ(handle, 0);
    const RECT r = RectOf(a);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 100);
    EXPECT_EQ(r.right, 40);
    EXPECT_EQ(r.bottom, 80);
    EXPECT_EQ(area.GetSize(), 4);
    char text[256] = {};
    document.GetUndoString(text);
    EXPECT_STREQ(text, "redimensionnement");
}

TEST_F(GestureResults, AResizeLeavingTheWorkRectangleChangesNothingButReportsTheArea) {
    const DWORD a = AddRectangle(RECT{14000, 100, 14800, 0});
    int handle = 0;
    int middle = 1;
    document.ResizeInit(canvas.dc(), &handle, &middle);
    handle = 5 + 16;
    POINT to{20000, 50};
    CPointArray area;
    EXPECT_TRUE(document.ResizeSelection(&handle, &middle, &to, &area));
    EXPECT_EQ(handle, 0);
    EXPECT_EQ(RectOf(a).right, 14800);
    EXPECT_EQ(area.GetSize(), 2);
    EXPECT_FALSE(document.CanUndo());

    handle = 16;
    EXPECT_TRUE(document.ResizeSelection(&handle, &middle, &to, nullptr));
    EXPECT_EQ(handle, 0) << "no handle grabbed: nothing, and the code back to 0";
}

} // namespace
