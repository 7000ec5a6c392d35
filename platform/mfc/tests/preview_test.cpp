// Print preview: the frame given over to the preview view and its dialog bar, pages
// painted onto the screen at the printer's proportions (checked on a PNG capture), one and
// two pages, paging by the bar's buttons, the keys and the page scroll bar, zooming, the
// end of the preview giving the frame back, and printing from the preview.
#include "docview_fixture.h"

#include <afxext.h>
#include <afxpriv.h>
#include "busplan/png_pixels.h"
#include "../../win32/kernel32/tests/user_language_setting.h"
#include "../../win32/user32/tests/text_fit.h"

#include <fstream>
#include <iterator>
#include <memory>

using namespace mfctest;

namespace {

const COLORREF pageColours[] = {RGB(255, 0, 0), RGB(0, 0, 255), RGB(0, 160, 0)};

// Each page fills its top-left quarter, in printer pixels, with the page's colour.
class SheetView : public CView {
    DECLARE_DYNCREATE(SheetView)
public:
    static UINT pages;
    void OnDraw(CDC*) override {}
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        record("prepare printing");
        pInfo->SetMaxPage(pages);
        return DoPreparePrinting(pInfo);
    }
    void OnBeginPrinting(CDC*, CPrintInfo*) override { record("begin printing"); }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        record("print page " + std::to_string(pInfo->m_nCurPage) + (pInfo->m_bPreview ? " preview" : ""));
        CRect quarter(0, 0, pInfo->m_rectDraw.Width() / 2, pInfo->m_rectDraw.Height() / 2);
        pDC->FillSolidRect(&quarter, pageColours[(pInfo->m_nCurPage - 1) % 3]);
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { record("end printing"); }
    DECLARE_MESSAGE_MAP()
};

UINT SheetView::pages = 3;
IMPLEMENT_DYNCREATE(SheetView, CView)
BEGIN_MESSAGE_MAP(SheetView, CView)
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()

CString printOutput;
// The print dialog answered with OK.
void answerPrintDialog(HWND dialog, UINT, void*) { win32AnswerCommonDialog(dialog, NULL, TRUE); }

// A PNG read back; pixels in the captured window's coordinates.
struct Capture : busplan::PngPixels {
    using PngPixels::PngPixels;
    COLORREF at(POINT p) const { return PngPixels::at(p.x, p.y); }
};

