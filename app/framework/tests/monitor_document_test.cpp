// The monitor document: its handle, and the document hooks a grammar installs, each
// called with its arguments; without hooks the class library's behaviour.
#include "framework_fixture.h"

#include "framework/monitor_app.h"
#include "framework/monitor_document.h"
#include "framework/dezorodo_app.h"
#include "framework/main_frame.h"
#include "template_classes.h"

#include "bpres_ids.h"

#include <cstring>
#include <memory>

namespace {

struct HookCall {
    std::string hook;
    std::vector<MonitorCell> args;
};

std::vector<HookCall>& hookCalls() {
    static std::vector<HookCall> calls;
    return calls;
}

ActionStatus record{0, 0, 0};
LONG answer = 1;
MonitorCell createdHandle = 0;

ActionStatus* answered() {
    record.result = answer;
    record.hasValue = 0;
    return &record;
}
ActionStatus* onCreate(MonitorCell value, MonitorCell rectangle, MonitorCell status) {
    hookCalls().push_back({"create", {value, rectangle, status}});
    record.value = createdHandle;
    record.hasValue = 1;
    return &record;
}
ActionStatus* onOne(const char* name, MonitorCell document) {
    hookCalls().push_back({name, {document}});
    return answered();
}
ActionStatus* onActivate(MonitorCell d) { return onOne("activate", d); }
ActionStatus* onDelete(MonitorCell d) { return onOne("delete", d); }
ActionStatus* onClose(MonitorCell d) { return onOne("close", d); }
ActionStatus* onNew(MonitorCell document, MonitorCell rectangle, MonitorCell title) {
    hookCalls().push_back({"new", {document, rectangle, title}});
    std::strcpy(reinterpret_cast<char*>(title), "Plan d'usine");
    reinterpret_cast<RECT*>(rectangle)->right = 8400;
    return answered();
}
ActionStatus* onOpen(MonitorCell document, MonitorCell rectangle, MonitorCell path, MonitorCell buffer) {
    hookCalls().push_back({"open " + std::string(reinterpret_cast<const char*>(path)), {document, rectangle, buffer}});
    return answered();
}
ActionStatus* onSave(MonitorCell document, MonitorCell path, MonitorCell buffer) {
    hookCalls().push_back({"save " + std::string(reinterpret_cast<const char*>(path)), {document, buffer}});
    return answered();
}
ActionStatus* onSerialize(MonitorCell document, MonitorCell file, MonitorCell storing, MonitorCell rectangle) {
    hookCalls().push_back({"serialize", {document, file, storing, rectangle}});
    return answered();
}

class MonitorDocumentTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        saved = GetMonitorDocumentHooks();
        GetMonitorDocumentHooks() = {};
        hookCalls().clear();
        answer = 1;
    }
    void TearDown() override {
        GetMonitorDocumentHooks() = saved;
        FrameworkTest::TearDown();
    }
    void installAll() {
        MonitorDocumentHooks& hooks = GetMonitorDocumentHooks();
        hooks.create = onCreate;
        hooks.activate = onActivate;
        hooks.destroy = onDelete;
        hooks.close = onClose;
        hooks.newDocument = onNew;
        hooks.open = onOpen;
        hooks.save = onSave;
        hooks.serialize = onSerialize;
    }
    MonitorDocumentHooks saved{};
    CBaoWinAppMoniteur app{"Documents"};
};

TEST_F(MonitorDocumentTest, WithoutCreateHookTheHandleComesFromTheEventRectangle) {
    struct Case {
        LONG x, y;
        MonitorCell handle;
    } cases[] = {{0x1234, 0x56, 0x561234}, {0, 0, 0}, {-1, -2, MonitorCell(0xFFFEFFFFu)},
                 {0x12345678, 0x7FFF0001, MonitorCell(0x00015678)}};
    for (const Case& c : cases) {
        *BaoGetX1() = c.x;
        *BaoGetY1() = c.y;
        CBaoDocumentMoniteur document;
        EXPECT_EQ(document.GetHandle(), c.handle) << c.x << " " << c.y;
        RECT work;
        document.GetRectTravail(&work);
        EXPECT_EQ(std::vector<LONG>({work.left, work.top, work.right, work.bottom}),
                  std::vector<LONG>({0, 2970, 4250, 0}));
        EXPECT_EQ(document.GetGrilleDessous(), TRUE);
        EXPECT_EQ(document.GetGrilleVisible(), FALSE);
    }
    EXPECT_TRUE(hookCalls().empty());
}

