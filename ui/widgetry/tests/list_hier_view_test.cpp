// The hierarchy list on screen and under the input driver: rows on pixels (buttons, dotted
// lines, images, highlight modes), keys, type-ahead, clicks on buttons, double clicks, the
// tip over a cut text and the built-in drag and drop.
#include "list_hier_fixture.h"

namespace {

using widgetrytest::clientPixel;
using widgetrytest::Notice;

class HierView : public widgetrytest::HierListTest<> {
protected:
    void SetUp() override
    {
        HierListTest::SetUp();
        list.SetFocus();
    }
    COLORREF at(int x, int y)
    {
        win32PumpMessages();
        list.UpdateWindow();
        return clientPixel(list.m_hWnd, x, y);
    }
    // R { c1, c2 { g } }, S: R and c2 expanded.
    void fill()
    {
        r = list.InsertItem("R", LHI_EXPANDED, -1, -1, -1);
        c1 = list.InsertItem("c1", LHI_LASTCHILD, r, -1, -1);
        c2 = list.InsertItem("c2", LHI_LASTCHILD | LHI_EXPANDED, r, -1, -1);
        g = list.InsertItem("g", LHI_LASTCHILD, c2, -1, -1);
        s = list.InsertItem("S", 0, -1, -1, -1);
    }
    CPoint screen(int x, int y)
    {
        CPoint p(x, y);
        list.ClientToScreen(&p);
        return p;
    }
    int r = -1, c1 = -1, c2 = -1, g = -1, s = -1;
};

TEST_F(HierView, RowsDrawButtonsAndDottedLinesToThePixel)
{
    list.Init(LHS_BUTTONS);
    fill();
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW), window = ::GetSysColor(COLOR_WINDOW),
                   text = ::GetSysColor(COLOR_WINDOWTEXT);
    // Without images: w = h = 10, b = 9, so m = 9, s = 16; a root with a button puts its
    // image at 13; a level-1 item at 29, its line at x = 18; a level-2 item's line at 34.
    // R's button (expanded: a minus) at (2, 6) on its row.
    EXPECT_EQ(at(2, 6), shadow);
    EXPECT_EQ(at(10, 14), shadow);
    EXPECT_EQ(at(3, 7), window);
    for (int x = 4; x <= 8; ++x) EXPECT_EQ(at(x, 10), text) << x;
    EXPECT_EQ(at(6, 8), window); // no vertical bar
    // c2 (line 2) has a child: a button centred on the line x = 18; expanded too.
    EXPECT_EQ(at(14, 40 + 6), shadow);
    // c1 (line 1), not last: a vertical line over the whole row, every second pixel.
    for (int y = 20; y < 40; ++y) EXPECT_EQ(at(18, y), y % 2 == 0 ? shadow : window) << y;
    // Its horizontal arm at y = 30: 9 pixels long, so 5 dots and one more at 18 + 10.
    for (int x = 19; x <= 28; ++x) EXPECT_EQ(at(x, 30), x % 2 == 0 ? shadow : window) << x;
    // g (line 3), the last child of c2: its line runs to the middle of its row only; c2 is
    // the last child of R, so nothing continues at x = 18 on g's row.
    EXPECT_EQ(at(34, 60), shadow);
    EXPECT_EQ(at(34, 68), shadow);
    EXPECT_EQ(at(34, 72), window);
    EXPECT_EQ(at(18, 60), window);
    // S: a root without children has no button column: the text starts at 2 + 2.
    EXPECT_EQ(at(5, 86), window);
    // Collapsing R turns its button into a plus.
    list.Collapse(r, FALSE);
    EXPECT_EQ(at(6, 8), text);
}

