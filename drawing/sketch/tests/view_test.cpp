// The view settings of a drawing: mapping, pick distance for a zoom, work area and modes.
#include "selection.h"
#include "sketch_fixture.h"

using namespace sketch;

TEST_F(DrawingTest, MappingDefaultsAndTheRealSizeWindow) {
    int x = 0, y = 0;
    EXPECT_EQ(EG_GetWindowExt(drawing, &x, &y), 1);
    EXPECT_EQ(x, 32000);
    EXPECT_EQ(EG_GetViewportOrg(drawing, &x, &y), 1);
    EXPECT_EQ(y, 500);
    EXPECT_EQ(EG_GetViewportExt(drawing, &x, &y), 1);
    EXPECT_EQ(y, -500);
    EXPECT_EQ(EG_GetViewportExt(drawing, nullptr, nullptr), 1) << "null outputs are skipped";
    EXPECT_EQ(EG_SetWindowOrg(drawing, 100, 200), 1);
    EXPECT_EQ(EG_SetWindowExt(drawing, 1000, 1000), 1);
    EXPECT_EQ(EG_SetViewportExt(drawing, 700, -700), 1);
    EXPECT_EQ(EG_SetRealSizeMap(drawing), 1);
    EXPECT_EQ(EG_GetWindowOrg(drawing, &x, &y), 1);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(EG_GetWindowExt(drawing, &x, &y), 1);
    EXPECT_EQ(x, 32000);
    EXPECT_EQ(EG_GetViewportExt(drawing, &x, &y), 1);
    EXPECT_EQ(x, 700) << "the viewport is left alone";
}

TEST_F(DrawingTest, LogicalPickDistanceFollowsTheZoomAndSaturates) {
    struct Case { int cxw, cyw, cxv, cyv, expected; };
    const Case cases[] = {
        {32000, 32000, 500, -500, 640},
        {500, 500, 500, 500, 10},
        {2000000000, 10, 1, 1, 32767}, // far zoomed out: saturates instead of wrapping
        {-2000000000, 10, 1, 1, 32767},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EG_SetViewingExtents(drawing, c.cxw, c.cyw, c.cxv, c.cyv), 1);
        EXPECT_EQ(getI16(header() + hdr::kPickLogical), c.expected) << c.cxw;
    }
    std::string traces = tracesOf([&] { EXPECT_EQ(EG_SetViewingExtents(drawing, 1, 1, 0, 1), 0); });
    EXPECT_NE(traces.find("Err. EG_SetViewingExtents\n"), std::string::npos);
    EXPECT_EQ(getI16(header() + hdr::kPickLogical), 32767) << "unchanged";
}

TEST_F(DrawingTest, WorkAreaMustEncloseTheDrawing) {
    RECT empty{-10, 10, 10, -10};
    EXPECT_EQ(EG_ChangeWorkArea(drawing, &empty), 1) << "an empty drawing needs (0, 0) inside";
    RECT away{5, 10, 10, 5};
    EXPECT_EQ(EG_ChangeWorkArea(drawing, &away), 0);
    POINT ends[2] = {{100, 100}, {200, 200}};
    IG_SegCreate(drawing, header(), ends);
    RECT small{150, 300, 300, 0};
    EXPECT_EQ(EG_ChangeWorkArea(drawing, &small), 0);
    RECT stored{};
    EXPECT_EQ(EG_RetrieveWorkArea(drawing, &stored), 1);
    EXPECT_EQ(stored.left, -10);
    RECT wide{0, 1000, 1000, 0};
    EXPECT_EQ(EG_ChangeWorkArea(drawing, &wide), 1);
    EXPECT_EQ(EG_RetrieveRectEncombre(drawing, &stored), 1);
    EXPECT_EQ(stored.right, 200);
}

TEST_F(DrawingTest, WorkModesAreReadAndSet) {
    int old = -1;
    POINT ends[2] = {{100, 100}, {40000, 100}};
    IG_SegCreate(drawing, header(), ends);
    EXPECT_EQ(EG_GetOrSetWorkMode(drawing, 1, 1, &old), 0) << "the drawing sticks out of the work area";
    EXPECT_EQ(old, -1) << "old is not written on failure";
    EXPECT_EQ(EG_GetOrSetWorkMode(drawing, 1, -1, &old), 1);
    EXPECT_EQ(old, 0);
    header()[hdr::kMode2] = 1;
    EXPECT_EQ(EG_GetOrSetWorkMode(drawing, 2, 1, &old), 1);
    EXPECT_EQ(old, 1);
    EXPECT_EQ(header()[hdr::kMode2], 0) << "mode 2 is only ever cleared";
    EXPECT_EQ(EG_GetOrSetWorkMode(drawing, 5, 1, nullptr), 1);
    EXPECT_EQ(header()[hdr::kMode5], 1);
    std::string traces = tracesOf([&] { EXPECT_EQ(EG_GetOrSetWorkMode(drawing, 6, 1, &old), 0); });
    EXPECT_NE(traces.find("Mauvais mode\nErr. EG_GetOrSetWorkMode\n"), std::string::npos) << traces;
}

TEST_F(DrawingTest, SwitchingMode4OffKeepsOnlyTheActiveLayerSelected) {
    POINT ends[2] = {{100, 100}, {200, 200}};
    DWORD first = IG_SegCreate(drawing, header(), ends);
    putU32(header() + hdr::kCurrentLayer, layerId(2));
    DWORD second = IG_SegCreate(drawing, header(), ends);
    IG_ListSelPutObj(drawing, header(), first, nullptr);
    IG_ListSelPutObj(drawing, header(), second, nullptr);
    EXPECT_EQ(EG_GetOrSetWorkMode(drawing, 4, 0, nullptr), 1);
    std::vector<DWORD> selected;
    ASSERT_TRUE(selectedObjects(drawing, selected));
    EXPECT_EQ(selected, std::vector<DWORD>{second});
    EXPECT_FALSE(isSelected(record(first).data()));
}

TEST_F(DrawingTest, GraphicRectanglesByLayer) {
    RECT r{};
    EXPECT_EQ(EG_RetrieveRectGraphic(drawing, 0xFFFFFFFF, 0, &r), 1);
    EXPECT_TRUE(rectIsEmpty(r));
    header()[hdr::kLineType] = 8; // heavy: width 10, inflated by 5
    POINT ends[2] = {{100, 100}, {200, 200}};
    IG_SegCreate(drawing, header(), ends);
    putU32(header() + hdr::kCurrentLayer, layerId(2));
    POINT far[2] = {{1000, 1000}, {2000, 2000}};
    IG_SegCreate(drawing, header(), far);
    EXPECT_EQ(EG_RetrieveRectGraphic(drawing, 1, 0, &r), 1);
    EXPECT_EQ(r.left, 95);
    EXPECT_EQ(r.top, 205);
    EXPECT_EQ(EG_RetrieveRectGraphic(drawing, 0xFFFFFFFF, 0, &r), 1);
    EXPECT_EQ(r.right, 2005);
    EXPECT_EQ(EG_SetModifyFlag(drawing, 5), 1);
    EXPECT_EQ(EG_IsModify(drawing), 1);
}
