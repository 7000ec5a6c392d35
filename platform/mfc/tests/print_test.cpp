// Printing a view: the order of the printing virtuals, the pages asked for, the PDF the
// printer DC writes (its pages counted by reading it back), a cancelled print dialog and
// a job that cannot start.
#include "docview_fixture.h"

#include <afxdlgs.h>
#include <dlgs.h>

#include <cstring>
#include <fstream>
#include <iterator>

using namespace mfctest;

namespace {

int dialogsShown = 0;
BOOL printAnswer = TRUE;
UINT askedFrom = 0, askedTo = 0;
std::vector<std::string> boxesInDialog;

// The print dialog answered as a person would: the page range typed (a range beyond the
// document is refused, then corrected to end at page 5), then OK; or Cancel.
void answerPageRangeDialog(HWND dialog, UINT kind, void*)
{
    ++dialogsShown;
    if (kind != WIN32_CD_PRINT || !printAnswer) {
        win32AnswerCommonDialog(dialog, NULL, FALSE);
        return;
    }
    if (askedFrom != 0) {
        ::SetDlgItemInt(dialog, edt1, askedFrom, FALSE);
        ::SetDlgItemInt(dialog, edt2, askedTo, FALSE);
        if (win32AnswerCommonDialog(dialog, NULL, TRUE)) return;
        boxesInDialog = DocViewTest::boxes;
        ::SetDlgItemInt(dialog, edt2, 5, FALSE);
    }
    win32AnswerCommonDialog(dialog, NULL, TRUE);
}

int pdfPages(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    return pages;
}

struct Printing : DocViewTest {
    PlanApp app;
    CView* view = nullptr;
    void SetUp() override
    {
        DocViewTest::SetUp();
        win32SetCommonDialogHook(answerPageRangeDialog);
        printAnswer = TRUE;
        askedFrom = askedTo = 0;
        dialogsShown = 0;
        boxesInDialog.clear();
        usePrinter(app, path("plan.pdf"));
        app.AddDocTemplate(new CSingleDocTemplate(IDR_PLAN, RUNTIME_CLASS(PlanDoc), RUNTIME_CLASS(PlanFrame),
                                                  RUNTIME_CLASS(PlanView)));
        app.OnFileNew();
        view = static_cast<CFrameWnd*>(app.m_pMainWnd)->GetActiveView();
        events().clear();
    }
    void TearDown() override
    {
        app.m_pMainWnd->DestroyWindow();
        DocViewTest::TearDown();
    }
};

} // namespace

TEST_F(Printing, EachPageIsPreparedAndPrintedIntoThePdf)
{
    PlanView::pages = 3;
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    EXPECT_EQ(dialogsShown, 1);
    // The frame is active again when the dialog goes.
    EXPECT_EQ(events(), (std::vector<std::string>{"prepare printing", "view activate", "begin printing", "prepare page 1",
                                                  "prepare page 1", "print page 1", "prepare page 2", "prepare page 2",
                                                  "print page 2", "prepare page 3", "prepare page 3", "print page 3",
                                                  "end printing", "view activate"}));
    EXPECT_EQ(pdfPages(path("plan.pdf")), 3) << "the default printer's port is the PDF file";
    EXPECT_TRUE(app.m_pMainWnd->IsWindowEnabled());
}

TEST_F(Printing, PagesAskedForAreKeptInsideTheDocument)
{
    PlanView::pages = 5;
    askedFrom = 4;
    askedTo = 9;
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    EXPECT_EQ(boxesInDialog, (std::vector<std::string>{"Enter a number from 4 to 5."}));
    EXPECT_EQ(pdfPages(path("plan.pdf")), 2) << "pages 4 and 5";
    // Unknown page count: one page.
    PlanView::pages = 0xFFFF;
    askedFrom = 0;
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    EXPECT_EQ(pdfPages(path("plan.pdf")), 1);
}

TEST_F(Printing, CancelledDialogPrintsNothingAndABadOutputIsTold)
{
    printAnswer = FALSE;
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    EXPECT_EQ(events(), (std::vector<std::string>{"prepare printing", "view activate"}));
    EXPECT_EQ(pdfPages(path("plan.pdf")), 0);

    printAnswer = TRUE;
    usePrinter(app, path("no/such/folder/plan.pdf"));
    events().clear();
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Could not start print job."}));
    EXPECT_EQ(events(), (std::vector<std::string>{"prepare printing", "view activate", "begin printing", "end printing",
                                                  "view activate"}))
        << "the frame is active again when the print dialog and then the status dialog go";
    EXPECT_TRUE(app.m_pMainWnd->IsWindowEnabled());
}

TEST_F(Printing, DirectPrintingWritesTheDefaultPrintersFileWithoutADialog)
{
    PlanView::pages = 2;
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
    EXPECT_EQ(dialogsShown, 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(pdfPages(path("plan.pdf")), 2);

    // The default printer (no device entry in WIN.INI) writes PRINT.PDF in the Windows directory.
    app.UpdatePrinterSelection(TRUE);
    CPrintDialog defaults(FALSE);
    ASSERT_TRUE(app.GetPrinterDeviceDefaults(&defaults.m_pd));
    char windows[MAX_PATH] = {};
    ::GetWindowsDirectory(windows, sizeof windows);
    EXPECT_EQ(std::string(defaults.GetPortName()), std::string(windows) + "/PRINT.PDF");
    EXPECT_EQ(std::string(defaults.GetDeviceName()), "PDF");
    EXPECT_EQ(std::string(defaults.GetDriverName()), "WINSPOOL");
}

TEST_F(Printing, PrintSetupChangesTheApplicationsPrinter)
{
    win32SetCommonDialogHook([](HWND dialog, UINT kind, void*) {
        ++dialogsShown;
        EXPECT_EQ(kind, UINT(WIN32_CD_PRINTSETUP));
        ::CheckRadioButton(dialog, rad1, rad2, rad2);
        win32AnswerCommonDialog(dialog, NULL, TRUE);
    });
    app.OnFilePrintSetup();
    EXPECT_EQ(dialogsShown, 1);
    CPrintDialog chosen(FALSE);
    ASSERT_TRUE(app.GetPrinterDeviceDefaults(&chosen.m_pd));
    LPDEVMODE mode = chosen.GetDevMode();
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_TRUE(mode->dmFields & DM_ORIENTATION);
    ::GlobalUnlock(chosen.m_pd.hDevMode);
}