TEST_F(MonitorDocumentTest, HooksOfALifeCalledWithTheirArguments) {
    installAll();
    // A pointer-sized handle from the grammar.
    createdHandle = MonitorCell(0x7FFF12345678LL);
    ActionStatus engine{0, 0, 0};
    BaoInitialise(reinterpret_cast<MonitorCell>(&engine));
    LONG rectangle[4] = {1, 2, 3, 4};
    BaoEvenementMoniteur(0, nullptr, nullptr, rectangle, 0);  // ignored: no pointers
    auto* document = new CBaoDocumentMoniteur;
    EXPECT_EQ(document->GetHandle(), createdHandle);
    ASSERT_EQ(hookCalls().size(), 2u);
    EXPECT_EQ(hookCalls()[0].hook, "create");
    EXPECT_EQ(hookCalls()[0].args[1], reinterpret_cast<MonitorCell>(app.GetAdresseRectEvenement()));
    EXPECT_EQ(hookCalls()[0].args[2], reinterpret_cast<MonitorCell>(&engine));
    EXPECT_EQ(hookCalls()[1].hook, "activate");
    EXPECT_EQ(hookCalls()[1].args[0], createdHandle);

    hookCalls().clear();
    EXPECT_TRUE(document->OnNewDocument());
    EXPECT_EQ(std::string(document->GetTitle()), "Plan d'usine");
    RECT work;
    document->GetRectTravail(&work);
    EXPECT_EQ(work.right, 8400);
    EXPECT_EQ(document->GetFichier(), FALSE);

    std::string file = path("projet.bpl");
    hookCalls().clear();
    EXPECT_TRUE(document->OnOpenDocument(file.c_str()));
    EXPECT_EQ(document->GetFichier(), TRUE);
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(std::string(document->GetPathName()), file);
    ASSERT_EQ(hookCalls().size(), 2u);
    EXPECT_EQ(hookCalls()[0].hook, "close");
    EXPECT_EQ(hookCalls()[1].hook, "open " + file);
    EXPECT_EQ(hookCalls()[1].args[1], reinterpret_cast<MonitorCell>(&document->m_rectTravail));

    // A failing open keeps the name but answers failure; a failing save too. Neither is
    // silent: each tells the user about the file.
    answer = 0;
    frameworktest::boxes().clear();
    EXPECT_FALSE(document->OnOpenDocument(path("autre.bpl").c_str()));
    EXPECT_EQ(std::string(document->GetPathName()), path("autre.bpl"));
    EXPECT_FALSE(document->OnSaveDocument(file.c_str()));
    ASSERT_EQ(frameworktest::boxes().size(), 2u);
    EXPECT_NE(frameworktest::boxes()[0].text.find("autre.bpl"), std::string::npos) << frameworktest::boxes()[0].text;
    EXPECT_NE(frameworktest::boxes()[1].text.find("projet.bpl"), std::string::npos) << frameworktest::boxes()[1].text;
    EXPECT_NE(frameworktest::boxes()[0].text, frameworktest::boxes()[1].text);
    frameworktest::boxes().clear();
    answer = 1;
    EXPECT_TRUE(document->OnSaveDocument(file.c_str()));
    EXPECT_TRUE(frameworktest::boxes().empty());

    hookCalls().clear();
    {
        CFile out(file.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive archive(&out, CArchive::store);
        document->Serialize(archive);
        ASSERT_EQ(hookCalls().size(), 1u);
        EXPECT_EQ(hookCalls()[0].args[0], createdHandle);
        EXPECT_EQ(hookCalls()[0].args[1], MonitorCell(out.m_hFile));
        EXPECT_EQ(hookCalls()[0].args[2], 1);
        EXPECT_EQ(hookCalls()[0].args[3], reinterpret_cast<MonitorCell>(&document->m_rectTravail));
    }
    // The grammar's part failing, the archive fails: the class library then reports the file
    // as not written (or not read) instead of taking what follows for the project.
    answer = 0;
    for (UINT mode : {UINT(CArchive::store), UINT(CArchive::load)}) {
        CFile out(file.c_str(), mode == CArchive::store ? CFile::modeCreate | CFile::modeWrite : CFile::modeRead);
        CArchive archive(&out, mode);
        bool failed = false;
        try {
            document->Serialize(archive);
        } catch (CArchiveException* e) {
            failed = true;
            e->Delete();
        }
        EXPECT_TRUE(failed) << mode;
        archive.Abort();
    }
    answer = 1;
    hookCalls().clear();
    delete document;
    ASSERT_EQ(hookCalls().size(), 1u);
    EXPECT_EQ(hookCalls()[0].hook, "delete");
    EXPECT_EQ(hookCalls()[0].args[0], createdHandle);
    OublierActionStatus();
}

TEST_F(MonitorDocumentTest, WithoutViewsOnlyAnUnmodifiedDocumentLetsItsFrameClose) {
    CBaoDocumentMoniteur document;
    EXPECT_TRUE(document.CanCloseFrame(nullptr));
    document.SetModifiedFlag(TRUE);
    EXPECT_FALSE(document.CanCloseFrame(nullptr));
}

// A drawing finds the project that holds it by its handle: the first living document with
// it, none for 0 or an unknown handle, and none once its document is gone.
TEST_F(MonitorDocumentTest, ADocumentIsFoundByItsHandleWhileItLives) {
    int drawing = 0, other = 0;
    const MonitorCell handle = reinterpret_cast<MonitorCell>(&drawing);
    auto first = std::make_unique<CBaoDocumentMoniteur>();
    CBaoDocumentMoniteur second, unrelated;
    first->SetHandle(handle);
    second.SetHandle(handle);
    unrelated.SetHandle(reinterpret_cast<MonitorCell>(&other));
    EXPECT_EQ(DocumentOfHandle(handle), first.get());
    EXPECT_EQ(DocumentOfHandle(reinterpret_cast<MonitorCell>(&other)), &unrelated);
    EXPECT_EQ(DocumentOfHandle(MonitorCell(0x7FFF12345678LL)), nullptr);
    first.reset();
    EXPECT_EQ(DocumentOfHandle(handle), &second);
    second.SetHandle(0);
    EXPECT_EQ(DocumentOfHandle(handle), nullptr);
    EXPECT_EQ(DocumentOfHandle(0), nullptr) << "documents without a handle are no drawing's";
}

TEST_F(MonitorDocumentTest, NamesProposedForSaving) {
    struct Case {
        const char* title;
        const char* path;
        const char* proposed;
    } cases[] = {
        {"Mon projet", "", "Mon"},      {"Abcdefghij", "", "Abcdefgh"}, {"a#b", "", "a"},
        {"x%y", "", "x"},               {"p;q", "", "p"},               {"r/s", "", "r"},
        {"t\\u", "", "t"},              {"Plan1", "", "Plan1"},         {"", "", ""},
        {"Mon projet", "/tmp/a.bpl", "/tmp/a.bpl"},
    };
    for (const Case& c : cases) {
        CBaoDocumentMoniteur document;
        document.m_strTitle = c.title;
        document.m_strPathName = c.path;
        EXPECT_EQ(std::string(document.NomPropose()), c.proposed) << c.title;
    }
}

} // namespace

