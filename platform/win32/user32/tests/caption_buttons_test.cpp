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

// WS_EX_CONTEXTHELP shows "?" in the maximise box's place, unless the window has either box.
TEST_F(CaptionTest, TheHelpButtonTakesTheMaximiseBoxsPlace) {
    struct Case { DWORD boxes; int hit; };
    for (const Case& c : {Case{0, HTHELP}, Case{WS_MINIMIZEBOX, HTMAXBUTTON}, Case{WS_MAXIMIZEBOX, HTMAXBUTTON}}) {
        HWND w = top("Help", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | c.boxes, {100, 100, 400, 300},
                     WS_EX_CONTEXTHELP | WS_EX_DLGMODALFRAME);
        Glyphs g = glyphsOf(widthOf(w), 3);
        CapturedImage image = shot(w, "caption_help");
        EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(100 + g.maximize.x, 100 + g.maximize.y)), c.hit)
            << "boxes " << c.boxes;
        // The question mark's stem and its dot, inside and below the maximise box's square.
        const bool help = c.hit == HTHELP;
        EXPECT_EQ(image.at(g.maximize.x, g.maximize.y) == ink, help) << "boxes " << c.boxes;
        EXPECT_EQ(image.at(g.maximize.x, g.maximize.y + 4) == ink, help) << "boxes " << c.boxes;
        DestroyWindow(w);
    }
}

// A click on "?" enters help mode: the help cursor until the next press, which asks the
// window under it for help (a disabled control too), and the request goes up to its parent;
// a key or a press outside the window ends the mode without help.
TEST_F(CaptionTest, HelpModeAsksTheWindowClickedNext) {
    HWND w = top("Help", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, {100, 100, 400, 300},
                 WS_EX_CONTEXTHELP | WS_EX_DLGMODALFRAME);
    HWND field = child(w, 9, {20, 20, 80, 40}, WS_CHILD | WS_VISIBLE | WS_DISABLED);
    std::vector<std::pair<HWND, HANDLE>> asked; // window asked, item of its request
    Recorder::get().any = [&](HWND window, UINT message, WPARAM, LPARAM lParam, LRESULT&) {
        if (message == WM_HELP) asked.emplace_back(window, reinterpret_cast<const HELPINFO*>(lParam)->hItemHandle);
        return false;
    };
    POINT inField{30, 30};
    ClientToScreen(w, &inField);
    struct Step { const char* what; std::function<void()> act; std::vector<std::pair<HWND, HANDLE>> asked; };
    const Step steps[] = {
        {"a press on a control", [&] { win32MouseDown(Win32MouseButton::Left, inField.x, inField.y); },
         {{field, field}, {w, field}}},
        {"a key", [] { win32KeyPress(VK_ESCAPE); }, {}},
        {"a press outside", [] { win32MouseDown(Win32MouseButton::Left, 700, 700); }, {}},
    };
    static const Step* current = nullptr;
    static HCURSOR cursorInMode = nullptr;
    for (const Step& step : steps) {
        win32AdvanceClock(1000); // each click on "?" a single click
        asked.clear();
        current = &step;
        cursorInMode = nullptr;
        win32SetIdleHook(
            [](void*) {
                if (!current) return;
                cursorInMode = GetCursor();
                const Step* now = current;
                current = nullptr;
                now->act();
            },
            nullptr);
        Glyphs g = glyphsOf(widthOf(w), 3);
        win32MouseClick(Win32MouseButton::Left, 100 + g.maximize.x, 100 + g.maximize.y);
        win32PumpMessages();
        win32SetIdleHook(nullptr, nullptr);
        win32MouseUp(Win32MouseButton::Left, 700, 700);
        win32PumpMessages();
        EXPECT_EQ(cursorInMode, LoadCursor(nullptr, IDC_HELP)) << step.what;
        EXPECT_EQ(asked, step.asked) << step.what;
        EXPECT_EQ(GetCapture(), nullptr) << step.what;
    }
}

} // namespace
