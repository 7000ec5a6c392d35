// Grid printing: the text lines of a data grid with multi-line cells, header bands, the
// page arithmetic with its guards, and a print to the PDF printer read back with qpdf and
// pdftotext.
#include "cnavi/grid_print.h"
#include "cnavi/nav_utils.h"
#include "nav_test_folder.h"
#include "run_tool.h"

#include "busplan/pdf_printer.h"

#include <widgetry/data_grid_wnd.h>
#include <win32/commdlg_common.h>

#include <commdlg.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

using namespace cnavi;

namespace {

BOOL pressOk = TRUE;
void answerPrint(HWND dialog, UINT, void*) { ::SendMessage(dialog, WM_COMMAND, pressOk ? IDOK : IDCANCEL, 0); }

// A grey PGM picture (P5) as pdftoppm writes it.
struct GreyImage {
    explicit GreyImage(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::string magic;
        int maximum = 0;
        in >> magic >> width >> height >> maximum;
        in.get();
        if (magic != "P5" || width <= 0 || height <= 0 || maximum != 255) {
            width = height = 0;
            return;
        }
        pixels.resize(size_t(width) * size_t(height));
        in.read(reinterpret_cast<char*>(pixels.data()), std::streamsize(pixels.size()));
    }
    int at(int x, int y) const
    {
        return x < 0 || y < 0 || x >= width || y >= height ? 255 : pixels[size_t(y) * size_t(width) + size_t(x)];
    }
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;
};

class GridPrint : public NavFolderTest {
protected:
    void SetUp() override
    {
        frame = new CFrameWnd;  // deletes itself with its window
        ASSERT_TRUE(frame->Create(nullptr, "Navigateur", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400)));
        app.m_pMainWnd = frame;
        previousHook = win32SetCommonDialogHook(answerPrint);
        pressOk = TRUE;
        usePrinter(at("grille.pdf"));
    }
    void TearDown() override
    {
        grid.reset();
        // Not the main window any more when it goes, so that no quit is posted (see the
        // result grid's fixture).
        app.m_pMainWnd = nullptr;
        frame->DestroyWindow();
        win32SetCommonDialogHook(previousHook);
    }

    // The print dialog's printer writes the test's PDF file.
    void usePrinter(const std::string& pdf) { busplan::usePdfPrinter(app, pdf); }

    // A grid of `rows` rows (the title row among them) and columns of the given widths (the
    // row-title column first); cell (r, c) reads "r-c", the titles "Titre c".
    CDataGridWnd* makeGrid(int rows, const std::vector<int>& widths)
    {
        grid = std::make_unique<CDataGridWnd>();
        EXPECT_TRUE(grid->Create(WS_CHILD, CRect(0, 0, 400, 300), frame, 900, FALSE, FALSE, FALSE));
        grid->SetRowCount(UINT(rows));
        grid->SetColCount(UINT(widths.size()));
        for (size_t c = 0; c < widths.size(); ++c) grid->SetColumnWidth(UINT(c), widths[c], 1);
        for (int r = 0; r < rows; ++r)
            for (size_t c = 1; c < widths.size(); ++c) {
                CString text;
                if (r == 0) text.Format("Titre %d", int(c));
                else text.Format("%d-%d", r, int(c));
                grid->SetCellText(UINT(r), UINT(c), text, FALSE);
            }
        return grid.get();
    }

    // Prepares `view` on the PDF printer's page, as printing does.
    static void prepare(CImpressionGrille& view)
    {
        HDC printer = ::CreateDC(nullptr, "PDF", nullptr, nullptr);
        CDC dc;
        dc.Attach(printer);
        view.Prepare(&dc, CRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)));
        view.EndPrint();
        ::DeleteDC(dc.Detach());
    }

    static CElementImpression* element(int kind, int band, int value = 0, const char* text = "")
    {
        auto* e = new CElementImpression(kind);
        e->m_nBand = band;
        e->m_nValue = value;
        e->m_strText = text;
        return e;
    }

    CWinApp app{"Navigateur"};
    CFrameWnd* frame = nullptr;
    std::unique_ptr<CDataGridWnd> grid;
    Win32CommonDialogHook previousHook = nullptr;
};

TEST_F(GridPrint, TheViewIsAHiddenWindowOfItsName)
{
    CImpressionGrille view;
    ASSERT_NE(view.GetSafeHwnd(), nullptr);
    char name[64] = {};
    ::GetWindowText(view.GetSafeHwnd(), name, sizeof name);
    EXPECT_STREQ(name, "CImpressionGrille");
    EXPECT_FALSE(view.IsWindowVisible());
    EXPECT_EQ(view.GetParent(), frame);
    CRect area;
    view.GetWindowRect(&area);
    EXPECT_EQ(area.Size(), CSize(320, 240));

    app.m_pMainWnd = nullptr;
    CImpressionGrille orphan;
    EXPECT_NE(orphan.GetSafeHwnd(), nullptr) << "a program without a main window still gets its view";
    EXPECT_EQ(orphan.GetParent(), nullptr);
    app.m_pMainWnd = frame;
}

