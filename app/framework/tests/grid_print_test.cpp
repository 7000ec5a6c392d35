// The grid print view: its hidden window, pagination, the header band's lines, elements
// drawn in their band, columns fitted to the page, a printout read back from the PDF and a
// page of the preview checked on a PNG capture.
#include "framework_fixture.h"
#include "fake_services.h"

#include "framework/dezorodo_app.h"
#include "framework/grid_print.h"
#include "framework/main_frame.h"
#include "framework/utilities.h"

#include "widgetry/data_grid_wnd.h"

#include "afxpriv.h"
#include "bpres_ids.h"

#include "busplan/pdf_printer.h"
#include "busplan/png_pixels.h"


#include <fstream>
#include <iterator>
#include <memory>

namespace {

int pdfPages(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    return pages;
}

BOOL pressOk = TRUE;
void answerPrint(HWND dialog, UINT, void*) { ::SendMessage(dialog, WM_COMMAND, pressOk ? IDOK : IDCANCEL, 0); }

// A print view that notes which rows each page prints.
class CImpressionNotee : public CImpressionGrille {
public:
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override {
        pages.emplace_back();
        CImpressionGrille::OnPrint(pDC, pInfo);
    }
    void DrawRow(CDC* pDC, int nLigne, const RECT& rect) override {
        if (!pages.empty()) pages.back().push_back(nLigne);
        CImpressionGrille::DrawRow(pDC, nLigne, rect);
    }
    std::vector<std::vector<int>> pages;
};

// A PNG read back; pixels in the captured window's coordinates.
using PrintedPixels = busplan::PngPixels;

// A memory DC over a white bitmap, for drawing elements and reading their pixels.
struct Canvas {
    Canvas(int w, int h) {
        CClientDC screen(nullptr);
        dc.CreateCompatibleDC(&screen);
        bitmap.CreateCompatibleBitmap(&screen, w, h);
        old = dc.SelectObject(&bitmap);
        dc.PatBlt(0, 0, w, h, WHITENESS);
    }
    ~Canvas() { dc.SelectObject(old); }
    COLORREF at(int x, int y) { return dc.GetPixel(x, y); }
    CDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;
};

constexpr COLORREF kCorps = RGB(0xFE, 0xD0, 0x01);
constexpr COLORREF kTitre = RGB(0x12, 0x80, 0xF0);
constexpr COLORREF kBandeau = RGB(0xE6, 0xE6, 0xE6);

class GridPrintTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        previousHook = win32SetCommonDialogHook(answerPrint);
        pressOk = TRUE;
        frame = new CMainFrame;
        ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME));
        frame->ShowWindow(SW_SHOW);
        app.m_pMainWnd = frame;
        busplan::usePdfPrinter(app, path("grille.pdf"));
    }
    void TearDown() override {
        source.reset();
        if (app.m_pMainWnd) app.m_pMainWnd->DestroyWindow();
        app.m_pMainWnd = nullptr;
        win32SetCommonDialogHook(previousHook);
        FrameworkTest::TearDown();
    }
    // A source grid of `rows` rows (the title row among them) and columns of the widths
    // given (the title column first); cell (r, c) reads "rc" except the title column's.
    CDataGridWnd* makeSource(int rows, std::vector<int> widths) {
        source = std::make_unique<CDataGridWnd>();
        EXPECT_TRUE(source->Create(WS_CHILD, CRect(0, 0, 400, 300), frame, 900, FALSE, FALSE, FALSE));
        source->SetRowCount(UINT(rows));
        source->SetColCount(UINT(widths.size()));
        for (size_t c = 0; c < widths.size(); ++c) source->SetColumnWidth(UINT(c), widths[c], 1);
        for (int r = 0; r < rows; ++r)
            for (size_t c = 1; c < widths.size(); ++c) {
                CString text;
                text.Format(r == 0 ? "Titre %d" : "%d-%d", r == 0 ? int(c) : r, int(c));
                source->SetCellText(UINT(r), UINT(c), text, FALSE);
            }
        source->m_pView->m_crCell = kCorps;
        source->m_pView->m_crTitle = kTitre;
        return source.get();
    }
    // The layout of a job on the PDF printer's DC, as printing makes it.
    void layOut(CImpressionGrille& view) {
        CDC printer;
        printer.Attach(::CreateDC(nullptr, "PDF", nullptr, nullptr));
        CPrintInfo info;
        view.OnBeginPrinting(&printer, &info);
        view.OnEndPrinting(&printer, &info);
        ::DeleteDC(printer.Detach());
    }

    frameworktest::RegisteredFakes fakes;
    CDezorodoApp app{"Grilles"};
    CMainFrame* frame = nullptr;
    std::unique_ptr<CDataGridWnd> source;
    Win32CommonDialogHook previousHook = nullptr;
};

