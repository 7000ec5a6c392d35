// Conformance of painting: update regions and WM_PAINT, erasing, validation, children and
// clipping, UpdateWindow and RedrawWindow, WM_SETREDRAW, window DCs, scrolling, the
// Windows 95 frame, window scroll bars and the PNG capture.
#include "window_fixture.h"

#include <cstdio>
#include <fstream>

using namespace testwin;
using Strings = std::vector<std::string>;

namespace {

// Dispatches what waits and returns the WM_PAINT and WM_ERASEBKGND names in order.
Strings paintsAfterPump(const std::map<HWND, std::string>& windows) {
    size_t from = Recorder::get().log.size();
    win32PumpMessages();
    return names(windows, from, [](UINT m) { return m == WM_PAINT || m == WM_ERASEBKGND; });
}

COLORREF pixel(HWND w, int x, int y) {
    HDC dc = GetWindowDC(w);
    SelectClipRgn(dc, nullptr); // what is there, children included
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(w, dc);
    return c;
}

TEST_F(WindowTest, InvalidAreasAccumulateIntoOnePaintThatValidates) {
    HWND w = top("p", WS_POPUP | WS_VISIBLE, {0, 0, 200, 100});
    win32PumpMessages();
    RECT rcPaint{};
    BOOL erase = -1;
    Recorder::get().handlers[w] = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT& r) {
        if (m != WM_PAINT) return false;
        PAINTSTRUCT ps;
        BeginPaint(h, &ps);
        rcPaint = ps.rcPaint;
        erase = ps.fErase;
        EndPaint(h, &ps);
        r = 0;
        return true;
    };
    RECT a{10, 10, 20, 20}, b{50, 5, 60, 15};
    InvalidateRect(w, &a, FALSE);
    InvalidateRect(w, &b, TRUE);
    RECT update;
    EXPECT_TRUE(GetUpdateRect(w, &update, FALSE));
    EXPECT_EQ(paintsAfterPump({{w, "w"}}), (Strings{"WM_PAINT w", "WM_ERASEBKGND w"}));
    EXPECT_TRUE(EqualRect(&rcPaint, &(const RECT&)RECT{10, 5, 60, 20}));
    EXPECT_FALSE(erase) << "DefWindowProc erased";
    EXPECT_FALSE(GetUpdateRect(w, &update, FALSE));
    EXPECT_TRUE(paintsAfterPump({{w, "w"}}).empty());
    RECT outside{500, 500, 600, 600};
    InvalidateRect(w, &outside, TRUE);
    EXPECT_TRUE(paintsAfterPump({{w, "w"}}).empty()) << "outside the client area is nothing to paint";
}

