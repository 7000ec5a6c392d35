// The consultation lists' keys through the input driver: Esc and Enter reach the parent as
// Cancel and OK, Tab moves the focus to the parent's control 501, the keypad keys expand
// and collapse.
#include "consult/cat_list_hier.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A parent that records the commands it receives.
class CommandParent : public CWnd {
public:
    std::vector<WPARAM> commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (lParam == 0) commands.push_back(wParam); // not a control's notification
        return CWnd::OnCommand(wParam, lParam);
    }
};

struct CatListHierTest : ::testing::Test {
    CommandParent parent;
    CCatListHier list;
    HWND other = NULL;
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "Page", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200),
                                    NULL, 0));
        other = ::CreateWindowEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 10, 150, 50, 20, parent.m_hWnd,
                                 reinterpret_cast<HMENU>(INT_PTR(CATX_LIST_TAB_TARGET)), NULL, NULL);
        const UINT bitmaps[] = {400, 401};
        ASSERT_TRUE(list.CreateOver(&parent, CATX_LIST_TAB_TARGET, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL,
                                    CATX_LIST_OPTIONS, bitmaps, 2));
        const int root = list.InsertItem("Root", 0x11, -1, 400, -1);
        list.InsertItem("Child", 2, root, 401, -1);
        list.SetCurLine(0);
        list.SetFocus();
        win32PumpMessages();
    }
    void TearDown() override { parent.DestroyWindow(); }
};

TEST_F(CatListHierTest, ListTakesThePlaceOfItsStandInControl)
{
    CRect place, made;
    ::GetWindowRect(other, &place);
    list.GetWindowRect(&made);
    EXPECT_EQ(place, made);
    EXPECT_EQ(list.GetDlgCtrlID(), int(CATX_LIST_ID));
}

TEST_F(CatListHierTest, EscAndEnterGoToTheParentAndTabMovesTheFocus)
{
    win32KeyPress(VK_ESCAPE);
    win32PumpMessages();
    win32KeyPress(VK_RETURN);
    win32PumpMessages();
    ASSERT_EQ(parent.commands.size(), 2u);
    EXPECT_EQ(parent.commands[0], WPARAM(IDCANCEL));
    EXPECT_EQ(parent.commands[1], WPARAM(IDOK));
    win32KeyPress(VK_TAB);
    win32PumpMessages();
    EXPECT_EQ(::GetFocus(), other);
}

TEST_F(CatListHierTest, KeypadKeysCollapseAndExpand)
{
    EXPECT_EQ(list.GetCount(), 2);
    win32KeyPress(VK_SUBTRACT);
    win32PumpMessages();
    EXPECT_EQ(list.GetItemInfo(16, 0), 0) << "collapsed";
    win32KeyPress(VK_ADD);
    win32PumpMessages();
    EXPECT_EQ(list.GetItemInfo(16, 0), 1) << "expanded";
    win32KeyPress(VK_SPACE);
    win32PumpMessages();
    EXPECT_EQ(list.GetItemInfo(16, 0), 0) << "toggled";
}

} // namespace