TEST(GridPrintLayout, RowsPerPageAndPages) {
    struct Case {
        int height, header, rowHeight, rowsPerPage;
    } pages[] = {{1300, 0, 100, 12}, {1399, 0, 100, 12}, {1400, 0, 100, 13}, {1400, 100, 100, 12},
                 {100, 200, 50, 1},  {3308, 0, 0, 3307}, {50, 0, 100, 1}};
    for (const Case& c : pages)
        EXPECT_EQ(LignesParPage(c.height, c.header, c.rowHeight), c.rowsPerPage)
            << c.height << " " << c.header << " " << c.rowHeight;
    struct Count {
        int rows, rowsPerPage;
        LONG pages;
    } counts[] = {{0, 12, 1}, {1, 12, 1}, {2, 12, 1}, {13, 12, 1}, {14, 12, 2}, {31, 12, 3},
                  {0, 1, 1},  {3, 1, 2},  {31, 0, 30}, {65536, 1, 65535}};
    for (const Count& c : counts)
        EXPECT_EQ(PagesImpression(c.rows, c.rowsPerPage), c.pages) << c.rows << " " << c.rowsPerPage;
}

TEST_F(GridPrintTest, AHiddenDisabledChildOfTheMainWindow) {
    CImpressionGrille view;
    ASSERT_NE(view.GetSafeHwnd(), nullptr);
    EXPECT_EQ(::GetParent(view.m_hWnd), frame->m_hWnd);
    EXPECT_EQ(view.GetStyle() & (WS_CHILD | WS_VISIBLE | WS_DISABLED), DWORD(WS_CHILD | WS_DISABLED));
    CString name;
    view.GetWindowText(name);
    EXPECT_EQ(std::string(name), "CImpressionGrille");
    CRect rect;
    view.GetWindowRect(&rect);
    EXPECT_EQ(rect.Size(), CSize(320, 240));

    CWordArray formats;
    for (WORD f : {0, 1, 2, 7}) formats.Add(f);
    EXPECT_EQ(view.SetFormatsColonnes(formats), 4);
    EXPECT_EQ(view.m_awFormats[3], 3);
    CObArray elements;
    elements.Add(new CImpressionElement(CImpressionElement::kTexte, "a"));
    view.SetElements(elements);
    EXPECT_EQ(elements.GetSize(), 0) << "the view owns the elements now";
    EXPECT_EQ(view.m_aElements.GetSize(), 1);

    // Without a main window there is no window to print from.
    app.m_pMainWnd = nullptr;
    CImpressionGrille orphan;
    EXPECT_EQ(orphan.GetSafeHwnd(), nullptr);
    EXPECT_EQ(orphan.Imprimer(FALSE, 1), 0);
    app.m_pMainWnd = frame;
}

TEST_F(GridPrintTest, RowsColumnsAndTitlesReadFromTheSource) {
    CImpressionGrille view;
    layOut(view);
    EXPECT_EQ(view.m_astrLignes.GetSize(), 0) << "no source: no rows";
    EXPECT_EQ(view.m_nResultat, 1);

    CDataGridWnd* grid = makeSource(4, {40, 100, 200, 100});
    grid->SetCellText(2, 0, "B", FALSE);
    view.SetSource(grid);
    view.SetTitle("Liste");
    layOut(view);
    ASSERT_EQ(view.m_astrLignes.GetSize(), 4);
    EXPECT_EQ(std::string(view.m_astrLignes[0]), "\tTitre 1\tTitre 2\tTitre 3") << "the title row has no number";
    EXPECT_EQ(std::string(view.m_astrLignes[1]), "1\t1-1\t1-2\t1-3") << "an empty first cell gives the number";
    EXPECT_EQ(std::string(view.m_astrLignes[2]), "B\t2-1\t2-2\t2-3");
    ASSERT_EQ(view.m_page.m_astrTitres.GetSize(), 4);
    EXPECT_EQ(std::string(view.m_page.m_astrTitres[2]), "Titre 2");
    EXPECT_EQ(std::string(view.m_page.m_strTitre), "Liste");
    EXPECT_NE(view.m_page.m_tImpression, 0);
    CString date;
    FormatLocalDate(view.m_page.m_tImpression, date, FALSE);
    EXPECT_EQ(std::string(view.m_page.m_strDate), std::string(date)) << "the short form";
    EXPECT_EQ(view.m_page.m_strHeure.Find(':'), view.m_page.m_strHeure.GetLength() - 6) << "with the seconds";
}

