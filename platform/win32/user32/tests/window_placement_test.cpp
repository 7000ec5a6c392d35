// Conformance of placement and the tree: SetWindowPos and its messages, the frame sizes
// of the Windows 95 metrics, z-order, enumeration, and finding windows at points and
// mapping points between them.
#include "template_writer.h"
#include "window_fixture.h"
#include "win32/user_display.h"

#include <climits>

using namespace testwin;
using Strings = std::vector<std::string>;

namespace {

TEST_F(WindowTest, SetWindowPosSendsChangingCalcSizeChangedMoveAndSize) {
    HWND w = top("w", WS_POPUP | WS_VISIBLE);
    size_t from = mark();
    ASSERT_TRUE(SetWindowPos(w, nullptr, 20, 30, 200, 100, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW));
    auto keep = [](UINT m) { return m != WM_NCPAINT && m != WM_ERASEBKGND && interesting(m); };
    EXPECT_EQ(names({{w, "w"}}, from, keep),
              (Strings{"WM_WINDOWPOSCHANGING w", "WM_NCCALCSIZE w", "WM_WINDOWPOSCHANGED w", "WM_MOVE w", "WM_SIZE w"}));
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_EQ(r.left, 20);
    EXPECT_EQ(r.bottom, 130);
    from = mark();
    SetWindowPos(w, nullptr, 20, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(names({{w, "w"}}, from, keep), (Strings{"WM_WINDOWPOSCHANGING w", "WM_WINDOWPOSCHANGED w"}))
        << "nothing moved: no WM_MOVE, no WM_SIZE";
}

TEST_F(WindowTest, ChangingPositionInWindowPosChangingIsObeyed) {
    HWND w = top("w", WS_POPUP);
    Recorder::get().handlers[w] = [](HWND, UINT m, WPARAM, LPARAM l, LRESULT&) {
        if (m == WM_WINDOWPOSCHANGING) reinterpret_cast<WINDOWPOS*>(l)->cx = 77;
        return false;
    };
    MoveWindow(w, 0, 0, 500, 50, TRUE);
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_EQ(r.right - r.left, 77);
}

TEST_F(WindowTest, FramesOfTheWindows95Metrics) {
    struct Case { DWORD style, exStyle; BOOL menu; RECT expected; };
    const Case cases[] = {
        {WS_OVERLAPPEDWINDOW, 0, FALSE, {-4, -23, 104, 104}},      // thick frame 4, caption 19
        {WS_OVERLAPPEDWINDOW, 0, TRUE, {-4, -42, 104, 104}},       // and a menu bar 19
        {WS_POPUP | WS_CAPTION, 0, FALSE, {-3, -22, 103, 103}},    // dialog frame 3
        {WS_POPUP | WS_BORDER, 0, FALSE, {-1, -1, 101, 101}},
        {WS_CHILD, WS_EX_CLIENTEDGE, FALSE, {-2, -2, 102, 102}},
        {WS_POPUP, WS_EX_DLGMODALFRAME, FALSE, {-3, -3, 103, 103}},
        {WS_CHILD, 0, FALSE, {0, 0, 100, 100}},
    };
    for (const Case& c : cases) {
        RECT r{0, 0, 100, 100};
        AdjustWindowRectEx(&r, c.style, c.menu, c.exStyle);
        EXPECT_TRUE(EqualRect(&r, &c.expected)) << std::hex << c.style << " " << c.exStyle << ": " << std::dec << r.left
                                                << "," << r.top << "," << r.right << "," << r.bottom;
    }
    // A window's client area is what AdjustWindowRect leaves.
    HWND w = top("w", WS_OVERLAPPEDWINDOW | WS_VSCROLL, {0, 0, 300, 200});
    RECT client;
    GetClientRect(w, &client);
    EXPECT_EQ(client.right, 300 - 8 - 16);
    EXPECT_EQ(client.bottom, 200 - 8 - 19);
}

TEST_F(WindowTest, ZOrderEnumerationAndRelations) {
    HWND p = top("P");
    HWND a = child(p, 1, {0, 0, 50, 50});
    HWND b = child(p, 2, {0, 0, 50, 50});
    HWND c = child(p, 3, {0, 0, 50, 50});
    EXPECT_EQ(GetWindow(p, GW_CHILD), a) << "children keep their creation order";
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
    EXPECT_EQ(GetWindow(c, GW_HWNDPREV), b);
    EXPECT_EQ(GetWindow(a, GW_HWNDLAST), c);
    SetWindowPos(c, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetWindow(p, GW_CHILD), c);
    SetWindowPos(c, b, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), c);
    std::vector<HWND> seen;
    EnumChildWindows(p, [](HWND h, LPARAM l) { reinterpret_cast<std::vector<HWND>*>(l)->push_back(h); return TRUE; },
                     reinterpret_cast<LPARAM>(&seen));
    EXPECT_EQ(seen, (std::vector<HWND>{a, b, c}));
    EXPECT_TRUE(IsChild(p, c));
    EXPECT_FALSE(IsChild(c, p));
    HWND popup = CreateWindow(kClass, "owned", WS_POPUP, 0, 0, 10, 10, c, nullptr, nullptr, nullptr);
    made.push_back(popup);
    EXPECT_EQ(GetWindow(popup, GW_OWNER), p) << "the owner is the top-level window";
    EXPECT_EQ(GetParent(popup), p);
    EXPECT_EQ(GetAncestor(c, GA_ROOT), p);
    DestroyWindow(p);
    EXPECT_FALSE(IsWindow(popup)) << "owned windows go with their owner";
}

TEST_F(WindowTest, PointsAreFoundAndMappedAcrossTheTree) {
    HWND p = top("P", WS_POPUP | WS_VISIBLE, {100, 100, 400, 300});
    HWND a = child(p, 1, {10, 10, 110, 110}, WS_CHILD | WS_VISIBLE | WS_BORDER);
    HWND hidden = child(p, 2, {200, 10, 250, 60}, WS_CHILD);
    HWND disabled = child(p, 3, {200, 100, 250, 150}, WS_CHILD | WS_VISIBLE | WS_DISABLED);
    struct Case { POINT screen; HWND expected; };
    const Case cases[] = {
        {{100, 100}, p},  {{110, 110}, a},   {{209, 209}, a}, {{210, 210}, p}, {{399, 299}, p},
        {{400, 300}, nullptr}, {{305, 115}, p}, {{305, 205}, p}, {{-5, -5}, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowFromPoint(c.screen), c.expected) << c.screen.x << "," << c.screen.y;
    EXPECT_EQ(ChildWindowFromPoint(p, POINT{205, 20}), hidden) << "ChildWindowFromPoint takes hidden windows";
    EXPECT_EQ(ChildWindowFromPointEx(p, POINT{205, 20}, CWP_SKIPINVISIBLE), p);
    EXPECT_EQ(ChildWindowFromPointEx(p, POINT{205, 110}, CWP_SKIPDISABLED), p);
    EXPECT_EQ(ChildWindowFromPoint(p, POINT{205, 110}), disabled);
    EXPECT_EQ(ChildWindowFromPoint(p, POINT{-1, 0}), nullptr);
    POINT pt{0, 0};
    ClientToScreen(a, &pt);
    EXPECT_EQ(pt.x, 111) << "client area inside the 1-pixel border";
    ScreenToClient(p, &pt);
    EXPECT_EQ(pt.x, 11);
    POINT pts[2] = {{0, 0}, {-20, 5}};
    int offset = MapWindowPoints(a, p, pts, 2);
    EXPECT_EQ(pts[1].x, -9);
    EXPECT_EQ(SHORT(LOWORD(offset)), 11);
    EXPECT_EQ(SHORT(HIWORD(offset)), 11);
    MapWindowPoints(p, a, pts, 2);
    EXPECT_EQ(pts[1].x, -20);
}

TEST_F(WindowTest, MaximiseMinimiseAndRestore) {
    HWND w = top("w", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {50, 60, 350, 260});
    size_t from = mark();
    ShowWindow(w, SW_MAXIMIZE);
    EXPECT_TRUE(IsZoomed(w));
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_EQ(r.left, -4) << "the frame lies off screen";
    bool sawMaximizedSize = false;
    for (size_t i = from; i < Recorder::get().log.size(); ++i)
        sawMaximizedSize |= Recorder::get().log[i].message == WM_SIZE && Recorder::get().log[i].wParam == SIZE_MAXIMIZED;
    EXPECT_TRUE(sawMaximizedSize);
    ShowWindow(w, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(w));
    EXPECT_FALSE(IsZoomed(w));
    ShowWindow(w, SW_RESTORE);
    GetWindowRect(w, &r);
    EXPECT_EQ(r.left, 50);
    EXPECT_EQ(r.bottom, 260);
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(w, &placement);
    EXPECT_EQ(placement.showCmd, UINT(SW_SHOWNORMAL));
}

// The screen is the layer's own 1920 x 1440 until a presenter gives its display's size:
// the metrics, the desktop, what a maximised window covers and where a centred dialog
// goes follow it.
TEST_F(WindowTest, TheScreenTakesTheSizeItIsGiven) {
    TemplateWriter centred;
    centred.dialog(WS_POPUP | WS_CAPTION | DS_CENTER, 0, 0, 0, 100, 50, "Centred");
    struct Case { int width, height, expectedWidth, expectedHeight; };
    const Case cases[] = {{1280, 1024, 1280, 1024}, {1024, 768, 1024, 768}, {0, 0, 1920, 1440}};
    for (const Case& c : cases) {
        win32SetScreenSize(c.width, c.height);
        EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), c.expectedWidth);
        EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), c.expectedHeight);
        RECT r;
        GetWindowRect(GetDesktopWindow(), &r);
        EXPECT_EQ(r.right, c.expectedWidth);
        EXPECT_EQ(r.bottom, c.expectedHeight);
        HWND w = top("max", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {50, 60, 350, 260});
        ShowWindow(w, SW_MAXIMIZE);
        GetClientRect(w, &r);
        EXPECT_EQ(r.right, c.expectedWidth) << "a maximised window covers the screen's width";
        HWND dialog = CreateDialogIndirect(nullptr, centred.dialogTemplate(), nullptr,
                                           [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; });
        ASSERT_NE(dialog, nullptr);
        made.push_back(dialog);
        GetWindowRect(dialog, &r);
        EXPECT_NEAR((r.left + r.right) / 2, c.expectedWidth / 2, 1);
        EXPECT_NEAR((r.top + r.bottom) / 2, c.expectedHeight / 2, 1);
        // The display DC reports the screen's size, and the screen DC draws on all of it.
        HDC screen = GetDC(nullptr);
        EXPECT_EQ(GetDeviceCaps(screen, HORZRES), c.expectedWidth);
        EXPECT_EQ(GetDeviceCaps(screen, VERTRES), c.expectedHeight);
        EXPECT_EQ(GetDeviceCaps(screen, HORZSIZE), int(c.expectedWidth * 25.4 / 96 + 0.5)) << "millimetres at 96 dpi";
        SetPixel(screen, c.expectedWidth - 1, c.expectedHeight - 1, RGB(1, 2, 3));
        EXPECT_EQ(GetPixel(screen, c.expectedWidth - 1, c.expectedHeight - 1), RGB(1, 2, 3)) << "the last pixel";
        EXPECT_EQ(GetPixel(screen, c.expectedWidth, 0), CLR_INVALID) << "nothing past the screen";
        ReleaseDC(nullptr, screen);
        HDC memory = CreateCompatibleDC(nullptr);
        EXPECT_EQ(GetDeviceCaps(memory, HORZRES), c.expectedWidth) << "a memory DC is the screen's kind";
        DeleteDC(memory);
    }
}