struct Preview : DocViewTest {
    PlanApp app;
    CFrameWnd* frame = nullptr;
    CView* view = nullptr;
    CStatic status;  // stands for the status bar
    void SetUp() override
    {
        DocViewTest::SetUp();
        win32SetCommonDialogHook(answerPrintDialog);
        printOutput = path("sheet.pdf").c_str();
        usePrinter(app, path("sheet.pdf"));
        SheetView::pages = 3;
        app.AddDocTemplate(new CSingleDocTemplate(IDR_PLAN, RUNTIME_CLASS(PlanDoc), RUNTIME_CLASS(PlanFrame),
                                                  RUNTIME_CLASS(SheetView)));
        app.OnFileNew();
        frame = static_cast<CFrameWnd*>(app.m_pMainWnd);
        frame->MoveWindow(0, 0, 800, 600);
        frame->ShowWindow(SW_SHOW);
        view = frame->GetActiveView();
        status.Create("", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), frame, AFX_IDW_STATUS_BAR);
        events().clear();
    }
    void TearDown() override
    {
        if (::IsWindow(frame->m_hWnd)) frame->DestroyWindow();
        DocViewTest::TearDown();
    }
    CPreviewView* preview() const
    {
        CWnd* pane = frame->GetDlgItem(AFX_IDW_PANE_FIRST);
        return pane != NULL && pane->IsKindOf(RUNTIME_CLASS(CPreviewView)) ? static_cast<CPreviewView*>(pane) : NULL;
    }
    void command(UINT id)
    {
        frame->SendMessage(WM_COMMAND, id);
        CWnd* bar = frame->GetDlgItem(AFX_IDW_PREVIEW_BAR);
        if (bar != NULL) bar->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    }
    // A click on the bar's button `id` through the input driver, then the idle update.
    void click(UINT id)
    {
        CWnd* button = frame->GetDlgItem(AFX_IDW_PREVIEW_BAR)->GetDlgItem(id);
        CRect rect;
        button->GetWindowRect(&rect);
        win32MouseClick(Win32MouseButton::Left, rect.CenterPoint().x, rect.CenterPoint().y);
        pump();
        command(0);
    }
    // The queue emptied as the application's loop does, its accelerators included.
    void pump()
    {
        MSG msg;
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
            if (app.PreTranslateMessage(&msg)) continue;
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }
    void key(UINT vk)
    {
        win32KeyPress(vk);
        pump();
    }
    // Clicks on the preview's vertical scroll bar: its down arrow, or the trough above the
    // thumb.
    void scrollBarClick(bool downArrow)
    {
        CRect client;
        preview()->GetClientRect(&client);
        preview()->ClientToScreen(&client);
        int x = client.right + ::GetSystemMetrics(SM_CXVSCROLL) / 2;
        int arrow = ::GetSystemMetrics(SM_CYVSCROLL);
        int y = downArrow ? client.bottom - arrow / 2 : client.top + arrow + 2;
        win32MouseClick(Win32MouseButton::Left, x, y);
        pump();
    }
    std::string statusText() const
    {
        CString text;
        status.GetWindowText(text);
        return std::string(text);
    }
    bool buttonEnabled(UINT id) const
    {
        CWnd* bar = frame->GetDlgItem(AFX_IDW_PREVIEW_BAR);
        return bar != NULL && bar->GetDlgItem(id) != NULL && bar->GetDlgItem(id)->IsWindowEnabled();
    }
    Capture capture(const char* name)
    {
        std::string file = path(name);
        EXPECT_TRUE(win32CaptureWindow(frame->m_hWnd, file.c_str()));
        return Capture(file);
    }
    // A point of the preview's client area in the frame's window coordinates.
    POINT inFrame(POINT client) const
    {
        preview()->ClientToScreen(&client);
        CRect window;
        frame->GetWindowRect(&window);
        return POINT{client.x - window.left, client.y - window.top};
    }
    // The pixel a fraction of the way across and down the page shown at `slot`.
    COLORREF onPage(const Capture& image, UINT slot, double fx, double fy) const
    {
        CRect page = preview()->GetPageRect(slot);
        return image.at(inFrame(POINT{page.left + int(fx * page.Width()), page.top + int(fy * page.Height())}));
    }
};

} // namespace

