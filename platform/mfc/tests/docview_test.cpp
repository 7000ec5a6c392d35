// Documents and views through their templates: new documents and their frames, the order
// of the virtual calls, saving and opening through the archive, the save prompt and its
// three answers, failures told to the user, several views of one document and their
// updates, and an application with two document types.
#include "docview_fixture.h"

#include <fstream>
#include <iterator>

using namespace mfctest;

namespace {

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct SingleDocument : DocViewTest {
    PlanApp app;
    void SetUp() override
    {
        DocViewTest::SetUp();
        app.AddDocTemplate(new CSingleDocTemplate(IDR_PLAN, RUNTIME_CLASS(PlanDoc), RUNTIME_CLASS(PlanFrame),
                                                  RUNTIME_CLASS(PlanView)));
        app.LoadStdProfileSettings(4);
    }
    void TearDown() override
    {
        if (app.m_pMainWnd != NULL) app.m_pMainWnd->DestroyWindow();
        DocViewTest::TearDown();
    }
    PlanFrame* frame() const { return static_cast<PlanFrame*>(app.m_pMainWnd); }
    PlanDoc* document() const { return static_cast<PlanDoc*>(frame()->GetActiveDocument()); }
    CString title() const
    {
        CString text;
        frame()->GetWindowText(text);
        return text;
    }
    // Through the main frame's route, or the application's before there is a frame.
    void command(UINT id)
    {
        if (frame() != NULL)
            frame()->SendMessage(WM_COMMAND, id);
        else
            app.OnCmdMsg(id, CN_COMMAND, NULL, NULL);
    }
};

} // namespace

TEST_F(SingleDocument, NewDocumentMakesTheMainFrameWithItsMenuAndView)
{
    command(ID_FILE_NEW);
    ASSERT_NE(frame(), nullptr);
    EXPECT_TRUE(frame()->IsKindOf(RUNTIME_CLASS(PlanFrame)));
    EXPECT_EQ(events(), (std::vector<std::string>{"doc new", "doc delete contents", "view initial update",
                                                  "view 0 update 0", "view activate", "view activate"}))
        << "activated by the frame's activation, then by the first update";
    EXPECT_STREQ(title(), "Plan - Planner");
    EXPECT_STREQ(document()->GetTitle(), "Plan");
    EXPECT_TRUE(document()->GetPathName().IsEmpty());
    CMenu* menu = frame()->GetMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetMenuItemCount(), 2u);
    EXPECT_NE(frame()->m_hAccelTable, nullptr);
    CView* view = frame()->GetActiveView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDlgCtrlID(), int(AFX_IDW_PANE_FIRST));
    EXPECT_TRUE(frame()->IsWindowVisible());
    // The view fills the client area.
    CRect client, pane;
    frame()->GetClientRect(&client);
    view->GetWindowRect(&pane);
    EXPECT_EQ(pane.Size(), client.Size());
}

TEST_F(SingleDocument, SaveWritesTheArchiveAndOpenReadsItBack)
{
    command(ID_FILE_NEW);
    document()->text = "Bus A";
    document()->number = -70000;
    document()->SetModifiedFlag();
    fileName = path("first.pln").c_str();
    command(ID_FILE_SAVE);  // no name yet: the file dialog asks
    EXPECT_EQ(dialogs, (std::vector<std::string>{"save Plan.pln"})) << "the title with the template's extension";
    EXPECT_FALSE(document()->IsModified());
    EXPECT_STREQ(document()->GetTitle(), "first.pln");
    EXPECT_STREQ(title(), "first.pln - Planner");
    const char expected[] = "\x05" "Bus A" "\x90\xEE\xFE\xFF";
    EXPECT_EQ(fileBytes(path("first.pln")), std::string(expected, sizeof expected - 1));
    EXPECT_STREQ((*app.m_pRecentFileList)[0], path("first.pln").c_str());

    command(ID_FILE_NEW);
    EXPECT_TRUE(document()->text.IsEmpty());
    dialogs.clear();
    command(ID_FILE_OPEN); // through the open dialog
    EXPECT_EQ(dialogs, (std::vector<std::string>{"open "}));
    EXPECT_EQ(document()->text, "Bus A");
    command(ID_FILE_NEW);
    events().clear();
    ASSERT_EQ(app.OpenDocumentFile(path("first.pln").c_str()), document());
    EXPECT_EQ(events(), (std::vector<std::string>{"doc open", "doc delete contents", "doc load", "view initial update",
                                                  "view 0 update 0"}))
        << "the same frame and view, updated again";
    EXPECT_STREQ(document()->text, "Bus A");
    EXPECT_EQ(document()->number, -70000);
    EXPECT_FALSE(document()->IsModified());
    EXPECT_STREQ(document()->GetPathName(), path("first.pln").c_str());
}

