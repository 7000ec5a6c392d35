// The application's start-up: the command line, the settings file, the integrated mode,
// the resource library and the splash window.
#include "framework_fixture.h"
#include "fake_services.h"

#include "framework/dezorodo_app.h"
#include "framework/dialog_ids.h"
#include "framework/upward_services.h"
#include "infoform/info_gen.h"

#include "langset/langset.h"

#include <win32/htmlhelp.h>

#include "../../../ui/services/infoform/tests/dialog_runner.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

using frameworktest::boxes;
using infoformtest::DialogRunner;

class StartupTest : public frameworktest::FrameworkTest {
protected:
    std::string windowsFolder() {
        char folder[MAX_PATH] = "";
        ::GetWindowsDirectory(folder, sizeof folder);
        return folder;
    }
    frameworktest::RegisteredFakes fakes;
};

TEST_F(StartupTest, CommandLines) {
    struct Case {
        const char* line;
        const char* iniFile;
        std::vector<std::string> words;
    } cases[] = {
        {"/inifile Demo", "Demo.ini", {"/inifile", "Demo"}},
        {"/INIFILE", "", {"/INIFILE"}},
        {"projet.bpl /IniFile", "", {"projet.bpl", "/IniFile"}},
        {"/inifile .x", "", {"/inifile", ".x"}},
        {"/inifile a.cfg", "a.cfg", {"/inifile", "a.cfg"}},
        {"/inifile x.y.z", "x.y.z", {"/inifile", "x.y.z"}},
        {"/inifile c:demo", "", {"/inifile", "c:demo"}},
        {"/inifile a\\b", "", {"/inifile", "a\\b"}},
        {"/inifile a/b", "", {"/inifile", "a/b"}},
        {"/inifile a\"b", "", {"/inifile", "a\"b"}},
        {"/inifile a*", "", {"/inifile", "a*"}},
        {"/inifile a?", "", {"/inifile", "a?"}},
        {"/inifile a<b", "", {"/inifile", "a<b"}},
        {"/inifile a>b", "", {"/inifile", "a>b"}},
        {"/inifile a|b", "", {"/inifile", "a|b"}},
        {"/inifile a /inifile b", "b.ini", {"/inifile", "a", "/inifile", "b"}},
        {"/inifile a /inifile", "a.ini", {"/inifile", "a", "/inifile"}},
        {"  un  deux   ", "", {"un", "deux"}},
        {"", "", {}},
    };
    CDezorodoApp app("Demarrage");
    for (const Case& c : cases) {
        app.DecouperLigneCommande(c.line);
        EXPECT_EQ(std::string(app.m_strIniFile), c.iniFile) << c.line;
        std::vector<std::string> words;
        for (int i = 0; i < app.m_astrArguments.GetSize(); ++i) words.emplace_back(app.m_astrArguments[i]);
        EXPECT_EQ(words, c.words) << c.line;
    }
}

TEST(HandleCount, KeptBetween64And255) {
    struct Case {
        int profile, count;
    } cases[] = {{20, 64}, {63, 64}, {64, 64}, {128, 128}, {255, 255}, {256, 255}, {1000, 255}, {-5, 64}};
    for (const Case& c : cases) EXPECT_EQ(CDezorodoApp::LireHandleCount(c.profile), c.count) << c.profile;
}

TEST_F(StartupTest, SettingsFileChecks) {
    std::string existing = windowsFolder() + "/Present.ini";
    std::ofstream(existing) << "[Settings]\nSplash=0\n";
    struct Case {
        const char* iniFile;
        BOOL accepted;
        std::string box;
        std::string profile;
    } cases[] = {
        {"", TRUE, "", ""},
        {"Present.ini", TRUE, "", "Present.ini"},
        {"Absent.ini", FALSE, "An error occured : file \"" + windowsFolder() + "\\Absent.ini\" not found.", ""},
    };
    for (const Case& c : cases) {
        CDezorodoApp app("Demarrage");
        std::string before = app.m_pszProfileName ? app.m_pszProfileName : "";
        boxes().clear();
        traces.clear();
        app.m_strIniFile = c.iniFile;
        EXPECT_EQ(app.VerifierFichierIni(), c.accepted) << c.iniFile;
        std::string profile = c.profile.empty() ? before : c.profile;
        EXPECT_EQ(std::string(app.m_pszProfileName), profile) << c.iniFile;
        if (c.box.empty()) {
            EXPECT_TRUE(boxes().empty()) << c.iniFile;
        } else {
            ASSERT_EQ(boxes().size(), 1u);
            EXPECT_EQ(boxes()[0].text, c.box);
            EXPECT_EQ(boxes()[0].style & MB_ICONMASK, UINT(MB_ICONSTOP));
        }
        ASSERT_EQ(traces.size(), 1u);
        EXPECT_EQ(traces[0], "???\tprofile name : \"" + profile + "\"\n");
    }
}

