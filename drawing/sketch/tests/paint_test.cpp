// Painting drawings and direct drawing into memory device contexts, checked on pixels;
// the pen and brush cache; invalidation of the caller's window.
#include "attributes.h"
#include "paint.h"
#include "primitives.h"
#include "selection.h"
#include "sketch_fixture.h"

using namespace sketch;

namespace {

constexpr COLORREF kWhiteRgb = 0xFFFFFF;

// A borderless 600 x 600 window of a plain class, its update region emptied: what a
// change invalidates is then all that the region holds.
class TestWindow {
public:
    TestWindow() {
        static const bool registered = [] {
            WNDCLASS wc{};
            wc.lpfnWndProc = DefWindowProc;
            wc.lpszClassName = kClass;
            return RegisterClass(&wc) != 0;
        }();
        EXPECT_TRUE(registered);
        window_ = CreateWindowEx(0, kClass, "", WS_POPUP | WS_VISIBLE, 0, 0, 600, 600, nullptr, nullptr, nullptr,
                                 nullptr);
        EXPECT_NE(window_, nullptr);
        ValidateRect(window_, nullptr);
    }
    ~TestWindow() { DestroyWindow(window_); }
    HWND handle() const { return window_; }
    RECT updateRect() const {
        RECT box{};
        GetUpdateRect(window_, &box, FALSE);
        return box;
    }

private:
    static constexpr const char* kClass = "SketchPaintTestWindow";
    HWND window_ = nullptr;
};

} // namespace

class PaintTest : public DrawingTest {
protected:
    // Paints the whole drawing on a 500 x 500 canvas with its mapping.
    void paint(MemoryCanvas& canvas, const RECT* deviceRect = nullptr) {
        ASSERT_EQ(EG_GetMetricDC(drawing, canvas.dc()), 1);
        ASSERT_EQ(EG_RestoreScreen(drawing, canvas.dc(), deviceRect), 1);
    }
};

TEST_F(PaintTest, ObjectsAppearWithTheirColoursWhereTheirGeometrySays) {
    header()[hdr::kLineColour] = 110; // red
    POINT ends[2] = {{0, 16000}, {32000, 16000}};
    IG_SegCreate(drawing, header(), ends);
    header()[hdr::kFillType] = 1;
    header()[hdr::kFillColour] = 14; // blue
    RECT box{1600, 6400, 6400, 1600};
    IG_EllCreate(drawing, header(), &box);
    POINT square[2] = {{20000, 30000}, {30000, 20000}};
    header()[hdr::kFillColour] = 30; // green
    IG_PgnCreate(drawing, header(), 2, square, nullptr);
    MemoryCanvas canvas(500, 500);
    paint(canvas);
    EXPECT_EQ(canvas.at(8000, 16000), RGB(255, 0, 0)) << "the red segment across the middle";
    EXPECT_EQ(canvas.at(4000, 4000), RGB(0, 0, 255)) << "inside the blue ellipse";
    EXPECT_EQ(canvas.at(1700, 6300), kWhiteRgb) << "outside the ellipse, inside its box";
    EXPECT_EQ(canvas.at(25000, 25000), RGB(0, 255, 0)) << "inside the green rectangle";
    EXPECT_EQ(canvas.at(25000, 10000), kWhiteRgb);
}

TEST_F(PaintTest, SelectedObjectsTakeTheSelectionLookAndHiddenLayersStayBlank) {
    POINT ends[2] = {{0, 16000}, {32000, 16000}};
    DWORD seg = IG_SegCreate(drawing, header(), ends);
    IG_ListSelPutObj(drawing, header(), seg, nullptr);
    header()[hdr::kSelectLook] = 2; // colour only, keep the solid line
    MemoryCanvas canvas(500, 500);
    paint(canvas);
    EXPECT_EQ(canvas.at(8000, 16000), RGB(255, 0, 0));

    putU32(header() + hdr::kVisibleMask, 0xFFFFFFFE);
    MemoryCanvas hidden(500, 500);
    paint(hidden);
    EXPECT_EQ(hidden.inkInDeviceRect(0, 0, 500, 500), 0);

    MemoryCanvas none(500, 500);
    ASSERT_EQ(EG_GetMetricDC(drawing, none.dc()), 1);
    IG_DrawInit(none.dc(), header());
    EXPECT_EQ(IG_PaintSketch(none.dc(), FALSE, drawing, header(), 0, FALSE, FALSE, nullptr, nullptr), 0);
    IG_DrawRelease(none.dc(), header());
    EXPECT_EQ(none.inkInDeviceRect(0, 0, 500, 500), 0) << "layer mask 0 draws nothing";
}

TEST_F(PaintTest, ADeviceRectangleLimitsTheRepaintToTheObjectsItMeets) {
    POINT left[2] = {{1000, 16000}, {5000, 16000}};
    POINT right[2] = {{27000, 16000}, {31000, 16000}};
    IG_SegCreate(drawing, header(), left);
    IG_SegCreate(drawing, header(), right);
    MemoryCanvas canvas(500, 500);
    RECT leftHalf{0, 0, 250, 500};
    paint(canvas, &leftHalf);
    EXPECT_GT(canvas.inkInDeviceRect(0, 0, 250, 500), 0);
    EXPECT_EQ(canvas.inkInDeviceRect(250, 0, 500, 500), 0);
}

