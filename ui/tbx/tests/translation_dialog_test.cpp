#include "tbx_fixture.h"

#include <cstring>

namespace tbxtest {
namespace {

// The translation dialog's exact calls on its one-column grid, with the values it uses.
TEST_F(TableTest, TheTranslationDialogsSequenceOfCalls) {
    makeDialog(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    HTBF grid_ = TBFGetHandle(grid);
    ASSERT_NE(grid_, nullptr);
    TBFSetStyle(grid_, 0x10075, FALSE);
    EXPECT_EQ(TBFSetStatusHeight(grid_, 35), 35);
    EXPECT_EQ(TBFAppendCols(grid_, 1, 460), 1);
    EXPECT_EQ(TBFAdjustColsWidth(grid_, 0xFFFF), 1);
    EXPECT_EQ(TBFSetCellEdit(grid_, TBFS_COL, 0, 0, TBFE_EDIT, 128), 1);

    const char* source[] = {"Fichier", "Edition", "Affichage", "Fen\xEAtre"};
    auto show = [&](int count) {
        EXPECT_EQ(TBFRemoveAllRows(grid_), 1);
        EXPECT_EQ(TBFAppendRows(grid_, count, 14), count);
        for (int r = 0; r < count; ++r) {
            EXPECT_EQ(TBFSetCellValue(grid_, r, 0, TBFT_TEXT, source[r], TRUE), 1);
            EXPECT_EQ(TBFResetDefTextColor(grid_, TBFS_CELL, r, 0, TRUE), 1);
        }
        EXPECT_EQ(TBFSetColHeaderValue(grid_, 0, TBFT_TEXT, "Traduction", TRUE), 1);
        EXPECT_EQ(TBFSetStatusValue(grid_, TBFT_TEXT, source[0], TRUE), 1);
    };
    show(4);
    EXPECT_EQ(TBFGetRowCount(grid_), 4);
    EXPECT_EQ(TBFGetColCount(grid_), 1) << "the column survives removing the rows";

    // The user moves down: the dialog follows the current cell through 264.
    SetFocus(grid);
    win32PumpMessages();
    dialogCodes().clear();
    press(VK_DOWN);
    int row = -1, col = -1;
    EXPECT_EQ(TBFGetCurrentCell(grid_, &row, &col), 1);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(col, 0);
    // Typing edits the translation; 266 tells the dialog to colour the cell red.
    type("Edit");
    EXPECT_EQ(TBFIsEditing(grid_), 1);
    press(VK_RETURN);
    EXPECT_EQ(TBFIsEditing(grid_), 0);
    EXPECT_EQ(TBFSetDefTextColor(grid_, TBFS_CELL, 1, 0, 255, TRUE), 1);
    char text[256];
    EXPECT_EQ(TBFGetCellValue(grid_, 1, 0, text, 256), 1);
    EXPECT_STREQ(text, "Edit");
    EXPECT_EQ(codesWithoutFocus(), (std::vector<WORD>{TBFN_CURCELL, TBFN_EDITSTART, TBFN_EDITCHANGE, TBFN_EDITCHANGE,
                                                      TBFN_EDITCHANGE, TBFN_EDITCHANGE, TBFN_EDITOK}));

    // Before saving, a pending edit is closed and kept.
    press(VK_DOWN);
    type("Vue");
    ASSERT_EQ(TBFIsEditing(grid_), 1);
    EXPECT_EQ(TBFStopEditCell(grid_, TBFU_EDITOK), TBF_OK);
    EXPECT_EQ(TBFGetCellValue(grid_, 2, 0, text, 256), 1);
    EXPECT_STREQ(text, "Vue");

    // Another resource: fewer rows, the colours reset.
    show(2);
    EXPECT_EQ(TBFGetRowCount(grid_), 2);
    TBFDelete(grid_);
    EXPECT_EQ(TBFGetRowCount(grid_), -1);
    EXPECT_EQ(TBFGetHandle(grid), nullptr);
}

} // namespace
} // namespace tbxtest
