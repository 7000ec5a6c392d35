// Conformance of input: hit testing, mouse activation, clicks and double clicks, capture,
// the cursor, keys and characters, focus, disabled windows and the caret.
#include "window_fixture.h"

#include <memory>

using namespace testwin;
using Strings = std::vector<std::string>;

namespace {

bool mouseOrActivation(UINT m) {
    return m == WM_MOUSEACTIVATE || m == WM_ACTIVATE || m == WM_LBUTTONDOWN || m == WM_LBUTTONUP ||
           m == WM_LBUTTONDBLCLK || m == WM_NCLBUTTONDOWN || m == WM_SETFOCUS || m == WM_KILLFOCUS ||
           m == WM_MOUSEMOVE || m == WM_CAPTURECHANGED;
}

TEST_F(WindowTest, AClickOnAnInactiveWindowActivatesItThenDeliversThePress) {
    HWND a = top("a", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    HWND b = top("b", WS_POPUP | WS_VISIBLE, {200, 0, 300, 100});
    HWND c = child(a, 1, {10, 10, 50, 50});
    win32PumpMessages();
    ASSERT_EQ(GetActiveWindow(), b);
    size_t from = mark();
    win32MouseClick(Win32MouseButton::Left, 25, 30);
    win32PumpMessages();
    EXPECT_EQ(names({{a, "a"}, {b, "b"}, {c, "c"}}, from, mouseOrActivation),
              (Strings{"WM_MOUSEACTIVATE c", "WM_MOUSEACTIVATE a", "WM_ACTIVATE b", "WM_ACTIVATE a", "WM_KILLFOCUS b",
                       "WM_SETFOCUS a", "WM_LBUTTONDOWN c", "WM_LBUTTONUP c"}))
        << "the child asks its parent; the activated window's DefWindowProc takes the focus";
    const Logged& down = Recorder::get().log[Recorder::get().log.size() - 2];
    EXPECT_EQ(LOWORD(down.lParam), 15) << "client coordinates of the child";
    EXPECT_EQ(HIWORD(down.lParam), 20);
    EXPECT_EQ(down.wParam, WPARAM(MK_LBUTTON));
    POINT cursor;
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, 25);
}

// A release given while its press is still being handled (here the parent's
// WM_PARENTNOTIFY reads it, as activation code reading the display does) reaches the
// window after the press, and the button is up once both are handled.
TEST_F(WindowTest, AReleaseGivenWhileItsPressIsHandledComesAfterThePress) {
    HWND a = top("a", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    HWND c = child(a, 1, {10, 10, 50, 50});
    win32PumpMessages();
    Recorder::get().handlers[a] = [](HWND, UINT m, WPARAM w, LPARAM, LRESULT&) {
        if (m == WM_PARENTNOTIFY && LOWORD(w) == WM_LBUTTONDOWN) win32MouseUp(Win32MouseButton::Left, 25, 30);
        return false;
    };
    size_t from = mark();
    win32MouseDown(Win32MouseButton::Left, 25, 30);
    EXPECT_FALSE(GetAsyncKeyState(VK_LBUTTON) & 0x8000);
    win32PumpMessages();
    auto buttons = [](UINT m) { return m == WM_LBUTTONDOWN || m == WM_LBUTTONUP; };
    EXPECT_EQ(names({{a, "a"}, {c, "c"}}, from, buttons), (Strings{"WM_LBUTTONDOWN c", "WM_LBUTTONUP c"}));
}

// A loop that waits for a person inside a press's sends (a box its activation opened)
// takes the input given meanwhile: none of it is held back for the press any more.
TEST_F(WindowTest, ALoopWaitingInsideAPressTakesTheInputGivenMeanwhile) {
    HWND a = top("a", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    child(a, 1, {10, 10, 50, 50});
    win32PumpMessages();
    static UINT taken;
    taken = 0;
    Recorder::get().handlers[a] = [](HWND, UINT m, WPARAM w, LPARAM, LRESULT&) {
        if (m != WM_PARENTNOTIFY || LOWORD(w) != WM_LBUTTONDOWN) return false;
        win32MouseUp(Win32MouseButton::Left, 25, 30);
        // Nothing else comes: the idle hook ends the loop rather than leave it waiting.
        win32SetIdleHook([](void*) { PostQuitMessage(0); }, nullptr);
        MSG msg;
        GetMessage(&msg, nullptr, WM_LBUTTONUP, WM_LBUTTONUP);
        taken = msg.message;
        win32SetIdleHook(nullptr, nullptr);
        PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE); // the hook's, when it ran
        return false;
    };
    win32MouseDown(Win32MouseButton::Left, 25, 30);
    EXPECT_EQ(taken, UINT(WM_LBUTTONUP));
    win32PumpMessages();
}

// DefWindowProc's answers: a child asks its parent first and takes its answer; a press
// on a caption leaves activation to the caption's own press; any other press activates.
TEST_F(WindowTest, DefWindowProcAnswersMouseActivateByWhereThePressIs) {
    HWND a = top("a", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 200, 200});
    HWND plain = child(a, 1, {10, 10, 50, 50});
    HWND eating = top("eating", WS_POPUP | WS_VISIBLE, {300, 0, 400, 100});
    HWND underEating = child(eating, 2, {10, 10, 50, 50});
    Recorder::get().handlers[eating] = [](HWND, UINT m, WPARAM, LPARAM, LRESULT& r) {
        if (m != WM_MOUSEACTIVATE) return false;
        r = MA_NOACTIVATEANDEAT;
        return true;
    };
    struct Case { HWND window; int hit; LRESULT answer; };
    const Case cases[] = {
        {a, HTCLIENT, MA_ACTIVATE},       {a, HTCAPTION, MA_NOACTIVATE},        {a, HTBOTTOMRIGHT, MA_ACTIVATE},
        {plain, HTCLIENT, MA_ACTIVATE},   {plain, HTCAPTION, MA_NOACTIVATE},    {underEating, HTCLIENT, MA_NOACTIVATEANDEAT},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefWindowProc(c.window, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(GetAncestor(c.window, GA_ROOT)),
                                MAKELPARAM(c.hit, WM_LBUTTONDOWN)),
                  c.answer)
            << "hit " << c.hit << (c.window == a ? " on a" : " on a child");
}

TEST_F(WindowTest, MouseActivateAndEatSwallowsTheClick) {
    HWND a = top("a", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    HWND b = top("b", WS_POPUP | WS_VISIBLE, {200, 0, 300, 100});
    Recorder::get().handlers[a] = [](HWND, UINT m, WPARAM, LPARAM, LRESULT& r) {
        if (m != WM_MOUSEACTIVATE) return false;
        r = MA_ACTIVATEANDEAT;
        return true;
    };
    size_t from = mark();
    win32MouseClick(Win32MouseButton::Left, 10, 10);
    win32PumpMessages();
    Strings got = names({{a, "a"}, {b, "b"}}, from, [](UINT m) { return m == WM_LBUTTONDOWN || m == WM_ACTIVATE; });
    EXPECT_EQ(got, (Strings{"WM_ACTIVATE b", "WM_ACTIVATE a"})) << "activated, and the press eaten";
    EXPECT_EQ(GetActiveWindow(), a);
}

TEST_F(WindowTest, DoubleClicksNeedTheClassStyleTheTimeAndThePlace) {
    WNDCLASS plain{};
    plain.lpfnWndProc = recordingProc;
    plain.lpszClassName = "NoDoubleClicks";
    RegisterClass(&plain);
    HWND with = top("dbl", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    HWND without = CreateWindow("NoDoubleClicks", "", WS_POPUP | WS_VISIBLE, 200, 0, 100, 100, nullptr, nullptr,
                                nullptr, nullptr);
    made.push_back(without);
    struct Case { HWND window; int x; DWORD wait; int dx; UINT second; };
    const Case cases[] = {
        {with, 10, 0, 0, WM_LBUTTONDBLCLK},
        {with, 10, 500, 1, WM_LBUTTONDBLCLK},    // at the limits of time and distance
        {with, 10, 501, 0, WM_LBUTTONDOWN},      // too late
        {with, 10, 0, 3, WM_LBUTTONDOWN},        // too far
        {without, 210, 0, 0, WM_LBUTTONDOWN},    // no CS_DBLCLKS
    };
    for (const Case& c : cases) {
        win32AdvanceClock(5000);
        win32MouseClick(Win32MouseButton::Left, c.x, 10);
        win32AdvanceClock(c.wait);
        size_t from = mark();
        win32MouseClick(Win32MouseButton::Left, c.x + c.dx, 10);
        win32PumpMessages();
        UINT second = 0;
        for (size_t i = from; i < Recorder::get().log.size(); ++i)
            if (Recorder::get().log[i].message == WM_LBUTTONDOWN || Recorder::get().log[i].message == WM_LBUTTONDBLCLK)
                second = Recorder::get().log[i].message;
        EXPECT_EQ(second, c.second) << "wait " << c.wait << " dx " << c.dx;
    }
    DestroyWindow(without);
    UnregisterClass("NoDoubleClicks", nullptr);
}

TEST_F(WindowTest, CaptureTakesTheMouseEverywhereUntilReleased) {
    HWND a = top("a", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    HWND b = top("b", WS_POPUP | WS_VISIBLE, {200, 0, 300, 100});
    SetCapture(a);
    size_t from = mark();
    win32MouseMove(250, 50);
    win32PumpMessages();
    EXPECT_EQ(names({{a, "a"}, {b, "b"}}, from, mouseOrActivation), (Strings{"WM_MOUSEMOVE a"}));
    for (size_t i = from; i < Recorder::get().log.size(); ++i)
        if (Recorder::get().log[i].message == WM_MOUSEMOVE) {
            EXPECT_EQ(LOWORD(Recorder::get().log[i].lParam), 250);
        }
    SetCapture(b);
    ReleaseCapture();
    EXPECT_EQ(names({{a, "a"}, {b, "b"}}, from, [](UINT m) { return m == WM_CAPTURECHANGED; }),
              (Strings{"WM_CAPTURECHANGED a", "WM_CAPTURECHANGED b"}));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(WindowTest, TheCursorFollowsTheClassAndStaysInsideItsClip) {
    HWND w = top("c", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    auto shape = reinterpret_cast<HCURSOR>(static_cast<uintptr_t>(0x1234));
    SetClassLongPtr(w, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(shape));
    SetCursor(nullptr);
    win32MouseMove(50, 50);
    EXPECT_EQ(GetCursor(), shape) << "WM_SETCURSOR in the client area sets the class cursor";
    SetClassLongPtr(w, GCLP_HCURSOR, 0);
    RECT clip{10, 20, 30, 40};
    ClipCursor(&clip);
    SetCursorPos(-100, 500);
    POINT p;
    GetCursorPos(&p);
    EXPECT_EQ(p.x, 10);
    EXPECT_EQ(p.y, 39);
    ClipCursor(nullptr);
    SetCursorPos(1919, 1439);
    GetCursorPos(&p);
    EXPECT_EQ(p.x, 1919);
    EXPECT_EQ(ShowCursor(FALSE), -1);
    EXPECT_EQ(ShowCursor(TRUE), 0);
}

TEST_F(WindowTest, KeysGoToTheFocusAndTranslateIntoCharacters) {
    HWND w = top("k", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    HWND c = child(w, 1, {0, 0, 10, 10});
    SetFocus(c);
    size_t from = mark();
    win32TypeText("aB1!");
    win32PumpMessages();
    std::string typed;
    for (size_t i = from; i < Recorder::get().log.size(); ++i) {
        const Logged& l = Recorder::get().log[i];
        if (l.message == WM_CHAR) {
            EXPECT_EQ(l.window, c);
            typed += char(l.wParam);
        }
    }
    EXPECT_EQ(typed, "aB1!");
    win32KeyDown(VK_CONTROL);
    EXPECT_TRUE(GetAsyncKeyState(VK_CONTROL) & 0x8000) << "the key is down now";
    EXPECT_FALSE(GetKeyState(VK_CONTROL) & 0x8000) << "but not for the messages read so far";
    win32PumpMessages();
    EXPECT_TRUE(GetKeyState(VK_CONTROL) & 0x8000);
    win32KeyUp(VK_CONTROL);
    win32PumpMessages();
    EXPECT_FALSE(GetKeyState(VK_CONTROL) & 0x8000);
    SHORT before = GetKeyState(VK_CAPITAL) & 1;
    win32KeyPress(VK_CAPITAL);
    win32PumpMessages();
    EXPECT_NE(GetKeyState(VK_CAPITAL) & 1, before) << "a toggle key flips";
    win32KeyPress(VK_CAPITAL);
}

TEST_F(WindowTest, AnInstalledKeyboardLayoutDecidesTheCharacters) {
    // A German-like layout: Y and Z swapped, Shift+7 a slash, AltGr+Q an at sign, and a
    // key of its own for a-umlaut that Caps Lock shifts.
    auto layout = std::make_unique<Win32KeyboardLayout>();
    auto key = [&](UINT vk, int plain, int shifted, int altGr = 0) {
        layout->characters[vk][0] = BYTE(plain);
        layout->characters[vk][1] = BYTE(shifted);
        layout->characters[vk][2] = BYTE(altGr);
    };
    for (UINT vk = 'A'; vk <= 'Z'; ++vk) key(vk, vk - 'A' + 'a', vk), layout->capsLock[vk] = true;
    key('Y', 'z', 'Z');
    key('Z', 'y', 'Y');
    key('Q', 'q', 'Q', '@');
    key('7', '7', '/', '{');
    key(0xDE, 0xE4, 0xC4);
    layout->capsLock[0xDE] = true;
    win32SetKeyboardLayout(layout.get());
    struct BackToUs {
        ~BackToUs() { win32SetKeyboardLayout(nullptr); }
    } backToUs;

    HWND w = top("k", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    SetFocus(w);
    win32PumpMessages();
    auto typedSince = [&](size_t from) {
        std::string typed;
        for (size_t i = from; i < Recorder::get().log.size(); ++i)
            if (Recorder::get().log[i].message == WM_CHAR) typed += char(Recorder::get().log[i].wParam);
        return typed;
    };
    size_t from = mark();
    win32KeyPress('Y');
    win32KeyDown(VK_SHIFT), win32KeyPress('7'), win32KeyUp(VK_SHIFT);
    win32KeyDown(VK_CONTROL), win32KeyDown(VK_MENU), win32KeyPress('Q'), win32KeyUp(VK_MENU), win32KeyUp(VK_CONTROL);
    win32KeyPress(VK_CAPITAL), win32KeyPress(0xDE), win32KeyPress(VK_CAPITAL);
    win32PumpMessages();
    EXPECT_EQ(typedSince(from), "z/@\xC4");
    EXPECT_EQ(VkKeyScan('@'), SHORT(0x600 | 'Q')) << "AltGr is Control and Alt";
    EXPECT_EQ(VkKeyScan('/'), SHORT(0x100 | '7'));
    EXPECT_EQ(VkKeyScan(char(0xE4)), SHORT(0xDE));
    EXPECT_EQ(MapVirtualKey('Z', 2), UINT('Y')) << "the unshifted character, letters as capitals";
    from = mark();
    win32TypeText("{y}");
    win32PumpMessages();
    EXPECT_EQ(typedSince(from), "{y}") << "typed through the layout; a character no key gives arrives alone";

    win32SetKeyboardLayout(nullptr);
    from = mark();
    win32KeyPress('Y');
    win32PumpMessages();
    EXPECT_EQ(typedSince(from), "y") << "the US layout again";
}

TEST_F(WindowTest, AltMakesSystemKeysAndSystemCharacters) {
    HWND w = top("k", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    SetFocus(w);
    win32PumpMessages();
    size_t from = mark();
    win32KeyDown(VK_MENU);
    win32KeyPress('X');
    win32KeyUp(VK_MENU);
    win32PumpMessages();
    auto keys = [](UINT m) { return m >= WM_KEYFIRST && m <= WM_KEYLAST; };
    EXPECT_EQ(names({{w, "w"}}, from, keys), (Strings{"WM_SYSKEYDOWN w", "WM_SYSKEYDOWN w", "WM_SYSCHAR w",
                                                      "WM_SYSKEYUP w", "WM_SYSKEYUP w"}));
    bool contextBit = false;
    for (size_t i = from; i < Recorder::get().log.size(); ++i)
        if (Recorder::get().log[i].message == WM_SYSCHAR) contextBit = (Recorder::get().log[i].lParam >> 29) & 1;
    EXPECT_TRUE(contextBit) << "bit 29 says Alt was down";
}

// Keys wait in the queue and take the focus of the moment they are read: what is typed
// after a key that moves the focus lands where that key put it, and keys read while no
// window has the focus reach the active window as system keys.
TEST_F(WindowTest, KeysTypedAheadFollowTheFocusThatEarlierKeysMove) {
    HWND w = top("k", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    HWND a = child(w, 1, {0, 0, 10, 10}), b = child(w, 2, {20, 0, 30, 10});
    SetActiveWindow(w);
    SetFocus(a);
    Recorder::get().handlers[a] = [&](HWND, UINT m, WPARAM wParam, LPARAM, LRESULT&) {
        if (m == WM_KEYDOWN && wParam == VK_TAB) SetFocus(b);
        return false;
    };
    Recorder::get().handlers[b] = [&](HWND, UINT m, WPARAM wParam, LPARAM, LRESULT&) {
        if (m == WM_KEYDOWN && wParam == VK_ESCAPE) SetFocus(nullptr);
        return false;
    };
    size_t from = mark();
    win32TypeText("x\ty");
    win32KeyPress(VK_ESCAPE);
    win32KeyPress('Z');
    win32PumpMessages();
    auto typed = [](UINT m) { return m == WM_CHAR || m == WM_SYSKEYDOWN; };
    EXPECT_EQ(names({{w, "w"}, {a, "a"}, {b, "b"}}, from, typed),
              (Strings{"WM_CHAR a", "WM_CHAR a", "WM_CHAR b", "WM_CHAR b", "WM_SYSKEYDOWN w"}))
        << "x and Tab to a; y and Escape to b; Z, with no focus, to the active window";
}

TEST_F(WindowTest, FocusMovesWithKillFocusThenSetFocus) {
    HWND w = top("f", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    HWND a = child(w, 1, {0, 0, 10, 10}), b = child(w, 2, {20, 0, 30, 10});
    SetFocus(a);
    size_t from = mark();
    EXPECT_EQ(SetFocus(b), a);
    EXPECT_EQ(names({{a, "a"}, {b, "b"}}, from), (Strings{"WM_KILLFOCUS a", "WM_SETFOCUS b"}));
    EnableWindow(w, FALSE);
    EXPECT_EQ(GetFocus(), nullptr) << "disabling a window takes the focus from inside it";
    EXPECT_EQ(SetFocus(a), nullptr) << "a disabled parent keeps the focus out";
    EnableWindow(w, TRUE);
    DestroyWindow(b);
    SetFocus(a);
    DestroyWindow(a);
    EXPECT_EQ(GetFocus(), w) << "a destroyed control hands the focus to its parent";
}

TEST_F(WindowTest, ClicksOnADisabledWindowBeepAndAreLost) {
    HWND w = top("d", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    EnableWindow(w, FALSE);
    UINT beeps = win32BeepCount(nullptr);
    size_t from = mark();
    win32MouseClick(Win32MouseButton::Left, 10, 10);
    win32PumpMessages();
    EXPECT_TRUE(names({{w, "w"}}, from, mouseOrActivation).empty());
    EXPECT_EQ(win32BeepCount(nullptr), beeps + 1);
}

TEST_F(WindowTest, TheCaretIsHiddenUntilShownAndHidingNests) {
    HWND w = top("c", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    ASSERT_TRUE(CreateCaret(w, nullptr, 2, 14));
    SetCaretPos(5, 6);
    bool visible = true;
    RECT box;
    EXPECT_EQ(win32CaretState(&box, &visible), w);
    EXPECT_FALSE(visible);
    ShowCaret(w);
    win32CaretState(&box, &visible);
    EXPECT_TRUE(visible);
    EXPECT_TRUE(EqualRect(&box, &(const RECT&)RECT{5, 6, 7, 20}));
    HideCaret(w);
    HideCaret(w);
    ShowCaret(w);
    win32CaretState(nullptr, &visible);
    EXPECT_FALSE(visible) << "two hides need two shows";
    DestroyWindow(w);
    EXPECT_EQ(win32CaretState(nullptr, nullptr), nullptr) << "the caret goes with its window";
}

} // namespace

namespace {

TEST_F(WindowTest, HitTestingNamesEachPartOfTheFrame) {
    // 300 x 200 at (100, 100): frame 4, caption 19 (buttons 16 x 14 from 2 below its top),
    // menu 19, vertical bar 16 wide at the right of the client area.
    HWND w = top("hit", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_VSCROLL, {100, 100, 400, 300});
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_STRING, 1, "&File");
    SetMenu(w, bar);
    struct Case { int x, y; LRESULT hit; };
    const Case cases[] = {
        {100, 100, HTTOPLEFT},   {101, 150, HTLEFT},        {399, 299, HTBOTTOMRIGHT}, {250, 100, HTTOP},
        {250, 299, HTBOTTOM},    {398, 150, HTRIGHT},       {250, 110, HTCAPTION},     {110, 110, HTSYSMENU},
        {388, 110, HTCLOSE},     {368, 110, HTMAXBUTTON},   {352, 110, HTMINBUTTON},   {150, 130, HTMENU},
        {390, 200, HTVSCROLL},   {200, 200, HTCLIENT},      {99, 99, HTNOWHERE},       {400, 300, HTNOWHERE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(c.x, c.y)), c.hit) << c.x << "," << c.y;
}

TEST_F(WindowTest, TransparentChildrenPassTheMouseToTheirParent) {
    HWND p = top("p", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    HWND glass = child(p, 1, {0, 0, 50, 50});
    Recorder::get().handlers[glass] = [](HWND, UINT m, WPARAM, LPARAM, LRESULT& r) {
        if (m != WM_NCHITTEST) return false;
        r = HTTRANSPARENT;
        return true;
    };
    size_t from = mark();
    win32MouseClick(Win32MouseButton::Left, 10, 10);
    win32PumpMessages();
    EXPECT_EQ(names({{p, "p"}, {glass, "glass"}}, from, [](UINT m) { return m == WM_LBUTTONDOWN; }),
              (Strings{"WM_LBUTTONDOWN p"}));
}

// A transparent child (a group box) lets the click through to the sibling beneath it,
// whatever order they were made in, and only to the parent where nothing is beneath.
TEST_F(WindowTest, TransparentChildrenPassTheMouseToTheWindowBeneath) {
    HWND p = top("p", WS_POPUP | WS_VISIBLE, {0, 0, 200, 100});
    HWND glass = child(p, 1, {0, 0, 150, 80});   // made first: on top
    HWND beneath = child(p, 2, {20, 20, 60, 40}); // inside the glass, lower in the z-order
    Recorder::get().handlers[glass] = [](HWND, UINT m, WPARAM, LPARAM, LRESULT& r) {
        if (m != WM_NCHITTEST) return false;
        r = HTTRANSPARENT;
        return true;
    };
    const std::map<HWND, std::string> windows{{p, "p"}, {glass, "glass"}, {beneath, "beneath"}};
    auto pressesAt = [&](int x, int y) {
        size_t from = mark();
        win32MouseClick(Win32MouseButton::Left, x, y);
        win32PumpMessages();
        return names(windows, from, [](UINT m) { return m == WM_LBUTTONDOWN; });
    };
    EXPECT_EQ(pressesAt(30, 30), (Strings{"WM_LBUTTONDOWN beneath"}));
    EXPECT_EQ(pressesAt(100, 60), (Strings{"WM_LBUTTONDOWN p"}));
}

UINT CALLBACK chooseClose(HMENU, HWND, void*) { return SC_CLOSE; }

TEST_F(WindowTest, AltSpaceOpensTheSystemMenuWhoseCommandsAreSystemCommands) {
    HWND w = top("sys", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    win32SetMenuTrackHook(chooseClose, nullptr);
    win32KeyDown(VK_MENU);
    win32KeyPress(VK_SPACE);
    win32KeyUp(VK_MENU);
    win32PumpMessages();
    win32SetMenuTrackHook(nullptr, nullptr);
    EXPECT_FALSE(IsWindow(w)) << "SC_CLOSE came as WM_SYSCOMMAND, then WM_CLOSE";
}

TEST_F(WindowTest, ScrollWindowMovesTheChildrenWithThePixels) {
    HWND p = top("p", WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
    HWND c = child(p, 1, {10, 10, 30, 30});
    ScrollWindow(p, 5, -7, nullptr, nullptr);
    RECT r;
    GetWindowRect(c, &r);
    EXPECT_EQ(r.left, 15);
    EXPECT_EQ(r.top, 3);
    RECT update;
    EXPECT_TRUE(GetUpdateRect(p, &update, FALSE));
}

} // namespace