// The page is 2480 pixels wide less two margins of 100: narrow and wide sources alike fill
// 2280 pixels.
TEST_F(GridPrintTest, ColumnsAreScaledToThePageWidth) {
    struct Case {
        std::vector<int> widths;
        std::vector<int> printed;
    } cases[] = {{{40, 100, 200, 100}, {207, 518, 1036, 518}},
                 {{1000, 2000, 3000}, {380, 760, 1140}},
                 {{2280}, {2280}}};
    for (const Case& c : cases) {
        CImpressionGrille view;
        view.SetSource(makeSource(3, c.widths));
        layOut(view);
        ASSERT_EQ(size_t(view.m_awLargeurs.GetSize()), c.printed.size());
        for (size_t i = 0; i < c.printed.size(); ++i) {
            EXPECT_EQ(view.m_awLargeurs[INT_PTR(i)], c.printed[i]) << i;
            EXPECT_EQ(view.m_page.m_awLargeurs[INT_PTR(i)], c.printed[i]) << i;
        }
    }
    // A source whose columns are all 0 wide keeps them so (scale 1, nothing divided by 0).
    CImpressionGrille view;
    view.SetSource(makeSource(3, {0, 0}));
    layOut(view);
    EXPECT_EQ(view.m_nLargeurSource, 0);
    EXPECT_EQ(view.m_awLargeurs[1], 0);
}

TEST_F(GridPrintTest, HeaderLinesAreAsHighAsTheirTallestElement) {
    CImpressionGrille view;
    CObArray elements;
    auto* small = new CImpressionElement(CImpressionElement::kTexte, "petit");
    small->m_nLigne = 1;
    auto* tall = new CImpressionElement(CImpressionElement::kTexte, "grand");
    tall->m_nLigne = 1;
    tall->m_nTaille = 20;
    auto* band = new CImpressionElement(CImpressionElement::kBande, 50);
    band->m_nLigne = 2;
    auto* pageOnly = new CImpressionElement(CImpressionElement::kTextePage, "%P");
    pageOnly->m_nLigne = 3;
    auto* hidden = new CImpressionElement(CImpressionElement::kBande, 500);
    for (CImpressionElement* e : {small, tall, band, pageOnly, hidden}) elements.Add(e);
    view.SetElements(elements);

    CDC printer;
    printer.Attach(::CreateDC(nullptr, "PDF", nullptr, nullptr));
    CPrintInfo info;
    view.OnBeginPrinting(&printer, &info);
    int smallHeight = small->GetHeight(&printer), tallHeight = tall->GetHeight(&printer);
    EXPECT_GT(tallHeight, smallHeight * 3 / 2) << "20 points against 10";
    ASSERT_EQ(view.m_awPositionsEntete.GetSize(), 4);
    EXPECT_EQ(view.m_awPositionsEntete[1], tallHeight);
    EXPECT_EQ(view.m_awPositionsEntete[2], tallHeight + 59) << "5 mm at 300 pixels an inch";
    EXPECT_EQ(view.m_awPositionsEntete[3], tallHeight + 59) << "a page number alone adds no height";
    EXPECT_EQ(view.m_nHauteurEntete, tallHeight + 59) << "an element on no line takes no room";
    // Fonts scale with the device: 300 pixels an inch on paper, 96 on the screen.
    Canvas screen(10, 10);
    small->CreateGdiObjects(&screen.dc, nullptr);
    EXPECT_NEAR(double(smallHeight) / small->GetHeight(&screen.dc), 300.0 / 96.0, 0.35);
    view.OnEndPrinting(&printer, &info);
    EXPECT_FALSE(tall->m_bGdiCree) << "the job's end deletes the elements' objects";
    ::DeleteDC(printer.Detach());
}

