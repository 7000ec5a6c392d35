// Which WM_CTLCOLOR* message each kind of control asks its parent with while it paints,
// and that the brush the parent gives is the one the control is filled with.
#include "control_fixture.h"

using namespace testwin;

namespace {

TEST_F(ControlTest, EachControlKindAsksForItsOwnColours) {
    struct Case { const char* cls; DWORD style; UINT message; bool filled; };
    const Case cases[] = {
        {"Button", BS_PUSHBUTTON, WM_CTLCOLORBTN, false}, // push buttons keep the face colour
        {"Button", BS_AUTOCHECKBOX, WM_CTLCOLORSTATIC, true},
        {"Button", BS_AUTORADIOBUTTON, WM_CTLCOLORSTATIC, true},
        {"Button", BS_GROUPBOX, WM_CTLCOLORSTATIC, false},
        {"Static", SS_LEFT, WM_CTLCOLORSTATIC, true},
        {"Edit", ES_AUTOHSCROLL, WM_CTLCOLOREDIT, true},
        {"Edit", ES_AUTOHSCROLL | ES_READONLY, WM_CTLCOLORSTATIC, true},
        {"ListBox", 0, WM_CTLCOLORLISTBOX, true},
    };
    HBRUSH brush = CreateSolidBrush(RGB(0x12, 0xEF, 0x80));
    for (const Case& c : cases) {
        std::vector<UINT> asked;
        parentAnswer = [&](UINT m, WPARAM, LPARAM, LRESULT& r) {
            if (m < WM_CTLCOLORMSGBOX || m > WM_CTLCOLORSTATIC) return false;
            asked.push_back(m);
            r = reinterpret_cast<LRESULT>(brush);
            return true;
        };
        HWND w = control(c.cls, "", c.style, {20, 20, 120, 60});
        win32PumpMessages();
        ASSERT_FALSE(asked.empty()) << c.cls << " style " << c.style;
        EXPECT_EQ(asked.back(), c.message) << c.cls << " style " << c.style;
        CapturedImage image = capture("control_colours");
        EXPECT_EQ(image.at(110, 50) == RGB(0x12, 0xEF, 0x80), c.filled) << c.cls << " style " << c.style;
        DestroyWindow(w);
        parentAnswer = nullptr;
    }
    DeleteObject(brush);
}

} // namespace
