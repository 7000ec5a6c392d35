// The presenter under a real X server: windows appear at their place with their pixels,
// X input reaches the windows as the layer's messages, and the window manager's moves
// reach the layer.
#include "presenter/presenter.h"
#include "win32/user_display.h"

#include <cairo.h>
#include <gtest/gtest.h>

// After GoogleTest: Xlib's macros (None, Bool) would break its headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>

#include <X11/Xatom.h>

#include <algorithm>
#include <cstring>
#include <unistd.h>
#include <memory>
#include <thread>

#include <cstdlib>
#include <string>
#include <vector>

#include "../../user32/tests/peer_process.h"
#include "x_server.h"

namespace {

// Another program of the layer in this session (this test program started again in the
// role "presenter-peer", peer_process.h), with a visible top-level window of its own; it
// writes "ready" and waits until it is ended.
int showPeerWindow() {
    WNDCLASS c{};
    c.lpfnWndProc = DefWindowProc;
    c.lpszClassName = "PresenterPeer";
    if (!RegisterClass(&c)) return 10;
    if (!CreateWindow("PresenterPeer", "Peer window", WS_POPUP | WS_VISIBLE, 5, 5, 80, 60, nullptr, nullptr, nullptr,
                      nullptr))
        return 11;
    if (write(STDOUT_FILENO, "ready\n", 6) != 6) return 12;
    MSG m;
    while (GetMessage(&m, nullptr, 0, 0) > 0) DispatchMessage(&m);
    return 0;
}

struct PeerRole {
    PeerRole() {
        const char* role = std::getenv(kPeerRoleVariable);
        if (role && !std::strcmp(role, "presenter-peer")) std::_Exit(showPeerWindow());
    }
} peerRole;

struct Received {
    HWND window;
    UINT message;
    WPARAM wParam;
};
std::vector<Received> received;

LRESULT CALLBACK recordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_CHAR: case WM_MOVE: case WM_SIZE: case WM_SETFOCUS:
        received.push_back({hwnd, message, wParam});
        break;
    case WM_PAINT: {
        // Each child paints a colour of its own with high bytes, so wrong channels show.
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT r;
        GetClientRect(hwnd, &r);
        COLORREF colour = COLORREF(GetWindowLongPtr(hwnd, GWLP_USERDATA));
        HBRUSH brush = CreateSolidBrush(colour);
        FillRect(dc, &r, brush);
        DeleteObject(brush);
        EndPaint(hwnd, &ps);
        return 0;
    }
    }
    if (message == WM_LBUTTONDOWN && (GetWindowLongPtr(hwnd, GWL_STYLE) & WS_CHILD)) SetFocus(hwnd);
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class PresenterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        WNDCLASS wc{};
        wc.lpfnWndProc = recordingProc;
        wc.lpszClassName = "PresenterRecorder";
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        RegisterClass(&wc);
        server_ = new XServer(1024, 768); // one server for the suite: each start takes a while
    }

    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }

    void SetUp() override {
        if (server_->name().empty()) GTEST_SKIP() << "Xvfb cannot start here (is the xvfb package installed?)";
        // The server said it is ready: it takes connections from now on.
        ASSERT_TRUE(presenterAttach(server_->name().c_str()))
            << "display " << server_->name() << ", server " << server_->state() << ", which said:\n" << server_->log();
        display_ = XOpenDisplay(server_->name().c_str());
        ASSERT_NE(display_, nullptr);
        received.clear();
    }

    void TearDown() override {
        if (top_) DestroyWindow(top_);
        presenterSync();
        presenterDetach();
        if (display_) XCloseDisplay(display_);
    }

    HWND child(int x, int y, int w, int h, COLORREF colour) {
        HWND c = CreateWindow("PresenterRecorder", "", WS_CHILD | WS_VISIBLE, x, y, w, h, top_, nullptr, nullptr, nullptr);
        SetWindowLongPtr(c, GWLP_USERDATA, LONG_PTR(colour));
        return c;
    }

    // Lets both sides catch up: the server handles what the test sent, the presenter
    // reads what the server sent it, the layer delivers it, and the pixels go out.
    void settle() {
        for (int round = 0; round < 4; ++round) {
            XSync(display_, False);
            presenterSync();
            win32PumpMessages();
            presenterSync();
        }
    }

    POINT centreOf(HWND window) {
        RECT r;
        GetWindowRect(window, &r);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    void click(POINT p) {
        XTestFakeMotionEvent(display_, -1, p.x, p.y, CurrentTime);
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        settle();
    }

    void type(KeySym sym, bool shift) {
        KeyCode shiftCode = XKeysymToKeycode(display_, XK_Shift_L), code = XKeysymToKeycode(display_, sym);
        if (shift) XTestFakeKeyEvent(display_, shiftCode, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, False, CurrentTime);
        if (shift) XTestFakeKeyEvent(display_, shiftCode, False, CurrentTime);
        settle();
    }

    bool got(HWND window, UINT message, WPARAM wParam) const {
        for (const Received& r : received)
            if (r.window == window && r.message == message && r.wParam == wParam) return true;
        return false;
    }

    static XServer* server_;
    Display* display_ = nullptr;
    HWND top_ = nullptr;
};

