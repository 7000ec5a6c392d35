// Control bars in a frame: the layout around the view, tool-bar buttons from a toolbar
// resource in the button colours, their update from the frame's handlers, clicks, tips
// and fly-by prompts, the status bar's indicators and message pane, the View menu's
// commands, the classic self-drawn bars and a dialog bar.
#include "window_fixture.h"

#include <afxext.h>

#include <cairo.h>

#include <memory>
#include <string>

#include "bar_ids.h"
#include "window_capture.h"

using mfctest::WindowTest;

namespace {

BOOL WINAPI barsEntry(HINSTANCE, DWORD, LPVOID) { return TRUE; }

std::vector<UINT> commands;
BOOL redEnabled = FALSE;

class BarFrame : public CFrameWnd {
public:
    afx_msg void OnSquare() { commands.push_back(ID_BAR_SQUARE); }
    afx_msg void OnRed() { commands.push_back(ID_BAR_RED); }
    afx_msg void OnUpdateRed(CCmdUI* pCmdUI) { pCmdUI->Enable(redEnabled); }
    afx_msg void OnUpdateFrame(CCmdUI* pCmdUI)
    {
        pCmdUI->Enable(TRUE);
        pCmdUI->SetCheck(1);
    }
    afx_msg void OnUpdateLink(CCmdUI* pCmdUI) { pCmdUI->SetText("Online"); }
    void PostNcDestroy() override {}
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BarFrame, CFrameWnd)
    ON_COMMAND(ID_BAR_SQUARE, OnSquare)
    ON_COMMAND(ID_BAR_RED, OnRed)
    ON_UPDATE_COMMAND_UI(ID_BAR_RED, OnUpdateRed)
    ON_UPDATE_COMMAND_UI(ID_BAR_FRAME, OnUpdateFrame)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_LINK, OnUpdateLink)
END_MESSAGE_MAP()

const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_LINK, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

// The button colours are changed for the tests, so that mapped pictures show it.
const INT kButtonColours[] = {COLOR_BTNFACE, COLOR_BTNTEXT, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT};
const COLORREF kTestColours[] = {RGB(200, 210, 220), RGB(0, 0, 96), RGB(100, 100, 120), RGB(250, 250, 240)};

struct Bars : WindowTest {
    BarFrame frame;
    CWnd view;
    COLORREF saved[4] = {};
    void SetUp() override
    {
        WindowTest::SetUp();
        // The test program's strings are found as a library's are.
        static HINSTANCE instance = win32RegisterModule((const void*)&barsEntry, barsEntry, nullptr, 0);
        AfxWinInit(instance, NULL, (LPTSTR)"", SW_SHOW);
        for (int i = 0; i < 4; ++i) saved[i] = ::GetSysColor(kButtonColours[i]);
        ::SetSysColors(4, kButtonColours, kTestColours);
        commands.clear();
        redEnabled = FALSE;
        ASSERT_TRUE(frame.Create(NULL, "Bars", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300)));
        ASSERT_TRUE(view.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), &frame,
                                  AFX_IDW_PANE_FIRST));
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        ::SetSysColors(4, kButtonColours, saved);
        WindowTest::TearDown();
    }
    void idle() { frame.SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE); }
    CRect placeIn(const CWnd& child) const
    {
        CRect r;
        child.GetWindowRect(&r);
        frame.ScreenToClient(&r);
        return r;
    }
    void clickAt(const CWnd& w, CPoint p)
    {
        w.ClientToScreen(&p);
        win32MouseClick(Win32MouseButton::Left, p.x, p.y);
        win32PumpMessages();
    }
    CPoint centre(const RECT& r) { return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); }
    // A rectangle of a child's client area in the frame's capture (its window's pixels).
    CRect inCapture(const CWnd& child, CRect r) const
    {
        child.MapWindowPoints(const_cast<BarFrame*>(&frame), &r);
        CPoint client;
        ::ClientToScreen(frame.m_hWnd, &client);
        CRect window;
        frame.GetWindowRect(&window);
        r.OffsetRect(client.x - window.left, client.y - window.top);
        return r;
    }
};

} // namespace

