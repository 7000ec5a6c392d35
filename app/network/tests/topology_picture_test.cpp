// The topology sheet as the user sees it: four symbols and two cables painted into a window
// through the document's drawing, as the topology view paints it, captured as PNG and
// checked on its pixels (each cable in its tool's colour, the look of a selected symbol and
// of a selected cable, nothing left behind once the selection goes), and the metafile export
// played back beside the screen.
#include "topology_fixture.h"
#include "topology_view.h"

#include <win32/user_paint.h>

#include <cstdlib>

using namespace topologytest;

namespace {

// The whole work rectangle of a new sheet (30,000 by 22,000 units) at 100 units a pixel,
// y upwards, the origin in the middle.
constexpr int kWidth = 300, kHeight = 220, kUnitsPerPixel = 100;

POINT ToPixel(POINT logical) {
    return POINT{kWidth / 2 + logical.x / kUnitsPerPixel, kHeight / 2 - logical.y / kUnitsPerPixel};
}

// The pixels of a picture, read back from a device context.
class Picture {
public:
    static Picture Of(HDC dc) {
        Picture p;
        p.pixels_.resize(size_t(kWidth) * kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                p.pixels_[size_t(y) * kWidth + size_t(x)] = ::GetPixel(dc, x, y);
        return p;
    }
    COLORREF At(int x, int y) const { return pixels_[size_t(y) * kWidth + size_t(x)]; }
    // The pixels of the colour inside the rectangle (pixels, right and bottom excluded).
    int Count(COLORREF colour, RECT area = RECT{0, 0, kWidth, kHeight}) const {
        int n = 0;
        for (int y = std::max(0, int(area.top)); y < std::min(kHeight, int(area.bottom)); ++y)
            for (int x = std::max(0, int(area.left)); x < std::min(kWidth, int(area.right)); ++x)
                n += At(x, y) == colour;
        return n;
    }
    // The smallest rectangle holding every pixel of the colour; empty when there is none.
    RECT Bounds(COLORREF colour) const {
        RECT r{kWidth, kHeight, -1, -1};
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (At(x, y) == colour)
                    r = RECT{std::min<LONG>(r.left, x), std::min<LONG>(r.top, y), std::max<LONG>(r.right, x + 1),
                             std::max<LONG>(r.bottom, y + 1)};
        return r.right < 0 ? RECT{} : r;
    }
    // The pixels that differ from the other picture's, and the box that holds them.
    int Differences(const Picture& other, RECT* box = nullptr) const {
        int n = 0;
        RECT r{kWidth, kHeight, -1, -1};
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (At(x, y) != other.At(x, y)) {
                    ++n;
                    r = RECT{std::min<LONG>(r.left, x), std::min<LONG>(r.top, y), std::max<LONG>(r.right, x + 1),
                             std::max<LONG>(r.bottom, y + 1)};
                }
        if (box != nullptr)
            *box = n > 0 ? r : RECT{};
        return n;
    }

private:
    std::vector<COLORREF> pixels_;
};

// A window that paints the sheet the way the topology view does: white paper, the view's
// mapping of the work rectangle, then the document's drawing of the damaged area.
class SheetWindow : public CWnd {
public:
    CDocBas* document = nullptr;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_PAINT)
            return CWnd::WindowProc(message, wParam, lParam);
        PAINTSTRUCT paint;
        HDC dc = ::BeginPaint(m_hWnd, &paint);
        RECT client;
        ::GetClientRect(m_hWnd, &client);
        ::FillRect(dc, &client, HBRUSH(::GetStockObject(WHITE_BRUSH)));
        ::SetMapMode(dc, MM_ANISOTROPIC);
        ::SetWindowExtEx(dc, kWidth * kUnitsPerPixel, kHeight * kUnitsPerPixel, nullptr);
        ::SetViewportExtEx(dc, kWidth, -kHeight, nullptr);
        ::SetViewportOrgEx(dc, kWidth / 2, kHeight / 2, nullptr);
        if (document != nullptr)
            document->Paint(dc, &client, 0);
        ::EndPaint(m_hWnd, &paint);
        return 0;
    }
};