TEST_F(SingleDocument, SavePromptAnswersCancelNoAndYes)
{
    command(ID_FILE_NEW);
    PlanDoc* doc = document();
    doc->text = "kept";
    doc->SetModifiedFlag();
    answers = {IDCANCEL};
    command(ID_FILE_NEW);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Save changes to Plan?"}));
    EXPECT_STREQ(document()->text, "kept") << "Cancel leaves the document";

    answers = {IDYES};
    fileName = path("yes.pln").c_str();
    command(ID_FILE_NEW);
    EXPECT_TRUE(document()->text.IsEmpty());
    EXPECT_EQ(fileBytes(path("yes.pln")).substr(1, 4), "kept");

    document()->text = "dropped";
    document()->SetModifiedFlag();
    answers = {IDNO};
    command(ID_FILE_NEW);
    EXPECT_TRUE(document()->text.IsEmpty());
    EXPECT_EQ(document(), doc) << "one document, reused";

    // Cancelled file dialog after Yes: nothing is written and nothing changes.
    document()->text = "again";
    document()->SetModifiedFlag();
    answers = {IDYES};
    fileName.Empty();
    command(ID_FILE_NEW);
    EXPECT_STREQ(document()->text, "again");
}

TEST_F(SingleDocument, FailuresAreToldAndLeaveTheDocumentAsItWas)
{
    command(ID_FILE_NEW);
    document()->text = "mine";
    std::ofstream(path("bad.pln"), std::ios::binary) << "\x09" "truncated";
    EXPECT_EQ(app.OpenDocumentFile(path("bad.pln").c_str()), nullptr);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Unexpected file format."}));
    EXPECT_STREQ(document()->GetTitle(), "Plan") << "the old document stays, emptied by the failed read";
    EXPECT_FALSE(document()->IsModified());

    boxes.clear();
    EXPECT_EQ(app.OpenDocumentFile(path("missing.pln").c_str()), nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("missing.pln\nCannot find this file."), std::string::npos) << boxes[0];

    // A save into a folder that does not exist fails and keeps the document modified.
    boxes.clear();
    document()->SetModifiedFlag();
    EXPECT_FALSE(document()->DoSave(path("nowhere/x.pln").c_str()));
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(document()->IsModified());
}

TEST_F(SingleDocument, SaveOverAFileThatFailsLeavesTheOldFile)
{
    command(ID_FILE_NEW);
    std::ofstream(path("old.pln"), std::ios::binary) << "old bytes";
    struct FailingDoc : PlanDoc {
        void Serialize(CArchive& ar) override
        {
            ar << CString("part");
            AfxThrowArchiveException(CArchiveException::generic);
        }
    } failing;
    fileName = path("old.pln").c_str();
    answers = {IDYES}; // replace the file
    EXPECT_FALSE(failing.DoSave(NULL));
    EXPECT_EQ(fileBytes(path("old.pln")), "old bytes");
    EXPECT_EQ(boxes, (std::vector<std::string>{path("old.pln") + " already exists.\nDo you want to replace it?",
                                               "Failed to save document."}));
}

