// What the window tests share: a class whose procedure records the messages it gets
// (by name, with the window they went to) and passes them to DefWindowProc, and a
// fixture that destroys the windows a test leaves and resets the input state.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace testwin {

struct Logged {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// The log, and per-window answers a test plugs in (return true to answer with `result`).
struct Recorder {
    std::vector<Logged> log;
    std::map<HWND, std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)>> handlers;
    std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)> any;
    static Recorder& get() {
        static Recorder r;
        return r;
    }
};

inline const char* messageName(UINT m) {
    switch (m) {
#define NAME(x) case x: return #x;
    NAME(WM_CREATE) NAME(WM_DESTROY) NAME(WM_MOVE) NAME(WM_SIZE) NAME(WM_ACTIVATE) NAME(WM_SETFOCUS)
    NAME(WM_KILLFOCUS) NAME(WM_ENABLE) NAME(WM_SETTEXT) NAME(WM_PAINT) NAME(WM_CLOSE) NAME(WM_QUIT)
    NAME(WM_ERASEBKGND) NAME(WM_ICONERASEBKGND) NAME(WM_SHOWWINDOW) NAME(WM_SETCURSOR) NAME(WM_MOUSEACTIVATE) NAME(WM_GETMINMAXINFO)
    NAME(WM_WINDOWPOSCHANGING) NAME(WM_WINDOWPOSCHANGED) NAME(WM_NCCREATE) NAME(WM_NCDESTROY)
    NAME(WM_NCCALCSIZE) NAME(WM_NCHITTEST) NAME(WM_NCPAINT) NAME(WM_NCACTIVATE) NAME(WM_KEYDOWN) NAME(WM_KEYUP)
    NAME(WM_CHAR) NAME(WM_SYSKEYDOWN) NAME(WM_SYSKEYUP) NAME(WM_SYSCHAR) NAME(WM_COMMAND) NAME(WM_SYSCOMMAND)
    NAME(WM_TIMER) NAME(WM_HSCROLL) NAME(WM_VSCROLL) NAME(WM_INITMENU) NAME(WM_INITMENUPOPUP)
    NAME(WM_MENUSELECT) NAME(WM_MENUCHAR) NAME(WM_ENTERIDLE) NAME(WM_MOUSEMOVE) NAME(WM_LBUTTONDOWN)
    NAME(WM_LBUTTONUP) NAME(WM_LBUTTONDBLCLK) NAME(WM_RBUTTONDOWN) NAME(WM_RBUTTONUP) NAME(WM_PARENTNOTIFY)
    NAME(WM_NCLBUTTONDOWN) NAME(WM_NCMOUSEMOVE) NAME(WM_NCLBUTTONUP) NAME(WM_CAPTURECHANGED) NAME(WM_INITDIALOG)
    NAME(WM_GETDLGCODE) NAME(WM_NEXTDLGCTL) NAME(WM_CONTEXTMENU) NAME(WM_ENTERMENULOOP) NAME(WM_EXITMENULOOP)
    NAME(WM_STYLECHANGING) NAME(WM_STYLECHANGED) NAME(WM_CANCELMODE) NAME(WM_SETFONT) NAME(WM_GETTEXT)
    NAME(WM_DESTROYCLIPBOARD) NAME(WM_RENDERFORMAT) NAME(WM_ACTIVATEAPP) NAME(WM_USER)
#undef NAME
    }
    return nullptr;
}

// Messages tests look at; the rest (WM_GETTEXT from the frame, ...) stay out of logs.
// Application activation has tests of its own.
inline bool interesting(UINT m) {
    return messageName(m) && m != WM_NCHITTEST && m != WM_SETCURSOR && m != WM_GETTEXT && m != WM_ACTIVATEAPP;
}

inline LRESULT CALLBACK recordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Recorder& r = Recorder::get();
    r.log.push_back({window, message, wParam, lParam});
    LRESULT result = 0;
    auto handler = r.handlers.find(window);
    if (handler != r.handlers.end() && handler->second && handler->second(window, message, wParam, lParam, result))
        return result;
    if (r.any && r.any(window, message, wParam, lParam, result)) return result;
    return DefWindowProc(window, message, wParam, lParam);
}

constexpr const char* kClass = "RecordingWindow";

inline void registerRecordingClass() {
    static bool done = [] {
        WNDCLASS wc{};
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = recordingProc;
        wc.cbWndExtra = 8;
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = kClass;
        return RegisterClass(&wc) != 0;
    }();
    (void)done;
}

// "WM_CREATE hwndName" lines for the interesting messages of the log, since `from`.
inline std::vector<std::string> names(const std::map<HWND, std::string>& windows, size_t from = 0,
                                      bool (*keep)(UINT) = interesting) {
    std::vector<std::string> out;
    const auto& log = Recorder::get().log;
    for (size_t i = from; i < log.size(); ++i) {
        if (!keep(log[i].message)) continue;
        auto w = windows.find(log[i].window);
        out.push_back(std::string(messageName(log[i].message)) + " " + (w == windows.end() ? "?" : w->second));
    }
    return out;
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerRecordingClass();
        Recorder::get() = Recorder{};
        win32UseManualClock(true);
    }
    void TearDown() override {
        win32SetIdleHook(nullptr, nullptr);
        Recorder::get().handlers.clear();
        Recorder::get().any = nullptr;
        for (HWND w : made)
            if (IsWindow(w)) DestroyWindow(w);
        win32PumpMessages();
        ReleaseCapture();
        ClipCursor(nullptr);
        BYTE keys[256] = {};
        SetKeyboardState(keys);
        Recorder::get() = Recorder{};
    }
    HWND top(const char* name = "Top", DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT r = {100, 100, 400, 300},
             DWORD exStyle = 0) {
        HWND w = CreateWindowEx(exStyle, kClass, name, style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                                nullptr, nullptr, nullptr, nullptr);
        made.push_back(w);
        return w;
    }
    HWND child(HWND parent, int id, RECT r, DWORD style = WS_CHILD | WS_VISIBLE, DWORD exStyle = 0) {
        HWND w = CreateWindowEx(exStyle, kClass, "", style, r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                                reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
        return w;
    }
    size_t mark() const { return Recorder::get().log.size(); }
    std::vector<HWND> made;
};

} // namespace testwin
