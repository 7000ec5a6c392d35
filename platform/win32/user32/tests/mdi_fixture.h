// The MDI tests' frame, client and children: a frame with a File and a Window menu, its
// "MDIClient" and children made through CreateMDIWindow, and readers of the window menu,
// the activations logged and the children's places.
#pragma once

#include "window_fixture.h"

#include <cmath>

using namespace testwin;

namespace mditest {

constexpr UINT kFirstChild = 100;
inline HWND g_client = nullptr;
inline LPARAM g_createParam = 0; // what the last child found in its WM_CREATE

inline LRESULT CALLBACK frameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Recorder::get().log.push_back({window, message, wParam, lParam});
    return DefFrameProc(window, g_client, message, wParam, lParam);
}

inline LRESULT CALLBACK childProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Recorder::get().log.push_back({window, message, wParam, lParam});
    if (message == WM_CREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
        g_createParam = static_cast<MDICREATESTRUCT*>(cs->lpCreateParams)->lParam;
    }
    return DefMDIChildProc(window, message, wParam, lParam);
}

inline void registerClasses() {
    static bool done = [] {
        WNDCLASS wc{};
        wc.lpfnWndProc = frameProc;
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = "MdiTestFrame";
        RegisterClass(&wc);
        wc.lpfnWndProc = childProc;
        wc.lpszClassName = "MdiTestChild";
        RegisterClass(&wc);
        return true;
    }();
    (void)done;
}

inline std::string menuText(HMENU menu, int position) {
    char text[128] = "";
    GetMenuString(menu, UINT(position), text, sizeof text, MF_BYPOSITION);
    return text;
}

inline std::string windowText(HWND w) {
    char text[256] = "";
    GetWindowText(w, text, sizeof text);
    return text;
}

inline RECT rectInClient(HWND child) {
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

class MdiTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        registerClasses();
        bar = CreateMenu();
        AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(filePopup()), "&File");
        windowPopup = CreatePopupMenu();
        AppendMenu(windowPopup, MF_STRING, 200, "&Cascade");
        AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(windowPopup), "&Window");
        frame = CreateWindowEx(0, "MdiTestFrame", "Frame", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, nullptr, bar,
                               nullptr, nullptr);
        made.push_back(frame);
        ShowWindow(frame, SW_SHOW);
        makeClient(0);
        names[frame] = "frame";
    }
    // The frame's client (again), with `style` added (WS_HSCROLL, WS_VSCROLL).
    void makeClient(DWORD style) {
        if (client) DestroyWindow(client);
        CLIENTCREATESTRUCT ccs{windowPopup, kFirstChild};
        client = CreateWindowEx(0, "MDICLIENT", nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE | style, 0, 0, 0, 0,
                                frame, reinterpret_cast<HMENU>(UINT_PTR(0xE900)), nullptr, &ccs);
        g_client = client;
        RECT r;
        GetClientRect(frame, &r);
        MoveWindow(client, 0, 0, r.right, r.bottom, TRUE);
        names[client] = "client";
    }
    void TearDown() override {
        WindowTest::TearDown();
        g_client = nullptr;
    }
    static HMENU filePopup() {
        HMENU m = CreatePopupMenu();
        AppendMenu(m, MF_STRING, 300, "&New");
        return m;
    }
    HWND create(const char* title, DWORD style = WS_VISIBLE, int x = CW_USEDEFAULT, int y = 0,
                int cx = CW_USEDEFAULT, int cy = 0) {
        HWND w = CreateMDIWindow("MdiTestChild", title, style, x, y, cx, cy, client, nullptr, 0);
        names[w] = title;
        return w;
    }
    HWND active(BOOL* maximized = nullptr) {
        return reinterpret_cast<HWND>(SendMessage(client, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(maximized)));
    }
    // A menu's items in order: "-" for a separator, a checked item's text marked " *".
    static std::vector<std::string> menuItems(HMENU menu) {
        std::vector<std::string> out;
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            UINT state = GetMenuState(menu, UINT(i), MF_BYPOSITION);
            out.push_back((state & MF_SEPARATOR) ? "-" : menuText(menu, i) + ((state & MF_CHECKED) ? " *" : ""));
        }
        return out;
    }
    std::vector<std::string> windowList() { return menuItems(windowPopup); }
    std::vector<std::string> mdiActivations(size_t from) {
        std::vector<std::string> out;
        const auto& log = Recorder::get().log;
        for (size_t i = from; i < log.size(); ++i) {
            if (log[i].message != WM_MDIACTIVATE) continue;
            auto nameOf = [&](HWND w) { return w ? names[w] : std::string("null"); };
            out.push_back(nameOf(log[i].window) + ": " + nameOf(reinterpret_cast<HWND>(log[i].wParam)) + " -> " +
                          nameOf(reinterpret_cast<HWND>(log[i].lParam)));
        }
        return out;
    }
    SIZE clientSize() {
        RECT r;
        GetClientRect(client, &r);
        return SIZE{r.right, r.bottom};
    }

    HMENU bar = nullptr, windowPopup = nullptr;
    HWND frame = nullptr, client = nullptr;
    std::map<HWND, std::string> names;
};

} // namespace mditest