TEST_F(Bars, ToolAndStatusBarsTakeTheirEdgesAndTheViewTheRest)
{
    CToolBar tools;
    CStatusBar status;
    ASSERT_TRUE(tools.Create(&frame));
    ASSERT_TRUE(tools.LoadToolBar(IDR_BARS));
    ASSERT_TRUE(status.Create(&frame));
    ASSERT_TRUE(status.SetIndicators(indicators, 5));
    frame.RecalcLayout();

    CRect client;
    frame.GetClientRect(&client);
    CRect top = placeIn(tools), bottom = placeIn(status), rest = placeIn(view);
    EXPECT_EQ(top.TopLeft(), CPoint(0, 0));
    EXPECT_EQ(top.Width(), client.Width());
    EXPECT_EQ(top.Height(), 22 + 4);  // the resource's 16x15 images make 23x22 buttons
    EXPECT_EQ(bottom.bottom, client.bottom);
    EXPECT_EQ(bottom.Width(), client.Width());
    EXPECT_EQ(rest, CRect(0, top.bottom, client.right, bottom.top));

    // Four items, the third a separator; commands find their buttons.
    EXPECT_EQ(tools.CommandToIndex(ID_BAR_FRAME), 3);
    EXPECT_EQ(tools.GetItemID(2), UINT(ID_SEPARATOR));
    EXPECT_EQ(tools.CommandToIndex(0x1234), -1);
    UINT id, style;
    int image;
    tools.GetButtonInfo(3, id, style, image);
    EXPECT_EQ(id, UINT(ID_BAR_FRAME));
    EXPECT_EQ(image, 2);
    EXPECT_EQ(style, UINT(TBBS_BUTTON));

    // A hidden bar gives its room back.
    frame.SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    EXPECT_FALSE(tools.IsWindowVisible());
    EXPECT_EQ(placeIn(view).top, 0);
    frame.SendMessage(WM_COMMAND, ID_VIEW_STATUS_BAR);
    EXPECT_EQ(placeIn(view), client);
    frame.SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    EXPECT_EQ(placeIn(view).top, top.bottom);
}

TEST_F(Bars, ButtonsFollowTheUpdateHandlersAndSendTheirCommands)
{
    CToolBar tools;
    ASSERT_TRUE(tools.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY));
    ASSERT_TRUE(tools.LoadToolBar(IDR_BARS));
    frame.RecalcLayout();
    idle();
    // Handled: enabled; disabled by its handler; enabled and checked by its handler.
    EXPECT_EQ(tools.GetButtonStyle(0) & TBBS_DISABLED, 0u);
    EXPECT_NE(tools.GetButtonStyle(1) & TBBS_DISABLED, 0u);
    EXPECT_EQ(tools.GetButtonStyle(3) & (TBBS_DISABLED | TBBS_CHECKED | TBBS_CHECKBOX),
              UINT(TBBS_CHECKED | TBBS_CHECKBOX));

    CRect square, red;
    tools.GetItemRect(0, &square);
    tools.GetItemRect(1, &red);
    clickAt(tools, centre(red));
    clickAt(tools, centre(square));
    redEnabled = TRUE;
    idle();
    EXPECT_EQ(tools.GetButtonStyle(1) & TBBS_DISABLED, 0u);
    clickAt(tools, centre(red));
    EXPECT_EQ(commands, (std::vector<UINT>{ID_BAR_SQUARE, ID_BAR_RED}));

    // The tip is the part of the string after the line feed; without one, the whole.
    TOOLTIPTEXT tip = {};
    tip.hdr.hwndFrom = tools.m_hWnd;
    tip.hdr.idFrom = ID_BAR_SQUARE;
    tip.hdr.code = TTN_NEEDTEXT;
    frame.SendMessage(WM_NOTIFY, ID_BAR_SQUARE, LPARAM(&tip));
    EXPECT_STREQ(tip.szText, "Square");
    tip.hdr.idFrom = ID_BAR_FRAME;
    frame.SendMessage(WM_NOTIFY, ID_BAR_FRAME, LPARAM(&tip));
    EXPECT_STREQ(tip.szText, "Frames the plan");
}

