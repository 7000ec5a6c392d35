// The hierarchy list's items: insertion places, moves and copies, deletions, expanding and
// collapsing against the item array, the lines and the parent's notifications; keys, finds
// and queries.
#include "list_hier_fixture.h"

namespace {

using widgetrytest::Notice;
using HierTree = widgetrytest::HierListTest<>;

TEST_F(HierTree, InsertionsFollowTheirModes)
{
    int a = list.InsertItem("A", LHI_EXPANDED, -1, -1, -1);
    int b = list.InsertItem("B", 0, -1, -1, -1);
    struct Step { const char* text; UINT flags; int ref; const char* tree; };
    const Step steps[] = {
        {"a1", LHI_FIRSTCHILD, a, "A* .a1* B*"},
        {"a2", LHI_FIRSTCHILD, a, "A* .a1* .a2* B*"},             // inserted as the last child
        {"a0", LHI_BEFORE, 3, "A* .a1* .a0* .a2* B*"},           // before a2 (key 3)
        {"b1", LHI_LASTCHILD, b, "A* .a1* .a0* .a2* B* .b1"},     // under a collapsed parent: hidden
        {"b11", LHI_LASTCHILD | LHI_EXPANDED, 5, "A* .a1* .a0* .a2* B* .b1 ..b11"},
        {"Z", LHI_BEFORE, -1, "Z* A* .a1* .a0* .a2* B* .b1 ..b11"},
        {"A'", LHI_AFTER, a, "Z* A* .a1* .a0* .a2* A'* B* .b1 ..b11"}, // after A's subtree
        {"x", 0, 2, "Z* A* .a1* ..x .a0* .a2* A'* B* .b1 ..b11"},      // mode 0 makes a child
        // At the end of the list: after the last subtree, then under the new last item.
        {"C", LHI_AFTER | LHI_EXPANDED, b, "Z* A* .a1* ..x .a0* .a2* A'* B* .b1 ..b11 C*"},
        {"c1", LHI_LASTCHILD, 10, "Z* A* .a1* ..x .a0* .a2* A'* B* .b1 ..b11 C* .c1*"},
        {"b12", LHI_AFTER, 6, "Z* A* .a1* ..x .a0* .a2* A'* B* .b1 ..b11 ..b12 C* .c1*"},
    };
    // Keys start at 0 and follow each other.
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    int expectedKey = 2;
    for (const Step& s : steps) {
        EXPECT_EQ(list.InsertItem(s.text, s.flags, s.ref, -1, -1), expectedKey++) << s.text;
        EXPECT_EQ(tree(), s.tree) << s.text;
        expectConsistent();
    }
    // x went under a collapsed a1: not shown, though a1 itself is visible.
    EXPECT_EQ(lines(), "Z A a1 a0 a2 A' B C c1");
}

TEST_F(HierTree, RefusedInsertionsChangeNothing)
{
    int leaf = list.InsertItem("leaf", LHI_LEAF, -1, -1, -1);
    EXPECT_EQ(list.InsertItem("x", LHI_LASTCHILD, leaf, -1, -1), -1);
    EXPECT_EQ(list.InsertItem("x", LHI_LASTCHILD, 4711, -1, -1), -1);
    EXPECT_EQ(list.InsertItem("sibling", LHI_AFTER, leaf, -1, -1), 1); // a leaf takes siblings
    EXPECT_EQ(tree(), "leaf* sibling*");
}

TEST_F(HierTree, MovesAndCopiesPlaceWholeSubtrees)
{
    struct Case { int src, dst; UINT mode; BOOL copy; int result; const char* tree; };
    // R0 { a { a1 }, b }, R1 { c } ; all expanded
    const Case cases[] = {
        {1, 4, LHI_FIRSTCHILD, FALSE, 2, "R0* .b* R1* .a* ..a1* .c*"},     // a move with mode 1 goes first
        {1, 4, LHI_LASTCHILD, FALSE, 2, "R0* .b* R1* .c* .a* ..a1*"},
        {4, 1, LHI_BEFORE, FALSE, 2, "R0* .R1* ..c* .a* ..a1* .b*"},
        {3, 0, LHI_AFTER, FALSE, 1, "R0* .a* ..a1* b* R1* .c*"},
        {0, 1, LHI_LASTCHILD, FALSE, -1, "R0* .a* ..a1* .b* R1* .c*"},     // onto its own descendant
        {0, 1, LHI_LASTCHILD, TRUE, 4, "R0* .a* ..a1* ..R0* ...a* ....a1* ...b* .b* R1* .c*"},
        {1, 5, 3, FALSE, -1, "R0* .a* ..a1* .b* R1* .c*"},                 // bad mode
        {1, 2, LHI_FIRSTCHILD, FALSE, -1, "R0* .a* ..a1* .b* R1* .c*"},    // a1 is a leaf
        {1, 99, LHI_AFTER, FALSE, -1, "R0* .a* ..a1* .b* R1* .c*"},
    };
    for (const Case& c : cases) {
        list.ResetContent();
        int r0 = list.InsertItem("R0", LHI_EXPANDED, -1, -1, -1);
        int a = list.InsertItem("a", LHI_LASTCHILD | LHI_EXPANDED, r0, -1, -1);
        list.InsertItem("a1", LHI_LASTCHILD | LHI_LEAF, a, -1, -1);
        list.InsertItem("b", LHI_LASTCHILD, r0, -1, -1);
        int r1 = list.InsertItem("R1", LHI_EXPANDED, -1, -1, -1);
        list.InsertItem("c", LHI_LASTCHILD, r1, -1, -1);
        EXPECT_EQ(list.MoveItem(c.src, c.dst, c.mode, c.copy), c.result) << c.tree;
        EXPECT_EQ(tree(), c.tree);
        EXPECT_EQ(widgetrytest::hierProblems(list), "") << c.tree;
    }
}

TEST_F(HierTree, MovedItemsUnderACollapsedParentAreHiddenAndCollapsed)
{
    int r0 = list.InsertItem("R0", LHI_EXPANDED, -1, -1, -1);
    int a = list.InsertItem("a", LHI_LASTCHILD | LHI_EXPANDED, r0, -1, -1);
    list.InsertItem("a1", LHI_LASTCHILD, a, -1, -1);
    int r1 = list.InsertItem("R1", 0, -1, -1, -1);
    EXPECT_EQ(list.MoveItem(a, r1, LHI_LASTCHILD, FALSE), 2);
    EXPECT_EQ(tree(), "R0* R1* .a ..a1");
    EXPECT_EQ(list.GetItemInfo(LHQ_EXPANDED, a), 0);
    expectConsistent();
    // Copies take fresh keys; their parents are the copies.
    EXPECT_EQ(list.MoveItem(r1, r0, LHI_LASTCHILD, TRUE), 3);
    EXPECT_EQ(tree(), "R0* .R1* ..a ...a1 R1* .a ..a1");
    EXPECT_EQ(list.GetItemInfo(LHQ_PARENT, list.GetItemId(1)), r0);
    expectConsistent();
}

TEST_F(HierTree, ExpandAndCollapseShowChildrenAndTellTheParent)
{
    int r = list.InsertItem("R", 0, -1, -1, -1);
    int a = list.InsertItem("a", LHI_LASTCHILD, r, -1, -1);
    list.InsertItem("a1", LHI_LASTCHILD, a, -1, -1);
    int b = list.InsertItem("b", LHI_LASTCHILD, r, -1, -1);
    // Hidden items are ignored.
    EXPECT_EQ(list.Expand(a, FALSE), -1);
    EXPECT_EQ(list.Collapse(a, FALSE), -1);
    EXPECT_TRUE(parent.notices.empty());
    list.Expand(r, FALSE);
    list.Expand(a, FALSE);
    EXPECT_EQ(tree(), "R* .a* ..a1* .b*");
    list.Collapse(r, FALSE);
    EXPECT_EQ(tree(), "R* .a ..a1 .b");
    list.Expand(r, FALSE);
    EXPECT_EQ(tree(), "R* .a* ..a1 .b*"); // a comes back collapsed
    EXPECT_EQ(list.GetItemInfo(LHQ_COLLAPSED, a), 1);
    // An item without children still expands and tells the parent.
    list.Expand(b, FALSE);
    EXPECT_EQ(list.GetItemInfo(LHQ_EXPANDED, b), 1);
    const std::vector<Notice> expected = {{"expand", WPARAM(r), 0}, {"expand", WPARAM(a), 0}, {"collapse", WPARAM(r), 0},
                                          {"expand", WPARAM(r), 0}, {"expand", WPARAM(b), 0}};
    EXPECT_EQ(parent.notices, expected);
    expectConsistent();
}

TEST_F(HierTree, ExpandScrollsTheChildrenIntoViewOnlyWhenAllowed)
{
    // 200 pixels of 20-pixel rows: 10 rows (the client is a little lower with no frame).
    CRect client;
    list.GetClientRect(&client);
    int rows = client.Height() / list.GetLineHeight();
    std::vector<int> roots;
    for (int i = 0; i < 20; ++i) roots.push_back(list.InsertItem("r", 0, -1, -1, -1));
    for (int i = 0; i < 3; ++i) list.InsertItem("c", LHI_LASTCHILD, roots[rows - 2], -1, -1);
    EXPECT_EQ(list.Expand(roots[rows - 2], FALSE), 0);
    EXPECT_EQ(list.GetTopIndex(), 0);
    list.Collapse(roots[rows - 2], FALSE);
    EXPECT_EQ(list.Expand(roots[rows - 2], TRUE), TRUE);
    EXPECT_EQ(list.GetTopIndex(), rows - 2 + 3 - rows); // line + k - r
}

TEST_F(HierTree, DeletionsFreeSubtreesAndKeepACurrentLine)
{
    int r = list.InsertItem("R", LHI_EXPANDED, -1, -1, -1);
    int a = list.InsertItem("a", LHI_LASTCHILD | LHI_EXPANDED, r, -1, -1);
    list.InsertItem("a1", LHI_LASTCHILD, a, -1, -1);
    int s = list.InsertItem("S", 0, -1, -1, -1);
    EXPECT_EQ(list.DeleteItem(a, FALSE), 1);
    EXPECT_EQ(tree(), "R* .a* S*");
    EXPECT_EQ(list.GetItemInfo(LHQ_CHILDREN, a), 0);
    EXPECT_EQ(list.DeleteItem(99, TRUE), -1);
    // Deleting the current last line makes the new last line current.
    list.SetCurLine(2);
    parent.notices.clear();
    EXPECT_EQ(list.DeleteLine(2), 1);
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_EQ(list.GetItemInfo(LHQ_VISIBLE, s), -1);
    EXPECT_EQ(list.DeleteLine(0), 2);
    EXPECT_EQ(list.GetCurSel(), LB_ERR);
    EXPECT_EQ(list.GetCount(), 0);
    expectConsistent();
}

TEST_F(HierTree, KeysWrapAfterSixtyFiveThousandInsertionsAndRunOut)
{
    list.ShowWindow(SW_HIDE); // nothing to paint while 65,536 lines come
    for (int i = 0; i < 3; ++i) list.InsertItem("keep", 0, -1, -1, -1); // keys 0 to 2
    for (int i = 3; i < 0x10000; ++i) ASSERT_EQ(list.InsertItem(NULL, 0, -1, -1, -1), i);
    // Every key is in use: no insertion and no copy is possible.
    EXPECT_EQ(list.InsertItem("full", 0, -1, -1, -1), -1);
    EXPECT_EQ(list.MoveItem(0, 1, LHI_AFTER, TRUE), -1);
    EXPECT_EQ(list.GetCount(), 0x10000);
    list.DeleteItem(1, TRUE);
    list.DeleteItem(0x8000, TRUE);
    // The next key wrapped to 0: 0 is in use, 1 is free.
    EXPECT_EQ(list.InsertItem("again", 0, -1, -1, -1), 1);
    EXPECT_EQ(list.InsertItem("again", 0, -1, -1, -1), 0x8000);
}

TEST_F(HierTree, FindItemPacksLineAndIndex)
{
    int r = list.InsertItem("R", 0, -1, -1, -1);
    int hidden = list.InsertItem("h", LHI_LASTCHILD, r, -1, -1);
    int s = list.InsertItem("S", 0, -1, -1, -1);
    EXPECT_EQ(list.FindItem(s, -1, 1), LONG((1 << 16) | 2));
    EXPECT_EQ(list.FindItem(hidden, 0, 1), LONG(0xFFFF0001));
    EXPECT_EQ(list.FindItem(r, 2, 5), 0x10000); // from the last index backwards, passing S
    EXPECT_EQ(list.FindItem(r, 1, 5), -1);
    EXPECT_EQ(list.FindItem(r, 3, 1), -1);
    EXPECT_EQ(list.FindItem(r, -2, 1), -1);
    EXPECT_EQ(list.FindItem(77, 0, 1), -1);
}

TEST_F(HierTree, QueriesTextsDataAndKeyLists)
{
    int r = list.InsertItem("Racine", LHI_EXPANDED, -1, -1, -1);
    int a = list.InsertItem("a", LHI_LASTCHILD | LHI_LEAF, r, -1, -1);
    int b = list.InsertItem("b", LHI_LASTCHILD, r, -1, -1);
    int s = list.InsertItem("S", 0, -1, -1, -1);
    struct Q { int query, key, result; };
    const Q queries[] = {
        {LHQ_COLLAPSED, r, 0}, {LHQ_EXPANDED, r, 1}, {LHQ_LEAF, a, 1}, {LHQ_LEVEL, b, 1}, {LHQ_IMAGE, r, -1},
        {LHQ_OPENIMAGE, r, -1}, {LHQ_CHILDREN, r, 2}, {LHQ_PARENT, r, -1}, {LHQ_PARENT, b, r}, {LHQ_VISIBLE, b, 1},
        {LHQ_CURRENT, b, 0}, {17, r, -1}, {LHQ_LEVEL, 999, -1},
    };
    for (const Q& q : queries) EXPECT_EQ(list.GetItemInfo(q.query, q.key), q.result) << q.query;
    list.SetCurLine(2);
    EXPECT_EQ(list.GetItemInfo(LHQ_CURRENT, b), 1);
    EXPECT_EQ(list.GetLineInfo(LHQ_CURRENT, 2), 1);
    EXPECT_EQ(list.GetLineInfo(LHQ_LEVEL, 7), -1);

    // Texts are cut to the buffer and their whole length answered.
    char small[4] = "xxx";
    EXPECT_EQ(list.GetItemText(r, small, sizeof small), 6);
    EXPECT_STREQ(small, "Rac");
    EXPECT_EQ(list.GetText(0, small, 1), 6);
    EXPECT_STREQ(small, "");
    EXPECT_EQ(list.GetItemText(r, NULL, 10), 0);
    EXPECT_EQ(list.GetItemText(999, small, 4), 0);
    EXPECT_EQ(list.SetItemText(a, NULL), 0);
    EXPECT_EQ(list.SetText(9, "x"), -1);

    EXPECT_EQ(list.SetItemDataById(b, 0xDEADBEEF), 1);
    EXPECT_EQ(list.GetItemData(2), LONG(0xDEADBEEF));
    EXPECT_EQ(list.FindItemByData(0xDEADBEEF), b);
    EXPECT_EQ(list.FindItemByData(5), -1);

    CWordArray keys;
    EXPECT_EQ(list.GetItems(keys, -1, -1), 4);
    EXPECT_EQ(list.GetItems(keys, r, LHG_CHILDREN), 2);
    EXPECT_EQ(keys[0], a);
    EXPECT_EQ(keys[1], b);
    EXPECT_EQ(list.GetItems(keys, b, LHG_SIBLINGS), 2);
    EXPECT_EQ(list.GetItems(keys, s, LHG_SIBLINGS), 2);
    EXPECT_EQ(keys[1], s);
    EXPECT_EQ(list.GetItems(keys, a, LHG_CHILDREN), 0);
    EXPECT_EQ(list.GetItems(keys, r, 3), -1);

    EXPECT_FALSE(list.ChangeItemId(a, b));
    EXPECT_TRUE(list.ChangeItemId(a, 500));
    EXPECT_EQ(list.GetItemInfo(LHQ_LEAF, 500), 1);
    EXPECT_EQ(list.GetItemInfo(LHQ_LEAF, a), -1);
    expectConsistent();
}

TEST_F(HierTree, InitEmptiesTheListAndSetsTheKeys)
{
    list.InsertItem("x", 0, -1, -1, -1);
    WORD e, c, t;
    list.GetKeys(&e, &c, &t);
    EXPECT_EQ(e, 0);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(t, VK_SPACE);
    EXPECT_TRUE(list.Init(LHS_BUTTONS | 0x10000));
    EXPECT_EQ(list.GetStyleFlags(), UINT(LHS_BUTTONS));
    EXPECT_EQ(list.GetCount(), 0);
    list.GetKeys(&e, &c, &t);
    EXPECT_EQ(e, VK_ADD);
    EXPECT_EQ(c, VK_SUBTRACT);
    EXPECT_EQ(list.InsertItem("y", 0, -1, -1, -1), 0);
    DWORD style = list.GetStyle();
    EXPECT_TRUE(style & LBS_OWNERDRAWFIXED);
    EXPECT_FALSE(style & LBS_HASSTRINGS);
    // A smaller font keeps the line height.
    CFont small;
    small.CreatePointFont(60, "Arial");
    list.SetFont(&small, FALSE);
    EXPECT_EQ(list.GetLineHeight(), 20);
    CListHier unattached;
    EXPECT_FALSE(unattached.Init(0));
}

} // namespace

namespace {

TEST(RegisteredMessages, ObtainedByNameWhenTheLibraryLoads)
{
    EXPECT_EQ(widgetry::msgHierExpand, ::RegisterWindowMessage("LHM_EXPAND"));
    EXPECT_EQ(widgetry::msgHierCollapse, ::RegisterWindowMessage("LHM_COLLAPSE"));
    EXPECT_EQ(widgetry::msgHierNotification, ::RegisterWindowMessage("LHM_NOTIFICATION"));
    EXPECT_EQ(widgetry::msgHierRefreshPopup, ::RegisterWindowMessage("LHM_REFRESHPOPUP"));
    EXPECT_EQ(widgetry::msgTabSwitchFrom, ::RegisterWindowMessage("tabdlg_SwitchFrom"));
    EXPECT_EQ(widgetry::msgTabSwitchTo, ::RegisterWindowMessage("tabdlg_SwitchTo"));
    EXPECT_GE(widgetry::msgHierExpand, 0xC000u);
}

} // namespace
