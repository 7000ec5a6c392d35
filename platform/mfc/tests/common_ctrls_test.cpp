// The common-control wrappers on the real controls: a tree's items, navigation, texts,
// data, check boxes and image list, its notifications through the parent's ON_NOTIFY and
// its own ON_NOTIFY_REFLECT; list view items and columns; image lists drawn and wrapped
// by handle; the up-down, trackbar, progress, tab, tooltip and animation controls.
#include "window_fixture.h"

#include <afxcmn.h>

#include <string>

using mfctest::WindowTest;

namespace {

std::vector<std::string> notes;

// A tree that watches its own expansions (reflected) and lets the parent see them too.
class WatchedTree : public CTreeCtrl {
public:
    afx_msg BOOL OnExpanding(NMHDR* pNMHDR, LRESULT* pResult)
    {
        NMTREEVIEW* tree = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
        notes.push_back("tree expanding " + std::string(GetItemText(tree->itemNew.hItem)));
        *pResult = 0;
        return FALSE; // the parent is told as well
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(WatchedTree, CTreeCtrl)
    ON_NOTIFY_REFLECT_EX(TVN_ITEMEXPANDING, OnExpanding)
END_MESSAGE_MAP()

class Host : public CWnd {
public:
    afx_msg void OnSelChanged(NMHDR* pNMHDR, LRESULT*)
    {
        NMTREEVIEW* tree = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
        notes.push_back("selected " + std::to_string(tree->action));
    }
    afx_msg void OnExpanding(NMHDR*, LRESULT*) { notes.push_back("host expanding"); }
    afx_msg void OnTabChange(NMHDR*, LRESULT*) { notes.push_back("tab changed"); }
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
    {
        if (nSBCode == SB_THUMBPOSITION) notes.push_back("spin " + std::to_string(int(nPos)));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Host, CWnd)
    ON_NOTIFY(TVN_SELCHANGED, 100, OnSelChanged)
    ON_NOTIFY(TVN_ITEMEXPANDING, 100, OnExpanding)
    ON_NOTIFY(TCN_SELCHANGE, 300, OnTabChange)
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

struct CommonCtrls : WindowTest {
    Host host;
    void SetUp() override
    {
        WindowTest::SetUp();
        notes.clear();
        ASSERT_TRUE(
            host.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), NULL, 0));
    }
    void TearDown() override
    {
        host.DestroyWindow();
        WindowTest::TearDown();
    }
    void clickAt(const CWnd& w, CPoint p)
    {
        w.ClientToScreen(&p);
        win32MouseClick(Win32MouseButton::Left, p.x, p.y);
        win32PumpMessages();
    }
};

} // namespace

TEST_F(CommonCtrls, TreeItemsNavigationAndNotifications)
{
    WatchedTree tree;
    ASSERT_TRUE(
        tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_CHECKBOXES, CRect(0, 0, 200, 200), &host, 100));
    HTREEITEM network = tree.InsertItem("Network");
    HTREEITEM master = tree.InsertItem("Master", network);
    HTREEITEM slave = tree.InsertItem("Slave 12", 3, 4, network);
    HTREEITEM sorted = tree.InsertItem("Alpha", network, TVI_SORT);
    EXPECT_EQ(tree.GetCount(), 4u);
    EXPECT_EQ(tree.GetRootItem(), network);
    EXPECT_EQ(tree.GetChildItem(network), sorted);
    EXPECT_EQ(tree.GetNextSiblingItem(sorted), master);
    EXPECT_EQ(tree.GetPrevSiblingItem(slave), master);
    EXPECT_EQ(tree.GetParentItem(slave), network);
    EXPECT_TRUE(tree.ItemHasChildren(network));
    EXPECT_FALSE(tree.ItemHasChildren(slave));
    int image = 0, selected = 0;
    EXPECT_TRUE(tree.GetItemImage(slave, image, selected));
    EXPECT_EQ(image, 3);
    EXPECT_EQ(selected, 4);
    EXPECT_TRUE(tree.SetItemText(master, "Main master"));
    EXPECT_EQ(tree.GetItemText(master), "Main master");
    EXPECT_TRUE(tree.SetItemData(slave, 0xFEDCBA98u));
    EXPECT_EQ(tree.GetItemData(slave), 0xFEDCBA98u);
    EXPECT_FALSE(tree.GetCheck(slave));
    EXPECT_TRUE(tree.SetCheck(slave));
    EXPECT_TRUE(tree.GetCheck(slave));

