// The status bar with a bitmap pane: the prompt part of status texts, the pane after the
// indicators, and its picture in the system colours of the time it was loaded.
#include "widgetry_fixture.h"

#include <afxext.h>

#include "test_ids.h"
#include "widgetry/bao_status_bar.h"

using widgetrytest::Capture;

namespace {
const INT kButtonColours[] = {COLOR_BTNTEXT, COLOR_BTNSHADOW, COLOR_BTNFACE, COLOR_BTNHIGHLIGHT};

class StatusFrame : public CFrameWnd {
public:
    void PostNcDestroy() override {}
};

struct StatusBarTest : widgetrytest::WidgetryTest {
    StatusFrame frame;
    CBaoStatusBar bar;
    COLORREF saved[4] = {};
    void SetUp() override
    {
        WidgetryTest::SetUp();
        for (int i = 0; i < 4; ++i) saved[i] = ::GetSysColor(kButtonColours[i]);
        ASSERT_TRUE(frame.Create(NULL, "Statut", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 200)));
        ASSERT_TRUE(bar.Create(&frame));
    }
    void TearDown() override
    {
        bar.DestroyWindow();
        frame.DestroyWindow();
        ::SetSysColors(4, kButtonColours, saved);
        WidgetryTest::TearDown();
    }
    void setColours(COLORREF text, COLORREF shadow, COLORREF face, COLORREF light)
    {
        const COLORREF colours[] = {text, shadow, face, light};
        ::SetSysColors(4, kButtonColours, colours);
    }
    // The four stripes of the picture (10 pixels each), read in the bar's capture.
    std::vector<COLORREF> stripes()
    {
        win32PumpMessages();
        bar.Invalidate();
        bar.UpdateWindow();
        Capture image(frame.m_hWnd, "status_stripes");
        CRect pane, window;
        bar.GetItemRect(bar.m_nBitmapPane, &pane);
        bar.ClientToScreen(&pane);
        frame.GetWindowRect(&window);
        pane.OffsetRect(-window.left, -window.top);
        std::vector<COLORREF> seen;
        for (int i = 0; i < 4; ++i) seen.push_back(image.at(pane.left + 10 * i + 5, pane.top + 3));
        return seen;
    }
};

const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_MODE};
} // namespace

TEST_F(StatusBarTest, TheBitmapPaneFollowsTheIndicators)
{
    EXPECT_STREQ(RUNTIME_CLASS(CBaoStatusBar)->m_lpszClassName, "CBaoStatusBar");
    EXPECT_TRUE(bar.IsKindOf(RUNTIME_CLASS(COldStatusBar)));
    // A picture set before the indicators waits for its pane.
    ASSERT_TRUE(bar.SetBitmap(IDB_STATUS));
    EXPECT_EQ(bar.m_nBitmapPane, 0);
    ASSERT_TRUE(bar.SetIndicators(indicators, 2));
    EXPECT_EQ(bar.m_nBitmapPane, 2);
    EXPECT_EQ(bar.GetCount(), 3);
    UINT nID = 99, nStyle = 0;
    int width = 0;
    bar.GetPaneInfo(2, nID, nStyle, width);
    EXPECT_EQ(nID, 0u);
    EXPECT_EQ(nStyle, UINT(SBPS_NOBORDERS));
    EXPECT_EQ(width, 40);
    EXPECT_FALSE(bar.SetBitmap("NO_SUCH_PICTURE"));
    EXPECT_NE(bar.m_bmpPane.m_hObject, nullptr) << "the previous picture stays";
}

TEST_F(StatusBarTest, StatusTextsShowTheirPromptPart)
{
    ASSERT_TRUE(bar.SetIndicators(indicators, 2));
    const struct {
        const char* sent;
        const char* shown;
    } cases[] = {
        {"Dessine un carr\xE9\nCarr\xE9", "Dessine un carr\xE9"},
        {"Sans bulle", "Sans bulle"},
        {"\nseulement la bulle", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bar.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(c.sent)), 0) << c.sent;
        EXPECT_EQ(bar.GetPaneText(0), c.shown) << c.sent;
    }
}

TEST_F(StatusBarTest, PicturesTakeTheSystemColoursOfTheirLoad)
{
    ASSERT_TRUE(bar.SetIndicators(indicators, 2));
    frame.RecalcLayout();
    const COLORREF first[] = {RGB(0, 0, 96), RGB(100, 100, 120), RGB(200, 210, 220), RGB(250, 250, 240)};
    setColours(first[0], first[1], first[2], first[3]);
    ASSERT_TRUE(bar.SetBitmap(IDB_STATUS));
    EXPECT_EQ(stripes(), std::vector<COLORREF>(first, first + 4));
    // Colours changed afterwards: the loaded picture keeps the old ones, a new load the new.
    const COLORREF second[] = {RGB(255, 0, 1), RGB(1, 2, 3), RGB(254, 253, 252), RGB(128, 0, 255)};
    setColours(second[0], second[1], second[2], second[3]);
    EXPECT_EQ(stripes(), std::vector<COLORREF>(first, first + 4));
    ASSERT_TRUE(bar.SetBitmap(IDB_STATUS));
    EXPECT_EQ(stripes(), std::vector<COLORREF>(second, second + 4));
}

// Before any picture comes, the bitmap pane takes no room: the indicators end at the size
// grip, in a narrow frame and in a wide one.
TEST_F(StatusBarTest, WithoutAPictureTheIndicatorsEndAtTheGrip)
{
    ASSERT_TRUE(bar.SetIndicators(indicators, 2));
    for (int width : {800, 1200}) {
        frame.MoveWindow(0, 0, width, 200);
        frame.RecalcLayout();
        CRect mode, client;
        bar.GetItemRect(1, &mode);
        bar.GetClientRect(&client);
        EXPECT_EQ(mode.right, client.right - ::GetSystemMetrics(SM_CXVSCROLL)) << "frame " << width;
    }
}