TEST_F(GridPrint, MultiLineCellsGiveLinesAndEmptyLinesGo)
{
    CDataGridWnd* source = makeGrid(4, {30, 100, 100});
    source->SetCellText(1, 1, "un\ndeux", FALSE);
    source->SetCellText(2, 1, "", FALSE);
    source->SetCellText(2, 2, "\n", FALSE);  // two empty lines: the row prints none
    source->SetCellText(3, 2, "x\r\ny", FALSE);
    CImpressionGrille view;
    view.SetSource(source);
    prepare(view);
    std::vector<std::string> lines;
    for (INT_PTR i = 0; i < view.TextLines().GetSize(); ++i) lines.emplace_back(view.TextLines()[i]);
    const std::vector<std::string> expected = {
        "\tTitre 1\tTitre 2", "1\tun\t1-2", "\tdeux\t", "3\t3-1\tx", "\t\ty",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(GridPrint, BandsStackInNumberOrder)
{
    CImpressionGrille view;
    view.SetSource(makeGrid(2, {30, 100}));
    CObArray elements;
    elements.Add(element(CElementImpression::kBlank, 4));
    static_cast<CElementImpression*>(elements[0])->m_nSize = 120;
    elements.Add(element(CElementImpression::kBlank, 4));
    static_cast<CElementImpression*>(elements[1])->m_nSize = 80;  // the band keeps the larger
    elements.Add(element(CElementImpression::kRule, 3, 100));
    elements.Add(element(CElementImpression::kPageCount, 1, 0, "%P/%T"));
    elements.Add(element(CElementImpression::kText, 16, 0, "Titre"));
    elements.Add(element(CElementImpression::kText, 0, 0, "never drawn"));
    view.SetElements(elements);
    prepare(view);
    HDC printer = ::CreateDC(nullptr, "PDF", nullptr, nullptr);
    CDC dc;
    dc.Attach(printer);
    const int dpi = dc.GetDeviceCaps(LOGPIXELSY);
    auto* text = static_cast<CElementImpression*>(elements[3]);
    text->CreateFonts(&dc, nullptr);
    const int textBand = text->BandHeight(&dc);
    text->FreeFonts();
    ::DeleteDC(dc.Detach());
    // 12 mm, 0.1 mm, two text bands; the missing numbers 2 and 5 to 15 take no room.
    EXPECT_EQ(view.HeaderHeight(), ::MulDiv(dpi, 120, 254) + ::MulDiv(dpi, 1, 254) + 2 * textBand);
}

TEST_F(GridPrint, PagesAndTheirGuards)
{
    CImpressionGrille view;
    view.SetSource(makeGrid(41, {30, 100, 100}));
    prepare(view);
    ASSERT_GT(view.RowHeight(), 0);
    // A blank band that leaves room for exactly 20 rows a page.
    HDC printer = ::CreateDC(nullptr, "PDF", nullptr, nullptr);
    const int height = ::GetDeviceCaps(printer, VERTRES), dpi = ::GetDeviceCaps(printer, LOGPIXELSY);
    ::DeleteDC(printer);
    const int header = height - 200 - 21 * view.RowHeight() - view.RowHeight() / 2;
    CObArray elements;
    elements.Add(element(CElementImpression::kBlank, 1));
    static_cast<CElementImpression*>(elements[0])->m_nSize = ::MulDiv(header, 254, dpi);
    view.SetElements(elements);
    prepare(view);
    EXPECT_EQ(view.RowsPerPage(), 20);
    EXPECT_EQ(view.PageCount(), 2) << "41 text lines, the title among them";

    // A header taller than the page still prints one row a page.
    static_cast<CElementImpression*>(elements[0])->m_nSize = 5000;
    prepare(view);
    EXPECT_EQ(view.RowsPerPage(), 1);
    EXPECT_EQ(view.PageCount(), 40);

    // Columns of no width print no columns; nothing divides by their total.
    CImpressionGrille narrow;
    narrow.SetSource(makeGrid(3, {0, 0, 0}));
    prepare(narrow);
    EXPECT_EQ(narrow.PageCount(), 1);
}

// A grid of empty cells has no text line at all: one page, and a page number outside the
// printout (0, negative, past the end) draws the header alone, never a line before the first.
TEST_F(GridPrint, AGridOfEmptyCellsPrintsOnePageAndNoLineOutsideIt)
{
    grid = std::make_unique<CDataGridWnd>();
    ASSERT_TRUE(grid->Create(WS_CHILD, CRect(0, 0, 400, 300), frame, 900, FALSE, FALSE, FALSE));
    grid->SetRowCount(16);
    grid->SetColCount(8);
    for (UINT c = 0; c < 8; ++c) grid->SetColumnWidth(c, 255, 1);
    CImpressionGrille view;
    view.SetSource(grid.get());
    CObArray elements;
    elements.Add(element(CElementImpression::kTitleRow, 1));
    view.SetElements(elements);
    CClientDC screen(nullptr);
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 200, 280));
    CBitmap* old = memory.SelectObject(&bitmap);
    for (const CRect page : {CRect(0, 0, 200, 280), CRect(0, 0, 200, 60), CRect(0, 0, 200, 1)}) {
        view.Prepare(&memory, page);
        EXPECT_EQ(view.PageCount(), 1) << page.Height();
        for (int number : {0, -1, 1, 2, INT_MIN, INT_MAX}) view.PrintPage(&memory, number, page);
        view.EndPrint();
    }
    memory.SelectObject(old);
}