    // Expanding: the tree's own handler, then the parent's; selection by the mouse.
    EXPECT_TRUE(tree.Expand(network, TVE_EXPAND));
    EXPECT_EQ(notes, (std::vector<std::string>{"tree expanding Network", "host expanding"}));
    notes.clear();
    CRect rect;
    ASSERT_TRUE(tree.GetItemRect(master, &rect, TRUE));
    UINT flags = 0;
    EXPECT_EQ(tree.HitTest(rect.CenterPoint(), &flags), master);
    EXPECT_NE(flags & TVHT_ONITEMLABEL, 0u);
    clickAt(tree, rect.CenterPoint());
    EXPECT_EQ(tree.GetSelectedItem(), master);
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back(), "selected " + std::to_string(TVC_BYMOUSE));
    EXPECT_TRUE(tree.SelectItem(slave));
    EXPECT_EQ(notes.back(), "selected " + std::to_string(TVC_UNKNOWN));

    // A deleted item's handle is refused.
    EXPECT_TRUE(tree.DeleteItem(sorted));
    EXPECT_EQ(tree.GetItemText(sorted), "");
    EXPECT_FALSE(tree.SetItemData(sorted, 1));
    EXPECT_TRUE(tree.DeleteAllItems());
    EXPECT_EQ(tree.GetCount(), 0u);
}

TEST_F(CommonCtrls, ImageListsAreDrawnAndWrappedByHandle)
{
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 2, 2));
    CBitmap strip;
    CClientDC screen(&host);
    ASSERT_TRUE(strip.CreateCompatibleBitmap(&screen, 32, 16));
    {
        CDC memory;
        memory.CreateCompatibleDC(&screen);
        CBitmap* old = memory.SelectObject(&strip);
        memory.FillSolidRect(0, 0, 16, 16, RGB(255, 0, 255)); // the mask colour
        memory.FillSolidRect(4, 4, 8, 8, RGB(0, 128, 255));
        memory.FillSolidRect(16, 0, 16, 16, RGB(255, 255, 1));
        memory.SelectObject(old);
    }
    EXPECT_EQ(images.Add(&strip, RGB(255, 0, 255)), 0);
    EXPECT_EQ(images.GetImageCount(), 2);
    int cx = 0, cy = 0;
    EXPECT_TRUE(images.GetIconSize(&cx, &cy));
    EXPECT_EQ(cx, 16);

    // Drawn transparently where the mask colour was.
    CDC* dc = host.GetDC();
    dc->FillSolidRect(0, 0, 64, 32, RGB(10, 20, 30));
    EXPECT_TRUE(images.Draw(dc, 0, CPoint(0, 0), ILD_TRANSPARENT));
    EXPECT_TRUE(images.Draw(dc, 1, CPoint(20, 0), ILD_NORMAL));
    EXPECT_EQ(dc->GetPixel(1, 1), RGB(10, 20, 30));
    EXPECT_EQ(dc->GetPixel(6, 6), RGB(0, 128, 255));
    EXPECT_EQ(dc->GetPixel(35, 15), RGB(255, 255, 1));
    host.ReleaseDC(dc);

    // The handle maps: the permanent object, a temporary for another list.
    EXPECT_EQ(CImageList::FromHandle(images.m_hImageList), &images);
    HIMAGELIST other = ImageList_Create(8, 8, ILC_COLOR24, 1, 1);
    CImageList* temporary = CImageList::FromHandle(other);
    EXPECT_EQ(temporary->m_hImageList, other);
    EXPECT_EQ(CImageList::FromHandlePermanent(other), nullptr);
    CImageList::DeleteTempMap();
    EXPECT_EQ(ImageList_GetImageCount(other), 0); // the temporary left the list alive
    ImageList_Destroy(other);
    EXPECT_EQ(CImageList::FromHandle(NULL), nullptr);

    // A tree takes the list; Detach leaves the handle to the caller.
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &host, 101));
    tree.SetImageList(&images, TVSIL_NORMAL);
    EXPECT_EQ(tree.GetImageList(TVSIL_NORMAL), &images);
    HIMAGELIST handle = images.Detach();
    EXPECT_EQ(images.m_hImageList, nullptr);
    EXPECT_TRUE(ImageList_Destroy(handle));
}