TEST_F(Bars, TheStripIsDrawnInTheButtonColours)
{
    CToolBar tools;
    ASSERT_TRUE(tools.Create(&frame));
    ASSERT_TRUE(tools.LoadToolBar(IDR_BARS));
    frame.RecalcLayout();
    idle();
    frame.UpdateWindow();
    Capture image(frame.m_hWnd, "toolbar_strip");
    CRect square, red;
    tools.GetItemRect(0, &square);
    tools.GetItemRect(1, &red);
    tools.MapWindowPoints(&frame, &square);
    tools.MapWindowPoints(&frame, &red);
    CPoint client;
    ::ClientToScreen(frame.m_hWnd, &client);
    CRect window;
    frame.GetWindowRect(&window);
    CPoint offset(client.x - window.left, client.y - window.top);
    square.OffsetRect(offset);
    red.OffsetRect(offset);
    // The image's black square is in the button-text colour, its grey is the face.
    EXPECT_GE(image.count(square, ::GetSysColor(COLOR_BTNTEXT)), 36);
    EXPECT_EQ(image.count(red, RGB(255, 0, 0)), 0);  // disabled: embossed, no red left
    EXPECT_GT(image.count(red, ::GetSysColor(COLOR_BTNSHADOW)), 100);
}

TEST_F(Bars, ASeparatorHoldsAChildControl)
{
    CToolBar tools;
    ASSERT_TRUE(tools.Create(&frame));
    ASSERT_TRUE(tools.LoadToolBar(IDR_BARS));
    tools.SetButtonInfo(2, 0x9000, TBBS_SEPARATOR, 120);
    CRect slot;
    tools.GetItemRect(2, &slot);
    EXPECT_EQ(slot.Width(), 120);
    CRect after;
    tools.GetItemRect(3, &after);
    EXPECT_EQ(after.left, slot.right);
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, slot, &tools, 0x9000));
    UINT id, style;
    int width;
    tools.GetButtonInfo(2, id, style, width);
    EXPECT_EQ(id, 0x9000u);
    EXPECT_EQ(width, 120);
}

TEST_F(Bars, StatusBarShowsIndicatorsPromptsAndTheIdleText)
{
    CStatusBar status;
    ASSERT_TRUE(status.Create(&frame));
    ASSERT_TRUE(status.SetIndicators(indicators, 5));
    frame.RecalcLayout();
    // The first separator stretches; the library's own texts stand in for the keys.
    EXPECT_EQ(status.GetPaneStyle(0), UINT(SBPS_STRETCH | SBPS_NOBORDERS));
    EXPECT_EQ(status.GetPaneText(2), "CAP");
    EXPECT_EQ(status.CommandToIndex(ID_INDICATOR_SCRL), 4);
    // The message pane keeps its quarter of the screen: in a narrow frame the last
    // indicators fall off the right end, in a wide one they end inside it.
    frame.MoveWindow(0, 0, 800, 300);
    CRect message, link, last, client;
    status.GetItemRect(0, &message);
    status.GetItemRect(1, &link);
    status.GetItemRect(4, &last);
    status.GetClientRect(&client);
    EXPECT_GT(message.Width(), link.Width());
    EXPECT_LE(last.right, client.right);

    // Idle update: the handler's text; keys toggled off hide their indicators.
    bool capsOn = (::GetKeyState(VK_CAPITAL) & 1) != 0;
    idle();
    EXPECT_EQ(status.GetPaneText(1), "Online");
    EXPECT_EQ((status.GetPaneStyle(2) & SBPS_DISABLED) != 0, !capsOn);
    win32KeyPress(VK_CAPITAL);
    win32PumpMessages();
    idle();
    EXPECT_EQ((status.GetPaneStyle(2) & SBPS_DISABLED) != 0, capsOn);
    win32KeyPress(VK_CAPITAL);
    win32PumpMessages();

    // Prompts arrive in the message pane (up to the line feed), the idle text after.
    frame.SetMessageText(ID_BAR_SQUARE);
    EXPECT_EQ(status.GetPaneText(0), "Draws a square");
    CString text;
    status.GetWindowText(text);
    EXPECT_EQ(text, "Draws a square");
    frame.SetMessageText(AFX_IDS_IDLEMESSAGE);
    EXPECT_EQ(status.GetPaneText(0), "Ready");
    // A pane's width and style can change.
    status.SetPaneInfo(1, ID_INDICATOR_LINK, SBPS_POPOUT, 200);
    status.GetItemRect(1, &link);
    EXPECT_EQ(link.Width(), 206);
    EXPECT_FALSE(status.SetPaneText(9, "none"));
}

