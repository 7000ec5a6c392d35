// What the tests of the list view, tree view and header share: the standard controls'
// fixture (a parent popup, input at a control's point, PNG captures) with the parent
// also recording every WM_NOTIFY code and letting a test answer one.
#pragma once

#include "../../user32/tests/control_fixture.h"

#include <commctrl.h>

#include <algorithm>

namespace testwin {

// Pixels of the rectangle near `colour` (each channel within `tolerance`): text is drawn
// with grey antialiasing, so only its stems are the exact colour.
inline int countNear(const CapturedImage& image, RECT r, COLORREF colour, int tolerance = 60) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            COLORREF c = image.at(x, y);
            n += std::abs(GetRValue(c) - GetRValue(colour)) <= tolerance &&
                 std::abs(GetGValue(c) - GetGValue(colour)) <= tolerance &&
                 std::abs(GetBValue(c) - GetBValue(colour)) <= tolerance;
        }
    return n;
}

class NotifyTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        InitCommonControls();
        parentAnswer = [this](UINT m, WPARAM, LPARAM lParam, LRESULT& result) {
            if (m != WM_NOTIFY) return false;
            auto* header = reinterpret_cast<NMHDR*>(lParam);
            received.push_back(header->code);
            return onNotify ? onNotify(header, result) : false;
        };
    }
    int countOf(UINT code) const { return int(std::count(received.begin(), received.end(), code)); }
    // The codes received, without the custom-draw and focus ones that painting and clicks add.
    std::vector<UINT> plainCodes() const {
        std::vector<UINT> out;
        for (UINT code : received)
            if (code != NM_CUSTOMDRAW && code != NM_SETFOCUS && code != NM_KILLFOCUS) out.push_back(code);
        return out;
    }
    void paint() {
        for (HWND w : {parent}) UpdateWindow(w);
        win32PumpMessages();
    }
    void drag(HWND c, POINT from, POINT to, Win32MouseButton button = Win32MouseButton::Left) {
        POINT a = screenPoint(c, from.x, from.y), b = screenPoint(c, to.x, to.y);
        win32AdvanceClock(1000); // never a double click
        win32MouseDown(button, a.x, a.y);
        win32PumpMessages();
        win32MouseMove(b.x, b.y);
        win32PumpMessages();
        win32MouseUp(button, b.x, b.y);
        win32PumpMessages();
    }
    std::vector<UINT> received;
    std::function<bool(NMHDR*, LRESULT&)> onNotify;
};

} // namespace testwin