TEST(Placeholders, AllFoundFirstThenReplaced)
{
    const CString values[] = {"2", "%P"};
    EXPECT_STREQ(ReplacePlaceholders("Page %P / %T (%X) 100%", "PT", values), "Page 2 / %P (%X) 100%");
    EXPECT_STREQ(ReplacePlaceholders("%P%P", "PT", values), "22");
}

TEST_F(GridPrint, APrintoutReadsBackFromThePdf)
{
    CDataGridWnd* source = makeGrid(121, {30, 150, 150});
    source->SetCellText(5, 1, "deux\nlignes", FALSE);
    CImpressionGrille view;
    view.SetSource(source);
    prepare(view);
    CObArray elements;
    elements.Add(element(CElementImpression::kPageCount, 1, 0, "%P/%T"));
    static_cast<CElementImpression*>(elements[0])->m_nAlignment = 6;
    elements.Add(element(CElementImpression::kRule, 2, 100));
    elements.Add(element(CElementImpression::kDateTime, 3, 0, "Le %D"));
    elements.Add(element(CElementImpression::kTitle, 4, 0, "Liste : %s"));
    elements.Add(element(CElementImpression::kTitleRow, 16, -1));
    view.SetElements(elements);
    view.SetTitle("Essai");
    CWordArray formats;
    for (WORD f : {0, 2, 1}) formats.Add(f);
    EXPECT_EQ(view.SetFormatsColonnes(formats), 3);

    const int pages = view.Imprimer(0, 1, TRUE);
    EXPECT_EQ(pages, view.PageCount());
    ASSERT_GE(pages, 2);
    const std::string pdf = at("grille.pdf");
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(runTool({"qpdf", "--check", pdf}, at("check.txt")), 0) << read(at("check.txt"));
    ASSERT_EQ(runTool({"pdftotext", "-layout", pdf, at("grille.txt")}), 0);
    const std::string text = read(at("grille.txt"));
    EXPECT_NE(text.find("1/" + std::to_string(pages)), std::string::npos) << text;
    EXPECT_NE(text.find(std::to_string(pages) + "/" + std::to_string(pages)), std::string::npos);
    EXPECT_NE(text.find("Liste : Essai"), std::string::npos);
    EXPECT_NE(text.find("Titre 1"), std::string::npos);
    EXPECT_NE(text.find("deux"), std::string::npos);
    EXPECT_NE(text.find("lignes"), std::string::npos);
    EXPECT_NE(text.find("120-2"), std::string::npos) << "the last row";
    EXPECT_NE(text.find("119"), std::string::npos) << "a row number";

    // The first page at the printer's resolution: the rule of band 2 lies under the text band
    // of band 1, across the whole width between the margins.
    ASSERT_EQ(runTool({"pdftoppm", "-r", "300", "-f", "1", "-l", "1", "-gray", pdf, at("page")}), 0);
    const GreyImage page(at("page-1.pgm"));
    ASSERT_GT(page.width, 1000);
    HDC printer = ::CreateDC(nullptr, "PDF", nullptr, nullptr);
    CDC dc;
    dc.Attach(printer);
    auto* band1 = static_cast<CElementImpression*>(elements[0]);
    band1->CreateFonts(&dc, nullptr);
    const int ruleY = 100 + band1->BandHeight(&dc);
    band1->FreeFonts();
    const int pageWidth = dc.GetDeviceCaps(HORZRES);
    ::DeleteDC(dc.Detach());
    auto darkNear = [&](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy)
            if (page.at(x, y + dy) < 128) return true;
        return false;
    };
    EXPECT_TRUE(darkNear(pageWidth / 2, ruleY)) << "the rule under band 1";
    EXPECT_TRUE(darkNear(105, ruleY) && darkNear(pageWidth - 105, ruleY)) << "across the width";
    for (int y = 100; y < ruleY - 3; ++y) EXPECT_GE(page.at(pageWidth / 2, y), 128) << "band 1 is empty in the middle, row " << y;

    // Cancel: nothing printed, no file.
    std::filesystem::remove(pdf);
    pressOk = FALSE;
    EXPECT_EQ(view.Imprimer(0, 1, TRUE), 0);
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

} // namespace
