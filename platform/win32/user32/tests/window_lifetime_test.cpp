// Conformance of window lifetime: the messages of creation and destruction in Windows'
// order, refusals during creation, classes, window longs and subclassing, text and
// properties.
#include "window_fixture.h"

#include <algorithm>
#include <future>
#include <thread>

using namespace testwin;
using Strings = std::vector<std::string>;

namespace {

TEST_F(WindowTest, CreatingAVisibleOverlappedWindowSendsTheDocumentedSequence) {
    registerRecordingClass();
    HWND w = CreateWindowEx(0, kClass, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300, 200, nullptr, nullptr,
                            nullptr, nullptr);
    made.push_back(w);
    ASSERT_TRUE(w);
    Strings got = names({{w, "w"}});
    Strings expected = {"WM_GETMINMAXINFO w", "WM_NCCREATE w",  "WM_NCCALCSIZE w",       "WM_CREATE w",
                        "WM_SIZE w",          "WM_MOVE w",      "WM_SHOWWINDOW w",       "WM_WINDOWPOSCHANGING w",
                        "WM_NCACTIVATE w",    "WM_ACTIVATE w",  "WM_SETFOCUS w",         "WM_NCPAINT w",
                        "WM_ERASEBKGND w",    "WM_WINDOWPOSCHANGED w"};
    EXPECT_EQ(got, expected);
    EXPECT_EQ(GetActiveWindow(), w);
    EXPECT_EQ(GetFocus(), w);
}

TEST_F(WindowTest, ChildCreationNotifiesTheParentAndHiddenChildrenGetNoShowMessages) {
    HWND parent = top("P");
    size_t from = mark();
    HWND c = child(parent, 7, {5, 5, 50, 50}, WS_CHILD);
    Strings expected = {"WM_NCCREATE c", "WM_NCCALCSIZE c", "WM_CREATE c", "WM_SIZE c", "WM_MOVE c", "WM_PARENTNOTIFY p"};
    EXPECT_EQ(names({{parent, "p"}, {c, "c"}}, from), expected);
    EXPECT_EQ(GetDlgCtrlID(c), 7);
    EXPECT_EQ(GetParent(c), parent);
    EXPECT_FALSE(IsWindowVisible(c));
}

TEST_F(WindowTest, DestroySendsDestroyParentFirstAndNcDestroyChildrenFirst) {
    HWND p = top("P", WS_OVERLAPPEDWINDOW);
    HWND a = child(p, 1, {0, 0, 10, 10});
    HWND b = child(a, 2, {0, 0, 5, 5});
    HWND c = child(p, 3, {20, 0, 30, 10});
    size_t from = mark();
    ASSERT_TRUE(DestroyWindow(p));
    auto keep = [](UINT m) { return m == WM_DESTROY || m == WM_NCDESTROY; };
    Strings expected = {"WM_DESTROY p",    "WM_DESTROY a",    "WM_DESTROY b",    "WM_DESTROY c",
                        "WM_NCDESTROY c", "WM_NCDESTROY b", "WM_NCDESTROY a", "WM_NCDESTROY p"};
    EXPECT_EQ(names({{p, "p"}, {a, "a"}, {b, "b"}, {c, "c"}}, from, keep), expected);
    for (HWND h : {p, a, b, c}) EXPECT_FALSE(IsWindow(h));
    EXPECT_FALSE(SendMessage(p, WM_USER, 0, 0)) << "a dead handle takes no message";
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(WindowTest, RefusalsDuringCreationDestroyTheWindowAndReturnNull) {
    struct Case { UINT refuseAt; LRESULT answer; bool destroyMessage; };
    for (Case c : {Case{WM_NCCREATE, FALSE, false}, Case{WM_CREATE, -1, true}}) {
        Recorder::get() = Recorder{};
        Recorder::get().any = [c](HWND, UINT m, WPARAM, LPARAM, LRESULT& r) {
            if (m != c.refuseAt) return false;
            r = c.answer;
            return true;
        };
        HWND w = CreateWindow(kClass, "x", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(w, nullptr);
        Recorder::get().any = nullptr;
        bool sawDestroy = false, sawNcDestroy = false, sawShow = false;
        for (auto& l : Recorder::get().log) {
            sawDestroy |= l.message == WM_DESTROY;
            sawNcDestroy |= l.message == WM_NCDESTROY;
            sawShow |= l.message == WM_SHOWWINDOW;
            EXPECT_FALSE(IsWindow(l.window));
        }
        EXPECT_EQ(sawDestroy, c.destroyMessage) << messageName(c.refuseAt);
        EXPECT_TRUE(sawNcDestroy) << messageName(c.refuseAt);
        EXPECT_FALSE(sawShow);
    }
}

TEST_F(WindowTest, AWindowDestroyingItselfInItsProcedureStaysUsableUntilTheCallReturns) {
    HWND w = top("self", WS_POPUP);
    Recorder::get().handlers[w] = [](HWND h, UINT m, WPARAM, LPARAM, LRESULT& r) {
        if (m != WM_USER) return false;
        DestroyWindow(h);
        DestroyWindow(h); // a second call while dying is harmless
        r = 42;
        return true;
    };
    EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 42);
    EXPECT_FALSE(IsWindow(w));
}

TEST_F(WindowTest, AHandleFoundManyTimesIsDeadOnceItsWindowIsDestroyedOnEveryThread) {
    // Each round finds its window again and again (as messages do), destroys it and makes the
    // next, whose handle sooner or later takes the same slot, then the same value once the
    // slot's generations wrap: the dead handle finds nothing, the new one its own window.
    HWND kept = top("kept", WS_POPUP);
    SetWindowLongPtr(kept, GWLP_USERDATA, -1);
    std::vector<HWND> dead;
    bool valueReused = false;
    for (LONG_PTR round = 1; round <= 200; ++round) {
        HWND w = top("round", WS_POPUP);
        ASSERT_TRUE(w);
        valueReused |= std::find(dead.begin(), dead.end(), w) != dead.end();
        SetWindowLongPtr(w, GWLP_USERDATA, round);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(GetWindowLongPtr(w, GWLP_USERDATA), round);
            EXPECT_EQ(GetWindowLongPtr(kept, GWLP_USERDATA), -1);
        }
        ASSERT_TRUE(DestroyWindow(w));
        EXPECT_FALSE(IsWindow(w)) << "round " << round;
        SetLastError(0);
        EXPECT_EQ(GetWindowLongPtr(w, GWLP_USERDATA), 0) << "round " << round;
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_WINDOW_HANDLE));
        EXPECT_EQ(GetWindowLongPtr(kept, GWLP_USERDATA), -1);
        dead.push_back(w);
    }
    EXPECT_TRUE(valueReused) << "the rounds never gave a handle value again";

    // Another thread finds a window of this one, which then destroys it.
    HWND shared = top("shared", WS_POPUP);
    std::promise<bool> seenAlive, seenDead;
    std::promise<void> destroyed;
    std::thread finder([&] {
        bool alive = true;
        for (int i = 0; i < 3; ++i) alive &= IsWindow(shared) && GetWindowLongPtr(shared, GWLP_USERDATA) == 0;
        seenAlive.set_value(alive);
        destroyed.get_future().wait();
        seenDead.set_value(!IsWindow(shared));
    });
    EXPECT_TRUE(seenAlive.get_future().get());
    ASSERT_TRUE(DestroyWindow(shared));
    destroyed.set_value();
    EXPECT_TRUE(seenDead.get_future().get()) << "the other thread still found the destroyed window";
    finder.join();
}

