// The product-code tree on the sample installation: roots and levels from the brands'
// hierarchy files, the contents of codes and families, the tree opened at a reference, an
// unbuilt tree, and the lazy reading of each level.
#include "pm3_fixture.h"

#include <windows.h>

#include <fstream>
#include <string>
#include <vector>

using cnavi::CListPM3Hier;

namespace {

struct Contents {
    std::vector<std::string> labels;
    std::vector<int> kinds;
};

Contents contentsOf(CListPM3Hier& tree)
{
    CStringArray labels;
    CWordArray kinds;
    Contents contents;
    EXPECT_TRUE(tree.GetSelectionContents(labels, kinds));
    EXPECT_EQ(labels.GetSize(), kinds.GetSize());
    for (INT_PTR i = 0; i < labels.GetSize(); ++i) contents.labels.emplace_back(labels[i]);
    for (INT_PTR i = 0; i < kinds.GetSize(); ++i) contents.kinds.push_back(kinds[i]);
    return contents;
}

TEST_F(Pm3Tree, RootsShowTheBrandsAndTheirTopGroups)
{
    CListPM3Hier tree;
    ASSERT_TRUE(create(tree));
    ASSERT_TRUE(tree.IsBuilt());
    const int kr = root(tree, 0), asi = root(tree, 1);
    char text[64] = {};
    tree.GetItemText(kr, text, sizeof text);
    EXPECT_STREQ(text, "Krona");
    // A code listed twice shows twice with the last label; a code without label is left out.
    EXPECT_EQ(childTexts(tree, kr), "Group A bis|Group A bis");
    EXPECT_EQ(childTexts(tree, asi), "Analogue|Digital");
    EXPECT_EQ(tree.GetCurSel(), 0);
    CString code;
    ASSERT_TRUE(tree.GetSelectedCode(code));
    EXPECT_EQ(code, "ROOT");
    EXPECT_EQ(tree.GetSelectedBrand(), 0);
}

// A brand without a name in the settings (the default brands KX and KY have none) shows its
// code: a root is never a line without text.
TEST_F(Pm3Tree, ABrandWithoutANameShowsItsCode)
{
    setting("BRANDS", "KR", nullptr);
    CListPM3Hier tree;
    ASSERT_TRUE(create(tree));
    char text[64] = {};
    tree.GetItemText(root(tree, 0), text, sizeof text);
    EXPECT_STREQ(text, "KR");
    tree.GetItemText(root(tree, 1), text, sizeof text);
    EXPECT_STREQ(text, "AS-Interface components");
}

TEST_F(Pm3Tree, ContentsComeFromTheItemsCodeNotItsLabel)
{
    CListPM3Hier tree;
    ASSERT_TRUE(create(tree));
    const int asi = root(tree, 1);
    struct Case { const char* code; std::vector<std::string> labels; std::vector<int> kinds; };
    const Case cases[] = {
        {"ROOT", {"Analogue", "Digital"}, {2, 2}},           // a brand root gives its top groups
        {"AN", {"Analogue slaves"}, {2}},                     // ANAL12 was kept as ANAL
        {"ANAL", {"Analogue slaves IP67"}, {2}},
        {"ANALO", {"Analogue slave modules"}, {6}},            // marked NEW
        {"DIGIT", {"Digital slave modules"}, {2}},             // " NEW" is another marker
    };
    for (const Case& c : cases) {
        const int item = std::string(c.code) == "ROOT" ? asi : tree.FindItemOfCode(c.code);
        if (item < 0) tree.LoadPathToCode(c.code);
        const int found = std::string(c.code) == "ROOT" ? asi : tree.FindItemOfCode(c.code);
        ASSERT_GE(found, 0) << c.code;
        select(tree, found);
        EXPECT_EQ(tree.GetSelectedLevel(), CListPM3Hier::LevelOfCode(c.code)) << c.code;
        const Contents contents = contentsOf(tree);
        EXPECT_EQ(contents.labels, c.labels) << c.code;
        EXPECT_EQ(contents.kinds, c.kinds) << c.code;
    }
    // Families sit at level 4; a new one shows image 194, the others the folder images.
    const int analog = tree.FindItemOfCode("ANALOG"), digita = tree.FindItemOfCode("DIGITA");
    EXPECT_EQ(tree.GetItemInfo(LHQ_LEVEL, analog), 4);
    EXPECT_EQ(tree.GetItemInfo(LHQ_LEVEL, digita), 4);
    EXPECT_EQ(childTexts(tree, analog), "") << "no placeholder under a family";
    struct Image { int item; int normal, selected; };
    const Image images[] = {{analog, 194, 194}, {digita, 518, 519}, {tree.FindItemOfCode("ANALO"), 518, 519},
                            {asi, 116, 116}};
    for (const Image& i : images) {
        EXPECT_EQ(tree.GetItemInfo(LHQ_IMAGE, i.item), i.normal) << i.item;
        EXPECT_EQ(tree.GetItemInfo(LHQ_OPENIMAGE, i.item), i.selected) << i.item;
    }
}

TEST_F(Pm3Tree, AFamilyOfACatalogueThatIsNotInstalledListsNothing)
{
    CListPM3Hier tree;
    ASSERT_TRUE(create(tree));
    tree.LoadPathToCode("ABCEFG");
    const int family = tree.FindItemOfCode("ABCEFG");
    ASSERT_GE(family, 0);
    select(tree, family);
    CStringArray labels;
    CWordArray kinds;
    labels.Add("kept");
    EXPECT_TRUE(tree.GetSelectionContents(labels, kinds));
    ASSERT_EQ(labels.GetSize(), 1) << "the arrays are appended to, not emptied";
    EXPECT_EQ(kinds.GetSize(), 0);
}

TEST_F(Pm3Tree, ExpandingALevelWithoutChildrenRemovesThePlaceholder)
{
    CListPM3Hier tree;
    ASSERT_TRUE(create(tree));
    const int ab = tree.FindItemOfCode("AB");
    ASSERT_GE(ab, 0);
    EXPECT_EQ(childTexts(tree, ab), "TMP");
    EXPECT_FALSE(tree.HasLoadedChildren(ab));
    ASSERT_GE(tree.Expand(ab, TRUE), 0);
    EXPECT_EQ(childTexts(tree, ab), "Sub-group ABCD|Sub-group ABCE");
    const int abcd = tree.FindItemOfCode("ABCD");
    ASSERT_GE(tree.Expand(abcd, TRUE), 0);
    EXPECT_EQ(childTexts(tree, abcd), "");
    EXPECT_TRUE(tree.Codes().IsLevelLoaded(0, 2));
    EXPECT_FALSE(tree.Codes().IsLevelLoaded(1, 2)) << "levels are read per brand, on demand";
}

TEST_F(Pm3Tree, APathToAFamilyIsFilledAndItsAncestorsExpanded)
{
    CListPM3Hier tree;
    ASSERT_TRUE(create(tree));
    // The path to a family fills each level above it; selecting it expands its ancestors.
    tree.LoadPathToCode("ANALOG");
    const int family = tree.FindItemOfCode("ANALOG");
    ASSERT_GE(family, 0);
    tree.SelectItem(family);
    CString code;
    ASSERT_TRUE(tree.GetSelectedCode(code));
    EXPECT_EQ(code, "ANALOG");
    EXPECT_EQ(tree.GetSelectedBrand(), 1);
    for (const char* ancestor : {"AN", "ANAL", "ANALO"})
        EXPECT_EQ(tree.GetItemInfo(LHQ_EXPANDED, tree.FindItemOfCode(ancestor)), 1) << ancestor;

    // A reference that no brand's catalogue knows selects the first line.
    tree.ShowReference("ZA-2AO-U");
    EXPECT_EQ(tree.GetCurSel(), 0);
}

TEST_F(Pm3Tree, ABrandWithoutCatalogueLeavesTheTreeUnbuilt)
{
    setting("PM3", "KR", "kr_pm3.ini");
    CListPM3Hier tree;
    ASSERT_TRUE(create(tree));
    EXPECT_FALSE(tree.IsBuilt());
    EXPECT_EQ(tree.CListBox::GetCount(), 2) << "only the brand roots";
    CStringArray labels;
    CWordArray kinds;
    EXPECT_FALSE(tree.GetSelectionContents(labels, kinds));
    EXPECT_EQ(tree.OnExpand(root(tree, 0)), 0);
}

} // namespace

