// Printing the network tree: page counts for a printable rectangle and for a job's own
// printer DC (portrait and landscape), and whole jobs on the PDF printer read back with an
// outside PDF-to-text reader: the header's texts and every item's text.
#include "project_fixture.h"

#include "views/tree_printing.h"

#include "network/network_host.h"
#include "network/network_tree.h"
#include "win32/printer.h"

#include "busplan/outside_reader.h"

namespace {

// A 300-dpi PDF printer page, A4, in either orientation; the caller deletes the DC.
HDC printerDC(bool landscape) {
    DEVMODE mode{};
    mode.dmSize = sizeof mode;
    mode.dmFields = DM_ORIENTATION | DM_PAPERSIZE;
    mode.dmPaperSize = DMPAPER_A4;
    mode.dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    return ::CreateDC(nullptr, "PDF", nullptr, &mode);
}

class TreePrinting : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(0, 0, 400, 600), nullptr, 0));
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES, CRect(0, 0, 400, 600), &host, 1));
    }
    void TearDown() override {
        tree.DestroyWindow();
        host.DestroyWindow();
        images.DeleteImageList();
        FrameworkTest::TearDown();
    }
    // A root and `count` items: every fifth one opens a level under the previous item, every
    // seventh closes one (texts "Element 1" ...), all collapsed.
    void fill(int count) {
        HTREEITEM root = tree.InsertItem("Reseau AS-i");
        std::vector<HTREEITEM> parents{root};
        for (int i = 1; i <= count; ++i) {
            HTREEITEM item = tree.InsertItem(("Element " + std::to_string(i)).c_str(), parents.back());
            if (i % 5 == 0) parents.push_back(item);
            if (i % 7 == 0 && parents.size() > 1) parents.pop_back();
        }
    }
    void giveImages() {
        ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24, 1, 1));
        CBitmap bitmap;
        CClientDC screen(nullptr);
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 16, 16));
        images.Add(&bitmap, RGB(0, 0, 0));
        tree.SetImageList(&images, TVSIL_NORMAL);
    }
    // Prints every page of the job on the DC into the PDF file; the number of pages.
    int printJob(HDC printer, const std::string& pdf, CImpressionArbre& printing, const char* title) {
        CDC dc;
        dc.Attach(printer);
        CPrintInfo info;
        info.m_hPrinterDC = printer;
        EXPECT_TRUE(printing.PreparerImpression(&info));
        CEnteteImpression header;
        header.m_strTitre = title;
        DOCINFO document{};
        document.cbSize = sizeof document;
        document.lpszDocName = title;
        document.lpszOutput = pdf.c_str();
        EXPECT_GT(dc.StartDoc(&document), 0);
        const CRect page(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        for (info.m_nCurPage = 1; info.m_nCurPage <= info.GetMaxPage(); ++info.m_nCurPage) {
            dc.StartPage();
            CRect output = page;
            output.DeflateRect(CImpressionArbre::kMargeSortie, CImpressionArbre::kMargeSortie);
            CRect area = header.Dessiner(&dc, &info, output);
            printing.ImprimerPage(&dc, &info, area);
            dc.EndPage();
        }
        dc.EndDoc();
        info.m_hPrinterDC = nullptr;
        ::DeleteDC(dc.Detach());
        return int(info.GetMaxPage());
    }

    CWnd host;
    CTreeCtrl tree;
    CImageList images;
};

TEST_F(TreePrinting, PagesOfAPrintableRectangle) {
    struct Case {
        int items;    // besides the root; -1 for an empty tree
        int height;   // tenths of a millimetre
        int pages;
    };
    const Case cases[] = {
        {-1, 2620, 1},  // an empty tree: one page (frame and header)
        {59, 2620, 5},  // 60 items, 14 lines of 17.5 mm
        {27, 2620, 3},  // 28 items: an exact multiple still gets one more page
        {5, 100, 0},    // smaller than one line
    };
    for (const Case& c : cases) {
        tree.DeleteAllItems();
        if (c.items >= 0) fill(c.items);
        CImpressionArbre printing(&tree);
        EXPECT_EQ(printing.CompterPages(CRect(75, 275, 2025, 275 + c.height)), c.pages) << c.items << " " << c.height;
    }
}