TEST(ModeIntegre, ThePlainObjectDescribesAProgramOnItsOwn) {
    CModeIntegre mode;
    mode.m_bModeP = 1;
    EXPECT_TRUE(mode.ReadInterfaceFile());
    EXPECT_FALSE(mode.IsIntegrated());
    EXPECT_FALSE(mode.IsModeP());
    CString name = "kept?";
    EXPECT_FALSE(mode.GetIniFile(name));
    EXPECT_TRUE(name.IsEmpty());
    EXPECT_TRUE(mode.Terminate(TRUE));
    EXPECT_TRUE(mode.Terminate(FALSE));
    EXPECT_EQ(mode.LoadGeneralInfo(), nullptr);
    EXPECT_EQ(mode.GetChoiceIds(), nullptr);
    LONG value = 9;
    EXPECT_FALSE(mode.GetValue(0, &value));
    EXPECT_EQ(value, 9);
}

// An integrated mode of the test's: its exchange names a settings file, and its reading
// may fail.
class ModeEssai : public CModeIntegre {
public:
    BOOL readable = TRUE;
    CString iniFile;
    std::vector<LONG>* failures = nullptr;
    BOOL ReadInterfaceFile() override { return readable; }
    BOOL IsIntegrated() override { return TRUE; }
    BOOL GetIniFile(CString& rNom) override {
        rNom = iniFile;
        return !iniFile.IsEmpty();
    }
    BOOL GetLanguage(WORD code, CString& rLangue) override {
        rLangue = code == 2 ? "" : "1036";
        return TRUE;
    }
    BOOL GetTask(CString& rTache) override {
        rTache = "KEV";
        return TRUE;
    }
    void OnEchec(LONG value) override {
        if (failures) failures->push_back(value);
    }
};

class AppEssai : public CDezorodoApp {
public:
    AppEssai() : CDezorodoApp("Essai") {}
    ModeEssai* mode = nullptr;
    CModeIntegre* CreerModeIntegre() override { return mode; }
};

TEST_F(StartupTest, TheExchangesSettingsFilePassesTheCommandLinesCheck) {
    struct Case {
        const char* exchange;
        const char* taken;
    } cases[] = {{"Kev", "Kev.ini"}, {"..\\Kev.ini", ""}, {".Kev", ""}, {"C:Kev.ini", ""}};
    for (const Case& c : cases) {
        AppEssai app;
        app.mode = new ModeEssai;
        app.mode->iniFile = c.exchange;
        fakes.configuration.choose = FALSE;  // start-up ends at the language choice
        app.m_lpCmdLine = const_cast<LPTSTR>("");
        boxes().clear();
        EXPECT_FALSE(app.InitInstance());
        EXPECT_EQ(std::string(app.m_strIniFile), c.taken) << c.exchange;
    }
}

