// What the component tests share: a module context of the test's own with the library
// initialised in it, the manual clock, and pixels of a window's capture.
#pragma once

#include <afxwin.h>

#include <cairo.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "widgetry/widgetry_state.h"

namespace widgetrytest {

class WidgetryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        win32UseManualClock(true);
        // The client is the test program, with its own resources.
        context.m_hCurrentInstanceHandle = ::GetModuleHandle(NULL);
        state = InitWidgetryDll();
        ASSERT_NE(state, nullptr);
    }
    void TearDown() override
    {
        CWnd::DeleteTempMap();
        CGdiObject::DeleteTempMap();
        CDC::DeleteTempMap();
        CMenu::DeleteTempMap();
        win32PumpMessages();
        delete state;
    }
    CPoint centre(const RECT& r) const { return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); }
    // A click at a client point of a window, then the messages dispatched.
    void clickAt(const CWnd& w, CPoint p)
    {
        w.ClientToScreen(&p);
        win32MouseClick(Win32MouseButton::Left, p.x, p.y);
        win32PumpMessages();
    }

    AFX_MODULE_STATE context{};
    AFX_MAINTAIN_STATE2 current{&context};
    CWidgetryDynLinkLibrary* state = nullptr;
};

// Pixels of a window's PNG capture (frame included).
class Capture {
public:
    Capture(HWND window, const char* name)
    {
        std::string path = testing::TempDir() + name + ".png";
        EXPECT_TRUE(win32CaptureWindow(window, path.c_str()));
        surface_.reset(cairo_image_surface_create_from_png(path.c_str()));
    }
    COLORREF at(int x, int y) const
    {
        cairo_surface_t* s = surface_.get();
        cairo_surface_flush(s);
        if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(s) || y >= cairo_image_surface_get_height(s))
            return CLR_INVALID;
        const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
        uint32_t v = reinterpret_cast<const uint32_t*>(row)[x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
    int count(const RECT& r, COLORREF colour) const
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) n += at(x, y) == colour;
        return n;
    }

private:
    struct Free {
        void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    };
    std::unique_ptr<cairo_surface_t, Free> surface_;
};

// The colour of a window's pixel at a point of its client area, children included.
inline COLORREF clientPixel(HWND window, int x, int y)
{
    HDC dc = ::GetDC(window);
    ::SelectClipRgn(dc, NULL);
    COLORREF c = ::GetPixel(dc, x, y);
    ::ReleaseDC(window, dc);
    return c;
}

} // namespace widgetrytest
