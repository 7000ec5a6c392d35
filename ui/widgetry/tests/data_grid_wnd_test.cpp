// The data grid window: typed cells and number formats, enumerations, yes/no values, the
// records' bounds, rows and columns inserted and deleted with their sizes, the bold title
// font, edits landing in the records whatever the parent answers, and printing.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <tuple>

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
        {GCF_INTEGER, nullptr, "-2147483648", "-2147483648"}, {GCF_INTEGER, nullptr, " +42", "42"},
        {GCF_REAL, nullptr, "3.14159", "3.14"},      {GCF_REAL, "x.xxx", "3.14159", "3.142"},
        {GCF_REAL, "x", "2.5", "3"},                 {GCF_REAL, nullptr, "0.125", "0.13"},
        {GCF_REAL, nullptr, "-0.125", "-0.13"},      {GCF_REAL, nullptr, "inf", "0.00"},
        {GCF_REAL, nullptr, "nan", "0.00"},          {GCF_REAL, "x.xxxxxxxxxxxx", "1", "1.000000000000"}};
    for (const Case& k : cases) {
        ASSERT_TRUE(grid.SetCellType(1, 1, k.kind, DT_SINGLELINE, k.pattern, FALSE));
        EXPECT_TRUE(grid.SetCellText(1, 1, k.in, FALSE));
        EXPECT_EQ(text(grid, 1, 1), CString(k.stored)) << k.kind << " " << k.in;
    }
    // A text cell given a piece of its own text keeps that piece.
    ASSERT_TRUE(grid.SetCellType(1, 1, GCF_TEXT, DT_SINGLELINE, nullptr, FALSE));
    ASSERT_TRUE(grid.SetCellText(1, 1, "Moteur 3", FALSE));
    EXPECT_TRUE(grid.SetCellText(1, 1, static_cast<LPCTSTR>(grid.Cell(1, 1)->strText) + 7, FALSE));
    EXPECT_EQ(text(grid, 1, 1), CString("3"));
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

// Rows cut off together and rows added together: the kept cells keep their texts, the
// current cell comes back inside, added rows are empty with their height, and the layout
// (the vertical bar) follows the new count.
TEST_F(DataGridTest, RowCountCutsAndAddsRowsTogether)
{
    make(300, 3);
    for (UINT r = 0; r < 300; ++r) {
        CString t;
        t.Format("%u", r);
        grid.SetCellText(r, 1, t, FALSE);
    }
    grid.SetCurrentCell(250, 1, FALSE);
    EXPECT_EQ(grid.SetRowCount(3), 3);
    EXPECT_EQ(grid.m_cells.GetSize(), 9);
    EXPECT_EQ(text(grid, 2, 1), CString("2"));
    EXPECT_LT(LOWORD(grid.GetCurrentCell()), 3u);
    EXPECT_FALSE(grid.m_pView->m_bVertBar) << "three rows fit";
    EXPECT_EQ(grid.AddRows(297, 40), 300);
    EXPECT_EQ(text(grid, 250, 1), CString("")) << "a new row is empty";
    EXPECT_EQ(grid.GetRowHeight(299), 40);
    EXPECT_TRUE(grid.m_pView->m_bVertBar) << "the layout saw the added rows' heights";
    int lo, hi;
    grid.m_pView->GetScrollRange(SB_VERT, &lo, &hi);
    EXPECT_EQ(hi, int(grid.m_pView->m_nFirstScrollRow) + 300 - int(grid.m_pView->m_nFixedRows) -
                      int(grid.m_pView->m_nRowsOnLastPage));
}

