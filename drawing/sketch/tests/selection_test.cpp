// Selection by point with its cycling, by rectangle, its counts and contents, and the
// layers: visibility, the active layer and the display order of selected objects.
#include "selection.h"
#include "sketch_fixture.h"
#include "symbols.h"
#include "texts.h"

using namespace sketch;

class SelectionTest : public DrawingTest {
protected:
    DWORD box(LONG left, LONG top, LONG right, LONG bottom) {
        POINT corners[2] = {{left, bottom}, {right, top}};
        header()[hdr::kFillType] = 1; // filled: picked anywhere inside
        return IG_PgnCreate(drawing, header(), 2, corners, nullptr);
    }
    std::vector<DWORD> layerOrder(int layer = 1) {
        std::vector<DWORD> ids;
        objectsOfLayer(drawing, layerId(layer), ids);
        return ids;
    }
};

TEST_F(SelectionTest, ClicksCycleThroughAPile) {
    DWORD p = box(0, 100, 100, 0), q = box(10, 90, 90, 10), r = box(20, 80, 80, 20);
    POINT at{50, 50};
    for (DWORD expected : {r, p, q, r}) EXPECT_EQ(EG_SearchSingleSelection(drawing, nullptr, &at), expected);
    EXPECT_EQ(EG_GetNbSelObj(drawing), 1);
    ASSERT_EQ(EG_EmptySelection(drawing, nullptr), 1);
    for (DWORD expected : {r, q, p, r}) EXPECT_EQ(EG_SearchSingleSelectionCalc(drawing, nullptr, &at), expected);
    POINT away{500, 500};
    EXPECT_EQ(EG_SearchSingleSelection(drawing, nullptr, &away), 0u);
    EXPECT_EQ(EG_PopSingleSelection(drawing, nullptr), r);
    EXPECT_EQ(EG_PopSingleSelection(drawing, nullptr), 0u) << "an empty selection pops nothing";
}

TEST_F(SelectionTest, RectanglesSelectWhatTheyEncloseWhole) {
    DWORD a = box(0, 100, 100, 0), b = box(200, 300, 300, 200);
    RECT cutting{50, 150, 150, -50}, both{-10, 310, 310, -10}, first{-10, 110, 110, -10};
    ASSERT_EQ(EG_SearchGlobalSelection(drawing, nullptr, &cutting), 1);
    EXPECT_EQ(EG_GetNbSelObj(drawing), 0);
    ASSERT_EQ(EG_SearchGlobalSelection(drawing, nullptr, &both), 1);
    EXPECT_EQ(EG_GetNbSelObj(drawing), 2);
    RECT r{};
    EG_RetrieveRectSelect(drawing, &r);
    EXPECT_EQ(r.right, 300);
    ASSERT_EQ(EG_UnselectGlobalSelection(drawing, nullptr, &first), 1);
    EXPECT_EQ(EG_IsObjectSelected(drawing, a), 0);
    EXPECT_EQ(EG_IsObjectSelected(drawing, b), 1);
    EXPECT_EQ(EG_IsOnlyOneObjectSelected(drawing, 0), b);
    EXPECT_EQ(EG_IsOnlyOneTypeObjectSel(drawing, kTxt, 5), 0);
    EG_EmptySelection(drawing, nullptr);
    EXPECT_EQ(EG_IsOnlyOneTypeObjectSel(drawing, kTxt, 5), 5);
    EXPECT_EQ(EG_IsSelectionEmpty(drawing), 1);
}

TEST_F(SelectionTest, SelectedSymbolsBringTheirAttributesAndAreCounted) {
    WORD scratch = newDrawing(FALSE);
    POINT ends[2] = {{0, 0}, {100, 0}};
    IG_SegCreate(scratch, headerOf(scratch), ends);
    DWORD block = EG_VCompactCreate(scratch, nullptr, 0);
    freeDrawing(scratch);
    POINT at{1000, 1000};
    DWORD symbol = EG_CreateSymbol(drawing, nullptr, WORD(block), "S", &at, 1.0, 0, FALSE, 0, nullptr);
    EG_VCompactFree(&block);
    IG_AttrCreate(drawing, header(), symbol, "A", nullptr, "1", &at, nullptr, 0, 0, 0, 0);
    IG_AttrCreate(drawing, header(), symbol, "B", nullptr, "2", &at, nullptr, 0, 0, 0, 0);
    DWORD free = IG_TxtCreate(drawing, header(), "free", &at, nullptr, 0, 0, 0, 0);
    ASSERT_EQ(EG_SelectObject(drawing, nullptr, symbol), 1) << "work mode 3 is on by default";
    ASSERT_EQ(EG_SelectObject(drawing, nullptr, free), 1);
    WORD counters[11];
    EXPECT_EQ(EG_GetSelectionState(drawing, counters), 4);
    EXPECT_EQ(counters[10], 1);
    EXPECT_EQ(counters[9], 3);
    EXPECT_EQ(counters[0], 2);
    EXPECT_EQ(EG_GetSelectObject(drawing, kTxt, 2), free);
    EXPECT_EQ(EG_SelectionNext(drawing, 0), symbol);
}

