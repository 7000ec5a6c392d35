// The page-grid sheet document: the grid from the title block's unit cell, borders on the
// screen, one page printed at a time with its number, the check that symbols stay inside
// one page, and grids read from files (bad ones refused).
#include "drawdocs/doc_folio_dl.h"
#include "folio_fixture.h"

#include "../../../platform/win32/gdi32/tests/pdf_pages.h"

#include <cstring>

namespace {

using folio_test::LibraryFile;

class FolioDlTest : public FolioTest {
protected:
    std::unique_ptr<CDocFolio> MakeDocument() override { return std::make_unique<CDocFolioDl>(TRUE); }
    CDocFolioDl& grid() { return static_cast<CDocFolioDl&>(folio()); }
    // 2 rows and 3 columns of 2000 x 1500 pages.
    void SixPages() {
        const int rows = 2, columns = 3;
        ASSERT_TRUE(grid().SetPageFormat(LibraryFile().c_str(), "CART", &rows, &columns));
    }
    std::string Numfol() {
        char value[96] = {};
        FL_FolAttGetStr(sheet, "NUMFOL", 0, nullptr, nullptr, value);
        return value;
    }
};

void ExpectRect(const RECT& r, LONG left, LONG top, LONG right, LONG bottom) {
    EXPECT_EQ(r.left, left);
    EXPECT_EQ(r.top, top);
    EXPECT_EQ(r.right, right);
    EXPECT_EQ(r.bottom, bottom);
}

TEST_F(FolioDlTest, StartsAsOneBigPageWithTheSymbolCheckRouted) {
    EXPECT_EQ(grid().GetRows(), 1u);
    EXPECT_EQ(grid().GetColumns(), 1u);
    EXPECT_EQ(grid().GetEditCallbacks(), 0x100);
    ExpectRect(*grid().GetRectWork(), -32000, 32000, 32000, -32000);
    char title[16] = "x";
    RECT work{};
    grid().New(&work, title);
    EXPECT_STREQ(title, "");
    EXPECT_EQ(grid().GetPageWidth(), 32000);
    const DWORD cart = folio_test::SymbolId("CART");
    EXPECT_FALSE(grid().SetFdp(LibraryFile().c_str(), &cart));
    int rows = 0, columns = 0, height = 7, width = 7;
    char name[16] = "x";
    ASSERT_TRUE(grid().GetPageFormat(&rows, &columns, name, &height, &width));
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(columns, 1);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(height, 0);
    EXPECT_EQ(width, 0);
}

TEST_F(FolioDlTest, PageFormatSetsTheGridAndTheTitleBlock) {
    const int zero = 0;
    EXPECT_TRUE(grid().SetPageFormat(nullptr, nullptr, &zero, &zero)) << "nothing to do";
    EXPECT_EQ(grid().GetColumns(), 1u);
    SixPages();
    ExpectRect(*grid().GetRectWork(), 0, 0, 6000, -3000);
    EXPECT_EQ(grid().GetRows(), 2u);
    EXPECT_EQ(grid().GetColumns(), 3u);
    int rows = 0, columns = 0, height = 0, width = 0;
    char name[16] = {};
    ASSERT_TRUE(grid().GetPageFormat(&rows, &columns, name, &height, &width));
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(columns, 3);
    EXPECT_STREQ(name, "CART");
    EXPECT_EQ(height, 2970);
    EXPECT_EQ(width, 4200);
    LONG stored = 0;
    ASSERT_EQ(FL_FolAttGetLng(sheet, "$NBCOL", 0, nullptr, nullptr, nullptr, &stored), 0);
    EXPECT_EQ(stored, 3);

    const int badRows = 0, someColumns = 2;
    EXPECT_FALSE(grid().SetPageFormat(LibraryFile().c_str(), "CART", &badRows, &someColumns));
    EXPECT_FALSE(grid().SetPageFormat(LibraryFile().c_str(), "NOSUCH", &someColumns, &someColumns));
    EXPECT_EQ(grid().GetColumns(), 3u);
}

TEST_F(FolioDlTest, SymbolsMustNotTouchAPageBorder) {
    SixPages();
    struct Case {
        RECT rect;
        BOOL fits;
    };
    const Case cases[] = {
        {{1900, -100, 2100, -1400}, FALSE}, {{100, -100, 1900, -1400}, TRUE}, {{100, 0, 1900, -1400}, FALSE},
        {{100, -100, 1900, -1500}, FALSE},  {{-100, -100, 100, -400}, FALSE}, {{5900, -1600, 5990, -2990}, TRUE},
        {{5900, -1600, 6000, -2990}, FALSE}, {{7000, -100, 8000, -200}, TRUE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid().FitsInOnePage(c.rect.left, c.rect.top, c.rect.right, c.rect.bottom), c.fits)
            << c.rect.left << " " << c.rect.top;

    // The sheet library asks the document about each symbol placed.
    POINT across{2000, -700};
    ASSERT_NE(FL_EdtCreSym(sheet, library, "RENVEN", 0, &across), 0u);
    RECT placed{};
    int accepted = 1;
    FL_EdtValid_New(sheet, &placed, &accepted);
    EXPECT_FALSE(accepted);
    POINT inside{1000, -700};
    ASSERT_NE(FL_EdtCreSym(sheet, library, "RENVEN", 0, &inside), 0u);
    ASSERT_EQ(FL_EdtValid_New(sheet, &placed, &accepted), 0);
    EXPECT_TRUE(accepted);

}

TEST_F(FolioDlTest, AGridThatWouldCutASymbolIsRefused) {
    Place("RENVEN", POINT{2000, -700});
    const int rows = 2, columns = 3;
    EXPECT_FALSE(grid().SetPageFormat(LibraryFile().c_str(), "CART", &rows, &columns));
    EXPECT_EQ(grid().GetRows(), 1u);
    EXPECT_EQ(grid().GetPageWidth(), 32000) << "the old grid put back";
    const int far = 1;
    Place("RENVEN", POINT{9000, -700});
    EXPECT_FALSE(grid().SetPageFormat(LibraryFile().c_str(), "CART", &far, &far)) << "entities outside the grid";
}

TEST_F(FolioDlTest, TheScreenShowsTheInnerBorders) {
    SixPages();
    // 30 units a pixel, the grid's origin at the canvas's top-left corner.
    SetWindowExtEx(canvas.dc(), 30 * Canvas::kSize, 30 * Canvas::kSize, nullptr);
    SetViewportExtEx(canvas.dc(), Canvas::kSize, -Canvas::kSize, nullptr);
    SetViewportOrgEx(canvas.dc(), 0, 0, nullptr);
    RECT device{0, 0, Canvas::kSize, Canvas::kSize};
    ASSERT_TRUE(grid().Paint(canvas.dc(), &device, 0));
    // The borders are drawn in RGB (10, 10, 10); the canvas's rows run bottom up.
    const std::vector<BYTE> bits = canvas.Pixels();
    auto border = [&](int x, int y) {
        const BYTE* p = bits.data() + (size_t(Canvas::kSize - 1 - y) * Canvas::kSize + x) * 4;
        return p[0] == 10 && p[1] == 10 && p[2] == 10;
    };
    auto borderInColumn = [&](int x) {
        int n = 0;
        for (int y = 0; y < Canvas::kSize; ++y)
            n += border(x, y);
        return n;
    };
    auto borderInRow = [&](int y) {
        int n = 0;
        for (int x = 0; x < Canvas::kSize; ++x)
            n += border(x, y);
        return n;
    };
    EXPECT_GT(borderInColumn(66) + borderInColumn(67), 20) << "x = 2000";
    EXPECT_GT(borderInColumn(133) + borderInColumn(134), 20) << "x = 4000";
    EXPECT_GT(borderInRow(50), 40) << "y = -1500";
    EXPECT_LE(borderInColumn(100), 2) << "no border at x = 3000, only the horizontal one crossing";
    EXPECT_EQ(borderInColumn(200), 0) << "the outer borders are not drawn";
    EXPECT_EQ(borderInRow(120), 0);
}

TEST_F(FolioDlTest, APrintedPageCarriesItsNumber) {
    SixPages();
    RECT device{0, 0, Canvas::kSize, Canvas::kSize};
    DWORD word = 5 | (3 << 8);
    ASSERT_TRUE(grid().Paint(canvas.dc(), &device, reinterpret_cast<LPARAM>(&word)));
    EXPECT_EQ(Numfol(), "3");
    POINT origin{};
    GetWindowOrgEx(canvas.dc(), &origin);
    EXPECT_EQ(origin.y, 2970) << "the window origin set back to (0, H)";
    for (DWORD refused : {DWORD(7), DWORD(255)}) {
        DWORD outside = refused;
        EXPECT_FALSE(grid().Paint(canvas.dc(), &device, reinterpret_cast<LPARAM>(&outside))) << refused;
    }
}

TEST_F(FolioDlTest, PagesPrintToPdf) {
    SixPages();
    Place("RENVEN", POINT{1000, -700});
    const std::string pdf = Path("pages.pdf");
    HDC printer = CreateDC(nullptr, "PDF", nullptr, nullptr);
    ASSERT_NE(printer, nullptr);
    DOCINFO info{};
    info.cbSize = sizeof info;
    info.lpszDocName = "folio";
    info.lpszOutput = pdf.c_str();
    ASSERT_GT(StartDoc(printer, &info), 0);
    for (DWORD page = 1; page <= 6; ++page) {
        StartPage(printer);
        SetMapMode(printer, MM_ANISOTROPIC);
        SetWindowExtEx(printer, 4200, 2970, nullptr);
        SetViewportExtEx(printer, 2480, -1754, nullptr);
        DWORD word = page | (page << 8);
        EXPECT_TRUE(grid().Paint(printer, nullptr, reinterpret_cast<LPARAM>(&word)));
        EXPECT_EQ(Numfol(), std::to_string(page));
        EndPage(printer);
    }
    ASSERT_GT(EndDoc(printer), 0);
    DeleteDC(printer);
    EXPECT_EQ(pdfPageSizes(pdf).size(), 6u);
}

TEST_F(FolioDlTest, SelectionNeedsTheActiveLayerAndSkipsTheTitleBlock) {
    SixPages();
    const DWORD symbol = Place("RENVEN", POINT{1000, -700});
    grid().SetLogicActive(FALSE, nullptr);
    int state = 2;
    const RECT all{-100, 100, 7000, -4000};
    EXPECT_TRUE(grid().DoSelection(&state, &all, nullptr));
    EXPECT_FALSE(FL_LstIsObjSel(sheet, symbol));
    grid().SetLogicActive(TRUE, nullptr);
    state = 2;
    grid().DoSelection(&state, &all, nullptr);
    EXPECT_TRUE(FL_LstIsObjSel(sheet, symbol));
    DWORD frame = 0;
    FL_FolGetFdp(sheet, &frame, nullptr, nullptr, nullptr);
    for (DWORD a = 0; (a = FL_FolAttNxt(sheet, frame, a, nullptr)) != 0;)
        EXPECT_FALSE(FL_LstIsObjSel(sheet, a));
}

TEST_F(FolioDlTest, TheGridComesBackFromTheFile) {
    SixPages();
    const std::string file = Path("grid.fol");
    ASSERT_TRUE(grid().Save(file.c_str(), 0));
    CDocFolioDl other(TRUE);
    RECT work{};
    ASSERT_TRUE(other.Open(&work, file.c_str(), 0));
    ExpectRect(work, 0, 0, 6000, -3000);
    EXPECT_EQ(other.GetRows(), 2u);
    EXPECT_EQ(other.GetColumns(), 3u);
    EXPECT_EQ(other.GetPageHeight(), 1500);

    CDocFolioDl plain(FALSE);
    const std::string bare = Path("bare_grid.fol");
    ASSERT_TRUE(plain.Save(bare.c_str(), 0));
    ASSERT_TRUE(other.Open(&work, bare.c_str(), 0));
    ExpectRect(work, 0, 0, 32000, -32000);
    EXPECT_EQ(other.GetRows(), 1u);
}

// Rows, columns and page sizes read from a file are checked: a bad grid leaves the
// document as it was.
TEST_F(FolioDlTest, BadGridsInFilesAreRefused) {
    SixPages();
    for (LONG rows : {0L, -1L, 70000L}) {
        ASSERT_EQ(FL_FolAttSetLng(sheet, "$NBLIG", 0, rows, nullptr), 0) << rows;
        const std::string file = Path("bad_grid.fol");
        ASSERT_TRUE(grid().Save(file.c_str(), 0));
        CDocFolioDl other(TRUE);
        const WORD before = other.GetFolio();
        RECT work{};
        EXPECT_FALSE(other.Open(&work, file.c_str(), 0)) << rows;
        EXPECT_EQ(other.GetFolio(), before);
        EXPECT_EQ(other.GetRows(), 1u);
    }
}

} // namespace
