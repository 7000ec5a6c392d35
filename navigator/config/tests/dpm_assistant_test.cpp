// The motor-starter assistant over the recording choice guide and the scripted script
// engine: the host-function tables, the start (models, remembered choices, rectangles), each
// model constraining the other, OK with and without step dialogs, Cancel, and the run loop's
// groups with the validation dialog answering through a fake.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "cnavi/config/dpm_assist_dialog.h"
#include "cnavi/config/dpm_host_functions.h"
#include "cnavi/config/dpm_product_dialog.h"
#include "cnavi/config/dpm_runner.h"
#include "cnavi/config/dpm_step_dialog.h"
#include "cnavi/configur.h"
#include "cnavi/list_result.h"
#include "cnavi/navigator_parts.h"
#include "cnavi/result.h"
#include "dialog_driver.h"
#include "fake_validation.h"
#include "gdc_recorder.h"
#include "nav_test_folder.h"
#include "navdata/std_scramble.h"
#include "navres_dpm_ids.h"
#include "qryset/qryset.h"
#include "scx_double.h"

using namespace cnavi;
using Step = DialogDriver::Step;

namespace {

constexpr DWORD kMotor = 31, kStarter = 32, kFirstStep = 40;

const Step ok = DialogDriver::press(IDOK);
const Step cancel = DialogDriver::press(IDCANCEL);

// The calls of the recording whose name starts with `name`, joined by " ".
std::string callsOf(const gdcrec::Recording& recording, const char* name) { return recording.only({name}); }

// The motor: voltage, power, power in horsepower, rating. The starter: its type, then the
// maximum rating and the voltage and power bounds (with a decimal comma and "-").
gdcrec::Shape motorStarterShape()
{
    gdcrec::Shape shape;
    shape.sessionsByName = {{"MOT", kMotor}, {"DEP", kStarter}};
    for (DWORD n = 1; n < 200; ++n) shape.sessionsByName["ASS" + std::to_string(n)] = kFirstStep + n;
    shape.caractLists[kMotor] = {{10, "Tension"}, {11, "Puissance"}, {12, "Puissance ch"}, {13, "Calibre"}};
    shape.caractLists[kStarter] = {{20, "Type"}, {21, "Calibre max"}, {22, "Umin"}, {23, "Umax"}, {24, "Pmin"}, {25, "Pmax"}};
    shape.caractValues = {
        {10, {{1, "230"}, {2, "400"}}},
        {11, {{1, "1,5"}, {2, "2,2"}, {3, "4"}}},
        {12, {{1, "2"}, {2, "3"}}},
        {13, {{1, "3,5"}, {2, "5"}, {3, "9"}}},
        {20, {{1, "Direct"}, {2, "Inverseur"}}},
        {21, {{1, "6"}, {2, "12"}}},
        {22, {{1, "220"}, {2, "380"}, {3, "-"}}},
        {23, {{1, "240"}, {2, "415"}, {3, "-"}}},
        {24, {{1, "-"}}},
        {25, {{1, "-"}}},
    };
    shape.currentValues[kMotor] = {{10, 2}, {11, 2}, {12, 0}, {13, 2}};
    shape.currentValues[kStarter] = {{20, 1}, {21, 0}, {22, 0}, {23, 0}, {24, 0}, {25, 0}};
    return shape;
}

scxdouble::Run model(const char* code, std::vector<std::pair<std::string, std::string>> properties = {})
{
    scxdouble::Run run;
    run.model = code;
    run.modelNumber = 300;
    run.properties = std::move(properties);
    return run;
}

scxdouble::Run theEnd()
{
    scxdouble::Run run;
    run.end = true;
    return run;
}

class MotorStarter : public NavFolderTest {
protected:
    void SetUp() override
    {
        ASSERT_NE(resources.handle(), nullptr);
        char windows[4096] = {};
        ::GetWindowsDirectory(windows, sizeof windows);
        settingsFile = std::string(windows) + "/CNAVIDPM.INI";
        write(settingsFile, "[PARAM]\nTASK=NAVTEST\n");
        settings.SetIniFile("CNAVIDPM.INI");
        std::filesystem::create_directory(at("TABLE"));
        std::filesystem::create_directory(at("HERIT"));
        std::filesystem::create_directory(at("SCHEMA"));
        table("TABASSO.SDC", "TYPE\tTABLE\tSCHEMA\n"
                             "Direct\tSELECT.SDC\tdirect.wmf\n");
        table("SELECT.SDC", "TYPE\tQUANTITE\tREF_CONTACTEUR\tREF_DISJONCTEUR\tRES_ICC\n"
                            "Direct\t2\tLC1D09\t-\t50\n"
                            "Direct\t1\tLC1D12\t-\t36\n");
        ValidationAnswers().clear();
        ValidationTitles().clear();
        DPMSetSerieD(0);
        DPMSetClasse20(0);
    }
    void TearDown() override { RegisteredParts().runValidationDialog = nullptr; }