XServer* PresenterTest::server_ = nullptr;

TEST_F(PresenterTest, ShowsTheWindowAtItsPlaceWithTheLayersPixels) {
    top_ = CreateWindow("PresenterRecorder", "Presenter check", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 30, 320, 200,
                        nullptr, nullptr, nullptr, nullptr);
    child(10, 10, 100, 30, RGB(0xFF, 0x80, 0x01));
    child(10, 60, 200, 24, RGB(0x01, 0xFE, 0xC0));
    settle();
    ::Window x = presenterXWindowOf(top_);
    ASSERT_NE(x, 0u);
    XWindowAttributes a;
    ASSERT_TRUE(XGetWindowAttributes(display_, x, &a));
    EXPECT_EQ(a.map_state, IsViewable);
    EXPECT_EQ(a.x, 40);
    EXPECT_EQ(a.y, 30);
    EXPECT_EQ(a.width, 320);
    EXPECT_EQ(a.height, 200);
    char* title = nullptr;
    ASSERT_TRUE(XFetchName(display_, x, &title));
    EXPECT_STREQ(title, "Presenter check");
    XFree(title);

    // The screen shows exactly what the layer captures of the window.
    std::string png = ::testing::TempDir() + "presenter_capture.png";
    ASSERT_TRUE(win32CaptureWindow(top_, png.c_str()));
    cairo_surface_t* capture = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(capture), CAIRO_STATUS_SUCCESS);
    XImage* screen = XGetImage(display_, DefaultRootWindow(display_), 40, 30, 320, 200, AllPlanes, ZPixmap);
    ASSERT_NE(screen, nullptr);
    const unsigned char* data = cairo_image_surface_get_data(capture);
    int stride = cairo_image_surface_get_stride(capture), mismatches = 0;
    for (int y = 0; y < 200; ++y)
        for (int x2 = 0; x2 < 320; ++x2) {
            uint32_t layer = reinterpret_cast<const uint32_t*>(data + y * stride)[x2] & 0xFFFFFF;
            uint32_t shown = uint32_t(XGetPixel(screen, x2, y)) & 0xFFFFFF;
            if (layer != shown && mismatches++ < 3) ADD_FAILURE() << "pixel " << x2 << "," << y << ": layer " << std::hex
                                                                  << layer << " screen " << shown;
        }
    EXPECT_EQ(mismatches, 0);
    XDestroyImage(screen);
    cairo_surface_destroy(capture);
}

// A window painted on request (`UpdateWindow`) is on the screen with its pixels at once,
// before any message loop has an idle moment: a splash shown before a long start is seen
// during that start, not after it. A window still hidden stays off the screen.
TEST_F(PresenterTest, AWindowUpdatedOnRequestShowsBeforeAnyIdleMoment) {
    HWND hidden = CreateWindow("PresenterRecorder", "", WS_POPUP, 300, 200, 50, 50, nullptr, nullptr, nullptr, nullptr);
    top_ = CreateWindow("PresenterRecorder", "", WS_POPUP | WS_VISIBLE, 60, 50, 120, 80, nullptr, nullptr, nullptr,
                        nullptr);
    SetWindowLongPtr(top_, GWLP_USERDATA, LONG_PTR(RGB(0x20, 0x40, 0x60)));
    UpdateWindow(hidden);
    EXPECT_EQ(presenterXWindowOf(top_), 0u) << "an update of a hidden window shows nothing";
    UpdateWindow(top_);
    const ::Window x = presenterXWindowOf(top_);
    ASSERT_NE(x, 0u) << "mapped by the update itself";
    EXPECT_EQ(presenterXWindowOf(hidden), 0u);
    XWindowAttributes a;
    ASSERT_TRUE(XGetWindowAttributes(display_, x, &a));
    EXPECT_EQ(a.map_state, IsViewable);
    XImage* image = XGetImage(display_, x, 60, 40, 1, 1, AllPlanes, ZPixmap);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(XGetPixel(image, 0, 0) & 0xFFFFFF, 0x204060u) << "the window's pixels came with it";
    XDestroyImage(image);
    DestroyWindow(hidden);
}