TEST_F(WindowTest, ValidationHiddenWindowsAndSetRedrawPaintNothing) {
    HWND w = top("p", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    HWND hidden = top("h", WS_POPUP, {0, 0, 100, 100});
    win32PumpMessages();
    InvalidateRect(w, nullptr, TRUE);
    ValidateRect(w, nullptr);
    InvalidateRect(hidden, nullptr, TRUE);
    EXPECT_TRUE(paintsAfterPump({{w, "w"}, {hidden, "h"}}).empty());
    SendMessage(w, WM_SETREDRAW, FALSE, 0);
    InvalidateRect(w, nullptr, TRUE);
    EXPECT_TRUE(paintsAfterPump({{w, "w"}}).empty());
    SendMessage(w, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(w, nullptr, TRUE);
    EXPECT_EQ(paintsAfterPump({{w, "w"}}), (Strings{"WM_PAINT w", "WM_ERASEBKGND w"}));
}

TEST_F(WindowTest, ParentsPaintBeforeChildrenAndClipChildrenKeepsThemOut) {
    struct Case { DWORD parentStyle; UINT flags; Strings expected; };
    const Case cases[] = {
        {0, RDW_INVALIDATE | RDW_ERASE, {"WM_PAINT p", "WM_ERASEBKGND p", "WM_PAINT c", "WM_ERASEBKGND c"}},
        {WS_CLIPCHILDREN, RDW_INVALIDATE | RDW_ERASE, {"WM_PAINT p", "WM_ERASEBKGND p"}},
        {WS_CLIPCHILDREN, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN,
         {"WM_PAINT p", "WM_ERASEBKGND p", "WM_PAINT c", "WM_ERASEBKGND c"}},
        {0, RDW_INVALIDATE | RDW_ERASE | RDW_NOCHILDREN, {"WM_PAINT p", "WM_ERASEBKGND p"}},
    };
    for (const Case& c : cases) {
        HWND p = top("p", WS_POPUP | WS_VISIBLE | c.parentStyle, {0, 0, 100, 100});
        HWND ch = child(p, 1, {10, 10, 50, 50});
        win32PumpMessages();
        RedrawWindow(p, nullptr, nullptr, c.flags);
        EXPECT_EQ(paintsAfterPump({{p, "p"}, {ch, "c"}}), c.expected) << std::hex << c.parentStyle << " " << c.flags;
        DestroyWindow(p);
    }
}

TEST_F(WindowTest, UpdateWindowAndUpdateNowPaintBeforeReturning) {
    HWND w = top("p", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    win32PumpMessages();
    InvalidateRect(w, nullptr, FALSE);
    size_t from = mark();
    UpdateWindow(w);
    EXPECT_EQ(names({{w, "w"}}, from), (Strings{"WM_PAINT w"}));
    from = mark();
    RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW);
    EXPECT_EQ(names({{w, "w"}}, from), (Strings{"WM_ERASEBKGND w"})) << "erase now, paint later";
    EXPECT_EQ(paintsAfterPump({{w, "w"}}), (Strings{"WM_PAINT w"}));
}

TEST_F(WindowTest, BackgroundsAndWindowDCsDrawWhereTheWindowIs) {
    HWND p = top("p", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, {0, 0, 100, 100});
    HWND c = child(p, 1, {20, 20, 40, 40});
    win32PumpMessages();
    EXPECT_EQ(pixel(p, 5, 5), RGB(255, 255, 255)) << "COLOR_WINDOW background erased";
    HDC dc = GetDC(p);
    RECT all{0, 0, 100, 100};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &all, red);
    ReleaseDC(p, dc);
    EXPECT_EQ(pixel(p, 10, 10), RGB(255, 0, 0));
    EXPECT_EQ(pixel(p, 30, 30), RGB(255, 255, 255)) << "WS_CLIPCHILDREN kept the parent off its child";
    dc = GetDC(c);
    FillRect(dc, &all, red);
    ReleaseDC(c, dc);
    EXPECT_EQ(pixel(p, 39, 39), RGB(255, 0, 0));
    DeleteObject(red);
    EXPECT_EQ(WindowFromDC(dc), nullptr) << "a released DC is forgotten";
}

// A minimised window that draws its own icon first has the icon's background erased:
// DefWindowProc fills it with the desktop's colour, not the window's background.
TEST_F(WindowTest, IconBackgroundIsTheDesktopColour) {
    HWND w = top("w", WS_POPUP | WS_VISIBLE, {0, 0, 60, 40});
    win32PumpMessages();
    HDC dc = GetDC(w);
    EXPECT_EQ(SendMessage(w, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1);
    ReleaseDC(w, dc);
    EXPECT_EQ(pixel(w, 5, 5), GetSysColor(COLOR_BACKGROUND));
    EXPECT_EQ(pixel(w, 59, 39), GetSysColor(COLOR_BACKGROUND)) << "the whole client";
    EXPECT_NE(GetSysColor(COLOR_BACKGROUND), GetSysColor(COLOR_WINDOW)) << "told apart from an ordinary erase";
    EXPECT_EQ(SendMessage(w, WM_ICONERASEBKGND, 0, 0), 0) << "no DC, nothing erased";
}

TEST_F(WindowTest, ScrollWindowMovesPixelsAndInvalidatesWhatItUncovers) {
    HWND w = top("s", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    win32PumpMessages();
    HDC dc = GetDC(w);
    RECT mark{10, 10, 20, 20};
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    FillRect(dc, &mark, blue);
    ReleaseDC(w, dc);
    DeleteObject(blue);
    RECT uncovered;
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(ScrollWindowEx(w, 0, 30, nullptr, nullptr, region, &uncovered, SW_INVALIDATE), SIMPLEREGION);
    EXPECT_TRUE(EqualRect(&uncovered, &(const RECT&)RECT{0, 0, 100, 30}));
    EXPECT_EQ(pixel(w, 15, 45), RGB(0, 0, 255));
    RECT update;
    GetUpdateRect(w, &update, FALSE);
    EXPECT_TRUE(EqualRect(&update, &uncovered));
    DeleteObject(region);
    ScrollWindowEx(w, -200, 0, nullptr, nullptr, nullptr, &uncovered, 0);
    EXPECT_TRUE(EqualRect(&uncovered, &(const RECT&)RECT{0, 0, 100, 100})) << "scrolled past the edge: all uncovered";
}

TEST_F(WindowTest, TheFrameHasTheWindows95Colours) {
    HWND w = top("Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 200, 120});
    win32PumpMessages();
    EXPECT_EQ(pixel(w, 40, 10), GetSysColor(COLOR_ACTIVECAPTION)) << "active caption";
    EXPECT_EQ(pixel(w, 0, 0), GetSysColor(COLOR_3DLIGHT)) << "raised outer edge";
    EXPECT_EQ(pixel(w, 199, 119), GetSysColor(COLOR_3DDKSHADOW));
    HWND other = top("Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {300, 0, 500, 120});
    win32PumpMessages();
    EXPECT_EQ(GetActiveWindow(), other);
    EXPECT_EQ(pixel(w, 40, 10), GetSysColor(COLOR_INACTIVECAPTION)) << "the caption follows activation";
}

// A new caption redraws the frame only: a window that sets its caption while it paints
// (as the about box does) must not ask for another paint each time, or its loop never idles.
TEST_F(WindowTest, SettingTheCaptionLeavesTheClientAreaValid) {
    HWND w = top("Caption", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 200, 120});
    win32PumpMessages();
    SetWindowText(w, "New caption");
    RECT update;
    EXPECT_FALSE(GetUpdateRect(w, &update, FALSE)) << "the client area stays valid";
    size_t from = mark();
    win32PumpMessages();
    EXPECT_EQ(names({{w, "w"}}, from, [](UINT m) { return m == WM_NCPAINT || m == WM_PAINT; }),
              (Strings{"WM_NCPAINT w"}));
    static int paints;
    paints = 0;
    Recorder::get().handlers[w] = [](HWND h, UINT m, WPARAM, LPARAM, LRESULT& r) {
        if (m != WM_PAINT) return false;
        PAINTSTRUCT ps;
        BeginPaint(h, &ps);
        SetWindowText(h, ("Painted " + std::to_string(++paints)).c_str());
        EndPaint(h, &ps);
        r = 0;
        return true;
    };
    InvalidateRect(w, nullptr, TRUE);
    // A bounded loop, so that a window asking for paint after paint fails rather than hangs.
    int dispatched = 0;
    MSG msg;
    while (dispatched < 20 && PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ++dispatched;
        DispatchMessage(&msg);
    }
    EXPECT_EQ(paints, 1) << "one paint, then the loop has nothing left to do";
    EXPECT_LT(dispatched, 20);
}

TEST_F(WindowTest, ScrollInfoClampsAndTheBarComesAndGoes) {
    HWND w = top("sb", WS_POPUP | WS_VISIBLE, {0, 0, 200, 100});
    SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 20, 95, 0};
    EXPECT_EQ(SetScrollInfo(w, SB_VERT, &si, TRUE), 80) << "the position stops at max - page + 1";
    EXPECT_TRUE(GetWindowLong(w, GWL_STYLE) & WS_VSCROLL) << "a scrollable range shows the bar";
    RECT client;
    GetClientRect(w, &client);
    EXPECT_EQ(client.right, 200 - GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(SetScrollPos(w, SB_VERT, -5, TRUE), 80);
    EXPECT_EQ(GetScrollPos(w, SB_VERT), 0);
    int lo = -1, hi = -1;
    GetScrollRange(w, SB_VERT, &lo, &hi);
    EXPECT_EQ(hi, 99);
    SetScrollRange(w, SB_VERT, 0, 0, TRUE);
    EXPECT_FALSE(GetWindowLong(w, GWL_STYLE) & WS_VSCROLL) << "an empty range hides it";
    SCROLLINFO keep{sizeof keep, SIF_RANGE | SIF_DISABLENOSCROLL, 0, 0, 0, 0, 0};
    SetScrollInfo(w, SB_HORZ, &keep, TRUE);
    EXPECT_TRUE(GetWindowLong(w, GWL_STYLE) & WS_HSCROLL) << "SIF_DISABLENOSCROLL keeps it, disabled";
}

TEST_F(WindowTest, ClicksOnTheBarScrollByLineAndPage) {
    HWND w = top("sb", WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
    SetScrollRange(w, SB_VERT, 0, 100, TRUE);
    win32PumpMessages();
    struct Case { int y; WORD code; };
    for (Case c : {Case{5, SB_LINEUP}, Case{195, SB_LINEDOWN}, Case{150, SB_PAGEDOWN}}) {
        size_t from = mark();
        win32MouseClick(Win32MouseButton::Left, 192, c.y);
        win32PumpMessages();
        std::vector<WORD> codes;
        for (size_t i = from; i < Recorder::get().log.size(); ++i)
            if (Recorder::get().log[i].message == WM_VSCROLL) codes.push_back(LOWORD(Recorder::get().log[i].wParam));
        EXPECT_EQ(codes, (std::vector<WORD>{c.code, SB_ENDSCROLL})) << "y=" << c.y;
    }
}

TEST_F(WindowTest, CaptureWritesAPngOfTheWindowWithItsChildren) {
    HWND p = top("Captured", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 160, 120});
    child(p, 1, {10, 10, 60, 60}, WS_CHILD | WS_VISIBLE | WS_BORDER);
    std::string path = testing::TempDir() + "user32_capture.png";
    std::remove(path.c_str());
    ASSERT_TRUE(win32CaptureWindow(p, path.c_str()));
    std::ifstream file(path, std::ios::binary);
    char signature[8] = {};
    file.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    EXPECT_FALSE(win32CaptureWindow(nullptr, path.c_str()));
    std::remove(path.c_str());
}

} // namespace

// Drawing through the screen DC lands on the windows it covers, each where no window above
// it covers it; an inverting pattern drawn twice leaves every window as it was, and pixels a
// window drew meanwhile through its own DC are kept.
TEST_F(WindowTest, ScreenDrawingLandsOnTheWindowsItCovers) {
    HWND below = top("below", WS_POPUP | WS_VISIBLE, {100, 100, 300, 200});
    HWND above = top("above", WS_POPUP | WS_VISIBLE, {250, 150, 350, 250});
    win32PumpMessages();
    auto fill = [](HWND w, COLORREF c) {
        HDC dc = GetWindowDC(w);
        HBRUSH brush = CreateSolidBrush(c);
        RECT all{0, 0, 400, 400};
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        ReleaseDC(w, dc);
    };
    fill(below, RGB(0x10, 0x20, 0x30));
    fill(above, RGB(0xF0, 0xE0, 0xD0));
    auto invert = [] {
        HDC screen = GetDC(nullptr);
        HBRUSH old = (HBRUSH)SelectObject(screen, GetStockObject(WHITE_BRUSH));
        PatBlt(screen, 240, 140, 40, 40, PATINVERT);
        SelectObject(screen, old);
        ReleaseDC(nullptr, screen);
    };
    invert();
    // (245, 145) is in `below` only; (270, 170) in both, where `above` is on top.
    EXPECT_EQ(pixel(below, 145, 45), RGB(0xEF, 0xDF, 0xCF));
    EXPECT_EQ(pixel(above, 20, 20), RGB(0x0F, 0x1F, 0x2F));
    EXPECT_EQ(pixel(below, 170, 70), RGB(0x10, 0x20, 0x30)) << "the covered part of `below` is untouched";
    EXPECT_EQ(pixel(below, 139, 45), RGB(0x10, 0x20, 0x30)) << "outside the pattern";
    // A window drawn on between the two halves keeps its own drawing there.
    HDC screen = GetDC(nullptr);
    fill(above, RGB(0x40, 0x40, 0x40));
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(pixel(above, 20, 20), RGB(0x40, 0x40, 0x40));
    invert();
    EXPECT_EQ(pixel(below, 145, 45), RGB(0x10, 0x20, 0x30));
    EXPECT_EQ(pixel(above, 20, 20), RGB(0xBF, 0xBF, 0xBF));
    invert();
    EXPECT_EQ(pixel(above, 20, 20), RGB(0x40, 0x40, 0x40)) << "twice restores";
}

TEST_F(WindowTest, ScreenDrawingStartsFromTheWindowsAsTheyAreWhenItDraws) {
    HWND w = top("w", WS_POPUP | WS_VISIBLE, {100, 100, 300, 200});
    win32PumpMessages();
    auto fill = [w](COLORREF c) {
        HDC dc = GetWindowDC(w);
        HBRUSH brush = CreateSolidBrush(c);
        RECT all{0, 0, 200, 100};
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        ReleaseDC(w, dc);
    };
    fill(RGB(0x10, 0x20, 0x30));
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 96);
    // Drawn through the window's own DC after the screen DC was taken, before it drew.
    fill(RGB(0x40, 0x40, 0x40));
    HBRUSH old = (HBRUSH)SelectObject(screen, GetStockObject(WHITE_BRUSH));
    PatBlt(screen, 140, 140, 20, 20, PATINVERT);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(pixel(w, 45, 45), RGB(0xBF, 0xBF, 0xBF)) << "the window's new colour, inverted";
    EXPECT_EQ(pixel(w, 10, 10), RGB(0x40, 0x40, 0x40));
}

// A top-level window's pixels are made when first drawn or read, white where the window has
// not drawn; a window that grows keeps what it drew and is white in its new part, also past
// the margin its first surface was rounded up with.
TEST_F(WindowTest, PixelsAreWhiteUntilDrawnAndKeptWhenTheWindowGrows) {
    HWND w = top("w", WS_POPUP | WS_VISIBLE, {0, 0, 100, 50});
    EXPECT_EQ(pixel(w, 99, 49), RGB(0xFF, 0xFF, 0xFF)) << "never drawn";
    HDC dc = GetWindowDC(w);
    HBRUSH brush = CreateSolidBrush(RGB(0x12, 0x34, 0x56));
    RECT all{0, 0, 100, 50};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    ReleaseDC(w, dc);
    ASSERT_TRUE(MoveWindow(w, 0, 0, 700, 400, FALSE)); // past the surface's rounding, not repainted
    struct Case { int x, y; COLORREF expected; const char* what; };
    const Case cases[] = {
        {0, 0, RGB(0x12, 0x34, 0x56), "drawn before the window grew"},
        {99, 49, RGB(0x12, 0x34, 0x56), "drawn before the window grew, last pixel"},
        {100, 10, RGB(0xFF, 0xFF, 0xFF), "the new part right of it"},
        {10, 50, RGB(0xFF, 0xFF, 0xFF), "the new part under it"},
        {699, 399, RGB(0xFF, 0xFF, 0xFF), "the new part's last pixel"},
    };
    for (const Case& c : cases) EXPECT_EQ(pixel(w, c.x, c.y), c.expected) << c.what;
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetPixel(screen, 50, 25), RGB(0x12, 0x34, 0x56)) << "the screen shows the window";
    ReleaseDC(nullptr, screen);
}
