#include "docview_fixture.h"

#include "busplan/pdf_printer.h"

#include <cstring>

#include <dlgs.h>

#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace mfctest {

std::vector<std::string>& events()
{
    static std::vector<std::string> list;
    return list;
}

void record(const std::string& event) { events().push_back(event); }

std::string PlanDoc::tickHandler = "app";
UINT PlanView::pages = 1;
std::vector<int> DocViewTest::answers;
std::vector<std::string> DocViewTest::boxes;
CString DocViewTest::fileName;
std::vector<std::string> DocViewTest::dialogs;

IMPLEMENT_DYNCREATE(PlanDoc, CDocument)
IMPLEMENT_DYNCREATE(NoteDoc, PlanDoc)
IMPLEMENT_DYNCREATE(PlanView, CView)
IMPLEMENT_DYNCREATE(PlanFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(PlanDoc, CDocument)
    ON_COMMAND_EX(ID_TICK, OnTick)
END_MESSAGE_MAP()

BOOL PlanDoc::OnNewDocument()
{
    record("doc new");
    return CDocument::OnNewDocument();
}

BOOL PlanDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    record("doc open");
    return CDocument::OnOpenDocument(lpszPathName);
}

void PlanDoc::DeleteContents()
{
    record("doc delete contents");
    text.Empty();
    number = 0;
}

void PlanDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        record("doc store");
        ar << text << LONG(number);
    } else {
        record("doc load");
        LONG n = 0;
        ar >> text >> n;
        number = int(n);
    }
}

void PlanDoc::OnCloseDocument()
{
    record("doc close " + std::string((LPCTSTR)GetTitle()));
    CDocument::OnCloseDocument();
}

BOOL PlanDoc::OnTick(UINT)
{
    record("doc tick");
    return tickHandler == "doc";
}

BEGIN_MESSAGE_MAP(PlanView, CView)
    ON_COMMAND_EX(ID_TICK, OnTick)
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
END_MESSAGE_MAP()

void PlanView::OnDraw(CDC* pDC)
{
    pDC->TextOut(10, 10, GetDocument() != NULL ? GetDocument()->text : CString());
}

void PlanView::OnInitialUpdate()
{
    record("view initial update");
    CView::OnInitialUpdate();
}

void PlanView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    record("view " + std::to_string(GetDlgCtrlID() - AFX_IDW_PANE_FIRST) + " update " + std::to_string(lHint) +
           (pSender != NULL ? " from view" : "") + (pHint != NULL ? " with object" : ""));
    CView::OnUpdate(pSender, lHint, pHint);
}

void PlanView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    record(std::string("view ") + (bActivate ? "activate" : "deactivate"));
    CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

BOOL PlanView::OnPreparePrinting(CPrintInfo* pInfo)
{
    record("prepare printing");
    pInfo->SetMaxPage(pages);
    return DoPreparePrinting(pInfo);
}

void PlanView::OnBeginPrinting(CDC*, CPrintInfo*) { record("begin printing"); }

void PlanView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    if (pInfo != NULL) record("prepare page " + std::to_string(pInfo->m_nCurPage));
    CView::OnPrepareDC(pDC, pInfo);
}

void PlanView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    record("print page " + std::to_string(pInfo->m_nCurPage));
    CView::OnPrint(pDC, pInfo);
}

void PlanView::OnEndPrinting(CDC*, CPrintInfo*) { record("end printing"); }

BOOL PlanView::OnTick(UINT)
{
    record("view tick");
    return PlanDoc::tickHandler == "view";
}

BEGIN_MESSAGE_MAP(PlanFrame, CFrameWnd)
    ON_COMMAND_EX(ID_TICK, OnTick)
    ON_UPDATE_COMMAND_UI(ID_TICK, OnUpdateTick)
END_MESSAGE_MAP()

BOOL PlanFrame::OnTick(UINT)
{
    record("frame tick");
    return PlanDoc::tickHandler == "frame";
}

void PlanFrame::OnUpdateTick(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }

BEGIN_MESSAGE_MAP(PlanApp, CWinApp)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
    ON_COMMAND_EX(ID_TICK, OnTick)
END_MESSAGE_MAP()

BOOL PlanApp::OnTick(UINT)
{
    record("app tick");
    return TRUE;
}

namespace {
BOOL WINAPI testEntry(HINSTANCE, DWORD, LPVOID) { return TRUE; }

int answerBox(HWND, LPCSTR text, LPCSTR, UINT)
{
    DocViewTest::boxes.emplace_back(text);
    std::vector<int>& answers = DocViewTest::answers;
    if (answers.empty()) return IDOK;
    int answer = answers.front();
    answers.erase(answers.begin());
    return answer;
}

// The file dialogs are real common dialogs: the answer is typed into the name field and OK
// pressed (Cancel when there is no name); the kind and the proposed name are kept.
void answerCommonDialog(HWND dialog, UINT kind, void*)
{
    char proposed[MAX_PATH] = {};
    ::GetDlgItemText(dialog, edt1, proposed, sizeof proposed);
    DocViewTest::dialogs.push_back((kind == WIN32_CD_OPEN ? "open " : kind == WIN32_CD_SAVE ? "save " : "other ") +
                                   std::string(proposed));
    win32AnswerCommonDialog(dialog, DocViewTest::fileName.IsEmpty() ? NULL : (LPCTSTR)DocViewTest::fileName,
                            !DocViewTest::fileName.IsEmpty());
}
} // namespace

void DocViewTest::SetUp()
{
    WindowTest::SetUp();
    // The test program's resources are found as a library's are.
    static HINSTANCE instance = win32RegisterModule((const void*)&testEntry, testEntry, nullptr, 0);
    AfxWinInit(instance, NULL, (LPTSTR)"", SW_SHOW);
    // Applications of the test program share its profile file: no recent files of before.
    ::WritePrivateProfileString("Recent File List", NULL, NULL, "mfc_tests.INI");
    events().clear();
    answers.clear();
    boxes.clear();
    fileName.Empty();
    PlanDoc::tickHandler = "app";
    PlanView::pages = 1;
    previousBoxHook_ = win32SetMessageBoxHook(answerBox);
    previousDialogHook_ = win32SetCommonDialogHook(answerCommonDialog);
    dialogs.clear();
    folder_ = (fs::temp_directory_path() / ("mfc_docview_" + std::to_string(getpid()))).string();
    fs::create_directories(folder_);
}

void DocViewTest::TearDown()
{
    win32SetMessageBoxHook(previousBoxHook_);
    win32SetCommonDialogHook(previousDialogHook_);
    WindowTest::TearDown();
    // The end of a main window posted WM_QUIT; it must not end a later test's loop.
    MSG msg;
    while (::PeekMessage(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::string DocViewTest::path(const char* name) const { return folder_ + "/" + name; }

void DocViewTest::usePrinter(CWinApp& app, const std::string& pdf) { busplan::usePdfPrinter(app, pdf); }

} // namespace mfctest
