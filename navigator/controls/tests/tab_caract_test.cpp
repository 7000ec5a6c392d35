// The characteristic group tabs: fixed tab widths, captions on two lines, the strip's
// height from the captions, pages owned by the dialog.
#include "cnavi/tab_caract.h"

#include "satellite_fixture.h"

#include <navres_config_ids.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace cnavi;

namespace {

class TabCaractTest : public SatelliteFixture {
protected:
    // A page with the group's name as its window text.
    static CWnd* page(CWnd* parent, const char* name)
    {
        auto* window = new CWnd;
        window->CreateEx(0, "STATIC", name, WS_CHILD, CRect(0, 0, 100, 60), parent, 0xFFFF);
        return window;
    }
    // Measured in the font the captions are measured with (the tabs' copy of the dialog's).
    int textHeight(CTabCaract& tabs, const char* text)
    {
        CClientDC dc(&tabs);
        CFont* previous = dc.SelectObject(tabs.m_pStrip->m_pNormalFont);
        const int height = dc.GetTextExtent(text).cy;
        dc.SelectObject(previous);
        return height;
    }
};

TEST_F(TabCaractTest, GroupsGetTabsOf145PixelsAndTheStripTheCaptionsHeight)
{
    struct Case {
        std::vector<const char*> names;
        int lines;  // the strip's height in text lines; 0: the empty caption's 20
    };
    const Case cases[] = {{{"Power", "Coil"}, 1},
                          {{"Power", ""}, 1},
                          {{""}, 0},
                          {{"Auxiliary contact blocks of the front face", "Coil"}, 2}};
    for (const Case& c : cases) {
        CTabCaract tabs(IDD_CNAVI_CARACT_PAGE, &owner);
        for (const char* name : c.names) tabs.GetPages().Add(page(&owner, name));
        ASSERT_TRUE(tabs.CreateFromTemplate(&owner));
        const int line = textHeight(tabs, "Power");
        bool empty = false;
        for (const char* name : c.names) empty = empty || name[0] == '\0';
        EXPECT_EQ(tabs.GetChosenTabHeight(), std::max(c.lines * line, empty ? 20 : 0)) << c.names[0];
        EXPECT_EQ(tabs.GetTabHeight(), tabs.GetChosenTabHeight());
        ASSERT_EQ(tabs.m_nPages, int(c.names.size()));
        for (int i = 0; i < tabs.m_nPages; ++i) EXPECT_EQ(tabs.m_pStrip->Page(i)->m_nLength, 145) << i;
        EXPECT_EQ(tabs.m_pCurrentPage, tabs.GetPages()[0]);
    }
}

TEST_F(TabCaractTest, LongCaptionsTakeTwoLinesJoinedByBlanks)
{
    CTabCaract tabs(IDD_CNAVI_CARACT_PAGE, &owner);
    tabs.GetPages().Add(page(&owner, "Auxiliary contact blocks of the front face and more words beyond"));
    ASSERT_TRUE(tabs.CreateFromTemplate(&owner));
    const std::string label = tabs.m_pStrip->Page(0)->m_pszLabel;
    const size_t cut = label.find('\n');
    ASSERT_NE(cut, std::string::npos);
    EXPECT_NE(label[0], ' ');
    EXPECT_NE(label[cut + 1], ' ');
    EXPECT_EQ(label.find('\n', cut + 1), std::string::npos);
}

TEST_F(TabCaractTest, PagesAppendedAfterTheWindowKeepTheirWidthAndGrowTheStrip)
{
    CTabCaract tabs(IDD_CNAVI_CARACT_PAGE, &owner);
    ASSERT_TRUE(tabs.CreateFromTemplate(&owner));
    EXPECT_TRUE(tabs.AppendPage(page(&tabs, "Power")));
    const int one = tabs.GetTabHeight();
    EXPECT_TRUE(tabs.AppendPage(page(&tabs, "Auxiliary contact blocks of the front face")));
    EXPECT_EQ(tabs.GetTabHeight(), 2 * one);
    EXPECT_EQ(tabs.m_pStrip->Page(1)->m_nLength, 145);
    EXPECT_FALSE(tabs.AppendPage(nullptr));
    EXPECT_EQ(tabs.GetPages().GetSize(), 2);
}

} // namespace
