// The hierarchy list in a dialog: it takes every key, but Escape reaches the dialog (Cancel)
// unless the list was given it as its own key; Enter stays with the list.
#include "widgetry_fixture.h"

#include "widgetry/list_hier.h"

#include <string>
#include <vector>

namespace {

class KeyedDialog : public CDialog {
public:
    std::vector<std::string> ended;

protected:
    void OnOK() override { ended.push_back("OK"); }
    void OnCancel() override { ended.push_back("Cancel"); }
};

class ListHierDialogKeys : public widgetrytest::WidgetryTest {
protected:
    void SetUp() override
    {
        WidgetryTest::SetUp();
        ASSERT_TRUE(dialog.Create("TAB_DIALOG", NULL));
        dialog.ShowWindow(SW_SHOW);
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 200, 120), &dialog, 77));
        list.InsertItem("A", 0, -1, -1, -1);
        list.InsertItem("a1", LHI_LASTCHILD, 0, -1, -1);
        list.SetCurLine(0);
        list.SetFocus();
        win32PumpMessages();
    }
    void TearDown() override
    {
        list.DestroyWindow();
        dialog.DestroyWindow();
        WidgetryTest::TearDown();
    }
    void press(UINT key)
    {
        win32KeyPress(key);
        win32PumpMessages();
    }

    KeyedDialog dialog;
    CListHier list;
};

TEST_F(ListHierDialogKeys, EscapeGoesToTheDialogAndEnterStaysWithTheList)
{
    press(VK_RETURN);
    press(VK_ESCAPE);
    EXPECT_EQ(dialog.ended, (std::vector<std::string>{"Cancel"}));
    EXPECT_EQ(::GetFocus(), list.GetSafeHwnd());
}

TEST_F(ListHierDialogKeys, KeysOfTheListStayWithIt)
{
    list.SetKeys(VK_RETURN, 0, VK_ESCAPE);
    press(VK_RETURN);
    EXPECT_TRUE(list.ItemAt(0)->expanded) << "Enter expands";
    press(VK_ESCAPE);
    EXPECT_FALSE(list.ItemAt(0)->expanded) << "Escape toggles";
    EXPECT_TRUE(dialog.ended.empty());
}

} // namespace