    void table(const std::string& name, const std::string& plain)
    {
        std::string scrambled;
        ASSERT_TRUE(StdScrambleTable(plain, scrambled));
        write(at("TABLE/" + name), scrambled);
    }
    std::string script() const { return at("DPM.SCX"); }

    // Runs an assistant dialog with the steps; its end code.
    template <typename Dialog = CDPMAssistDialog>
    int run(std::deque<Step> steps, std::unique_ptr<Dialog>& dialog)
    {
        dialog = std::make_unique<Dialog>(nullptr, &settings);
        dialog->SetScriptPath(script().c_str());
        DialogDriver driver(std::move(steps));
        const int end = int(dialog->DoModal());
        EXPECT_EQ(driver.remaining(), 0u);
        EXPECT_EQ(driver.overrun(), 0);
        return end;
    }

    NavigatorResources resources;
    CConfigur settings;
    std::string settingsFile;
};

std::string joined(const CStringArray& list)
{
    std::string text;
    for (int i = 0; i < list.GetSize(); ++i) text += (i == 0 ? "" : "|") + std::string(LPCSTR(list[i]));
    return text;
}

} // namespace

TEST(DPMHostTables, EntriesInOrderWithTheirReturnTypesAndAnEmptyEnd)
{
    struct Expected {
        const HostFunctionTable* table;
        std::vector<std::pair<BYTE, std::string>> entries;
    };
    const Expected tables[] = {
        {DPMAssistHostTable(),
         {{3, "#DEPARTMGetCalibreAssist"}, {3, "#DEPARTMGetPuissanceAssist"}, {0, "#DEPARTMRemoveRules"},
          {5, "#DEPARTMSerieD"}, {5, "#DEPARTMSetClasse20"}, {3, "#DEPARTMGetTensionAssist"}}},
        {DPMProductHostTable(),
         {{3, "#DEPARTMGetCalibreProduit"}, {0, "#DEPARTMRemoveRules"}, {5, "#DEPARTMSerieD"},
          {5, "#DEPARTMSetClasse20"}, {3, "#DEPARTMGetTensionProduit"}, {3, "#DEPARTMGetPuissanceProduit"}}},
    };
    for (const Expected& e : tables) {
        for (size_t i = 0; i < e.entries.size(); ++i) {
            const HostFunctionTable& entry = e.table[i];
            EXPECT_EQ(entry.returnType, e.entries[i].first) << e.entries[i].second;
            EXPECT_EQ(std::string(entry.name, strnlen(entry.name, sizeof entry.name)), e.entries[i].second);
            // The name is zero-padded to its 40 bytes.
            for (size_t b = e.entries[i].second.size(); b < sizeof entry.name; ++b) EXPECT_EQ(entry.name[b], '\0');
            // A copy: the packed entry's address field is not aligned for a reference.
            const ScxHostFunction function = entry.function;
            EXPECT_NE(function, nullptr);
        }
        const auto* end = reinterpret_cast<const unsigned char*>(&e.table[e.entries.size()]);
        for (size_t b = 0; b < sizeof(HostFunctionTable); ++b) EXPECT_EQ(end[b], 0) << "end entry byte " << b;
    }
    // The shared functions are the same in both tables.
    const ScxHostFunction assistShared[] = {DPMAssistHostTable()[2].function, DPMAssistHostTable()[3].function};
    const ScxHostFunction productShared[] = {DPMProductHostTable()[1].function, DPMProductHostTable()[2].function};
    EXPECT_EQ(assistShared[0], productShared[0]);
    EXPECT_EQ(assistShared[1], productShared[1]);
}

