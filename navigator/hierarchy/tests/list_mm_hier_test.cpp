// The multi-brand tree over markets AB and CD: roots and lazy levels, selection by node and
// by access key, the state file, the context menu and its commands.
#include "cnavi/list_mm_hier.h"

#include "cnavi/tree_hier.h"
#include "market_fixture.h"
#include "navres_hierarchy_ids.h"
#include "recording_panes.h"

#include <gtest/gtest.h>

namespace {

class MMTreeTest : public MarketTest {
protected:
    void SetUp() override
    {
        MarketTest::SetUp();
        ASSERT_TRUE(view.CreateEx(0, nullptr, "Hierarchy", WS_POPUP, CRect(0, 0, 300, 400), nullptr, 0));
    }
    void TearDown() override
    {
        if (tree.GetSafeHwnd() != nullptr) tree.DestroyWindow();
        view.DestroyWindow();
        MarketTest::TearDown();
    }
    void open(DWORD mode = 2, const std::string& start = "")
    {
        writeSettings("[PARAM]\nSTART=" + start + "\n");
        settings.SetIniFile(settingsFile.c_str());
        ASSERT_EQ(settings.LoadBases(), 1);
        ASSERT_TRUE(tree.Create(&settings, mode, CRect(0, 0, 300, 400), &view));
    }
    // The lines shown, each indented by two blanks per level.
    std::vector<std::string> lines() const
    {
        std::vector<std::string> out;
        for (int line = 0; line < tree.CListBox::GetCount(); ++line) {
            char text[256] = {};
            tree.GetText(line, text, sizeof text);
            out.push_back(std::string(2 * tree.GetLineInfo(LHQ_LEVEL, line), ' ') + text);
        }
        return out;
    }
    std::string selected() const
    {
        const int line = tree.GetCurSel();
        if (line < 0) return "";
        char text[256] = {};
        tree.GetText(line, text, sizeof text);
        return text;
    }
    int lineOf(const char* text) const
    {
        for (int line = 0; line < tree.CListBox::GetCount(); ++line) {
            char shown[256] = {};
            tree.GetText(line, shown, sizeof shown);
            if (std::string(shown) == text) return line;
        }
        return -1;
    }
    int itemOf(const char* text) const { return lineOf(text) < 0 ? -1 : tree.GetItemId(lineOf(text)); }
    void expand(const char* text) { ASSERT_GE(tree.Expand(itemOf(text), TRUE), 0) << text; }
    int32_t numberIn(int base, const char* label)
    {
        return numberOf(static_cast<CMMBase*>(settings.GetBases()->GetAt(base))->GetHandle(), label);
    }
    std::string stateFile(const char* name) { return at(std::string("tmp/") + name); }