TEST_F(WindowTest, HidingTheActiveWindowActivatesItsOwner) {
    HWND owner = top("owner");
    HWND popup = CreateWindow(kClass, "popup", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, owner, nullptr, nullptr, nullptr);
    made.push_back(popup);
    EXPECT_EQ(GetActiveWindow(), popup);
    size_t from = mark();
    ShowWindow(popup, SW_HIDE);
    EXPECT_EQ(GetActiveWindow(), owner);
    Strings got = names({{owner, "owner"}, {popup, "popup"}}, from, [](UINT m) {
        return m == WM_ACTIVATE || m == WM_NCACTIVATE || m == WM_SHOWWINDOW;
    });
    EXPECT_EQ(got, (Strings{"WM_SHOWWINDOW popup", "WM_NCACTIVATE popup", "WM_ACTIVATE popup", "WM_NCACTIVATE owner",
                            "WM_ACTIVATE owner"}));
}

} // namespace

// Windows keeps a window's place in 16 bits: positions in -32768..32767, sizes in
// 0..32767, whatever CreateWindow, SetWindowPos, MoveWindow, SetWindowPlacement or a
// WM_GETMINMAXINFO answer asked for. A window at the ends of the range still gets DCs that
// clip its children, and paints.
TEST_F(WindowTest, PlacesAtTheEndsOfTheRangeAreKeptInSixteenBits) {
    struct Case { int x, y, cx, cy; RECT expected; };
    const Case cases[] = {
        {INT_MIN, INT_MIN, 100, 50, {-32768, -32768, -32668, -32718}},  // CW_USEDEFAULT to CreateWindow
        {INT_MIN + 1, INT_MIN + 1, 100, 50, {-32768, -32768, -32668, -32718}},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX, {32767, 32767, 65534, 65534}},
        {-32769, 32768, 32768, -1, {-32768, 32767, -1, 32767}},
        {-32768, 32767, 32767, 0, {-32768, 32767, -1, 32767}},
        {-5, 7, -100, INT_MIN, {-5, 7, -5, 7}},
        {INT_MIN + 1, INT_MAX - 1, INT_MIN + 1, INT_MAX, {-32768, 32767, -32768, 65534}},
    };
    auto rectOf = [](HWND w) {
        RECT r{};
        GetWindowRect(w, &r);
        return r;
    };
    auto text = [](const RECT& r) {
        return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
               std::to_string(r.bottom);
    };
    for (const Case& c : cases) {
        const std::string asked = std::to_string(c.x) + "," + std::to_string(c.y) + " " + std::to_string(c.cx) + "x" +
                                  std::to_string(c.cy);
        if (c.x != CW_USEDEFAULT && c.cx != CW_USEDEFAULT) {
            HWND made = CreateWindow(kClass, "far", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, c.x, c.y, c.cx, c.cy,
                                     nullptr, nullptr, nullptr, nullptr);
            ASSERT_NE(made, nullptr);
            this->made.push_back(made);
            EXPECT_EQ(text(rectOf(made)), text(c.expected)) << "CreateWindow " << asked;
            // Its children clip out of its DC and it paints, wherever it is.
            child(made, 1, {0, 0, 10, 10});
            HDC dc = GetDC(made);
            ASSERT_NE(dc, nullptr) << asked;
            EXPECT_TRUE(PatBlt(dc, 0, 0, 20, 20, WHITENESS)) << asked;
            ReleaseDC(made, dc);
            UpdateWindow(made);
        }

        HWND moved = top("moved", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, {10, 10, 20, 20});
        child(moved, 1, {0, 0, 10, 10});
        ASSERT_TRUE(SetWindowPos(moved, nullptr, c.x, c.y, c.cx, c.cy, SWP_NOZORDER | SWP_NOACTIVATE));
        EXPECT_EQ(text(rectOf(moved)), text(c.expected)) << "SetWindowPos " << asked;
        MoveWindow(moved, 10, 10, 20, 20, TRUE);
        ASSERT_TRUE(MoveWindow(moved, c.x, c.y, c.cx, c.cy, TRUE));
        EXPECT_EQ(text(rectOf(moved)), text(c.expected)) << "MoveWindow " << asked;
        HDC dc = GetDC(moved);
        ReleaseDC(moved, dc);
        UpdateWindow(moved);
    }

    // A normal place by its corners: the size is measured before it is kept in range.
    HWND placed = top("placed", WS_POPUP | WS_VISIBLE, {0, 0, 10, 10});
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(WINDOWPLACEMENT);
    placement.showCmd = SW_SHOWNORMAL;
    placement.rcNormalPosition = RECT{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    ASSERT_TRUE(SetWindowPlacement(placed, &placement));
    EXPECT_EQ(text(rectOf(placed)), "-32768,-32768,-1,-1");
    ASSERT_TRUE(GetWindowPlacement(placed, &placement));
    EXPECT_EQ(text(placement.rcNormalPosition), "-32768,-32768,-1,-1");

    // A maximised place that WM_GETMINMAXINFO puts at the ends of the range.
    HWND maximised = top("maximised", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN);
    child(maximised, 1, {0, 0, 10, 10});
    Recorder::get().handlers[maximised] = [](HWND, UINT m, WPARAM, LPARAM l, LRESULT&) {
        if (m != WM_GETMINMAXINFO) return false;
        auto* info = reinterpret_cast<MINMAXINFO*>(l);
        info->ptMaxPosition = POINT{INT_MIN, INT_MIN};
        info->ptMaxSize = POINT{INT_MAX, INT_MAX};
        return true;
    };
    ShowWindow(maximised, SW_MAXIMIZE);
    EXPECT_EQ(text(rectOf(maximised)), "-32768,-32768,-1,-1");
    UpdateWindow(maximised);
}