TEST_F(Preview, OnePageFillsTheWindowAtThePrintersProportions)
{
    HMENU menu = ::GetMenu(frame->m_hWnd);
    ASSERT_NE(menu, nullptr);
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    CPreviewView* pv = preview();
    ASSERT_NE(pv, nullptr);
    EXPECT_EQ(frame->GetActiveView(), pv);
    EXPECT_EQ(frame->GetDlgItem(AFX_IDW_PANE_SAVE), view);
    EXPECT_FALSE(view->IsWindowVisible());
    EXPECT_EQ(::GetMenu(frame->m_hWnd), nullptr) << "the menu is put aside";
    CWnd* bar = frame->GetDlgItem(AFX_IDW_PREVIEW_BAR);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsKindOf(RUNTIME_CLASS(CDialogBar)));
    CRect barRect, paneRect, frameClient;
    bar->GetWindowRect(&barRect);
    pv->GetWindowRect(&paneRect);
    frame->GetClientRect(&frameClient);
    EXPECT_EQ(barRect.Width(), frameClient.Width()) << "across the top";
    EXPECT_EQ(paneRect.top, barRect.bottom) << "the pages below the bar";
    EXPECT_TRUE(status.IsWindowVisible()) << "the status bar stays";
    EXPECT_EQ(statusText(), "Page 1");
    EXPECT_EQ(events(), (std::vector<std::string>{"prepare printing", "begin printing", "print page 1 preview"}));

    CRect page = pv->GetPageRect(0), client;
    pv->GetClientRect(&client);
    EXPECT_TRUE(pv->GetPageRect(1).IsRectEmpty());
    EXPECT_NEAR(double(page.Height()) / page.Width(), 3508.0 / 2480.0, 0.01);
    EXPECT_EQ(page.top, 8) << "the page fills the height less the margins";
    EXPECT_EQ(page.bottom, client.bottom - 8);
    EXPECT_NEAR(page.left + page.right, client.right, 1) << "centred";
    Capture image = capture("one_page.png");
    EXPECT_EQ(onPage(image, 0, 0.1, 0.1), pageColours[0]);
    EXPECT_EQ(onPage(image, 0, 0.48, 0.48), pageColours[0]);
    EXPECT_EQ(onPage(image, 0, 0.52, 0.52), RGB(255, 255, 255)) << "beyond the quarter the paper is white";
    EXPECT_EQ(onPage(image, 0, 0.9, 0.1), RGB(255, 255, 255));
    EXPECT_EQ(image.at(inFrame(POINT{page.left - 1, page.top + 10})), RGB(0, 0, 0)) << "the page's frame";
    EXPECT_EQ(image.at(inFrame(POINT{page.left - 4, page.top + 10})), ::GetSysColor(COLOR_APPWORKSPACE));
    EXPECT_EQ(image.at(inFrame(POINT{page.right + 2, page.top + 10})), ::GetSysColor(COLOR_BTNSHADOW))
        << "the page's shadow";
    // The bar: the buttons on its left, its face beyond them.
    CRect button;
    bar->GetDlgItem(AFX_ID_PREVIEW_CLOSE)->GetWindowRect(&button);
    CRect window;
    frame->GetWindowRect(&window);
    EXPECT_EQ(image.at(POINT{barRect.right - 4 - window.left, barRect.CenterPoint().y - window.top}),
              ::GetSysColor(COLOR_BTNFACE));
    EXPECT_NE(image.at(POINT{button.left + 1 - window.left, button.CenterPoint().y - window.top}),
              ::GetSysColor(COLOR_BTNFACE))
        << "the Close button's edge";
}

TEST_F(Preview, PagingAndTwoPagesSideBySide)
{
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    command(0);
    EXPECT_FALSE(buttonEnabled(AFX_ID_PREVIEW_PREV));
    EXPECT_TRUE(buttonEnabled(AFX_ID_PREVIEW_NEXT));
    EXPECT_TRUE(buttonEnabled(AFX_ID_PREVIEW_CLOSE));
    EXPECT_TRUE(buttonEnabled(AFX_ID_PREVIEW_PRINT));
    char text[32] = "";
    frame->GetDlgItem(AFX_IDW_PREVIEW_BAR)->GetDlgItemText(AFX_ID_PREVIEW_NUMPAGE, text, sizeof text);
    EXPECT_STREQ(text, "&Two Page");
    click(AFX_ID_PREVIEW_NEXT);
    EXPECT_EQ(preview()->GetCurrentPage(), 2u);
    EXPECT_EQ(statusText(), "Page 2");
    EXPECT_EQ(onPage(capture("page2.png"), 0, 0.2, 0.2), pageColours[1]);

    click(AFX_ID_PREVIEW_NUMPAGE);
    EXPECT_EQ(preview()->GetPagesShown(), 2u);
    EXPECT_EQ(statusText(), "Pages 2-3");
    CRect left = preview()->GetPageRect(0), right = preview()->GetPageRect(1);
    EXPECT_EQ(left.Size(), right.Size());
    EXPECT_EQ(right.left - left.right, 8);
    EXPECT_EQ(left.top, right.top);
    Capture image = capture("two_pages.png");
    EXPECT_EQ(onPage(image, 0, 0.2, 0.2), pageColours[1]);
    EXPECT_EQ(onPage(image, 1, 0.2, 0.2), pageColours[2]);
    EXPECT_EQ(onPage(image, 1, 0.7, 0.7), RGB(255, 255, 255));
    EXPECT_FALSE(buttonEnabled(AFX_ID_PREVIEW_NEXT)) << "page 3 is the last";
    frame->GetDlgItem(AFX_IDW_PREVIEW_BAR)->GetDlgItemText(AFX_ID_PREVIEW_NUMPAGE, text, sizeof text);
    EXPECT_STREQ(text, "&One Page");

    key(VK_NEXT);
    EXPECT_EQ(preview()->GetCurrentPage(), 2u) << "Page Down does nothing while Next is disabled";
    key(VK_PRIOR);
    EXPECT_EQ(preview()->GetCurrentPage(), 1u);
    EXPECT_EQ(statusText(), "Pages 1-2");
    // The last page at the first place: the second place stays empty. (The clicked
    // button had the focus.)
    preview()->SetFocus();
    key(VK_END);
    EXPECT_EQ(preview()->GetCurrentPage(), 3u);
    EXPECT_TRUE(preview()->GetPageRect(1).IsRectEmpty());
    EXPECT_EQ(statusText(), "Page 3");
}

