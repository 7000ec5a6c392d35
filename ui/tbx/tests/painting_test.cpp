#include "tbx_fixture.h"

namespace tbxtest {
namespace {

class PaintingTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        makeDialog(WS_CHILD | WS_VISIBLE | WS_TABSTOP, 300, 200);
        TBFSetStyle(table, TBFF_COLHEADERS | TBFF_ROWHEADERS | TBFF_HGRID | TBFF_VGRID | TBFF_STATUSBAR, FALSE);
        TBFSetRowHdrWidth(table, 40);
        TBFAppendCols(table, 2, 60);
        TBFAppendRows(table, 3, 20);
        face = GetSysColor(COLOR_BTNFACE);
    }
    RECT cell(int row, int col) {
        RECT r;
        TBFGetCellRect(table, row, col, &r);
        return r;
    }
    COLORREF at(const testwin::CapturedImage& image, int x, int y) {
        const POINT p = inDialog(x, y);
        return image.at(p.x, p.y);
    }
    COLORREF face = 0;
};

TEST_F(PaintingTest, GridLinesAndTheEmptyArea) {
    const testwin::CapturedImage image = capture("grid");
    ASSERT_TRUE(image.ok());
    const RECT r = cell(0, 0);
    EXPECT_EQ(at(image, (r.left + r.right) / 2, r.bottom - 1), face) << "horizontal grid line";
    EXPECT_EQ(at(image, r.right - 1, (r.top + r.bottom) / 2), face) << "vertical grid line";
    EXPECT_EQ(at(image, (r.left + r.right) / 2, (r.top + r.bottom) / 2), RGB(255, 255, 255)) << "cell background";
    // Right of the last column and below the last row: the checker of face colour and white.
    const RECT last = cell(2, 1);
    int faces = 0, whites = 0;
    for (int y = last.bottom + 5; y < last.bottom + 15; ++y)
        for (int x = 50; x < 60; ++x) {
            const COLORREF c = at(image, x, y);
            faces += c == face;
            whites += c == RGB(255, 255, 255);
        }
    EXPECT_EQ(faces, 50);
    EXPECT_EQ(whites, 50);
    EXPECT_EQ(at(image, last.right + 5, (last.top + last.bottom) / 2) == face ||
                  at(image, last.right + 5, (last.top + last.bottom) / 2) == RGB(255, 255, 255),
              true);
    EXPECT_EQ(at(image, last.right - 1 + 0, last.bottom + 3), face) << "the pattern reaches the last column";
}

TEST_F(PaintingTest, ATableWithoutRowsShowsThePatternUnderABlackLine) {
    TBFRemoveAllRows(table);
    const testwin::CapturedImage image = capture("empty");
    RECT header = cell(-1, 0);
    EXPECT_EQ(at(image, (header.left + header.right) / 2, header.bottom), RGB(0, 0, 0)) << "line under the headers";
    const COLORREF below = at(image, (header.left + header.right) / 2, header.bottom + 5);
    EXPECT_TRUE(below == face || below == RGB(255, 255, 255));
}

TEST_F(PaintingTest, TheFocusRectangleNeedsTheFocus) {
    // Tabbing in makes the first editable cell current.
    TBFSetCellEdit(table, TBFS_CELL, 0, 0, TBFE_EDIT, 0);
    const RECT r = cell(0, 0);
    SetFocus(GetDlgItem(dialog, kEditId));
    const testwin::CapturedImage without = capture("unfocused");
    SetFocus(grid);
    const testwin::CapturedImage with = capture("focused");
    int differing = 0;
    for (int x = r.left; x < r.right; ++x) differing += at(without, x, r.top + 1) != at(with, x, r.top + 1);
    EXPECT_GT(differing, 10) << "a dotted line along the top of the current cell";
    TBFSetStyle(table, TBFGetStyle(table) | TBFF_NOFOCUSRECT, FALSE);
    TBFSetRowHdrWidth(table, 40);
    const testwin::CapturedImage hidden = capture("nofocusrect");
    for (int x = r.left; x < r.right; ++x) EXPECT_EQ(at(without, x, r.top + 1), at(hidden, x, r.top + 1)) << x;
}

TEST_F(PaintingTest, BorderKindsAndBitmaps) {
    TBFSetDefBorders(table, TBFS_CELL, 1, 1, TBFB_BOTTOM, TBFB_DOUBLE | TBFB_GREY, FALSE);
    TBFSetDefBorders(table, TBFS_CELL, 2, 1, TBFB_BOTTOM, TBFB_SINGLE, FALSE);
    HDC screen = GetDC(nullptr);
    HBITMAP red = CreateCompatibleBitmap(screen, 8, 8);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, red);
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    RECT all{0, 0, 8, 8};
    FillRect(dc, &all, brush);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(brush);
    ReleaseDC(nullptr, screen);
    const uint32_t handle = uint32_t(reinterpret_cast<uintptr_t>(red));
    TBFSetCellValue(table, 0, 0, TBFT_BITMAP, &handle, FALSE);
    TBFSetCellValue(table, 0, 1, TBFT_BITMAP, &handle, FALSE);
    TBFSetDefFormat(table, TBFS_CELL, 0, 1, 0x25, nullptr, FALSE);
    const testwin::CapturedImage image = capture("borders");
    const RECT d = cell(1, 1);
    const int mid = (d.left + d.right) / 2;
    EXPECT_EQ(at(image, mid, d.bottom - 1), RGB(192, 192, 192));
    EXPECT_EQ(at(image, mid, d.bottom - 2), RGB(255, 255, 255)) << "white between the two lines";
    EXPECT_EQ(at(image, mid, d.bottom - 3), RGB(192, 192, 192));
    const RECT s = cell(2, 1);
    EXPECT_EQ(at(image, mid, s.bottom - 1), RGB(0, 0, 0)) << "single black";
    const RECT b = cell(0, 0);
    EXPECT_EQ(at(image, b.left + 2, b.top + 2), RGB(255, 0, 0)) << "top-left of the inner rectangle";
    EXPECT_NE(at(image, b.left + 12, b.top + 2), RGB(255, 0, 0));
    const RECT c = cell(0, 1);
    EXPECT_EQ(at(image, (c.left + c.right) / 2, (c.top + c.bottom) / 2), RGB(255, 0, 0)) << "centred";
    EXPECT_NE(at(image, c.left + 2, c.top + 2), RGB(255, 0, 0));
    TBFRemoveAll(table);
    DeleteObject(red);
}

TEST_F(PaintingTest, TheStatusPanel) {
    TBFSetStatusValue(table, TBFT_TEXT, "", FALSE);
    const testwin::CapturedImage image = capture("status");
    RECT client;
    GetClientRect(grid, &client);
    const int top = client.bottom - TBFGetStatusHeight(table);
    EXPECT_EQ(at(image, 100, top), RGB(0, 0, 0)) << "black top edge";
    EXPECT_EQ(at(image, 100, top + 1), RGB(255, 255, 255)) << "white below it";
    EXPECT_EQ(at(image, 100, top + 3), GetSysColor(COLOR_BTNSHADOW)) << "the panel's shadowed top";
    EXPECT_EQ(at(image, 100, client.bottom - 2), RGB(255, 255, 255)) << "its white bottom";
    EXPECT_EQ(at(image, 100, top + 8), face);
}

} // namespace
} // namespace tbxtest