namespace {

struct ViewCall {
    HWND window;
    HDC dc;
    LPARAM argument;
};
std::vector<ViewCall> viewCalls;
void eachView(HWND window, HDC dc, LPARAM argument) {
    viewCalls.push_back({window, dc, argument});
}

struct PaintCall {
    MonitorCell document, dc;
    LONG area[4];
    BOOL printing;
};
std::vector<PaintCall> paintCalls;
ActionStatus* onPaint(MonitorCell document, MonitorCell dc, MonitorCell area, MonitorCell printing) {
    PaintCall call{document, dc, {}, *reinterpret_cast<BOOL*>(printing)};
    std::memcpy(call.area, reinterpret_cast<LONG*>(area), sizeof call.area);
    paintCalls.push_back(call);
    return GetActionStatus();
}

TEST_F(MonitorDocumentTest, EveryViewAndThePaintHook) {
    CBaoWinAppMoniteur* monitor = &app;
    monitor->AddDocTemplate(new CDezorodoDocTemplate(IDR_DEZORODO_TYPE, FrameworkDocumentClass(),
                                                     RUNTIME_CLASS(CBaoMDIChildWndMoniteur), FrameworkViewClass()));
    auto* frame = new CMainFrame;
    ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME));
    frame->ShowWindow(SW_SHOW);
    app.m_pMainWnd = frame;
    GetMonitorDocumentHooks().paint = onPaint;
    viewCalls.clear();
    paintCalls.clear();
    app.OnFileNew();
    auto* document = dynamic_cast<CBaoDocumentMoniteur*>(frame->MDIGetActive()->GetActiveDocument());
    ASSERT_NE(document, nullptr);
    CView* view = frame->MDIGetActive()->GetActiveView();
    document->PourToutesLesVues(eachView, 77);
    ASSERT_EQ(viewCalls.size(), 1u);
    EXPECT_EQ(viewCalls[0].window, view->GetSafeHwnd());
    EXPECT_NE(viewCalls[0].dc, nullptr);
    EXPECT_EQ(viewCalls[0].argument, 77);
    document->PourToutesLesVues(nullptr, 0);
    EXPECT_EQ(viewCalls.size(), 1u);
    // The view's painting goes to the hook with the area (the paint rectangle and 2 pixels
    // around it) and the printing flag.
    paintCalls.clear();
    view->Invalidate();
    view->UpdateWindow();
    ASSERT_FALSE(paintCalls.empty());
    CRect client;
    view->GetClientRect(&client);
    EXPECT_EQ(paintCalls.back().document, document->GetHandle());
    EXPECT_EQ(std::vector<LONG>(paintCalls.back().area, paintCalls.back().area + 4),
              (std::vector<LONG>{-2, -2, client.right + 2, client.bottom + 2}));
    EXPECT_FALSE(paintCalls.back().printing);
    frame->DestroyWindow();
    app.m_pMainWnd = nullptr;
}

} // namespace
