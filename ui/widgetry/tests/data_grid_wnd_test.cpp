// The data grid window: typed cells and number formats, enumerations, yes/no values, the
// records' bounds, rows and columns inserted and deleted with their sizes, the bold title
// font, edits landing in the records whatever the parent answers, and printing.
#include <cfloat>
#include <cmath>

#include "grid_wnd_fixture.h"

using DataGridTest = widgetrytest::GridWndTestBase<CDataGridWnd>;
using Strings = std::vector<std::string>;

namespace {
CString text(CDataGridWnd& g, UINT row, UINT col)
{
    CString t;
    g.GetCellText(row, col, t);
    return t;
}
} // namespace

TEST_F(DataGridTest, KindsStoreTextsAsNumbers)
{
    make(3, 3);
    struct Case { UINT kind; const char* pattern; const char* in; const char* stored; };
    const Case cases[] = {
        {GCF_TEXT, nullptr, "libre 12", "libre 12"}, {0, nullptr, "x", "x"},
        {GCF_INTEGER, nullptr, "12abc", "12"},       {GCF_INTEGER, nullptr, "", "0"},
        {GCF_INTEGER, nullptr, "0x10", "0"},         {GCF_INTEGER, nullptr, "-7", "-7"},
        {GCF_REAL, nullptr, "3.14159", "3.14"},      {GCF_REAL, "x.xxx", "3.14159", "3.142"},
        {GCF_REAL, "x", "2.5", "3"},                 {GCF_REAL, nullptr, "0.125", "0.13"},
        {GCF_REAL, nullptr, "-0.125", "-0.13"},      {GCF_REAL, nullptr, "inf", "0.00"},
        {GCF_REAL, nullptr, "nan", "0.00"},          {GCF_REAL, "x.xxxxxxxxxxxx", "1", "1.000000000000"}};
    for (const Case& k : cases) {
        ASSERT_TRUE(grid.SetCellType(1, 1, k.kind, DT_SINGLELINE, k.pattern, FALSE));
        EXPECT_TRUE(grid.SetCellText(1, 1, k.in, FALSE));
        EXPECT_EQ(text(grid, 1, 1), CString(k.stored)) << k.kind << " " << k.in;
    }
    // A real far beyond 64 characters is formatted in full.
    grid.SetCellType(1, 2, GCF_REAL, 0, nullptr, FALSE);
    double big = 1e300;
    EXPECT_TRUE(grid.SetCellValue(1, 2, &big, FALSE));
    EXPECT_EQ(text(grid, 1, 2).GetLength(), 304);
    EXPECT_EQ(text(grid, 1, 2).Right(3), CString(".00"));
    int32_t n = -2147483647 - 1;
    grid.SetCellType(2, 2, GCF_INTEGER, 0, nullptr, FALSE);
    EXPECT_TRUE(grid.SetCellValue(2, 2, &n, FALSE));
    EXPECT_EQ(text(grid, 2, 2), CString("-2147483648"));
    // Kinds 3 and above 4 take nothing.
    grid.SetCellType(2, 1, 3, 0, nullptr, FALSE);
    EXPECT_FALSE(grid.SetCellText(2, 1, "1", FALSE));
    EXPECT_TRUE(grid.SetCellText(2, 1, NULL, FALSE));
    EXPECT_EQ(text(grid, 2, 1), CString(""));
}