TEST_F(WindowTest, ClassesAreFoundWithoutRegardToCaseAndRefuseDuplicates) {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.cbClsExtra = 8;
    wc.lpszClassName = "LifetimeProbe";
    ATOM atom = RegisterClass(&wc);
    ASSERT_NE(atom, 0);
    EXPECT_EQ(RegisterClass(&wc), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_CLASS_ALREADY_EXISTS));
    HWND w = CreateWindow("lifetimeprobe", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(w);
    char name[32];
    EXPECT_EQ(GetClassName(w, name, sizeof name), 13);
    EXPECT_STREQ(name, "LifetimeProbe");
    EXPECT_EQ(GetClassWord(w, GCW_ATOM), atom);
    EXPECT_EQ(SetClassLong(w, 4, 0x12345678), 0u);
    EXPECT_EQ(GetClassLong(w, 4), 0x12345678u);
    EXPECT_EQ(GetClassLong(w, 6), 0u) << "past the class bytes";
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_INDEX));
    EXPECT_FALSE(UnregisterClass("LifetimeProbe", nullptr)) << "a class with windows stays";
    DestroyWindow(w);
    EXPECT_TRUE(UnregisterClass("LifetimeProbe", nullptr));
    EXPECT_FALSE(CreateWindow("LifetimeProbe", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_CANNOT_FIND_WND_CLASS));
}

LRESULT CALLBACK subclassProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    auto previous = reinterpret_cast<WNDPROC>(GetProp(w, "previous"));
    if (m == WM_USER) return 1000 + CallWindowProc(previous, w, m, wp, lp);
    return CallWindowProc(previous, w, m, wp, lp);
}