TEST_F(Bars, FlyByHelpFollowsTheMouseOverTheButtons)
{
    CToolBar tools;
    CStatusBar status;
    ASSERT_TRUE(tools.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_FLYBY));
    ASSERT_TRUE(tools.LoadToolBar(IDR_BARS));
    ASSERT_TRUE(status.Create(&frame));
    ASSERT_TRUE(status.SetIndicators(indicators, 1));
    frame.RecalcLayout();
    CRect square;
    tools.GetItemRect(0, &square);
    CPoint inside = centre(square);
    MSG msg = {tools.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(inside.x, inside.y), 0, {0, 0}};
    CPoint screen = inside;
    tools.ClientToScreen(&screen);
    win32MouseMove(screen.x, screen.y);
    win32PumpMessages();
    CWnd::WalkPreTranslateTree(frame.m_hWnd, &msg);
    EXPECT_EQ(status.GetPaneText(0), "Draws a square");
    // The mouse leaves the bar: the check timer brings the idle text back.
    win32MouseMove(screen.x, screen.y + 150);
    win32AdvanceClock(250);
    win32PumpMessages();
    EXPECT_EQ(status.GetPaneText(0), "Ready");
}

TEST_F(Bars, ViewMenuCommandsAreCheckedWhileTheirBarShows)
{
    CStatusBar status;
    ASSERT_TRUE(status.Create(&frame));
    CCmdUI state;
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, ID_VIEW_STATUS_BAR, "&Status Bar");
    menu.AppendMenu(MF_STRING, ID_VIEW_TOOLBAR, "&Toolbar");
    state.m_pMenu = &menu;
    state.m_nIndexMax = 2;
    state.m_nID = ID_VIEW_STATUS_BAR;
    state.DoUpdate(&frame, TRUE);
    EXPECT_EQ(menu.GetMenuState(0, MF_BYPOSITION) & MF_CHECKED, UINT(MF_CHECKED));
    frame.ShowControlBar(&status, FALSE, TRUE);
    EXPECT_TRUE(status.IsWindowVisible());  // delayed until the idle time
    idle();
    EXPECT_FALSE(status.IsWindowVisible());
    state.DoUpdate(&frame, TRUE);
    EXPECT_EQ(menu.GetMenuState(0, MF_BYPOSITION) & MF_CHECKED, 0u);
    // No tool bar: the item is not checked, and the command does nothing.
    state.m_nIndex = 1;
    state.m_nID = ID_VIEW_TOOLBAR;
    state.DoUpdate(&frame, TRUE);
    EXPECT_EQ(menu.GetMenuState(1, MF_BYPOSITION) & MF_CHECKED, 0u);
    frame.SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    EXPECT_FALSE(status.IsWindowVisible());
}

// The bars' visibility outlives the frame through the profile: a tool bar hidden from the
// View menu stays hidden in the next frame, whose view takes its room; without a saved
// state, or with a damaged one, the bars keep the state they were made with.
TEST_F(Bars, BarVisibilityIsKeptInTheProfileForTheNextFrame)
{
    CWinApp app("BarsProfile");
    struct Furnished {
        BarFrame frame;
        CWnd view;
        CToolBar tools;
        CStatusBar status;
        bool make()
        {
            return frame.Create(NULL, "Next", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300)) &&
                   view.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), &frame,
                                 AFX_IDW_PANE_FIRST) &&
                   tools.Create(&frame) && tools.LoadToolBar(IDR_BARS) && status.Create(&frame) &&
                   status.SetIndicators(indicators, 5);
        }
        ~Furnished()
        {
            if (frame.m_hWnd != NULL) frame.DestroyWindow();
        }
    };
    auto shown = [](const Furnished& f) {
        return std::make_pair(f.tools.IsWindowVisible() != FALSE, f.status.IsWindowVisible() != FALSE);
    };
    {
        // Nothing saved yet: both bars show as made.
        Furnished first;
        ASSERT_TRUE(first.make());
        first.frame.LoadBarState("Layout");
        EXPECT_EQ(shown(first), std::make_pair(true, true));
        first.frame.SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
        first.frame.SaveBarState("Layout");
    }
    EXPECT_EQ(app.GetProfileInt("Layout-Summary", "Bars", -1), 2u);
    {
        Furnished next;
        ASSERT_TRUE(next.make());
        next.frame.RecalcLayout();
        next.frame.LoadBarState("Layout");
        EXPECT_EQ(shown(next), std::make_pair(false, true));
        CRect view;
        next.view.GetWindowRect(&view);
        next.frame.ScreenToClient(&view);
        EXPECT_EQ(view.top, 0) << "the view takes the hidden bar's room";
        // Shown again from the menu, and so saved.
        next.frame.SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
        next.frame.SaveBarState("Layout");
    }
    {
        Furnished again;
        ASSERT_TRUE(again.make());
        again.frame.LoadBarState("Layout");
        EXPECT_EQ(shown(again), std::make_pair(true, true));
    }
    // Damaged states: a count beyond any frame's bars, a bar the frame does not have.
    const struct {
        const char* what;
        const char* bars;
        const char* id;
    } damaged[] = {{"count too large", "4000000000", "59392"}, {"negative count", "-1", "59392"},
                   {"unknown bar", "1", "4660"}, {"id beyond a word", "1", "124928"}};
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.what);
        app.WriteProfileString("Damaged-Summary", "Bars", d.bars);
        app.WriteProfileString("Damaged-Bar0", "BarID", d.id);
        app.WriteProfileInt("Damaged-Bar0", "Visible", 0);
        Furnished f;
        ASSERT_TRUE(f.make());
        f.frame.LoadBarState("Damaged");
        EXPECT_EQ(shown(f), std::make_pair(true, true));
    }
}