TEST_F(DataGridTest, CellTypeKeepsTheEnumerationFlagUnless255)
{
    make(3, 3);
    CStringArray entries;
    entries.Add("a");
    entries.Add("b");
    ASSERT_TRUE(grid.SetCellEnum(1, 1, &entries, 1, FALSE));
    EXPECT_EQ(grid.Cell(1, 1)->nFlags, DWORD(GCF_TEXT | GCF_ENUM));
    EXPECT_EQ(text(grid, 1, 1), CString("b"));
    grid.SetCellType(1, 1, GCF_INTEGER | GCF_DIALOG, 0, nullptr, FALSE);
    EXPECT_EQ(grid.Cell(1, 1)->nFlags, DWORD(GCF_INTEGER | GCF_DIALOG | GCF_ENUM));
    grid.SetCellType(1, 1, 255, 0, nullptr, FALSE);
    EXPECT_EQ(grid.Cell(1, 1)->nFlags, 0u);
    // An index outside the entries: no text, no entry.
    grid.SetCellType(1, 2, GCF_INTEGER, 0, nullptr, FALSE);
    entries.Add("7x");
    ASSERT_TRUE(grid.SetCellEnum(1, 2, &entries, 5, FALSE));
    EXPECT_EQ(text(grid, 1, 2), CString(""));
    EXPECT_EQ(grid.Cell(1, 2)->nEnumIndex, -1);
    EXPECT_EQ(grid.Cell(1, 2)->pEntries->GetAt(2), CString("7")) << "entries converted by the kind";
    EXPECT_TRUE(grid.SetCellEnumIndex(1, 2, 2, FALSE));
    EXPECT_EQ(text(grid, 1, 2), CString("7"));
    EXPECT_FALSE(grid.SetCellEnumIndex(2, 2, 0, FALSE)) << "not an enumeration";
    EXPECT_FALSE(grid.SetCellEnum(1, 1, NULL, 0, FALSE));
    CPtrArray values;
    int32_t v1 = 4, v2 = -9;
    values.Add(&v1);
    values.Add(&v2);
    EXPECT_TRUE(grid.SetCellEnumValues(1, 2, &values, 1, FALSE));
    EXPECT_EQ(text(grid, 1, 2), CString("-9"));
}

TEST_F(DataGridTest, YesNoLongAndDoubleReadings)
{
    make(3, 3);
    struct Case { const char* text; BOOL yes; };
    const Case cases[] = {{"1", 1}, {"Oui", 1}, {"yes", 1}, {"-5", 1}, {"", 0}, {"0", 0}, {"Non", 0}, {"abc", 0}};
    for (const Case& k : cases) {
        grid.SetCellText(1, 1, k.text, FALSE);
        EXPECT_EQ(grid.GetCellBool(1, 1), k.yes) << k.text;
    }
    grid.SetCellText(1, 1, "  42.5e1x", FALSE);
    EXPECT_EQ(grid.GetCellLong(1, 1), 42);
    EXPECT_DOUBLE_EQ(grid.GetCellDouble(1, 1), 425.0);
    EXPECT_TRUE(grid.SetCellData(2, 2, 0xDEADBEEF));
    EXPECT_EQ(grid.GetCellData(2, 2), 0xDEADBEEFu);
}

TEST_F(DataGridTest, CellsOutsideTheCountsDoNotExist)
{
    make(3, 3);
    grid.SetCellText(2, 0, "row 2", FALSE);
    // Row 1, column 3 would be element 6 = cell (2, 0) if only the product were checked.
    EXPECT_FALSE(grid.SetCellText(1, 3, "x", FALSE));
    EXPECT_EQ(text(grid, 2, 0), CString("row 2"));
    EXPECT_EQ(grid.GetCellData(1, 3), 0u);
    EXPECT_FALSE(grid.SetCellData(3, 0, 1));
    EXPECT_EQ(grid.GetCellStyle(9, 9), 0);
}

TEST_F(DataGridTest, RowsAndColumnsMoveWithTheirRecordsAndSizes)
{
    make(4, 3);
    for (UINT r = 0; r < 4; ++r)
        for (UINT c = 0; c < 3; ++c) {
            CString t;
            t.Format("%u%u", r, c);
            grid.SetCellText(r, c, t, FALSE);
        }
    grid.SetRowHeight(2, 33);
    EXPECT_EQ(grid.InsertRow(2, 15), 5);
    EXPECT_EQ(text(grid, 2, 1), CString(""));
    EXPECT_EQ(text(grid, 3, 1), CString("21"));
    EXPECT_EQ(grid.GetRowHeight(2), 15);
    EXPECT_EQ(grid.GetRowHeight(3), 33) << "heights follow the moved rows";
    EXPECT_EQ(grid.DeleteRow(2), 4);
    EXPECT_EQ(text(grid, 2, 1), CString("21"));
    EXPECT_EQ(grid.GetRowHeight(2), 33);
    // Deleting the last row shifts no height.
    int before = grid.GetRowHeight(2);
    EXPECT_EQ(grid.DeleteRow(3), 3);
    EXPECT_EQ(grid.GetRowHeight(2), before);
    EXPECT_EQ(grid.DeleteRow(7), 3) << "beyond the count";
    grid.SetColumnWidth(2, 70, 1);
    EXPECT_EQ(grid.InsertColumn(1, 44), 4);
    EXPECT_EQ(text(grid, 1, 2), CString("11"));
    EXPECT_EQ(grid.GetColumnWidth(1), 44);
    EXPECT_EQ(grid.GetColumnWidth(3), 70) << "the new last column takes the last width";
    EXPECT_EQ(grid.DeleteColumn(1), 3);
    EXPECT_EQ(text(grid, 1, 1), CString("11"));
    EXPECT_EQ(grid.AddRows(2, 25), 5);
    EXPECT_EQ(grid.GetRowHeight(4), 25);
    EXPECT_EQ(grid.AddColumns(2, 31), 5);
    EXPECT_EQ(grid.GetColumnWidth(4), 31);
    EXPECT_EQ(text(grid, 1, 1), CString("11"));
    EXPECT_EQ(grid.m_cells.GetSize(), 25);
    EXPECT_EQ(grid.SetRowCount(2), 2);
    EXPECT_EQ(grid.SetColCount(1), 1);
    EXPECT_EQ(grid.m_cells.GetSize(), 2);
}