// A window wider than the largest surface the layer can make keeps its place and size but
// holds no pixels: drawing on it, raster operations that read its pixels included, does
// nothing, and it shows and captures nothing.
TEST_F(WindowTest, AWindowTooLargeForItsPixelsDrawsAndShowsNothing) {
    HWND wide = top("wide", WS_POPUP | WS_VISIBLE, {0, 0, 40000, 100});
    EXPECT_EQ(win32WindowSurface(wide, nullptr), nullptr);
    HDC dc = GetDC(wide);
    ASSERT_NE(dc, nullptr);
    PatBlt(dc, 0, 0, 50, 50, DSTINVERT);
    PatBlt(dc, 0, 0, 50, 50, WHITENESS);
    SetROP2(dc, R2_XORPEN);
    MoveToEx(dc, 0, 0, nullptr);
    LineTo(dc, 30, 30);
    ReleaseDC(wide, dc);
    UpdateWindow(wide);
    EXPECT_FALSE(win32CaptureWindow(wide, (testing::TempDir() + "wide.png").c_str()));
    // A window of its own DC keeps it while it is looked at again and again (its surface is
    // not made anew at every look).
    WNDCLASS own{};
    own.style = CS_OWNDC;
    own.lpfnWndProc = DefWindowProc;
    own.lpszClassName = "WideOwnDC";
    RegisterClass(&own);
    HWND owning = CreateWindow("WideOwnDC", "", WS_POPUP | WS_VISIBLE, 0, 0, 40000, 100, nullptr, nullptr, nullptr,
                               nullptr);
    made.push_back(owning);
    HDC first = GetDC(owning);
    ReleaseDC(owning, first);
    EXPECT_EQ(win32WindowSurface(owning, nullptr), nullptr);
    EXPECT_EQ(GetDC(owning), first);
    // Brought back to a size it can hold, it draws again.
    ASSERT_TRUE(MoveWindow(wide, 0, 0, 200, 100, TRUE));
    EXPECT_NE(win32WindowSurface(wide, nullptr), nullptr);
}
