// The real engine running a small grammar over the framework: the main frame made and
// shown, a document made on the new command, and the events the frames post (commands
// nobody handles, activations, closing a frame, closing the main frame) reaching the
// grammar in order.
#include "framework_fixture.h"

#include "framework/main_frame.h"
#include "framework/monitor_app.h"
#include "framework/monitor_document.h"
#include "framework/dezorodo_app.h"
#include "framework/info_windows.h"
#include "template_classes.h"

#include "bpres_ids.h"
#include "fake_services.h"

#include <functional>
#include <map>

namespace {

struct Session {
    std::vector<LONG> noted;
    std::vector<std::string> hooks;
    // What the test does when a code is noted, once each, in order.
    std::vector<std::pair<LONG, std::function<void()>>> steps;
    size_t next = 0;
    std::vector<CFrameWnd*> documentFrames;
};

Session* session = nullptr;

ActionStatus* testCreation(MonitorCell, MonitorCell, MonitorCell status) {
    session->hooks.push_back("create");
    auto* record = reinterpret_cast<ActionStatus*>(status);
    record->hasValue = 1;
    record->value = 4242;
    return record;
}
ActionStatus* testActivation(MonitorCell document) {
    session->hooks.push_back("activate " + std::to_string(document));
    return ActionReussie();
}
ActionStatus* testSuppression(MonitorCell document) {
    session->hooks.push_back("delete " + std::to_string(document));
    return ActionReussie();
}
CMainFrame* mainFrame() {
    return dynamic_cast<CMainFrame*>(AfxGetMainWnd());
}
ActionStatus* creerCadreTest() {
    BOOL made = mainFrame()->LoadFrame(IDR_MAINFRAME);
    mainFrame()->ShowWindow(SW_SHOW);
    // The user asks for a new document.
    mainFrame()->PostMessage(WM_COMMAND, ID_FILE_NEW, 0);
    return ActionResultat(made);
}
ActionStatus* nouveauDocumentTest() {
    GetMonitorApp()->NouveauDocument();
    return ActionReussie();
}
// Numbers of the grammar come as the addresses of the engine's constants.
ActionStatus* noter(MonitorCell constant) {
    LONG code = constant ? *reinterpret_cast<const LONG*>(constant) : 0;
    session->noted.push_back(code);
    if (session->next < session->steps.size() && session->steps[session->next].first == LONG(code))
        session->steps[session->next++].second();
    return ActionReussie();
}

FARPROC testNames(LPCSTR name) {
    static const std::map<std::string, FARPROC> names = {
        {"TestCreation", AsNamedFunction<3>(testCreation)},
        {"TestActivation", AsNamedFunction<1>(testActivation)},
        {"TestSuppression", AsNamedFunction<1>(testSuppression)},
        {"CreerCadreTest", AsNamedFunction<0>(creerCadreTest)},
        {"NouveauDocumentTest", AsNamedFunction<0>(nouveauDocumentTest)},
        {"Noter", AsNamedFunction<1>(noter)},
    };
    auto found = names.find(name);
    return found != names.end() ? found->second : nullptr;
}

class SessionTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        saved = GetMonitorDocumentHooks();
        GetMonitorDocumentHooks() = {};
        OublierDernierDocumentAnnonce();
        session = &state;
        framework::SetDrawingDocumentResolver(testNames);
    }
    void TearDown() override {
        framework::SetDrawingDocumentResolver(nullptr);
        GetMonitorDocumentHooks() = saved;
        session = nullptr;
        FrameworkTest::TearDown();
    }
    CDocument* onlyDocument(CWinApp& app) {
        POSITION at = app.GetFirstDocTemplatePosition();
        CDocTemplate* model = app.GetNextDocTemplate(at);
        POSITION document = model->GetFirstDocPosition();
        return document ? model->GetNextDoc(document) : nullptr;
    }
    CFrameWnd* activeFrame() { return mainFrame()->MDIGetActive(); }
    MonitorDocumentHooks saved{};
    Session state;
};

class MonitorSessionTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        app.AddDocTemplate(new CDezorodoDocTemplate(IDR_DEZORODO_TYPE, FrameworkDocumentClass(),
                                                    RUNTIME_CLASS(CBaoMDIChildWndMoniteur), FrameworkViewClass()));
        // The main frame exists before the run, so that the grammar's names resolve.
        app.m_pMainWnd = new CMainFrame;
    }
    CDocument* onlyDocument() { return SessionTest::onlyDocument(app); }
    CBaoWinAppMoniteur app{"Session"};
};

