// What the application, document, view and frame tests share: a plan document that
// keeps a text and a number, a view and a frame that record the virtual calls and
// commands they get, an application with the File commands, and a fixture that answers
// the message boxes and file dialogs and cleans up the windows.
#pragma once

#include "window_fixture.h"

#include <string>
#include <vector>

namespace mfctest {

constexpr UINT IDR_PLAN = 200;
constexpr UINT IDR_NOTE = 201;
constexpr UINT ID_TICK = 300;
constexpr UINT ID_ORPHAN = 301;
constexpr UINT IDD_FORM = 210;

// What happened, in order: "doc new", "view update 0", ...
std::vector<std::string>& events();
void record(const std::string& event);

class PlanDoc : public CDocument {
    DECLARE_DYNCREATE(PlanDoc)
public:
    CString text;
    int number = 0;
    // Which level ends the routing of ID_TICK: "view", "doc", "frame" or "app".
    static std::string tickHandler;

    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    void DeleteContents() override;
    void Serialize(CArchive& ar) override;
    void OnCloseDocument() override;
    afx_msg BOOL OnTick(UINT nID);
    DECLARE_MESSAGE_MAP()
};

class NoteDoc : public PlanDoc {
    DECLARE_DYNCREATE(NoteDoc)
};

class PlanView : public CView {
    DECLARE_DYNCREATE(PlanView)
public:
    PlanDoc* GetDocument() const { return static_cast<PlanDoc*>(m_pDocument); }
    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    // Printing: the page count is set by the test.
    static UINT pages;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    afx_msg BOOL OnTick(UINT nID);
    DECLARE_MESSAGE_MAP()
};

class PlanFrame : public CFrameWnd {
    DECLARE_DYNCREATE(PlanFrame)
public:
    afx_msg BOOL OnTick(UINT nID);
    afx_msg void OnUpdateTick(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};

class PlanApp : public CWinApp {
public:
    PlanApp() : CWinApp("Planner") {}
    afx_msg BOOL OnTick(UINT nID);
    DECLARE_MESSAGE_MAP()
};

// Answers message boxes with the next of `answers` (IDOK when none is left) and the common
// dialogs with `fileName` (cancelled when empty); keeps the boxes' texts and the dialogs'
// kinds with the names they proposed ("save Untitled.pln").
class DocViewTest : public WindowTest {
public:
    static std::vector<int> answers;
    static std::vector<std::string> boxes;
    static CString fileName;
    static std::vector<std::string> dialogs;

protected:
    void SetUp() override;
    void TearDown() override;
    // A file of the test's own folder.
    std::string path(const char* name) const;
    // Makes the application's printer the PDF printer writing `pdf`, with the default
    // printer's device mode (set on the application, not in WIN.INI, which the suite's
    // test processes share).
    static void usePrinter(CWinApp& app, const std::string& pdf);

private:
    MessageBoxHook previousBoxHook_ = nullptr;
    Win32CommonDialogHook previousDialogHook_ = nullptr;
    std::string folder_;
};

// An MDI program: plans (of `planDocument`) and notes in child frames of one main frame,
// from the menus and accelerators of the resource ids given.
class MdiProgramTest : public DocViewTest {
protected:
    PlanApp app;
    CMDIFrameWnd* main = nullptr;
    CMultiDocTemplate* plans = nullptr;
    CMultiDocTemplate* notes = nullptr;

    void openProgram(UINT mainId, UINT planId, UINT noteId, CRuntimeClass* planDocument)
    {
        plans = new CMultiDocTemplate(planId, planDocument, RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(PlanView));
        notes = new CMultiDocTemplate(noteId, RUNTIME_CLASS(NoteDoc), RUNTIME_CLASS(CMDIChildWnd),
                                      RUNTIME_CLASS(PlanView));
        app.AddDocTemplate(plans);
        app.AddDocTemplate(notes);
        main = new CMDIFrameWnd;
        ASSERT_TRUE(main->LoadFrame(mainId));
        app.m_pMainWnd = main;
        main->ShowWindow(SW_SHOW);
    }
    void closeProgram()
    {
        if (app.m_pMainWnd != NULL) app.m_pMainWnd->DestroyWindow();
    }
};

} // namespace mfctest
