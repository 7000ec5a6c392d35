// The configuration choice driven as a person would: the dialog's texts follow the display
// configuration under the cursor, OK waits for both choices, the stored choice and the
// restart message; the start-up's loop over the dialog.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bpres_network_config_ids.h"
#include "configuration_shared.h"
#include "langset/langset.h"
#include "network/configuration.h"
#include "network/configuration_choice.h"

namespace {

namespace fs = std::filesystem;

std::string textOf(HWND window) {
    char text[256] = "";
    ::GetWindowText(window, text, sizeof text);
    return text;
}

// What the dialog showed when a step looked at it.
struct Seen {
    std::string caption, ok, cancel, displayLabel, printLabel, checkBox;
    bool okEnabled = false, checked = false;
    int displaySelection = -1, printSelection = -1;
    std::vector<std::string> displayItems;
};

Seen look(HWND dialog) {
    Seen s;
    s.caption = textOf(dialog);
    s.ok = textOf(::GetDlgItem(dialog, IDOK));
    s.cancel = textOf(::GetDlgItem(dialog, IDCANCEL));
    s.displayLabel = textOf(::GetDlgItem(dialog, IDC_LIBELLE_ECRAN));
    s.printLabel = textOf(::GetDlgItem(dialog, IDC_LIBELLE_IMPRESSION));
    s.checkBox = textOf(::GetDlgItem(dialog, IDC_TOUJOURS_DEMANDER));
    s.okEnabled = ::IsWindowEnabled(::GetDlgItem(dialog, IDOK));
    s.checked = ::SendDlgItemMessage(dialog, IDC_TOUJOURS_DEMANDER, BM_GETCHECK, 0, 0) == BST_CHECKED;
    s.displaySelection = int(::SendDlgItemMessage(dialog, IDC_CONFIGS_ECRAN, LB_GETCURSEL, 0, 0));
    s.printSelection = int(::SendDlgItemMessage(dialog, IDC_CONFIGS_IMPRESSION, LB_GETCURSEL, 0, 0));
    HWND list = ::GetDlgItem(dialog, IDC_CONFIGS_ECRAN);
    for (LRESULT i = 0, n = ::SendMessage(list, LB_GETCOUNT, 0, 0); i < n; ++i) {
        char item[256] = "";
        ::SendMessage(list, LB_GETTEXT, WPARAM(i), LPARAM(item));
        s.displayItems.push_back(item);
    }
    return s;
}

void clickAt(HWND window, RECT r) {
    ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&r), 2);
    win32MouseClick(Win32MouseButton::Left, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

void clickControl(HWND dialog, int id) {
    HWND control = ::GetDlgItem(dialog, id);
    RECT r;
    ::GetClientRect(control, &r);
    clickAt(control, r);
}

// Clicks the item of a list whose text is `text`.
void clickItem(HWND dialog, int id, const char* text) {
    HWND list = ::GetDlgItem(dialog, id);
    const LRESULT item = ::SendMessage(list, LB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(text));
    ASSERT_GE(item, 0) << text;
    RECT r;
    ::SendMessage(list, LB_GETITEMRECT, WPARAM(item), LPARAM(&r));
    clickAt(list, r);
}

// The steps run one at a time while a choice dialog waits for input; each sees the dialog.
struct Script {
    std::vector<std::function<void(HWND)>> steps;
    size_t next = 0;
    int dialogs = 0;
    HWND last = nullptr;
};
Script* script = nullptr;

void drive(void*) {
    HWND dialog = ::GetActiveWindow();
    if (!script || !dialog || !::GetDlgItem(dialog, IDC_CONFIGS_ECRAN)) return;
    if (dialog != script->last) {
        script->last = dialog;
        ++script->dialogs;
    }
    if (script->next < script->steps.size()) script->steps[script->next++](dialog);
}

std::vector<std::pair<std::string, UINT>>& boxes() {
    static std::vector<std::pair<std::string, UINT>> list;
    return list;
}
int recordBox(HWND, LPCSTR text, LPCSTR, UINT type) {
    boxes().emplace_back(text ? text : "", type);
    return IDOK;
}

// English (the test library's texts) and French (the program's) configurations in a folder
// of this test's own; the program's resources for the template and the program's texts.
class ConfigurationChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        free(const_cast<char*>(app.m_pszProfileName));
        app.m_pszProfileName = strdup(("choice_" + name + ".ini").c_str());
        char windows[MAX_PATH] = {};
        GetWindowsDirectory(windows, MAX_PATH);
        profile = fs::path(windows) / app.m_pszProfileName;
        folder = fs::path(windows) / ("choice_configs_" + name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::remove(profile);
        std::ofstream(folder / "en.amc") << "CODE=EN\nLIBELLE=English\nResource=libnetwork_test_english.so\n";
        std::ofstream(folder / "fr.amc") << "CODE=FR\nLIBELLE=Francais\nResource=libbpres.so\n";
        app.WriteProfileString("Pathnames", "Configs", folder.string().c_str());
        resources = programResources();
        ASSERT_NE(resources, nullptr);
        AfxSetResourceHandle(resources);
        // The program's texts are the translation library's default module, as at start-up.
        previousTexts = NlsGetDefaultResourceInstance();
        ASSERT_TRUE(NlsSetDefaultResourceInstance(resources));
        script = &steps;
        previousIdle = win32SetIdleHook(drive, nullptr);
        boxes().clear();
        previousBox = win32SetMessageBoxHook(recordBox);
    }
    void TearDown() override {
        win32SetMessageBoxHook(previousBox);
        win32SetIdleHook(previousIdle, nullptr);
        script = nullptr;
        CConfiguration::ExitConfigs();
        NlsSetDefaultResourceInstance(previousTexts);
        AfxSetResourceHandle(::GetModuleHandle(NULL));
        fs::remove_all(folder);
        fs::remove(profile);
    }
    void store(const char* display, const char* print, int always) {
        app.WriteProfileString("Settings", "LocalizationConfig", display);
        app.WriteProfileString("Settings", "LocalizationConfigImpression", print);
        app.WriteProfileInt("Settings", "AlwaysAskConfig", always);
    }
    // The program's resource library, loaded once and known to the translation library as
    // the program makes it known at start-up.
    static HMODULE programResources() {
        static HMODULE loaded = [] {
            HMODULE module = ::LoadLibrary(BPRES_LIBRARY);
            if (module) NlsAddResourceInstance(module);
            return module;
        }();
        return loaded;
    }
    std::string stored(const char* key) { return std::string(app.GetProfileString("Settings", key, "-")); }
    // The steps of the dialog: look, then click (one action a step).
    void then(std::function<void(HWND)> step) { steps.steps.push_back(std::move(step)); }
    void lookInto(Seen& seen) {
        then([&seen](HWND d) { seen = look(d); });
    }

    CWinApp app{"ConfigurationChoiceTest"};
    fs::path profile, folder;
    HMODULE resources = nullptr;
    HINSTANCE previousTexts = nullptr;
    Script steps;
    Win32IdleHook previousIdle = nullptr;
    MessageBoxHook previousBox = nullptr;
};