TEST_F(Preview, ZoomingInShowsThePageAtActualSizeAndScrolls)
{
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    command(AFX_ID_PREVIEW_NUMPAGE);
    CRect fit = preview()->GetPageRect(0);
    command(AFX_ID_PREVIEW_ZOOMIN);
    EXPECT_EQ(preview()->GetZoomState(), UINT(CPreviewView::ZOOM_MIDDLE));
    EXPECT_EQ(preview()->GetPagesShown(), 1u) << "zoomed in, one page";
    CRect middle = preview()->GetPageRect(0);
    EXPECT_GT(middle.Width(), fit.Width());
    command(AFX_ID_PREVIEW_ZOOMIN);
    EXPECT_FALSE(buttonEnabled(AFX_ID_PREVIEW_ZOOMIN));
    EXPECT_TRUE(buttonEnabled(AFX_ID_PREVIEW_ZOOMOUT));
    CRect actual = preview()->GetPageRect(0);
    EXPECT_EQ(actual.Width(), 2480 * 96 / 300) << "a printer inch is a screen inch";
    EXPECT_EQ(actual.Height(), 3508 * 96 / 300);
    EXPECT_GT(middle.Width(), fit.Width());
    EXPECT_LT(middle.Width(), actual.Width());
    EXPECT_NE(preview()->GetScrollPos(SB_VERT), 0) << "scrolled to keep the page's middle in view";
    // The window's middle is the page's: the quarter's corner.
    CRect client;
    preview()->GetClientRect(&client);
    CPoint centre = actual.CenterPoint();
    EXPECT_TRUE(client.PtInRect(centre));
    Capture image = capture("zoomed.png");
    EXPECT_EQ(image.at(inFrame(POINT{centre.x - 5, centre.y - 5})), pageColours[0]);
    EXPECT_EQ(image.at(inFrame(POINT{centre.x + 5, centre.y + 5})), RGB(255, 255, 255));

    command(AFX_ID_PREVIEW_ZOOMOUT);
    command(AFX_ID_PREVIEW_ZOOMOUT);
    EXPECT_EQ(preview()->GetZoomState(), UINT(CPreviewView::ZOOM_OUT));
    EXPECT_EQ(preview()->GetPagesShown(), 2u) << "zoomed out, the pages shown before";
    EXPECT_EQ(preview()->GetPageRect(0), fit);

    // A click on a page zooms in on it.
    CPoint click = preview()->GetPageRect(1).CenterPoint();
    preview()->ClientToScreen(&click);
    win32MouseClick(Win32MouseButton::Left, click.x, click.y);
    win32PumpMessages();
    EXPECT_EQ(preview()->GetZoomState(), UINT(CPreviewView::ZOOM_MIDDLE));
    EXPECT_EQ(preview()->GetCurrentPage(), 2u) << "the second page clicked";
}

