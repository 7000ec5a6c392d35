// The main toolbar's grey images on a real toolbar, menus cleaned after they were built from
// settings, and clipboard text read back.
#include "cnavi/nav_utils.h"

#include <afxext.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace cnavi;

namespace {

struct ButtonState {
    UINT style;
    int image;
};

class ToolbarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new CFrameWnd;  // a frame deletes itself when its window goes
        ASSERT_TRUE(frame->Create(nullptr, "Navigateur", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 200)));
        ASSERT_TRUE(tools.Create(frame));
        // Eighteen buttons; the grey-image commands stand at the flagged positions 5 and 16.
        std::vector<UINT> ids;
        for (UINT i = 0; i < 18; ++i) ids.push_back(30000 + i);
        ids[5] = 40025;
        ids[16] = 1010;
        ids[7] = 40282;
        ids[8] = 1011;  // a grey-image command at a position without a flag
        ASSERT_TRUE(tools.SetButtons(ids.data(), int(ids.size())));
    }
    void TearDown() override { frame->DestroyWindow(); }

    ButtonState state(UINT command)
    {
        UINT id, style;
        int image;
        tools.GetButtonInfo(tools.CommandToIndex(command), id, style, image);
        return {style, image};
    }
    void setImage(UINT command, int image)
    {
        const int index = tools.CommandToIndex(command);
        UINT id, style;
        int old;
        tools.GetButtonInfo(index, id, style, old);
        tools.SetButtonInfo(index, id, style, image);
    }
    static std::vector<BOOL> flags()
    {
        BOOL f[6];
        GetToolButtonStates(f[0], f[1], f[2], f[3], f[4], f[5]);
        return std::vector<BOOL>(f, f + 6);
    }

    CFrameWnd* frame = nullptr;
    CToolBar tools;
};

TEST_F(ToolbarTest, GreyImagesAndTheirFlags)
{
    const std::vector<BOOL> none(6, FALSE);
    EXPECT_EQ(flags(), none) << "the flags start clear";

    setImage(40025, 3);
    SetToolButtonState(&tools, 40025, FALSE, FALSE);
    EXPECT_EQ(state(40025).image, 20);
    EXPECT_EQ(state(40025).style & TBBS_DISABLED, 0u) << "grey by its image, not disabled";
    EXPECT_EQ(flags(), std::vector<BOOL>({TRUE, FALSE, FALSE, FALSE, FALSE, FALSE}));
    SetToolButtonState(&tools, 40025, FALSE, FALSE);
    EXPECT_EQ(state(40025).image, 20) << "disabling twice moves once";
    SetToolButtonState(&tools, 40025, TRUE, TRUE);
    EXPECT_EQ(state(40025).image, 3);
    EXPECT_NE(state(40025).style & TBBS_CHECKED, 0u);
    EXPECT_EQ(flags(), none);

    // A button whose image is 0 has its grey copy at 17 and comes back from it.
    setImage(1010, 0);
    SetToolButtonState(&tools, 1010, FALSE, FALSE);
    EXPECT_EQ(state(1010).image, 17);
    EXPECT_EQ(flags(), std::vector<BOOL>({FALSE, FALSE, FALSE, FALSE, TRUE, FALSE}));
    SetToolButtonState(&tools, 1010, FALSE, TRUE);
    EXPECT_EQ(state(1010).image, 0);
    EXPECT_EQ(flags(), none);

    setImage(1011, 2);
    SetToolButtonState(&tools, 1011, FALSE, FALSE);
    EXPECT_EQ(state(1011).image, 19);
    EXPECT_EQ(flags(), none) << "position 8 has no flag";
}

TEST_F(ToolbarTest, OtherCommandsTakeTheDisabledState)
{
    SetToolButtonState(&tools, 30001, TRUE, FALSE);
    EXPECT_EQ(state(30001).style & (TBBS_DISABLED | TBBS_CHECKED), UINT(TBBS_DISABLED | TBBS_CHECKED));
    SetToolButtonState(&tools, 30001, FALSE, TRUE);
    EXPECT_EQ(state(30001).style & (TBBS_DISABLED | TBBS_CHECKED | TBBS_INDETERMINATE), 0u);
    SetToolButtonState(&tools, 40282, FALSE, FALSE);
    EXPECT_EQ(state(40282).style & TBBS_DISABLED, 0u) << "never disabled";
    SetToolButtonState(&tools, 55555, FALSE, FALSE);  // no such button: nothing happens
    SetToolButtonState(nullptr, 30001, FALSE, FALSE);
}

