// The whole start-up and exit of the application in the test's process, on the real
// framework, configuration and engine with the program's grammar: the hooks run in the
// framework's order with the program's steps inside them, the welcome dialog comes, and
// closing the main frame ends the run and the exit closes what the start opened.
#include "views_fixture.h"

#include "views/asi_app.h"
#include "views/asi_main_frame.h"
#include "views/interface_file.h"
#include "views/asi_split.h"
#include "views/asi_topo_view.h"
#include "views/asi_working_view.h"

#include "framework/dezorodo_view.h"
#include "framework/monitor_app.h"
#include "framework/monitor_view.h"
#include "framework/working_view.h"

#include "bpres_welcome_ids.h"

#include "network/configuration.h"

#include "../../../ui/services/infoform/tests/dialog_runner.h"

#include <cstdlib>
#include <deque>
#include <map>

namespace {

using infoformtest::DialogRunner;

std::vector<std::string>* steps = nullptr;

class RecordingApp : public CAsiApp {
public:
    CModeIntegre* CreerModeIntegre() override {
        steps->push_back("integrated mode");
        return CAsiApp::CreerModeIntegre();
    }
    BOOL ChargerRessources() override {
        steps->push_back("resources");
        BOOL done = CAsiApp::ChargerRessources();
        steps->push_back(std::string("catalogues ") + (CAsiApp::IsConnexCnavi() >= 0 ? "connected" : "-"));
        return done;
    }
    void EnregistrerModeles() override {
        steps->push_back("template");
        CAsiApp::EnregistrerModeles();
    }
    CWnd* CreerCadrePrincipal() override {
        steps->push_back("main frame");
        return CAsiApp::CreerCadrePrincipal();
    }
    int ExitInstance() override {
        steps->push_back("exit");
        return CAsiApp::ExitInstance();
    }
};

class RunOrderTest : public viewstest::ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        // The network's own configuration, as in the program.
        framework::SetConfigurationServices(registered);
        std::string session = "views_run_" + std::to_string(::getpid());
        ::setenv("BUSPLAN_SESSION", session.c_str(), 1);
        steps = &recorded;
    }
    void TearDown() override {
        steps = nullptr;
        CConfiguration::ExitConfigs();
        ViewsTest::TearDown();
    }
    // The French configuration, the program's grammar and a profile of the test's own named
    // from the prefix, and a reference of the resource library for the start to release;
    // the profile's file name.
    std::string prepare(CAsiApp& app, const char* prefix) {
        const std::string configs = path("configs");
        std::filesystem::create_directories(configs);
        write(configs + "/fr.amc", "CODE=FR\nLIBELLE=Francais\nResource=libbpres.so\n");
        app.m_hInstance = ::GetModuleHandle(nullptr);
        const std::string profile = std::string(prefix) + std::to_string(::getpid()) + ".ini";
        std::free(const_cast<char*>(app.m_pszProfileName));
        app.m_pszProfileName = ::strdup(profile.c_str());
        app.WriteProfileString("Settings", "LocalizationConfig", "FR");
        app.WriteProfileString("Settings", "LocalizationConfigImpression", "FR");
        app.WriteProfileString("Pathnames", "Configs", configs.c_str());
        app.WriteProfileString("Pathnames", "Grammaire", PROGRAM_GRAMMAR);
        app.m_lpCmdLine = const_cast<LPTSTR>("");
        frameworktest::referenceForTheStartToRelease();
        return profile;
    }
    std::vector<std::string> recorded;
};