TEST(DPMHostTables, GettersTakeOneArgumentAndSettersTwo)
{
    const HostFunctionTable* table = DPMAssistHostTable();
    DWORD unused = 0;
    WORD flag = 1;
    void* one[] = {&unused};
    void* two[] = {&unused, &flag};
    DPMSharedValues().assistRating = 32.0;
    EXPECT_EQ(*static_cast<double*>(table[0].function(1, one)), 32.0);
    DPMSharedValues().assistRating = 40.0;
    EXPECT_EQ(*static_cast<double*>(table[0].function(2, two)), 32.0) << "another count keeps the last answer";
    EXPECT_EQ(*static_cast<double*>(table[0].function(1, one)), 40.0);
    DPMSetSerieD(0);
    EXPECT_EQ(*static_cast<WORD*>(table[3].function(1, one)), 0);
    EXPECT_EQ(DPMGetSerieD(), 0) << "a setter with one argument does nothing";
    EXPECT_EQ(*static_cast<WORD*>(table[3].function(2, two)), 0);
    EXPECT_EQ(DPMGetSerieD(), 1);
    flag = 7;
    table[4].function(2, two);
    EXPECT_EQ(DPMGetClasse20(), 7);
    DPMSharedValues().productPower = 5.5;
    EXPECT_EQ(*static_cast<double*>(DPMProductHostTable()[5].function(1, one)), 5.5);
    DPMSetSerieD(0);
    DPMSetClasse20(0);
}

TEST(DPMHostTables, RemoveRulesOnlyOnRequestsTheScriptOrTheAssistantHolds)
{
    Requete* own = nullptr;
    Requete* stranger = nullptr;
    QREQ_InitRequete(&own);
    QREQ_InitRequete(&stranger);
    const BYTE value = 2;
    for (Requete* r : {own, stranger}) QREQ_SetValCaract(r, 10, &value, 1, 9);
    auto ruleCount = [](Requete* r) {
        ReglesGroup* rules = nullptr;
        return QREQ_GetAllRules(r, &rules) && rules != nullptr ? int(rules->nbRegles) : 0;
    };
    ASSERT_EQ(ruleCount(own), 1);
    const ScxHostFunction removeRules = DPMAssistHostTable()[2].function;
    {
        scxdouble::Script script({});  // a script that holds no request
        DPMRunningScript running;
        running.engine = 41;
        running.script = 42;
        running.ownRequests[0] = &own;
        DPMSetRunningScript(&running);
        void* strangerArgument[] = {stranger};
        removeRules(1, strangerArgument);
        EXPECT_EQ(ruleCount(stranger), 1) << "a request nobody holds keeps its rules";
        void* ownArgument[] = {own};
        removeRules(2, ownArgument);
        EXPECT_EQ(ruleCount(own), 1) << "two arguments do nothing";
        removeRules(1, ownArgument);
        EXPECT_EQ(ruleCount(own), 0);
        DPMSetRunningScript(nullptr);
    }
    QREQ_FreeRequete(&own);
    QREQ_FreeRequete(&stranger);
}

TEST_F(MotorStarter, StartOpensBothModelsInTheirRectanglesAndCancelTellsTheScript)
{
    write(settingsFile, "[PARAM]\nTASK=NAVTEST\n[ASSISTANT]\n10=2\n11=0\n20=1\n");
    gdcrec::Recording recording(motorStarterShape());
    scxdouble::Script engine({{model("MOTEUR", {{"TABASSO", "OTHER.SDC"}}), model("DEPART")}});
    std::unique_ptr<CDPMAssistDialog> dialog;
    EXPECT_EQ(run({[&](HWND window) {
                       // The rating of the motor's current value 2 ("5") is shown.
                       char rating[32] = {};
                       ::GetDlgItemText(window, IDC_DPM_RATING, rating, sizeof rating);
                       EXPECT_STREQ(rating, "5");
                       EXPECT_EQ(ClientRectOf(window, IDOK), CRect(135, 255, 210, 278) - CPoint(0, 0));
                       cancel(window);
                   }},
                  dialog),
              IDCANCEL);
    EXPECT_EQ(std::string(dialog->GetAssocTable()), "OTHER.SDC");
    // Remembered values apply once each, and only those that are not 0 (once (id, 0) followed
    // each and cleared it); then each synchronisation applies the other model's values.
    EXPECT_EQ(callsOf(recording, "AddChoix"), "AddChoix(10,2) AddChoix(20,1) AddChoix(20,1) AddChoix(10,2)");
    EXPECT_EQ(recording.only({"BeginConsult"}), "BeginConsult(||MOT) BeginConsult(||DEP)");
    // Each quadruple read as left, top, right, bottom when that fits the dialog, else as x,
    // y, width, height: (192, 17, 150, 100) and (7, 137, 150, 100) are of the second kind.
    EXPECT_EQ(callsOf(recording, "CreateCaractInRect"),
              "CreateCaractInRect(7,17,150,100,0,0,1005,2) CreateCaractInRect(192,17,342,117,1,1,1005,2) "
              "CreateCaractInRect(192,17,342,117,2,2,1005,2) CreateCaractInRect(7,137,157,237,0,3,1005,2)");
    EXPECT_EQ(dialog->GetMotorValues(), (std::vector<WORD>{2, 0, 0, 0}));
    EXPECT_EQ(dialog->GetStarterValues(), (std::vector<WORD>{1, 0, 0, 0, 0, 0}));
    dialog.reset();
    EXPECT_EQ(engine.joined(), "DllIn ScriptInit(" + script() +
                                   ") ScriptExec(1:MOTEUR) ScriptExec(1:DEPART) ScriptExec(0) ScriptDel DllOut");
}

