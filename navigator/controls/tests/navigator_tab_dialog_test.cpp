// The navigator's tab dialog: captions wrapped on two lines in both word styles, tabs that
// keep the widths given, fonts copied from the dialog; window places in the settings.
#include "cnavi/navigator_tab_dialog.h"
#include "cnavi/window_place.h"

#include "satellite_fixture.h"

#include <navres_config_ids.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using namespace cnavi;

namespace {

class CaptionWrap : public ::testing::Test {
protected:
    void SetUp() override
    {
        dc.CreateCompatibleDC(nullptr);
        previous = dc.SelectStockObject(ANSI_VAR_FONT);
    }
    void TearDown() override { dc.SelectObject(previous); }
    int widthOf(const char* text) { return dc.GetTextExtent(text).cx; }
    int heightOf(const char* text) { return dc.GetTextExtent(text).cy; }

    CDC dc;
    CGdiObject* previous = nullptr;
};

TEST_F(CaptionWrap, CaptionsThatFitStayAndRaiseTheHeightToOneLine)
{
    int height = 0;
    EXPECT_STREQ(WrapTabCaption(dc, "Relay", 200, height, CaptionWords::JoinedByBlank), "Relay");
    EXPECT_EQ(height, heightOf("Relay"));
    height = 20;
    EXPECT_STREQ(WrapTabCaption(dc, "", 200, height, CaptionWords::BlankBeforeEach), "");
    EXPECT_EQ(height, 20);
}

TEST_F(CaptionWrap, TwoLinesInBothWordStyles)
{
    const char caption[] = "alpha beta gamma";
    const int width = widthOf(caption);  // not narrower than the caption: it wraps
    struct Case {
        CaptionWords words;
        const char* shown;
    };
    const Case cases[] = {{CaptionWords::JoinedByBlank, "alpha beta\ngamma"},
                          {CaptionWords::BlankBeforeEach, " alpha beta\n gamma"}};
    for (const Case& c : cases) {
        int height = 0;
        EXPECT_STREQ(WrapTabCaption(dc, caption, width, height, c.words), c.shown);
        EXPECT_EQ(height, 2 * heightOf(caption));
    }
}

TEST_F(CaptionWrap, OnlyTwoLinesAreShownAndTheSecondIsShortenedToFit)
{
    int height = 0;
    // Three lines that each fit: the second is shown whole.
    const int pair = widthOf("aaaa bbbb") + 1;
    EXPECT_STREQ(WrapTabCaption(dc, "aaaa bbbb cccc dddd eeee ffff", pair, height, CaptionWords::JoinedByBlank),
                 "aaaa bbbb\ncccc dddd");

    // A word wider than the tab alone: an empty first line, the word unshortened.
    EXPECT_STREQ(WrapTabCaption(dc, "Supercalifragilistic", 30, height, CaptionWords::JoinedByBlank),
                 "\nSupercalifragilistic");

    // A middle word wider than the tab between two short ones: shortened, ending in "...".
    const int narrow = widthOf("ab cd") + 2;
    const CString shown = WrapTabCaption(dc, "ab WWWWWWWWWWWWWWWW cd", narrow, height, CaptionWords::JoinedByBlank);
    ASSERT_EQ(shown.Left(3), "ab\n");
    const CString second = shown.Mid(3);
    EXPECT_EQ(second.Right(3), "...");
    EXPECT_LT(widthOf(second), narrow);
    EXPECT_EQ(second.Left(second.GetLength() - 3), CString('W', second.GetLength() - 3));
}

// A tab narrower than "..." itself: the shortening stops at "...".
TEST_F(CaptionWrap, ShorteningEndsAtTheEllipsisWhenEvenItDoesNotFit)
{
    for (CaptionWords words : {CaptionWords::JoinedByBlank, CaptionWords::BlankBeforeEach}) {
        int height = 0;
        EXPECT_STREQ(WrapTabCaption(dc, "alpha beta gamma", 3, height, words), "\n...");
    }
}

class NavigatorTabDialogTest : public SatelliteFixture {};

class PageWindow : public CWnd {
public:
    bool Make(CWnd* parent)
    {
        return CreateEx(0, "STATIC", "", WS_CHILD, CRect(0, 0, 10, 10), parent, 0xFFFF) != FALSE;
    }
};

TEST_F(NavigatorTabDialogTest, TabsKeepTheirWidthsAndBothFontsAreTheDialogs)
{
    CNavigatorTabDialog tabs(IDD_CNAVI_CARACT_PAGE, &owner);
    ASSERT_TRUE(tabs.CreateFromTemplate(&owner));
    PageWindow page;
    ASSERT_TRUE(page.Make(&tabs));
    ASSERT_NE(tabs.AddPage(&page, "A caption far longer than the sixty pixels given", TRUE, TRUE, 60), nullptr);
    tabs.CreateTabFonts();
    EXPECT_EQ(tabs.m_pStrip->Page(0)->m_nLength, 60);

    LOGFONT own = {}, normal = {}, bold = {};
    ASSERT_TRUE(tabs.GetFont()->GetLogFont(&own));
    ASSERT_TRUE(tabs.m_pStrip->m_pNormalFont->GetLogFont(&normal));
    ASSERT_TRUE(tabs.m_pStrip->m_pBoldFont->GetLogFont(&bold));
    for (const LOGFONT* font : {&normal, &bold}) {
        EXPECT_STREQ(font->lfFaceName, own.lfFaceName);
        EXPECT_EQ(font->lfHeight, own.lfHeight);
        EXPECT_EQ(font->lfWeight, own.lfWeight);
    }
    int height = 0;
    EXPECT_STREQ(tabs.WrapCaption("Tab", 500, height, CaptionWords::JoinedByBlank), "Tab");
    EXPECT_GT(height, 0);
    tabs.DestroyWindow();
}

TEST_F(NavigatorTabDialogTest, WindowPlacesAreReadWithTheScreenLimitsAndWrittenBack)
{
    const std::string ini = ::testing::TempDir() + "window_place.ini";
    std::ofstream(ini) << "[POSA]\nX=5000\nY=7\nCX=300\nCY=200\n[POSB]\nX=12\nY=99999\n";
    const WindowPlace a = ReadWindowPlace(ini.c_str(), "POSA", true);
    EXPECT_EQ(a.x, 0);
    EXPECT_EQ(a.y, 7);
    EXPECT_EQ(a.cx, 300);
    EXPECT_EQ(a.cy, 200);
    const WindowPlace b = ReadWindowPlace(ini.c_str(), "POSB", false);
    EXPECT_EQ(b.x, 12);
    EXPECT_EQ(b.y, 0);
    EXPECT_EQ(b.cx, -1);
    EXPECT_TRUE(ReadWindowPlace(ini.c_str(), "POSC", true).Centred());

    owner.MoveWindow(30, 40, 250, 150);
    WriteWindowPlace(ini.c_str(), "POSC", owner, true);
    const WindowPlace c = ReadWindowPlace(ini.c_str(), "POSC", true);
    EXPECT_EQ(c.x, 30);
    EXPECT_EQ(c.y, 40);
    EXPECT_EQ(c.cx, 250);
    EXPECT_EQ(c.cy, 150);
}

} // namespace