    CWinApp app{"Navigateur"};
    RecordingPanes view;
    CConfigur settings;
    CListMMHier tree;
};

using Lines = std::vector<std::string>;

TEST_F(MMTreeTest, RootsAndTheirFirstLevel)
{
    open(2);
    EXPECT_EQ(tree.GetDlgCtrlID(), 102);
    EXPECT_EQ(lines(), (Lines{"Market AB", "  Drives", "  Sensors", "  Empty group", "Market CD", "  Drives"}));
    EXPECT_EQ(selected(), "Market AB");
    EXPECT_EQ(tree.GetCurrentNode(), CListMMHier::kRootData);
    EXPECT_EQ(tree.GetCurrentBaseIndex(), 0);
    EXPECT_EQ(tree.GetCurrentBase(), settings.GetBases()->GetAt(0));

    const int drives = itemOf("Drives");
    EXPECT_EQ(tree.GetItemInfo(LHQ_IMAGE, drives), IDB_NAV_FOLDER_CLOSED);
    EXPECT_EQ(tree.GetItemInfo(LHQ_OPENIMAGE, drives), IDB_NAV_FOLDER_OPEN);
    EXPECT_EQ(tree.GetItemInfo(LHQ_IMAGE, itemOf("Market AB")), 106);
    // A placeholder under the nodes that have hierarchy children; none under the empty one.
    CWordArray children;
    EXPECT_EQ(tree.GetItems(children, drives, LHG_CHILDREN), 1);
    EXPECT_EQ(tree.GetItemDataById(children[0]), CListMMHier::kPlaceholderData);
    EXPECT_EQ(tree.GetItems(children, itemOf("Empty group"), LHG_CHILDREN), 0);
    EXPECT_EQ(tree.FindItemByKey(CListMMHier::ItemKey(0, numberIn(0, "Drives"))), drives);
    EXPECT_EQ(tree.FindItemByKey("nothing"), -1);
}

TEST_F(MMTreeTest, EachModeHasItsEntryTypeBitmapAndStateFile)
{
    struct Case {
        DWORD mode;
        int entryType;
        UINT bitmap;
        const char* stateFile;
        Lines shown;
    };
    const Case cases[] = {
        {1, 101, 105, "L65.TMP", {"Market AB", "  Move", "Market CD"}},
        {2, 102, 106, "L66.TMP", {"Market AB", "  Drives", "  Sensors", "  Empty group", "Market CD", "  Drives"}},
        {4, 103, 107, "L67.TMP", {"Market AB", "  Range A", "Market CD"}},
        {8, 104, 110, "L68.TMP", {"Market AB", "  Guides", "Market CD"}},
    };
    for (const Case& c : cases) {
        open(c.mode, "LAST");
        EXPECT_EQ(tree.GetDlgCtrlID(), c.entryType);
        EXPECT_EQ(tree.GetItemInfo(LHQ_IMAGE, tree.GetItemId(0)), int(c.bitmap)) << c.mode;
        EXPECT_EQ(lines(), c.shown) << c.mode;
        tree.DestroyWindow();
        EXPECT_TRUE(std::filesystem::exists(stateFile(c.stateFile))) << c.mode;
        settings.CloseBases();
    }
    EXPECT_EQ(CListMMHier::EntryTypeOfMode(150), 150);
    EXPECT_EQ(CListMMHier::ModeBitmapOfMode(150), 105u);
}

TEST_F(MMTreeTest, LevelsAreReadOnceWhenFirstExpanded)
{
    open(2);
    expand("Drives");
    EXPECT_EQ(lines(), (Lines{"Market AB", "  Drives", "    Motors", "  Sensors", "  Empty group", "Market CD", "  Drives"}));
    const int motors = itemOf("Motors");
    expand("Motors");
    EXPECT_EQ(tree.GetItemDataById(itemOf("Small motors")), numberIn(0, "Small motors"));
    // Collapsed and expanded again: the same items, nothing read.
    ASSERT_GE(tree.Collapse(itemOf("Drives"), TRUE), 0);
    EXPECT_EQ(lineOf("Motors"), -1);
    expand("Drives");
    EXPECT_EQ(itemOf("Motors"), motors);
    // Only hierarchy nodes are shown: Sensors' model is left out, its range node shown.
    expand("Sensors");
    EXPECT_NE(lineOf("Sensor range"), -1);
    EXPECT_EQ(lineOf("Sensor 1"), -1);
}

TEST_F(MMTreeTest, ItemKeysOfTenBasesAndMoreStayApart)
{
    EXPECT_NE(CListMMHier::ItemKey(1, 23), CListMMHier::ItemKey(12, 3));
    EXPECT_EQ(CListMMHier::ItemKey(0, 1005), CListMMHier::ItemKey(0, 1005));
}

TEST_F(MMTreeTest, ShowNodeOpensThePathDownToTheNode)
{
    open(2);
    tree.ShowNode(numberIn(0, "Small motors"), 0);
    EXPECT_EQ(selected(), "Small motors");
    EXPECT_EQ(tree.GetCurrentNode(), numberIn(0, "Small motors"));
    EXPECT_EQ(tree.GetCurrentBaseIndex(), 0);
    tree.SelectParent();
    EXPECT_EQ(selected(), "Motors");
    tree.SelectParent();
    tree.SelectParent();
    EXPECT_EQ(selected(), "Market AB");
    tree.SelectParent();
    EXPECT_EQ(selected(), "Market AB") << "a root has no parent";

    // A node directly under the root; a node of the other base found from the current one.
    tree.ShowNode(numberIn(0, "Empty group"), -1);
    EXPECT_EQ(selected(), "Empty group");
    tree.ShowNode(numberIn(1, "Small motors CD"), 1);
    EXPECT_EQ(selected(), "Small motors CD");
    EXPECT_EQ(tree.GetCurrentBaseIndex(), 1);
    tree.ShowNode(numberIn(0, "Sensor range"), -1);
    EXPECT_EQ(selected(), "Sensor range") << "not in the current base CD: found in AB";
    tree.ShowNode(99999, -1);
    EXPECT_EQ(selected(), "Sensor range");
}

TEST_F(MMTreeTest, SelectingByAccessKey)
{
    open(2);
    struct Case {
        std::string tail;
        const char* selected;
        const char* left;
        const char* target;  // the child the last field names, or null
    };
    const char mark = char(178);
    const std::string labelled = std::string("1|0") + mark + "Drives" + mark + "|0" + mark + "Motors" + mark + "|0";
    const Case cases[] = {
        {"1|2", "Market AB", "2", "Empty group"},
        {"1|3", "Market AB", "3", nullptr},
        {"2|0", "Market CD", "0", "Drives"},
        {"1|0|0", "Drives", "0", "Motors"},
        {"2|0|0|0", "Motors CD", "0", "Small motors CD"},
        {labelled, "Motors", "0", "Small motors"},
        {"1|0|0|0|6", "Small motors", "6", "Motor 6"},
        {"99|1|0", "Sensors", "0", "Sensor range"},
        {"1|9|0", "Sensors", "0", nullptr},
        {"1|-1|0", "Sensors", "0", nullptr},
        {"1|x|2", "Sensors", "2", nullptr},
        {"1|0|0|0|7", "Small motors", "7", nullptr},
        {"2", "Market AB", "2", "Empty group"},
        {"", "Market AB", "", nullptr},
    };
    for (const Case& c : cases) {
        CString tail = c.tail.c_str();
        const int32_t target = tree.SelectByAccessKey(tail);
        EXPECT_EQ(selected(), c.selected) << c.tail;
        EXPECT_EQ(std::string(tail), c.left) << c.tail;
        const int base = c.tail.rfind("2|", 0) == 0 ? 1 : 0;
        EXPECT_EQ(target, c.target != nullptr ? numberIn(base, c.target) : 0) << c.tail;
    }
}

// The state file of three levels, as the tree writes it after Drives, Motors and Small
// motors were opened in market AB: the open items' children with their item ids (each
// placeholder took an id of its own when the level was filled).
std::string threeLevels(int32_t drives, int32_t sensors, int32_t empty, int32_t motors, int32_t small,
                        int32_t cdDrives)
{
    auto le16 = [](unsigned v) { return std::string{char(v & 0xFF), char(v >> 8)}; };
    auto le32 = [&](uint32_t v) { return le16(v & 0xFFFF) + le16(v >> 16); };
    const std::string firstClass = le16(0xFFFF) + le16(0) + le16(9) + "CTreeHier";
    const std::string sameClass = le16(0x8001);
    auto record = [&](const std::string& tag, int32_t node, int item, int base, const std::string& children) {
        return tag + le32(uint32_t(node)) + le32(uint32_t(item)) + le16(unsigned(base)) + children;
    };
    return record("", 0, -1, 0,
                  le16(4) + record(firstClass, drives, 1, 0,
                                   le16(1) + record(sameClass, motors, 9, 0,
                                                    le16(1) + record(sameClass, small, 11, 0, le16(0)))) +
                      record(sameClass, sensors, 3, 0, le16(0)) + record(sameClass, empty, 5, 0, le16(0)) +
                      record(sameClass, cdDrives, 7, 1, le16(0))) +
           le32(3);
}

TEST_F(MMTreeTest, TheStateSurvivesFromOneWindowToTheNextWithStartLast)
{
    open(2, "last");
    expand("Drives");
    expand("Motors");
    expand("Small motors");
    tree.SetCurLine(lineOf("Small motors"));
    const Lines shown = lines();
    const int line = tree.GetCurSel();
    tree.DestroyWindow();
    const std::string golden = threeLevels(numberIn(0, "Drives"), numberIn(0, "Sensors"), numberIn(0, "Empty group"),
                                           numberIn(0, "Motors"), numberIn(0, "Small motors"), numberIn(1, "Drives"));
    EXPECT_EQ(read(stateFile("L66.TMP")), golden);

    ASSERT_TRUE(tree.Create(&settings, 2, CRect(0, 0, 300, 400), &view));
    EXPECT_EQ(lines(), shown);
    EXPECT_EQ(tree.GetCurSel(), line);
    tree.DestroyWindow();
    EXPECT_EQ(read(stateFile("L66.TMP")), golden) << "written back as read";

    // Base indexes beyond the bases and items that are gone are passed over.
    std::string strange = golden;
    strange[strange.size() - 4 - 2 - 1] = 0;  // the CD entry's base index high byte stays 0
    strange[strange.size() - 4 - 2 - 2] = 7;  // base 7
    write(stateFile("L66.TMP"), strange);
    ASSERT_TRUE(tree.Create(&settings, 2, CRect(0, 0, 300, 400), &view));
    EXPECT_EQ(lines(), shown);
}

TEST_F(MMTreeTest, WithoutStartLastTheStateFileIsDeleted)
{
    write(stateFile("L66.TMP"), "old state");
    open(2, "FIRST");
    EXPECT_EQ(lines().size(), 6u) << "the file is not read";
    tree.DestroyWindow();
    EXPECT_FALSE(std::filesystem::exists(stateFile("L66.TMP")));

    // A file that does not hold together leaves the tree as filled.
    write(stateFile("L66.TMP"), "not a state");
    writeSettings("[PARAM]\nSTART=LAST\n");
    ASSERT_TRUE(tree.Create(&settings, 2, CRect(0, 0, 300, 400), &view));
    EXPECT_EQ(lines().size(), 6u);
    EXPECT_EQ(selected(), "Market AB");
}

struct MenuSeen {
    int menus = 0;
    UINT expand = 0, collapse = 0, expandAll = 0, favourite = 0;
    UINT answer = 0;
};

UINT recordMenu(HMENU popup, HWND, void* context)
{
    auto* seen = static_cast<MenuSeen*>(context);
    ++seen->menus;
    seen->expand = ::GetMenuState(popup, ID_NAV_TREE_EXPAND, MF_BYCOMMAND) & MF_GRAYED;
    seen->collapse = ::GetMenuState(popup, ID_NAV_TREE_COLLAPSE, MF_BYCOMMAND) & MF_GRAYED;
    seen->expandAll = ::GetMenuState(popup, ID_NAV_TREE_EXPAND_ALL, MF_BYCOMMAND) & MF_GRAYED;
    seen->favourite = ::GetMenuState(popup, ID_NAV_ADD_FAVOURITE, MF_BYCOMMAND) & MF_GRAYED;
    return seen->answer;
}

TEST_F(MMTreeTest, TheContextMenuGreysWhatTheLineCannotDoAndItsCommandsRun)
{
    open(2);
    expand("Drives");
    struct Case {
        const char* line;
        bool expand, collapse, expandAll, favourite;  // greyed
    };
    const Case cases[] = {
        {"Market AB", true, false, false, true},
        {"Drives", true, false, false, false},
        {"Sensors", false, true, false, false},
        {"Empty group", true, true, true, false},
    };
    MenuSeen seen;
    Win32MenuTrackHook previous = win32SetMenuTrackHook(&recordMenu, &seen);
    for (const Case& c : cases) {
        const int line = lineOf(c.line);
        ASSERT_GE(line, 0) << c.line;
        tree.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, line * tree.GetLineHeight() + 2));
        EXPECT_EQ(selected(), c.line);
        EXPECT_EQ(seen.expand != 0, c.expand) << c.line;
        EXPECT_EQ(seen.collapse != 0, c.collapse) << c.line;
        EXPECT_EQ(seen.expandAll != 0, c.expandAll) << c.line;
        EXPECT_EQ(seen.favourite != 0, c.favourite) << c.line;
    }
    EXPECT_EQ(seen.menus, 4);
    // Below the last line no menu opens.
    tree.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 390));
    EXPECT_EQ(seen.menus, 4);
    win32SetMenuTrackHook(previous, nullptr);

    // The commands, as the menu sends them.
    tree.SetCurLine(lineOf("Sensors"));
    tree.SendMessage(WM_COMMAND, ID_NAV_TREE_EXPAND);
    EXPECT_NE(lineOf("Sensor range"), -1);
    tree.SendMessage(WM_COMMAND, ID_NAV_TREE_COLLAPSE);
    EXPECT_EQ(lineOf("Sensor range"), -1);
    tree.SetCurLine(lineOf("Market AB"));
    tree.SendMessage(WM_COMMAND, ID_NAV_TREE_EXPAND_ALL);
    EXPECT_NE(lineOf("Small motors"), -1);
    EXPECT_NE(lineOf("Sensor range"), -1);
    tree.SetCurLine(lineOf("Motors"));
    tree.SendMessage(WM_COMMAND, ID_NAV_ADD_FAVOURITE);
    const char mark = char(178);
    EXPECT_EQ(view.addedFavourites,
              (std::vector<std::string>{std::string("2|1|0") + mark + "Drives" + mark + "|0" + mark + "Motors" + mark}));
    tree.SetCurLine(lineOf("Market AB"));
    tree.SendMessage(WM_COMMAND, ID_NAV_ADD_FAVOURITE);
    EXPECT_EQ(view.addedFavourites.size(), 1u) << "a root is no favourite";
}

} // namespace