namespace {

struct ListMenuSeen {
    std::vector<UINT> greyed;
    UINT choice = 0;
    int opened = 0;
};

UINT recordListMenu(HMENU popup, HWND, void* context)
{
    ListMenuSeen& seen = *static_cast<ListMenuSeen*>(context);
    ++seen.opened;
    for (UINT command : {32723u, 40271u, 40270u})
        if (::GetMenuState(popup, command, MF_BYCOMMAND) & MF_GRAYED) seen.greyed.push_back(command);
    return seen.choice;
}

// Right-clicks the line of an item and answers the menu with `choice`.
ListMenuSeen rightClick(CListPM3Hier& tree, int item, UINT choice)
{
    ListMenuSeen seen;
    seen.choice = choice;
    const LONG found = tree.FindItem(item, -1, 0);
    const int line = HIWORD(DWORD(found));
    const int y = (line - tree.GetTopIndex()) * tree.GetLineHeight() + 2;
    const Win32MenuTrackHook previous = win32SetMenuTrackHook(recordListMenu, &seen);
    tree.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(30, y));
    win32SetMenuTrackHook(previous, nullptr);
    // The chosen command arrives through the queue.
    MSG message;
    while (::PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessage(&message);
    return seen;
}

TEST_F(Pm3Tree, TheMenuGreysWhatCannotBeDoneAndExpandsAll)
{
    CListPM3Hier tree;
    ASSERT_TRUE(create(tree));
    const int asi = root(tree, 1), an = tree.FindItemOfCode("AN");
    // A root starts expanded: expand is greyed; a collapsed code greys collapse.
    ListMenuSeen seen = rightClick(tree, asi, 0);
    EXPECT_EQ(seen.opened, 1);
    EXPECT_EQ(seen.greyed, std::vector<UINT>{32723u});
    EXPECT_EQ(tree.GetItemId(tree.GetCurSel()), asi) << "the clicked line is selected";
    seen = rightClick(tree, an, CListPM3Hier::kCommandExpandAll);
    EXPECT_EQ(seen.greyed, std::vector<UINT>{40271u});
    // Expand all read the whole subtree.
    for (const char* code : {"AN", "ANAL", "ANALO"})
        EXPECT_EQ(tree.GetItemInfo(LHQ_EXPANDED, tree.FindItemOfCode(code)), 1) << code;
    EXPECT_GE(tree.FindItemOfCode("ANALOG"), 0);
    seen = rightClick(tree, an, CListPM3Hier::kCommandCollapse);
    EXPECT_EQ(tree.GetItemInfo(LHQ_EXPANDED, an), 0);

    // An unbuilt tree shows no menu.
    setting("PM3", "KR", "kr_pm3.ini");
    CListPM3Hier unbuilt;
    CConfigur other;
    ASSERT_TRUE(unbuilt.Create(&other, CRect(0, 0, 300, 600), 117, &parent));
    EXPECT_EQ(rightClick(unbuilt, root(unbuilt, 0), 0).opened, 0);
}

} // namespace

