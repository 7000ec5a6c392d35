// The New command with several document types: the dialog listing their new-file names,
// answered through the input driver (a click and Enter, a double click, Escape); a single
// type with a new-file name chosen without asking; a document's own menu on the MDI frame
// while its window is active, and on an SDI frame.
#include "docview_fixture.h"

#include <string>
#include <vector>

using namespace mfctest;

namespace {

constexpr UINT IDR_MDIMAIN = 230;
constexpr UINT IDR_MDIPLAN = 231;
constexpr UINT IDR_MDINOTE = 232;

// A plan document with a menu of its own.
class MenuDoc : public PlanDoc {
    DECLARE_DYNCREATE(MenuDoc)
public:
    static HMENU menu;
    HMENU GetDefaultMenu() override { return menu; }
};
HMENU MenuDoc::menu = NULL;
IMPLEMENT_DYNCREATE(MenuDoc, PlanDoc)

// Drives the New dialog once it is up: records its list, then acts as a user would.
struct NewDialogDriver {
    enum Action { clickSecondAndEnter, doubleClickFirst, escape } action = escape;
    int calls = 0;
    std::vector<std::string> names;
    int selected = -2;

    static void drive(void* context)
    {
        NewDialogDriver* d = static_cast<NewDialogDriver*>(context);
        HWND dialog = ::FindWindow(NULL, "New");
        if (dialog == NULL) return;
        if (d->calls++ > 0) {
            // Still up after the input: end it so that the test fails rather than hangs.
            if (d->calls > 5) ::PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
            return;
        }
        HWND list = ::GetDlgItem(dialog, AFX_IDC_LISTBOX);
        int count = int(::SendMessage(list, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char name[64] = "";
            ::SendMessage(list, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(name));
            d->names.push_back(name);
        }
        d->selected = int(::SendMessage(list, LB_GETCURSEL, 0, 0));
        RECT item;
        ::SendMessage(list, LB_GETITEMRECT, d->action == clickSecondAndEnter ? 1 : 0, reinterpret_cast<LPARAM>(&item));
        POINT at{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
        ::ClientToScreen(list, &at);
        switch (d->action) {
        case clickSecondAndEnter:
            win32MouseClick(Win32MouseButton::Left, at.x, at.y);
            win32KeyPress(VK_RETURN);
            break;
        case doubleClickFirst:
            win32MouseClick(Win32MouseButton::Left, at.x, at.y);
            win32MouseClick(Win32MouseButton::Left, at.x, at.y);
            break;
        case escape: win32KeyPress(VK_ESCAPE); break;
        }
    }
};

struct NewDocument : MdiProgramTest {
    void SetUp() override
    {
        DocViewTest::SetUp();
        openProgram(IDR_MDIMAIN, IDR_MDIPLAN, IDR_MDINOTE, RUNTIME_CLASS(MenuDoc));
    }
    void TearDown() override
    {
        win32SetIdleHook(NULL, NULL);
        closeProgram();
        if (MenuDoc::menu != NULL) ::DestroyMenu(MenuDoc::menu);
        MenuDoc::menu = NULL;
        DocViewTest::TearDown();
    }
    CDocument* activeDocument() const
    {
        CMDIChildWnd* child = main->MDIGetActive();
        return child != NULL ? child->GetActiveDocument() : NULL;
    }
    // Runs the New command with the dialog answered by `action`.
    NewDialogDriver fileNew(NewDialogDriver::Action action)
    {
        NewDialogDriver driver;
        driver.action = action;
        win32SetIdleHook(NewDialogDriver::drive, &driver);
        main->SendMessage(WM_COMMAND, ID_FILE_NEW);
        win32SetIdleHook(NULL, NULL);
        return driver;
    }
};

} // namespace

TEST_F(NewDocument, TheUserChoosesTheTypeByItsNewFileName)
{
    NewDialogDriver first = fileNew(NewDialogDriver::clickSecondAndEnter);
    EXPECT_EQ(first.names, (std::vector<std::string>{"Note", "Plan"})) << "sorted";
    EXPECT_EQ(first.selected, 0) << "the first is selected";
    ASSERT_NE(activeDocument(), nullptr);
    EXPECT_TRUE(activeDocument()->IsKindOf(RUNTIME_CLASS(MenuDoc))) << "the clicked one";

    NewDialogDriver second = fileNew(NewDialogDriver::doubleClickFirst);
    EXPECT_EQ(second.calls, 1);
    ASSERT_NE(activeDocument(), nullptr);
    EXPECT_TRUE(activeDocument()->IsKindOf(RUNTIME_CLASS(NoteDoc)));
    EXPECT_EQ(app.GetOpenDocumentCount(), 2);

    fileNew(NewDialogDriver::escape);
    EXPECT_EQ(app.GetOpenDocumentCount(), 2) << "cancelled";
    EXPECT_TRUE(boxes.empty());
}

TEST_F(NewDocument, OneTypeWithANewFileNameIsTakenWithoutAsking)
{
    // The main frame's strings have no new-file name: it is not offered.
    app.AddDocTemplate(new CMultiDocTemplate(IDR_MDIMAIN, RUNTIME_CLASS(PlanDoc), RUNTIME_CLASS(CMDIChildWnd),
                                             RUNTIME_CLASS(PlanView)));
    POSITION pos = app.m_templateList.Find(notes);
    app.m_templateList.RemoveAt(pos);
    NewDialogDriver driver = fileNew(NewDialogDriver::escape);
    EXPECT_EQ(driver.calls, 0) << "never shown";
    ASSERT_NE(activeDocument(), nullptr);
    EXPECT_TRUE(activeDocument()->IsKindOf(RUNTIME_CLASS(MenuDoc)));
    delete notes;
}

TEST_F(NewDocument, ADocumentsOwnMenuShowsWhileItsWindowIsActive)
{
    MenuDoc::menu = ::LoadMenu(AfxFindResourceHandle(MAKEINTRESOURCE(IDR_PLAN), RT_MENU), MAKEINTRESOURCE(IDR_PLAN));
    ASSERT_NE(MenuDoc::menu, nullptr);
    ASSERT_NE(plans->OpenDocumentFile(NULL), nullptr);
    CMDIChildWnd* planFrame = main->MDIGetActive();
    EXPECT_EQ(::GetMenu(main->m_hWnd), MenuDoc::menu);
    ASSERT_NE(notes->OpenDocumentFile(NULL), nullptr);
    EXPECT_EQ(::GetMenu(main->m_hWnd), notes->m_hMenuShared) << "a document without one: its template's";
    main->MDIActivate(planFrame);
    EXPECT_EQ(::GetMenu(main->m_hWnd), MenuDoc::menu);
    main->MDIGetActive()->MDIDestroy();
    main->MDIGetActive()->MDIDestroy();
    EXPECT_EQ(::GetMenu(main->m_hWnd), main->m_hMenuDefault) << "no document, the frame's own";
}

TEST_F(DocViewTest, AnSdiFrameShowsItsDocumentsMenuWhenItsMenuIsUpdated)
{
    PlanApp app;
    app.AddDocTemplate(new CSingleDocTemplate(IDR_PLAN, RUNTIME_CLASS(MenuDoc), RUNTIME_CLASS(PlanFrame),
                                              RUNTIME_CLASS(PlanView)));
    app.OnFileNew();
    CFrameWnd* frame = static_cast<CFrameWnd*>(app.m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    HMENU own = ::GetMenu(frame->m_hWnd);
    MenuDoc::menu = ::LoadMenu(AfxFindResourceHandle(MAKEINTRESOURCE(IDR_NOTE), RT_MENU), MAKEINTRESOURCE(IDR_NOTE));
    frame->OnUpdateFrameMenu(NULL);
    EXPECT_EQ(::GetMenu(frame->m_hWnd), MenuDoc::menu);
    HMENU documentMenu = MenuDoc::menu;
    MenuDoc::menu = NULL;
    frame->OnUpdateFrameMenu(NULL);
    EXPECT_EQ(::GetMenu(frame->m_hWnd), own);
    frame->DestroyWindow();
    ::DestroyMenu(documentMenu);
}
