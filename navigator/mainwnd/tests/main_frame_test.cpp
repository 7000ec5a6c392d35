// The navigator frame: its panes over an 800 x 600 client, the proportions kept in the
// settings file, the part-number and reduced layouts, the locked splitters.
#include "frame_fixture.h"

#include "cnavi/mainwnd_messages.h"

namespace {

struct Sizes {
    int hierarchy, mainRow, description;
};

Sizes paneSizes(cnavi::CMainFrame& frame)
{
    Sizes s{};
    int minimum = 0;
    frame.m_wndMainSplit.GetColumnInfo(0, s.hierarchy, minimum);
    frame.m_wndGridSplit.GetRowInfo(0, s.mainRow, minimum);
    frame.m_wndDescSplit.GetColumnInfo(0, s.description, minimum);
    return s;
}

TEST_F(FrameTest, PanesTakeTheirPlacesAndTheDefaultProportions)
{
    createFrame();
    ASSERT_NE(frame->GetHierView(), nullptr);
    ASSERT_NE(frame->GetMainView(), nullptr);
    ASSERT_NE(frame->GetDescView(), nullptr);
    ASSERT_NE(frame->GetInfoView(), nullptr);
    EXPECT_STREQ(frame->GetRuntimeClass()->m_lpszClassName, "cnavi::CMainFrame") << "the program has a CMainFrame of its own";
    frame->LoadPanes();
    // No POSCST values: 1/3, 2/3 and 4/9 as the settings reader gives them, 0.3333 ...
    // The splitters' borders take a few pixels of what each pane is given.
    const Sizes s = paneSizes(*frame);
    EXPECT_NEAR(s.hierarchy, 266, 3) << "trunc(800 x 0.3333)";
    EXPECT_NEAR(s.mainRow, 400, 4) << "trunc(600 x 0.6667)";
    EXPECT_NEAR(s.description, 355, 3) << "trunc(800 x 0.4444)";
    CRect hier, main;
    frame->GetHierView()->GetWindowRect(&hier);
    frame->GetMainView()->GetWindowRect(&main);
    EXPECT_NEAR(hier.Width(), 266, 3);
    EXPECT_GT(main.left, hier.right - 1) << "the main view right of the hierarchy";
}

TEST_F(FrameTest, ProportionsAreWrittenWithFourDecimals)
{
    createFrame("[POSCST]\nMAIN_SPLIT=0.25\nGRID_SPLIT=0.5\nDESC_SPLIT=0.5\n");
    frame->LoadPanes();
    EXPECT_NEAR(paneSizes(*frame).hierarchy, 200, 3);
    frame->DestroyWindow();
    EXPECT_EQ(iniText("POSCST", "MAIN_SPLIT"), "0.2500");
    EXPECT_EQ(iniText("POSCST", "GRID_SPLIT"), "0.5000");
    EXPECT_EQ(iniText("POSCST", "DESC_SPLIT"), "0.5000");
}

TEST_F(FrameTest, PartNumberLayoutComesOnceAndKeepsTheGridProportion)
{
    createFrame("[POSCST]\nGRID_SPLIT=0.5\n");
    frame->LoadPanes();
    for (int i = 0; i < 2; ++i) frame->SendMessage(cnavi::kMsgSetMode, 0, cnavi::kModePartNumber);
    EXPECT_FALSE(frame->m_wndGridSplit.IsDraggingEnabled());
    EXPECT_FALSE(frame->m_wndDescSplit.IsWindowVisible());
    int below = -1, minimum = 0;
    frame->m_wndGridSplit.GetRowInfo(1, below, minimum);
    EXPECT_EQ(below, 0) << "the main view takes the whole height";
    EXPECT_GE(paneSizes(*frame).mainRow, 570);
    EXPECT_FLOAT_EQ(frame->m_fSavedGridSplit, 0.5f) << "a second 32 did not save 1.0 over it";
    frame->DestroyWindow();
    EXPECT_EQ(iniText("POSCST", "GRID_SPLIT"), "0.5000") << "closed in mode 32: the proportion before it";
}

TEST_F(FrameTest, LeavingThePartNumberLayoutGivesTheRowsBack)
{
    createFrame("[POSCST]\nGRID_SPLIT=0.5\n");
    frame->LoadPanes();
    frame->SendMessage(cnavi::kMsgSetMode, 0, cnavi::kModePartNumber);
    frame->SendMessage(cnavi::kMsgSetMode, 0, cnavi::kModeFunction);
    EXPECT_TRUE(frame->m_wndGridSplit.IsDraggingEnabled());
    EXPECT_TRUE(frame->m_wndDescSplit.IsWindowVisible());
    EXPECT_NEAR(paneSizes(*frame).mainRow, 300, 4);
}

// A locked splitter keeps its first row over the frame's whole height when the frame is
// sized: its height, not its width (a frame narrower than high shows the difference).
TEST_F(FrameTest, SizingKeepsALockedRowOverTheWholeHeight)
{
    createFrame("", 400, 600);
    frame->LoadPanes();
    frame->SendMessage(cnavi::kMsgSetMode, 0, cnavi::kModePartNumber);
    frame->MoveWindow(0, 0, 420, 640);
    CRect client;
    frame->GetClientRect(&client);
    int current = 0, minimum = 0;
    frame->m_wndGridSplit.GetRowInfo(0, current, minimum);
    EXPECT_EQ(minimum, client.Height()) << "the height, not the width " << client.Width();
    frame->m_wndGridSplit.GetRowInfo(1, current, minimum);
    EXPECT_EQ(current, 0) << "nothing left below the main view";
}

TEST_F(FrameTest, ReducedLayoutShowsTheMainViewAlone)
{
    createFrame();
    frame->EnterReducedLayout();
    const Sizes s = paneSizes(*frame);
    EXPECT_EQ(s.hierarchy, 0) << "below its minimum of 50, the hierarchy gets nothing";
    EXPECT_FALSE(frame->m_wndMainSplit.IsDraggingEnabled());
    EXPECT_FALSE(frame->m_wndGridSplit.IsDraggingEnabled());
    EXPECT_FALSE(frame->m_wndDescSplit.IsWindowVisible());
    CRect main;
    frame->GetMainView()->GetWindowRect(&main);
    EXPECT_GE(main.Width(), 770);
}

TEST_F(FrameTest, LockedBarsIgnoreTheMouse)
{
    createFrame();
    frame->LoadPanes();
    const int bar = paneSizes(*frame).hierarchy + 3;
    frame->m_wndMainSplit.EnableDragging(FALSE);
    frame->m_wndMainSplit.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(bar, 100));
    EXPECT_FALSE(frame->m_wndMainSplit.IsTracking());
    frame->m_wndMainSplit.EnableDragging(TRUE);
    frame->m_wndMainSplit.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(bar, 100));
    EXPECT_TRUE(frame->m_wndMainSplit.IsTracking());
    frame->m_wndMainSplit.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(bar, 100));
}

// The main view's column never gets narrower than 100 pixels, nor than an icon and its margin.
TEST_F(FrameTest, MainColumnMinimumAfterTheParameters)
{
    struct Case {
        int icon, minimum;
    };
    const Case cases[] = {{32, 100}, {80, 100}, {96, 116}};
    createFrame();
    frame->LoadPanes();
    for (const Case& c : cases) {
        settings.SetGridIconSize(BYTE(c.icon));
        frame->RenewPaneMinimums();
        int current = 0, minimum = 0;
        frame->m_wndMainSplit.GetColumnInfo(1, current, minimum);
        EXPECT_EQ(minimum, c.minimum) << "icon " << c.icon;
        frame->m_wndGridSplit.GetRowInfo(0, current, minimum);
        EXPECT_EQ(minimum, c.icon + 50) << "icon " << c.icon;
    }
}

} // namespace
