// The application object: start-up refused by InitInstance, the run loop with its idle
// counts and exit code, settings in the profile file or the registry file, the recent-file
// list, and the command line.
#include "docview_fixture.h"

#include <fstream>
#include <iterator>

using namespace mfctest;

namespace {

class StartApp : public CWinApp {
public:
    BOOL accept = TRUE;
    std::vector<LONG> idleCounts;
    BOOL InitInstance() override
    {
        record("init");
        m_pMainWnd = new CFrameWnd;
        static_cast<CFrameWnd*>(m_pMainWnd)->Create(NULL, "Main");
        return accept;
    }
    // Idle work runs 0, 1, 2...; the third round ends the program.
    BOOL OnIdle(LONG lCount) override
    {
        idleCounts.push_back(lCount);
        if (lCount == 2) ::PostQuitMessage(7);
        CWinApp::OnIdle(lCount);
        return TRUE;
    }
    int ExitInstance() override
    {
        record("exit");
        return CWinApp::ExitInstance();
    }
};

std::string windowsFile(const char* name)
{
    char dir[MAX_PATH];
    ::GetWindowsDirectory(dir, sizeof dir);
    std::ifstream in(std::string(dir) + "/" + name);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TEST_F(DocViewTest, RefusedStartEndsWithExitInstanceAndNoWindow)
{
    StartApp app;
    app.accept = FALSE;
    EXPECT_EQ(AfxWinMain(app.m_hInstance, NULL, (LPTSTR)"", SW_SHOW), 0);
    EXPECT_EQ(events(), (std::vector<std::string>{"init", "exit"}));
    EXPECT_EQ(app.m_pMainWnd, nullptr) << "the main window was destroyed";
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
    }
}

TEST_F(DocViewTest, RunLoopCountsIdleRoundsAndAnswersTheQuitCode)
{
    StartApp app;
    EXPECT_EQ(AfxWinMain(app.m_hInstance, NULL, (LPTSTR)"", SW_SHOW), 7);
    EXPECT_EQ(app.idleCounts, (std::vector<LONG>{0, 1, 2}));
    EXPECT_EQ(events(), (std::vector<std::string>{"init", "exit"}));
    app.m_pMainWnd->DestroyWindow();
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
    }
}

// A program that runs its own loop inside InitInstance and ends it without a quit message
// (as an interaction engine's end does) pumped a command last: its wParam is no exit code.
class OwnLoopApp : public CWinApp {
public:
    UINT quitCode = 0;
    bool postQuit = false;
    BOOL InitInstance() override
    {
        m_pMainWnd = new CFrameWnd;
        static_cast<CFrameWnd*>(m_pMainWnd)->Create(NULL, "Main");
        ::PostMessage(m_pMainWnd->m_hWnd, WM_COMMAND, 32001, 0);
        PumpMessage();
        if (postQuit) {
            ::PostQuitMessage(int(quitCode));
            for (int i = 0; i < 100 && PumpMessage(); ++i) {
            }
            // A later message pumped does not replace the quit's code.
            ::PostMessage(m_pMainWnd->m_hWnd, WM_COMMAND, 5058, 0);
            PumpMessage();
        }
        m_pMainWnd->DestroyWindow();
        return FALSE;
    }
};

TEST_F(DocViewTest, ExitCodeIsTheQuitMessagesWordAndZeroWithoutOne)
{
    struct Case {
        bool postQuit;
        UINT quitCode;
        int status;
    };
    const Case cases[] = {{false, 0, 0}, {true, 0, 0}, {true, 5, 5}};
    for (const Case& c : cases) {
        OwnLoopApp app;
        app.postQuit = c.postQuit;
        app.quitCode = c.quitCode;
        EXPECT_EQ(AfxWinMain(app.m_hInstance, NULL, (LPTSTR)"", SW_SHOW), c.status)
            << "quit posted " << c.postQuit << " with " << c.quitCode;
        MSG msg;
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
        }
    }
}

TEST_F(DocViewTest, SettingsGoToTheRegistryFileOnceAKeyIsSet)
{
    CWinApp app("Reseau");
    app.SetRegistryKey("Maker");
    EXPECT_STREQ(app.m_pszProfileName, "Reseau");
    EXPECT_TRUE(app.WriteProfileInt("Settings", "Count", -2147483647 - 1));
    EXPECT_TRUE(app.WriteProfileString("Settings", "Name", "Bus 1"));
    EXPECT_EQ(int(app.GetProfileInt("Settings", "Count", 5)), -2147483647 - 1);
    EXPECT_STREQ(app.GetProfileString("Settings", "Name"), "Bus 1");
    EXPECT_STREQ(app.GetProfileString("Settings", "Missing", "def"), "def");
    EXPECT_NE(windowsFile("REGISTRY.INI").find("[HKEY_CURRENT_USER\\Software\\Maker\\Reseau\\Settings]"),
              std::string::npos);
    EXPECT_TRUE(app.WriteProfileString("Settings", "Name", NULL));
    EXPECT_STREQ(app.GetProfileString("Settings", "Name", "gone"), "gone");
}