TEST_F(SingleDocument, CloseAsksAndEndsTheProgram)
{
    command(ID_FILE_NEW);
    document()->SetModifiedFlag();
    answers = {IDCANCEL};
    frame()->SendMessage(WM_CLOSE);
    ASSERT_NE(frame(), nullptr) << "cancelled";
    answers = {IDNO};
    events().clear();
    frame()->SendMessage(WM_CLOSE);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(events(), (std::vector<std::string>{"doc close Plan", "view deactivate", "doc delete contents"}));
    MSG msg;
    ASSERT_TRUE(::PeekMessage(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the main window's end quits";
}

TEST_F(DocViewTest, UpdateAllViewsSkipsTheSenderAndPassesTheHints)
{
    PlanApp app;
    app.AddDocTemplate(new CSingleDocTemplate(IDR_PLAN, RUNTIME_CLASS(PlanDoc), RUNTIME_CLASS(PlanFrame),
                                              RUNTIME_CLASS(PlanView)));
    app.OnFileNew();
    CFrameWnd* frame = static_cast<CFrameWnd*>(app.m_pMainWnd);
    PlanDoc* doc = static_cast<PlanDoc*>(frame->GetActiveDocument());
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(PlanView);
    context.m_pCurrentDoc = doc;
    CWnd* second = frame->CreateView(&context, AFX_IDW_PANE_FIRST + 1);
    ASSERT_NE(second, nullptr);
    events().clear();
    CDocument hint;
    doc->UpdateAllViews(frame->GetActiveView(), 5, &hint);
    EXPECT_EQ(events(), (std::vector<std::string>{"view 1 update 5 from view with object"}));
    events().clear();
    doc->UpdateAllViews(NULL, -1);
    EXPECT_EQ(events(), (std::vector<std::string>{"view 0 update -1", "view 1 update -1"}));
    // A view that goes leaves the document; the last one closes it.
    second->DestroyWindow();
    POSITION pos = doc->GetFirstViewPosition();
    doc->GetNextView(pos);
    EXPECT_EQ(pos, nullptr);
    events().clear();
    frame->GetActiveView()->DestroyWindow();
    EXPECT_EQ(events(), (std::vector<std::string>{"view deactivate", "doc close Plan", "doc delete contents"}));
    frame->DestroyWindow();
}

TEST_F(DocViewTest, TwoDocumentTypesOpenByTheirExtension)
{
    PlanApp app;
    auto* plans = new CSingleDocTemplate(IDR_PLAN, RUNTIME_CLASS(PlanDoc), RUNTIME_CLASS(PlanFrame),
                                         RUNTIME_CLASS(PlanView));
    auto* notes = new CSingleDocTemplate(IDR_NOTE, RUNTIME_CLASS(NoteDoc), RUNTIME_CLASS(PlanFrame),
                                         RUNTIME_CLASS(PlanView));
    app.AddDocTemplate(plans);
    app.AddDocTemplate(notes);
    CString s;
    EXPECT_TRUE(notes->GetDocString(s, CDocTemplate::filterExt));
    EXPECT_STREQ(s, ".not");
    EXPECT_TRUE(notes->GetDocString(s, CDocTemplate::windowTitle));
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_FALSE(notes->GetDocString(s, CDocTemplate::regFileTypeName)) << "past the last part";
    std::ofstream(path("memo.NOT"), std::ios::binary) << "\x03" "abc" << std::string(4, '\0');
    CDocument* doc = app.OpenDocumentFile(path("memo.NOT").c_str());
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->IsKindOf(RUNTIME_CLASS(NoteDoc))) << "the extension is compared without case";
    EXPECT_EQ(app.OpenDocumentFile(path("memo.NOT").c_str()), doc) << "already open";
    EXPECT_EQ(app.GetOpenDocumentCount(), 1);
    app.m_pMainWnd->DestroyWindow();
    EXPECT_EQ(app.GetOpenDocumentCount(), 0);
}