// Nothing stored: no selection, OK disabled, an empty caption; each display configuration
// under the cursor gives its own texts; OK once both lists have a choice.
TEST_F(ConfigurationChoiceTest, TheTextsOfTheDisplayConfigurationUnderTheCursor) {
    CConfiguration::InitConfigs("amc");
    Seen first, english, french, both;
    lookInto(first);
    then([](HWND d) { clickItem(d, IDC_CONFIGS_ECRAN, "English"); });
    lookInto(english);
    then([](HWND d) { clickItem(d, IDC_CONFIGS_ECRAN, "Francais"); });
    lookInto(french);
    then([](HWND d) { clickItem(d, IDC_CONFIGS_IMPRESSION, "English"); });
    lookInto(both);
    fs::create_directories("test-output");
    then([](HWND d) {
        EXPECT_TRUE(win32CaptureWindow(d, "test-output/network_configuration_choice.png"));
        // The chosen display configuration is shown selected.
        HWND list = ::GetDlgItem(d, IDC_CONFIGS_ECRAN);
        RECT item;
        ::SendMessage(list, LB_GETITEMRECT, 1, LPARAM(&item));
        HDC dc = ::GetDC(list);
        EXPECT_EQ(::GetPixel(dc, item.right - 3, (item.top + item.bottom) / 2), ::GetSysColor(COLOR_HIGHLIGHT));
        ::ReleaseDC(list, dc);
        clickControl(d, IDC_TOUJOURS_DEMANDER);
    });
    then([](HWND d) { clickControl(d, IDOK); });

    CChoixConfigDlg dialog;
    CString code, label, printCode, printLabel;
    LONG always = -1;
    EXPECT_TRUE(dialog.Choisir(code, label, printCode, printLabel, always, FALSE));
    EXPECT_EQ(steps.next, steps.steps.size());

    EXPECT_EQ(first.displayItems, (std::vector<std::string>{"English", "Francais"}));
    EXPECT_EQ(first.displaySelection, -1);
    EXPECT_EQ(first.printSelection, -1);
    EXPECT_FALSE(first.okEnabled);
    EXPECT_EQ(first.caption, "");
    EXPECT_EQ(first.ok, "OK");  // the template's own texts stay while none is given
    EXPECT_FALSE(first.checked);

    EXPECT_EQ(english.caption, "Languages");
    EXPECT_EQ(english.cancel, "Cancel");
    EXPECT_EQ(english.displayLabel, "Dialog language");
    EXPECT_EQ(english.printLabel, "Print language");
    EXPECT_EQ(english.checkBox, "Always ask at start");
    EXPECT_FALSE(english.okEnabled) << "no print configuration chosen yet";

    EXPECT_EQ(french.caption, "Configuration");
    EXPECT_EQ(french.cancel, "Annuler");
    EXPECT_EQ(french.displayLabel, "Langue des dialogues");
    EXPECT_EQ(french.checkBox, "Toujours demander au d\xe9marrage");
    EXPECT_FALSE(french.okEnabled);
    EXPECT_TRUE(both.okEnabled);

    EXPECT_STREQ(code, "FR");
    EXPECT_STREQ(label, "Francais");
    EXPECT_STREQ(printCode, "EN");
    EXPECT_STREQ(printLabel, "English");
    EXPECT_EQ(always, 1);
    EXPECT_EQ(stored("LocalizationConfig"), "FR");
    EXPECT_EQ(stored("LocalizationConfigImpression"), "EN");
    EXPECT_EQ(stored("AlwaysAskConfig"), "1");
    CString current;
    CConfiguration::GetCodeConfig(current);
    EXPECT_STREQ(current, "FR");
    CConfiguration::GetCodeConfigImpression(current);
    EXPECT_STREQ(current, "EN");
    EXPECT_TRUE(boxes().empty()) << "no restart message at start-up";
}