TEST_F(DataGridTest, SetFontMakesTheBoldTitleFontAndRowHeight)
{
    make(3, 3);
    LOGFONT lf{};
    lf.lfHeight = -12;
    lf.lfWeight = FW_NORMAL;
    lstrcpy(lf.lfFaceName, "Arial");
    grid.SetFont(&lf, TRUE);
    EXPECT_EQ(lf.lfWeight, FW_BOLD) << "the caller's structure keeps the change";
    ASSERT_NE(grid.m_pTitleFont, nullptr);
    EXPECT_GT(grid.m_nRowHeight, 12);
    EXPECT_EQ(grid.GetRowHeight(0), grid.m_nRowHeight);
    EXPECT_EQ(grid.AddRows(1, 0), 4);
    EXPECT_EQ(grid.GetRowHeight(3), grid.m_nRowHeight) << "rows added later take it";
    grid.SetFont(NULL, TRUE);
}

TEST_F(DataGridTest, TypedEditsLandInTheRecordWhateverTheParentSays)
{
    make(4, 3);
    grid.SetColumnType(1, GCF_INTEGER, DT_SINGLELINE, nullptr, FALSE);
    grid.SetCellText(1, 1, "3", FALSE);
    grid.RedrawCell(1, 1);
    parent.refuse = true;
    focusGrid();
    type("41");
    size_t from = parent.log.size();
    press(VK_DOWN);
    EXPECT_EQ(text(grid, 1, 1), CString("41"));
    EXPECT_EQ(parent.Only("CellChange", from), Strings{"CellChange 1,1 \"41\" -1"});
    EXPECT_EQ(grid.GetCurrentCell(), GridPos(2, 1));
    EXPECT_EQ(editorText(), CString("")) << "the next cell, never set";
}

TEST_F(DataGridTest, EnumerationAndDialogCellsThroughTheEditor)
{
    make(4, 3);
    CStringArray entries;
    entries.Add("rouge");
    entries.Add("vert");
    grid.SetCellEnum(1, 1, &entries, 0, TRUE);
    grid.SetCellDialogFlag(2, 1, TRUE, FALSE);
    focusGrid();
    press(VK_RETURN);
    EXPECT_EQ(text(grid, 1, 1), CString("vert"));
    EXPECT_EQ(grid.Cell(1, 1)->nEnumIndex, 1);
    press(VK_RETURN);
    EXPECT_EQ(text(grid, 1, 1), CString("rouge"));
    press(VK_DOWN);
    size_t from = parent.log.size();
    press(VK_RETURN);
    EXPECT_EQ(parent.Only("CellChange", from), Strings{"CellChange 2,1 \"\" -1"});
    grid.ClearColumnDialogFlags(1, 0, TRUE);
    EXPECT_EQ(grid.Cell(2, 1)->nFlags & GCF_DIALOG, 0u);
}