// The layer lists another program's windows beside this one's, but they are that
// program's to show: the display gets an X window for this program's window only.
TEST_F(PresenterTest, AnotherProgramsWindowsGetNoXWindowHere) {
    Peer peer("presenter-peer", "");
    ASSERT_TRUE(peer.started());
    ASSERT_EQ(peer.line(), "ready");
    HWND other = FindWindow("PresenterPeer", nullptr);
    ASSERT_NE(other, nullptr) << "the layer sees the other program's window";
    top_ = CreateWindow("PresenterRecorder", "", WS_POPUP | WS_VISIBLE, 40, 30, 100, 80, nullptr, nullptr, nullptr,
                        nullptr);
    settle();
    EXPECT_NE(presenterXWindowOf(top_), 0u);
    EXPECT_EQ(presenterXWindowOf(other), 0u);
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0, mapped = 0;
    ASSERT_TRUE(XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count));
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(display_, children[i], &a) && a.map_state == IsViewable) ++mapped;
    }
    if (children) XFree(children);
    EXPECT_EQ(mapped, 1u) << "one window on the screen: this program's";
}

// Only what the layer drew since the last look travels to the screen: the test paints the X
// window itself in a marker colour, and what the layer did not draw keeps the marker. A
// scroll moves the layer's pixels, and the moved part travels too.
TEST_F(PresenterTest, OnlyThePartsDrawnSinceTheLastLookTravelToTheScreen) {
    top_ = CreateWindow("PresenterRecorder", "", WS_POPUP | WS_VISIBLE, 50, 40, 200, 100, nullptr, nullptr, nullptr,
                        nullptr);
    SetWindowLongPtr(top_, GWLP_USERDATA, LONG_PTR(RGB(0x10, 0x20, 0x30)));
    InvalidateRect(top_, nullptr, TRUE);
    settle();
    ::Window x = presenterXWindowOf(top_);
    ASSERT_NE(x, 0u);
    const unsigned long marker = 0xC0FFEE;
    auto paintMarker = [&] {
        GC gc = XCreateGC(display_, x, 0, nullptr);
        XSetForeground(display_, gc, marker);
        XFillRectangle(display_, x, gc, 0, 0, 200, 100);
        XFreeGC(display_, gc);
        XSync(display_, False);
    };
    auto shown = [&](int px, int py) {
        XImage* image = XGetImage(display_, x, px, py, 1, 1, AllPlanes, ZPixmap);
        unsigned long pixel = image ? XGetPixel(image, 0, 0) & 0xFFFFFF : 0xFFFFFFFF;
        if (image) XDestroyImage(image);
        return pixel;
    };
    ASSERT_EQ(shown(100, 50), 0x102030u) << "the first push shows the whole window";

    // A repaint of an invalidated part, and a drawing through a child's DC.
    paintMarker();
    SetWindowLongPtr(top_, GWLP_USERDATA, LONG_PTR(RGB(0x01, 0x80, 0xFE)));
    RECT part{120, 60, 140, 70};
    InvalidateRect(top_, &part, FALSE);
    UpdateWindow(top_);
    HWND inner = child(10, 10, 20, 10, RGB(0x10, 0x20, 0x30));
    ValidateRect(inner, nullptr);
    HDC dc = GetDC(inner);
    RECT whole{0, 0, 20, 10};
    HBRUSH brush = CreateSolidBrush(RGB(0xAA, 0x55, 0x01));
    FillRect(dc, &whole, brush);
    DeleteObject(brush);
    ReleaseDC(inner, dc);
    settle();
    EXPECT_EQ(shown(125, 65), 0x0180FEu) << "the repainted part travels";
    EXPECT_EQ(shown(15, 15), 0xAA5501u) << "what the child's DC drew travels";
    EXPECT_EQ(shown(100, 50), marker) << "what was not drawn stays as the screen had it";

    paintMarker();
    RECT strip{0, 0, 100, 30};
    ScrollWindowEx(top_, 30, 0, &strip, &strip, nullptr, nullptr, 0);
    settle();
    EXPECT_EQ(shown(45, 15), 0xAA5501u) << "the pixels a scroll moved travel";
    EXPECT_EQ(shown(150, 80), marker);
}