TEST_F(MotorStarter, EachModelRulesOutWhatDoesNotFitTheOther)
{
    write(settingsFile, "[PARAM]\nTASK=NAVTEST\n[ASSISTANT]\n10=2\n20=1\n");
    gdcrec::Recording recording(motorStarterShape());
    scxdouble::Script engine({{model("MOTEUR"), model("DEPART")}});
    std::unique_ptr<CDPMAssistDialog> dialog;
    EXPECT_EQ(run({cancel}, dialog), IDCANCEL);
    const std::string rules = callsOf(recording, "AddRules");
    // Motor at 400 V: the starters whose high voltage bound is 240 V go.
    EXPECT_NE(rules.find("AddRules(23:1/1/9)"), std::string::npos) << rules;
    // The starter's voltage bounds (220 to 415, "-" skipped) hold both motor voltages.
    EXPECT_EQ(rules.find("10:1/1/9"), std::string::npos) << rules;
    // Power bounds that list only "-" rule out no power (once bounds of 100000 and 0 did).
    EXPECT_EQ(rules.find("11:1/1/9"), std::string::npos) << rules;
}

TEST_F(MotorStarter, OkWithAScriptThatEndsSelectsTheRowAndDescribesTheGroup)
{
    write(settingsFile, "[PARAM]\nTASK=NAVTEST\n[ASSISTANT]\n10=2\n11=2\n");
    gdcrec::Recording recording(motorStarterShape());
    scxdouble::Script engine({{model("MOTEUR"), model("DEPART"), theEnd()}});
    std::unique_ptr<CDPMAssistDialog> dialog;
    EXPECT_EQ(run({ok}, dialog), IDOK);
    EXPECT_EQ(engine.joined(), "DllIn ScriptInit(" + script() +
                                   ") ScriptExec(1:MOTEUR) ScriptExec(1:DEPART) ScriptExec(1:end)");
    // The pairs of both models, the short-circuit current fifth.
    EXPECT_EQ(joined(dialog->GetCaractTexts()), "Tension|Puissance|Calibre|Type|Courant de court-circuit (kA)");
    EXPECT_EQ(joined(dialog->GetValueTexts()), "400|2,2|5|Direct|50");
    EXPECT_EQ(joined(dialog->GetPrefixes()), "LC1D09");
    EXPECT_EQ(std::string(dialog->GetSchemaPath()), at("SCHEMA\\direct.wmf"));
    EXPECT_DOUBLE_EQ(DPMSharedValues().assistRating, 5.0);
    EXPECT_DOUBLE_EQ(DPMSharedValues().assistVoltage, 400.0);
    EXPECT_DOUBLE_EQ(DPMSharedValues().assistPower, 2.2);
    CStringArray labels;
    CObArray results;
    dialog->GetResults(labels, results);
    EXPECT_EQ(results.GetSize(), 1);  // the "-" breaker is a place without product
    for (int i = 0; i < results.GetSize(); ++i) delete static_cast<CResult*>(results[i]);
    // The answers are remembered for the next run.
    EXPECT_EQ(::GetPrivateProfileInt("ASSISTANT", "11", 0, "CNAVIDPM.INI"), 2);
    EXPECT_EQ(recording.only({"EndConsult"}), "EndConsult(31) EndConsult(32)");
}

namespace {

// Every step model has one characteristic, "Option", answered "Oui".
gdcrec::Shape withStepModels(gdcrec::Shape shape)
{
    for (DWORD n = 1; n < 200; ++n) {
        shape.caractLists[kFirstStep + n] = {{30, "Option"}};
        shape.currentValues[kFirstStep + n] = {{30, 1}};
    }
    shape.caractValues[30] = {{1, "Oui"}};
    return shape;
}

} // namespace

