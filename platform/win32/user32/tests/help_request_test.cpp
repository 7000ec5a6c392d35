// WM_HELP: F1 asks the focus window for help, and DefWindowProc passes the request up to
// the parent (or owner) until a window answers it.
#include "window_fixture.h"

using namespace testwin;

namespace {

struct HelpSeen {
    HWND window;
    HELPINFO info;
};

class HelpRequestTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Recorder::get().any = [this](HWND window, UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
            if (message != WM_HELP) return false;
            seen.push_back({window, *reinterpret_cast<const HELPINFO*>(lParam)});
            if (window != answering) return false;
            result = TRUE;
            return true;
        };
    }
    std::vector<HWND> windowsAsked() const {
        std::vector<HWND> asked;
        for (const HelpSeen& s : seen) asked.push_back(s.window);
        return asked;
    }
    std::vector<HelpSeen> seen;
    HWND answering = nullptr;
};

TEST_F(HelpRequestTest, F1AsksTheFocusWindowAndTheRequestGoesUp) {
    HWND frame = top("frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 300});
    HWND pane = child(frame, 3, {0, 0, 200, 150});
    HWND field = child(pane, 7, {10, 10, 100, 30});
    HWND owned = CreateWindowEx(0, kClass, "owned", WS_POPUP | WS_VISIBLE, 500, 100, 100, 100, frame, nullptr, nullptr, nullptr);
    made.push_back(owned);
    struct Case { const char* what; HWND focus; UINT key; HWND answers; std::vector<HWND> asked; int id; };
    const Case cases[] = {
        {"a control", field, VK_F1, nullptr, {field, pane, frame}, 7},
        {"answered on the way", field, VK_F1, pane, {field, pane}, 7},
        {"an owned window", owned, VK_F1, nullptr, {owned, frame}, 0},
        {"another key", field, VK_F2, nullptr, {}, 0},
    };
    for (const Case& c : cases) {
        SetActiveWindow(GetAncestor(c.focus, GA_ROOT));
        SetFocus(c.focus);
        win32MouseMove(150, 160);
        win32PumpMessages();
        seen.clear();
        answering = c.answers;
        win32KeyPress(c.key);
        win32PumpMessages();
        EXPECT_EQ(windowsAsked(), c.asked) << c.what;
        for (const HelpSeen& s : seen) {
            EXPECT_EQ(s.info.cbSize, UINT(sizeof(HELPINFO))) << c.what;
            EXPECT_EQ(s.info.iContextType, HELPINFO_WINDOW) << c.what;
            EXPECT_EQ(s.info.hItemHandle, HANDLE(c.focus)) << c.what << ": the item stays the window asked first";
            EXPECT_EQ(s.info.iCtrlId, c.id) << c.what;
            EXPECT_EQ(s.info.MousePos.x, 150) << c.what;
            EXPECT_EQ(s.info.MousePos.y, 160) << c.what;
        }
    }
}

} // namespace