namespace {

TEST_F(Pm3Tree, AFileWithMoreCodesThanTheListHoldsFillsWhatFits)
{
    // 300 top groups of 110 sub-groups each: 66,000 items with their placeholders, more than
    // the list's 65,536 item ids.
    std::string first = "[FIRST]\nNB_ITEM=300\n", second = "[SECOND]\nNB_ITEM=33000\n";
    auto pair = [](int n) { return std::string{char('A' + n % 26), char('A' + n / 26 % 26)}; };
    for (int g = 0; g < 300; ++g) {
        first += "ITEM_" + std::to_string(g + 1) + "=" + pair(g) + ",G\n";
        for (int s = 0; s < 110; ++s)
            second += "ITEM_" + std::to_string(g * 110 + s + 1) + "=" + pair(g) + pair(s) + ",S\n";
    }
    std::ofstream(install + "/kr_pm3.ini", std::ios::binary | std::ios::trunc) << first << second;
    CListPM3Hier tree;  // not shown: nothing to paint
    ASSERT_TRUE(tree.Create(&settings, CRect(0, 0, 300, 600), 116, &parent));
    CWordArray groups;
    tree.GetItems(groups, root(tree, 0), LHG_CHILDREN);
    ASSERT_EQ(groups.GetSize(), 300);
    for (INT_PTR g = 0; g < groups.GetSize(); ++g) tree.Expand(groups[g], TRUE);
    CWordArray items;
    tree.GetItems(items, -1, -1);
    EXPECT_GE(items.GetSize(), 65000);
    EXPECT_LE(items.GetSize(), 65536);
    CWordArray firstChildren, lastChildren;
    tree.GetItems(firstChildren, groups[0], LHG_CHILDREN);
    tree.GetItems(lastChildren, groups[299], LHG_CHILDREN);
    EXPECT_EQ(firstChildren.GetSize(), 110);
    EXPECT_LT(lastChildren.GetSize(), 110) << "the last groups get what fits";
}

} // namespace
