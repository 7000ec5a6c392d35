// The AS-i application's start-up steps: the integrated-mode link from the command line,
// the single-instance test, the main frame's window class, the document template, the tabs
// and the exit.
#include "views_fixture.h"

#include "views/asi_app.h"
#include "views/asi_main_frame.h"
#include "views/asi_split.h"
#include "views/asi_topo_view.h"

#include "framework/network_objects.h"
#include "framework/quotation_link.h"
#include "framework/split_frame.h"
#include "network/asi_document.h"

#include <cstdlib>

namespace {

class StartupTest : public viewstest::ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        // Named kernel objects of this process alone: the single-instance marker is one.
        std::string session = "views_startup_" + std::to_string(::getpid());
        ::setenv("BUSPLAN_SESSION", session.c_str(), 1);
        app = std::make_unique<CAsiApp>();
        app->m_hInstance = ::GetModuleHandle(nullptr);
        std::string name = std::string("startup_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini";
        std::free(const_cast<char*>(app->m_pszProfileName));
        app->m_pszProfileName = ::strdup(name.c_str());
        std::filesystem::remove(windows + "/" + name);
    }
    void TearDown() override {
        app.reset();
        ViewsTest::TearDown();
    }
    // The link the command line makes, or null.
    CLiaisonKev* link(const char* line) {
        app->DecouperLigneCommande(line);
        app->m_bOptionB = FALSE;
        return dynamic_cast<CLiaisonKev*>(app->CreerModeIntegre());
    }
    std::unique_ptr<CAsiApp> app;
};

TEST_F(StartupTest, CommandLineSwitchesMakeTheLink) {
    struct Case {
        const char* line;
        const char* exchange;  // null: no link
        LONG modeP;
        BOOL optionB;
    } cases[] = {
        {"", nullptr, 0, FALSE},
        {"projet.asi", nullptr, 0, FALSE},
        {"/I", nullptr, 0, FALSE},
        {"/P", nullptr, 0, FALSE},
        {"/i echange.ini", nullptr, 0, FALSE},
        {"/I echange.ini", "echange.ini", 0, FALSE},
        {"/P echange.ini", "echange.ini", 1, FALSE},
        {"/B echange.ini", "echange.ini", 0, TRUE},
        {"/INIFILE Demo /I c:\\kev\\echange.ini", "c:\\kev\\echange.ini", 0, FALSE},
        // The word after a switch is its name even when it is a switch.
        {"/I /P", "/P", 0, FALSE},
        {"/I premier.ini /B second.ini", "second.ini", 0, TRUE},
        {"/P premier.ini /I", "premier.ini", 1, FALSE},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CLiaisonKev> made(link(c.line));
        ASSERT_EQ(made != nullptr, c.exchange != nullptr) << c.line;
        EXPECT_EQ(app->GetOptionB(), c.optionB) << c.line;
        if (!made) continue;
        EXPECT_EQ(std::string(made->m_strIni), c.exchange) << c.line;
        EXPECT_EQ(std::string(made->m_strExtension), "asi") << c.line;
        EXPECT_EQ(made->m_bModeP, c.modeP) << c.line;
    }
}

