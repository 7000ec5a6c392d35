// Compact models: made from drawings (re-centred, snapped, flat), projected, inserted and
// drawn.
#include "sketch_fixture.h"

using namespace sketch;

class CompactModelTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        RECT r{100, 300, 301, 100};
        EG_CreateRectangle(drawing, nullptr, &r, FALSE);
    }
    RECT extentOf(WORD model) {
        RECT r{};
        EXPECT_EQ(EG_GetRectCompact(model, &r), 1);
        return r;
    }
};

TEST_F(CompactModelTest, ReCentringIsSnappedToTheGrid) {
    struct Case {
        int step;
        LONG left;
    } cases[] = {{0, -100}, {30, -80}, {50, -50}};
    for (const Case& c : cases) {
        int grid[2] = {c.step, c.step};
        WORD model = EG_CreateCompactModel2(drawing, 2, TRUE, c.step ? grid : nullptr);
        ASSERT_NE(model, 0);
        EXPECT_EQ(extentOf(model).left, c.left) << c.step;
        EXPECT_EQ(EG_FreeSketch(model), 0);
    }
    WORD none = EG_CreateCompactModel(drawing, 1);
    ASSERT_NE(none, 0);
    EXPECT_EQ(EG_IsObjectNull(none), 1) << "nothing was selected";
    RECT r{1, 1, 1, 1};
    EXPECT_EQ(EG_GetRectObjectCalc(none, 0xFFFFFFFF, 0, &r), 0);
    EXPECT_TRUE(rectIsEmpty(r));
    EG_FreeSketch(none);
}

TEST_F(CompactModelTest, ProjectionScalesOneAxis) {
    WORD model = EG_CopySketchCompact(drawing);
    ASSERT_NE(model, 0);
    EXPECT_EQ(EG_ProjectCompactModel(model, 0, FALSE), 1);
    EXPECT_EQ(EG_ProjectCompactModel(model, 360, FALSE), 1);
    EXPECT_EQ(extentOf(model).right, 301);
    ASSERT_EQ(EG_ProjectCompactModel(model, 60, FALSE), 1);
    RECT r = extentOf(model);
    EXPECT_EQ(r.left, 50);
    EXPECT_EQ(r.right, 151);
    EXPECT_EQ(r.top, 300);
    EG_FreeSketch(model);
}

TEST_F(CompactModelTest, FlatModelsHoldTheGraphicsOfTheirSymbols) {
    WORD scratch = newDrawing(FALSE);
    POINT ends[2] = {{0, 0}, {100, 0}};
    IG_SegCreate(scratch, headerOf(scratch), ends);
    DWORD block = EG_VCompactCreate(scratch, nullptr, 0);
    freeDrawing(scratch);
    POINT at{500, 500};
    ASSERT_NE(EG_CreateSymbol(drawing, nullptr, WORD(block), "S", &at, 1.0, 0, FALSE, 0, nullptr), 0u);
    EG_VCompactFree(&block);
    WORD flat = EG_CreateFlatCompactModel(drawing, nullptr, 0, FALSE);
    ASSERT_NE(flat, 0);
    EXPECT_EQ(DM_RECNbr(flat, kSym), 0);
    EXPECT_EQ(DM_RECNbr(flat, kSeg), 1);
    WORD kept = EG_CreateCompactModel(drawing, 0);
    EXPECT_EQ(DM_RECNbr(kept, kSym), 1) << "symbols stay symbols";
    // Inserted back into a drawing at an offset.
    WORD target = EG_InitSketch();
    POINT offset{1000, 0};
    ASSERT_EQ(EG_AppendCompactModel(target, nullptr, flat, &offset, TRUE), 1);
    EXPECT_EQ(EG_GetNbSelObj(target), 2);
    EXPECT_EQ(EG_DrawCompactModel(0, 0, nullptr, nullptr, 1.0, 0, TRUE), 1) << "no model draws nothing";
    for (WORD m : {flat, kept, target}) EG_FreeSketch(m);
}
