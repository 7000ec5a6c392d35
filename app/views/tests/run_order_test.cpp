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

#include "bpres_welcome_ids.h"

#include "network/configuration.h"

#include "../../../ui/services/infoform/tests/dialog_runner.h"

#include <cstdlib>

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
    // from the prefix; the profile's file name.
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

}  // namespace
