// The palette and the mouse, on the manual clock: prompts and tooltips after a rest, their
// placement near the screen's edges, palettes never activated, the close box, moves and
// resizes whose screen frames leave no trace.
#include "widgetry_fixture.h"

#include <afxext.h>

#include "test_ids.h"
#include "widgetry/palette_toolbar.h"
#include "widgetry/system_charset.h"
#include "widgetry/tool_tip_wnd.h"

namespace {
constexpr DWORD kPalette = WS_POPUP | WS_CAPTION | WS_SYSMENU;

// Records the status prompts and commands it gets. Its message strings are whole (the
// class library's frame keeps the prompt part only), so that prompt and tip both show.
class PromptFrame : public CFrameWnd {
public:
    void GetMessageString(UINT nID, CString& rMessage) const override { rMessage.LoadString(nID); }
    std::vector<std::pair<WPARAM, CString>> prompts;
    std::vector<UINT> commands;
    afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam)
    {
        prompts.emplace_back(wParam, lParam != 0 ? CString(reinterpret_cast<LPCTSTR>(lParam)) : CString());
        return 0;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        commands.push_back(LOWORD(wParam));
        return CFrameWnd::OnCommand(wParam, lParam);
    }
    void PostNcDestroy() override {}
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PromptFrame, CFrameWnd)
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
END_MESSAGE_MAP()

struct InteractionTest : widgetrytest::WidgetryTest {
    CWinApp app{"Palettes"};
    PromptFrame frame;
    std::unique_ptr<CPaletteToolBar> owned;
    CPaletteToolBar& palette() { return *owned; }
    void SetUp() override
    {
        WidgetryTest::SetUp();
        ASSERT_TRUE(frame.Create(NULL, "Cadre", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400)));
        app.m_pMainWnd = &frame;
        owned = std::make_unique<CPaletteToolBar>(FALSE);
        ASSERT_TRUE(palette().Create(&frame, TRUE, kPalette | WS_THICKFRAME));
        palette().SetCaption("Outils");
        palette().SetColumns(3);
        palette().AddButton(IDB_SQUARE, ID_TOOL_SQUARE);
        palette().AddButton(IDB_SQUARE, ID_TOOL_PLAIN);
        palette().AddButton(IDB_SQUARE, ID_TOOL_THIRD);
        palette().SetWindowPos(NULL, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        frame.SetActiveWindow();
        win32PumpMessages();
    }
    void TearDown() override
    {
        owned.reset();
        app.m_pMainWnd = NULL;
        frame.DestroyWindow();
        WidgetryTest::TearDown();
    }
    CPoint buttonOnScreen(int index)
    {
        CRect r;
        palette().GetItemRect(index, &r);
        CPoint p = centre(r);
        palette().ClientToScreen(&p);
        return p;
    }
    void tick()
    {
        win32AdvanceClock(400);
        win32PumpMessages();
    }
    CToolTipWnd* tip() { return *widgetry::ToolTip(); }
    CRect windowOf(const CWnd& w)
    {
        CRect r;
        w.GetWindowRect(&r);
        return r;
    }
};
} // namespace

TEST_F(InteractionTest, TheFirstTipComesAfterTwoTicks)
{
    ASSERT_NE(tip(), nullptr);
    CPoint square = buttonOnScreen(0);
    win32MouseMove(square.x, square.y);
    win32PumpMessages();
    EXPECT_EQ(*widgetry::WndTipTimer(), palette().m_hWnd);
    frame.prompts.clear();
    tick();
    EXPECT_TRUE(frame.prompts.empty());
    EXPECT_FALSE(tip()->IsWindowVisible());
    tick();
    ASSERT_EQ(frame.prompts.size(), 1u);
    EXPECT_EQ(frame.prompts[0].first, 0u);
    EXPECT_EQ(frame.prompts[0].second, "Dessine un carr\xE9\nCarr\xE9");
    EXPECT_TRUE(tip()->IsWindowVisible());
    EXPECT_EQ(tip()->m_strText, "Carr\xE9");
    // Once a tip showed, the next button's shows at the next tick; a text without line feed
    // is the tip whole.
    CPoint plain = buttonOnScreen(1);
    win32MouseMove(plain.x, plain.y);
    win32PumpMessages();
    tick();
    EXPECT_EQ(frame.prompts.back().second, "Sans bulle");
    EXPECT_EQ(tip()->m_strText, "Sans bulle");
    // Leaving the palette restores the idle prompt and stops the timer.
    win32MouseMove(100, 100);
    win32PumpMessages();
    tick();
    EXPECT_EQ(frame.prompts.back().first, WPARAM(AFX_IDS_IDLEMESSAGE));
    EXPECT_FALSE(tip()->IsWindowVisible());
    EXPECT_EQ(*widgetry::TipTimer(), 0u);
}