// A server without shared memory (as a display on another machine is) gets the pixels
// through the socket: the window shows the layer's pixels all the same, the first push and
// a repaint of a part.
TEST(PresenterWithoutSharedMemory, ShowsTheLayersPixelsThroughTheSocket) {
    XServer server(320, 200, {"MIT-SHM"});
    if (server.name().empty()) GTEST_SKIP() << "Xvfb cannot start here";
    WNDCLASS wc{};
    wc.lpfnWndProc = recordingProc;
    wc.lpszClassName = "PresenterRecorder";
    RegisterClass(&wc); // made already when the suite above ran first
    ASSERT_TRUE(presenterAttach(server.name().c_str())) << server.log();
    Display* display = XOpenDisplay(server.name().c_str());
    ASSERT_NE(display, nullptr);
    int major = 0, minor = 0;
    Bool pixmaps = False;
    EXPECT_FALSE(XShmQueryVersion(display, &major, &minor, &pixmaps)) << "the server was to have no MIT-SHM";
    HWND w = CreateWindow("PresenterRecorder", "", WS_POPUP | WS_VISIBLE, 10, 10, 100, 60, nullptr, nullptr, nullptr,
                          nullptr);
    SetWindowLongPtr(w, GWLP_USERDATA, LONG_PTR(RGB(0x20, 0x40, 0x60)));
    InvalidateRect(w, nullptr, TRUE);
    UpdateWindow(w);
    presenterSync();
    ::Window x = presenterXWindowOf(w);
    ASSERT_NE(x, 0u);
    auto shown = [&](int px, int py) {
        XImage* image = XGetImage(display, x, px, py, 1, 1, AllPlanes, ZPixmap);
        unsigned long pixel = image ? XGetPixel(image, 0, 0) & 0xFFFFFF : 0xFFFFFFFF;
        if (image) XDestroyImage(image);
        return pixel;
    };
    EXPECT_EQ(shown(50, 30), 0x204060u);
    SetWindowLongPtr(w, GWLP_USERDATA, LONG_PTR(RGB(0x60, 0x40, 0x20)));
    RECT part{0, 0, 20, 20};
    InvalidateRect(w, &part, FALSE);
    UpdateWindow(w);
    presenterSync();
    EXPECT_EQ(shown(5, 5), 0x604020u);
    EXPECT_EQ(shown(50, 30), 0x204060u);
    DestroyWindow(w);
    presenterSync();
    presenterDetach();
    XCloseDisplay(display);
}

// The layer's screen is the display's while the presenter is attached: a maximised window
// fills the display, and the screen metrics and the desktop say its size.
TEST_F(PresenterTest, TheScreenTakesTheDisplaysSize) {
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
    RECT desktop;
    GetWindowRect(GetDesktopWindow(), &desktop);
    EXPECT_EQ(desktop.right, 1024);
    EXPECT_EQ(desktop.bottom, 768);
    top_ = CreateWindow("PresenterRecorder", "Maximised", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 30, 320, 200, nullptr,
                        nullptr, nullptr, nullptr);
    ShowWindow(top_, SW_MAXIMIZE);
    settle();
    RECT client;
    GetClientRect(top_, &client);
    EXPECT_EQ(client.right, 1024) << "the work area is the display's";
    presenterDetach();
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920) << "in memory again: the layer's own screen";
}

TEST_F(PresenterTest, ClicksAndTypingReachTheWindows) {
    top_ = CreateWindow("PresenterRecorder", "Input", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200, nullptr,
                        nullptr, nullptr, nullptr);
    HWND button = child(10, 10, 100, 30, RGB(0x80, 0x80, 0xFF));
    HWND edit = child(10, 60, 200, 24, RGB(0xFF, 0xFF, 0xFF));
    settle();
    click(centreOf(button));
    EXPECT_TRUE(got(button, WM_LBUTTONDOWN, MK_LBUTTON));
    EXPECT_TRUE(got(button, WM_LBUTTONUP, 0));

    click(centreOf(edit));
    EXPECT_EQ(GetFocus(), edit);
    type(XK_h, true);
    type(XK_i, false);
    type(XK_1, true);
    EXPECT_TRUE(got(edit, WM_CHAR, 'H'));
    EXPECT_TRUE(got(edit, WM_CHAR, 'i'));
    EXPECT_TRUE(got(edit, WM_CHAR, '!'));
}