// The menu as text: items by position, "-" a separator, popups in brackets.
std::string describe(CMenu* menu)
{
    std::string text;
    for (UINT i = 0; i < menu->GetMenuItemCount(); ++i) {
        if (!text.empty()) text += " ";
        if (CMenu* popup = menu->GetSubMenu(int(i))) {
            text += "[" + describe(popup) + "]";
        } else if (menu->GetMenuState(i, MF_BYPOSITION) & MF_SEPARATOR) {
            text += "-";
        } else {
            text += std::to_string(menu->GetMenuItemID(int(i)));
        }
    }
    return text;
}

// Builds a menu from a description: numbers are commands, "-" separators, "[" ... "]" popups.
void build(CMenu& menu, const std::vector<std::string>& items, size_t& at)
{
    while (at < items.size()) {
        const std::string item = items[at++];
        if (item == "]") return;
        if (item == "-") {
            menu.AppendMenu(MF_SEPARATOR);
        } else if (item == "[") {
            CMenu popup;
            popup.CreatePopupMenu();
            build(popup, items, at);
            menu.AppendMenu(MF_POPUP, UINT_PTR(popup.Detach()), "popup");
        } else {
            menu.AppendMenu(MF_STRING, UINT(std::stoi(item)), "item");
        }
    }
}

TEST(Menus, RedundantSeparatorsAndEmptyEntriesGo)
{
    struct Case {
        std::vector<std::string> items;
        std::string separatorsRemoved, cleaned;
    } cases[] = {
        {{"-", "1", "-", "-", "2", "-"}, "1 - 2", ""},
        {{"[", "-", "1", "-", "-", "2", "-", "]", "[", "-", "]", "3"}, "[1 - 2] [] 3", "[1 - 2]"},
        {{"[", "[", "-", "]", "4", "]", "[", "5", "-", "[", "6", "]", "]"},
         "[[] 4] [5 - [6]]", "[[] 4] [5 - [6]]"},
        {{}, "", ""},
    };
    for (const Case& c : cases) {
        CMenu separators, cleaned;
        separators.CreateMenu();
        cleaned.CreateMenu();
        size_t at = 0;
        build(separators, c.items, at);
        at = 0;
        build(cleaned, c.items, at);
        RemoveRedundantSeparators(&separators);
        EXPECT_EQ(describe(&separators), c.separatorsRemoved);
        CleanMenu(&cleaned);
        EXPECT_EQ(describe(&cleaned), c.cleaned);
        separators.DestroyMenu();
        cleaned.DestroyMenu();
    }
    CleanMenu(nullptr);
}

// A popup whose item count makes its state look like a separator is kept.
TEST(Menus, APopupOfEightItemsIsNoSeparator)
{
    CMenu menu, popup;
    menu.CreateMenu();
    popup.CreatePopupMenu();
    for (UINT i = 1; i <= 8; ++i) popup.AppendMenu(MF_STRING, i, "item");
    menu.AppendMenu(MF_STRING, 99, "first");
    menu.AppendMenu(MF_POPUP, UINT_PTR(popup.Detach()), "eight");
    RemoveRedundantSeparators(&menu);
    EXPECT_EQ(describe(&menu), "99 [1 2 3 4 5 6 7 8]");
    menu.DestroyMenu();
}

TEST(Clipboard, TextReadsBack)
{
    for (const char* text : {"R\xE9" "f\t12\r\nLigne 2", ""}) {
        CopyTextToClipboard(text);
        ASSERT_TRUE(::OpenClipboard(nullptr));
        HANDLE block = ::GetClipboardData(CF_TEXT);
        ASSERT_NE(block, nullptr);
        EXPECT_STREQ(static_cast<const char*>(::GlobalLock(block)), text);
        ::GlobalUnlock(block);
        ::CloseClipboard();
    }
}

} // namespace