// The stored choice preselected and confirmed: FALSE, though stored again with the box's
// new state; Cancel stores nothing and gives the box's state back.
TEST_F(ConfigurationChoiceTest, StoredCodesConfirmedOrCancelled) {
    CConfiguration::InitConfigs("amc");
    store("EN", "FR", 1);
    Seen seen;
    lookInto(seen);
    then([](HWND d) { clickControl(d, IDC_TOUJOURS_DEMANDER); });
    then([](HWND d) { clickControl(d, IDOK); });
    CChoixConfigDlg dialog;
    CString code, label, printCode, printLabel;
    LONG always = -1;
    EXPECT_FALSE(dialog.Choisir(code, label, printCode, printLabel, always, TRUE));
    EXPECT_EQ(seen.displaySelection, 0);
    EXPECT_EQ(seen.printSelection, 1);
    EXPECT_TRUE(seen.checked);
    EXPECT_TRUE(seen.okEnabled);
    EXPECT_EQ(seen.caption, "Languages");
    EXPECT_STREQ(code, "EN");
    EXPECT_EQ(always, 0);
    EXPECT_EQ(stored("AlwaysAskConfig"), "0");
    EXPECT_TRUE(boxes().empty());

    // A stored code no configuration has: the first item is selected. Cancelled, the state
    // read at the start comes back, whatever the box shows.
    store("XX", "FR", 1);
    steps = Script{};
    lookInto(seen);
    then([](HWND d) { clickControl(d, IDC_TOUJOURS_DEMANDER); });
    then([](HWND d) { clickControl(d, IDCANCEL); });
    CChoixConfigDlg again;
    always = -1;
    EXPECT_FALSE(again.Choisir(code, label, printCode, printLabel, always, TRUE));
    EXPECT_EQ(seen.displaySelection, 0);
    EXPECT_EQ(always, 1);
    EXPECT_EQ(stored("LocalizationConfig"), "XX");
    EXPECT_EQ(stored("AlwaysAskConfig"), "1");
}

