#include "tbx_fixture.h"

namespace tbxtest {
namespace {

int captionRow() { return GetSystemMetrics(SM_CYCAPTION) - GetSystemMetrics(SM_CYBORDER); }

// The translation dialog's table: column headers, status bar of 35, vertical scroll bar,
// grid lines and notifications to the parent, in a 500 x 300 window.
class GeometryTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        makeDialog();
        TBFSetStyle(table, 0x10075, FALSE);
        TBFSetStatusHeight(table, 35);
        vBar = GetSystemMetrics(SM_CXVSCROLL);
        ch = captionRow();
    }
    WORD areaAt(int x, int y) {
        TBFHITINFO hit;
        TBFHitTest(table, x, y, &hit);
        return hit.area;
    }
    int vBar = 0, ch = 0;
};

TEST_F(GeometryTest, AreasOfTheTranslationStyle) {
    EXPECT_EQ(TBFGetStatusHeight(table), 35);
    EXPECT_EQ(TBFGetColHdrHeight(table), ch);
    EXPECT_EQ(TBFGetRowHdrWidth(table), 0);
    struct Case { int x, y; WORD area; };
    const Case cases[] = {
        {250, 264, 0},                    // cells area, but no rows: nothing found
        {250, 265, TBFH_STATUS},          // the status bar's top row
        {250, 299, TBFH_STATUS},
        {499 - vBar + 1, 100, 0},         // the scroll bar: no area
        {498 - vBar, ch - 1, 0},          // header area without columns: no column found
        {500 - vBar + 1, ch / 2, TBFH_BUTTON2},  // corner button 2 above the scroll bar
        {500, 10, 0},                     // outside the client area
        {-1, 10, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(areaAt(c.x, c.y), c.area) << c.x << "," << c.y;
    // Calling the style again keeps the status height but resets the header height.
    TBFSetColHdrHeight(table, 40);
    EXPECT_EQ(TBFGetColHdrHeight(table), 40);
    TBFSetStyle(table, 0x10075, FALSE);
    EXPECT_EQ(TBFGetColHdrHeight(table), ch);
    EXPECT_EQ(TBFGetStatusHeight(table), 35);
}

TEST_F(GeometryTest, CellRectanglesHitTestsAndOffsets) {
    TBFAppendCols(table, 2, 100);
    TBFAppendRows(table, 30, 14);
    RECT r;
    EXPECT_EQ(TBFGetCellRect(table, 0, 0, &r), 1);
    EXPECT_EQ(r.left, 1);
    EXPECT_EQ(r.top, ch + 1);
    EXPECT_EQ(r.right, 1 + 105);
    EXPECT_EQ(r.bottom, ch + 1 + 19);
    EXPECT_EQ(TBFGetCellRect(table, 1, 1, &r), 1);
    EXPECT_EQ(r.left, 106);
    EXPECT_EQ(r.top, ch + 20);
    EXPECT_EQ(TBFGetCellRect(table, -1, 1, &r), 1) << "a column header";
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.bottom, ch);

    // The top row scrolled by 4 pixels is partly shown, its top at the cells area's top.
    EXPECT_EQ(TBFSetTopLeftCell(table, 0, 0, 4, 0), TBF_OK);
    EXPECT_EQ(TBFGetCellRect(table, 0, 0, &r), 2);
    EXPECT_EQ(r.top, ch + 1);
    EXPECT_EQ(r.bottom, ch + 1 + 15);
    EXPECT_EQ(TBFSetTopLeftCell(table, 0, 0, 4, 0), TBF_REFUSE) << "nothing would change";
    EXPECT_EQ(TBFSetTopLeftCell(table, 0, 0, 15, 0), TBF_REFUSE) << "offset beyond the row height";
    EXPECT_EQ(TBFSetTopLeftCell(table, 30, 0, 0, 0), TBF_REFUSE);
    TBFSetTopLeftCell(table, 0, 0, 0, 0);

    // Last visible row: the rows of 19 pixels in a cells area of 264 - ch high.
    const int room = 264 - (ch + 1);
    EXPECT_EQ(TBFLastVisibleRow(table), room / 19) << "the first row passing the area's height";
    EXPECT_EQ(TBFLastVisibleCol(table), 1) << "all columns fit";
    EXPECT_EQ(TBFIsCellVisible(table, room / 19 + 1, 0), 0);
    EXPECT_EQ(TBFIsCellVisible(table, -1, 5), 1);
    EXPECT_EQ(TBFGetCellRect(table, room / 19 + 1, 0, &r), 0);
    EXPECT_TRUE(IsRectEmpty(&r));
}

TEST_F(GeometryTest, BordersAreFoundThreePixelsEachSide) {
    TBFSetStyle(table, 0x10075 | TBFF_ROWHEADERS, FALSE);
    TBFAppendCols(table, 2, 100);
    TBFAppendRows(table, 5, 14);
    const int rw = TBFGetRowHdrWidth(table);
    RECT r;
    TBFGetCellRect(table, 1, -1, &r);
    struct Case { int dy; WORD area; SHORT borderRow; SHORT row; };
    const Case rows[] = {
        {-4, TBFH_ROWHEADERS, 0, 1}, {-3, TBFH_ROWHEADERS | TBFH_ROWBORDER, 1, 1},
        {0, TBFH_ROWHEADERS | TBFH_ROWBORDER, 1, 2}, {3, TBFH_ROWHEADERS | TBFH_ROWBORDER, 1, 2},
        {4, TBFH_ROWHEADERS, 0, 2},
    };
    for (const Case& c : rows) {
        TBFHITINFO hit;
        TBFHitTest(table, rw / 2, r.bottom + c.dy, &hit);
        EXPECT_EQ(hit.area, c.area) << c.dy;
        EXPECT_EQ(hit.borderRow, c.borderRow) << c.dy;
        EXPECT_EQ(hit.row, c.row) << c.dy;
        EXPECT_EQ(hit.col, -1);
    }
    TBFGetCellRect(table, -1, 0, &r);
    struct ColCase { int dx; WORD area; SHORT borderCol; };
    const ColCase cols[] = {{-4, TBFH_COLHEADERS, 0}, {-3, TBFH_COLHEADERS | TBFH_COLBORDER, 0},
                            {3, TBFH_COLHEADERS | TBFH_COLBORDER, 0}, {4, TBFH_COLHEADERS, 0}};
    for (const ColCase& c : cols) {
        TBFHITINFO hit;
        TBFHitTest(table, r.right + c.dx, ch / 2, &hit);
        EXPECT_EQ(hit.area, c.area) << c.dx;
        EXPECT_EQ(hit.borderCol, c.borderCol) << c.dx;
        EXPECT_EQ(hit.row, -1);
    }
    TBFHITINFO hit;
    TBFHitTest(table, rw / 2, ch / 2, &hit);
    EXPECT_EQ(hit.area, TBFH_BUTTON1);
}

TEST_F(GeometryTest, AdjustingTheColumnsFillsTheWindow) {
    TBFAppendCols(table, 1, 460);
    RECT cells;
    TBFGetCellRect(table, -1, 0, &cells);
    const int room = (500 - vBar) - 1 + 1;  // cells area right - left + 1
    EXPECT_EQ(TBFAdjustColsWidth(table, 0xFFFF), 1);
    EXPECT_EQ(TBFGetColWidth(table, 0), room - 5);
    EXPECT_EQ(TBFAdjustColsWidth(table, 0xFFFF), 1) << "nothing spare any more";
    TBFSetColWidth(table, 0, 100);
    EXPECT_EQ(TBFAdjustColsWidth(table, 10), 0) << "the change would exceed the largest change";
    EXPECT_EQ(TBFGetColWidth(table, 0), 100);
    TBFAppendCols(table, 1, 100);
    EXPECT_EQ(TBFAdjustColsWidth(table, 0xFFFF), 1);
    EXPECT_EQ(TBFGetColWidth(table, 0) + TBFGetColWidth(table, 1) + 10, room);
    HTBF empty = freeTable();
    EXPECT_EQ(TBFAdjustColsWidth(empty, 0xFFFF), 0) << "no columns";
}

TEST_F(GeometryTest, ScrollCommandsMoveTheTopRow) {
    TBFAppendCols(table, 1, 100);
    TBFAppendRows(table, 40, 14);
    const int room = 264 - (ch + 1);
    auto top = [&] {
        int row, offset;
        TBFGetTopLeftCell(table, &row, nullptr, &offset, nullptr);
        return std::pair<int, int>(row, offset);
    };
    struct Case { int code, thumb; std::pair<int, int> expected; };
    const Case cases[] = {
        {SB_LINEDOWN, 0, {1, 0}}, {SB_LINEDOWN, 0, {2, 0}}, {SB_LINEUP, 0, {1, 0}},
        {SB_PAGEDOWN, 0, {1 + room / 19, 0}}, {SB_TOP, 0, {0, 0}}, {SB_BOTTOM, 0, {39, 0}},
        {SB_THUMBPOSITION, 50, {(50 * 40 - 1) / 100, 0}}, {SB_THUMBTRACK, 90, {19, 0}},
    };
    for (const Case& c : cases) {
        SendMessage(grid, WM_VSCROLL, MAKEWPARAM(c.code, c.thumb), 0);
        EXPECT_EQ(top(), c.expected) << "code " << c.code;
    }
    // Page down where the remaining rows all fit makes the last row the top row.
    TBFSetTopLeftCell(table, 38, 0, 0, 0);
    SendMessage(grid, WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(top().first, 39);
    EXPECT_EQ(GetScrollPos(GetDlgItem(grid, 0xFFFD), SB_CTL), 100) << "the scroll bar follows";
    const std::vector<WORD> expected(dialogCodes().size(), TBFN_TOPLEFT);
    EXPECT_EQ(dialogCodes(), expected);
}

TEST_F(GeometryTest, TheCurrentCellIsMadeVisible) {
    TBFAppendCols(table, 1, 100);
    TBFAppendRows(table, 40, 14);
    const int height = 265 - (ch + 1);  // cells area: below the headers, above the status bar
    EXPECT_EQ(TBFSetCurrentCell(table, 30, 0, TRUE), TBF_OK);
    EXPECT_EQ(TBFLastVisibleRow(table), 30) << "the row is the last one shown";
    int row;
    TBFGetTopLeftCell(table, &row, nullptr, nullptr, nullptr);
    EXPECT_EQ(row, 31 - (height + 1) / 19) << "the rows from the top one to row 30 fit the height + 1";
    EXPECT_EQ(TBFSetCurrentCell(table, 2, 0, TRUE), TBF_OK);
    TBFGetTopLeftCell(table, &row, nullptr, nullptr, nullptr);
    EXPECT_EQ(row, 2) << "a row above becomes the top row";
    EXPECT_EQ(TBFSetCurrentCell(table, 40, 0, TRUE), TBF_REFUSE);
    EXPECT_EQ(dialogCodes(), (std::vector<WORD>{TBFN_CURCELL, TBFN_TOPLEFT, TBFN_CURCELL, TBFN_TOPLEFT}));
}

TEST_F(TableTest, AppendingInsertingAndRemovingLines) {
    HTBF t = freeTable();
    EXPECT_EQ(TBFAppendRows(t, 0, 10), 0);
    EXPECT_EQ(TBFAppendRows(t, 32767, 10), 32767);
    EXPECT_EQ(TBFAppendRows(t, 1, 10), 0) << "32,768 rows would be one too many";
    TBFRemoveAllRows(t);
    EXPECT_EQ(TBFAppendCols(t, 32768, 10), 0) << "columns have the same limit";
    EXPECT_EQ(TBFAppendCols(t, 3, 0), 3);
    EXPECT_EQ(TBFGetColWidth(t, 0), GetSystemMetrics(SM_CXFULLSCREEN) / 8);
    EXPECT_EQ(TBFAppendCols(t, 1000, 0), 1003);
    EXPECT_EQ(TBFAppendRows(t, 32767, 0), 0) << "a cell block of that size is refused before allocation";
    EXPECT_EQ(TBFGetRowCount(t), 0);
    TBFRemoveAllCols(t);
    TBFAppendCols(t, 3, 0);

    EXPECT_EQ(TBFAppendRows(t, 3, 0), 3);
    EXPECT_EQ(TBFGetRowHeight(t, 2), captionRow());
    for (int r = 0; r < 3; ++r) TBFSetCellValue(t, r, 1, TBFT_TEXT, std::to_string(r).c_str(), FALSE);
    EXPECT_EQ(TBFInsertRow(t, 1, 30), 4);
    EXPECT_EQ(TBFGetRowHeight(t, 1), 30);
    EXPECT_EQ(TBFGetCellValueType(t, 1, 1), 0) << "the inserted row is empty";
    char text[8];
    TBFGetCellValue(t, 2, 1, text, sizeof text);
    EXPECT_STREQ(text, "1");
    EXPECT_EQ(TBFInsertRow(t, 4, 0), 5) << "at the count: appended";
    EXPECT_EQ(TBFInsertRow(t, 6, 0), 5) << "out of range";
    EXPECT_EQ(TBFInsertCol(t, 0, 7), 4);
    TBFGetCellValue(t, 2, 2, text, sizeof text);
    EXPECT_STREQ(text, "1") << "cells move right with the inserted column";

    TBFSetCurrentCell(t, 4, 3, FALSE);
    EXPECT_EQ(TBFRemoveRow(t, 4), 4);
    int row, col;
    TBFGetCurrentCell(t, &row, &col);
    EXPECT_EQ(row, 3) << "the current row follows the removed last row";
    EXPECT_EQ(TBFRemoveCol(t, 0), 3);
    TBFGetCellValue(t, 2, 1, text, sizeof text);
    EXPECT_STREQ(text, "1");
    EXPECT_EQ(TBFRemoveRow(t, 9), 4) << "an index out of range answers the count";
    EXPECT_EQ(TBFRemoveAllRows(t), 1);
    TBFGetCurrentCell(t, &row, &col);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(TBFGetColCount(t), 3) << "the columns stay";
    EXPECT_EQ(TBFRemoveAll(t), 1);
    EXPECT_EQ(TBFGetColCount(t), 0);
}

} // namespace
} // namespace tbxtest