TEST_F(DataGridTest, CutTextsGetAnEllipsisAndJoinedCellsSpill)
{
    make(3, 4);
    grid.SetCellText(1, 1, "Une tres longue chaine qui deborde largement de sa cellule", FALSE);
    grid.SetCellStyle(2, 1, 1);
    grid.SetCellText(2, 1, "Texte sur deux colonnes", FALSE);
    grid.SetCellText(2, 2, "cache", FALSE);
    grid.Invalidate();
    win32PumpMessages();
    Capture c(grid.m_pView->m_hWnd, "data_grid_spill");
    // Some ink in the joined neighbour (2, 2), where only the spilled text can be.
    CRect r;
    grid.GetCellRect(2, 2, &r);
    r.DeflateRect(2, 2);
    EXPECT_LT(c.count(r, ::GetSysColor(COLOR_WINDOW)), r.Width() * r.Height());
}

TEST_F(DataGridTest, SettersTakeAnyInputs)
{
    make(3, 3);
    const char* texts[] = {"", "x", "-", ".", "1e999", "-1e-999", "99999999999999999999", "\xff\xfe", "%s%n%d"};
    const UINT kinds[] = {0, 1, 2, 3, 4, 5, 15, 16, 255, 0xFFFFFFFF};
    const char* patterns[] = {nullptr, "", ".", "x.", ".xxxxxxxxxxxxxxxxxxxxxxxx", "%n"};
    for (UINT kind : kinds)
        for (const char* pattern : patterns) {
            grid.SetCellType(1, 1, kind, 0xFFFFFFFF, pattern, FALSE);
            for (const char* t : texts) grid.SetCellText(1, 1, t, FALSE);
        }
    grid.SetCellType(1, 1, GCF_REAL, 0, ".xxxxxxxxxxxxxxxxxxxxxxxx", FALSE);
    grid.SetCellText(1, 1, "1", FALSE);
    EXPECT_EQ(text(grid, 1, 1).GetLength(), 2 + 24);
}

TEST_F(DataGridTest, PrintingPagesRowsAndNoFrame)
{
    make(120, 3);
    for (UINT r = 1; r < 120; ++r) {
        CString t;
        t.Format("ligne %u", r);
        grid.SetCellText(r, 1, t, FALSE);
    }
    CMyGridView& v = *grid.m_pView;
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    dc.m_bPrinting = TRUE;
    CBitmap bitmap;
    CClientDC screen(NULL);
    bitmap.CreateCompatibleBitmap(&screen, 600, 900);
    CBitmap* old = dc.SelectObject(&bitmap);
    CPrintInfo info;
    info.m_rectDraw.SetRect(0, 0, 600, 900);
    v.OnBeginPrinting(&dc, &info);
    v.OnPrepareDC(&dc, &info);
    UINT pages = info.GetMaxPage();
    EXPECT_GT(pages, 1u);
    EXPECT_LT(pages, 120u);
    WORD firstOfPage2 = 0;
    for (info.m_nCurPage = 1; info.m_bContinuePrinting && info.m_nCurPage <= pages + 1; ++info.m_nCurPage) {
        v.OnPrepareDC(&dc, &info);
        if (!info.m_bContinuePrinting) break;
        v.OnPrint(&dc, &info);
        if (info.m_nCurPage == 2) firstOfPage2 = v.m_nTopRow;
    }
    EXPECT_EQ(info.m_nCurPage, pages + 1) << "the job ends after its last page";
    EXPECT_GT(firstOfPage2, 1);
    v.OnEndPrinting(&dc, &info);
    EXPECT_EQ(v.m_nTopRow, 1) << "the screen's rows come back";
    dc.SelectObject(old);
}

TEST_F(DataGridTest, ARowHigherThanThePageStillEndsTheJob)
{
    make(4, 2);
    grid.SetRowHeight(2, 30000);
    CMyGridView& v = *grid.m_pView;
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    dc.m_bPrinting = TRUE;
    CPrintInfo info;
    info.m_rectDraw.SetRect(0, 0, 500, 500);
    v.OnBeginPrinting(&dc, &info);
    v.OnPrepareDC(&dc, &info);
    EXPECT_EQ(info.GetMaxPage(), 3u) << "one page per row, the high one alone";
    // Only title rows: nothing to print.
    grid.SetRowCount(1);
    v.OnBeginPrinting(&dc, &info);
    info.m_nCurPage = 1;
    info.m_bContinuePrinting = TRUE;
    v.OnPrepareDC(&dc, &info);
    EXPECT_FALSE(info.m_bContinuePrinting);
    v.OnEndPrinting(&dc, &info);
}