TEST_F(HierView, NonLastAncestorsContinueTheirLines)
{
    list.Init(LHS_BUTTONS);
    int root = list.InsertItem("R", LHI_EXPANDED, -1, -1, -1);
    int a = list.InsertItem("a", LHI_LASTCHILD | LHI_EXPANDED, root, -1, -1);
    list.InsertItem("a1", LHI_LASTCHILD, a, -1, -1);
    list.InsertItem("b", LHI_LASTCHILD, root, -1, -1);
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    // a1 (line 2): a is not the last child of R, so R's line (x = 18) runs through its row.
    for (int y = 40; y < 60; y += 2) EXPECT_EQ(at(18, y), shadow) << y;
    EXPECT_EQ(at(34, 40), shadow);
}

TEST_F(HierView, ImagesAreDrawnTransparentlyAndChangeWhenExpanded)
{
    list.Init(0);
    CBitmap closed, open;
    auto paint = [](CBitmap& b, COLORREF c) {
        HDC screen = ::GetDC(NULL);
        b.Attach(::CreateCompatibleBitmap(screen, 10, 10));
        HDC dc = ::CreateCompatibleDC(screen);
        ::ReleaseDC(NULL, screen);
        HGDIOBJ old = ::SelectObject(dc, b.GetSafeHandle());
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) ::SetPixel(dc, x, y, x < 5 ? c : RGB(255, 0, 255));
        ::SelectObject(dc, old);
        ::DeleteDC(dc);
    };
    paint(closed, RGB(200, 0, 0));
    paint(open, RGB(0, 0, 200));
    EXPECT_EQ(list.AddImage(500, &closed, RGB(255, 0, 255)), 0);
    EXPECT_EQ(list.AddImage(501, &open, RGB(255, 0, 255)), 1);
    int root = list.InsertItem("R", 0, -1, 500, 501);
    list.InsertItem("c", LHI_LASTCHILD, root, 500, -1);
    EXPECT_EQ(list.GetItemInfo(LHQ_IMAGE, root), 500);
    EXPECT_EQ(list.GetItemInfo(LHQ_OPENIMAGE, root), 501);
    // Root without button column: image at x = 2, y = 20/2 - 5 = 5; its right half is
    // transparent over the window colour.
    EXPECT_EQ(at(3, 6), RGB(200, 0, 0));
    EXPECT_EQ(at(9, 6), ::GetSysColor(COLOR_WINDOW));
    list.Expand(root, FALSE);
    EXPECT_EQ(at(3, 6), RGB(0, 0, 200));
    EXPECT_EQ(list.SetItemImage(root, 999), 1);
    EXPECT_EQ(list.GetItemInfo(LHQ_IMAGE, root), -1);
}

TEST_F(HierView, HighlightModesCoverTextImageOrRow)
{
    const COLORREF hilite = ::GetSysColor(COLOR_HIGHLIGHT), window = ::GetSysColor(COLOR_WINDOW);
    struct Case { UINT mode; bool imagePart, farRight; };
    const Case cases[] = {{0, false, false}, {LHS_HILITE_ITEM, true, false}, {LHS_HILITE_ROW, true, true}, {0x300, false, false}};
    for (const Case& c : cases) {
        list.Init(c.mode);
        list.InsertItem("Texte", 0, -1, -1, -1);
        list.SetCurLine(0);
        // A root without button: X = 2, text from 4; the item highlight starts at X - 2.
        EXPECT_EQ(at(6, 10), hilite) << c.mode;
        EXPECT_EQ(at(1, 10), c.imagePart ? hilite : window) << c.mode;
        EXPECT_EQ(at(190, 10), c.farRight ? hilite : window) << c.mode;
    }
}