TEST_F(PresenterTest, TheDisplaysKeyboardLayoutDecidesTheCharacters) {
    top_ = CreateWindow("PresenterRecorder", "Keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200, nullptr,
                        nullptr, nullptr, nullptr);
    HWND edit = child(10, 60, 200, 24, RGB(0xFF, 0xFF, 0xFF));
    settle();
    click(centreOf(edit));
    // Give the display a German-like touch: the Y key types z, the semicolon key o-umlaut,
    // and the Q key an at sign with AltGr.
    KeyCode yKey = XKeysymToKeycode(display_, XK_y), semicolonKey = XKeysymToKeycode(display_, XK_semicolon);
    KeyCode qKey = XKeysymToKeycode(display_, XK_q), altGr = XKeysymToKeycode(display_, XK_ISO_Level3_Shift);
    ASSERT_TRUE(yKey && semicolonKey && qKey);
    int perKey = 0;
    KeySym* original = XGetKeyboardMapping(display_, yKey, 1, &perKey);
    KeySym* originalSemicolon = XGetKeyboardMapping(display_, semicolonKey, 1, &perKey);
    KeySym* originalQ = XGetKeyboardMapping(display_, qKey, 1, &perKey);
    KeySym z[] = {XK_z, XK_Z}, umlaut[] = {XK_odiaeresis, XK_Odiaeresis}, q[] = {XK_q, XK_Q, XK_q, XK_Q, XK_at, XK_at}; // the fifth and sixth: AltGr
    XChangeKeyboardMapping(display_, yKey, 2, z, 1);
    XChangeKeyboardMapping(display_, semicolonKey, 2, umlaut, 1);
    XChangeKeyboardMapping(display_, qKey, 6, q, 1);
    settle();

    auto press = [&](KeyCode code, KeyCode modifier) {
        if (modifier) XTestFakeKeyEvent(display_, modifier, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, False, CurrentTime);
        if (modifier) XTestFakeKeyEvent(display_, modifier, False, CurrentTime);
        settle();
    };
    press(yKey, 0);
    press(semicolonKey, XKeysymToKeycode(display_, XK_Shift_L));
    EXPECT_TRUE(got(edit, WM_CHAR, 'z'));
    EXPECT_TRUE(got(edit, WM_CHAR, 0xD6)) << "O-umlaut in Windows-1252";
    if (altGr) {
        press(qKey, altGr);
        EXPECT_TRUE(got(edit, WM_CHAR, '@')) << "AltGr reaches the layer as Control and Alt";
    }

    XChangeKeyboardMapping(display_, yKey, perKey, original, 1);
    XChangeKeyboardMapping(display_, semicolonKey, perKey, originalSemicolon, 1);
    XChangeKeyboardMapping(display_, qKey, perKey, originalQ, 1);
    XFree(original);
    XFree(originalSemicolon);
    XFree(originalQ);
    settle();
    received.clear();
    press(yKey, 0);
    EXPECT_TRUE(got(edit, WM_CHAR, 'y')) << "the layout follows the display back";
}