class TopologyPicture : public TopologyTest {
protected:
    void SetUp() override {
        TopologyTest::SetUp();
        Activate(document.get());
        ASSERT_TRUE(window.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE,
                                    CRect(0, 0, kWidth, kHeight), nullptr, 0));
        window.document = document.get();
        master = Place(Element(kTypeMaitre), "TMAITRE", POINT{-9000, 6000}, "ZM-1 ");
        supply = Place(Element(kTypeAlim), "TALIM", POINT{9000, 6000}, "ZA-2 ");
        slave = Place(Element(), "TESCL", POINT{-9000, -6000}, "ZS-3 ");
        repeater = Place(Element(kTypeRepeteur), "TREPET", POINT{9000, -6000}, "ZR-4 ");
        for (LONG uid : {master, supply, slave, repeater})
            ASSERT_GT(uid, 0);
        // Each cable is shown once while its tool is the current one, as on screen, which
        // gives it its colour.
        flat = Cable(0xE003, POINT{-7000, 2000}, POINT{7000, 2000});
        Shot();
        auxiliary = Cable(0xE004, POINT{-7000, -2000}, POINT{7000, -2000});
    }
    void TearDown() override {
        window.document = nullptr;
        window.DestroyWindow();
        Activate(nullptr);
        TopologyTest::TearDown();
    }
    // The window repainted as it now stands; written to test-output when a name is given.
    Picture Shot(const char* name = nullptr) {
        window.Invalidate();
        window.UpdateWindow();
        if (name != nullptr) {
            std::filesystem::create_directories("test-output");
            EXPECT_TRUE(win32CaptureWindow(window.GetSafeHwnd(), (std::string("test-output/") + name).c_str()));
        }
        HDC dc = ::GetDC(window.GetSafeHwnd());
        Picture p = Picture::Of(dc);
        ::ReleaseDC(window.GetSafeHwnd(), dc);
        return p;
    }
    // The pixels of the entity's header rectangle, widened by a pixel on each side.
    RECT PixelsOf(DWORD entity) const {
        const RECT r = HeaderRect(entity);
        const POINT a = ToPixel(POINT{std::min(r.left, r.right), std::max(r.top, r.bottom)});
        const POINT b = ToPixel(POINT{std::max(r.left, r.right), std::min(r.top, r.bottom)});
        return RECT{a.x - 1, a.y - 1, b.x + 2, b.y + 2};
    }
    // A symbol's pixels with its attributes' texts, which stand beside it.
    RECT PixelsWithTexts(DWORD symbol) const {
        RECT all = PixelsOf(symbol);
        char name[16] = {};
        for (DWORD a = 0; (a = FL_FolAttNxt(sheet, symbol, a, name)) != 0;) {
            const RECT text = PixelsOf(a);
            all = RECT{std::min(all.left, text.left), std::min(all.top, text.top), std::max(all.right, text.right),
                       std::max(all.bottom, text.bottom)};
        }
        return all;
    }
    // The band of pixel rows around the logical row y.
    static RECT Band(LONG y) {
        const int row = ToPixel(POINT{0, y}).y;
        return RECT{0, row - 3, kWidth, row + 4};
    }
    static bool Inside(RECT inner, RECT outer) {
        return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
               inner.bottom <= outer.bottom;
    }
    LONG Click(POINT at) {
        int state = 2;
        RECT gesture{at.x, at.y, at.x, at.y};
        return document->DoSelection(&state, &gesture, nullptr);
    }

    SheetWindow window;
    LONG master = 0, supply = 0, slave = 0, repeater = 0;
    DWORD flat = 0, auxiliary = 0;
    const COLORREF white = RGB(255, 255, 255), yellow = EG_ColorToRGB(125), pen = EG_ColorToRGB(10),
                   selection = EG_ColorToRGB(110);
};