TEST_F(HierView, KeysToggleCollapseAndExpandTheCurrentItem)
{
    list.Init(LHS_BUTTONS);
    fill();
    list.SetCurLine(0);
    parent.notices.clear();
    win32KeyPress(VK_SUBTRACT);
    win32PumpMessages();
    EXPECT_EQ(lines(), "R S");
    win32KeyPress(VK_ADD);
    win32PumpMessages();
    EXPECT_EQ(lines(), "R c1 c2 S");
    win32KeyPress(VK_SPACE);
    win32PumpMessages();
    EXPECT_EQ(lines(), "R S");
    win32KeyPress(VK_DOWN); // any other key is the list box's
    win32PumpMessages();
    EXPECT_EQ(list.GetCurSel(), 1);
    const std::vector<Notice> expected = {{"collapse", WPARAM(r), 0}, {"expand", WPARAM(r), 0}, {"collapse", WPARAM(r), 0},
                                          {"selchange", 77, 0}};
    EXPECT_EQ(parent.notices, expected);
}

TEST_F(HierView, TypeAheadWrapsAndSkipsTheKeys)
{
    list.Init(LHS_BUTTONS);
    for (const char* t : {"kilo", "alpha", "mike", "bravo", "avion"}) list.InsertItem(t, 0, -1, -1, -1);
    list.SetCurLine(2);
    win32TypeText("a");
    win32PumpMessages();
    EXPECT_EQ(list.GetCurSel(), 4);
    win32TypeText("A");
    win32PumpMessages();
    EXPECT_EQ(list.GetCurSel(), 1); // wrapped to the start
    win32TypeText("km ");          // the codes of VK_ADD, VK_SUBTRACT and the space
    win32PumpMessages();
    EXPECT_EQ(list.GetCurSel(), 1);
    win32TypeText("z");
    win32PumpMessages();
    EXPECT_EQ(list.GetCurSel(), 1);
}

TEST_F(HierView, ButtonClicksToggleAndKeepTheCurrentItem)
{
    list.Init(LHS_BUTTONS);
    fill();
    list.SetCurLine(4); // S
    at(0, 0);           // drawn: the buttons' places are known
    clickAt(list, CPoint(6, 10));
    EXPECT_EQ(lines(), "R S");
    EXPECT_EQ(list.GetCurSel(), 1); // still S, now on line 1
    at(0, 0);
    clickAt(list, CPoint(6, 10));
    EXPECT_EQ(lines(), "R c1 c2 S");
    EXPECT_EQ(list.GetCurSel(), 3);
    // A click beside the button selects as usual.
    clickAt(list, CPoint(60, 30));
    EXPECT_EQ(list.GetCurSel(), 1);
}

TEST_F(HierView, DoubleClicksToggleUnlessSwitchedOff)
{
    for (UINT style : {0u, UINT(LHS_NODBLCLK)}) {
        list.Init(style);
        fill();
        at(0, 0);
        CPoint p = screen(40, 10);
        win32MouseClick(Win32MouseButton::Left, p.x, p.y);
        win32MouseClick(Win32MouseButton::Left, p.x, p.y);
        win32PumpMessages();
        EXPECT_EQ(lines(), style ? "R c1 c2 g S" : "R S") << style;
        // Below the last line nothing happens.
        p = screen(40, 190);
        win32MouseClick(Win32MouseButton::Left, p.x, p.y);
        win32MouseClick(Win32MouseButton::Left, p.x, p.y);
        win32PumpMessages();
        EXPECT_EQ(lines(), style ? "R c1 c2 g S" : "R S") << style;
    }
}