TEST_F(InteractionTest, WithoutTooltipsThePromptsStillShow)
{
    palette().SetToolTips(FALSE);
    CPoint square = buttonOnScreen(0);
    win32MouseMove(square.x, square.y);
    win32PumpMessages();
    tick();
    tick();
    ASSERT_FALSE(frame.prompts.empty());
    std::string seen;
    for (const auto& prompt : frame.prompts) seen += std::to_string(prompt.first) + ":" + LPCTSTR(prompt.second) + "|";
    EXPECT_EQ(frame.prompts.back().second, "Dessine un carr\xE9\nCarr\xE9") << seen;
    EXPECT_FALSE(tip()->IsWindowVisible());
}

TEST_F(InteractionTest, TipsStayOnTheScreen)
{
    int screenWidth = ::GetSystemMetrics(SM_CXSCREEN), screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    tip()->Show(100, 100, "avant\nUne bulle");
    CRect shown = windowOf(*tip());
    int w = shown.Width() - 4, h = shown.Height() - 4;
    EXPECT_EQ(shown.TopLeft(), CPoint(98, 117));
    const struct {
        CPoint cursor;
        CPoint topLeft;
    } cases[] = {
        {{screenWidth - w - 3, 100}, {screenWidth - w - 3 - 2, 117}},         // just fits
        {{screenWidth - w - 2, 100}, {screenWidth - w - 2 + 15 - w - 2, 117}},  // moves left
        {{screenWidth - 3, 100}, {screenWidth - w - 5 - 2, 117}},             // at the edge
        {{100, screenHeight - h - 22}, {98, screenHeight - h - 22 + 17}},     // just fits
        {{100, screenHeight - h - 21}, {98, screenHeight - h - 21 - 23 - h + 17}},
    };
    for (const auto& c : cases) {
        tip()->Show(c.cursor.x, c.cursor.y, "Une bulle");
        EXPECT_EQ(windowOf(*tip()).TopLeft(), c.topLeft) << c.cursor.x << "," << c.cursor.y;
    }
    EXPECT_LE(windowOf(*tip()).right, screenWidth);
    tip()->Show(100, 100, "rien apr\xE8s\n");
    EXPECT_EQ(tip()->m_strText, "") << "an empty tip shows nothing more";
}

TEST_F(InteractionTest, APaletteIsNeverActivated)
{
    clickAt(palette(), centre(CRect(3, 17, 27, 39)));
    EXPECT_EQ(::GetActiveWindow(), frame.m_hWnd);
    EXPECT_EQ(palette().SendMessage(WM_NCACTIVATE, TRUE), FALSE);
    EXPECT_EQ(palette().SendMessage(WM_NCACTIVATE, FALSE), TRUE);
}

TEST_F(InteractionTest, TheCloseBoxClosesOnlyWhenReleasedInside)
{
    CPaletteToolBar::SetCloseCommand(0x9001);
    CPoint box(5, 5), outside(40, 40);
    palette().ClientToScreen(&box);
    palette().ClientToScreen(&outside);
    win32MouseDown(Win32MouseButton::Left, box.x, box.y);
    win32PumpMessages();
    EXPECT_TRUE(palette().m_bClosePressed);
    win32MouseMove(outside.x, outside.y);
    win32PumpMessages();
    EXPECT_FALSE(palette().m_bCloseShownPressed);
    win32MouseUp(Win32MouseButton::Left, outside.x, outside.y);
    win32PumpMessages();
    EXPECT_TRUE(palette().IsWindowVisible());
    EXPECT_TRUE(frame.commands.empty());
    win32MouseClick(Win32MouseButton::Left, box.x, box.y);
    win32PumpMessages();
    EXPECT_FALSE(palette().IsWindowVisible());
    EXPECT_EQ(frame.commands, std::vector<UINT>{0x9001});
}