TEST_F(CommonCtrls, ListViewItemsAndColumns)
{
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &host, 200));
    EXPECT_EQ(list.InsertColumn(0, "Name", LVCFMT_LEFT, 120), 0);
    EXPECT_EQ(list.InsertColumn(1, "Address", LVCFMT_RIGHT, 60, 1), 1);
    EXPECT_EQ(list.GetColumnWidth(1), 60);
    EXPECT_EQ(list.InsertItem(0, "Slave A"), 0);
    EXPECT_EQ(list.InsertItem(1, "Slave B"), 1);
    EXPECT_TRUE(list.SetItemText(1, 1, "31"));
    EXPECT_EQ(list.GetItemText(1, 1), "31");
    EXPECT_EQ(list.GetItemText(0, 0), "Slave A");
    EXPECT_TRUE(list.SetItemData(0, 77));
    EXPECT_EQ(list.GetItemData(0), 77u);
    EXPECT_TRUE(list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED));
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
    EXPECT_EQ(list.GetSelectedCount(), 1u);
    CHeaderCtrl* header = list.GetHeaderCtrl();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetItemCount(), 2);
    CRect item;
    ASSERT_TRUE(list.GetItemRect(0, &item, LVIR_BOUNDS));
    EXPECT_EQ(list.HitTest(item.CenterPoint()), 0);
    EXPECT_TRUE(list.DeleteItem(0));
    EXPECT_EQ(list.GetItemCount(), 1);
}

TEST_F(CommonCtrls, SpinSliderProgressAndTabs)
{
    CEdit buddy;
    ASSERT_TRUE(buddy.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 80, 30), &host, 110));
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT, CRect(0, 0, 16, 20), &host, 111));
    spin.SetBuddy(&buddy);
    EXPECT_EQ(spin.GetBuddy(), &buddy);
    spin.SetRange(1, 31);
    int lower = 0, upper = 0;
    spin.GetRange(lower, upper);
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 31);
    spin.SetPos(30);
    CString text;
    buddy.GetWindowText(text);
    EXPECT_EQ(text, "30");
    spin.SetRange32(-100000, 100000);
    spin.GetRange32(lower, upper);
    EXPECT_EQ(lower, -100000);
    // The up arrow sends the new position to the parent.
    CRect arrows;
    spin.GetClientRect(&arrows);
    clickAt(spin, CPoint(arrows.Width() / 2, 2));
    EXPECT_NE(std::find(notes.begin(), notes.end(), "spin 31"), notes.end());

    CSliderCtrl slider;
    ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE | TBS_AUTOTICKS, CRect(0, 40, 200, 70), &host, 120));
    slider.SetRange(-50, 50, TRUE);
    slider.SetPos(80);
    EXPECT_EQ(slider.GetPos(), 50);
    slider.SetPageSize(25);
    EXPECT_EQ(slider.GetPageSize(), 25);
    slider.SetSelection(-10, 10);
    int from = 0, to = 0;
    slider.GetSelection(from, to);
    EXPECT_EQ(from, -10);
    EXPECT_EQ(to, 10);

    CProgressCtrl progress;
    ASSERT_TRUE(progress.Create(WS_CHILD | WS_VISIBLE, CRect(0, 80, 200, 95), &host, 130));
    progress.SetRange32(0, 1000);
    progress.SetStep(300);
    progress.StepIt();
    EXPECT_EQ(progress.OffsetPos(50), 300);
    EXPECT_EQ(progress.GetPos(), 350);
    progress.GetRange(from, to);
    EXPECT_EQ(to, 1000);

    CTabCtrl tabs;
    ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 100, 300, 200), &host, 300));
    EXPECT_TRUE(tabs.InsertItem(0, "General"));
    EXPECT_TRUE(tabs.InsertItem(1, "Catalogue"));
    EXPECT_EQ(tabs.GetItemCount(), 2);
    CRect second;
    ASSERT_TRUE(tabs.GetItemRect(1, &second));
    clickAt(tabs, second.CenterPoint());
    EXPECT_EQ(tabs.GetCurSel(), 1);
    EXPECT_EQ(notes.back(), "tab changed");
    CRect page(0, 0, 300, 100);
    tabs.AdjustRect(FALSE, &page);
    EXPECT_GT(page.top, 0);
    EXPECT_LT(page.bottom, 100);
}