TEST_F(MotorStarter, StepChainThreeDeepWithTheThirdCancelledOnce)
{
    write(settingsFile, "[PARAM]\nTASK=NAVTEST\n[ASSISTANT]\n10=2\n11=2\n");
    gdcrec::Recording recording(withStepModels(motorStarterShape()));
    scxdouble::Run third = model("S3", {{"CAR_DECLAS", " 30 = 1 "}});
    third.caracts = {{30, "Oui"}};
    scxdouble::Script engine({{model("MOTEUR"), model("DEPART"), model("S1"), model("S2"), third, third, theEnd()}});
    const WORD first = WORD(CDPMStepDialog::SessionCounter() + 1);
    std::unique_ptr<CDPMAssistDialog> dialog;
    EXPECT_EQ(run({ok, ok, ok, cancel, ok, ok}, dialog), IDOK);
    EXPECT_EQ(engine.joined(), "DllIn ScriptInit(" + script() +
                                   ") ScriptExec(1:MOTEUR) ScriptExec(1:DEPART) ScriptExec(1:S1) ScriptExec(1:S2) "
                                   "ScriptExec(1:S3) ScriptExec(0) ScriptExec(1:S3) ScriptExec(1:end)");
    // Consecutive step sessions are "ASS" and the library's counter.
    std::string names;
    for (WORD n = first; n < first + 4; ++n) names += (n == first ? "" : " ") + ("BeginConsult(||ASS" + std::to_string(n) + ")");
    EXPECT_EQ(recording.only({"BeginConsult(||ASS"}), names);
    // The second step took its pair back when the third was cancelled and added it again.
    EXPECT_EQ(joined(dialog->GetCaractTexts()),
              "Tension|Puissance|Calibre|Type|Courant de court-circuit (kA)|Option|Option|Option");
    // "CAR_DECLAS" names the third step's chosen value: the second matching row is taken.
    EXPECT_EQ(joined(dialog->GetPrefixes()), "LC1D12");
    CStringArray labels;
    CObArray results;
    dialog->GetResults(labels, results);
    for (int i = 0; i < results.GetSize(); ++i) delete static_cast<CResult*>(results[i]);
}

TEST_F(MotorStarter, CancelOnTheFirstStepReopensBothModels)
{
    write(settingsFile, "[PARAM]\nTASK=NAVTEST\n[ASSISTANT]\n10=2\n11=2\n");
    gdcrec::Recording recording(withStepModels(motorStarterShape()));
    scxdouble::Script engine({{model("MOTEUR"), model("DEPART"), model("S1"), model("S1"), theEnd()}});
    std::unique_ptr<CDPMAssistDialog> dialog;
    EXPECT_EQ(run({ok, cancel, ok, ok}, dialog), IDOK);
    // Both models open again after the step was cancelled, and the pairs are collected afresh.
    EXPECT_EQ(recording.only({"InitModelHwnd(31", "InitModelHwnd(32"}),
              "InitModelHwnd(31,1) InitModelHwnd(32,1) InitModelHwnd(31,1) InitModelHwnd(32,1)");
    EXPECT_EQ(joined(dialog->GetCaractTexts()), "Tension|Puissance|Calibre|Type|Courant de court-circuit (kA)|Option");
    CStringArray labels;
    CObArray results;
    dialog->GetResults(labels, results);
    for (int i = 0; i < results.GetSize(); ++i) delete static_cast<CResult*>(results[i]);
}

