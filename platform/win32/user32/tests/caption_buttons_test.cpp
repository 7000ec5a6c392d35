// The caption's buttons and icon as Windows 95 draws them: Restore on a maximised window,
// the missing box of a pair greyed, Close greyed with the system menu's Close, and no
// icon on a dialog frame.
#include "control_fixture.h"

using namespace testwin;

namespace {

// Centres of the caption glyphs of a window `width` wide with a 4-pixel frame (thick) or
// 3-pixel one (dialog): buttons 16 x 14 from 2 below the caption's top, the close button
// 2 from the right, the pair of boxes 2 further left; a glyph is centred one pixel up and
// left of its button's middle.
struct Glyphs {
    POINT close, maximize, minimize;
};
Glyphs glyphsOf(int width, int frame) {
    const int right = width - frame - 2, top = frame + 2;
    const int closeLeft = right - 16, maxLeft = closeLeft - 2 - 16, minLeft = maxLeft - 16;
    auto centre = [&](int left) { return POINT{left + 8 - 1, top + 7 - 1}; };
    return Glyphs{centre(closeLeft), centre(maxLeft), centre(minLeft)};
}

class CaptionTest : public WindowTest {
protected:
    CapturedImage shot(HWND w, const char* name) {
        std::string path = testing::TempDir() + name + ".png";
        EXPECT_TRUE(win32CaptureWindow(w, path.c_str()));
        return CapturedImage(path);
    }
    int widthOf(HWND w) {
        RECT r;
        GetWindowRect(w, &r);
        return r.right - r.left;
    }
    const COLORREF ink = GetSysColor(COLOR_BTNTEXT), face = GetSysColor(COLOR_BTNFACE),
                   shadow = GetSysColor(COLOR_BTNSHADOW);
};

TEST_F(CaptionTest, AMaximisedWindowOffersRestore) {
    HWND w = top("Max", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 300});
    Glyphs normal = glyphsOf(widthOf(w), 4);
    CapturedImage before = shot(w, "caption_normal");
    // Maximise: one box whose left side runs from 4 above to 3 below the centre.
    EXPECT_EQ(before.at(normal.maximize.x - 4, normal.maximize.y - 4), ink);
    ShowWindow(w, SW_MAXIMIZE);
    Glyphs maximised = glyphsOf(widthOf(w), 4);
    CapturedImage after = shot(w, "caption_maximised");
    // Restore: two boxes, the back one higher and to the right, the front one lower left.
    EXPECT_EQ(after.at(maximised.maximize.x - 4, maximised.maximize.y - 4), face) << "no longer the single box";
    EXPECT_EQ(after.at(maximised.maximize.x + 4, maximised.maximize.y - 5), ink) << "the back window's corner";
    EXPECT_EQ(after.at(maximised.maximize.x - 4, maximised.maximize.y + 3), ink) << "the front window's corner";
}

// The glyph of the box a window lacks is embossed (shadow over highlight) and its click
// does nothing; the other box works.
TEST_F(CaptionTest, TheMissingBoxOfThePairIsGreyedAndDoesNothing) {
    struct Case { DWORD boxes; bool minimizeGreyed, maximizeGreyed; };
    const Case cases[] = {
        {WS_MINIMIZEBOX, false, true},
        {WS_MAXIMIZEBOX, true, false},
        {WS_MINIMIZEBOX | WS_MAXIMIZEBOX, false, false},
    };
    for (const Case& c : cases) {
        HWND w = top("Boxes", WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE | c.boxes, {100, 100, 400, 300});
        Glyphs g = glyphsOf(widthOf(w), 4);
        CapturedImage image = shot(w, "caption_boxes");
        // The minimise bar's middle and the maximise box's left side.
        EXPECT_EQ(image.at(g.minimize.x, g.minimize.y + 3), c.minimizeGreyed ? shadow : ink) << "boxes " << c.boxes;
        EXPECT_EQ(image.at(g.maximize.x - 4, g.maximize.y), c.maximizeGreyed ? shadow : ink) << "boxes " << c.boxes;
        RECT r;
        GetWindowRect(w, &r);
        win32MouseClick(Win32MouseButton::Left, r.left + g.maximize.x, r.top + g.maximize.y);
        win32PumpMessages();
        EXPECT_EQ(IsZoomed(w) != FALSE, !c.maximizeGreyed) << "boxes " << c.boxes;
        DestroyWindow(w);
    }
}

TEST_F(CaptionTest, CloseGreysWithTheSystemMenusCloseAndDoesNothing) {
    HWND w = top("Close", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 300});
    Glyphs g = glyphsOf(widthOf(w), 4);
    EXPECT_EQ(shot(w, "caption_close").at(g.close.x, g.close.y), ink);
    EnableMenuItem(GetSystemMenu(w, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    RedrawWindow(w, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    EXPECT_EQ(shot(w, "caption_close_greyed").at(g.close.x, g.close.y), shadow);
    RECT r;
    GetWindowRect(w, &r);
    win32MouseClick(Win32MouseButton::Left, r.left + g.close.x, r.top + g.close.y);
    win32PumpMessages();
    EXPECT_TRUE(IsWindow(w)) << "a greyed Close does not close";
}

// The small icon shows on a caption with a system menu, but not on a dialog frame.
TEST_F(CaptionTest, DialogFramesShowNoIcon) {
    struct Case { DWORD exStyle; bool icon; };
    for (const Case& c : {Case{0, true}, Case{WS_EX_DLGMODALFRAME, false}}) {
        HWND w = top("", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, {100, 100, 400, 300}, c.exStyle);
        CapturedImage image = shot(w, "caption_icon");
        const int frame = 3; // WS_CAPTION holds WS_DLGFRAME: a dialog frame either way
        RECT iconArea{frame + 2, frame + 1, frame + 18, frame + 17};
        int captionPixels = image.count(iconArea, GetSysColor(COLOR_ACTIVECAPTION));
        if (c.icon) EXPECT_LT(captionPixels, 16 * 16) << "the icon covers part of the caption";
        else EXPECT_EQ(captionPixels, 16 * 16) << "plain caption where the icon would be";
        EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(100 + frame + 8, 100 + frame + 8)),
                  c.icon ? HTSYSMENU : HTCAPTION);
        DestroyWindow(w);
    }
}

} // namespace