TEST_F(PresenterTest, AProgramsCursorShowsAsItsPictureWithItsHotSpot) {
    // 16 x 16: the top half black (AND 0, XOR 0), the bottom-left quarter white (AND 0,
    // XOR 1), the bottom-right quarter the screen (AND 1, XOR 0).
    BYTE andBits[16 * 2] = {}, xorBits[16 * 2] = {};
    for (int row = 8; row < 16; ++row) {
        andBits[row * 2 + 1] = 0xFF; // right half shows the screen
        xorBits[row * 2] = 0xFF;     // left half white
    }
    HCURSOR cursor = CreateCursor(nullptr, 3, 12, 16, 16, andBits, xorBits);
    ASSERT_NE(cursor, nullptr);
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "PresenterCursor";
    wc.hCursor = cursor;
    RegisterClass(&wc);
    top_ = CreateWindow("PresenterCursor", "Cursor", WS_POPUP | WS_VISIBLE, 50, 50, 200, 150, nullptr, nullptr, nullptr,
                        nullptr);
    settle();
    XTestFakeMotionEvent(display_, -1, 120, 100, CurrentTime);
    settle();
    XFixesCursorImage* shown = XFixesGetCursorImage(display_);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->width, 16);
    EXPECT_EQ(shown->height, 16);
    EXPECT_EQ(shown->xhot, 3);
    EXPECT_EQ(shown->yhot, 12);
    auto pixel = [&](int x, int y) { return uint32_t(shown->pixels[y * shown->width + x]); };
    EXPECT_EQ(pixel(5, 2), 0xFF000000u) << "black";
    EXPECT_EQ(pixel(2, 12), 0xFFFFFFFFu) << "white";
    EXPECT_EQ(pixel(12, 12) >> 24, 0u) << "the screen shows through";
    XFree(shown);

    // A standard shape is the X cursor font's, not a picture of ours.
    SetClassLongPtr(top_, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(LoadCursor(nullptr, IDC_IBEAM)));
    XTestFakeMotionEvent(display_, -1, 121, 101, CurrentTime);
    settle();
    shown = XFixesGetCursorImage(display_);
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->width == 16 && shown->height == 16 && shown->xhot == 3) << "the beam replaced it";
    XFree(shown);
    DestroyWindow(top_);
    top_ = nullptr;
    UnregisterClass("PresenterCursor", nullptr);
    DestroyCursor(cursor);
}

TEST_F(PresenterTest, WindowManagerMovesAndSizesReachTheLayer) {
    top_ = CreateWindow("PresenterRecorder", "Moved", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 150, nullptr,
                        nullptr, nullptr, nullptr);
    settle();
    received.clear();
    XMoveResizeWindow(display_, presenterXWindowOf(top_), 300, 250, 260, 180);
    settle();
    RECT r;
    GetWindowRect(top_, &r);
    EXPECT_EQ(r.left, 300);
    EXPECT_EQ(r.top, 250);
    EXPECT_EQ(r.right - r.left, 260);
    EXPECT_EQ(r.bottom - r.top, 180);
    EXPECT_TRUE(std::any_of(received.begin(), received.end(), [&](const Received& m) { return m.message == WM_MOVE; }));
    EXPECT_TRUE(std::any_of(received.begin(), received.end(), [&](const Received& m) { return m.message == WM_SIZE; }));

    // The layer's own moves go to the X window.
    SetWindowPos(top_, nullptr, 70, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    settle();
    XWindowAttributes a;
    XGetWindowAttributes(display_, presenterXWindowOf(top_), &a);
    EXPECT_EQ(a.x, 70);
    EXPECT_EQ(a.y, 80);
}

// The X windows at the top of the screen, bottom to top.
std::vector<::Window> stackingOf(Display* display) {
    std::vector<::Window> order;
    ::Window root, parent, *children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        order.assign(children, children + count);
    if (children) XFree(children);
    return order;
}

// A program asked to the foreground (here by its own call; another process's second start
// asks the same way) comes over another program's window with its frame, even when the
// activation went back to its modal dialog before the presenter looked.
TEST_F(PresenterTest, AForegroundRequestBringsTheWindowsOverAnotherProgramsWindow) {
    top_ = CreateWindow("PresenterRecorder", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 400, 300, nullptr,
                        nullptr, nullptr, nullptr);
    HWND dialog = CreateWindow("PresenterRecorder", "Dialog", WS_POPUP | WS_CAPTION | WS_VISIBLE, 60, 60, 200, 100, top_,
                               nullptr, nullptr, nullptr);
    SetActiveWindow(dialog);
    settle();
    ::Window cover = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1024, 768, 0, 0, 0);
    XMapRaised(display_, cover);
    XSync(display_, False);
    auto above = [&](::Window upper, ::Window lower) {
        const std::vector<::Window> order = stackingOf(display_);
        const auto u = std::find(order.begin(), order.end(), upper), l = std::find(order.begin(), order.end(), lower);
        return u != order.end() && l != order.end() && u > l;
    };
    ASSERT_TRUE(above(cover, presenterXWindowOf(top_)));

    ASSERT_TRUE(SetForegroundWindow(top_));
    SetActiveWindow(dialog);
    settle();
    EXPECT_TRUE(above(presenterXWindowOf(top_), cover));
    EXPECT_TRUE(above(presenterXWindowOf(dialog), cover));
    XDestroyWindow(display_, cover);
    DestroyWindow(dialog);
}

