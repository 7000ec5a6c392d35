// The whole navigator window as a person sees it, captured as PNG files in the test's own
// folder: modes 1, 32 and 1024, the reduced layout of a configure call with a model text,
// and the smallest size. Each capture is checked on a few pixels: its size, the face of the
// status bar, the toolbar's button that changes with the mode, and what the reduced layout
// puts where the toolbar was.
#include "window_fixture.h"

#include "cnavi/hier_view.h"
#include "cnavi/info_views.h"
#include "cnavi/main_view.h"
#include "cnavi/result.h"
#include "dialog_driver.h"
#include "cnavi/mainwnd_messages.h"

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace cnavi;

namespace {

// A capture read back: its pixels as 0x00RRGGBB.
struct Picture {
    explicit Picture(const std::string& path)
    {
        cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
        if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS) {
            width = cairo_image_surface_get_width(png);
            height = cairo_image_surface_get_height(png);
            const int stride = cairo_image_surface_get_stride(png);
            const unsigned char* data = cairo_image_surface_get_data(png);
            pixels.resize(size_t(width) * size_t(height));
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    pixels[size_t(y) * size_t(width) + size_t(x)] =
                        reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride))[x] & 0xFFFFFFu;
        }
        cairo_surface_destroy(png);
    }
    // The pixel as a COLORREF.
    COLORREF at(CPoint p) const
    {
        if (p.x < 0 || p.y < 0 || p.x >= width || p.y >= height) return CLR_INVALID;
        const uint32_t v = pixels[size_t(p.y) * size_t(width) + size_t(p.x)];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
    // Whether any pixel of the rectangle has another colour than `colour`.
    bool holdsOtherThan(COLORREF colour, const CRect& r) const
    {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (at(CPoint(x, y)) != colour) return true;
        return false;
    }
    // Whether any pixel of the rectangle differs from the other picture's.
    bool differsIn(const Picture& other, const CRect& r) const
    {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (at(CPoint(x, y)) != other.at(CPoint(x, y))) return true;
        return false;
    }
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

class WindowCaptureTest : public WindowTest {
protected:
    Picture capture(const std::string& name)
    {
        const std::string path = at(name);
        EXPECT_TRUE(win32CaptureWindow(dialog().GetSafeHwnd(), path.c_str())) << name;
        return Picture(path);
    }
    // A rectangle of a child in the captured window's coordinates (frame included).
    CRect inCapture(CWnd& child)
    {
        CRect outer, rect;
        dialog().GetWindowRect(&outer);
        child.GetWindowRect(&rect);
        rect.OffsetRect(-outer.TopLeft());
        return rect;
    }
    CRect toolbarItem(int index)
    {
        CRect item;
        dialog().GetToolBar().GetItemRect(index, &item);
        dialog().GetToolBar().ClientToScreen(&item);
        CRect outer;
        dialog().GetWindowRect(&outer);
        item.OffsetRect(-outer.TopLeft());
        return item;
    }
    // A point of the status bar's first pane, which a mode switch empties.
    CPoint statusPoint()
    {
        const CRect bar = inCapture(dialog().GetStatusBar());
        return CPoint(bar.left + 12, bar.top + bar.Height() / 2);
    }
};

TEST_F(WindowCaptureTest, ModesOneThirtyTwoAndResultsShowTheirToolbar)
{
    writeSettings();
    CCatalogueDialog& window = createModeless();
    window.SetWindowPos(nullptr, 0, 0, 900, 640, SWP_NOZORDER);
    const Picture function = capture("navigator_mode_1.png");
    command(kCmdModePartNumber);
    const Picture partNumbers = capture("navigator_mode_32.png");
    command(kCmdModeResult);
    const Picture results = capture("navigator_mode_1024.png");

    for (const Picture* p : {&function, &partNumbers, &results}) {
        EXPECT_EQ(p->width, 900);
        EXPECT_EQ(p->height, 640);
        EXPECT_EQ(p->at(statusPoint()), ::GetSysColor(COLOR_BTNFACE)) << "the empty first pane";
    }
    // Position 13 is the way up by function, a gap by part number, refining among results.
    const CRect button13 = toolbarItem(13);
    ASSERT_FALSE(button13.IsRectEmpty());
    EXPECT_TRUE(function.differsIn(partNumbers, button13));
    EXPECT_TRUE(function.differsIn(results, button13));
    EXPECT_TRUE(partNumbers.differsIn(results, button13));
}

// The window is shown at its placed size before its panes are laid out: the hierarchy pane
// the splitter shows at that layout is painted without any later resize (its mode combo
// and the sunken frame around its list, not the surface left as it was).
TEST_F(WindowCaptureTest, ThePanesShownAtTheFirstLayoutArePaintedWithoutAResize)
{
    writeSettings();
    CCatalogueDialog& window = createModeless();
    const Picture opened = capture("navigator_opened.png");
    CHierView* hierarchy = window.GetFrame() != nullptr ? window.GetFrame()->GetHierView() : nullptr;
    ASSERT_NE(hierarchy, nullptr);
    ASSERT_TRUE(hierarchy->IsWindowVisible());
    const CRect list = hierarchy->GetListRect();
    ASSERT_FALSE(list.IsRectEmpty());
    const CRect pane = inCapture(*hierarchy);
    // The frame's black inner edge, one pixel left of the list, halfway down.
    const CPoint edge(pane.left + list.left - 1, pane.top + (list.top + list.bottom) / 2);
    EXPECT_EQ(opened.at(edge), RGB(0, 0, 0)) << "the sunken frame around the list";
    EXPECT_TRUE(opened.holdsOtherThan(opened.at(CPoint(pane.left + 1, pane.top + 1)), inCapture(hierarchy->GetModeCombo())))
        << "the mode combo is drawn";
}

TEST_F(WindowCaptureTest, TheReducedLayoutGivesTheToolbarsPlaceToThePanes)
{
    writeSettings();
    const Picture full = [&] {
        CCatalogueDialog& window = createModeless();
        window.SetWindowPos(nullptr, 0, 0, 900, 640, SWP_NOZORDER);
        return capture("navigator_full.png");
    }();
    const CRect toolbar = inCapture(dialog().GetToolBar());
    if (CCnaviApp* app = cnaviApp()) app->RemoveSessionWindow(settings.GetSessionNumber());
    window.reset();

    settings.SetModelText("SYMBOL");
    settings.SetConfigureMode(2);
    CCatalogueDialog& reduced = createModeless();
    reduced.SetWindowPos(nullptr, 0, 0, 900, 640, SWP_NOZORDER);
    const Picture picture = capture("navigator_reduced.png");
    EXPECT_EQ(picture.width, 900);
    EXPECT_EQ(picture.at(statusPoint()), ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(inCapture(*reduced.GetFrame()).top, toolbar.top) << "the frame starts where the toolbar was";
    EXPECT_TRUE(picture.differsIn(full, toolbar)) << "the panes show where the toolbar was";
}

TEST_F(WindowCaptureTest, TheSmallestWindowIs700By480AndShowsItsBars)
{
    writeSettings();
    CCatalogueDialog& window = createModeless();
    window.SetWindowPos(nullptr, 0, 0, 100, 100, SWP_NOZORDER);
    const Picture smallest = capture("navigator_700x480.png");
    EXPECT_EQ(smallest.width, 700);
    EXPECT_EQ(smallest.height, 480);
    EXPECT_EQ(smallest.at(statusPoint()), ::GetSysColor(COLOR_BTNFACE));
    // The toolbar's first button (a new list) is drawn inside the window.
    const CRect first = toolbarItem(0);
    EXPECT_LT(first.right, 700);
    EXPECT_TRUE(smallest.holdsOtherThan(::GetSysColor(COLOR_BTNFACE), first)) << "its picture is drawn";
}

// The frame is repainted before the validation dialog opens, over the panes it does not clip:
// they are painted again with it, so a cancelled validation leaves every pane drawn (the
// mode combo, the tree, the list and the documents), not the white the frame erased.
TEST_F(WindowCaptureTest, ACancelledValidationLeavesEveryPaneDrawn)
{
    writeSettings();
    CCatalogueDialog& window = createModeless();
    window.SetWindowPos(nullptr, 0, 0, 900, 640, SWP_NOZORDER);
    capture("navigator_before_validation.png");
    auto* result = new CResult;
    result->SetModelCode("NEW");
    {
        DialogDriver driver({DialogDriver::press(IDCANCEL)});
        EXPECT_EQ(window.GetMainView()->ValidateResult(result, -1), 0);
        EXPECT_EQ(driver.remaining(), 0u);
    }
    pump();
    const Picture after = capture("navigator_validation_cancelled.png");
    CHierView* hierarchy = window.GetHierView();
    CInfoView* info = window.GetFrame()->GetInfoView();
    ASSERT_NE(info, nullptr);
    CWnd* documents = info->GetDlgItem(CInfoView::kDocumentListId);
    ASSERT_NE(documents, nullptr);
    CRect tree = hierarchy->GetListRect();
    hierarchy->ClientToScreen(&tree);
    CRect outer;
    window.GetWindowRect(&outer);
    tree.OffsetRect(-outer.TopLeft());
    const COLORREF white = ::GetSysColor(COLOR_WINDOW);
    const struct {
        const char* pane;
        CRect rect;
    } panes[] = {{"mode combo", inCapture(hierarchy->GetModeCombo())},
                 {"tree", tree},
                 {"list grid", inCapture(window.GetMainView()->GetListGrid())},
                 {"documents", inCapture(*documents)}};
    for (const auto& pane : panes) {
        ASSERT_FALSE(pane.rect.IsRectEmpty()) << pane.pane;
        EXPECT_TRUE(after.holdsOtherThan(white, pane.rect)) << pane.pane << " is drawn";
    }
}

// The caption shows the icon's own 16-pixel picture (a blue catalogue under a yellow-rimmed
// glass), not the large one shrunk into a white square.
TEST_F(WindowCaptureTest, TheCaptionShowsTheNavigatorsSmallIcon)
{
    writeSettings();
    CCatalogueDialog& window = createModeless();
    const HICON small = reinterpret_cast<HICON>(window.SendMessage(WM_GETICON, 0 /* ICON_SMALL */, 0));
    ASSERT_NE(small, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(::GetIconInfo(small, &info));
    BITMAP mask{};
    ::GetObject(info.hbmMask, sizeof mask, &mask);
    if (info.hbmColor != nullptr) ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    EXPECT_EQ(mask.bmWidth, ::GetSystemMetrics(SM_CXSMICON)) << "the small picture itself";

    const Picture picture = capture("navigator_caption_icon.png");
    // The icon's square at the caption's left, before the title's text.
    const int frame = ::GetSystemMetrics(SM_CXFRAME);
    const int caption = ::GetSystemMetrics(SM_CYCAPTION) + ::GetSystemMetrics(SM_CYFRAME);
    int yellow = 0, white = 0;
    for (int y = frame; y < caption; ++y)
        for (int x = frame; x < frame + ::GetSystemMetrics(SM_CXSMICON) + 1; ++x) {
            yellow += picture.at(CPoint(x, y)) == RGB(255, 255, 0);
            white += picture.at(CPoint(x, y)) == RGB(255, 255, 255);
        }
    EXPECT_GE(yellow, 10) << "the glass's rim";
    EXPECT_LE(white, 30) << "no white square";
}

// A window made smaller shows a clean frame: the rows that were client area before (the
// hierarchy pane's white tree at the bottom-left) are border now and drawn as border, as a
// full repaint of the frame draws them.
TEST_F(WindowCaptureTest, AWindowMadeSmallerRepaintsItsFrame)
{
    writeSettings();
    CCatalogueDialog& window = createModeless();
    window.SetWindowPos(nullptr, 0, 0, 700, 515, SWP_NOZORDER);
    capture("navigator_before_shrinking.png");
    window.SetWindowPos(nullptr, 0, 0, 700, 480, SWP_NOZORDER);
    const Picture shrunk = capture("navigator_shrunk.png");
    window.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const Picture repainted = capture("navigator_shrunk_repainted.png");
    ASSERT_EQ(shrunk.height, 480);
    CRect client;
    window.GetClientRect(&client);
    window.ClientToScreen(&client);
    CRect outer;
    window.GetWindowRect(&outer);
    const CRect bottomBorder(0, client.bottom - outer.top, shrunk.width, shrunk.height);
    ASSERT_FALSE(bottomBorder.IsRectEmpty());
    EXPECT_FALSE(shrunk.differsIn(repainted, bottomBorder)) << "nothing of the old client area in the border";
}

} // namespace