TEST_F(InteractionTest, MovesLeaveNoTraceOfTheirFrame)
{
    widgetrytest::Capture before(frame.m_hWnd, "frame_before_move");
    CRect start = windowOf(palette());
    CPoint grip(40, 8);
    palette().ClientToScreen(&grip);
    win32MouseDown(Win32MouseButton::Left, grip.x, grip.y);
    win32MouseMove(grip.x - 100, grip.y - 60);
    win32MouseMove(grip.x - 120, grip.y - 70);
    win32PumpMessages();
    EXPECT_TRUE(palette().m_bMoving);
    win32MouseUp(Win32MouseButton::Left, grip.x - 120, grip.y - 70);
    win32PumpMessages();
    EXPECT_EQ(windowOf(palette()).TopLeft(), start.TopLeft() - CSize(120, 70));
    EXPECT_EQ(::GetActiveWindow(), frame.m_hWnd);
    palette().ShowWindow(SW_HIDE);
    frame.UpdateWindow();
    widgetrytest::Capture after(frame.m_hWnd, "frame_after_move");
    for (int y = 0; y < 400; y += 3)
        for (int x = 0; x < 600; x += 3) ASSERT_EQ(after.at(x, y), before.at(x, y)) << x << "," << y;
}

TEST_F(InteractionTest, ResizesSnapToWholeButtons)
{
    CRect start = windowOf(palette());
    int frameWidth = ::GetSystemMetrics(SM_CXFRAME);
    CPoint edge(start.right - 1, start.top + 30);
    win32MouseMove(edge.x, edge.y);
    win32PumpMessages();
    EXPECT_EQ(palette().SendMessage(WM_NCHITTEST, 0, MAKELPARAM(edge.x, edge.y)), HTCLIENT);
    EXPECT_EQ(*widgetry::ResizeEdge(), UINT(HTRIGHT));
    win32MouseDown(Win32MouseButton::Left, edge.x, edge.y);
    win32PumpMessages();
    EXPECT_TRUE(palette().m_bResizing);
    // Narrower by half a button: the buttons need two rows, which two columns fill.
    win32MouseMove(edge.x - 12, edge.y);
    win32MouseUp(Win32MouseButton::Left, edge.x - 12, edge.y);
    win32PumpMessages();
    CRect resized = windowOf(palette());
    EXPECT_EQ(resized.left, start.left);
    EXPECT_EQ(resized.Width(), 3 + 2 * 24 + 3 + 2 * frameWidth);
    EXPECT_EQ(resized.Height(), 17 + 2 * 22 + 3 + 2 * ::GetSystemMetrics(SM_CYFRAME));
    EXPECT_EQ(*widgetry::ResizeEdge(), 0u);
    CRect third;
    palette().GetItemRect(2, &third);
    EXPECT_EQ(third.TopLeft(), CPoint(3, 39)) << "the third button moved to the second row";
}

TEST_F(InteractionTest, SnappingEndsWhenNoSizeMeetsTheLimits)
{
    // A slot wider than the screen can never fit the largest tracking size.
    int index = palette().AddSeparator();
    palette().SetButtonInfo(index, 700, TBBS_SEPARATOR, 4 * ::GetSystemMetrics(SM_CXSCREEN));
    palette().LayoutPalette();
    CRect start = windowOf(palette());
    *widgetry::ResizeEdge() = HTRIGHT;
    CPoint inside(10, 30);
    palette().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(inside.x, inside.y));
    palette().SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(inside.x + 50, inside.y));
    palette().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(inside.x + 50, inside.y));
    EXPECT_EQ(windowOf(palette()).Size(), start.Size()) << "the size that passed last is kept";
}

TEST(GlyphCharset, OnlyTheLowByteOfTheLibrarysAnswerCounts)
{
    EXPECT_EQ(widgetry::SystemCharset(), DEFAULT_CHARSET) << "without the library";
    HMODULE glyphs = ::LoadLibrary(WIDGETRY_TEST_GLYPHS);
    ASSERT_NE(glyphs, nullptr);
    EXPECT_EQ(widgetry::SystemCharset(), 0xA2);
    ::FreeLibrary(glyphs);
}