// A frame active again after its modal dialog went stays under the windows it owns (its
// palettes): it came up alone and covered them.
TEST_F(PresenterTest, AFrameActiveAgainStaysUnderTheWindowsItOwns) {
    top_ = CreateWindow("PresenterRecorder", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 400, 300, nullptr,
                        nullptr, nullptr, nullptr);
    HWND palette = CreateWindowEx(WS_EX_TOOLWINDOW, "PresenterRecorder", "Palette", WS_POPUP | WS_CAPTION | WS_VISIBLE,
                                  380, 40, 40, 90, top_, nullptr, nullptr, nullptr);
    SetActiveWindow(top_);
    settle();
    HWND dialog = CreateWindow("PresenterRecorder", "Dialog", WS_POPUP | WS_CAPTION | WS_VISIBLE, 60, 60, 200, 100, top_,
                               nullptr, nullptr, nullptr);
    SetActiveWindow(dialog);
    settle();
    DestroyWindow(dialog);
    SetActiveWindow(top_);
    settle();
    const std::vector<::Window> order = stackingOf(display_);
    const auto frame = std::find(order.begin(), order.end(), presenterXWindowOf(top_));
    const auto owned = std::find(order.begin(), order.end(), presenterXWindowOf(palette));
    ASSERT_NE(frame, order.end());
    ASSERT_NE(owned, order.end());
    EXPECT_GT(owned, frame) << "the palette went under its frame";
    DestroyWindow(palette);
}

TEST_F(PresenterTest, HiddenAndDestroyedWindowsLeaveTheScreen) {
    top_ = CreateWindow("PresenterRecorder", "Hidden", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 150, nullptr,
                        nullptr, nullptr, nullptr);
    settle();
    ::Window x = presenterXWindowOf(top_);
    ASSERT_NE(x, 0u);
    ShowWindow(top_, SW_HIDE);
    settle();
    EXPECT_EQ(presenterXWindowOf(top_), 0u);
    XWindowAttributes a;
    XGetWindowAttributes(display_, x, &a);
    EXPECT_EQ(a.map_state, IsUnmapped);
    DestroyWindow(top_);
    top_ = nullptr;
    settle();
    EXPECT_FALSE(XGetWindowAttributes(display_, x, &a)) << "the X window outlived its window";
}

} // namespace

namespace {

std::string clipboardText() {
    std::string text;
    if (!OpenClipboard(nullptr)) return "(not opened)";
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        text = static_cast<const char*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

void setClipboardText(const char* text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, strlen(text) + 1);
    memcpy(GlobalLock(block), text, strlen(text) + 1);
    GlobalUnlock(block);
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
}

TEST_F(PresenterTest, TextGoesBothWaysThroughTheXClipboard) {
    // Our text, asked for by another X program as UTF-8.
    setClipboardText("Gr\xFC\xDF" "e \x80 5");
    Atom clipboard = XInternAtom(display_, "CLIPBOARD", False), utf8 = XInternAtom(display_, "UTF8_STRING", False);
    Atom property = XInternAtom(display_, "TEST_PASTE", False);
    ::Window other = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    XConvertSelection(display_, clipboard, utf8, property, other, CurrentTime);
    settle();
    XEvent event;
    ASSERT_TRUE(XCheckTypedWindowEvent(display_, other, SelectionNotify, &event)) << "no answer to the paste";
    ASSERT_NE(event.xselection.property, None);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    XGetWindowProperty(display_, other, property, 0, 1024, True, AnyPropertyType, &type, &format, &count, &after, &data);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), count), "Gr\u00FC\u00DFe \u20AC 5");
    XFree(data);

    // Another program's text, pasted into ours in the code page. It answers from a
    // thread of its own, as a separate program would while we wait.
    Display* peer = XOpenDisplay(server_->name().c_str());
    ::Window owner = XCreateSimpleWindow(peer, DefaultRootWindow(peer), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(peer, clipboard, owner, CurrentTime);
    XSync(peer, False);
    std::thread answering([&] {
        XEvent e;
        do XNextEvent(peer, &e);
        while (e.type != SelectionRequest);
        const XSelectionRequestEvent& r = e.xselectionrequest;
        const char text[] = "\xC3\x87" "a marche \xE2\x82\xAC";
        XChangeProperty(peer, r.requestor, r.property, utf8, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(text), int(sizeof text - 1));
        XSelectionEvent reply{};
        reply.type = SelectionNotify;
        reply.requestor = r.requestor;
        reply.selection = r.selection;
        reply.target = r.target;
        reply.property = r.property;
        reply.time = r.time;
        XSendEvent(peer, r.requestor, False, 0, reinterpret_cast<XEvent*>(&reply));
        XSync(peer, False);
    });
    settle(); // the presenter hears that it lost the selection
    EXPECT_EQ(clipboardText(), "\xC7" "a marche \x80");
    answering.join();
    XCloseDisplay(peer);
}

} // namespace

