// What the component tests share: a module context of the test's own with the library
// initialised in it, the manual clock, and pixels of a window's capture.
#pragma once

#include <afxwin.h>

#include <cairo.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "widgetry/widgetry_state.h"
#include "../../../platform/mfc/tests/window_capture.h"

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

using ::Capture;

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
