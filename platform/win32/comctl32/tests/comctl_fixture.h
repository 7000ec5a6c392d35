// What the common-control tests share: the standard-control fixture (a recording parent
// popup, input at a control's point, PNG captures) with the common controls registered
// and the parent's WM_NOTIFY, WM_HSCROLL/WM_VSCROLL and WM_COMMAND kept in order.
#pragma once

#include <commctrl.h>

#include <string>
#include <vector>

#include "notify_fixture.h"

namespace testwin {

struct ParentEvent {
    UINT message;   // WM_NOTIFY, WM_COMMAND, WM_HSCROLL or WM_VSCROLL
    HWND from;      // the control
    UINT code;      // notification code, or the scroll code
    int value;      // the scroll position, or the control's id
};

class CommonControlTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        InitCommonControls();
        parentAnswer = [this](UINT m, WPARAM wParam, LPARAM lParam, LRESULT& r) {
            if (m == WM_NOTIFY) {
                const NMHDR* note = reinterpret_cast<const NMHDR*>(lParam);
                events.push_back({m, note->hwndFrom, note->code, int(note->idFrom)});
                return notifyAnswer ? notifyAnswer(note, r) : false;
            }
            if (m == WM_HSCROLL || m == WM_VSCROLL)
                events.push_back({m, reinterpret_cast<HWND>(lParam), LOWORD(wParam), short(HIWORD(wParam))});
            if (m == WM_COMMAND) events.push_back({m, reinterpret_cast<HWND>(lParam), HIWORD(wParam), LOWORD(wParam)});
            return false;
        };
    }
    HWND common(const char* cls, DWORD style, RECT r, int id = 100, const char* text = nullptr) {
        return control(cls, text, style, r, id);
    }
    // The rectangle an item-rectangle message (TB_GETITEMRECT, TCM_GETITEMRECT) gives.
    RECT itemRectBy(HWND c, UINT message, int index) {
        RECT r{};
        EXPECT_TRUE(SendMessage(c, message, WPARAM(index), reinterpret_cast<LPARAM>(&r)));
        return r;
    }
    // A click in the middle of that rectangle.
    void clickItemBy(HWND c, UINT message, int index) {
        RECT r = itemRectBy(c, message, index);
        click(c, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    // The codes of the events of `message`, in order.
    std::vector<UINT> codesOf(UINT message) const {
        std::vector<UINT> out;
        for (const ParentEvent& e : events)
            if (e.message == message) out.push_back(e.code);
        return out;
    }
    // Text pixels (drawn with grey antialiasing) in a rectangle of the parent.
    static int darkPixels(const CapturedImage& image, RECT r) { return countNear(image, r, RGB(0, 0, 0), 100); }
    static std::string textOf(HWND window) {
        char text[256] = {};
        GetWindowText(window, text, sizeof text);
        return text;
    }
    void advance(DWORD milliseconds) {
        win32AdvanceClock(milliseconds);
        win32PumpMessages();
    }
    std::vector<ParentEvent> events;
    std::function<bool(const NMHDR*, LRESULT&)> notifyAnswer;
};

} // namespace testwin