TEST_F(MotorStarter, RunLoopNumbersTheGroupAndAddsItWhenValidated)
{
    RegisteredParts().runValidationDialog = FakeValidation;
    struct Case {
        const char* caption;
        DWORD configureMode;
        std::vector<INT_PTR> validation;
        std::deque<Step> steps;
        int scriptPasses;
        int answer;
        int added;
    };
    const Case cases[] = {
        {"configure mode, validated", 1, {IDOK}, {ok}, 1, 1, 1},
        {"configure mode, validation cancelled", 1, {IDCANCEL}, {ok}, 1, 0, 0},
        {"consultation: a group, then the assistant cancelled", 0, {IDOK}, {ok, cancel}, 2, 1, 1},
    };
    for (const Case& c : cases) {
        write(settingsFile, "[PARAM]\nTASK=NAVTEST\n[ASSISTANT]\n10=2\n11=2\n");
        settings.SetConfigureMode(c.configureMode);
        ValidationAnswers() = c.validation;
        ValidationTitles().clear();
        CListResult list;
        for (short group : {1, 3}) {
            auto* taken = new CResultReference(1, "XB4", "ASI");
            taken->SetGroup(group);
            list.Add(taken);
        }
        std::vector<scxdouble::Run> runs;
        for (int pass = 0; pass < c.scriptPasses; ++pass)
            for (const scxdouble::Run& r : {model("MOTEUR"), model("DEPART"), theEnd()}) runs.push_back(r);
        gdcrec::Recording recording(motorStarterShape());
        scxdouble::Script engine({runs});
        DialogDriver driver(c.steps);
        EXPECT_EQ(RunDPMAssistant(nullptr, script().c_str(), list, settings), c.answer) << c.caption;
        EXPECT_EQ(list.GetCount(), 2 + c.added) << c.caption;
        EXPECT_EQ(list.GetResultDataCount(), c.added) << c.caption;
        if (c.added) {
            // Groups 1 and 3 are taken: the new group is 2.
            EXPECT_EQ(list.GetAt(2)->GetGroup(), 2) << c.caption;
            EXPECT_NE(settings.GetGroupData(2), nullptr) << c.caption;
            EXPECT_EQ(ValidationTitles().front(), at("SCHEMA\\direct.wmf")) << c.caption;
        }
        settings.FreeGroupData();
    }
}

TEST_F(MotorStarter, TheCoreReachesTheAssistantThroughItsFactory)
{
    RegisteredParts().runValidationDialog = FakeValidation;
    ValidationAnswers() = {IDOK};
    settings.SetConfigureMode(1);
    write(settingsFile, "[PARAM]\nTASK=NAVTEST\n[ASSISTANT]\n10=2\n11=2\n");
    gdcrec::Recording recording(motorStarterShape());
    scxdouble::Script engine({{model("MOTEUR"), model("DEPART"), theEnd()}});
    DialogDriver driver({ok});
    CListResult list;
    EXPECT_EQ(cnavi::RunDPMAssistant(nullptr, "NAVTEST", script().c_str(), list, nullptr, settings), 1);
    EXPECT_EQ(list.GetCount(), 1);
    settings.FreeGroupData();
}

TEST_F(MotorStarter, ProductFormLaysOutItsPicturesAndEnablesThemAfterTheMotorsAnswers)
{
    write(settingsFile, "[PARAM]\nTASK=NAVTEST\n");
    gdcrec::Recording recording(motorStarterShape());
    scxdouble::Script engine({{model("MOTEUR"), model("DEPART")}});
    std::unique_ptr<CDPMProductDialog> dialog;
    EXPECT_EQ(run<CDPMProductDialog>({[&](HWND window) {
                                          EXPECT_EQ(ClientRectOf(window, IDOK).right, 269);
                                          EXPECT_EQ(ClientRectOf(window, IDCANCEL).left, 289);
                                          EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(window, IDC_DPM_PRODUCT_SPARE)));
                                          cancel(window);
                                      }},
                                     dialog),
              IDCANCEL);
    EXPECT_EQ(engine.table(), DPMProductHostTable());
    // (192, 22, 150, 80) and (7, 292, 597, 110) only make sense as x, y, width, height.
    EXPECT_EQ(recording.only({"CreateCaractInRect", "CreateCaractGraph"}),
              "CreateCaractInRect(7,22,150,80,0,0,1005,2) CreateCaractInRect(192,22,342,102,1,1,1005,2) "
              "CreateCaractInRect(192,22,342,102,2,2,1005,2) CreateCaractGraph(7,127,597,257,3) "
              "CreateCaractInRect(7,292,604,402,0,1,1005,2) CreateCaractGraph(377,262,597,382,2) "
              "CreateCaractGraph(7,387,597,522,4)");
    EXPECT_EQ(recording.only({"EnableCaractGraph"}), "EnableCaractGraph(32:0,1) EnableCaractGraph(32:1,1)");
}