TEST_F(StartupTest, AnIntegratedModeThatCannotReadItsExchangeEndsStartUp) {
    AppEssai app;
    std::vector<LONG> failures;
    app.mode = new ModeEssai;
    app.mode->readable = FALSE;
    app.mode->failures = &failures;
    app.m_lpCmdLine = const_cast<LPTSTR>("");
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(failures, std::vector<LONG>{1});
    EXPECT_EQ(std::vector<std::string>(traces.begin(), traces.end()),
              std::vector<std::string>{"!!!\terreur d'initialisation du mode intégré\n"});
    EXPECT_TRUE(fakes.configuration.calls.empty());
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

TEST_F(StartupTest, AMissingResourceLibraryIsReportedAndEndsStartUp) {
    CDezorodoApp app("Essai");
    // Settings that pass the start's check: the resource step is what fails.
    ::WritePrivateProfileString("Pathnames", "Configs", path("configs").c_str(), app.m_pszProfileName);
    std::string missing = path("absent_bpres.so");
    fakes.configuration.paths[10] = missing;
    app.m_lpCmdLine = const_cast<LPTSTR>("");
    EXPECT_FALSE(app.InitInstance());
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Cannot load resource file <" + missing +
                                   ">\nError 126: The specified module could not be found.");
    EXPECT_EQ(boxes()[0].style & MB_ICONMASK, UINT(MB_ICONSTOP));
    EXPECT_EQ(app.m_hResources, nullptr);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(app.ExitInstance(), CDezorodoApp::kStatutDemarrageEchoue) << "a failed start is no success";
    // The symbol scale went to the data objects first, as the integer and its hundredth.
    ASSERT_FALSE(fakes.configuration.calls.empty());
    EXPECT_EQ(fakes.configuration.calls[0], "parameters 10 0.100000");
}

// The resource library is code that the configuration file names: one outside the
// program's folder (a copy of the program's own elsewhere, or a library that only the
// system's search path finds) is reported as missing and never loaded.
TEST_F(StartupTest, AResourceLibraryOutsideTheProgramsFolderIsNotLoaded) {
    const std::string copy = path("bpres_copie.so");
    std::filesystem::copy_file(BPRES_LIBRARY, copy);
    for (const std::string& library : {copy, std::string("libc.so.6")}) {
        SCOPED_TRACE(library);
        CDezorodoApp app("Essai");
        app.m_pModeIntegre = new CModeIntegre;
        fakes.configuration.paths[10] = library;
        boxes().clear();
        EXPECT_FALSE(app.ChargerRessources());
        EXPECT_EQ(app.m_hResources, nullptr);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, "Cannot load resource file <" + library +
                                       ">\nError 126: The specified module could not be found.");
    }
    EXPECT_EQ(::GetModuleHandle("bpres_copie"), nullptr);
}

TEST_F(StartupTest, LanguageChoiceWithAndWithoutIntegration) {
    struct Case {
        BOOL integrated;
        LONG mode;
        std::vector<std::string> calls;
        WORD language;
    } cases[] = {
        {FALSE, 0, {"select amc", "choose"}, 0},
        {FALSE, 2, {"select amc", "choose"}, 1033},
        {TRUE, 1, {"select amc", "display 1036", "print 1036"}, 0},
        {TRUE, 0, {"select amc", "choose"}, 1036},
    };
    for (const Case& c : cases) {
        AppEssai app;
        app.m_pModeIntegre = c.integrated ? static_cast<CModeIntegre*>(new ModeEssai) : new CModeIntegre;
        fakes.configuration.calls.clear();
        fakes.configuration.settings = {{16393, c.mode}, {16394, 1033}};
        // The language the case expects is the one the translation library accepts.
        NlsSetDefaultLanguage(1024);
        NlsSetGenericLanguage(c.language);
        EXPECT_TRUE(app.ChoisirLangue());
        EXPECT_EQ(fakes.configuration.calls, c.calls) << c.integrated << " " << c.mode;
        if (c.language) {
            EXPECT_EQ(NlsGetDefaultLanguage(), c.language) << c.integrated << " " << c.mode;
        }
    }
    NlsSetGenericLanguage(0);
    NlsSetDefaultLanguage(1024);
}

TEST_F(StartupTest, CommandIdentities) {
    CDezorodoApp app("Essai");
    struct Case {
        UINT command;
        BOOL option;
        UINT text;
    } cases[] = {{5052, 0, 5110}, {5053, 0, 5109}, {5054, 0, 5118}, {5055, 0, 5119}, {5056, 0, 57635},
                 {5057, 0, 57634}, {5058, 0, 5078}, {5059, 0, 57632}, {5062, 0, 5100}, {5070, 0, 5121},
                 {5071, 0, 0},     {5071, 1, 5107}, {5072, 0, 5079}, {5073, 0, 5091}, {5060, 0, 0},
                 {5074, 1, 0}};
    for (const Case& c : cases) {
        UINT text = app.CommandeIdentite(c.command, c.option);
        EXPECT_EQ(text, c.text) << c.command;
        // Every text the table names is in the resource library.
        if (text) {
            CString loaded;
            EXPECT_TRUE(loaded.LoadString(text)) << text;
        }
    }
}

