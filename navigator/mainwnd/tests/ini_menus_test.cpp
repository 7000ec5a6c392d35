// The settings file's menus on the navigator window's menu bar.
#include "cnavi/ini_menus.h"

#include "cnavi/menu_cmd_table.h"
#include "cnavi/output_windows.h"
#include "toolbar_fixture.h"

using namespace cnavi;

namespace {

class RecordingTools : public ToolsMenu {
public:
    UINT AddExtraTool(LPCSTR command, LPCSTR arguments) override
    {
        added.emplace_back(std::string(command) + "|" + arguments);
        return nextId++;
    }
    BOOL RunTool(UINT) override { return FALSE; }
    void EditTools() override {}
    int GetMenuPosition() const override { return position; }
    void SetMenuPosition(int p) override { position = p; }

    std::vector<std::string> added;
    UINT nextId = 45550;
    int position = 5;
};

class IniMenus : public mainwndtest::ToolbarFixture {
protected:
    void build(const std::string& menuSection, BOOL configureCall = FALSE)
    {
        writeSettings("[MENU]\n" + menuSection);
        CMenu* bar = CMenu::FromHandle(menu);
        BuildIniMenus(*bar, ini.c_str(), configureCall, IniMenuTargets{&tools, &commands});
    }
    std::string text(HMENU m, int position)
    {
        char buffer[128] = {};
        ::GetMenuString(m, UINT(position), buffer, sizeof buffer, MF_BYPOSITION);
        return buffer;
    }
    int count(HMENU m) { return ::GetMenuItemCount(m); }

    RecordingTools tools;
    CMenuCmdTable commands{45000, &settings};
};

TEST_F(IniMenus, AProgramGoesIntoANewPopupWithBlanksTrimmedAndNoFolder)
{
    const int before = count(menu);
    build("NBITEM=1\nITEM1=3, Outils, 1 , Notepad ,EXE, notepad.exe , readme.txt\n");
    ASSERT_EQ(count(menu), before + 1);
    EXPECT_EQ(text(menu, 2), "Outils");
    HMENU popup = ::GetSubMenu(menu, 2);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(count(popup), 1);
    EXPECT_EQ(text(popup, 0), "Notepad");
    EXPECT_EQ(::GetMenuItemID(popup, 0), 45550u);
    // A missing PATH1 puts no folder in front of the program.
    EXPECT_EQ(tools.added, (std::vector<std::string>{"notepad.exe|readme.txt"}));
    EXPECT_EQ(tools.position, 6) << "the tools popup moved one place on";
    EXPECT_EQ(text(menu, 3), "&View") << "the menus after it moved on";
}

TEST_F(IniMenus, ACountFarPastTheItemsReadsOnlyThoseTheFileHolds)
{
    const int before = count(menu);
    build("NBITEM=2147483647\n");
    EXPECT_EQ(count(menu), before);
    build("NBITEM=2147483647\nITEM3=3,Outils,1,Kept\n");
    ASSERT_EQ(count(menu), before + 1);
    EXPECT_EQ(text(menu, 2), "Outils");
}

TEST_F(IniMenus, AnExistingMenuOfTheSameNameInAnyCaseIsUsed)
{
    const int before = count(menu);
    build("NBITEM=1\nITEM1=\"2\",\"&edit\",1,Calc,EXE,calc.exe,\nPATH1=C:\\TOOLS\\\n");
    EXPECT_EQ(count(menu), before);
    HMENU edit = ::GetSubMenu(menu, 1);
    EXPECT_EQ(text(edit, 0), "Calc");
    EXPECT_EQ(tools.added, (std::vector<std::string>{"C:\\TOOLS\\calc.exe|"}));
    EXPECT_EQ(tools.position, 5);
}

TEST_F(IniMenus, PlacesSeparatorsAndPlainItems)
{
    build("NBITEM=3\n"
          "ITEM1=2,X,1,Nearby,FAV,Relays,12\n"
          "ITEM2=2,X,2,SEPARATOR\n"
          "ITEM3=2,X,3,Separator\n");
    HMENU popup = ::GetSubMenu(menu, 1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(menu, 1), "X");
    EXPECT_EQ(text(popup, 0), "Nearby");
    EXPECT_EQ(::GetMenuItemID(popup, 0), UINT(45000 + CMenuCmdTable::kFirstEntry));
    EXPECT_TRUE(::GetMenuState(popup, 1, MF_BYPOSITION) & MF_SEPARATOR) << "exactly SEPARATOR";
    EXPECT_EQ(text(popup, 2), "Separator") << "another case is a plain item";
    EXPECT_EQ(::GetMenuItemID(popup, 2), 0u);
    EXPECT_EQ(commands.GetCount(), 1);
}

TEST_F(IniMenus, AConfigureCallShiftsThePositions)
{
    struct Case {
        int position;
        int shifted;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{3, 2}, Case{7, 6}, Case{8, 8}, Case{9, 7}}) {
        TearDown();
        SetUp();
        // A menu bar of ten popups named by their position.
        while (count(menu) > 0) ::DeleteMenu(menu, 0, MF_BYPOSITION);
        for (int i = 1; i <= 10; ++i)
            ::AppendMenu(menu, MF_POPUP, UINT_PTR(::CreatePopupMenu()), std::to_string(i).c_str());
        build("NBITEM=1\nITEM1=" + std::to_string(c.position) + ",New,1,Item\n", TRUE);
        EXPECT_EQ(text(menu, c.shifted - 1), "New") << c.position;
    }
}

TEST_F(IniMenus, ItemsWithTooFewPairsAreSkipped)
{
    const int before = count(menu);
    build("NBITEM=3\nITEM1=3,Alone\nITEM2=\nITEM3=3,Outils,1,Kept\n");
    EXPECT_EQ(count(menu), before + 1);
    EXPECT_EQ(text(::GetSubMenu(menu, 2), 0), "Kept");
}

TEST_F(IniMenus, ACommandIdOfZeroStopsEveryLaterItem)
{
    tools.nextId = 0x10000;  // low 16 bits 0
    const int before = count(menu);
    build("NBITEM=2\nITEM1=3,Outils,1,Bad,EXE,bad.exe\nITEM2=3,Other,1,Later\n");
    EXPECT_EQ(count(menu), before);
}

TEST_F(IniMenus, APathPastTheMenusStopsTheBuilding)
{
    const int before = count(menu);
    // The popup named at the second level does not exist: nothing is descended into.
    build("NBITEM=2\nITEM1=3,Outils,5,,1,Deep\nITEM2=3,Other,1,Later\n");
    EXPECT_EQ(count(menu), before + 1) << "the first level was inserted before the walk stopped";
    EXPECT_EQ(text(menu, 2), "Outils");
    EXPECT_EQ(count(::GetSubMenu(menu, 2)), 0);
}

TEST_F(IniMenus, OddPositionsNeitherCrashNorLoop)
{
    build("NBITEM=4\nITEM1=0,Zero,1,A\nITEM2=-5,Minus,1,B\nITEM3=99999,Far,1,C\nITEM4=x,y,z,w\n");
    SUCCEED();
}

} // namespace