TEST_F(MotorStarter, CaptureOfTheAssistant)
{
    write(settingsFile, "[PARAM]\nTASK=NAVTEST\n[ASSISTANT]\n10=2\n11=2\n");
    gdcrec::Recording recording(motorStarterShape());
    scxdouble::Script engine({{model("MOTEUR"), model("DEPART")}});
    const std::string capture = ::testing::TempDir() + "cnavi_dpm_assistant_146.png";
    std::unique_ptr<CDPMAssistDialog> dialog;
    EXPECT_EQ(run({[&](HWND window) {
                       EXPECT_TRUE(win32CaptureWindow(window, capture.c_str()));
                       cancel(window);
                   }},
                  dialog),
              IDCANCEL);
    EXPECT_GT(std::filesystem::file_size(capture), 100u);
}

namespace {

// The sample script, compiled at build, copied beside the fixture's tables.
class MotorStarterScript : public MotorStarter {
protected:
    void SetUp() override
    {
        MotorStarter::SetUp();
        std::filesystem::copy_file(std::string(CNAVI_SAMPLE_SCRIPTS) + "/dpmasi.scb", script(),
                                   std::filesystem::copy_options::overwrite_existing);
        table("SELECT.SDC", "TYPE\tREF_CONTACTEUR\tREF_RELAIS THERMIQUE\tRES_ICC\n"
                            "Direct\tLC1D09\tLRD07\t50\n");
        table("SERIED.SDC", "TYPE\tREF_CONTACTEUR\n"
                            "Direct\tLC1D09D\n");
        table("CLASSE20.SDC", "REF_RELAIS THERMIQUE\tCLASSE20\n"
                              "LRD07\tLR2D07\n");
    }
};

} // namespace

TEST_F(MotorStarterScript, TheSampleScriptReadsTheAssistantsValuesAndSetsTheFlags)
{
    struct Case {
        const char* rating;
        const char* power;
        WORD serieD, classe20;
        const char* prefixes;
    };
    const Case cases[] = {
        {"5", "2,2", 0, 0, "LC1D09|LRD07"},
        // 32 A is above 25 A (series D); 7.5 kW at 400 V takes a class-20 relay.
        {"32", "7,5", 1, 1, "LC1D09D|LR2D07"},
    };
    for (const Case& c : cases) {
        write(settingsFile, "[PARAM]\nTASK=NAVTEST\n[ASSISTANT]\n10=2\n11=2\n");
        gdcrec::Shape shape = withStepModels(motorStarterShape());
        shape.caractValues[13] = {{2, c.rating}};
        shape.caractValues[11] = {{2, c.power}};
        gdcrec::Recording recording(shape);
        std::unique_ptr<CDPMAssistDialog> dialog;
        EXPECT_EQ(run({ok, ok}, dialog), IDOK) << c.rating;
        EXPECT_EQ(DPMGetSerieD(), c.serieD) << c.rating;
        EXPECT_EQ(DPMGetClasse20(), c.classe20) << c.rating;
        EXPECT_EQ(joined(dialog->GetPrefixes()), c.prefixes) << c.rating;
        CStringArray labels;
        CObArray results;
        dialog->GetResults(labels, results);
        for (int i = 0; i < results.GetSize(); ++i) delete static_cast<CResult*>(results[i]);
    }
}

TEST_F(MotorStarterScript, CancelOnTheStepGoesBackToTheTwoModelsAndOkAsksItAgain)
{
    write(settingsFile, "[PARAM]\nTASK=NAVTEST\n[ASSISTANT]\n10=2\n11=2\n");
    gdcrec::Recording recording(withStepModels(motorStarterShape()));
    std::unique_ptr<CDPMAssistDialog> dialog;
    const WORD first = WORD(CDPMStepDialog::SessionCounter() + 1);
    EXPECT_EQ(run({ok, cancel, ok, ok}, dialog), IDOK);
    EXPECT_EQ(recording.only({"BeginConsult(||ASS"}), "BeginConsult(||ASS" + std::to_string(first) +
                                                          ") BeginConsult(||ASS" + std::to_string(first + 1) + ")");
    EXPECT_EQ(joined(dialog->GetPrefixes()), "LC1D09|LRD07");
    CStringArray labels;
    CObArray results;
    dialog->GetResults(labels, results);
    for (int i = 0; i < results.GetSize(); ++i) delete static_cast<CResult*>(results[i]);
}