TEST_F(Bars, TheClassicBarsDrawThemselves)
{
    COldToolBar tools;
    COldStatusBar status;
    ASSERT_TRUE(tools.Create(&frame));
    ASSERT_TRUE(tools.LoadBitmap(IDR_BARS));
    const UINT buttons[] = {ID_BAR_SQUARE, ID_SEPARATOR, ID_BAR_RED, ID_BAR_FRAME};
    ASSERT_TRUE(tools.SetButtons(buttons, 4));
    ASSERT_TRUE(status.Create(&frame));
    ASSERT_TRUE(status.SetIndicators(indicators, 3));
    frame.RecalcLayout();
    redEnabled = TRUE;
    idle();

    // 24x22 buttons from the inside left, the separator the gap plus 2.
    CRect first, red;
    tools.GetItemRect(0, &first);
    tools.GetItemRect(2, &red);
    EXPECT_EQ(first, CRect(6, 2, 30, 24));
    EXPECT_EQ(red.left, 30 + 8);
    EXPECT_EQ(placeIn(tools).Height(), 26);
    EXPECT_NE(tools.GetButtonStyle(3) & TBBS_CHECKED, 0u);

    // A click sends the command to the owner; a press released elsewhere does not.
    clickAt(tools, centre(red));
    CPoint down = centre(first), up(down.x + 100, down.y);
    tools.ClientToScreen(&down);
    tools.ClientToScreen(&up);
    win32MouseDown(Win32MouseButton::Left, down.x, down.y);
    win32PumpMessages();
    EXPECT_NE(tools.GetButtonStyle(0) & TBBS_PRESSED, 0u);
    win32MouseMove(up.x, up.y);
    win32MouseUp(Win32MouseButton::Left, up.x, up.y);
    win32PumpMessages();
    EXPECT_EQ(commands, std::vector<UINT>{ID_BAR_RED});
    EXPECT_EQ(tools.GetButtonStyle(0) & TBBS_PRESSED, 0u);

    frame.SetMessageText("Hello");
    frame.UpdateWindow();
    Capture image(frame.m_hWnd, "classic_bars");
    CPoint client;
    ::ClientToScreen(frame.m_hWnd, &client);
    CRect window;
    frame.GetWindowRect(&window);
    CPoint offset(client.x - window.left, client.y - window.top);
    CRect square = first;
    tools.MapWindowPoints(&frame, &square);
    square.OffsetRect(offset);
    EXPECT_GE(image.count(square, ::GetSysColor(COLOR_BTNTEXT)), 36);
    CRect text;
    status.GetItemRect(0, &text);
    status.MapWindowPoints(&frame, &text);
    text.OffsetRect(offset);
    text.DeflateRect(3, 3);
    EXPECT_GT(text.Width() * text.Height() - image.count(text, ::GetSysColor(COLOR_BTNFACE)), 30);
    EXPECT_EQ(status.GetPaneText(1), "Online");

    // The status bar control's queries read the panes as they show: a disabled indicator
    // (its key off) reads empty, and so does a pane beyond the last.
    status.SetPaneStyle(2, status.GetPaneStyle(2) | SBPS_DISABLED);
    auto shown = [&](int i) {
        char text[64] = "unchanged";
        const LRESULT n = status.SendMessage(SB_GETTEXTA, WPARAM(i), reinterpret_cast<LPARAM>(text));
        EXPECT_EQ(LOWORD(status.SendMessage(SB_GETTEXTLENGTHA, WPARAM(i), 0)), n);
        return std::string(text);
    };
    int edges[3] = {};
    EXPECT_EQ(status.SendMessage(SB_GETPARTS, 3, reinterpret_cast<LPARAM>(edges)), 3);
    EXPECT_TRUE(edges[0] < edges[1] && edges[1] < edges[2]);
    EXPECT_EQ(shown(0), "Hello");
    EXPECT_EQ(shown(1), "Online");
    EXPECT_EQ(shown(2), "");
    EXPECT_EQ(shown(7), "");
}