TEST_F(RunOrderTest, HooksInTheFrameworksOrderAndTheExitAfterTheRun) {
    RecordingApp app;
    const std::string profile = prepare(app, "run_order_");
    bool welcomed = false, frameOfTheProgram = false;
    DialogRunner runner({[&](HWND dialog) {
                             char title[64] = "";
                             ::GetWindowText(dialog, title, sizeof title);
                             welcomed = std::string(title) == "Bienvenue";
                             DialogRunner::press(dialog, IDCANCEL);
                         },
                         [&](HWND) {
                             CWnd* main = AfxGetMainWnd();
                             frameOfTheProgram = dynamic_cast<CAsiMainFrame*>(main) != nullptr;
                             char name[32] = "";
                             if (main) ::GetClassName(main->GetSafeHwnd(), name, sizeof name);
                             frameOfTheProgram = frameOfTheProgram && std::string(name) == "CLASSASI";
                             if (main) main->PostMessage(WM_CLOSE);
                         }});
    EXPECT_FALSE(app.InitInstance());
    for (const auto& box : frameworktest::boxes()) ADD_FAILURE() << "message: " << box.text;
    EXPECT_EQ(runner.remaining(), 0u);
    EXPECT_TRUE(welcomed);
    EXPECT_TRUE(frameOfTheProgram);
    EXPECT_TRUE(app.m_bClasseEnregistree);
    EXPECT_NE(app.m_hInstanceUnique, nullptr);
    app.ExitInstance();
    EXPECT_EQ(recorded, (std::vector<std::string>{"integrated mode", "resources", "catalogues connected", "template",
                                                  "main frame", "exit"}));
    EXPECT_FALSE(app.m_bClasseEnregistree);
    EXPECT_EQ(app.m_hInstanceUnique, nullptr);
    // The registry of interface classes was filled at start and freed at the exit.
    CRequeteInfosFichier record;
    record.m_strTexte4 = " CST.1";
    std::unique_ptr<CObjetInterface> made(record.CreerObjet());
    EXPECT_EQ(made->GetRuntimeClass(), RUNTIME_CLASS(CObjetInterface));
    std::filesystem::remove(windows + "/" + profile);
}


// The welcome dialog's new project: the program's grammar makes a new project, which opens
// in the AS-i frame with its working view and the topology page.
TEST_F(RunOrderTest, ANewProjectOpensInTheProjectWindow) {
    RecordingApp app;
    const std::string profile = prepare(app, "run_new_");
    bool projectWindow = false;
    DialogRunner runner({[&](HWND dialog) { DialogRunner::press(dialog, IDC_ACCUEIL_NOUVEAU); },
                         [&](HWND) {
                             auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
                             auto* split = main ? dynamic_cast<CAsiSplit*>(main->MDIGetActive()) : nullptr;
                             CAsiWorkingView* working = split ? split->GetAsiWorkingView() : nullptr;
                             projectWindow = working && working->m_bInitialise &&
                                             dynamic_cast<CAsiTopoView*>(working->GetView(0)) != nullptr;
                             if (main) main->PostMessage(WM_CLOSE);
                         }});
    EXPECT_FALSE(app.InitInstance());
    for (const auto& box : frameworktest::boxes()) ADD_FAILURE() << "message: " << box.text;
    EXPECT_EQ(runner.remaining(), 0u);
    EXPECT_TRUE(projectWindow);
    app.ExitInstance();
    std::filesystem::remove(windows + "/" + profile);
}