TEST_F(HierView, TipShowsTheWholeCutTextOverIt)
{
    list.Init(0);
    list.InsertItem("court", 0, -1, -1, -1);
    list.InsertItem("un texte bien trop long pour tenir dans la largeur de la liste", 0, -1, -1, -1);
    at(0, 0);
    HWND tipWindow = static_cast<CWnd*>(list.m_pItems->GetAt(0))->m_hWnd; // the tip lives in slot 0
    ASSERT_NE(tipWindow, (HWND)NULL);
    EXPECT_EQ(::GetWindow(tipWindow, GW_OWNER), parent.m_hWnd); // owned through the list's frame
    CPoint p = screen(20, 10); // over the short text
    win32MouseMove(p.x, p.y);
    win32PumpMessages();
    EXPECT_FALSE(::IsWindowVisible(tipWindow));
    p = screen(20, 30); // over the long one
    win32MouseMove(p.x, p.y);
    win32PumpMessages();
    EXPECT_TRUE(::IsWindowVisible(tipWindow));
    HierItem* item = list.ItemAt(1);
    CRect expected(item->textRect);
    expected.InflateRect(0, 1);
    list.ClientToScreen(&expected);
    CRect placed;
    ::GetWindowRect(tipWindow, &placed);
    EXPECT_EQ(placed.TopLeft(), expected.TopLeft());
    EXPECT_EQ(placed.Width(), expected.Width() + 1);
    EXPECT_EQ(placed.Height(), expected.Height());
    // Leaving the text hides it.
    p = screen(20, 100);
    win32MouseMove(p.x, p.y);
    win32PumpMessages();
    EXPECT_FALSE(::IsWindowVisible(tipWindow));
}

TEST_F(HierView, DragAndDropAsksTheParent)
{
    list.Init(0);
    fill();
    list.SetDragCursors(1, NULL, NULL, NULL);
    // The shared cursors come from the library's own resources.
    EXPECT_NE(CListHier::s_hCopyCursor, (HCURSOR)NULL);
    EXPECT_NE(CListHier::s_hMoveCursor, (HCURSOR)NULL);
    EXPECT_NE(CListHier::s_hForbiddenCursor, (HCURSOR)NULL);
    at(0, 0);
    struct Case { int from, to; bool control; LRESULT answer; std::vector<Notice> notices; int current; };
    const Case cases[] = {
        // Move of c1 onto S, allowed and done.
        {1, 4, false, 1, {{"notify", LHN_CANMOVE, MAKELPARAM(1, 4)}, {"notify", LHN_CANMOVE, MAKELPARAM(1, 4)},
                          {"notify", LHN_MOVE, MAKELPARAM(1, 4)}}, 1},
        // Refused (asked again at each move, as no target holds): the source line becomes
        // current again.
        {1, 4, false, 0, {{"notify", LHN_CANMOVE, MAKELPARAM(1, 4)}, {"notify", LHN_CANMOVE, MAKELPARAM(1, 4)}}, 1},
        // Onto a descendant without Ctrl: refused without asking.
        {0, 3, false, 1, {}, 0},
        // With Ctrl the parent is asked for a copy.
        {0, 3, true, 1, {{"notify", LHN_CANCOPY, MAKELPARAM(0, 3)}, {"notify", LHN_CANCOPY, MAKELPARAM(0, 3)},
                         {"notify", LHN_COPY, MAKELPARAM(0, 3)}}, 1},
    };
    for (const Case& c : cases) {
        parent.notices.clear();
        parent.answer = [&](WPARAM, LPARAM) { return c.answer; };
        list.SetCurLine(2);
        if (c.control) win32KeyDown(VK_CONTROL);
        CPoint a = screen(40, 20 * c.from + 10), b = screen(40, 20 * c.to + 10);
        win32MouseDown(Win32MouseButton::Left, a.x, a.y);
        win32MouseMove(b.x, b.y - 2);
        win32MouseMove(b.x, b.y);
        win32MouseUp(Win32MouseButton::Left, b.x, b.y);
        if (c.control) win32KeyUp(VK_CONTROL);
        win32PumpMessages();
        std::vector<Notice> asked;
        for (const Notice& n : parent.notices)
            if (n.what != "selchange") asked.push_back(n);
        EXPECT_EQ(asked, c.notices) << c.from << "->" << c.to;
        win32AdvanceClock(2000); // the next press is no double click
        if (c.answer == 0 || c.notices.empty()) {
            EXPECT_EQ(list.GetCurSel(), c.from);
        }
        EXPECT_FALSE(list.m_bDragging);
    }
}

} // namespace