namespace {

// An idle thread sleeps in the presenter's wait with no limit (no timer): a person's input
// through the X server and a post from another thread end the sleep. Each is given from
// another thread, before or during the sleep; either way the loop gets it.
TEST_F(PresenterTest, XInputAndAnotherThreadsPostWakeAnIdleThread) {
    top_ = CreateWindow("PresenterRecorder", "Idle", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200, nullptr,
                        nullptr, nullptr, nullptr);
    settle();
    MSG m;
    while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&m);
    const POINT p = centreOf(top_);
    std::thread hand([&] {
        Display* own = XOpenDisplay(server_->name().c_str());
        XTestFakeMotionEvent(own, -1, p.x, p.y, CurrentTime);
        XTestFakeButtonEvent(own, 1, True, CurrentTime);
        XTestFakeButtonEvent(own, 1, False, CurrentTime);
        XCloseDisplay(own);
    });
    bool clicked = false;
    while (!clicked && GetMessage(&m, nullptr, 0, 0)) {
        clicked = m.message == WM_LBUTTONUP;
        DispatchMessage(&m);
    }
    hand.join();
    EXPECT_TRUE(clicked);

    std::thread poster([&] { PostMessage(top_, WM_USER + 5, 0, 0); });
    bool posted = false;
    while (!posted && GetMessage(&m, nullptr, 0, 0)) {
        posted = m.message == WM_USER + 5;
        DispatchMessage(&m);
    }
    poster.join();
    EXPECT_TRUE(posted);
}

} // namespace

namespace {

// The layer's input sender goes through the X server as a hand's input: its click reaches
// the window under the point, its keys and characters the focus window, each back through
// the presenter's X events (a character with the Shift its key needs); a character no key
// of the display's keyboard types is refused.
TEST_F(PresenterTest, TheInputSendersClicksKeysAndCharactersComeBackThroughTheServer) {
    top_ = CreateWindow("PresenterRecorder", "Sender", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200, nullptr,
                        nullptr, nullptr, nullptr);
    HWND edit = child(10, 60, 200, 24, RGB(0xFF, 0xFF, 0xFF));
    settle();
    void* context = nullptr;
    const Win32InputSender* sender = win32InputSender(&context);
    ASSERT_NE(sender, nullptr) << "the presenter installs its sender at attach";
    const POINT p = centreOf(edit);
    EXPECT_TRUE(sender->pointer(context, p.x, p.y));
    EXPECT_TRUE(sender->button(context, 0, true));
    EXPECT_TRUE(sender->button(context, 0, false));
    settle();
    EXPECT_TRUE(got(edit, WM_LBUTTONDOWN, MK_LBUTTON));
    EXPECT_TRUE(got(edit, WM_LBUTTONUP, 0));
    ASSERT_EQ(GetFocus(), edit);
    for (char c : std::string("Ab/_.1"))
        EXPECT_TRUE(sender->character(context, c)) << c;
    EXPECT_TRUE(sender->key(context, VK_RETURN, true));
    EXPECT_TRUE(sender->key(context, VK_RETURN, false));
    settle();
    for (char c : std::string("Ab/_.1\r"))
        EXPECT_TRUE(got(edit, WM_CHAR, WPARAM(static_cast<unsigned char>(c)))) << c;
    EXPECT_FALSE(sender->character(context, '\x01')) << "no key types a control character alone";
    presenterDetach();
    EXPECT_EQ(win32InputSender(&context), nullptr) << "gone with the display";
}

} // namespace
