// A print job's status dialog and its Cancel, and the application's printer: its device
// mode and names, landscape pages in the PDF and in the preview.
#include "docview_fixture.h"
#include "../../win32/gdi32/tests/pdf_pages.h"

#include <afxpriv.h>

#include <filesystem>

using namespace mfctest;

namespace {

// Prints a frame on each page; on the page `cancelAt` it reads the status dialog and
// clicks its Cancel button, as a user would while the page is being printed.
class JobView : public CView {
    DECLARE_DYNCREATE(JobView)
public:
    static UINT cancelAt;
    static std::vector<std::string> statusSeen;
    void OnDraw(CDC*) override {}
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        pInfo->SetMaxPage(3);
        return DoPreparePrinting(pInfo);
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        record("print page " + std::to_string(pInfo->m_nCurPage));
        pDC->Rectangle(&pInfo->m_rectDraw);
        HWND status = ::FindWindow("#32770", "Planner");
        if (status == NULL) return;
        char text[128];
        for (int id : {AFX_IDC_PRINT_DOCNAME, AFX_IDC_PRINT_PRINTERNAME, AFX_IDC_PRINT_PAGENUM}) {
            ::GetDlgItemText(status, id, text, sizeof text);
            statusSeen.push_back(text);
        }
        if (pInfo->m_nCurPage != cancelAt) return;
        RECT button;
        ::GetWindowRect(::GetDlgItem(status, IDCANCEL), &button);
        win32MouseClick(Win32MouseButton::Left, (button.left + button.right) / 2, (button.top + button.bottom) / 2);
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { record("end printing"); }
    DECLARE_MESSAGE_MAP()
};

UINT JobView::cancelAt = 0;
std::vector<std::string> JobView::statusSeen;
IMPLEMENT_DYNCREATE(JobView, CView)
BEGIN_MESSAGE_MAP(JobView, CView)
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()

CString jobOutput;
// The print dialog answered with OK.
void answerPrintJobDialog(HWND dialog, UINT, void*) { win32AnswerCommonDialog(dialog, NULL, TRUE); }

struct PrintJob : DocViewTest {
    PlanApp app;
    CFrameWnd* frame = nullptr;
    CView* view = nullptr;
    void SetUp() override
    {
        DocViewTest::SetUp();
        win32SetCommonDialogHook(answerPrintJobDialog);
        jobOutput = path("job.pdf").c_str();
        usePrinter(app, path("job.pdf"));
        JobView::cancelAt = 0;
        JobView::statusSeen.clear();
        app.AddDocTemplate(new CSingleDocTemplate(IDR_PLAN, RUNTIME_CLASS(PlanDoc), RUNTIME_CLASS(PlanFrame),
                                                  RUNTIME_CLASS(JobView)));
        app.OnFileNew();
        frame = static_cast<CFrameWnd*>(app.m_pMainWnd);
        frame->MoveWindow(0, 0, 640, 480);
        frame->ShowWindow(SW_SHOW);
        view = frame->GetActiveView();
        events().clear();
    }
    void TearDown() override
    {
        if (::IsWindow(frame->m_hWnd)) frame->DestroyWindow();
        DocViewTest::TearDown();
    }
    // The orientation of the application's printer, as a program sets it.
    void setOrientation(short orientation)
    {
        ASSERT_NE(app.m_hDevMode, nullptr);
        DEVMODE* settings = static_cast<DEVMODE*>(::GlobalLock(app.m_hDevMode));
        settings->dmOrientation = orientation;
        settings->dmFields |= DM_ORIENTATION;
        ::GlobalUnlock(app.m_hDevMode);
    }
};

} // namespace

TEST_F(PrintJob, TheStatusDialogFollowsThePagesAndGoesAtTheEnd)
{
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    EXPECT_EQ(JobView::statusSeen, (std::vector<std::string>{"Plan", "PDF", "Page 1", "Plan", "PDF", "Page 2", "Plan",
                                                             "PDF", "Page 3"}));
    EXPECT_EQ(::FindWindow("#32770", "Planner"), nullptr);
    EXPECT_EQ(pdfPageSizes(path("job.pdf")).size(), 3u);
}

