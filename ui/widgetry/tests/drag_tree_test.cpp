// The drag tree: clicks with Ctrl and Shift, the rubber band on the manual clock, keys,
// single and multiple drags with the answers of OnDragDrop, refusals with a beep, the
// automatic transfer, selection vetoes.
#include "widgetry_fixture.h"

#include <string>
#include <vector>

#include "widgetry/drag_tree.h"

namespace {

struct Asked {
    UINT operation;
    HTREEITEM target;
    int count;
};

class Tree : public CDragTree {
public:
    std::vector<Asked> asked;
    BOOL answer = TRUE;
    BOOL OnDragDrop(UINT nOperation, HTREEITEM hTarget, HTREEITEM*, int nCount) override
    {
        asked.push_back({nOperation, hTarget, nCount});
        return answer;
    }
};

class TreeParent : public CFrameWnd {
public:
    bool veto = false;
    std::vector<UINT> codes;
    void PostNcDestroy() override {}

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        NMHDR* h = reinterpret_cast<NMHDR*>(lParam);
        if (h->code == TVN_SELCHANGING && veto) {
            *pResult = 1;
            return TRUE;
        }
        if (h->code == NM_CLICK || h->code == TVN_SELCHANGED) codes.push_back(h->code);
        return CFrameWnd::OnNotify(wParam, lParam, pResult);
    }
};

struct DragTreeTest : widgetrytest::WidgetryTest {
    TreeParent parent;
    Tree tree;
    HTREEITEM a = NULL, a1 = NULL, a2 = NULL, b = NULL, b1 = NULL, c = NULL;
    void SetUp() override
    {
        WidgetryTest::SetUp();
        ASSERT_TRUE(parent.Create(NULL, "Arbre", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 400)));
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT,
                                CRect(0, 0, 300, 300), &parent, 55));
        a = tree.InsertItem("Alpha", TVI_ROOT, TVI_LAST, -1, -1);
        a1 = tree.InsertItem("Alpha 1", a, TVI_LAST, -1, -1);
        a2 = tree.InsertItem("Alpha 2", a, TVI_LAST, -1, -1);
        b = tree.InsertItem("Beta", TVI_ROOT, TVI_LAST, -1, -1);
        b1 = tree.InsertItem("Beta 1", b, TVI_LAST, -1, -1);
        c = tree.InsertItem("Gamma", TVI_ROOT, TVI_LAST, -1, -1);
        tree.Expand(a, TVE_EXPAND);
        tree.Expand(b, TVE_EXPAND);
        tree.SetMultiSelect(TRUE);
        tree.SetFocus();
        win32PumpMessages();
    }
    void TearDown() override
    {
        tree.DestroyWindow();
        parent.DestroyWindow();
        WidgetryTest::TearDown();
    }
    CPoint label(HTREEITEM h)
    {
        CRect r;
        tree.GetItemRect(h, &r, TRUE);
        CPoint p(r.left + 4, r.CenterPoint().y);
        tree.ClientToScreen(&p);
        return p;
    }
    void click(HTREEITEM h, UINT modifiers = 0)
    {
        if (modifiers & MK_CONTROL) win32KeyDown(VK_CONTROL);
        if (modifiers & MK_SHIFT) win32KeyDown(VK_SHIFT);
        CPoint p = label(h);
        win32MouseClick(Win32MouseButton::Left, p.x, p.y);
        if (modifiers & MK_SHIFT) win32KeyUp(VK_SHIFT);
        if (modifiers & MK_CONTROL) win32KeyUp(VK_CONTROL);
        win32PumpMessages();
        win32AdvanceClock(1000);
    }
    void drag(HTREEITEM from, HTREEITEM to, bool control = false)
    {
        if (control) win32KeyDown(VK_CONTROL);
        CPoint p = label(from), q = label(to);
        win32MouseDown(Win32MouseButton::Left, p.x, p.y);
        win32MouseMove(p.x + 8, p.y); // past the drag distance, still over the item
        win32MouseMove(q.x, q.y);
        win32MouseUp(Win32MouseButton::Left, q.x, q.y);
        if (control) win32KeyUp(VK_CONTROL);
        win32PumpMessages();
        win32AdvanceClock(1000);
    }
    std::vector<std::string> selected()
    {
        std::vector<std::string> out;
        for (HTREEITEM h = tree.GetFirstSelectedItem(); h; h = tree.GetNextSelectedItem(h))
            out.push_back((LPCTSTR)tree.GetItemText(h));
        return out;
    }
    std::string children(HTREEITEM h)
    {
        std::string s;
        for (HTREEITEM k = tree.GetChildItem(h); k; k = tree.GetNextSiblingItem(k)) {
            s += (s.empty() ? "" : ",") + std::string((LPCTSTR)tree.GetItemText(k));
            if (tree.GetChildItem(k)) s += "{" + children(k) + "}";
        }
        return s;
    }
};

using Strings = std::vector<std::string>;

TEST_F(DragTreeTest, ClicksWithCtrlAndShift)
{
    click(a1);
    EXPECT_EQ(selected(), Strings{"Alpha 1"});
    click(b, MK_CONTROL);
    EXPECT_EQ(selected(), (Strings{"Alpha 1", "Beta"}));
    click(a1, MK_CONTROL); // a Ctrl click on a selected item deselects it on release
    EXPECT_EQ(selected(), Strings{"Beta"});
    click(a2);
    click(b1, MK_SHIFT); // the visible items between them
    EXPECT_EQ(selected(), (Strings{"Alpha 2", "Beta", "Beta 1"}));
    EXPECT_EQ(tree.GetSelectedItem(), b1);
    click(c); // a plain click deselects every other visible item
    EXPECT_EQ(selected(), Strings{"Gamma"});
    // Items inside a collapsed branch are never reported.
    tree.SetItemState(a1, TVIS_SELECTED, TVIS_SELECTED);
    tree.Expand(a, TVE_COLLAPSE);
    EXPECT_EQ(selected(), Strings{"Gamma"});
    EXPECT_EQ(tree.GetSelectedCount(), 1);
}