TEST_F(MonitorSessionTest, EventsReachTheGrammarInOrderUntilTheExitCommand) {
    CFrameWnd* second = nullptr;
    state.steps = {
        // A command nobody handles.
        {65281, [&] { mainFrame()->PostMessage(WM_COMMAND, 5000, 0); }},
        // A second frame on the same document: its activation names the same document.
        {5000, [&] {
             CDocument* document = onlyDocument();
             CDocTemplate* model = document->GetDocTemplate();
             second = model->CreateNewFrame(document, activeFrame());
             model->InitialUpdateFrame(second, document);
         }},
        // Closing one of two frames of the document closes that frame only.
        {65280, [&] { second->PostMessage(WM_SYSCOMMAND, SC_CLOSE, 0); }},
        // The frame left is announced again; the window command goes to the grammar.
        {65280, [&] { mainFrame()->PostMessage(WM_COMMAND, ID_WINDOW_NEW, 0); }},
        // A recent-file command is the grammar's too (the class library would open the
        // file itself, a document without the grammar's handle).
        {57648, [&] { mainFrame()->PostMessage(WM_COMMAND, ID_FILE_MRU_FIRST, 0); }},
        // Closing the last frame of the document is the grammar's to decide.
        {ID_FILE_MRU_FIRST, [&] { activeFrame()->PostMessage(WM_SYSCOMMAND, SC_CLOSE, 0); }},
        // The main frame's close request ends the run.
        {57602, [&] { mainFrame()->PostMessage(WM_CLOSE, 0, 0); }},
    };
    app.ExecuterMoniteur(FRAMEWORK_GRAMMAR, 0, 0, nullptr);

    EXPECT_EQ(state.next, state.steps.size());
    // The frames' announcements (65281, 65280) come with the views' own activation events
    // (0xFF00, the same code as the announcement of a view of the same document).
    EXPECT_EQ(state.noted,
              (std::vector<LONG>{65280, 65281, 65280, 5000, 65280, 65280, 65280, 65280, 65280, 57648, ID_FILE_MRU_FIRST, 57602}));
    // The run ended: the main window is gone with its frames and the document.
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(app.m_hMoniteur, nullptr);
    EXPECT_EQ(onlyDocument(), nullptr);
    ASSERT_GE(state.hooks.size(), 3u);
    EXPECT_EQ(state.hooks[0], "create");
    EXPECT_EQ(state.hooks[1], "activate 4242");
    EXPECT_EQ(state.hooks.back(), "delete 4242");
}

// Whether the engine has an active monitor: only then does it give a variable.
bool monitorActive() {
    void* probe = MO_CreerVariable(4, 0);
    if (probe) MO_DetruireVariable(probe);
    return probe != nullptr;
}

TEST_F(MonitorSessionTest, TheProgramBecomingActiveMakesItsMonitorTheActiveOne) {
    bool activeWhileAway = true, activeAgain = false;
    HWND activeAfter = nullptr;
    state.steps = {
        {65281, [&] {
             // The user goes to another program: activation leaves every window of this one.
             ::SetActiveWindow(nullptr);
             MO_DetruireMoniteur(nullptr);  // destroying no monitor leaves none active
             activeWhileAway = monitorActive();
             // And comes back to the main frame.
             ::SetActiveWindow(mainFrame()->m_hWnd);
             activeAgain = monitorActive();
             activeAfter = ::GetActiveWindow();
             mainFrame()->PostMessage(WM_CLOSE, 0, 0);
         }},
    };
    app.ExecuterMoniteur(FRAMEWORK_GRAMMAR, 0, 0, nullptr);

    EXPECT_EQ(state.next, state.steps.size());
    EXPECT_FALSE(activeWhileAway);
    EXPECT_TRUE(activeAgain) << "the main frame made the program's monitor the active one";
    EXPECT_NE(activeAfter, nullptr);
    EXPECT_EQ(app.m_pMainWnd, nullptr) << "the run ended on the close request";
}

TEST_F(MonitorSessionTest, AGrammarThatCannotBeLoadedEndsTheRunAndTheMainWindow) {
    app.ExecuterMoniteur(path("absent.d32").c_str(), 0, 0, nullptr);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(app.m_hMoniteur, nullptr);
    EXPECT_TRUE(state.noted.empty());
}