TEST(GridPrintElements, MarkersAndTheTitle) {
    struct Case {
        const char* text;
        char marker;
        const char* value;
        const char* result;
    } markers[] = {{"Page %P / %T", 'P', "2", "Page 2 / %T"},
                   {"%P%P", 'P', "10", "1010"},
                   {"%D \xE0 %H", 'D', "15/12/2026", "15/12/2026 \xE0 %H"},
                   {"100%", 'P', "1", "100%"},
                   {"%p", 'P', "1", "%p"}};
    for (const Case& c : markers) {
        CString text = c.text;
        CImpressionElement::ReplaceMarker(text, c.marker, c.value);
        EXPECT_EQ(std::string(text), c.result) << c.text;
    }
    // The title takes the place of one "%s"; no other sequence is a format.
    struct Title {
        const char* text;
        const char* title;
        const char* result;
    } titles[] = {{"Liste %s", "A", "Liste A"},
                  {"%s (100%%)", "B%d", "B%d (100%)"},
                  {"%s %s", "C", "C %s"},
                  {"%d %n %", "D", "%d %n %"}};
    for (const Title& t : titles)
        EXPECT_EQ(std::string(CImpressionElement::SubstituerTitre(t.text, t.title)), t.result) << t.text;

    CImpressionElement band(CImpressionElement::kBande, 30);
    EXPECT_EQ(band.m_nTaille, 30);
    EXPECT_EQ(band.m_nValeur, 30);
    CImpressionElement line(CImpressionElement::kLigne, 50);
    EXPECT_EQ(line.m_nTaille, 1);
    EXPECT_EQ(line.m_nValeur, 50);
    EXPECT_EQ(line.m_nAlignement, UINT(DT_VCENTER));
    EXPECT_EQ(line.m_crFond, COLORREF(0xFFFFFF));
    EXPECT_EQ(line.m_nTransparent, 1);
}

// A text element draws what DrawText draws of its text with the markers replaced, in its
// band and alignment.
TEST_F(GridPrintTest, TextElementsDrawTheirTextWithTheMarkersReplaced) {
    CImpressionPage page;
    page.m_nPage = 2;
    page.m_nPages = 3;
    page.m_strDate = "15/12/2026";
    page.m_strHeure = "16:05:09";
    page.m_strTitre = "Consommation";
    struct Case {
        int type;
        const char* text;
        const char* shown;
        UINT alignment;
    } cases[] = {{CImpressionElement::kTexte, "Texte %P", "Texte %P", 4},
                 {CImpressionElement::kTextePages, "Page %P / %T", "Page 2 / 3", 5},
                 {CImpressionElement::kTexteDate, "Le %D \xE0 %H", "Le 15/12/2026 \xE0 16:05:09", 6},
                 {CImpressionElement::kTexteTitre, "Liste %s (100%%)", "Liste Consommation (100%)", 4},
                 {CImpressionElement::kTextePage, "%P/%T", "2/%T", 2},
                 {CImpressionElement::kBande, "Rien", "", 4}};
    for (const Case& c : cases) {
        Canvas drawn(400, 40), expected(400, 40);
        CImpressionElement element(c.type, c.text);
        element.m_nAlignement = c.alignment;
        element.m_nTaille = 14;
        element.m_crTexte = RGB(0x20, 0x40, 0xC0);
        ASSERT_TRUE(element.CreateGdiObjects(&drawn.dc, nullptr));
        element.Draw(&drawn.dc, RECT{10, 5, 390, 35}, page);
        CFont* old = expected.dc.SelectObject(&element.m_police);
        expected.dc.SetTextColor(RGB(0x20, 0x40, 0xC0));
        expected.dc.SetBkMode(TRANSPARENT);
        RECT band{10, 5, 390, 35};
        expected.dc.DrawText(c.shown, -1, &band, c.alignment | DT_SINGLELINE);
        expected.dc.SelectObject(old);
        int differences = 0, inked = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 400; ++x) {
                differences += drawn.at(x, y) != expected.at(x, y);
                inked += drawn.at(x, y) != RGB(255, 255, 255);
            }
        EXPECT_EQ(differences, 0) << c.text;
        EXPECT_EQ(inked > 0, *c.shown != 0) << c.text;
    }
}

