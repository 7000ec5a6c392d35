// Printing a view: the order of the printing virtuals, the pages asked for, the PDF the
// printer DC writes (its pages counted by reading it back), a cancelled print dialog and
// a job that cannot start.
#include "docview_fixture.h"

#include <fstream>
#include <iterator>

using namespace mfctest;

namespace {

CPrintInfo* lastDialogJob = nullptr;
CString printOutput;
BOOL printAnswer = TRUE;
UINT askedFrom = 0, askedTo = 0;

BOOL answerPrintDialog(CPrintInfo* pInfo, BOOL)
{
    lastDialogJob = pInfo;
    if (pInfo != NULL) {
        pInfo->m_strOutput = printOutput;
        if (askedFrom != 0) {
            pInfo->m_bPageNumbers = TRUE;
            pInfo->m_nFromPage = askedFrom;
            pInfo->m_nToPage = askedTo;
        }
    }
    return printAnswer;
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
    AfxPrintDialogHook previous = nullptr;
    CView* view = nullptr;
    void SetUp() override
    {
        DocViewTest::SetUp();
        previous = AfxSetPrintDialogHook(answerPrintDialog);
        printAnswer = TRUE;
        askedFrom = askedTo = 0;
        lastDialogJob = nullptr;
        printOutput = path("plan.pdf").c_str();
        app.AddDocTemplate(new CSingleDocTemplate(IDR_PLAN, RUNTIME_CLASS(PlanDoc), RUNTIME_CLASS(PlanFrame),
                                                  RUNTIME_CLASS(PlanView)));
        app.OnFileNew();
        view = static_cast<CFrameWnd*>(app.m_pMainWnd)->GetActiveView();
        events().clear();
    }
    void TearDown() override
    {
        AfxSetPrintDialogHook(previous);
        app.m_pMainWnd->DestroyWindow();
        DocViewTest::TearDown();
    }
};

} // namespace

TEST_F(Printing, EachPageIsPreparedAndPrintedIntoThePdf)
{
    PlanView::pages = 3;
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    EXPECT_NE(lastDialogJob, nullptr);
    EXPECT_EQ(events(), (std::vector<std::string>{"prepare printing", "begin printing", "prepare page 1",
                                                  "prepare page 1", "print page 1", "prepare page 2", "prepare page 2",
                                                  "print page 2", "prepare page 3", "prepare page 3", "print page 3",
                                                  "end printing", "view activate"}));
    EXPECT_EQ(pdfPages(path("plan.pdf")), 3);
    EXPECT_TRUE(app.m_pMainWnd->IsWindowEnabled());
}

TEST_F(Printing, PagesAskedForAreKeptInsideTheDocument)
{
    PlanView::pages = 5;
    askedFrom = 4;
    askedTo = 9;
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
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
    EXPECT_EQ(events(), (std::vector<std::string>{"prepare printing"}));
    EXPECT_EQ(pdfPages(path("plan.pdf")), 0);

    printAnswer = TRUE;
    printOutput = path("no/such/folder/plan.pdf").c_str();
    events().clear();
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Could not start print job."}));
    EXPECT_EQ(events(), (std::vector<std::string>{"prepare printing", "begin printing", "end printing", "view activate"}))
        << "the frame is active again when the status dialog goes";
    EXPECT_TRUE(app.m_pMainWnd->IsWindowEnabled());

    // Direct printing does not ask; without an output it cannot start either.
    lastDialogJob = nullptr;
    boxes.clear();
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
    EXPECT_EQ(lastDialogJob, nullptr);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Could not start print job."}));
}
