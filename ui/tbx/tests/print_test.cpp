#include "tbx_fixture.h"

#include "pdf_pages.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace tbxtest {
namespace {

// A table printed to the layer's PDF printer (A4 at 300 dpi).
class PrintTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        makeDialog();
        TBFSetStyle(table, TBFF_COLHEADERS | TBFF_ROWHEADERS, FALSE);
        TBFSetRowHdrWidth(table, 50);
        pdf = testing::TempDir() + "tbx_" + testing::UnitTest::GetInstance()->current_test_info()->name() + ".pdf";
        std::filesystem::remove(pdf);
        printer = CreateDC("PDF", "PDF", pdf.c_str(), nullptr);
        DOCINFO doc{};
        doc.cbSize = sizeof doc;
        doc.lpszDocName = "table";
        doc.lpszOutput = pdf.c_str();
        StartDoc(printer, &doc);
        StartPage(printer);
    }
    size_t finish() {
        EndPage(printer);
        EndDoc(printer);
        DeleteDC(printer);
        printer = nullptr;
        return pdfPageSizes(pdf).size();
    }
    void TearDown() override {
        if (printer) DeleteDC(printer);
        std::filesystem::remove(pdf);
        TableTest::TearDown();
    }
    void fill(int rows, int cols, int width) {
        TBFAppendCols(table, cols, width);
        TBFAppendRows(table, rows, 14);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                TBFSetCellValue(table, r, c, TBFT_TEXT, ("r" + std::to_string(r) + "c" + std::to_string(c)).c_str(), FALSE);
    }
    std::string pdf;
    HDC printer = nullptr;
};

TEST_F(PrintTest, RowsOverflowOntoNewPages) {
    fill(200, 3, 80);
    TBFPRINTINFO info{0, nullptr, 0, nullptr, TBFPI_COLHEADERS | TBFPI_ROWHEADERS};
    EXPECT_EQ(TBFPrint(table, printer, nullptr, &info), 1);
    EXPECT_GE(finish(), 3u) << "200 rows of about a ninth of an inch need several pages";
}

TEST_F(PrintTest, RecordsAreChecked) {
    fill(3, 3, 80);
    const SHORT badCols[] = {0, 3};
    TBFPRINTINFO bad{2, badCols, 0, nullptr, 0};
    EXPECT_EQ(TBFPrint(table, printer, nullptr, &bad), 0) << "a column number equal to the count";
    TBFPRINTINFO missing{2, nullptr, 0, nullptr, 0};
    EXPECT_EQ(TBFPrint(table, printer, nullptr, &missing), 0);
    TBFSetStyle(table, 0, FALSE);
    TBFPRINTINFO headers{0, nullptr, 0, nullptr, TBFPI_COLHEADERS};
    EXPECT_EQ(TBFPrint(table, printer, nullptr, &headers), 0) << "headers the table does not show";
    EXPECT_EQ(TBFPrint(table, printer, nullptr, nullptr), 0);
    HDC info = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    TBFPRINTINFO all{0, nullptr, 0, nullptr, 0};
    EXPECT_EQ(TBFPrint(table, printer, printer, &all), 1);
    DeleteDC(info);
    EXPECT_EQ(finish(), 1u);
}

TEST_F(PrintTest, WideTablesSplitIntoColumnGroupsAndAHugeColumnEnds) {
    fill(5, 3, 800);  // 800 screen pixels: wider than the paper at any screen resolution
    TBFPRINTINFO info{0, nullptr, 0, nullptr, TBFPI_COLHEADERS | TBFPI_ROWHEADERS};
    EXPECT_EQ(TBFPrint(table, printer, nullptr, &info), 1) << "each column its own clipped group";
    TBFSetRowHeight(table, 0, 32000);
    EXPECT_EQ(TBFPrint(table, printer, nullptr, &info), 1) << "a row taller than a page is clipped";
    EXPECT_GE(finish(), 1u);
}

// What a paint hook is handed while a table prints, and the clip box it draws in.
struct HookCall {
    int part;
    HWND window;
    HDC dc;
    RECT rect, clip;
    int row, firstCol, lastCol;
    float scaleX, scaleY;
};
std::vector<HookCall>& hookCalls() {
    static std::vector<HookCall> calls;
    return calls;
}
void CALLBACK recordingHook(int part, HWND window, HDC dc, RECT* rect, int row, int col, int lastCol, float sx, float sy) {
    RECT clip{};
    GetClipBox(dc, &clip);
    // Draws far beyond its part: the clip keeps it there.
    RECT everything{-100000, -100000, 100000, 100000};
    FillRect(dc, &everything, (HBRUSH)GetStockObject(BLACK_BRUSH));
    hookCalls().push_back({part, window, dc, *rect, clip, row, col, lastCol, sx, sy});
}