// A program that makes its tool bar after its frame, then shows the frame and opens a
// modal dialog before any idle time: the bar has its place when the frame is first seen.
TEST_F(Bars, ABarMadeAfterItsFrameHasItsPlaceWhenTheFrameShows)
{
    BarFrame late;
    ASSERT_TRUE(late.Create(NULL, "Late", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300)));
    CWnd pane;
    ASSERT_TRUE(pane.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), &late,
                              AFX_IDW_PANE_FIRST));
    late.RecalcLayout();
    COldToolBar tools;
    ASSERT_TRUE(tools.Create(&late));
    ASSERT_TRUE(tools.LoadBitmap(IDR_BARS));
    const UINT buttons[] = {ID_BAR_SQUARE, ID_BAR_RED};
    ASSERT_TRUE(tools.SetButtons(buttons, 2));
    late.ShowWindow(SW_SHOW);
    CRect bar, view;
    tools.GetWindowRect(&bar);
    pane.GetWindowRect(&view);
    EXPECT_GT(bar.Height(), 20);
    EXPECT_EQ(view.top, bar.bottom) << "the view below the bar, with no idle time between";
    late.DestroyWindow();
}

// A disabled picture is embossed from its ink only: its white (the button highlight once
// mapped) stays the face, so that a page keeps its outline and no grey block shows.
TEST_F(Bars, ADisabledPictureKeepsItsWhiteAsTheFace)
{
    COldToolBar tools;
    ASSERT_TRUE(tools.Create(&frame));
    ASSERT_TRUE(tools.LoadBitmap(IDR_BARS));
    const UINT buttons[] = {ID_BAR_SQUARE, ID_BAR_RED, ID_BAR_FRAME};
    ASSERT_TRUE(tools.SetButtons(buttons, 3));
    frame.RecalcLayout();
    tools.SetButtonStyle(2, TBBS_DISABLED);
    frame.UpdateWindow();
    Capture image(frame.m_hWnd, "disabled_frame_picture");
    CRect item;
    tools.GetItemRect(2, &item);
    item = inCapture(tools, item);
    // The picture's inside, 14 x 13 pixels of white, sits in the button's middle.
    CRect inside(item.CenterPoint().x - 6, item.CenterPoint().y - 5, item.CenterPoint().x + 6, item.CenterPoint().y + 5);
    EXPECT_EQ(image.count(inside, ::GetSysColor(COLOR_BTNSHADOW)), 0) << "no shadow over the white";
    EXPECT_EQ(image.count(inside, ::GetSysColor(COLOR_BTNFACE)), inside.Width() * inside.Height());
    EXPECT_GT(image.count(item, ::GetSysColor(COLOR_BTNHIGHLIGHT)), 20) << "the outline's highlight";
}