TEST_F(WindowTest, SubclassingReplacesTheProcedureAndCallWindowProcReachesTheOldOne) {
    HWND w = top("sub", WS_POPUP);
    Recorder::get().handlers[w] = [](HWND, UINT m, WPARAM, LPARAM, LRESULT& r) {
        if (m != WM_USER) return false;
        r = 5;
        return true;
    };
    auto old = reinterpret_cast<WNDPROC>(SetWindowLong(w, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(subclassProc)));
    EXPECT_EQ(old, recordingProc);
    SetProp(w, "previous", reinterpret_cast<HANDLE>(old));
    EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 1005);
    EXPECT_EQ(GetWindowLong(w, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(subclassProc));
    EXPECT_EQ(RemoveProp(w, "PREVIOUS"), reinterpret_cast<HANDLE>(old)) << "property names ignore case";
    EXPECT_EQ(GetProp(w, "previous"), nullptr);
}

// A string and its atom name one property; EnumProps hands each back as it was named.
TEST_F(WindowTest, PropertiesNamedByAStringOrItsAtomAreOne) {
    HWND w = top("props", WS_POPUP);
    const ATOM atom = GlobalAddAtom("Busplan.Selection");
    ASSERT_GE(atom, MAXINTATOM);
    int first = 1, second = 2, third = 3;
    EXPECT_TRUE(SetProp(w, MAKEINTATOM(atom), &first));
    EXPECT_EQ(GetProp(w, "busplan.selection"), &first) << "the string finds what the atom set";
    EXPECT_TRUE(SetProp(w, "Busplan.Selection", &second));
    EXPECT_EQ(GetProp(w, MAKEINTATOM(atom)), &second) << "the string replaced the same property";
    EXPECT_TRUE(SetProp(w, "Busplan.Other", &third));
    EXPECT_TRUE(SetProp(w, MAKEINTATOM(7), &first)) << "an integer atom";
    EXPECT_EQ(GetProp(w, "#7"), &first);

    static std::vector<std::string> seen;
    seen.clear();
    EnumProps(w, [](HWND, LPCSTR name, HANDLE) -> BOOL {
        seen.push_back(IS_INTRESOURCE(name) ? "atom " + std::to_string(ULONG_PTR(name)) : std::string(name));
        return TRUE;
    });
    EXPECT_EQ(seen, (Strings{"atom " + std::to_string(atom), "Busplan.Other", "atom 7"}));

    EXPECT_EQ(RemoveProp(w, MAKEINTATOM(atom)), &second);
    EXPECT_EQ(GetProp(w, "Busplan.Selection"), nullptr);
    const ATOM other = GlobalFindAtom("Busplan.Other");
    EXPECT_NE(other, 0) << "a property named by a string holds its atom";
    EXPECT_EQ(RemoveProp(w, MAKEINTATOM(other)), &third);
    EXPECT_EQ(GlobalFindAtom("Busplan.Other"), 0) << "and lets it go when it is removed";
    GlobalDeleteAtom(atom);
}

TEST_F(WindowTest, WindowLongsKeepPointersExtraBytesAndStyleChanges) {
    HWND w = top("longs", WS_POPUP);
    int object = 0;
    SetWindowLong(w, 0, reinterpret_cast<LONG_PTR>(&object));
    EXPECT_EQ(GetWindowLong(w, 0), reinterpret_cast<LONG_PTR>(&object)) << "an address kept in extra bytes";
    SetWindowLong(w, GWL_USERDATA, -1);
    EXPECT_EQ(GetWindowLong(w, GWL_USERDATA), -1);
    EXPECT_EQ(GetWindowLong(w, 6), 0) << "a long past the extra bytes";
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_INDEX));
    size_t from = mark();
    SetWindowLong(w, GWL_STYLE, GetWindowLong(w, GWL_STYLE) | WS_BORDER);
    EXPECT_EQ(names({{w, "w"}}, from), (Strings{"WM_STYLECHANGING w", "WM_STYLECHANGED w"}));
    EXPECT_TRUE(GetWindowLong(w, GWL_STYLE) & WS_BORDER);
}

TEST_F(WindowTest, TextGoesThroughTheMessagesAndIsCutToTheBuffer) {
    HWND w = top("Caption", WS_POPUP);
    char buffer[5];
    EXPECT_EQ(GetWindowTextLength(w), 7);
    EXPECT_EQ(GetWindowText(w, buffer, sizeof buffer), 4);
    EXPECT_STREQ(buffer, "Capt");
    EXPECT_EQ(GetWindowText(w, buffer, 0), 0);
    EXPECT_TRUE(SetWindowText(w, "\xE9t\xE9"));
    char full[16];
    GetWindowText(w, full, sizeof full);
    EXPECT_STREQ(full, "\xE9t\xE9");
    EXPECT_EQ(FindWindow(kClass, "\xE9t\xE9"), w);
    EXPECT_EQ(FindWindow("RECORDINGWINDOW", "\xE9t\xE9"), w);
    EXPECT_EQ(FindWindow(nullptr, "nothing"), nullptr);
}

} // namespace
