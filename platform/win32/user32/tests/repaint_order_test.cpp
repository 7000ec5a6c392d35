// Children show whole on top of a parent that paints over them: after a child moves, after
// the parent is resized, and when the child painted before its parent did. The parent here
// fills everything it is asked to paint in red and does not clip its children, so any part
// of a child it covered and that did not come back shows red.
#include "control_fixture.h"

using namespace testwin;

namespace {

const COLORREF kRed = RGB(255, 0, 0);

class RepaintOrderTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        parentAnswer = [this](UINT m, WPARAM, LPARAM, LRESULT& r) {
            if (m != WM_PAINT) return false;
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(parent, &ps);
            HBRUSH red = CreateSolidBrush(kRed);
            FillRect(dc, &ps.rcPaint, red);
            DeleteObject(red);
            EndPaint(parent, &ps);
            r = 0;
            return true;
        };
        list = CreateWindowEx(WS_EX_CLIENTEDGE, "ListBox", "", WS_CHILD | WS_VISIBLE, 40, 40, 100, 80, parent,
                              reinterpret_cast<HMENU>(100), nullptr, nullptr);
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Item"));
        win32PumpMessages();
    }

    // The list box's sunken edge and white inside, at its place in the parent.
    void expectWholeList(const CapturedImage& image, const char* when) {
        RECT r;
        GetWindowRect(list, &r);
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
        const int midX = (r.left + r.right) / 2, midY = (r.top + r.bottom) / 2;
        struct Spot { int x, y; COLORREF colour; const char* what; };
        const Spot spots[] = {
            {r.left, midY, GetSysColor(COLOR_BTNSHADOW), "outer left edge"},
            {midX, r.top, GetSysColor(COLOR_BTNSHADOW), "outer top edge"},
            {r.left + 1, midY, GetSysColor(COLOR_3DDKSHADOW), "inner left edge"},
            {r.right - 1, midY, GetSysColor(COLOR_BTNHIGHLIGHT), "outer right edge"},
            {midX, r.bottom - 1, GetSysColor(COLOR_BTNHIGHLIGHT), "outer bottom edge"},
            {r.right - 4, r.bottom - 4, GetSysColor(COLOR_WINDOW), "inside"},
        };
        for (const Spot& s : spots)
            EXPECT_EQ(image.at(s.x, s.y), s.colour) << when << ": " << s.what << " at " << s.x << "," << s.y;
    }

    HWND list = nullptr;
};

TEST_F(RepaintOrderTest, AMovedChildKeepsItsEdgeAndUncoversItsParent) {
    MoveWindow(list, 44, 40, 100, 80, TRUE);
    win32PumpMessages();
    CapturedImage image = capture("moved_list");
    expectWholeList(image, "moved by 4 pixels");
    EXPECT_EQ(image.at(41, 60), kRed) << "the strip the list left is the parent's again";
}

TEST_F(RepaintOrderTest, AChildPaintedBeforeItsParentIsResizedStaysOnTop) {
    SetWindowPos(parent, nullptr, 0, 0, 360, 260, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    UpdateWindow(list); // the child paints first, its parent after
    win32PumpMessages();
    expectWholeList(capture("resized_parent"), "parent resized");
}

} // namespace
