// The context panel: the grid of the chosen context, the two alternating buttons and what
// they tell the parent, the clearing asked first, the double click that opens the context
// dialog through the main window, and the layout of title, toolbar and grid.
#include "cnavi/context_panel.h"

#include "cnavi/configur.h"
#include "recording_navigator.h"
#include "satellite_fixture.h"

#include <navres_search_ids.h>

#include <string>
#include <vector>

using namespace cnavi;

namespace {

// A window that records the messages and commands it receives.
class RecordingPanelParent : public CWnd {
public:
    std::vector<std::string> received;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == CContextPanel::kMsgShowContext || message == CContextPanel::kMsgHideContext)
            received.push_back("message " + std::to_string(message));
        if (message == WM_COMMAND) received.push_back("command " + std::to_string(LOWORD(wParam)));
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Answers the next message box that comes up with `answer`.
class MessageBoxAnswer {
public:
    explicit MessageBoxAnswer(int answer) : answer_(answer) { previous_ = win32SetIdleHook(&MessageBoxAnswer::idle, this); }
    ~MessageBoxAnswer() { win32SetIdleHook(previous_, nullptr); }
    std::string text;

private:
    static void idle(void* context)
    {
        auto* self = static_cast<MessageBoxAnswer*>(context);
        HWND box = ::GetActiveWindow();
        if (box == nullptr || self->answered_) return;
        char text[256] = {};
        ::GetDlgItemText(box, 0xFFFF, text, sizeof text);
        self->text = text;
        self->answered_ = true;
        ::PostMessage(box, WM_COMMAND, self->answer_, 0);
    }
    int answer_;
    bool answered_ = false;
    Win32IdleHook previous_ = nullptr;
};

class ContextPanelTest : public SatelliteFixture {
protected:
    void SetUp() override
    {
        SatelliteFixture::SetUp();
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "Vue", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &owner, 0));
        settings.SetSessionNumber(11);
        settings.GetContextLabels().Add("Tension");
        settings.GetContextValues().Add("24 V");
        settings.GetContextLabels().Add("Protection");
        settings.GetContextValues().Add("IP67");
        ASSERT_TRUE(panel.Create(&settings, 137, &parent));
        panel.MoveWindow(0, 0, 300, 200);
        panel.Refresh();
    }
    bool enabled(UINT id) { return !(panel.GetToolBar().GetButtonStyle(panel.GetToolBar().CommandToIndex(id)) & TBBS_DISABLED); }

    CConfigur settings;
    RecordingPanelParent parent;
    CContextPanel panel;
    navtest::CallLog calls;
    navtest::RecordingNavigatorWindow navigator{calls};
    navtest::SessionWindowScope session{11, &navigator};
};

TEST_F(ContextPanelTest, ATwoItemContextGivesTitlesAndOneRowPerItem)
{
    EXPECT_EQ(panel.GetGrid().GetRowCount(), 3);
    CString text;
    panel.GetGrid().GetCellText(2, 1, text);
    EXPECT_EQ(text, "Protection");
    panel.GetGrid().GetCellText(1, 2, text);
    EXPECT_EQ(text, "24 V");
    CRect grid, bar;
    panel.GetGrid().GetWindowRect(&grid);
    panel.GetToolBar().GetWindowRect(&bar);
    panel.ScreenToClient(&grid);
    panel.ScreenToClient(&bar);
    EXPECT_TRUE(grid == CRect(0, 22, 300, 200));
    EXPECT_TRUE(bar == CRect(235, 0, 300, 22));
}

TEST_F(ContextPanelTest, TheTwoButtonsAlternateAndTellTheParent)
{
    EXPECT_TRUE(enabled(ID_NAV_CONTEXT_SHOW));
    EXPECT_FALSE(enabled(ID_NAV_CONTEXT_HIDE));
    panel.SendMessage(WM_COMMAND, ID_NAV_CONTEXT_SHOW);
    EXPECT_FALSE(enabled(ID_NAV_CONTEXT_SHOW));
    EXPECT_TRUE(enabled(ID_NAV_CONTEXT_HIDE));
    panel.SendMessage(WM_COMMAND, ID_NAV_CONTEXT_HIDE);
    EXPECT_TRUE(enabled(ID_NAV_CONTEXT_SHOW));
    EXPECT_FALSE(enabled(ID_NAV_CONTEXT_HIDE));
    EXPECT_EQ(parent.received, (std::vector<std::string>{"message 1045", "message 1046"}));
}

TEST_F(ContextPanelTest, ClearingIsAskedFirstAndADoubleClickOpensTheContextDialog)
{
    {
        MessageBoxAnswer no(IDNO);
        panel.SendMessage(WM_COMMAND, ID_NAV_CONTEXT_CLEAR);
        EXPECT_FALSE(no.text.empty());
    }
    EXPECT_TRUE(calls.empty()) << "No leaves the context";
    {
        MessageBoxAnswer yes(IDYES);
        panel.SendMessage(WM_COMMAND, ID_NAV_CONTEXT_CLEAR);
    }
    EXPECT_EQ(calls, (navtest::CallLog{"ClearContext"}));

    RecordingPanelParent mainWindow;
    ASSERT_TRUE(mainWindow.CreateEx(0, nullptr, "Main", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    navigator.mainWindow = &mainWindow;
    // The grid reports its double click as command 1026.
    panel.GetGrid().SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(20, 30));
    EXPECT_EQ(mainWindow.received, (std::vector<std::string>{"command 40278"}));
    mainWindow.DestroyWindow();
}

} // namespace
