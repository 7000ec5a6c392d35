#include "tbx_fixture.h"

#include "pdf_pages.h"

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