TEST_F(Preview, EndingThePreviewGivesTheFrameBack)
{
    HMENU menu = ::GetMenu(frame->m_hWnd);
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    events().clear();
    ASSERT_EQ(::GetFocus(), preview()->m_hWnd);
    key(VK_ESCAPE);
    EXPECT_EQ(preview(), nullptr);
    EXPECT_EQ(frame->GetDlgItem(AFX_IDW_PANE_FIRST), view);
    EXPECT_TRUE(view->IsWindowVisible());
    EXPECT_EQ(frame->GetActiveView(), view);
    EXPECT_EQ(frame->GetDlgItem(AFX_IDW_PREVIEW_BAR), nullptr);
    EXPECT_EQ(::GetMenu(frame->m_hWnd), menu);
    EXPECT_EQ(events(), (std::vector<std::string>{"end printing"}));
    CRect client, pane;
    frame->GetClientRect(&client);
    view->GetWindowRect(&pane);
    EXPECT_EQ(pane.Width(), client.Width()) << "the view has the client area again";

    // Closing the frame during a preview only ends the preview.
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    ASSERT_NE(preview(), nullptr);
    frame->SendMessage(WM_CLOSE);
    EXPECT_TRUE(::IsWindow(frame->m_hWnd));
    EXPECT_EQ(preview(), nullptr);
    EXPECT_EQ(frame->GetDlgItem(AFX_IDW_PANE_FIRST), view);
}

// The bar's underlined letters press its buttons with Alt wherever the focus is in the
// preview, and alone while a button of the bar has the focus; the preview's keys (Page
// Down, Escape) still work there.
TEST_F(Preview, TheBarsButtonsAnswerTheirLettersWithAltAndInTheBarAlone)
{
    auto keys = [this](bool alt, UINT vk) {
        if (alt) win32KeyDown(VK_MENU);
        win32KeyPress(vk);
        if (alt) win32KeyUp(VK_MENU);
        pump();
        command(0);
    };
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    command(0);
    ASSERT_EQ(::GetFocus(), preview()->m_hWnd);
    CWnd* bar = frame->GetDlgItem(AFX_IDW_PREVIEW_BAR);
    ASSERT_NE(bar, nullptr);
    struct Step {
        bool focusOnBar;  // a button of the bar has the focus, else the preview view
        bool alt;
        UINT key;
        UINT zoom;  // the zoom state after it
        const char* what;
    };
    const Step steps[] = {
        {false, true, 'I', CPreviewView::ZOOM_MIDDLE, "Alt+I in the view: Zoom In"},
        {false, false, 'O', CPreviewView::ZOOM_MIDDLE, "O alone in the view is not the bar's"},
        {false, true, 'O', CPreviewView::ZOOM_OUT, "Alt+O in the view: Zoom Out"},
        {true, false, 'I', CPreviewView::ZOOM_MIDDLE, "I alone in the bar: Zoom In"},
        {true, true, 'O', CPreviewView::ZOOM_OUT, "Alt+O in the bar: Zoom Out"},
    };
    for (const Step& step : steps) {
        if (step.focusOnBar) bar->GetDlgItem(AFX_ID_PREVIEW_PRINT)->SetFocus();
        else preview()->SetFocus();
        keys(step.alt, step.key);
        ASSERT_NE(preview(), nullptr) << step.what;
        EXPECT_EQ(preview()->GetZoomState(), step.zoom) << step.what;
    }
    bar->GetDlgItem(AFX_ID_PREVIEW_PRINT)->SetFocus();
    keys(false, VK_NEXT);
    EXPECT_EQ(preview()->GetCurrentPage(), 2u) << "Page Down in the bar turns the page";
    keys(false, VK_ESCAPE);
    EXPECT_EQ(preview(), nullptr) << "Escape in the bar ends the preview";

    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    command(0);
    keys(true, 'C');
    EXPECT_EQ(preview(), nullptr) << "Alt+C in the view: Close";
    EXPECT_EQ(frame->GetDlgItem(AFX_IDW_PANE_FIRST), view);
}