// The classic status bar in a frame that can be sized: each indicator shows its whole text
// (the pane is as wide as the text and its margins), the panes reach the size grip at the
// bar's right end, also when the frame is maximised, and the grip sizes the frame.
TEST_F(Bars, TheClassicStatusBarShowsWholeIndicatorsUpToItsSizeGrip)
{
    COldStatusBar status;
    ASSERT_TRUE(status.Create(&frame));
    ASSERT_TRUE(status.SetIndicators(indicators, 5));
    frame.MoveWindow(0, 0, 800, 300); // room for the message pane's quarter of the screen
    idle();
    const COLORREF text = ::GetSysColor(COLOR_BTNTEXT), face = ::GetSysColor(COLOR_BTNFACE);
    // How many pixels "CAP" inks (any shade of its smoothed edges), drawn alone in the
    // bar's font and colours.
    HDC screen = ::GetDC(NULL);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP picture = ::CreateCompatibleBitmap(screen, 100, 40);
    ::ReleaseDC(NULL, screen);
    HGDIOBJ oldPicture = ::SelectObject(memory, picture);
    HGDIOBJ oldFont = ::SelectObject(memory, reinterpret_cast<HFONT>(status.SendMessage(WM_GETFONT)));
    RECT all{0, 0, 100, 40};
    HBRUSH faceBrush = ::CreateSolidBrush(face);
    ::FillRect(memory, &all, faceBrush);
    ::DeleteObject(faceBrush);
    ::SetBkMode(memory, TRANSPARENT);
    ::SetTextColor(memory, text);
    ::TextOut(memory, 10, 10, "CAP", 3);
    int whole = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x) whole += ::GetPixel(memory, x, y) != face;
    ::SelectObject(memory, oldFont);
    ::SelectObject(memory, oldPicture);
    ::DeleteObject(picture);
    ::DeleteDC(memory);
    ASSERT_GT(whole, 10);

    for (bool maximised : {false, true}) {
        if (maximised) frame.ShowWindow(SW_MAXIMIZE);
        frame.RecalcLayout();
        status.Invalidate();
        frame.UpdateWindow();
        const int capsOn = ::GetKeyState(VK_CAPITAL) & 1;
        if (!capsOn) win32KeyPress(VK_CAPITAL), win32PumpMessages();
        idle();
        status.UpdateWindow();
        CRect caps, last, client;
        status.GetItemRect(2, &caps);
        status.GetItemRect(4, &last);
        status.GetClientRect(&client);
        const int grip = ::GetSystemMetrics(SM_CXVSCROLL);
        EXPECT_EQ(last.right, client.right - grip) << "maximised " << maximised << ": the panes reach the grip";
        Capture image(status.m_hWnd, maximised ? "classic_status_maximised" : "classic_status");
        CRect inside = caps;
        inside.DeflateRect(1, 1); // within the pane's sunken edge
        EXPECT_EQ(inside.Width() * inside.Height() - image.count(inside, face), whole)
            << "maximised " << maximised << ": \"CAP\" shows whole";
        CRect ridges(client.right - grip, client.bottom - 13, client.right, client.bottom);
        EXPECT_GE(image.count(ridges, ::GetSysColor(COLOR_BTNHIGHLIGHT)), 24) << "the grip's ridges";
        // The grip answers as the frame's corner while the frame can be sized.
        CPoint corner(client.right - 4, client.bottom - 4);
        status.ClientToScreen(&corner);
        EXPECT_EQ(status.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(corner.x, corner.y)),
                  LRESULT(maximised ? HTCLIENT : HTBOTTOMRIGHT));
        if (!capsOn) win32KeyPress(VK_CAPITAL), win32PumpMessages();
    }
    frame.ShowWindow(SW_RESTORE);
}

// A bar with a layout of its own: the buttons in reverse order, and only the left half of
// each button answering the mouse. The base's press handling, tracking and painting follow
// the overrides.
class ReversedBar : public COldToolBar {
public:
    void GetItemRect(int nIndex, LPRECT lpRect) const override
    {
        ::SetRectEmpty(lpRect);
        if (nIndex < 0 || nIndex >= m_nCount) return;
        CRect inside;
        GetClientRect(&inside);
        CalcInsideRect(inside, TRUE);
        int x = inside.left + (m_nCount - 1 - nIndex) * m_sizeButton.cx;
        ::SetRect(lpRect, x, inside.top, x + m_sizeButton.cx, inside.top + m_sizeButton.cy);
    }
    int HitTest(CPoint point) override
    {
        int hit = COldToolBar::HitTest(point);
        CRect item;
        GetItemRect(hit, &item);
        return hit >= 0 && point.x < item.CenterPoint().x ? hit : -1;
    }
};