TEST_F(TopologyPicture, TheSheetShowsItsSymbolsAndEachCableInItsToolsColour) {
    const Picture shown = Shot("network_topology_sheet.png");
    ASSERT_NE(yellow, pen);
    // 14,000 units of cable: 140 pixels on its row, and nothing of the other's colour there.
    EXPECT_GE(shown.Count(yellow, Band(2000)), 140);
    EXPECT_EQ(shown.Count(pen, Band(2000)), 0);
    EXPECT_GE(shown.Count(pen, Band(-2000)), 140);
    EXPECT_EQ(shown.Count(yellow, Band(-2000)), 0);
    const RECT yellowBox = shown.Bounds(yellow);
    EXPECT_EQ(yellowBox.left, ToPixel(POINT{-7000, 0}).x);
    EXPECT_EQ(yellowBox.right, ToPixel(POINT{7000, 0}).x) << "a line leaves out its last pixel";
    // Every symbol is drawn inside its own rectangle, none in the selection's colour.
    for (LONG uid : {master, supply, slave, repeater}) {
        const RECT area = PixelsOf(SymbolOf(uid));
        const int drawn = (area.right - area.left) * (area.bottom - area.top) - shown.Count(white, area);
        EXPECT_GT(drawn, 20) << uid;
    }
    EXPECT_EQ(shown.Count(selection), 0);
}

TEST_F(TopologyPicture, ASelectionShowsOnItsSymbolOrCableAloneAndLeavesNothingBehind) {
    const Picture before = Shot();
    ASSERT_EQ(before.Count(selection), 0);

    // A click on the slave's connection point takes the whole symbol: the picture changes
    // within the symbol's rectangle only, which now shows the selection's colour.
    const DWORD symbol = SymbolOf(slave);
    const DWORD point = FL_FolRelNxt(sheet, symbol, 117, 0);
    ASSERT_NE(point, 0u);
    const RECT pr = HeaderRect(point);
    ASSERT_TRUE(Click(POINT{(pr.left + pr.right) / 2, (pr.top + pr.bottom) / 2}));
    ASSERT_TRUE(FL_LstIsObjSel(sheet, symbol));
    const Picture symbolSelected = Shot("network_topology_symbol_selected.png");
    const RECT area = PixelsWithTexts(symbol);
    RECT changed{};
    EXPECT_GT(symbolSelected.Differences(before, &changed), 0);
    EXPECT_TRUE(Inside(changed, area)) << changed.left << "," << changed.top << " " << changed.right << ","
                                       << changed.bottom;
    EXPECT_GT(symbolSelected.Count(selection, area), 0);
    EXPECT_EQ(symbolSelected.Count(selection), symbolSelected.Count(selection, area));

    // A click on the auxiliary cable takes it instead: the slave looks as before, the cable's
    // row alone changes.
    ASSERT_TRUE(Click(POINT{0, -2000}));
    ASSERT_TRUE(FL_LstIsObjSel(sheet, auxiliary));
    ASSERT_FALSE(FL_LstIsObjSel(sheet, symbol));
    const Picture cableSelected = Shot("network_topology_cable_selected.png");
    EXPECT_GT(cableSelected.Differences(before, &changed), 0);
    EXPECT_TRUE(Inside(changed, Band(-2000))) << changed.top << " " << changed.bottom;
    EXPECT_GT(cableSelected.Count(selection, Band(-2000)), 0) << "the cable in the selection's colour";
    EXPECT_EQ(cableSelected.Count(pen, Band(-2000)), 0);
    EXPECT_EQ(cableSelected.Count(selection, PixelsOf(symbol)), 0);
    EXPECT_EQ(cableSelected.Count(yellow, Band(2000)), before.Count(yellow, Band(2000)));

    // Once nothing is selected the sheet is drawn exactly as before.
    FL_LstSelRemove(sheet, nullptr);
    EXPECT_EQ(Shot().Differences(before), 0);
}