TEST_F(StartupTest, TheSecondQuotationProgramsExchangeFileReplacesTheCommandLines) {
    const std::string ini = path("sq.ini");
    write(ini, "[PARMS]\nINSTALLDIR=" + path("sq") + "\n");
    app->WriteProfileString("Integre", "NAME", "SWQ");
    // Installed, but without its exchange file: the command line's name stays.
    app->WriteProfileString("Swiftquote", "NOM_INI", ini.c_str());
    std::unique_ptr<CLiaisonKev> made(link("/I echange.ini"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(std::string(made->m_strIni), "echange.ini");
    app->WriteProfileString("Swiftquote", "FIC_INTERFACE", "sq\\kev.ini");
    made.reset(link("/I echange.ini"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(std::string(made->m_strIni), configuration.base + "\\sq\\kev.ini");
    // The partner's name is the default origin of new interface objects.
    CObjetInterface objet;
    EXPECT_EQ(std::string(objet.m_strOrigine), "SWQ");
    CObjetInterface::SetOrigineParDefaut("");
}

TEST_F(StartupTest, OnlyTheFirstTwoTabsAreActive) {
    for (short tab : {short(-1), short(0), short(1), short(2), short(3), short(4), short(5), short(32767)})
        EXPECT_EQ(CAsiApp::IsOngletActif(tab), tab == 0 || tab == 1) << tab;
}

TEST_F(StartupTest, TheTemplatesResourceFollowsTheIntegratedMode) {
    struct Integrated : CModeIntegre {
        BOOL IsIntegrated() override { return TRUE; }
    };
    for (BOOL integrated : {FALSE, TRUE}) {
        delete app->m_pModeIntegre;
        app->m_pModeIntegre = integrated ? new Integrated : new CModeIntegre;
        app->EnregistrerModeles();
        POSITION position = app->GetFirstDocTemplatePosition();
        ASSERT_NE(position, nullptr);
        CDocTemplate* modele = app->GetNextDocTemplate(position);
        EXPECT_EQ(position, nullptr) << "one template";
        auto* multiple = dynamic_cast<CMultiDocTemplate*>(modele);
        ASSERT_NE(multiple, nullptr);
        EXPECT_EQ(multiple->m_nIDResource, integrated ? 4u : 3u);
        EXPECT_EQ(multiple->m_pDocClass, RUNTIME_CLASS(CAsiDoc));
        EXPECT_EQ(multiple->m_pFrameClass, RUNTIME_CLASS(CAsiSplit));
        EXPECT_EQ(multiple->m_pViewClass, RUNTIME_CLASS(CAsiTopoView));
        // Its resources: the menu without the commands that make or open a project in the
        // integrated mode, and the document strings.
        multiple->LoadTemplate();
        ASSERT_NE(multiple->m_hMenuShared, nullptr);
        EXPECT_EQ(::GetMenuState(multiple->m_hMenuShared, ID_FILE_NEW, MF_BYCOMMAND) == UINT(-1), integrated);
        EXPECT_NE(::GetMenuState(multiple->m_hMenuShared, ID_FILE_SAVE, MF_BYCOMMAND), UINT(-1));
        CString name;
        EXPECT_TRUE(multiple->GetDocString(name, CDocTemplate::docName));
        EXPECT_EQ(std::string(name), "Projet");
        // The template is the application's to delete; a new one replaces it here.
        delete static_cast<CDocTemplate*>(app->m_templateList.RemoveHead());
    }
}

TEST_F(StartupTest, TheMainWindowsClass) {
    ASSERT_TRUE(app->EnregistrerClasseFenetre());
    WNDCLASS classe = {};
    ASSERT_TRUE(::GetClassInfo(app->m_hInstance, CAsiApp::kClasseFenetre, &classe));
    EXPECT_EQ(classe.style, UINT(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS));
    EXPECT_EQ(classe.cbClsExtra, 0);
    EXPECT_EQ(classe.cbWndExtra, 0);
    EXPECT_EQ(classe.hbrBackground, HBRUSH(COLOR_WINDOW + 1));
    EXPECT_EQ(classe.hCursor, ::LoadCursor(nullptr, IDC_ARROW));
    EXPECT_EQ(classe.lpszMenuName, nullptr);
    EXPECT_NE(classe.hIcon, nullptr) << "icon 2 of the program's module";
    // A second registration fails while the first stands; the exit removes it.
    EXPECT_FALSE(app->EnregistrerClasseFenetre());
    app->m_bClasseEnregistree = TRUE;
    app->ExitInstance();
    EXPECT_FALSE(app->m_bClasseEnregistree);
    EXPECT_FALSE(::GetClassInfo(app->m_hInstance, CAsiApp::kClasseFenetre, &classe));
}

TEST_F(StartupTest, ASecondInstanceFindsTheFirstAndBringsItToTheFront) {
    // The first instance: its marker and its main window of the program's class.
    HANDLE marker = ::CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READONLY, 0, 32, CAsiApp::kMarqueInstance);
    ASSERT_NE(marker, nullptr);
    ASSERT_TRUE(app->EnregistrerClasseFenetre());
    HWND first = ::CreateWindow(CAsiApp::kClasseFenetre, "Premier", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                                nullptr, nullptr, app->m_hInstance, nullptr);
    ASSERT_NE(first, nullptr);
    HWND other = ::CreateWindow("STATIC", "Autre", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                                nullptr, nullptr);
    ::SetForegroundWindow(other);
    EXPECT_TRUE(app->IsInstanceActive());
    EXPECT_EQ(::GetForegroundWindow(), first);
    ::CloseHandle(app->m_hInstanceUnique);
    app->m_hInstanceUnique = nullptr;

    // A marker without a window yet: detected, nothing comes to the front.
    ::DestroyWindow(first);
    ::SetForegroundWindow(other);
    EXPECT_TRUE(app->IsInstanceActive());
    EXPECT_EQ(::GetForegroundWindow(), other);
    ::CloseHandle(app->m_hInstanceUnique);
    app->m_hInstanceUnique = nullptr;

    // Once the first has ended, a start holds the marker itself until its exit.
    ::CloseHandle(marker);
    EXPECT_FALSE(app->IsInstanceActive());
    ASSERT_NE(app->m_hInstanceUnique, nullptr);
    HANDLE probe = ::CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READONLY, 0, 32, CAsiApp::kMarqueInstance);
    EXPECT_EQ(::GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
    ::CloseHandle(probe);
    app->m_bClasseEnregistree = TRUE;
    app->ExitInstance();
    EXPECT_EQ(app->m_hInstanceUnique, nullptr);
    probe = ::CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READONLY, 0, 32, CAsiApp::kMarqueInstance);
    EXPECT_NE(::GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
    ::CloseHandle(probe);
    ::DestroyWindow(other);
}

TEST_F(StartupTest, ARefusedSecondStartEndsBeforeAnythingElse) {
    HANDLE marker = ::CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READONLY, 0, 32, CAsiApp::kMarqueInstance);
    ASSERT_NE(marker, nullptr);
    app->m_lpCmdLine = const_cast<LPTSTR>("/I echange.ini");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(app->InitInstance());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("already running for this user on this display"), std::string::npos)
        << "a refused start says why: " << said;
    EXPECT_FALSE(app->m_bClasseEnregistree);
    EXPECT_EQ(app->m_pModeIntegre, nullptr) << "the framework's start-up never ran";
    EXPECT_EQ(app->m_pMainWnd, nullptr);
    app->ExitInstance();
    ::CloseHandle(marker);
}

}  // namespace