TEST_F(Preview, PrintFromThePreviewEndsItAndPrintsEveryPage)
{
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    events().clear();
    command(AFX_ID_PREVIEW_PRINT);
    EXPECT_EQ(preview(), nullptr);
    EXPECT_EQ(events(), (std::vector<std::string>{"end printing", "prepare printing", "begin printing", "print page 1",
                                                  "print page 2", "print page 3", "end printing"}));
    std::ifstream in(path("sheet.pdf"), std::ios::binary);
    std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
}

TEST_F(Preview, ZoomedOutTheScrollBarMovesAmongThePages)
{
    SheetView::pages = 25;
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    CPreviewView* pv = preview();
    int low = 0, high = 0;
    pv->GetScrollRange(SB_VERT, &low, &high);
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 25);
    scrollBarClick(true);
    EXPECT_EQ(pv->GetCurrentPage(), 2u) << "the arrow: a page";
    EXPECT_EQ(pv->GetScrollPos(SB_VERT), 2);
    EXPECT_EQ(statusText(), "Page 2");
    key(VK_NEXT);
    EXPECT_EQ(pv->GetScrollPos(SB_VERT), 3) << "the bar follows the page";
    scrollBarClick(false);
    EXPECT_EQ(pv->GetCurrentPage(), 1u) << "a tenth of the document up, stopping at the first page";
    pv->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 20));
    EXPECT_EQ(pv->GetCurrentPage(), 20u);
    pv->SendMessage(WM_VSCROLL, SB_BOTTOM);
    EXPECT_EQ(pv->GetCurrentPage(), 25u);

    // Zoomed in the bar scrolls the page, which stays.
    command(AFX_ID_PREVIEW_ZOOMIN);
    command(AFX_ID_PREVIEW_ZOOMIN);
    pv->SendMessage(WM_VSCROLL, SB_TOP);
    CRect top = pv->GetPageRect(0);
    scrollBarClick(true);
    EXPECT_EQ(pv->GetCurrentPage(), 25u);
    EXPECT_LT(pv->GetPageRect(0).top, top.top);
    command(AFX_ID_PREVIEW_ZOOMOUT);
    command(AFX_ID_PREVIEW_ZOOMOUT);
    EXPECT_EQ(pv->GetScrollPos(SB_VERT), 25) << "a page number again";
    EXPECT_EQ(pv->GetPageRect(0).top, 8);
}

// The bar's buttons in the user's language, each text whole.
TEST_F(Preview, TheBarSpeaksTheUsersLanguageWithEveryTextWhole)
{
    struct Case {
        const char* lang;
        std::vector<std::string> texts;  // print, next, previous, pages, zoom in, zoom out, close
    };
    const Case cases[] = {
        {"fr_FR.UTF-8",
         {"&Imprimer...", "Page &suivante", "Page &pr\xE9" "c\xE9" "dente", "&Deux pages", "Zoom &avant",
          "Zoom a&rri\xE8re", "&Fermer"}},
        {"C", {"&Print...", "&Next Page", "Pre&v Page", "&Two Page", "Zoom &In", "Zoom &Out", "&Close"}},
    };
    for (const Case& c : cases) {
        UserLanguageSetting language(c.lang);
        view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
        command(0);
        CWnd* bar = frame->GetDlgItem(AFX_IDW_PREVIEW_BAR);
        ASSERT_NE(bar, nullptr);
        std::vector<std::string> texts;
        for (UINT id : {AFX_ID_PREVIEW_PRINT, AFX_ID_PREVIEW_NEXT, AFX_ID_PREVIEW_PREV, AFX_ID_PREVIEW_NUMPAGE,
                        AFX_ID_PREVIEW_ZOOMIN, AFX_ID_PREVIEW_ZOOMOUT, AFX_ID_PREVIEW_CLOSE}) {
            CString text;
            bar->GetDlgItemText(int(id), text);
            texts.push_back(std::string(text));
        }
        EXPECT_EQ(texts, c.texts) << c.lang;
        expectTextsFit(bar->m_hWnd);
        command(AFX_ID_PREVIEW_CLOSE);
        ASSERT_EQ(preview(), nullptr);
    }
}