TEST_F(SelectionTest, SelectedObjectsGoToTheBackOrTheFrontInTheirOrder) {
    DWORD a = box(0, 10, 10, 0), p = box(0, 10, 10, 0), b = box(0, 10, 10, 0), q = box(0, 10, 10, 0);
    EG_SelectObject(drawing, nullptr, p);
    EG_SelectObject(drawing, nullptr, q);
    ASSERT_EQ(EG_BackSelectObject(drawing, nullptr), 1);
    EXPECT_EQ(layerOrder(), (std::vector<DWORD>{p, q, a, b}));
    ASSERT_EQ(EG_FrontSelectObject(drawing, nullptr), 1);
    EXPECT_EQ(layerOrder(), (std::vector<DWORD>{a, b, p, q}));
    EXPECT_EQ(EG_GetNbSelObj(drawing), 2) << "they stay selected";
}

TEST_F(SelectionTest, LayersShowHideAndChangeUnderTheirRules) {
    DWORD a = box(0, 10, 10, 0);
    EXPECT_EQ(EG_SetLevel(drawing, nullptr, 0x4), 0xFFFFFFFFu);
    EXPECT_EQ(EG_GetLevelView(drawing), 0x5u);
    EXPECT_EQ(EG_ChangeLevelCalc(drawing, 0x6), 0);
    EXPECT_EQ(EG_ChangeLevelCalc(drawing, 0x2), 0) << "a hidden layer";
    EG_SetLevel(drawing, nullptr, 0xFFFFFFFF);
    EG_SelectObject(drawing, nullptr, a);
    std::string traces = tracesOf([&] { EXPECT_EQ(EG_ChangeLevelCalc(drawing, 0x1000), 0); });
    EXPECT_NE(traces.find("L'ancien calque actif contient des s"), std::string::npos) << traces;
    EG_EmptySelection(drawing, nullptr);
    ASSERT_EQ(EG_ChangeLevelCalc(drawing, 0x1000), 1);
    EXPECT_EQ(EG_RetrieveLevelCalc(drawing), 0x1000u);
    char name[40] = {};
    std::memcpy(name, DM_RECAdr(drawing, layerId(13)), 39);
    EXPECT_STREQ(name, "CALQUE13");
    // With work mode 4 every visible layer selects; hiding a layer deselects its objects.
    header()[hdr::kModes34] |= 2;
    ASSERT_EQ(EG_SelectObject(drawing, nullptr, a), 1);
    EG_SetLevel(drawing, nullptr, 0x1000);
    EXPECT_EQ(EG_GetNbSelObj(drawing), 0);
}

TEST_F(SelectionTest, ACompactDrawingSelectsNothing) {
    WORD compact = newDrawing(TRUE);
    POINT corners[2] = {{0, 0}, {10, 10}};
    DWORD id = IG_PgnCreate(compact, headerOf(compact), 2, corners, nullptr);
    DM_Unlock(compact);
    RECT all{-100, 100, 100, -100};
    EXPECT_EQ(EG_SearchGlobalSelection(compact, nullptr, &all), 1);
    EXPECT_EQ(EG_IsObjectSelected(compact, id), 0);
    freeDrawing(compact);
}

TEST_F(SelectionTest, ChangesReachEverySelectedObjectOfTheirKind) {
    POINT ends[2] = {{0, 0}, {100, 0}};
    DWORD segment = EG_CreateSegment(drawing, nullptr, ends, 2);
    POINT at{0, 0};
    DWORD text = EG_CreateText(drawing, nullptr, "abc", &at, 2);
    ASSERT_EQ(EG_ModifySelection(drawing, nullptr, 3, 110, 0, 0), 1);
    BYTE lineColour = 0;
    EG_GetObjectAttributes(drawing, segment, nullptr, &lineColour, nullptr, nullptr);
    EXPECT_EQ(lineColour, 110);
    ASSERT_EQ(EG_ModifySelection(drawing, nullptr, 9, 0, 90, 0), 1);
    short angle = 0;
    EG_GetTextAttributes(drawing, text, nullptr, nullptr, nullptr, nullptr, &angle);
    EXPECT_EQ(angle, 900);
    RECT before{}, after{};
    EG_GetRectObject(drawing, text, FALSE, &before);
    ASSERT_EQ(EG_ModifyTextValue(drawing, nullptr, text, "a longer text"), 1);
    EG_GetRectObject(drawing, text, FALSE, &after);
    EXPECT_GT(after.top - after.bottom, before.top - before.bottom) << "a turned text grows upwards";
    char value[20];
    EG_GetTextValue(drawing, text, sizeof value, value);
    EXPECT_STREQ(value, "a longer text");
    // To a hidden layer: the objects move and nothing stays selected.
    EG_SetLevel(drawing, nullptr, 0x1);
    ASSERT_EQ(EG_ModifySelection(drawing, nullptr, 8, 0, 0x4, 0), 1);
    EXPECT_EQ(EG_GetCalcObj(drawing, segment), 0x4u);
    EXPECT_EQ(EG_GetNbSelObj(drawing), 0);
    EXPECT_EQ(EG_ModifySelection(drawing, nullptr, 8, 0, 0x6, 0), 0);
    EXPECT_EQ(EG_ModifySelection(drawing, nullptr, 8, 0, 0, 0), 0);
}