// The whole start-up of the framework's application: command line, settings, resource
// library, template and main frame, the grammar's run, and the end.
TEST_F(SessionTest, TheApplicationRunsItsGrammarFromStartToEnd) {
    frameworktest::RegisteredFakes fakes;
    fakes.configuration.paths = {{2, path("projets/")}, {3, path("exports/")}, {10, BPRES_LIBRARY},
                                 {11, FRAMEWORK_GRAMMAR}};
    // The information windows of the whole run, as the grammar's first event finds them.
    struct Fenetre {
        bool presente = false;
        UINT options = 0;
        int largeur = 0, hauteur = 0;
        std::vector<int> images;
        bool creee = true;
    };
    auto decrire = [](CFenetreInfo* fenetre) {
        Fenetre vue;
        if (!fenetre) return vue;
        vue = {true, fenetre->m_nOptions, fenetre->m_arbre.m_cxImage, fenetre->m_arbre.m_cyImage,
               std::vector<int>(fenetre->m_arbre.m_nBitmaps, fenetre->m_arbre.m_nBitmaps + 3),
               fenetre->GetSafeHwnd() != NULL};
        return vue;
    };
    Fenetre choix, donnees;
    state.steps = {{65281, [&] {
                        choix = decrire(CFenetreInfoChoix::Show(NULL, NULL));
                        donnees = decrire(CFenetreInfoDonnees::Show(NULL, NULL));
                        mainFrame()->PostMessage(WM_CLOSE, 0, 0);
                    }}};
    {
        CDezorodoApp app("Busplan");
        // Settings the start's check accepts (the configuration itself is the fake's).
        ::WritePrivateProfileString("Pathnames", "Configs", path("configs").c_str(), app.m_pszProfileName);
        app.m_lpCmdLine = const_cast<LPTSTR>("projet.bpl");
        frameworktest::referenceForTheStartToRelease();
        EXPECT_FALSE(app.InitInstance());
        // The split frame names its document when it is activated at its creation (65281);
        // then its working view shows the drawing page (its own activation, 65280) and
        // announces the tab (65286, which this grammar notes as 0).
        EXPECT_EQ(state.noted, (std::vector<LONG>{65281, 65280, 0}));
        EXPECT_EQ(app.m_pMainWnd, nullptr);
        EXPECT_EQ(app.m_hResources, nullptr);
        EXPECT_EQ(std::string(app.m_astrRepertoires[1]), path("projets/"));
        EXPECT_EQ(std::string(app.m_astrRepertoires[2]), path("exports/"));
        ASSERT_EQ(app.m_astrArguments.GetSize(), 1);
        EXPECT_EQ(std::string(app.m_astrArguments[0]), "projet.bpl");
        EXPECT_TRUE(frameworktest::boxes().empty());
        // The template the application registered made the document.
        EXPECT_EQ(onlyDocument(app), nullptr);
        app.ExitInstance();
        EXPECT_EQ(CFenetreInfoChoix::Show(NULL, NULL), nullptr) << "the end destroys them";
        EXPECT_EQ(CFenetreInfoDonnees::Show(NULL, NULL), nullptr);
    }
    const std::vector<int> images = {IDB_INFO_ELEMENTS, IDB_INFO_REFERENCES, IDB_INFO_PROPRIETES};
    for (const Fenetre& vue : {choix, donnees}) {
        EXPECT_TRUE(vue.presente) << "made by the start-up";
        EXPECT_EQ(vue.options, 0u) << "plain tree lines";
        EXPECT_EQ(vue.largeur, 13);
        EXPECT_EQ(vue.hauteur, 16);
        EXPECT_EQ(vue.images, images);
        EXPECT_FALSE(vue.creee) << "the window itself waits for its first display";
    }
    EXPECT_EQ(fakes.application.calls.front(), "register classes");
    EXPECT_EQ(fakes.application.calls[1], "catalogue task TACHE");
    EXPECT_EQ(fakes.application.calls.back(), "release classes");
    std::vector<std::string> expected = {"release configurations", "release data"};
    EXPECT_EQ(std::vector<std::string>(fakes.configuration.calls.end() - 2, fakes.configuration.calls.end()), expected);
    EXPECT_EQ(state.hooks.front(), "create");
}

} // namespace