TEST_F(DragTreeTest, ShiftAndArrowsExtendFromTheAnchor)
{
    click(a1);
    win32KeyDown(VK_SHIFT);
    win32KeyPress(VK_DOWN);
    win32KeyPress(VK_DOWN);
    win32KeyUp(VK_SHIFT);
    win32PumpMessages();
    EXPECT_EQ(selected(), (Strings{"Alpha 1", "Alpha 2", "Beta"}));
    win32KeyPress(VK_DOWN);
    win32PumpMessages();
    EXPECT_EQ(selected(), Strings{"Beta 1"});
}

TEST_F(DragTreeTest, RubberBandSelectsWhatItCovers)
{
    click(c);
    // From the empty space right of the labels, down over Alpha 2 to Beta 1.
    CRect r2, r3;
    tree.GetItemRect(a2, &r2, TRUE);
    tree.GetItemRect(b1, &r3, TRUE);
    CPoint from(250, r2.CenterPoint().y), to(r3.left + 2, r3.CenterPoint().y);
    tree.ClientToScreen(&from);
    tree.ClientToScreen(&to);
    win32MouseDown(Win32MouseButton::Left, from.x, from.y);
    win32MouseMove(from.x - 30, from.y + 5);
    win32MouseMove(to.x, to.y);
    win32MouseUp(Win32MouseButton::Left, to.x, to.y);
    win32PumpMessages();
    EXPECT_EQ(selected(), (Strings{"Alpha 2", "Beta", "Beta 1"}));
    EXPECT_EQ(::GetCapture(), (HWND)NULL);
}

TEST_F(DragTreeTest, SingleDragsMoveCopyAndRefuse)
{
    tree.EnableDragDrop(TRUE);
    EXPECT_NE(CDragTree::s_hNoDropCursor, (HCURSOR)NULL);
    // Onto its own parent: refused with a beep, nothing asked for the drop.
    UINT beeps = win32BeepCount(NULL);
    drag(a1, a);
    EXPECT_EQ(win32BeepCount(NULL), beeps + 1);
    EXPECT_EQ(children(a), "Alpha 1,Alpha 2");
    // Copy onto the parent is allowed.
    tree.asked.clear();
    drag(a1, a, true);
    EXPECT_EQ(children(a), "Alpha 1,Alpha 2,Alpha 1");
    ASSERT_FALSE(tree.asked.empty());
    EXPECT_EQ(tree.asked.back().operation, UINT(DRAGOP_COPY));
    // A move under Gamma recreates the subtree there and deletes the source.
    tree.asked.clear();
    drag(b, c);
    EXPECT_EQ(children(c), "Beta{Beta 1}");
    EXPECT_EQ(tree.asked.back().operation, UINT(DRAGOP_MOVE));
    EXPECT_EQ(tree.GetNextSiblingItem(a), c);
    // A derived class refusing the drop: nothing changes.
    tree.answer = FALSE;
    beeps = win32BeepCount(NULL);
    drag(a2, c);
    EXPECT_EQ(win32BeepCount(NULL), beeps + 1);
    EXPECT_EQ(children(a), "Alpha 1,Alpha 2,Alpha 1");
    EXPECT_FALSE(tree.m_bDragging);
}

TEST_F(DragTreeTest, MultipleDragsTransferEachSubtreeOnce)
{
    tree.EnableDragDrop(TRUE);
    click(a);
    click(a1, MK_CONTROL);
    click(b1, MK_CONTROL);
    ASSERT_EQ(tree.GetSelectedCount(), 3);
    tree.asked.clear();
    drag(a1, c);
    ASSERT_FALSE(tree.asked.empty());
    EXPECT_EQ(tree.asked.back().operation, UINT(DRAGOP_MOVE));
    EXPECT_EQ(tree.asked.back().count, 3); // the whole array
    // Alpha carries Alpha 1; Beta 1 comes on its own.
    EXPECT_EQ(children(c), "Alpha{Alpha 1,Alpha 2},Beta 1");
    EXPECT_EQ(children(b), "");
}

TEST_F(DragTreeTest, CopyOntoADescendantEnds)
{
    HTREEITEM copy = tree.TransferItem(a, a1, TVI_LAST, TRUE);
    ASSERT_NE(copy, (HTREEITEM)NULL);
    EXPECT_EQ(children(a), "Alpha 1{Alpha{Alpha 1,Alpha 2}},Alpha 2");
}

TEST_F(DragTreeTest, TheParentMayVetoASelection)
{
    parent.veto = true;
    EXPECT_FALSE(tree.SetItemState(b, TVIS_SELECTED, TVIS_SELECTED));
    EXPECT_FALSE(tree.GetItemState(b, TVIS_SELECTED) & TVIS_SELECTED);
    parent.veto = false;
    EXPECT_TRUE(tree.SetItemState(b, TVIS_SELECTED, TVIS_SELECTED));
    EXPECT_TRUE(tree.GetItemState(b, TVIS_SELECTED) & TVIS_SELECTED);
    // Moving the focus does not select.
    EXPECT_TRUE(tree.SetItemState(c, 1, 1));
    EXPECT_EQ(tree.GetItemState(c, 3), 1u);
    EXPECT_TRUE(tree.GetItemState(b, TVIS_SELECTED) & TVIS_SELECTED);
    tree.SetMultiSelect(FALSE);
    EXPECT_EQ(tree.GetSelectedItem(), c);
}

} // namespace