TEST_F(StartupTest, ForwardersWithoutAnIntegratedModeObject) {
    CDezorodoApp app("Essai");
    char buffer[16] = "x";
    EXPECT_EQ(app.GetIdsChoix(), nullptr);
    EXPECT_TRUE(app.Terminer(TRUE));
    EXPECT_FALSE(app.SauverFichierEchange(buffer));
    EXPECT_FALSE(app.EstModeIntegre());
    EXPECT_FALSE(app.EstModeP());
    EXPECT_TRUE(app.GetFichierEchange(0, buffer, FALSE));
    EXPECT_EQ(buffer[0], '\0');
    LONG value = 5;
    EXPECT_TRUE(app.LireOption(&value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(app.TexteNonVide(nullptr));
    EXPECT_FALSE(app.TexteNonVide(""));
    EXPECT_TRUE(app.TexteNonVide("a"));
}

// A 24-bit bitmap file whose rows are given top row first, each as its pixels' bytes
// (blue, green, red) and padded here; stored bottom-up unless `topDown`.
void writeBitmap24(const std::string& path, int width, const std::vector<std::string>& rows, bool topDown = false) {
    const int height = int(rows.size()), stride = (3 * width + 3) / 4 * 4;
    std::ofstream file(path, std::ios::binary);
    auto put32 = [&](uint32_t v) { file.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](uint16_t v) { file.write(reinterpret_cast<const char*>(&v), 2); };
    file.write("BM", 2);
    put32(uint32_t(54 + stride * height)); put32(0); put32(54);
    put32(40); put32(uint32_t(width)); put32(uint32_t(topDown ? -height : height)); put16(1); put16(24); put32(0);
    put32(uint32_t(stride * height)); put32(2835); put32(2835); put32(0); put32(0);
    for (int i = 0; i < height; ++i) {
        std::string row = rows[size_t(topDown ? i : height - 1 - i)];
        row.resize(size_t(stride), '\0');
        file.write(row.data(), stride);
    }
}

TEST_F(StartupTest, TheSplashWindowGoesAfterTwoAndAHalfSeconds) {
    // A picture 50 x 30 of one colour, stretched to the window's 500 x 300.
    std::string bitmap = path("splash.bmp");
    std::string row;
    for (int x = 0; x < 50; ++x) row += "\x20\x40\xC0";
    writeBitmap24(bitmap, 50, std::vector<std::string>(30, row));
    CSplashWnd::EnableSplashScreen(TRUE);
    CSplashWnd::SetBitmapPath(bitmap.c_str());
    CSplashWnd::ShowSplashScreen(nullptr);
    CSplashWnd* splash = CSplashWnd::GetSplash();
    ASSERT_NE(splash, nullptr);
    CRect rect;
    splash->GetWindowRect(&rect);
    EXPECT_EQ(rect.Width(), 500);
    EXPECT_EQ(rect.Height(), 300);
    CString title;
    splash->GetWindowText(title);
    EXPECT_EQ(std::string(title), "Busplan");
    HDC dc = ::GetDC(splash->GetSafeHwnd());
    // The picture fills the window's client to its edges.
    CRect client;
    splash->GetClientRect(&client);
    const LONG right = client.right - 1, bottom = client.bottom - 1;
    for (POINT p : {POINT{250, 150}, POINT{0, 0}, POINT{right, bottom}, POINT{right, 0}, POINT{0, bottom}})
        EXPECT_EQ(::GetPixel(dc, p.x, p.y) & 0xFFFFFF, RGB(0xC0, 0x40, 0x20)) << p.x << "," << p.y;
    ::ReleaseDC(splash->GetSafeHwnd(), dc);
    // A second show while one exists makes no other.
    CSplashWnd::ShowSplashScreen(nullptr);
    EXPECT_EQ(CSplashWnd::GetSplash(), splash);
    win32AdvanceClock(2499);
    win32PumpMessages();
    EXPECT_EQ(CSplashWnd::GetSplash(), splash);
    win32AdvanceClock(1);
    win32PumpMessages();
    EXPECT_EQ(CSplashWnd::GetSplash(), nullptr);
    CSplashWnd::EnableSplashScreen(FALSE);
}

// The file's picture is drawn upright and stretched over the whole window, its top rows at
// the top and its left columns at the left, whether its rows are stored bottom-up or
// top-down.
TEST_F(StartupTest, TheSplashShowsTheFilesPictureUprightOverTheWholeWindow) {
    for (const bool topDown : {false, true}) {
        SCOPED_TRACE(topDown ? "top-down rows" : "bottom-up rows");
        // 4 x 2 pixels: the top row red then green, the bottom row blue then white.
        std::string bitmap = path(topDown ? "down.bmp" : "up.bmp");
        const std::string topRow = std::string("\0\0\xFF\0\0\xFF", 6) + std::string("\0\xFF\0\0\xFF\0", 6);
        const std::string bottomRow = std::string("\xFF\0\0\xFF\0\0", 6) + std::string(6, '\xFF');
        writeBitmap24(bitmap, 4, {topRow, bottomRow}, topDown);
        CSplashWnd::EnableSplashScreen(TRUE);
        CSplashWnd::SetBitmapPath(bitmap.c_str());
        CSplashWnd::ShowSplashScreen(nullptr);
        CSplashWnd* splash = CSplashWnd::GetSplash();
        ASSERT_NE(splash, nullptr);
        CRect client;
        splash->GetClientRect(&client);
        const LONG right = client.right - 1, bottom = client.bottom - 1;
        HDC dc = ::GetDC(splash->GetSafeHwnd());
        EXPECT_EQ(::GetPixel(dc, 0, 0) & 0xFFFFFF, RGB(255, 0, 0));
        EXPECT_EQ(::GetPixel(dc, right, 0) & 0xFFFFFF, RGB(0, 255, 0));
        EXPECT_EQ(::GetPixel(dc, 0, bottom) & 0xFFFFFF, RGB(0, 0, 255));
        EXPECT_EQ(::GetPixel(dc, right, bottom) & 0xFFFFFF, RGB(255, 255, 255));
        ::ReleaseDC(splash->GetSafeHwnd(), dc);
        splash->DestroyWindow();
        CSplashWnd::EnableSplashScreen(FALSE);
    }
}

TEST_F(StartupTest, AnUnreadableSplashBitmapGivesABlankPicture) {
    std::string bitmap = path("damaged.bmp");
    std::ofstream(bitmap, std::ios::binary) << "BM this is no bitmap at all, and far too short";
    CSplashWnd::EnableSplashScreen(TRUE);
    CSplashWnd::SetBitmapPath(bitmap.c_str());
    CSplashWnd::ShowSplashScreen(nullptr);
    CSplashWnd* splash = CSplashWnd::GetSplash();
    ASSERT_NE(splash, nullptr);
    HDC dc = ::GetDC(splash->GetSafeHwnd());
    EXPECT_EQ(::GetPixel(dc, 250, 150) & 0xFFFFFF, RGB(255, 255, 255));
    ::ReleaseDC(splash->GetSafeHwnd(), dc);
    splash->DestroyWindow();
    EXPECT_EQ(CSplashWnd::GetSplash(), nullptr);
    CSplashWnd::EnableSplashScreen(FALSE);
}

} // namespace

namespace {

TEST_F(StartupTest, TheProgramsVersionIsTraced) {
    CDezorodoApp app("Essai");
    app.TracerVersion();
    std::vector<std::string> expected = {
        "???\t_______\n???\tVersion\n",
        "???\t - CompanyName : Automatismes R\xE9unis\n",
        "???\t - FileDescription : Concepteur de r\xE9seaux\n",
        "???\t - FileVersion : 1.0.0.7\n",
        "???\t - ProductName : Busplan\n",
        "???\t_______\n\n",
    };
    EXPECT_EQ(traces, expected);
}

TEST_F(StartupTest, GeneralInformationFromTheConfigurationsFile) {
    struct Case {
        const char* path;
        const char* language;
        BOOL onlyIntegrated;
        int items;  // -1: no list
        const char* firstValue;
    } cases[] = {{"infogen.ini", "FR", FALSE, 2, "Usine de Lyon"},
                 {"infogen.ini", "EN", FALSE, 1, "Lyon plant"},
                 {"infogen.ini", "DE", FALSE, 0, ""},
                 {"absent.ini", "FR", FALSE, 0, ""},
                 {"infogen.ini", "FR", TRUE, -1, ""}};
    for (const Case& c : cases) {
        fakes.configuration.paths[4] = std::string(BUSPLAN_TEST_DATA_DIR) + "/" + c.path;
        fakes.configuration.languageCode = c.language;
        CDezorodoApp app("Essai");
        app.m_pModeIntegre = new CModeIntegre;
        CInfoGenListe* list = app.CreerInfoGenerales(c.onlyIntegrated);
        ASSERT_EQ(list != nullptr, c.items >= 0) << c.path << " " << c.language;
        if (!list) continue;
        ASSERT_EQ(list->GetElems().GetSize(), c.items) << c.path << " " << c.language;
        if (c.items) {
            EXPECT_EQ(std::string(static_cast<CInfoGenElem*>(list->GetElems()[0])->GetValeur()), c.firstValue);
        }
        delete list;
    }
}

TEST_F(StartupTest, LanguageCommandByMode) {
    struct Labels : DrawingDocumentServices {
        std::vector<std::string> received;
        void SetValeursCartouche(const CString* labels) override {
            for (int i = 0; i < 7; ++i) received.emplace_back(labels[i]);
        }
    } drawing;
    framework::SetDrawingDocumentServices(&drawing);
    struct Configuration : frameworktest::FakeConfiguration {
        BOOL confirmed = TRUE;
        BOOL ChoisirEtChargerConfigs() override { return confirmed; }
        BOOL GetLibellesCartouche(CString* labels) override {
            const char* names[] = {"_NUM", "_NOM", "_CHAN", "_CLI", "_SCHEM", "_LIB", "_FOL"};
            for (int i = 0; i < 7; ++i) labels[i] = names[i];
            return TRUE;
        }
    } configuration;
    framework::SetConfigurationServices(&configuration);
    CDezorodoApp app("Essai");
    configuration.settings[16393] = 0;
    EXPECT_FALSE(app.CommandeLangue());
    EXPECT_TRUE(drawing.received.empty());
    configuration.settings[16393] = 1;
    configuration.confirmed = FALSE;
    EXPECT_FALSE(app.CommandeLangue());
    EXPECT_TRUE(drawing.received.empty());
    configuration.confirmed = TRUE;
    EXPECT_TRUE(app.CommandeLangue());
    EXPECT_EQ(drawing.received, (std::vector<std::string>{"_NUM", "_NOM", "_CHAN", "_CLI", "_SCHEM", "_LIB", "_FOL"}));
    framework::SetDrawingDocumentServices(nullptr);
    framework::SetConfigurationServices(&fakes.configuration);
}

std::vector<std::string>& helpShown() {
    static std::vector<std::string> shown;
    return shown;
}
BOOL recordHelp(HWND, const char* hostPath, UINT, DWORD_PTR) {
    helpShown().push_back(hostPath);
    return TRUE;
}

TEST_F(StartupTest, HelpCommandShowsTheHelpFileOrReportsItMissing) {
    CDezorodoApp app("Essai");
    Win32HelpHook previous = win32SetHelpHook(recordHelp);
    helpShown().clear();
    std::string help = path("aide.chm");
    std::ofstream(help) << "aide";
    fakes.configuration.paths[12] = help;
    app.OnCmdMsg(ID_HELP, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(helpShown(), std::vector<std::string>{help});
    EXPECT_TRUE(boxes().empty());
    win32SetHelpHook(previous);
    fakes.configuration.paths[12] = path("absent.chm");
    // The framework's own message box tells it, with the translated text.
    std::string shown;
    {
        DialogRunner runner({[&](HWND dialog) {
            shown = DialogRunner::text(dialog, IDC_MESSAGE_TEXTE);
            DialogRunner::click(dialog, IDOK);
        }});
        app.OnCmdMsg(ID_HELP, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(runner.remaining(), 0u);
    }
    EXPECT_EQ(shown, "Le fichier d'aide \"" + path("absent.chm") + "\" est introuvable.");
    EXPECT_TRUE(boxes().empty()) << "not the system's box";
    // While a help command runs, another does nothing.
    app.m_bAideEnCours = 1;
    {
        DialogRunner runner({[&](HWND dialog) { DialogRunner::click(dialog, IDOK); }});
        app.OnCmdMsg(ID_HELP, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(runner.remaining(), 1u);
    }
}

} // namespace