TEST_F(PaintTest, ArcsBulgeOnTheirSideOfTheChord) {
    POINT half[3] = {{8000, 16000}, {16000, 24000}, {24000, 16000}};
    ASSERT_EQ(idType(IG_ArcCreate(drawing, header(), half)), kArc);
    MemoryCanvas canvas(500, 500);
    paint(canvas);
    EXPECT_GT(canvas.inkInDeviceRect(240, 120, 260, 135), 0) << "the top of the half circle";
    EXPECT_EQ(canvas.inkInDeviceRect(240, 260, 260, 380), 0) << "nothing below the chord";
}

TEST(DrawCache, SamePenTwiceCreatesOnePenAndReleaseRestores) {
    MemoryCanvas canvas(50, 50);
    HGDIOBJ original = GetCurrentObject(canvas.dc(), OBJ_PEN);
    BYTE header[kHeaderSize];
    IG_DataOperation(0, header, 4);
    IG_DrawInit(canvas.dc(), header);
    ASSERT_EQ(IG_DrawSelPen(canvas.dc(), header, 6, 110), 1);
    HGDIOBJ first = GetCurrentObject(canvas.dc(), OBJ_PEN);
    ASSERT_EQ(IG_DrawSelPen(canvas.dc(), header, 6, 110), 1);
    EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_PEN), first);
    ASSERT_EQ(IG_DrawSelPen(canvas.dc(), header, 17, 110), 1);
    EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_PEN), GetStockObject(NULL_PEN)) << "17 is an old code for 5";
    EXPECT_EQ(GetObjectType(first), 0u) << "the replaced pen was deleted";
    IG_DrawRelease(canvas.dc(), header);
    EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_PEN), original);
}

TEST(DirectDrawing, PensBrushesAndShapes) {
    HPEN pen = EG_CreatePen(0, MAKEWORD(6, 30));
    LOGPEN logical{};
    ASSERT_EQ(GetObject(pen, sizeof logical, &logical), int(sizeof logical));
    EXPECT_EQ(logical.lopnStyle, UINT(PS_SOLID));
    EXPECT_EQ(logical.lopnWidth.x, 0);
    EXPECT_EQ(logical.lopnColor, RGB(0, 255, 0));
    DeleteObject(pen);
    std::string traces = tracesOf([] { EXPECT_EQ(EG_CreateBrush(MAKEWORD(0, 30)), GetStockObject(HOLLOW_BRUSH)); });
    EXPECT_NE(traces.find("IG_OLD : Brush type=0 set to TR_NULL\n"), std::string::npos);

    MemoryCanvas canvas(100, 100);
    POINT closed[4] = {{10, 10}, {90, 10}, {90, 90}, {10, 10}};
    EXPECT_EQ(EG_DrawIndirectPgn(canvas.dc(), 6, 110, 1, 14, 4, closed), 1);
    EXPECT_EQ(canvas.at(70, 30), RGB(0, 0, 255)) << "filled";
    EXPECT_EQ(canvas.at(50, 10), RGB(255, 0, 0)) << "outlined";
    POINT two[2] = {{0, 0}, {1, 1}};
    EXPECT_EQ(EG_DrawIndirectPgn(canvas.dc(), 6, 110, 1, 14, 2, two), 0);

    MemoryCanvas lines(100, 100);
    POINT aligned[3] = {{10, 50}, {50, 50}, {90, 50}};
    EXPECT_EQ(EG_DrawIndirectArc(lines.dc(), 6, 10, aligned), 1);
    EXPECT_EQ(lines.at(30, 50), RGB(0, 0, 0)) << "aligned points draw straight segments";
    EXPECT_EQ(lines.inkInDeviceRect(0, 0, 100, 45), 0);
}

TEST_F(PaintTest, ChangesInvalidateTheirAreaInTheWindow) {
    TestWindow window;
    RECT box{16000, 32000, 32000, 16000};
    DWORD ell = IG_EllCreate(drawing, header(), &box);
    EXPECT_EQ(EG_ModifyColorTrait(drawing, window.handle(), 110, ell), 10);
    RECT device = window.updateRect();
    EXPECT_EQ(device.left, 248) << "250 pixels less the margin of 2";
    EXPECT_EQ(device.top, 0) << "the margin above the window is clipped away";
    EXPECT_EQ(device.right, 502);
    EXPECT_EQ(device.bottom, 252);
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetUpdateRgn(window.handle(), region, FALSE), SIMPLEREGION) << "one rectangle, nothing else";
    DeleteObject(region);

    ValidateRect(window.handle(), nullptr);
    EXPECT_EQ(EG_ModifyColorTrait(drawing, nullptr, 14, ell), 110) << "no window: the change alone";
    EXPECT_FALSE(GetUpdateRect(window.handle(), nullptr, FALSE));
}