// The metafile, played back at the screen's scale, shows what the screen shows: each cable
// in its colour on its row over its length, the symbols in their places. The export maps the
// work rectangle's point (750, 550) to the frame's centre (a window origin of a fortieth of
// the rectangle), so the picture comes back moved by that much.
TEST_F(TopologyPicture, TheMetafilePlaysBackLikeTheScreen) {
    const Picture screen = Shot();
    ENHMETAHEADER header{};
    HENHMETAFILE metafile = ExportMetafile(Path("topologie.emf"), header);
    ASSERT_NE(metafile, nullptr);
    ASSERT_GT(header.szlMillimeters.cx, 0);
    ASSERT_GT(header.szlMillimeters.cy, 0);

    // The frame in the reference device's pixels, then in the screen's. The export draws 10
    // device pixels for 666 units across; isotropic mapping keeps the viewport's extents
    // whole, so 488 units down take round(10 * 488 / 666) = 7 pixels. The screen draws a
    // pixel for 100 units both ways.
    const double scaleX = (1.0 / kUnitsPerPixel) / (10.0 / 666.0), scaleY = (1.0 / kUnitsPerPixel) / (7.0 / 488.0);
    const double width = (header.rclFrame.right - header.rclFrame.left) / 100.0 * header.szlDevice.cx /
                         header.szlMillimeters.cx * scaleX;
    const double height = (header.rclFrame.bottom - header.rclFrame.top) / 100.0 * header.szlDevice.cy /
                          header.szlMillimeters.cy * scaleY;
    const RECT onto{LONG(kWidth / 2 - width / 2), LONG(kHeight / 2 - height / 2), LONG(kWidth / 2 + width / 2),
                    LONG(kHeight / 2 + height / 2)};
    const int dx = -750 / kUnitsPerPixel, dy = 550 / kUnitsPerPixel;

    CWnd played;
    ASSERT_TRUE(played.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, CRect(0, 0, kWidth, kHeight),
                                nullptr, 0));
    HDC dc = ::GetDC(played.GetSafeHwnd());
    const RECT all{0, 0, kWidth, kHeight};
    ::FillRect(dc, &all, HBRUSH(::GetStockObject(WHITE_BRUSH)));
    EXPECT_TRUE(::PlayEnhMetaFile(dc, metafile, &onto));
    const Picture back = Picture::Of(dc);
    ::ReleaseDC(played.GetSafeHwnd(), dc);
    DeleteEnhMetaFile(metafile);
    std::filesystem::create_directories("test-output");
    EXPECT_TRUE(win32CaptureWindow(played.GetSafeHwnd(), "test-output/network_topology_metafile.png"));
    played.DestroyWindow();

    for (COLORREF colour : {yellow, pen}) {
        const RECT a = screen.Bounds(colour), b = back.Bounds(colour);
        SCOPED_TRACE(testing::Message() << "colour " << colour << ": screen " << a.left << "," << a.top << ","
                                        << a.right << "," << a.bottom << ", played " << b.left << "," << b.top
                                        << "," << b.right << "," << b.bottom);
        EXPECT_LE(std::abs(a.left + dx - b.left), 2);
        EXPECT_LE(std::abs(a.right + dx - b.right), 2);
        EXPECT_LE(std::abs(a.top + dy - b.top), 2);
        EXPECT_LE(std::abs(a.bottom + dy - b.bottom), 2);
    }
    const auto moved = [&](LONG y) {
        RECT band = Band(y);
        band.top += dy;
        band.bottom += dy;
        return band;
    };
    EXPECT_GE(back.Count(yellow, moved(2000)), 138);
    EXPECT_GE(back.Count(pen, moved(-2000)), 138);
    EXPECT_EQ(back.Count(yellow, moved(-2000)), 0);
    EXPECT_EQ(back.Count(pen, moved(2000)), 0);
}

} // namespace
