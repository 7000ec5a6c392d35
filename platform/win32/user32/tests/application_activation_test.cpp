// Conformance of application activation: WM_ACTIVATEAPP reaches every top-level window of
// the program when activation comes to it from nowhere and when it leaves all its windows,
// never for activation moving between its own windows, and never reaches child windows.
#include "window_fixture.h"

using namespace testwin;
using Strings = std::vector<std::string>;

namespace {

bool activationMessage(UINT m) {
    return m == WM_ACTIVATEAPP || m == WM_NCACTIVATE || m == WM_ACTIVATE || m == WM_KILLFOCUS;
}

// "WM_ACTIVATEAPP a 1" lines: the window and wParam of each WM_ACTIVATEAPP since `from`,
// checking that lParam (the other application's thread) is 0.
Strings appMessages(const std::map<HWND, std::string>& windows, size_t from) {
    Strings out;
    const auto& log = Recorder::get().log;
    for (size_t i = from; i < log.size(); ++i) {
        if (log[i].message != WM_ACTIVATEAPP) continue;
        EXPECT_EQ(log[i].lParam, 0) << "no thread of another application";
        auto w = windows.find(log[i].window);
        out.push_back((w == windows.end() ? std::string("?") : w->second) + " " + std::to_string(log[i].wParam));
    }
    return out;
}

TEST_F(WindowTest, ActivationFromNowhereTellsEveryTopLevelWindowFirst) {
    ASSERT_EQ(GetActiveWindow(), nullptr);
    HWND hidden = top("hidden", WS_OVERLAPPEDWINDOW);
    HWND b = top("b", WS_OVERLAPPEDWINDOW);
    HWND a = top("a", WS_OVERLAPPEDWINDOW);
    HWND kid = child(a, 1, {0, 0, 10, 10});
    std::map<HWND, std::string> windows{{hidden, "hidden"}, {a, "a"}, {b, "b"}, {kid, "kid"}};

    size_t from = mark();
    SetActiveWindow(b);
    // Told before the window hears of its own activation; the activated window is on top.
    EXPECT_EQ(names(windows, from, activationMessage),
              (Strings{"WM_ACTIVATEAPP b", "WM_ACTIVATEAPP a", "WM_ACTIVATEAPP hidden", "WM_NCACTIVATE b",
                       "WM_ACTIVATE b"}));
    EXPECT_EQ(appMessages(windows, from), (Strings{"b 1", "a 1", "hidden 1"}));

    from = mark();
    SetActiveWindow(a);
    EXPECT_TRUE(appMessages(windows, from).empty()) << "activation stays within the application";
    EXPECT_EQ(GetActiveWindow(), a);
}

TEST_F(WindowTest, ActivationLeavingEveryWindowTellsThemAfterTheLastOneHeard) {
    HWND b = top("b", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND a = top("a", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_EQ(GetActiveWindow(), a);
    std::map<HWND, std::string> windows{{a, "a"}, {b, "b"}};

    size_t from = mark();
    SetActiveWindow(nullptr);
    EXPECT_EQ(names(windows, from, activationMessage),
              (Strings{"WM_NCACTIVATE a", "WM_ACTIVATE a", "WM_ACTIVATEAPP a", "WM_ACTIVATEAPP b", "WM_KILLFOCUS a"}));
    EXPECT_EQ(appMessages(windows, from), (Strings{"a 0", "b 0"}));

    // Activated again from nowhere: told again.
    from = mark();
    SetActiveWindow(b);
    EXPECT_EQ(appMessages(windows, from), (Strings{"b 1", "a 1"}));
}

TEST_F(WindowTest, DestroyingTheOnlyActivatableWindowDeactivatesTheApplication) {
    HWND hidden = top("hidden", WS_OVERLAPPEDWINDOW);
    HWND a = top("a", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_EQ(GetActiveWindow(), a);
    std::map<HWND, std::string> windows{{a, "a"}, {hidden, "hidden"}};

    size_t from = mark();
    DestroyWindow(a);
    EXPECT_EQ(GetActiveWindow(), nullptr);
    // The window going away is deactivated before it is destroyed, and hears it with the others.
    EXPECT_EQ(appMessages(windows, from), (Strings{"a 0", "hidden 0"}));
    Strings got = names(windows, from, [](UINT m) { return m == WM_ACTIVATEAPP || m == WM_DESTROY; });
    EXPECT_EQ(got, (Strings{"WM_ACTIVATEAPP a", "WM_ACTIVATEAPP hidden", "WM_DESTROY a"}));
}

TEST_F(WindowTest, HidingTheActiveWindowActivatesItsOwnerElseAnotherWindow) {
    top("hidden", WS_OVERLAPPEDWINDOW);
    top("disabled", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_DISABLED);
    HWND other = top("other", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND a = top("a", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_EQ(GetActiveWindow(), a);
    // Without an owner, the first visible and enabled window in z-order takes it: hidden
    // and disabled windows are passed over.
    ShowWindow(a, SW_HIDE);
    EXPECT_EQ(GetActiveWindow(), other);

    // With an owner, the owner takes it, even with another window above the owner.
    HWND owned = CreateWindowEx(0, kClass, "owned", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, other, nullptr, nullptr,
                                nullptr);
    made.push_back(owned);
    ShowWindow(a, SW_SHOW);
    SetActiveWindow(owned);
    ASSERT_EQ(GetActiveWindow(), owned);
    ShowWindow(owned, SW_HIDE);
    EXPECT_EQ(GetActiveWindow(), other);
}

TEST_F(WindowTest, AWindowActivatedWhileTheApplicationIsToldKeepsTheActivation) {
    HWND b = top("b", WS_OVERLAPPEDWINDOW);
    HWND a = top("a", WS_OVERLAPPEDWINDOW);
    std::map<HWND, std::string> windows{{a, "a"}, {b, "b"}};
    // The first window told of the activation activates another one itself.
    Recorder::get().handlers[a] = [b](HWND, UINT m, WPARAM wParam, LPARAM, LRESULT&) {
        if (m == WM_ACTIVATEAPP && wParam) SetActiveWindow(b);
        return false;
    };

    size_t from = mark();
    SetActiveWindow(a);
    EXPECT_EQ(GetActiveWindow(), b);
    Strings got = names(windows, from, activationMessage);
    // b's activation ran inside a's message: a is left inactive and hears nothing more.
    EXPECT_EQ(got, (Strings{"WM_ACTIVATEAPP a", "WM_NCACTIVATE a", "WM_ACTIVATE a", "WM_NCACTIVATE b",
                            "WM_ACTIVATE b", "WM_ACTIVATEAPP b"}));
}

} // namespace
