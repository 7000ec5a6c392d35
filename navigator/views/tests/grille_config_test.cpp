// The result grid base: column shares read from and written to the settings file, read-only
// cells that report Enter and double clicks, titles, and a row brought into view.
#include "cnavi/grille_config.h"

#include "cnavi/configur.h"

#include "grid_parent.h"

#include <gtest/gtest.h>

#include <string>

using namespace cnavi;

namespace {

const char kSettingsFile[] = "GRIDCFG.INI";

std::string profileText(const char* section, const char* key)
{
    char text[64] = {};
    ::GetPrivateProfileString(section, key, "(none)", text, sizeof text, kSettingsFile);
    return text;
}

class GrilleConfig : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::WritePrivateProfileString("GRID_129", nullptr, nullptr, kSettingsFile);
        settings.SetIniFile(kSettingsFile);
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "Vue", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    }
    void TearDown() override
    {
        if (parent.GetSafeHwnd()) parent.DestroyWindow();
    }
    bool create(CGrilleConfig& grid)
    {
        const float shares[] = {60.7f, 20.0f, 20.0f};
        if (!grid.Create(&settings, 3, shares, &parent, 129, FALSE)) return false;
        grid.MoveWindow(0, 0, 300, 200);
        grid.ShowWindow(SW_SHOW);
        return true;
    }

    CWinApp app{"Navigateur"};
    CConfigur settings;
    GridParent parent;
};

TEST_F(GrilleConfig, SharesComeFromTheSettingsFileAsWholeNumbersElseFromTheDefaults)
{
    ::WritePrivateProfileString("GRID_129", "COL_2", "35.7500", kSettingsFile);
    CGrilleConfig grid;
    ASSERT_TRUE(create(grid));
    EXPECT_EQ(grid.GetColCount(), 4);
    EXPECT_EQ(grid.GetRowCount(), 1);
    // The grid's layout brings the shares to 100 and keeps their proportions: 60, 35, 20.
    EXPECT_FLOAT_EQ(grid.GetColumnShare(1) / grid.GetColumnShare(3), 3.0f);
    EXPECT_FLOAT_EQ(grid.GetColumnShare(2) / grid.GetColumnShare(3), 1.75f);
}

TEST_F(GrilleConfig, SharesAreWrittenWithFourDecimalsWhenSavedAndWhenTheWindowGoes)
{
    {
        CGrilleConfig grid;
        ASSERT_TRUE(create(grid));
        grid.SetColumnShare(1, 60.0f);
        grid.SetColumnShare(3, 12.5f);
        grid.SaveColumnWidths();
        EXPECT_EQ(profileText("GRID_129", "COL_1"), "60.0000");
        EXPECT_EQ(profileText("GRID_129", "COL_3"), "12.5000");
        EXPECT_EQ(profileText("GRID_129", "COL_4"), "(none)");
        grid.SetColumnShare(1, 42.25f);
        grid.DestroyWindow();
    }
    EXPECT_EQ(profileText("GRID_129", "COL_1"), "42.2500");
    // Read back as whole numbers: 42 against the 20 of column 2.
    CGrilleConfig again;
    ASSERT_TRUE(create(again));
    EXPECT_FLOAT_EQ(again.GetColumnShare(1) / again.GetColumnShare(2), 42.0f / 20.0f);
}

TEST_F(GrilleConfig, EveryCellIsReadOnlyAndEnterOrADoubleClickReportsIt)
{
    CGrilleConfig grid;
    ASSERT_TRUE(create(grid));
    grid.SetRowCount(4);
    for (UINT row : {0u, 2u})
        for (UINT col : {0u, 1u, 3u}) {
            DWORD flags = 0, count = 0, index = 0;
            grid.OnSelChange(row, col, &flags, &count, &index);
            EXPECT_EQ(flags, CGrilleConfig::kReadOnlyCellKind) << row << "," << col;
        }
    grid.SetCurrentCell(2, 3, FALSE);
    grid.m_pView->SendMessage(WM_CHAR, VK_RETURN, 0);
    ASSERT_EQ(parent.changes.size(), 1u);
    EXPECT_EQ(parent.changes[0].row, 2u);
    EXPECT_EQ(parent.changes[0].col, 3u);
    EXPECT_EQ(parent.changes[0].text, "");
    grid.SetCurrentCell(3, 1, FALSE);
    grid.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
    ASSERT_EQ(parent.changes.size(), 2u);
    EXPECT_EQ(parent.changes[1].row, 3u);
}

TEST_F(GrilleConfig, TitlesGoIntoRowZero)
{
    CGrilleConfig grid;
    ASSERT_TRUE(create(grid));
    CStringArray titles;
    titles.Add("Libell\xE9");
    titles.Add("Marques");
    grid.SetColumnTitles(titles);
    CString text;
    grid.GetCellText(0, 1, text);
    EXPECT_EQ(text, "Libell\xE9");
    grid.GetCellText(0, 2, text);
    EXPECT_EQ(text, "Marques");
    grid.GetCellText(0, 3, text);
    EXPECT_EQ(text, "");
}

TEST_F(GrilleConfig, ARowBelowTheClientAreaGetsTwoRowsAfterItAndTheLastBecomesCurrent)
{
    CGrilleConfig grid;
    ASSERT_TRUE(create(grid));
    grid.SetRowCount(31);
    for (UINT row = 1; row <= 30; ++row) grid.SetRowHeight(row, 20);
    grid.EnsureRowVisible(30);
    EXPECT_EQ(grid.GetRowCount(), 33);
    EXPECT_EQ(grid.GetRowHeight(32), 20);
    EXPECT_EQ(grid.GetCurrentCell(), GridPos(32, 1));

    // A row in view changes nothing.
    CGrilleConfig small;
    ASSERT_TRUE(create(small));
    small.SetRowCount(3);
    small.SetCurrentCell(1, 1, FALSE);
    small.EnsureRowVisible(2);
    EXPECT_EQ(small.GetRowCount(), 3);
    EXPECT_EQ(small.GetCurrentCell(), GridPos(1, 1));
}

} // namespace