TEST_F(CommonCtrls, TooltipsAndAnimations)
{
    CToolTipCtrl tips;
    ASSERT_TRUE(tips.Create(&host));
    CRect area(0, 0, 50, 20);
    EXPECT_TRUE(tips.AddTool(&host, "Connects the slave", &area, 7));
    EXPECT_EQ(tips.GetToolCount(), 1);
    CString text;
    tips.GetText(text, &host, 7);
    EXPECT_EQ(text, "Connects the slave");
    tips.UpdateTipText("Disconnects", &host, 7);
    tips.GetText(text, &host, 7);
    EXPECT_EQ(text, "Disconnects");
    tips.DelTool(&host, 7);
    EXPECT_EQ(tips.GetToolCount(), 0);

    CAnimateCtrl clip;
    ASSERT_TRUE(clip.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 32, 32), &host, 400));
    EXPECT_FALSE(clip.Open(9999)); // no such clip
    EXPECT_TRUE(clip.Close());
}

namespace {
class TipHost : public CWnd {
public:
    std::vector<HWND> asked;
    afx_msg BOOL OnTip(UINT, NMHDR* pNMHDR, LRESULT* pResult)
    {
        TOOLTIPTEXT* tip = reinterpret_cast<TOOLTIPTEXT*>(pNMHDR);
        if ((tip->uFlags & TTF_IDISHWND) == 0) return FALSE;
        asked.push_back(reinterpret_cast<HWND>(pNMHDR->idFrom));
        lstrcpyn(tip->szText, "Tip of the control", sizeof tip->szText);
        *pResult = 0;
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(TipHost, CWnd)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXT, 0, 0xFFFF, OnTip)
END_MESSAGE_MAP()
} // namespace

TEST_F(CommonCtrls, EnabledToolTipsAskTheWindowForEachControlsText)
{
    TipHost tipHost;
    ASSERT_TRUE(tipHost.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), NULL, 0));
    CButton first, second;
    ASSERT_TRUE(first.Create("One", WS_CHILD | WS_VISIBLE, CRect(10, 10, 90, 30), &tipHost, 1151));
    ASSERT_TRUE(second.Create("Two", WS_CHILD | WS_VISIBLE, CRect(10, 50, 90, 70), &tipHost, 1152));
    EXPECT_TRUE(tipHost.EnableToolTips());
    EXPECT_NE(tipHost.m_nFlags & WF_TOOLTIPS, 0u);
    EXPECT_TRUE(tipHost.EnableToolTips());  // again: no second tool per control
    CPoint over(50, 60);
    tipHost.ClientToScreen(&over);
    win32MouseMove(over.x, over.y);
    win32PumpMessages();
    win32AdvanceClock(1000);
    win32PumpMessages();
    ASSERT_FALSE(tipHost.asked.empty());
    EXPECT_EQ(tipHost.asked.back(), second.m_hWnd);
    tipHost.DestroyWindow();
}