TEST_F(PrintJob, CancelAbortsTheJobAndLeavesNoFile)
{
    JobView::cancelAt = 2;
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    EXPECT_EQ(events(), (std::vector<std::string>{"print page 1", "print page 2", "end printing"}))
        << "the job stops after the page being printed";
    EXPECT_TRUE(std::filesystem::is_empty(path(""))) << "neither the PDF nor a part of it is left";
    EXPECT_TRUE(frame->IsWindowEnabled());
    EXPECT_EQ(::FindWindow("#32770", "Planner"), nullptr);
    // The next job is not cancelled.
    JobView::cancelAt = 0;
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    EXPECT_EQ(pdfPageSizes(path("job.pdf")).size(), 3u);
}

TEST_F(PrintJob, TheApplicationKeepsThePrintersNamesAndSettings)
{
    app.SelectPrinter(NULL, NULL); // gives up the fixture's printer
    EXPECT_EQ(app.m_hDevNames, nullptr) << "nothing is selected before it is needed";
    PRINTDLG pd{};
    ASSERT_TRUE(app.GetPrinterDeviceDefaults(&pd));
    ASSERT_NE(app.m_hDevMode, nullptr);
    EXPECT_EQ(pd.hDevNames, app.m_hDevNames);
    EXPECT_EQ(pd.hDevMode, app.m_hDevMode);
    const DEVNAMES* names = static_cast<const DEVNAMES*>(::GlobalLock(app.m_hDevNames));
    const char* base = reinterpret_cast<const char*>(names);
    EXPECT_STREQ(base + names->wDeviceOffset, "PDF");
    EXPECT_STRNE(base + names->wOutputOffset, "") << "the default printer's port names its PDF file";
    EXPECT_EQ(names->wDefault, DN_DEFAULTPRN);
    ::GlobalUnlock(app.m_hDevNames);
    const DEVMODE* settings = static_cast<const DEVMODE*>(::GlobalLock(app.m_hDevMode));
    EXPECT_EQ(settings->dmOrientation, DMORIENT_PORTRAIT);
    EXPECT_EQ(settings->dmPaperSize, DMPAPER_A4);
    ::GlobalUnlock(app.m_hDevMode);

    // Names whose offsets lie outside their block make no DC.
    HGLOBAL bad = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVNAMES) + 4);
    DEVNAMES* badNames = static_cast<DEVNAMES*>(::GlobalLock(bad));
    *badNames = DEVNAMES{WORD(sizeof(DEVNAMES)), 900, WORD(sizeof(DEVNAMES)), 0};
    ::GlobalUnlock(bad);
    app.SelectPrinter(bad, NULL);
    CDC dc;
    EXPECT_FALSE(app.CreatePrinterDC(dc));
    // Forcing the defaults selects the printer again.
    app.UpdatePrinterSelection(TRUE);
    EXPECT_TRUE(app.CreatePrinterDC(dc));
}

TEST_F(PrintJob, LandscapeSettingsGiveLandscapePages)
{
    setOrientation(DMORIENT_LANDSCAPE);
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    auto sizes = pdfPageSizes(path("job.pdf"));
    ASSERT_EQ(sizes.size(), 3u);
    for (const auto& size : sizes) {
        EXPECT_NEAR(size.first, 3508 * 72.0 / 300, 0.01);
        EXPECT_NEAR(size.second, 2480 * 72.0 / 300, 0.01);
    }
    // The preview shows the pages landscape too.
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
    CWnd* pane = frame->GetDlgItem(AFX_IDW_PANE_FIRST);
    ASSERT_TRUE(pane->IsKindOf(RUNTIME_CLASS(CPreviewView)));
    CRect page = static_cast<CPreviewView*>(pane)->GetPageRect(0);
    EXPECT_NEAR(double(page.Width()) / page.Height(), 3508.0 / 2480.0, 0.01);
    static_cast<CPreviewView*>(pane)->OnPreviewClose();

    setOrientation(DMORIENT_PORTRAIT);
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    sizes = pdfPageSizes(path("job.pdf"));
    ASSERT_EQ(sizes.size(), 3u);
    EXPECT_NEAR(sizes[0].first, 2480 * 72.0 / 300, 0.01);
}