// A line of the band: its length a share of the band, centred; at the top, middle or
// bottom by its alignment; nothing below 1 per cent, the whole band from 100 on.
TEST_F(GridPrintTest, LinesAreCentredAndShortenedToTheirShare) {
    struct Case {
        LONG value;
        UINT alignment;
        int y, from, to;  // drawn pixels [from, to) on row y; none when from == to
    } cases[] = {{50, 1, 10, 50, 150}, {50, 2, 19, 50, 150}, {50, 0, 0, 50, 150},
                 {100, 1, 10, 0, 200}, {250, 1, 10, 0, 200}, {0, 1, 10, 0, 0}, {-3, 1, 10, 0, 0}};
    CImpressionPage page;
    for (const Case& c : cases) {
        Canvas canvas(200, 20);
        CImpressionElement line(CImpressionElement::kLigne, int(c.value));
        line.m_nAlignement = c.alignment;
        line.m_crPlume = RGB(0xFF, 0x00, 0x80);
        ASSERT_TRUE(line.CreateGdiObjects(&canvas.dc, nullptr));
        line.Draw(&canvas.dc, RECT{0, 0, 200, 20}, page);
        for (int x = 0; x < 200; ++x) {
            bool drawn = x >= c.from && x < c.to;
            EXPECT_EQ(canvas.at(x, c.y), drawn ? RGB(0xFF, 0x00, 0x80) : RGB(255, 255, 255))
                << "value " << c.value << " alignment " << c.alignment << " x " << x;
        }
        EXPECT_EQ(canvas.at(100, c.y == 10 ? 0 : 10), RGB(255, 255, 255)) << "one row only";
    }
    // Without its objects an element draws nothing.
    Canvas canvas(200, 20);
    CImpressionElement line(CImpressionElement::kLigne, 100);
    line.Draw(&canvas.dc, RECT{0, 0, 200, 20}, page);
    EXPECT_EQ(canvas.at(100, 10), RGB(255, 255, 255));
}

// The column-title row: one filled and framed cell per title at the page's widths, the last
// reaching the band's right edge.
TEST_F(GridPrintTest, TheTitleRowFillsAndFramesACellPerColumn) {
    Canvas canvas(300, 30);
    CImpressionPage page;
    for (const char* t : {"", "", ""}) page.m_astrTitres.Add(t);
    for (WORD w : {50, 100, 60}) page.m_awLargeurs.Add(w);
    CImpressionElement titles(CImpressionElement::kTitresColonnes, 1);
    titles.m_crFond = kBandeau;
    titles.m_crPlume = RGB(0, 0, 0xFF);
    ASSERT_TRUE(titles.CreateGdiObjects(&canvas.dc, nullptr));
    titles.Draw(&canvas.dc, RECT{10, 5, 290, 25}, page);
    EXPECT_EQ(canvas.at(5, 15), RGB(255, 255, 255)) << "left of the band";
    for (int x : {10, 59, 60, 159, 160, 289}) EXPECT_EQ(canvas.at(x, 15), RGB(0, 0, 0xFF)) << "frame at " << x;
    for (int x : {30, 100, 200, 288}) EXPECT_EQ(canvas.at(x, 15), kBandeau) << "fill at " << x;
    EXPECT_EQ(canvas.at(295, 15), RGB(255, 255, 255)) << "beyond the band's right edge";
}