// Each page's tab clicked as a person clicks it, then the events the views post beside
// the commands (the drawing's drag notices, keys no tool takes, a command of no menu): the
// program's grammar takes every one, so the session goes on until the main frame closes.
TEST_F(RunOrderTest, TabClicksAndTheViewsEventsLeaveTheSessionRunning) {
    RecordingApp app;
    const std::string profile = prepare(app, "run_tabs_");
    auto working = [] {
        auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
        auto* split = main ? dynamic_cast<CAsiSplit*>(main->MDIGetActive()) : nullptr;
        return split ? split->GetAsiWorkingView() : nullptr;
    };
    std::vector<int> shown;
    std::deque<DialogRunner::Step> steps = {[](HWND dialog) { DialogRunner::press(dialog, IDC_ACCUEIL_NOUVEAU); }};
    // The tabs in the strip's order: Montage, Systeme, Consommation, References, Schema.
    const int tabs[] = {1, 2, 3, 4, 0};
    for (int tab : tabs) {
        steps.push_back([&, tab](HWND) {
            CAsiWorkingView* view = working();
            if (!view) return;
            CRect r = view->m_pStrip->TabRect(tab, view->m_nWidth, view->m_nHeight);
            CPoint centre = r.CenterPoint();
            view->ClientToScreen(&centre);
            win32MouseClick(Win32MouseButton::Left, centre.x, centre.y);
        });
        steps.push_back([&, tab](HWND) {
            CAsiWorkingView* view = working();
            const int page = CAsiWorkingView::kOrdrePages[tab];
            shown.push_back(view && view->m_pCurrentView == view->GetView(page) ? page : -1);
        });
    }
    // The events the views post without a menu: a drag over the drawing, keys, a double
    // click, the end of a preview, the page events again, and a code nothing knows.
    const LONG events[] = {kEvenementGlisseEntre, kEvenementGlisseBouge,
                           kEvenementGlisseSort,  kEvenementIdsSelectionnes,
                           kEvenementSelectionPerdue, kEvenementTabulation,
                           kEvenementRetour,   kEvenementDoubleClic,
                           kEvenementFinApercu, kEvenementCalquesVis,
                           CAsiWorkingView::EvenementPage(CAsiWorkingView::kPageSysteme),
                           CAsiWorkingView::EvenementPage(CAsiWorkingView::kPageArbre), 4242};
    steps.push_back([&](HWND) {
        for (LONG e : events) BaoEvenement(e);
    });
    bool alive = false;
    steps.push_back([&](HWND) {
        alive = working() != nullptr;
        if (CWnd* main = AfxGetMainWnd()) main->PostMessage(WM_CLOSE);
    });
    DialogRunner runner(steps);
    EXPECT_FALSE(app.InitInstance());
    for (const auto& box : frameworktest::boxes()) ADD_FAILURE() << "message: " << box.text;
    EXPECT_EQ(runner.remaining(), 0u) << "the session ended before its last step";
    EXPECT_TRUE(alive);
    std::vector<int> expected;
    for (int tab : tabs) expected.push_back(CAsiWorkingView::kOrdrePages[tab]);
    EXPECT_EQ(shown, expected);
    app.ExitInstance();
    std::filesystem::remove(windows + "/" + profile);
}

// With no project open the menu holds "?" (help, documentation, about), enabled, and greys
// what needs a project (close, save as, print, preview, the edit, view and window commands).
TEST_F(RunOrderTest, WithoutAProjectTheMenuGreysWhatNeedsOneAndOffersHelp) {
    RecordingApp app;
    const std::string profile = prepare(app, "run_empty_");
    std::map<UINT, bool> enabled;
    DialogRunner runner({[](HWND dialog) { DialogRunner::press(dialog, IDCANCEL); },
                         [&](HWND) {
                             CWnd* main = AfxGetMainWnd();
                             CMenu* menu = main ? main->GetMenu() : nullptr;
                             for (int i = 0, n = menu ? menu->GetMenuItemCount() : 0; i < n; ++i) {
                                 CMenu* sub = menu->GetSubMenu(i);
                                 if (!sub) continue;
                                 main->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(sub->m_hMenu), i);
                                 for (int j = 0, m = sub->GetMenuItemCount(); j < m; ++j) {
                                     UINT id = sub->GetMenuItemID(j);
                                     if (id == 0 || id == UINT(-1)) continue;
                                     enabled[id] = !(sub->GetMenuState(j, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED));
                                 }
                             }
                             if (main) main->PostMessage(WM_CLOSE);
                         }});
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(runner.remaining(), 0u);
    for (UINT id : {UINT(ID_APP_ABOUT), UINT(ID_HELP), UINT(ID_FILE_NEW), UINT(ID_FILE_OPEN), UINT(ID_APP_EXIT)}) {
        ASSERT_EQ(enabled.count(id), 1u) << id << " is in the menu";
        EXPECT_TRUE(enabled[id]) << id;
    }
    for (UINT id : std::initializer_list<UINT>{ID_FILE_CLOSE, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_EDIT_CUT,
                    ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_CLEAR, ID_WINDOW_NEW, UINT(32801), UINT(32802), UINT(32803)}) {
        ASSERT_EQ(enabled.count(id), 1u) << id << " is in the menu";
        EXPECT_FALSE(enabled[id]) << id;
    }
    app.ExitInstance();
    std::filesystem::remove(windows + "/" + profile);
}

}  // namespace
