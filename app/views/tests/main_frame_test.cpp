// The AS-i main frame: its names and their lookup order, the welcome dialog it shows, the
// file commands in the integrated mode, and the catalogue task list.
#include "views_fixture.h"

#include "views/asi_app.h"
#include "views/asi_main_frame.h"
#include "views/catalogue_task_list.h"
#include "views/welcome_dialog.h"

#include "bpres_welcome_ids.h"
#include "framework/main_frame.h"
#include "network/topology_functions.h"

#include "../../../ui/services/infoform/tests/dialog_runner.h"

#include <fstream>
#include <map>
#include <sstream>

namespace {

using infoformtest::DialogRunner;

class MainFrameTest : public viewstest::ViewsTest {};

TEST_F(MainFrameTest, TheSixNamesInTheirOrderWithTheGrammarsCounts) {
    const NameTable& table = views::AsiMainFrameNames();
    const char* order[] = {"AsiAcceuil",         "AsiSetMagTopoActive", "AsiExportCons",
                           "AsiSwitchModeMontage", "AsiSwitchModeConso", "AsiSwitchModeSysteme"};
    ASSERT_EQ(table.count, std::size(order));
    std::ifstream manifest(PROGRAM_MANIFEST);
    ASSERT_TRUE(manifest.good());
    std::map<std::string, int> declared;
    for (std::string line; std::getline(manifest, line);) {
        std::istringstream words(line);
        std::string name;
        int count = 0;
        words >> name >> count;
        declared[name] = count;
    }
    for (size_t i = 0; i < table.count; ++i) {
        EXPECT_STREQ(table.entries[i].name, order[i]);
        ASSERT_TRUE(declared.count(order[i])) << order[i];
        EXPECT_EQ(table.entries[i].argumentCount, declared[order[i]]) << order[i];
    }
}

TEST_F(MainFrameTest, NamesAreLookedUpInTheFramesOrder) {
    CAsiMainFrame frame;
    EXPECT_EQ(frame.GetFunctionByName("AsiAcceuil"), FindNamedFunction(views::AsiMainFrameNames(), "AsiAcceuil"));
    EXPECT_NE(frame.GetFunctionByName("AsiAcceuil"), nullptr);
    // The topology sheet's names, and through them the drawing documents'.
    for (const char* name : {"AsiFolCreate", "AsiTest", "SetAsiFolRectWork"}) {
        EXPECT_NE(frame.GetFunctionByName(name), nullptr) << name;
        EXPECT_EQ(frame.GetFunctionByName(name), GetAsiFolioFunctionByName(name)) << name;
    }
    // The framework main frame's own names and the monitor's.
    for (const char* name : {"ApminCouper", "CreerVariableInt", "__Initialise"}) {
        EXPECT_NE(frame.GetFunctionByName(name), nullptr) << name;
        EXPECT_EQ(frame.GetAction(name), frame.GetFunctionByName(name)) << name;
    }
    EXPECT_EQ(frame.GetFunctionByName("asiacceuil"), nullptr);
    EXPECT_EQ(frame.GetFunctionByName("_Inconnu"), nullptr);
    EXPECT_EQ(frame.GetFunctionByName(nullptr), nullptr);
}

TEST_F(MainFrameTest, EveryNameOfTheProgramsGrammarIsAnswered) {
    CAsiMainFrame frame;
    std::ifstream manifest(PROGRAM_MANIFEST);
    ASSERT_TRUE(manifest.good());
    int names = 0;
    for (std::string line; std::getline(manifest, line);) {
        std::istringstream words(line);
        std::string name;
        words >> name;
        if (name.empty()) continue;
        ++names;
        EXPECT_NE(frame.GetFunctionByName(name.c_str()), nullptr) << name;
    }
    EXPECT_EQ(names, 435); // every name the grammar declares, the AS-i exports and pages included
}

TEST_F(MainFrameTest, WelcomeDialogEndsWithTheCommandChosen) {
    struct Case {
        int button;
        INT_PTR code;
    } cases[] = {{IDC_ACCUEIL_NOUVEAU, ID_FILE_NEW}, {IDC_ACCUEIL_OUVRIR, ID_FILE_OPEN}, {IDC_ACCUEIL_ANNULER, IDCANCEL}};
    for (const Case& c : cases) {
        CAsiAccueil dialog;
        DialogRunner runner({[&](HWND d) { DialogRunner::click(d, c.button); }});
        EXPECT_EQ(dialog.DoModal(), c.code) << c.button;
        EXPECT_EQ(runner.remaining(), 0u);
    }
}

TEST_F(MainFrameTest, WelcomeDialogsChoiceAndSwitchesFollowTheButtons) {
    CAsiAccueil dialog;
    dialog.m_nChoix = 1;
    dialog.m_bConsole = 1;
    dialog.m_bDiagTool = 7;  // neither state: the box is left as it is
    UINT shown[5] = {};
    DialogRunner runner({[&](HWND d) {
                             shown[0] = ::IsDlgButtonChecked(d, IDC_ACCUEIL_CHOIX_0);
                             shown[1] = ::IsDlgButtonChecked(d, IDC_ACCUEIL_CHOIX_1);
                             shown[2] = ::IsDlgButtonChecked(d, IDC_ACCUEIL_CABLE);
                             shown[3] = ::IsDlgButtonChecked(d, IDC_ACCUEIL_CONSOLE);
                             shown[4] = ::IsDlgButtonChecked(d, IDC_ACCUEIL_DIAGTOOL);
                             std::filesystem::create_directories("test-output");
                             EXPECT_TRUE(win32CaptureWindow(d, "test-output/views_welcome.png"));
                             DialogRunner::click(d, IDC_ACCUEIL_CHOIX_0);
                         },
                         [](HWND d) { DialogRunner::click(d, IDC_ACCUEIL_CABLE); },
                         [](HWND d) { DialogRunner::click(d, IDC_ACCUEIL_CONSOLE); },
                         [](HWND d) { DialogRunner::click(d, IDC_ACCUEIL_NOUVEAU); }});
    EXPECT_EQ(dialog.DoModal(), ID_FILE_NEW);
    EXPECT_EQ(std::vector<UINT>(shown, shown + 5), (std::vector<UINT>{0, 1, 0, 1, 0}));
    EXPECT_EQ(dialog.m_nChoix, 0);
    EXPECT_EQ(dialog.m_bCable, 1);
    EXPECT_EQ(dialog.m_bConsole, 0);
    EXPECT_EQ(dialog.m_bDiagTool, 7);
}

TEST_F(MainFrameTest, TheWelcomeNameStoresTheEndCodeInTheGrammarsVariable) {
    CAsiMainFrame frame;
    auto welcome = reinterpret_cast<MonitorActionFn<1>>(frame.GetFunctionByName("AsiAcceuil"));
    ASSERT_NE(welcome, nullptr);
    LONG variable = -5;
    DialogRunner runner({[](HWND d) { DialogRunner::click(d, IDC_ACCUEIL_OUVRIR); }});
    ActionStatus* status = welcome(reinterpret_cast<MonitorCell>(&variable));
    EXPECT_EQ(status, GetActionStatus());
    EXPECT_EQ(status->result, 1);
    EXPECT_EQ(variable, LONG(ID_FILE_OPEN));
}

TEST_F(MainFrameTest, SwitchesWithoutAProjectWindowStillSucceed) {
    CAsiMainFrame frame;
    for (const char* name : {"AsiSwitchModeConso", "AsiSwitchModeSysteme", "AsiExportCons", "AsiSetMagTopoActive"}) {
        auto function = reinterpret_cast<MonitorActionFn<1>>(frame.GetFunctionByName(name));
        ASSERT_NE(function, nullptr) << name;
        EXPECT_EQ(function(0)->result, 1) << name;
    }
}

TEST_F(MainFrameTest, FileCommandsAreGreyedInTheIntegratedMode) {
    struct Integrated : CModeIntegre {
        BOOL IsIntegrated() override { return TRUE; }
    };
    struct Probe : CCmdUI {
        BOOL enabled = -1;
        void Enable(BOOL on) override { enabled = on; }
    };
    CAsiApp app;
    for (BOOL integrated : {FALSE, TRUE}) {
        delete app.m_pModeIntegre;
        app.m_pModeIntegre = integrated ? new Integrated : new CModeIntegre;
        CAsiMainFrame frame;
        for (UINT command : {UINT(ID_FILE_NEW), UINT(ID_FILE_OPEN)}) {
            Probe probe;
            probe.m_nID = command;
            frame.OnCmdMsg(command, CN_UPDATE_COMMAND_UI, &probe, nullptr);
            EXPECT_EQ(probe.enabled, !integrated) << command;
        }
    }
}

TEST_F(MainFrameTest, TheTaskListIsEmptyWithoutInstalledCatalogues) {
    CListeTachesCatalogue list;
    EXPECT_EQ(list.Remplir(), 1);
    POSITION position = reinterpret_cast<POSITION>(1);
    EXPECT_FALSE(list.GetStartPosition(position));
    EXPECT_EQ(position, nullptr);
    CString label;
    EXPECT_FALSE(list.Lookup("ASI", label));
}

}  // namespace