TEST_F(DocViewTest, RecentFilesMoveToTheFrontAndSurviveInTheProfile)
{
    CWinApp app("Recent");
    app.LoadStdProfileSettings(3);
    CRecentFileList& list = *app.m_pRecentFileList;
    app.AddToRecentFileList("/data/a.pln");
    app.AddToRecentFileList("/data/b.pln");
    app.AddToRecentFileList("/data/c.pln");
    app.AddToRecentFileList("/DATA/A.PLN");  // the same file
    EXPECT_STREQ(list[0], "/DATA/A.PLN");
    EXPECT_STREQ(list[1], "/data/c.pln");
    EXPECT_STREQ(list[2], "/data/b.pln");
    app.AddToRecentFileList("/data/d.pln");
    EXPECT_STREQ(list[2], "/data/c.pln") << "the oldest falls off";
    app.SaveStdProfileSettings();
    list.Remove(0);
    EXPECT_STREQ(list[0], "/DATA/A.PLN");
    list.ReadList();
    EXPECT_STREQ(list[0], "/data/d.pln");

    struct Case {
        const char* path;
        int maxLength;
        const char* shown;
    };
    const Case cases[] = {
        {"C:\\plans\\a.pln", 30, "C:\\plans\\a.pln"},
        {"C:\\very\\long\\folder\\names\\here\\plan.pln", 22, "C:\\...\\here\\plan.pln"},
        {"C:\\very\\long\\folder\\names\\here\\plan.pln", 12, "plan.pln"},
        {"\\\\server\\share\\deep\\down\\x.pln", 24, "\\\\server\\share\\...\\x.pln"},
        {"/home/user/plans/site/x.pln", 19, "/.../site/x.pln"},
    };
    for (const Case& c : cases) {
        CRecentFileList shortList(0, "S", "F%d", 1, c.maxLength);
        shortList[0] = c.path;
        CString shown;
        ASSERT_TRUE(shortList.GetDisplayName(shown, 0, NULL, 0));
        EXPECT_STREQ(shown, c.shown) << c.path;
    }
    CRecentFileList one(0, "S", "F%d", 1);
    one[0] = "C:\\plans\\a.pln";
    CString shown;
    EXPECT_TRUE(one.GetDisplayName(shown, 0, "C:\\plans\\", 9));
    EXPECT_STREQ(shown, "a.pln") << "in the current folder: the title alone";
    EXPECT_FALSE(one.GetDisplayName(shown, 1, NULL, 0));
}

TEST_F(DocViewTest, CommandLineArgumentsAndFlags)
{
    struct Case {
        const char* line;
        int command;
        const char* file;
        const char* printer;
    };
    const Case cases[] = {
        {"", CCommandLineInfo::FileNew, "", ""},
        {"plan.pln", CCommandLineInfo::FileOpen, "plan.pln", ""},
        {"\"C:\\My Plans\\a b.pln\"", CCommandLineInfo::FileOpen, "C:\\My Plans\\a b.pln", ""},
        {"/p plan.pln", CCommandLineInfo::FilePrint, "plan.pln", ""},
        {"-P plan.pln", CCommandLineInfo::FilePrint, "plan.pln", ""},
        {"/pt plan.pln \"PDF Printer\" drv port", CCommandLineInfo::FilePrintTo, "plan.pln", "PDF Printer"},
        {"/dde", CCommandLineInfo::FileDDE, "", ""},
        {"/Embedding", CCommandLineInfo::FileNew, "", ""},
        {"a\\\\\"b c\" d", CCommandLineInfo::FileOpen, "a\\b c", ""},
        {"say\\\"hi", CCommandLineInfo::FileOpen, "say\"hi", ""},
        // Inside quotes a doubled quote is one quote and the quoted part goes on.
        {"\"the \"\"big\"\" plan.pln\"", CCommandLineInfo::FileOpen, "the \"big\" plan.pln", ""},
    };
    for (const Case& c : cases) {
        CWinApp app("Args");
        app.m_lpCmdLine = const_cast<LPTSTR>(c.line);
        CCommandLineInfo info;
        app.ParseCommandLine(info);
        EXPECT_EQ(int(info.m_nShellCommand), c.command) << c.line;
        EXPECT_STREQ(info.m_strFileName, c.file) << c.line;
        EXPECT_STREQ(info.m_strPrinterName, c.printer) << c.line;
    }
}

TEST_F(DocViewTest, ShellCommandOpensTheFileOrANewDocument)
{
    PlanApp app;
    app.AddDocTemplate(new CSingleDocTemplate(IDR_PLAN, RUNTIME_CLASS(PlanDoc), RUNTIME_CLASS(PlanFrame),
                                              RUNTIME_CLASS(PlanView)));
    CCommandLineInfo info;
    EXPECT_TRUE(app.ProcessShellCommand(info));
    ASSERT_NE(app.m_pMainWnd, nullptr);
    info.m_nShellCommand = CCommandLineInfo::FileOpen;
    info.m_strFileName = path("absent.pln").c_str();
    EXPECT_FALSE(app.ProcessShellCommand(info)) << "a file that cannot be opened stops the start";
    app.m_pMainWnd->DestroyWindow();
}