// A refill's renewal of the rows: whatever a cell held (a kind, a pattern, an enumeration,
// a caller's value, a spilling style, a text), every row below the titles' reads as a new
// row's, whether the count shrinks, stays or grows; the titles' row keeps its texts.
TEST_F(DataGridTest, RenewedRowsAreAsNewWhateverTheCount)
{
    auto cellState = [](const GridCell& c) {
        return std::make_tuple(c.nFlags, c.nFormat, c.wStyle, std::string(LPCSTR(c.strText)), c.pPattern == nullptr,
                               c.pszPrintf == nullptr, c.pEntries == nullptr, c.nEnumIndex, c.dwData);
    };
    const GridCell fresh;
    make(6, 3);
    for (UINT renewed : {2u, 6u, 9u}) {
        SCOPED_TRACE(renewed);
        grid.SetRowCount(6);
        grid.SetCellText(0, 1, "Title", FALSE);
        CStringArray entries;
        entries.Add("one");
        entries.Add("two");
        for (UINT r = 1; r < 6; ++r) {
            ASSERT_TRUE(grid.SetCellType(r, 0, GCF_REAL, DT_LEFT, "x.xxx", FALSE));
            grid.SetCellText(r, 0, "2.5", FALSE);
            ASSERT_TRUE(grid.SetCellEnum(r, 1, &entries, 1, FALSE));
            ASSERT_TRUE(grid.SetCellData(r, 2, 77));
            grid.SetCellStyle(r, 2, 1);
            grid.SetCellText(r, 2, "a long text kept somewhere", FALSE);
        }
        EXPECT_EQ(grid.RenewRows(renewed), int(renewed));
        ASSERT_EQ(grid.m_cells.GetSize(), int(renewed * 3));
        EXPECT_EQ(text(grid, 0, 1), CString("Title"));
        for (UINT r = 1; r < renewed; ++r)
            for (UINT c = 0; c < 3; ++c) EXPECT_EQ(cellState(*grid.Cell(r, c)), cellState(fresh)) << r << "," << c;
        // A renewed cell takes a new text and kind like a new one.
        ASSERT_TRUE(grid.SetCellType(1, 0, GCF_INTEGER, DT_RIGHT, nullptr, FALSE));
        grid.SetCellText(1, 0, "12abc", FALSE);
        EXPECT_EQ(text(grid, 1, 0), CString("12"));
    }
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

namespace {
// A data grid that records what reaches paper.
class PaperGrid : public CDataGridWnd {
public:
    void DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, LPCTSTR text) override
    {
        if (pDC->IsPrinting()) printed.push_back(text);
        CDataGridWnd::DrawCellText(pDC, row, col, pRect, text);
    }
    void DrawCurrentCellFrame(CDC* pDC, UINT row, UINT col, RECT* cell, DWORD pos) override
    {
        if (pDC->IsPrinting()) ++marksOnPaper;
        CDataGridWnd::DrawCurrentCellFrame(pDC, row, col, cell, pos);
    }
    void DrawSelectedRow(CDC* pDC, UINT row, UINT col, RECT* r) override
    {
        if (pDC->IsPrinting()) ++marksOnPaper;
        CDataGridWnd::DrawSelectedRow(pDC, row, col, r);
    }
    std::vector<std::string> printed;
    int marksOnPaper = 0;
};
using PaperTest = widgetrytest::GridWndTestBase<PaperGrid>;

int pdfPageCount(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    return pages;
}
} // namespace

TEST_F(PaperTest, PrintingToThePdfPrinterPagesTheRowsWithoutFrameOrHighlight)
{
    make(80, 3);
    grid.SetGridStyle(1, FALSE);
    for (UINT r = 1; r < 80; ++r) {
        CString t;
        t.Format("ligne %u", r);
        grid.SetCellText(r, 1, t, FALSE);
    }
    CMyGridView& v = *grid.m_pView;
    std::string path = testing::TempDir() + "grid_print_" + std::to_string(::GetCurrentProcessId()) + ".pdf";
    CDC dc;
    // A small page keeps the job quick.
    DEVMODE mode{};
    mode.dmSize = sizeof mode;
    mode.dmFields = DM_PAPERWIDTH | DM_PAPERLENGTH;
    mode.dmPaperWidth = 400;
    mode.dmPaperLength = 600;
    ASSERT_TRUE(dc.Attach(::CreateDC(NULL, "PDF", NULL, &mode)));
    dc.m_bPrinting = TRUE;
    // Sizes set in pixels stay as set on paper: rows a 25th of the page high.
    v.m_nSetRowHeight = dc.GetDeviceCaps(VERTRES) / 25;
    CPrintInfo info;
    v.OnBeginPrinting(&dc, &info);
    DOCINFO doc{sizeof(DOCINFO), "Grille", path.c_str(), nullptr, 0};
    ASSERT_GT(dc.StartDoc(&doc), 0);
    std::vector<WORD> firstRows;
    // The print loop of the class library's views.
    for (info.m_nCurPage = 1; info.m_nCurPage < 1000; ++info.m_nCurPage) {
        v.OnPrepareDC(&dc, &info);
        if (!info.m_bContinuePrinting) break;
        info.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        dc.DPtoLP(&info.m_rectDraw);
        ASSERT_GT(dc.StartPage(), 0);
        v.OnPrepareDC(&dc, &info);
        v.OnPrint(&dc, &info);
        firstRows.push_back(v.m_nTopRow);
        ASSERT_GT(dc.EndPage(), 0);
    }
    dc.EndDoc();
    v.OnEndPrinting(&dc, &info);
    UINT pages = info.GetMaxPage();
    EXPECT_GT(pages, 1u);
    EXPECT_EQ(firstRows.size(), size_t(pages));
    EXPECT_EQ(pdfPageCount(path), int(pages));
    ASSERT_GE(firstRows.size(), 2u);
    EXPECT_EQ(firstRows[0], 1);
    int rowsPerPage = firstRows[1] - firstRows[0];
    EXPECT_GT(rowsPerPage, 15);
    for (size_t i = 1; i + 1 < firstRows.size(); ++i) EXPECT_EQ(firstRows[i + 1] - firstRows[i], rowsPerPage);
    // Every body text reached paper, with the titles repeated on each page.
    for (UINT r = 1; r < 80; ++r) {
        std::string t = "ligne " + std::to_string(r);
        EXPECT_GE(std::count(grid.printed.begin(), grid.printed.end(), t), 1) << t;
    }
    EXPECT_EQ(grid.marksOnPaper, 0) << "no current-cell frame or row highlight on paper";
    EXPECT_EQ(v.m_nTopRow, 1) << "the screen's rows come back";
    std::remove(path.c_str());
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