TEST_F(MotorStarter, ProductFormHandsItsRatingToTheScript)
{
    write(settingsFile, "[PARAM]\nTASK=NAVTEST\n[ASSISTANT]\n10=2\n11=2\n");
    gdcrec::Shape shape = motorStarterShape();
    shape.caractValues[13] = {{2, "32"}};
    gdcrec::Recording recording(shape);
    double seen = -1;
    scxdouble::Run end = theEnd();
    end.during = [&](const HostFunctionTable* table) {
        DWORD unused = 0;
        void* arguments[] = {&unused};
        seen = *static_cast<double*>(table[0].function(1, arguments));
    };
    scxdouble::Script engine({{model("MOTEUR"), model("DEPART"), end}});
    std::unique_ptr<CDPMProductDialog> dialog;
    EXPECT_EQ(run<CDPMProductDialog>({ok}, dialog), IDOK);
    // "#DEPARTMGetCalibreProduit" answers the rating read from control 1068 at OK.
    EXPECT_DOUBLE_EQ(seen, 32.0);
    CStringArray labels;
    CObArray results;
    dialog->GetResults(labels, results);
    for (int i = 0; i < results.GetSize(); ++i) delete static_cast<CResult*>(results[i]);
}

namespace {

// The sample folder as the build writes it beside the compiled script, copied into the
// test's own folder (opening a table writes its index beside it).
class MotorStarterSample : public MotorStarter {
protected:
    void SetUp() override
    {
        MotorStarter::SetUp();
        const std::filesystem::path built = CNAVI_SAMPLE_SCRIPTS;
        std::filesystem::copy(built / "dpmasi.scb", script(), std::filesystem::copy_options::overwrite_existing);
        for (const char* folder : {"TABLE", "HERIT", "SCHEMA"})
            std::filesystem::copy(built / folder, at(folder),
                                  std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
};

} // namespace

TEST(MotorStarterSampleFolder, EachScrambledTableIsTheTwinOfItsText)
{
    for (const char* table : {"TABASSO", "DIRECT", "INVERSEUR", "SERIED", "CLASSE20"}) {
        const std::string base = std::string(CNAVI_DPM_SAMPLE) + "/TABLE/" + table;
        std::ifstream plainFile(base + ".txt", std::ios::binary), twinFile(base + ".SDC", std::ios::binary);
        const std::string plain((std::istreambuf_iterator<char>(plainFile)), {});
        const std::string twin((std::istreambuf_iterator<char>(twinFile)), {});
        std::string scrambled;
        ASSERT_TRUE(StdScrambleTable(plain, scrambled)) << table;
        EXPECT_EQ(twin, scrambled) << table << ".SDC is not sdc_scramble's output of " << table << ".txt";
    }
}

TEST_F(MotorStarterSample, TheSampleFolderTurnsTheAnswersIntoTheStartersReferences)
{
    write(settingsFile, "[PARAM]\nTASK=NAVTEST\n[ASSISTANT]\n10=2\n11=2\n20=1\n");
    gdcrec::Shape shape = motorStarterShape();
    shape.resultsFillRequests = true;
    for (DWORD n = 1; n < 200; ++n) {
        shape.caractLists[kFirstStep + n] = {{310, "Circuit de commande"}, {311, "Temperature ambiante"}};
        shape.currentValues[kFirstStep + n] = {{310, 2}, {311, 2}};
    }
    shape.caractValues[310] = {{1, "24V DC"}, {2, "230V AC"}};
    shape.caractValues[311] = {{1, "40 C"}, {2, "60 C"}};
    gdcrec::Recording recording(shape);
    std::unique_ptr<CDPMAssistDialog> dialog;
    EXPECT_EQ(run({ok, ok}, dialog), IDOK);
    // The motor's 400 V and 2.2 kW and the starter's type choose the rows of "DIRECT.SDC";
    // the further model's 60 C derates (the second row); its control circuit completes the
    // contactor ("refdef.txt"); "GV2NS", an entry point no base holds here, makes no result.
    EXPECT_EQ(joined(dialog->GetCaractTexts()),
              "Tension|Puissance|Calibre|Type|Courant de court-circuit (kA)|Circuit de commande|Temperature ambiante");
    EXPECT_EQ(joined(dialog->GetValueTexts()), "400|2,2|5|Direct|36|230V AC|60 C");
    EXPECT_EQ(joined(dialog->GetPrefixes()), "LC1D12|LRD08");
    EXPECT_EQ(std::string(dialog->GetSchemaPath()), at("SCHEMA\\direct.txt"));
    CStringArray labels;
    CObArray results;
    dialog->GetResults(labels, results);
    EXPECT_EQ(joined(labels), "LC1D12P7|LRD08*");
    for (int i = 0; i < results.GetSize(); ++i) delete static_cast<CResult*>(results[i]);
}