TEST_F(PrintTest, APaintHookDrawsTheCornerAndTheColumnHeadersOfEveryGroupAndPage) {
    fill(3, 3, 80);
    hookCalls().clear();
    TBFHookPaint(table, recordingHook);
    HDC screen = GetDC(grid);
    const float ratioX = float(GetDeviceCaps(printer, LOGPIXELSX)) / float(GetDeviceCaps(screen, LOGPIXELSX));
    const float ratioY = float(GetDeviceCaps(printer, LOGPIXELSY)) / float(GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(grid, screen);
    TBFPRINTINFO info{0, nullptr, 0, nullptr, TBFPI_COLHEADERS | TBFPI_ROWHEADERS | TBFPI_SHADECOLHDR};
    ASSERT_EQ(TBFPrint(table, printer, nullptr, &info), 1);
    ASSERT_EQ(hookCalls().size(), 2u);
    const HookCall corner = hookCalls()[0], headers = hookCalls()[1];
    EXPECT_EQ(corner.part, TBFP_BUTTON1);
    EXPECT_EQ(headers.part, TBFP_COLHEADERS);
    for (const HookCall& c : hookCalls()) {
        SCOPED_TRACE(c.part);
        EXPECT_EQ(c.window, grid);
        EXPECT_EQ(c.dc, printer);
        EXPECT_FLOAT_EQ(c.scaleX, ratioX);
        EXPECT_FLOAT_EQ(c.scaleY, ratioY);
        EXPECT_EQ(c.row, 0);
        EXPECT_EQ(c.firstCol, 0);
        EXPECT_EQ(c.lastCol, 2);
        // The rectangle is in screen units: scaled, it is the clip box the hook draws in.
        EXPECT_NEAR(c.rect.left * ratioX, c.clip.left, ratioX);
        EXPECT_NEAR(c.rect.top * ratioY, c.clip.top, ratioY);
        EXPECT_NEAR(c.rect.right * ratioX, c.clip.right, ratioX);
        EXPECT_NEAR(c.rect.bottom * ratioY, c.clip.bottom, ratioY);
    }
    EXPECT_NEAR(corner.rect.right - corner.rect.left, 50, 1) << "the row-header width";
    EXPECT_EQ(headers.rect.left, corner.rect.right);
    EXPECT_NEAR(headers.rect.right - headers.rect.left, 3 * 80, 2);
    EXPECT_EQ(headers.rect.top, corner.rect.top);

    // Three groups, each with its corner and its one column; a page break shows them again.
    hookCalls().clear();
    for (int c = 0; c < 3; ++c) TBFSetColWidth(table, c, 800);
    TBFAppendRows(table, 300, 14);
    ASSERT_EQ(TBFPrint(table, printer, nullptr, &info), 1);
    std::vector<std::pair<int, int>> columns;
    std::vector<int> pageRowsOfFirstGroup;
    for (size_t i = 0; i < hookCalls().size(); ++i) {
        const HookCall& c = hookCalls()[i];
        EXPECT_EQ(c.part, i % 2 == 0 ? TBFP_BUTTON1 : TBFP_COLHEADERS);
        EXPECT_EQ(c.firstCol, c.lastCol);
        if (c.part == TBFP_COLHEADERS && (columns.empty() || columns.back().first != c.firstCol))
            columns.push_back({c.firstCol, c.row});
        if (c.part == TBFP_COLHEADERS && c.firstCol == 0) pageRowsOfFirstGroup.push_back(c.row);
    }
    EXPECT_EQ(columns, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}}));
    ASSERT_GE(pageRowsOfFirstGroup.size(), 2u) << "303 rows need more than a page";
    EXPECT_EQ(pageRowsOfFirstGroup[0], 0);
    EXPECT_TRUE(std::is_sorted(pageRowsOfFirstGroup.begin(), pageRowsOfFirstGroup.end()) &&
                pageRowsOfFirstGroup[1] > 0)
        << "each page's first row";
    TBFHookPaint(table, nullptr);
    finish();
}

TEST_F(PrintTest, ThePageEngineEndsEveryJob) {
    fill(120, 6, 60);
    const TBFTITLESPAN spans[] = {{"Group", 0, 1, {1, 1, 1, 1}}, {"Beyond", 4, 40, {0, 0, 0, 0}}};
    const TBFTITLEROW titleRows[] = {{"Title", 2, spans}};
    const TBFTITLES titles{1, titleRows};
    const TBFCOLRULE rules[] = {{10, 0, 2, 0x10, 50}, {10, 0, 99, 0x10, 50}};
    TBFPRINTJOB job{};
    job.flags = TBFPJ_HDRROWS | TBFPJ_HDRCOLS | TBFPJ_SHADEHDRROWS;
    job.titles = &titles;
    job.rules = rules;
    job.ruleCount = 2;
    job.left = 100;
    job.top = 100;
    job.right = 700;  // narrow: column groups
    job.bottom = 1500;
    job.fontSize = 10;
    int pages = 0;
    TBFPRINTJOB other{};
    do {
        ASSERT_EQ(TBFPrintEx(table, printer, nullptr, &job), 1) << "page " << pages;
        if (pages == 0) {
            EXPECT_EQ(TBFPrintEx(table, printer, nullptr, &other), 0) << "one job at a time";
        }
        ++pages;
        if (job.morePages) {
            EndPage(printer);
            StartPage(printer);
        }
    } while (job.morePages && pages < 200);
    EXPECT_LT(pages, 200);
    EXPECT_GT(pages, 2);
    EXPECT_EQ(size_t(pages), finish());

    // A printable rectangle smaller than any row or column still ends.
    TBFPRINTJOB tiny{};
    tiny.right = 1;
    tiny.bottom = 1;
    HDC ic = CreateIC("PDF", "PDF", nullptr, nullptr);
    int calls = 0;
    do {
        ASSERT_EQ(TBFPrintEx(table, ic, nullptr, &tiny), 1);
    } while (tiny.morePages && ++calls < 2000);
    EXPECT_EQ(calls, 120 * 6 - 1) << "one cell a page";
    DeleteDC(ic);
}

} // namespace
} // namespace tbxtest