// 31 rows (the title row and 30 more) at 12 rows a page: 3 pages, the third printing rows
// 25 to 30. A blank band in the header leaves room for exactly 12 rows.
TEST_F(GridPrintTest, ThirtyOneRowsAtTwelveAPagePrintThreePages) {
    CImpressionNotee view;
    view.SetSource(makeSource(31, {40, 300, 300}));
    layOut(view);
    int row = view.m_nHauteurLigne;
    ASSERT_GT(row, 10);
    int header = 3308 - 13 * row - row / 2;
    CObArray elements;
    auto* band = new CImpressionElement(CImpressionElement::kBande, ::MulDiv(header, 254, 300));
    band->m_nLigne = 1;
    elements.Add(band);
    view.SetElements(elements);

    EXPECT_EQ(view.Imprimer(FALSE, 1), 3);
    EXPECT_EQ(view.m_nLignesParPage, 12);
    EXPECT_EQ(pdfPages(path("grille.pdf")), 3);
    ASSERT_EQ(view.pages.size(), 3u);
    EXPECT_EQ(view.pages[0].front(), 1);
    EXPECT_EQ(view.pages[0].back(), 12);
    EXPECT_EQ(view.pages[2], (std::vector<int>{25, 26, 27, 28, 29, 30}));

    // A refused print dialog prints and lays out nothing.
    std::filesystem::remove(path("grille.pdf"));
    pressOk = FALSE;
    view.pages.clear();
    EXPECT_EQ(view.Imprimer(FALSE, 1), 0);
    EXPECT_TRUE(view.pages.empty());
    EXPECT_FALSE(std::filesystem::exists(path("grille.pdf")));
}

// The preview runs in the main frame from the hidden view: the header's title row in its
// fill, each cell on its source cell's colour (the number column on the title colour), and
// white paper below the rows. Its Print prints the grid; deleting the view ends it.
TEST_F(GridPrintTest, APreviewedPageOnTheScreen) {
    frame->MoveWindow(0, 0, 1200, 1000);
    auto view = std::make_unique<CImpressionGrille>();
    view->SetSource(makeSource(5, {400, 900, 900}));
    CObArray elements;
    auto* titles = new CImpressionElement(CImpressionElement::kTitresColonnes, -1);
    titles->m_nLigne = 1;
    titles->m_crFond = kBandeau;
    elements.Add(titles);
    view->SetElements(elements);

    EXPECT_EQ(view->Imprimer(TRUE, 1), 1);
    CWnd* pane = frame->GetDlgItem(AFX_IDW_PANE_FIRST);
    ASSERT_TRUE(pane && pane->IsKindOf(RUNTIME_CLASS(CPreviewView)));
    auto* preview = static_cast<CPreviewView*>(pane);
    EXPECT_EQ(preview->m_pPrintView, view.get());
    frame->UpdateWindow();
    std::string file = path("apercu.png");
    ASSERT_TRUE(win32CaptureWindow(frame->m_hWnd, file.c_str()));
    PrintedPixels image(file);

    // A point of the printed page (printer pixels of the 2480 x 3508 page) in the capture.
    CRect page = preview->GetPageRect(0);
    CRect window;
    frame->GetWindowRect(&window);
    auto onPage = [&](int x, int y) {
        POINT p{page.left + int(double(x) / 2480 * page.Width()), page.top + int(double(y) / 3508 * page.Height())};
        preview->ClientToScreen(&p);
        return image.at(p.x - window.left, p.y - window.top);
    };
    int header = view->m_nHauteurEntete, row = view->m_nHauteurLigne;
    ASSERT_GT(header, 0);
    int width0 = view->m_awLargeurs[0], width1 = view->m_awLargeurs[1];
    EXPECT_EQ(onPage(100 + width0 + width1 - 40, 100 + header / 2), kBandeau) << "the title row's fill";
    int middleOfRow2 = 100 + header + row + row / 2;
    EXPECT_EQ(onPage(100 + width0 + width1 - 40, middleOfRow2), kCorps) << "a body cell";
    EXPECT_EQ(onPage(100 + width0 - 30, middleOfRow2), kTitre) << "the number column";
    EXPECT_EQ(onPage(1240, 100 + header + 6 * row), RGB(255, 255, 255)) << "below the rows";

    // The preview's Print prints the grid (the main window's active view is another).
    frame->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_PRINT);
    pane = frame->GetDlgItem(AFX_IDW_PANE_FIRST);
    EXPECT_FALSE(pane && pane->IsKindOf(RUNTIME_CLASS(CPreviewView)));
    EXPECT_EQ(pdfPages(path("grille.pdf")), 1);

    EXPECT_EQ(view->Imprimer(TRUE, 1), 1);
    view.reset();
    pane = frame->GetDlgItem(AFX_IDW_PANE_FIRST);
    EXPECT_FALSE(pane && pane->IsKindOf(RUNTIME_CLASS(CPreviewView))) << "the preview ended with its view";
}

} // namespace
