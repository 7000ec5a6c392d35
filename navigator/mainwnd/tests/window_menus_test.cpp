// The navigator window's menu bar at start: pruning, the tools popup's place after the
// tidying, and the help item.
#include "cnavi/window_menus.h"

#include "cnavi/mainwnd_messages.h"
#include "cnavi/nav_utils.h"
#include "toolbar_fixture.h"

using namespace cnavi;

namespace {

class WindowMenus : public mainwndtest::ToolbarFixture {
protected:
    CMenu& bar() { return *CMenu::FromHandle(menu); }
};

TEST_F(WindowMenus, TheBarKeepsItsPopupsInTheirPlaces)
{
    ASSERT_EQ(::GetMenuItemCount(menu), 7);
    EXPECT_EQ(FindPopupHolding(bar(), kCmdExit), 0);
    EXPECT_EQ(FindPopupHolding(bar(), kCmdCut), 1);
    EXPECT_EQ(FindPopupHolding(bar(), kCmdContextAttributes), 2);
    EXPECT_EQ(FindPopupHolding(bar(), kCmdModeFunction), 3);
    EXPECT_EQ(FindPopupHolding(bar(), kCmdModeResult), 4);
    EXPECT_EQ(FindPopupHolding(bar(), kCmdEditTools), 5);
    EXPECT_EQ(FindPopupHolding(bar(), kCmdAbout), 6);
    EXPECT_EQ(FindPopupHolding(bar(), 12345), -1);
    EXPECT_TRUE(menuHolds(kCmdEcadExport) && !menuEnabled(kCmdEcadExport)) << "greyed until PARAM/EXPORT_ECAD";
}

TEST_F(WindowMenus, PruningFollowsTheCallAndTheSettings)
{
    PruneWindowMenu(bar(), MenuPruning{FALSE, FALSE, FALSE, 0});
    EXPECT_FALSE(menuHolds(kCmdAlwaysOnTop));
    EXPECT_FALSE(menuHolds(kCmdEanMode));
    EXPECT_FALSE(menuHolds(kCmdContextAttributes));
    EXPECT_EQ(::GetMenuItemCount(menu), 7);

    TearDown();
    SetUp();
    ::CheckMenuItem(menu, kCmdEanMode, MF_BYCOMMAND | MF_CHECKED);
    PruneWindowMenu(bar(), MenuPruning{FALSE, TRUE, TRUE, 2});
    EXPECT_TRUE(menuHolds(kCmdAlwaysOnTop));
    EXPECT_TRUE(menuHolds(kCmdEanMode));
    EXPECT_FALSE(menuChecked(kCmdEanMode));
    EXPECT_TRUE(menuHolds(kCmdContextAttributes));
}

TEST_F(WindowMenus, AModelTextTakesNavigationAndResultsAway)
{
    PruneWindowMenu(bar(), MenuPruning{TRUE, TRUE, TRUE, 1});
    EXPECT_EQ(::GetMenuItemCount(menu), 5);
    EXPECT_FALSE(menuHolds(kCmdModeFunction));
    EXPECT_FALSE(menuHolds(kCmdModeResult));
    EXPECT_EQ(FindPopupHolding(bar(), kCmdEditTools), 3);
}

TEST_F(WindowMenus, WithoutResultModeTheTidyingMovesToolsToFour)
{
    settings.SetModeInterface(~DWORD(0x400));
    ASSERT_TRUE(create());
    EXPECT_EQ(FindPopupHolding(bar(), kCmdEditTools), 5) << "the emptied Results popup is still there";
    CleanMenu(&bar());
    EXPECT_EQ(FindPopupHolding(bar(), kCmdEditTools), 4);
    EXPECT_EQ(::GetMenuItemCount(menu), 6);
}

TEST_F(WindowMenus, AHelpFileAddsTheHelpCommandToTheLastPopup)
{
    AddHelpItem(bar(), "");
    HMENU last = ::GetSubMenu(menu, 6);
    EXPECT_EQ(::GetMenuItemCount(last), 1);
    AddHelpItem(bar(), "help.chm");
    ASSERT_EQ(::GetMenuItemCount(last), 2);
    EXPECT_EQ(::GetMenuItemID(last, 1), UINT(ID_HELP));
    char text[64] = {};
    ::GetMenuString(last, 1, text, sizeof text, MF_BYPOSITION);
    EXPECT_EQ(CString(text), LoadNavigatorString(IDS_NAV_HELP_ITEM));
}

} // namespace