TEST_F(TreePrinting, TheJobsOwnPrinterCountsItsPages) {
    fill(59);  // 60 items
    CImpressionArbre printing(&tree);
    // A4 at 300 dpi: 14 lines of 0.7 inch in the portrait tree area, 9 in the landscape one.
    struct Case {
        bool landscape;
        int lines, pages;
    };
    for (const Case& c : {Case{false, 14, 5}, Case{true, 9, 7}}) {
        HDC printer = printerDC(c.landscape);
        ASSERT_NE(printer, nullptr);
        CDC dc;
        dc.Attach(printer);
        CRect output(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        output.DeflateRect(100, 100);
        EXPECT_EQ(printing.LignesParPage(&dc, CEnteteImpression::Zone(&dc, output)), c.lines) << c.landscape;
        EXPECT_EQ(printing.CompterPagesImprimante(&dc), c.pages) << c.landscape;
        CPrintInfo info;
        info.m_hPrinterDC = printer;
        EXPECT_TRUE(printing.PreparerImpression(&info));
        EXPECT_EQ(info.GetMaxPage(), UINT(c.pages));
        info.m_hPrinterDC = nullptr;
        ::DeleteDC(dc.Detach());
    }
    // An empty tree still prints its frame on one page.
    tree.DeleteAllItems();
    HDC printer = printerDC(false);
    CDC dc;
    dc.Attach(printer);
    EXPECT_EQ(printing.CompterPagesImprimante(&dc), 1);
    ::DeleteDC(dc.Detach());
}

TEST_F(TreePrinting, EveryItemIsOnItsPageWithTheHeader) {
    fill(40);
    giveImages();
    for (bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        CImpressionArbre printing(&tree);
        const std::string pdf = path(landscape ? "paysage.pdf" : "portrait.pdf");
        const int pages = printJob(printerDC(landscape), pdf, printing, "Reseau du projet Essai");
        EXPECT_EQ(pages, landscape ? 5 : 3);  // 41 items, 9 or 14 lines
        ASSERT_TRUE(std::filesystem::exists(pdf));
        EXPECT_EQ(busplan::pdfPageCount(pdf), pages);
        const std::string printed = busplan::commandOutput("pdftotext -layout '" + pdf + "' -");
        EXPECT_NE(printed.find("Reseau du projet Essai"), std::string::npos) << printed;
        for (int p = 1; p <= pages; ++p)
            EXPECT_NE(printed.find("Page " + std::to_string(p) + " / " + std::to_string(pages)), std::string::npos) << p;
        EXPECT_NE(printed.find("Reseau AS-i"), std::string::npos);
        for (int i = 1; i <= 40; ++i) {
            const std::string item = "Element " + std::to_string(i);
            // Each once: "Element 1" is also the start of "Element 10".
            size_t at = printed.find(item + " ");
            if (at == std::string::npos) at = printed.find(item + "\n");
            EXPECT_NE(at, std::string::npos) << item;
        }
        // The pages in order: the last item on the last page.
        EXPECT_GT(printed.find("Element 40"), printed.find("Page " + std::to_string(pages) + " / "));
    }
}

TEST_F(TreePrinting, TheNetworkHostMakesTheTreePrinter) {
    std::unique_ptr<ImprimanteArbre> printer(network::Host().CreerImpressionArbre(&tree));
    ASSERT_NE(dynamic_cast<CImpressionArbre*>(printer.get()), nullptr);
    CArbreReseau controller(&tree);
    CPrintInfo info;
    EXPECT_TRUE(controller.PreparerImpression(&info));
    EXPECT_GE(info.GetMaxPage(), 1u);
}

}  // namespace
