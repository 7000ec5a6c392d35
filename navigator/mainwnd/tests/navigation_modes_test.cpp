// Each navigation mode on the toolbar and menu, and the modes a start keyword names.
#include "cnavi/navigation_modes.h"

#include "cnavi/mainwnd_messages.h"
#include "cnavi/nav_utils.h"
#include "toolbar_fixture.h"

using namespace cnavi;

namespace {

using Button = mainwndtest::ToolbarFixture::Button;
constexpr UINT kSep = TBBS_SEPARATOR;
constexpr UINT kCheck = TBBS_CHECKBOX;
constexpr Button kEmpty{0, kSep, 0};

class NavigationModes : public mainwndtest::ToolbarFixture {
protected:
    bool checked(int position) { return (toolbar->GetButtonStyle(position) & TBBS_CHECKED) != 0; }
    bool partNumberCombosShown()
    {
        return toolbar->GetRefCombo().IsWindowVisible() || toolbar->GetRefEanCombo().IsWindowVisible();
    }
};

struct ModeCase {
    int mode;
    Button positions[6];  // 9, 13, 15, 16, 17, 18
    bool partNumberCombos;
    bool resultCommandsDisabled;
    bool favouriteCommands;
    bool addFavourite;
};

TEST_F(NavigationModes, EachModeShowsItsButtonsAndCommands)
{
    const ModeCase cases[] = {
        {kModePartNumber, {{0, kSep, 25}, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}, true, true, false, false},
        {kModeSearch,
         {{kCmdPictureView, kCheck, 7}, kEmpty, kEmpty, kEmpty, {kCmdAddFavourite, 0, 16}, kEmpty},
         false, true, false, true},
        {kModeFavorite,
         {{kCmdPictureView, kCheck, 7}, {kCmdGoUp, 0, 8}, {kCmdNewFavourite, 0, 13}, {kCmdDeleteFavourite, 0, 14},
          {kCmdRenameFavourite, 0, 15}, kEmpty},
         false, true, true, false},
        {kModeResult,
         {{0, kSep, 25}, {kCmdRefine, kCheck, 11}, {kCmdRemoveResults, 0, 12}, kEmpty, kEmpty, {kCmdLaunchBom, 0, 34}},
         false, false, false, false},
        {kModeFunction,
         {{kCmdPictureView, kCheck, 7}, {kCmdGoUp, 0, 8}, {kCmdToggleDetail, kCheck, 10}, {0, kSep, 10},
          {kCmdAddFavourite, 0, 16}, kEmpty},
         false, true, false, true},
        {kModeGuide,
         {{kCmdPictureView, kCheck, 7}, {kCmdGoUp, 0, 8}, {kCmdToggleDetail, kCheck, 10}, {0, kSep, 10},
          {kCmdAddFavourite, 0, 16}, kEmpty},
         false, true, false, true},
    };
    ASSERT_TRUE(create());
    // Every mode after every other: what a mode shows never depends on the one before.
    for (const ModeCase& before : cases) {
        for (const ModeCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "mode " << c.mode << " after " << before.mode);
            ShowModeOnToolbar(*toolbar, before.mode, ModeDisplay{TRUE, TRUE, FALSE});
            toolbar->EnableResultCommands(TRUE);
            ShowModeOnToolbar(*toolbar, c.mode, ModeDisplay{TRUE, TRUE, FALSE});
            const int positions[6] = {9, 13, 15, 16, 17, 18};
            for (int i = 0; i < 6; ++i) EXPECT_EQ(button(positions[i]), c.positions[i]) << positions[i];
            EXPECT_EQ(partNumberCombosShown(), c.partNumberCombos);
            EXPECT_EQ(toolbar->GetSearchCombo().IsWindowVisible() != FALSE, !c.partNumberCombos);
            EXPECT_EQ(!menuEnabled(kCmdCut), c.resultCommandsDisabled);
            for (UINT id : {kCmdRenameFavourite, kCmdNewFavourite, kCmdDeleteFavourite})
                EXPECT_EQ(menuEnabled(id), c.favouriteCommands) << id;
            EXPECT_EQ(menuEnabled(kCmdAddFavourite), c.addFavourite);
            EXPECT_EQ(menuEnabled(kCmdRefine), c.mode == kModeResult);
            EXPECT_EQ(menuEnabled(kCmdPictureView), c.positions[0].id == kCmdPictureView);
        }
    }
}

TEST_F(NavigationModes, ThePictureAndDetailButtonsShowTheirFlags)
{
    ASSERT_TRUE(create());
    ShowModeOnToolbar(*toolbar, kModeProduct, ModeDisplay{TRUE, FALSE, FALSE});
    EXPECT_TRUE(checked(9));
    EXPECT_FALSE(checked(15));
    ShowModeOnToolbar(*toolbar, kModeProduct, ModeDisplay{FALSE, TRUE, FALSE});
    EXPECT_FALSE(checked(9));
    EXPECT_TRUE(checked(15));
}

TEST_F(NavigationModes, TheEanCommandLivesOnlyInPartNumberModeWithVisuEan)
{
    writeSettings("[PARAM]\nVISUEAN=1\n");
    ASSERT_TRUE(create());
    struct Case {
        int mode;
        BOOL visuEan;
        bool enabled;
    };
    for (const Case& c : {Case{kModePartNumber, TRUE, true}, Case{kModePartNumber, FALSE, false},
                          Case{kModeSearch, TRUE, false}, Case{kModeResult, TRUE, false}}) {
        ShowModeOnToolbar(*toolbar, c.mode, ModeDisplay{FALSE, FALSE, c.visuEan});
        EXPECT_EQ(menuEnabled(kCmdEanMode), c.enabled) << c.mode << " " << c.visuEan;
    }
}

TEST(NavigationModeKeywords, OnlyTheEightModesCountAndAnyCase)
{
    struct Case {
        const char* keyword;
        int mode;
    };
    for (const Case& c : {Case{"FUNCTION", 1}, Case{"product", 2}, Case{"Range", 4}, Case{"GUIDE", 8},
                          Case{"partnb", 32}, Case{"SEARCH", 128}, Case{"favorite", 256}, Case{"RESULT", 1024},
                          Case{"SEPARATOR", 1}, Case{"", 1}, Case{"LAST", 1}, Case{"RANGE ", 1}})
        EXPECT_EQ(NavigationModeOf(c.keyword), c.mode) << c.keyword;
}

} // namespace