TEST_F(Bars, TheClassicBarFollowsALayoutOfItsOwn)
{
    ReversedBar tools;
    ASSERT_TRUE(tools.Create(&frame));
    ASSERT_TRUE(tools.LoadBitmap(IDR_BARS));
    const UINT buttons[] = {ID_BAR_SQUARE, ID_BAR_RED, ID_BAR_FRAME};
    ASSERT_TRUE(tools.SetButtons(buttons, 3));
    frame.RecalcLayout();
    redEnabled = TRUE;
    idle();
    CRect square;
    tools.GetItemRect(0, &square);
    EXPECT_EQ(square.left, 6 + 2 * 24);
    // The leftmost place holds the last button; the square is pressed where it is drawn.
    clickAt(tools, CPoint(square.left + 4, square.top + 8));
    EXPECT_EQ(commands, std::vector<UINT>{ID_BAR_SQUARE});
    CPoint down(square.left + 4, square.top + 8);
    tools.ClientToScreen(&down);
    win32MouseDown(Win32MouseButton::Left, down.x, down.y);
    win32PumpMessages();
    EXPECT_NE(tools.GetButtonStyle(0) & TBBS_PRESSED, 0u);
    // Moving onto the half that the override refuses shows the button up again.
    win32MouseMove(down.x + 16, down.y);
    win32PumpMessages();
    EXPECT_EQ(tools.GetButtonStyle(0) & TBBS_PRESSED, 0u);
    win32MouseUp(Win32MouseButton::Left, down.x + 16, down.y);
    win32PumpMessages();
    EXPECT_EQ(commands, std::vector<UINT>{ID_BAR_SQUARE});
    clickAt(tools, CPoint(square.left + 20, square.top + 8));
    EXPECT_EQ(commands, std::vector<UINT>{ID_BAR_SQUARE}) << "the refused half does not press";

    frame.UpdateWindow();
    Capture image(tools.m_hWnd, "reversed_bar");
    EXPECT_GE(image.count(square, ::GetSysColor(COLOR_BTNTEXT)), 36) << "the square's image is drawn at its place";
}

TEST_F(Bars, ADialogBarUpdatesItsControls)
{
    CDialogBar bar;
    ASSERT_TRUE(bar.Create(&frame, IDD_BAR, CBRS_TOP, AFX_IDW_DIALOGBAR));
    bar.ShowWindow(SW_SHOW);
    frame.RecalcLayout();
    EXPECT_EQ(bar.GetDlgCtrlID(), AFX_IDW_DIALOGBAR);
    EXPECT_EQ(placeIn(view).top, bar.m_sizeDefault.cy);
    CWnd* red = bar.GetDlgItem(ID_BAR_RED);
    ASSERT_NE(red, nullptr);
    idle();
    EXPECT_FALSE(red->IsWindowEnabled());
    redEnabled = TRUE;
    idle();
    EXPECT_TRUE(red->IsWindowEnabled());
    // Its button's command reaches the frame.
    red->SendMessage(BM_CLICK);
    win32PumpMessages();
    EXPECT_EQ(commands, std::vector<UINT>{ID_BAR_RED});
}

TEST_F(Bars, SystemColourBitmapsMapOnlyTheFourButtonColours)
{
    HINSTANCE instance = AfxFindResourceHandle(MAKEINTRESOURCE(IDR_BARS), RT_BITMAP);
    HRSRC resource = ::FindResource(instance, MAKEINTRESOURCE(IDR_BARS), RT_BITMAP);
    ASSERT_NE(resource, nullptr);
    HBITMAP bitmap = AfxLoadSysColorBitmap(instance, resource);
    ASSERT_NE(bitmap, nullptr);
    HDC dc = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    EXPECT_EQ(::GetPixel(dc, 0, 0), ::GetSysColor(COLOR_BTNFACE));     // light grey
    EXPECT_EQ(::GetPixel(dc, 7, 6), ::GetSysColor(COLOR_BTNTEXT));     // black
    EXPECT_EQ(::GetPixel(dc, 20, 5), RGB(255, 0, 0));                    // red stays
    EXPECT_EQ(::GetPixel(dc, 32, 0), ::GetSysColor(COLOR_BTNSHADOW));  // dark grey
    EXPECT_EQ(::GetPixel(dc, 40, 5), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    ::DeleteObject(bitmap);
    EXPECT_EQ(AfxLoadSysColorBitmap(instance, NULL), nullptr);
}
