// What the standard-control tests share: a parent popup (the recording class) that logs
// the notifications it gets, controls made on it, input at a control's client point, and
// pixels read back from a PNG capture of the parent.
#pragma once

#include "window_fixture.h"

#include <cairo.h>

#include <memory>
#include <string>

namespace testwin {

// A window's text (up to 511 characters).
inline std::string windowText(HWND w) {
    char text[512] = {};
    GetWindowText(w, text, sizeof text);
    return text;
}

struct Notification {
    HWND control;
    WORD id, code;
};

// A PNG read back into memory; pixels addressed in the captured window's coordinates.
class CapturedImage {
public:
    explicit CapturedImage(const std::string& path)
        : surface_(cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy) {}
    bool ok() const { return cairo_surface_status(surface_.get()) == CAIRO_STATUS_SUCCESS; }
    COLORREF at(int x, int y) const {
        cairo_surface_flush(surface_.get());
        if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(surface_.get()) ||
            y >= cairo_image_surface_get_height(surface_.get()))
            return CLR_INVALID;
        const unsigned char* row = cairo_image_surface_get_data(surface_.get()) +
                                   y * cairo_image_surface_get_stride(surface_.get());
        uint32_t v = reinterpret_cast<const uint32_t*>(row)[x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
    // How many pixels of `colour` the rectangle holds.
    int count(RECT r, COLORREF colour) const {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) n += at(x, y) == colour;
        return n;
    }

private:
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
};

class ControlTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        parent = top("Parent", WS_POPUP | WS_VISIBLE, {0, 0, 320, 240});
        Recorder::get().handlers[parent] = [this](HWND, UINT m, WPARAM wParam, LPARAM lParam, LRESULT& r) {
            if (m == WM_COMMAND && lParam)
                notes.push_back({reinterpret_cast<HWND>(lParam), LOWORD(wParam), HIWORD(wParam)});
            if (parentAnswer) return parentAnswer(m, wParam, lParam, r);
            return false;
        };
    }
    HWND control(const char* cls, const char* text, DWORD style, RECT r, int id = 100) {
        HWND c = CreateWindowEx(0, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                                r.bottom - r.top, parent, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr,
                                nullptr);
        win32PumpMessages();
        return c;
    }
    POINT screenPoint(HWND c, int x, int y) {
        POINT p{x, y};
        ClientToScreen(c, &p);
        return p;
    }
    void click(HWND c, int x, int y) {
        POINT p = screenPoint(c, x, y);
        win32MouseClick(Win32MouseButton::Left, p.x, p.y);
        win32PumpMessages();
    }
    void press(UINT key) {
        win32KeyPress(key);
        win32PumpMessages();
    }
    // The parent as it now looks, read back from its PNG capture.
    CapturedImage capture(const char* name) {
        std::string path = testing::TempDir() + name + ".png";
        EXPECT_TRUE(win32CaptureWindow(parent, path.c_str()));
        return CapturedImage(path);
    }
    std::vector<WORD> codes(HWND c) const {
        std::vector<WORD> out;
        for (const Notification& n : notes)
            if (n.control == c) out.push_back(n.code);
        return out;
    }
    HWND parent = nullptr;
    std::vector<Notification> notes;
    std::function<bool(UINT, WPARAM, LPARAM, LRESULT&)> parentAnswer;
};

} // namespace testwin
