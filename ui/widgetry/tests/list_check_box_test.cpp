// The check-box list: clicks, keys and double clicks on enabled and disabled lines, the
// parent's notifications, the library's own boxes on pixels, lines without a flag.
#include "list_hier_fixture.h"

#include "widgetry/list_check_box.h"

namespace {

using widgetrytest::clientPixel;
using widgetrytest::Notice;

class CheckList : public widgetrytest::HierListTest<CListCheckBox> {
protected:
    void SetUp() override
    {
        HierListTest::SetUp();
        ASSERT_TRUE(list.Init(-1, -1, 0));
        EXPECT_EQ(list.AddItem("un", FALSE, FALSE), 0);
        EXPECT_EQ(list.AddItem("deux", TRUE, FALSE), 1);
        EXPECT_EQ(list.AddItem("trois", FALSE, TRUE), 2);
        list.SetFocus();
        parent.notices.clear();
    }
    void click(int line)
    {
        clickAt(list, CPoint(60, list.GetLineHeight() * line + 5));
        win32AdvanceClock(2000); // never a double click
    }
    std::vector<Notice> checks()
    {
        std::vector<Notice> seen;
        for (const Notice& n : parent.notices)
            if (n.what == "expand" || n.what == "collapse") seen.push_back(n);
        parent.notices.clear();
        return seen;
    }
};

TEST_F(CheckList, ClicksToggleEnabledLinesAndSelectEveryLine)
{
    EXPECT_EQ(list.GetCheck(0), 0);
    EXPECT_EQ(list.GetCheck(1), 1);
    click(0);
    EXPECT_EQ(list.GetCheck(0), 1);
    click(1);
    EXPECT_EQ(list.GetCheck(1), 0);
    EXPECT_EQ(checks(), (std::vector<Notice>{{"expand", 0, 0}, {"collapse", 1, 0}}));
    click(2);
    EXPECT_EQ(list.GetCheck(2), 0);
    EXPECT_EQ(list.GetCurSel(), 2); // still selected by the list box
    EXPECT_TRUE(checks().empty());
}

TEST_F(CheckList, DisablingUnchecksFirstAndTheToggleKeyIgnoresTheFlag)
{
    list.SetDisabled(1, TRUE);
    EXPECT_EQ(list.GetCheck(1), 0);
    EXPECT_TRUE(list.IsDisabled(1));
    EXPECT_EQ(checks(), (std::vector<Notice>{{"collapse", 1, 0}}));
    list.SetCheck(1, TRUE); // a disabled line keeps its state
    EXPECT_EQ(list.GetCheck(1), 0);
    // The base's toggle key works on any line.
    list.SetCurLine(2);
    win32KeyPress(VK_SPACE);
    win32PumpMessages();
    EXPECT_EQ(list.GetCheck(2), 1);
    list.SetDisabled(2, FALSE);
    EXPECT_FALSE(list.IsDisabled(2));
}

TEST_F(CheckList, DoubleClickChangesTheStateTwice)
{
    CPoint p(60, 5);
    list.ClientToScreen(&p);
    win32MouseClick(Win32MouseButton::Left, p.x, p.y);
    win32MouseClick(Win32MouseButton::Left, p.x, p.y);
    win32PumpMessages();
    // Press: checked; double click: the base collapses it again.
    EXPECT_EQ(checks(), (std::vector<Notice>{{"expand", 0, 0}, {"collapse", 0, 0}}));
    EXPECT_EQ(list.GetCheck(0), 0);
}

TEST_F(CheckList, LinesWithoutAFlagAnswerZeroAndChangeNothing)
{
    int key = list.InsertItem("extra", LHI_EXPANDED, -1, -1, -1); // not made by AddItem
    EXPECT_EQ(list.GetCheck(key), 0);
    EXPECT_FALSE(list.IsDisabled(key));
    list.SetCheck(key, FALSE);
    list.SetDisabled(key, TRUE);
    EXPECT_EQ(list.GetItemInfo(LHQ_EXPANDED, key), 1);
    EXPECT_EQ(list.GetCheck(-1), 0);
    EXPECT_EQ(list.GetCheck(100), 0);
    EXPECT_TRUE(checks().empty());
    // Init empties lines and flags together.
    list.Init(-1, -1, 0);
    EXPECT_EQ(list.m_disabled.GetSize(), 0);
    EXPECT_EQ(list.GetCheck(0), 0);
}

TEST_F(CheckList, TheLibrarysBoxesShowTheState)
{
    win32PumpMessages();
    list.UpdateWindow();
    // The rows take the boxes' height (16); images at x = 2 on each row; the cross passes
    // through (9, 9) of the box, whose white inside is transparent over the window colour.
    ASSERT_EQ(list.GetLineHeight(), 16);
    EXPECT_EQ(clientPixel(list.m_hWnd, 2 + 9, 9), ::GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(clientPixel(list.m_hWnd, 2 + 9, 16 + 9), RGB(0, 0, 0));
    EXPECT_EQ(clientPixel(list.m_hWnd, 2 + 1, 5), RGB(128, 128, 128)); // the frame
    EXPECT_EQ(clientPixel(list.m_hWnd, 2 + 0, 5), RGB(192, 192, 192));
}

TEST_F(CheckList, TheUncheckedBoxIsFramedInGreysAndOnlyTheCrossIsBlack)
{
    win32PumpMessages();
    list.UpdateWindow();
    // Row 0 shows box 99, row 1 box 98: the boxes are 16 x 16 at x = 2.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            COLORREF unchecked = clientPixel(list.m_hWnd, 2 + x, y);
            COLORREF checked = clientPixel(list.m_hWnd, 2 + x, 16 + y);
            EXPECT_NE(unchecked, RGB(0, 0, 0)) << x << "," << y;
            if (checked != unchecked) {
                EXPECT_EQ(checked, RGB(0, 0, 0)) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(clientPixel(list.m_hWnd, 2 + 2, 5), RGB(192, 192, 192)) << "the inner frame";
}

} // namespace