// From the running program, a new display configuration that is not the active one shows
// the restart message in the program's language and in the chosen configuration's.
TEST_F(ConfigurationChoiceTest, TheRestartMessageInBothLanguages) {
    CConfiguration::InitConfigs("amc");
    const struct {
        const char* storedCode;
        const char* active;
        const char* chosen;
        BOOL fromRunning;
        const char* message;
    } cases[] = {
        {"FR", "FR", "English", TRUE,
         "Relancez le programme pour utiliser \xab English \xbb.\n\nRestart the program to use 'English'."},
        {"FR", "EN", "English", TRUE, nullptr},  // the active one: no message
        {"FR", "FR", "English", FALSE, nullptr},  // at start-up
        {"", "FR", "English", TRUE, nullptr},    // nothing stored
        {"EN", "EN", "English", TRUE, nullptr},  // the stored one
    };
    for (const auto& c : cases) {
        store(c.storedCode, "FR", 0);
        ASSERT_TRUE(CConfiguration::LoadConfig(c.active));
        boxes().clear();
        steps = Script{};
        const char* chosen = c.chosen;
        then([chosen](HWND d) { clickItem(d, IDC_CONFIGS_ECRAN, chosen); });
        then([](HWND d) { clickItem(d, IDC_CONFIGS_IMPRESSION, "Francais"); });
        then([](HWND d) { clickControl(d, IDOK); });
        CChoixConfigDlg dialog;
        CString code, label, printCode, printLabel;
        LONG always = 0;
        EXPECT_EQ(dialog.Choisir(code, label, printCode, printLabel, always, c.fromRunning),
                  std::string(c.storedCode) != "EN")
            << c.storedCode << " " << c.active;
        if (!c.message) {
            EXPECT_TRUE(boxes().empty()) << c.storedCode << " " << c.active << " " << c.fromRunning;
            continue;
        }
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].first, c.message);
        EXPECT_EQ(boxes()[0].second, UINT(MB_OK | MB_ICONINFORMATION));
        CString current;
        CConfiguration::GetCodeConfig(current);
        EXPECT_STREQ(current, "EN") << "the new codes are the current ones";
        EXPECT_EQ(CConfiguration::GetConfigActive(), CConfiguration::GetConfig("FR")) << "until the next start";
    }
}

// Start-up: the stored choice loads without the dialog; else the dialog until a choice
// loads; cancelled, the default configuration when there is one, else FALSE.
TEST_F(ConfigurationChoiceTest, TheStartUpLoadsTheStoredChoiceElseAsks) {
    CConfiguration::InitConfigs("amc");
    store("FR", "EN", 0);
    EXPECT_TRUE(CConfiguration::ChoisirConfigs(nullptr));
    EXPECT_EQ(steps.dialogs, 0);
    EXPECT_EQ(CConfiguration::GetConfigActive(), CConfiguration::GetConfig("FR"));

    // A first start: nothing stored, configurations present; cancelled gives FALSE.
    store("", "", 0);
    then([](HWND d) { clickControl(d, IDCANCEL); });
    EXPECT_FALSE(CConfiguration::ChoisirConfigs(nullptr));
    EXPECT_EQ(steps.dialogs, 1);

    // Chosen: loaded and stored.
    steps = Script{};
    then([](HWND d) { clickItem(d, IDC_CONFIGS_ECRAN, "English"); });
    then([](HWND d) { clickItem(d, IDC_CONFIGS_IMPRESSION, "English"); });
    then([](HWND d) { clickControl(d, IDOK); });
    EXPECT_TRUE(CConfiguration::ChoisirConfigs(nullptr));
    EXPECT_EQ(CConfiguration::GetConfigActive(), CConfiguration::GetConfig("EN"));
    EXPECT_EQ(stored("LocalizationConfig"), "EN");
    EXPECT_EQ(stored("LocalizationConfigImpression"), "EN");

    // No configuration file left: the stored codes name nothing, the dialog lists the
    // default configuration, and cancelling it loads that default.
    fs::remove_all(folder);
    CConfiguration::InitConfigs("amc");
    ASSERT_NE(configuration::DefaultConfiguration(), nullptr);
    steps = Script{};
    Seen seen;
    lookInto(seen);
    then([](HWND d) { clickControl(d, IDCANCEL); });
    EXPECT_TRUE(CConfiguration::ChoisirConfigs(nullptr));
    EXPECT_EQ(seen.displayItems, std::vector<std::string>{app.m_pszProfileName});
    EXPECT_EQ(CConfiguration::GetConfigActive(), configuration::DefaultConfiguration());
}

TEST(ConfigurationChoice, SavingNeedsAnApplicationAndACode) {
    EXPECT_FALSE(CConfiguration::SaveChoixConfigs("EN", "FR", 1)) << "no application";
    CWinApp app("ConfigurationChoiceSave");
    EXPECT_FALSE(CConfiguration::SaveChoixConfigs(nullptr, "FR", 1));
}

// Restart messages come from configuration files: only "%s" (once) and "%%" are read.
TEST(ConfigurationChoice, MessagesAreFormattedWithoutTheFormattingEngine) {
    const struct {
        const char* format;
        const char* expected;
    } cases[] = {
        {"Use '%s'.", "Use 'FR'."},   {"%s and %s", "FR and %s"}, {"%d%n %s", "%d%n FR"},
        {"100%% of %s", "100% of FR"}, {"ends with %", "ends with %"}, {"", ""},
        {"%%s", "%s"},
    };
    for (const auto& c : cases) EXPECT_STREQ(configuration::FormaterMessage(c.format, "FR"), c.expected) << c.format;
}

}  // namespace
