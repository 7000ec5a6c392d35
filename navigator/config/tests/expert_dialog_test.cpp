// The expert assistant over the recording choice guide and the real script engine, with
// scripts compiled by the tests: its steps, history, Back, a calibration step, a template
// model step, the end, and its host functions.
#include <gtest/gtest.h>

#include <filesystem>

#include "cnavi/config/calibration_dialog.h"
#include "cnavi/config/expert_dialog.h"
#include "cnavi/config/gest_result.h"
#include "cnavi/registered_messages.h"
#include "dialog_driver.h"
#include "expert_script.h"
#include "gdc_recorder.h"
#include "message_boxes.h"
#include "navres_config_ids.h"
#include "navres_expert_ids.h"
#include "qryset/qryset.h"

using namespace cnavi;
using Step = DialogDriver::Step;

namespace {

constexpr DWORD kSession = 7;

// Two characteristic steps on a request of the script's own each, then the end; Back from
// the second shows the first again.
const char* const kTwoSteps = R"(
first:
req = newrequest()
setmodel(req, "ASI", "SEN", 1, 3)
setprop(req, "HISTORIQUE0", "0")
setprop(req, "HISTORIQUE1", "1")
yield
if direction == 0
    finish
end
req = newrequest()
setmodel(req, "ASI", "SEN", 2, 3)
setprop(req, "HISTORIQUE0", "0")
setprop(req, "HISTORIQUE1", "7")
setprop(req, "RESULTAT0", "2")
yield
if direction == 0
    goto first
end
finish
)";

gdcrec::Shape threeCaracts()
{
    gdcrec::Shape shape;
    shape.models = {gdcrec::Model{0, 3}};
    shape.caractValues[100] = {{1, "A"}, {2, "B"}};
    shape.caractValues[101] = {{5, "X"}, {6, "Y"}};
    shape.caractValues[102] = {{8, "P"}};
    shape.currentValues[kSession][100] = 2;
    shape.currentValues[kSession][101] = 5;
    return shape;
}

struct OwnedRequest {
    OwnedRequest()
    {
        QREQ_InitRequete(&request);
        QREQ_SetModelInfo(request, "ASI", "SEN", 1, 3);
    }
    ~OwnedRequest() { QREQ_FreeRequete(&request); }
    Requete* request = nullptr;
};

Step press(int id) { return DialogDriver::press(id); }

// Runs `then` on the expert assistant behind the active window.
Step onExpert(std::function<void(CExpertDialog&)> then)
{
    return [then](HWND) {
        ASSERT_NE(CExpertDialog::Active(), nullptr);
        then(*CExpertDialog::Active());
    };
}

std::string joined(const std::vector<CString>& lines)
{
    std::string text;
    for (const CString& line : lines) text += (text.empty() ? "" : "|") + std::string(line);
    return text;
}

class ExpertAssistant : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(resources.handle(), nullptr); }

    int run(const std::string& script, std::deque<Step> steps)
    {
        DialogDriver driver(std::move(steps));
        int end = 0;
        EXPECT_EQ(RunExpertDialog(kSession, context, caller.request, script.c_str(), nullptr, end), 1);
        EXPECT_EQ(driver.remaining(), 0u);
        EXPECT_EQ(driver.overrun(), 0);
        EXPECT_EQ(CExpertDialog::Active(), nullptr) << "the assistant is no longer active";
        return end;
    }

    NavigatorResources resources;
    CAssistantContext context;
    OwnedRequest caller;
};

} // namespace

TEST_F(ExpertAssistant, NextRecordsTheHistoryAndTheScriptsEndConfigures)
{
    const std::string script = CompileExpertScript("two_steps.scb", kTwoSteps);
    gdcrec::Recording recording(threeCaracts());
    std::string history, labels;
    std::vector<int> tops;
    CRect description;
    const int end = run(script, {
        onExpert([](CExpertDialog& d) {
            EXPECT_EQ(d.GetState(), CExpertDialog::kCaractStep);
            EXPECT_EQ(d.GetStepListCount(), 1u);
        }),
        press(ID_ASSISTANT_NEXT),
        onExpert([&](CExpertDialog& d) {
            history = joined(d.GetHistory());
            for (size_t i = 0; i < d.GetHistoryLabelCount(); ++i) {
                CString text;
                d.GetHistoryLabel(i).GetWindowText(text);
                CRect r = ClientRectOf(d.m_hWnd, int(7410 + i));
                labels += std::string(text) + "@" + std::to_string(r.left) + ";";
                tops.push_back(r.top);
            }
            description = ClientRectOf(d.m_hWnd, IDC_EXPERT_DESCRIPTION);
        }),
        press(ID_ASSISTANT_NEXT),
    });
    EXPECT_EQ(end, kExpertConfigured);
    EXPECT_EQ(history, "C0 : B|C1 : X");
    // The labels under the description's lines, 20 pixels apart.
    EXPECT_EQ(labels, "C0 : B@402;C1 : X@402;");
    ASSERT_EQ(tops.size(), 2u);
    EXPECT_GE(tops[0], description.bottom);
    EXPECT_GE(tops[0], 30);
    EXPECT_EQ(tops[1] - tops[0], 20);
    // Each step's choices: every value of each listed characteristic; index 7 is past the
    // model's three characteristics and names nothing.
    ASSERT_EQ(context.GetStepCount(), 2u);
    ASSERT_NE(context.GetStep(0), nullptr);
    EXPECT_EQ(context.GetStep(0)->size(), 4u);
    ASSERT_NE(context.GetStep(1), nullptr);
    EXPECT_EQ(context.GetStep(1)->size(), 2u);
    // The second step's result characteristics: index 2 alone, in area 1.
    EXPECT_NE(recording.only({"CreateCaractInRect"}).find(",2,2,1005,1)"), std::string::npos)
        << recording.only({"CreateCaractInRect"});
}

TEST_F(ExpertAssistant, BackFromTheFirstStepCancelsAfterClosingTheModel)
{
    const std::string script = CompileExpertScript("back_first.scb", kTwoSteps);
    gdcrec::Recording recording(threeCaracts());
    EXPECT_EQ(run(script, {press(ID_ASSISTANT_BACK)}), kExpertCancelled);
    EXPECT_EQ(recording.only({"EndModel"}), "EndModel(1)");
}

TEST_F(ExpertAssistant, BackRemovesWhatTheStepAddedAndShowsThePreviousStep)
{
    const std::string script = CompileExpertScript("back_second.scb", kTwoSteps);
    gdcrec::Recording recording(threeCaracts());
    std::string history = "?";
    size_t steps = 0, contextSteps = 9;
    EXPECT_EQ(run(script, {press(ID_ASSISTANT_NEXT), press(ID_ASSISTANT_BACK),
                           onExpert([&](CExpertDialog& d) {
                               history = joined(d.GetHistory());
                               steps = d.GetStepListCount();
                               contextSteps = context.GetStepCount();
                           }),
                           press(ID_ASSISTANT_BACK)}),
              kExpertCancelled);
    EXPECT_EQ(history, "");
    EXPECT_EQ(steps, 1u);
    EXPECT_EQ(contextSteps, 0u);
}

TEST_F(ExpertAssistant, ACalibrationStepStoresTheRatingAndGoesOn)
{
    const std::string script = CompileExpertScript("calibration.scb", R"(
req = newrequest()
setmodel(req, "ASI", "PSW", 3, 3)
yield
if direction == 0
    finish
end
req = newrequest()
setprop(req, "DLG", "PSWEANA")
yield
finish
)");
    gdcrec::Recording recording(threeCaracts());
    context.SetCalibration(99);
    EXPECT_EQ(run(script, {press(ID_ASSISTANT_NEXT),
                           [](HWND dialog) {  // the analog range dialog: the third range
                               ::SendMessage(::GetDlgItem(dialog, IDC_ANALOG_RANGE_COMBO), CB_SETCURSEL, 2, 0);
                           },
                           press(ID_ASSISTANT_NEXT)}),
              kExpertConfigured);
    EXPECT_EQ(context.GetCalibration(), 10);
}

TEST_F(ExpertAssistant, AScriptThatEndsAtOnceLeavesAnEmptyAssistant)
{
    const std::string script = CompileExpertScript("ends.scb", "finish\n");
    gdcrec::Recording recording(threeCaracts());
    EXPECT_EQ(run(script, {onExpert([](CExpertDialog& d) { EXPECT_EQ(d.GetStepListCount(), 0u); }), press(IDCANCEL)}),
              kExpertCancelled);
    EXPECT_EQ(recording.only({"InitModelHwnd"}), "");
}

TEST_F(ExpertAssistant, AScriptThatDoesNotLoadLeavesTheAssistantInactive)
{
    gdcrec::Recording recording(threeCaracts());
    const std::string missing = ::testing::TempDir() + "missing.scb";
    {
        CExpertDialog dialog(kSession, caller.request, missing.c_str(), &context, nullptr);
        EXPECT_FALSE(dialog.IsActive());
        EXPECT_EQ(CExpertDialog::Active(), nullptr);
    }
    // No empty dialog is shown for it: the run counts as cancelled.
    EXPECT_EQ(run(missing, {}), kExpertCancelled);
    // Nor while another assistant is active.
    const std::string script = CompileExpertScript("active.scb", kTwoSteps);
    CExpertDialog first(kSession, caller.request, script.c_str(), &context, nullptr);
    ASSERT_TRUE(first.IsActive());
    int end = 0;
    EXPECT_EQ(RunExpertDialog(kSession, context, caller.request, script.c_str(), nullptr, end), 1);
    EXPECT_EQ(end, kExpertCancelled);
    EXPECT_EQ(CExpertDialog::Active(), &first);
}

TEST_F(ExpertAssistant, ChoicesAreRecordedAndAValueOfZeroRemovesThem)
{
    const std::string script = CompileExpertScript("choices.scb", kTwoSteps);
    gdcrec::Recording recording(threeCaracts());
    std::vector<std::pair<WORD, WORD>> recorded;
    EXPECT_EQ(run(script, {[](HWND d) {
                               ::SendMessage(d, msgIhmChangeCaract, 100, 2);
                               ::SendMessage(d, msgIhmChangeCaract, 101, 5);
                               ::SendMessage(d, msgIhmChangeCaract, 100, 1);
                               ::SendMessage(d, msgIhmChangeCaract, 101, 0);
                           },
                           onExpert([&](CExpertDialog& d) {
                               recorded = d.GetRecordedChoices();
                               d.ApplyChoices();
                           }),
                           press(IDCANCEL)}),
              kExpertCancelled);
    EXPECT_EQ(recorded, (std::vector<std::pair<WORD, WORD>>{{100, 1}}));
    EXPECT_EQ(recording.only({"AddChoix"}), "AddChoix(100,1)");
}

TEST_F(ExpertAssistant, BuildExpertRulesGivesTheTargetTheNumbersOfMatchingCombinations)
{
    const std::string script = CompileExpertScript("rules.scb", kTwoSteps);
    gdcrec::Shape shape = threeCaracts();
    // combinations of (first characteristic, second characteristic)
    shape.combinations = {{2, 5}, {1, 6}, {2, 6}, {2, 9}};
    shape.caractValues[101] = {{5, "12"}, {6, "15"}};  // 9 is not listed: no number, no rule
    gdcrec::Recording recording(shape);
    context.AddStep(std::make_unique<std::vector<StepChoice>>(std::vector<StepChoice>{{100, 2}, {101, 5}}));
    SHORT built = -1, wrongCount = -1;
    std::vector<std::pair<WORD, WORD>> rules;
    EXPECT_EQ(run(script, {onExpert([&](CExpertDialog&) {
                               built = BuildExpertRules("SEN", 4, 100, 30);
                               for (const PendingValueRule& r : context.PendingRules()) rules.emplace_back(r.caract, r.number);
                               // "#ExpertBuildRegle" with three arguments: 0, nothing added
                               const auto table = ExpertHostTable();
                               SHORT a = 4, b = 100;
                               void* arguments[] = {const_cast<char*>("SEN"), &a, &b};
                               wrongCount = *static_cast<SHORT*>(table[1].function(3, arguments));
                               EXPECT_EQ(context.PendingRules().size(), rules.size());
                               ClearExpertRules();
                               EXPECT_TRUE(context.PendingRules().empty());
                           }),
                           press(IDCANCEL)}),
              kExpertCancelled);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(rules, (std::vector<std::pair<WORD, WORD>>{{30, 12}, {30, 15}}));
    EXPECT_EQ(wrongCount, 0);
}

TEST(ExpertHostTable, HoldsTheThreeFunctionsThenAnAllZeroEntry)
{
    const auto table = ExpertHostTable();
    ASSERT_EQ(table.size(), 4u);
    const char* const names[] = {"#ExpertErreur", "#ExpertBuildRegle", "#ExpertClearRegle"};
    for (size_t i = 0; i < 3; ++i) {
        const auto* bytes = reinterpret_cast<const BYTE*>(&table[i]);
        EXPECT_EQ(bytes[0], SCX_RETURN_INT16) << names[i];
        EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 1), names[i]);
        for (size_t k = 1 + std::strlen(names[i]); k < 1 + SCX_NAME_SIZE; ++k) EXPECT_EQ(bytes[k], 0) << names[i] << k;
        const ScxHostFunction function = table[i].function;  // read by value: the entry is packed
        EXPECT_NE(function, nullptr) << names[i];
    }
    const auto* last = reinterpret_cast<const BYTE*>(&table[3]);
    EXPECT_TRUE(std::all_of(last, last + sizeof(HostFunctionTable), [](BYTE b) { return b == 0; }));
}

TEST(ExpertHostTable, ErrorsAreShownWithTheirTextOrTheInternalError)
{
    NavigatorResources resources;
    MessageBoxRecorder boxes(IDOK);
    const auto table = ExpertHostTable();
    char text[] = "Mod\xE8le introuvable";
    void* one[] = {text};
    char empty[] = "";
    void* blank[] = {empty};
    EXPECT_EQ(*static_cast<SHORT*>(table[0].function(1, one)), IDOK);
    EXPECT_EQ(*static_cast<SHORT*>(table[0].function(0, nullptr)), IDOK);
    EXPECT_EQ(*static_cast<SHORT*>(table[0].function(1, blank)), IDOK);
    ASSERT_EQ(boxes.boxes().size(), 3u);
    EXPECT_EQ(boxes.boxes()[0].text, "Mod\xE8le introuvable");
    EXPECT_EQ(boxes.boxes()[1].text, "Internal Error : EXPERT_Erreur");
    EXPECT_EQ(boxes.boxes()[2].text, "Internal Error : EXPERT_Erreur");
    EXPECT_EQ(boxes.boxes()[0].type, UINT(MB_OK));
    EXPECT_EQ(*static_cast<SHORT*>(table[2].function(0, nullptr)), 1);
}

TEST(ExpertRegistration, TheResultBuilderReachesTheExpertAssistant)
{
    EXPECT_EQ(RegisteredExpertDialog(), &RunExpertDialog);
}

TEST_F(ExpertAssistant, ATemplateModelStepCopiesTheWorkingRequestIntoTheCallersAndEnds)
{
    const std::string script = CompileExpertScript("template.scb", R"(
req = newrequest()
setmodel(req, "ASI", "SEN", 1, 3)
setprop(req, "HISTORIQUE0", "0")
yield
if direction == 0
    finish
end
slave:
req = newrequest()
setmodel(req, "ASI", "SLV", 9, 1)
setprop(req, "CONFIGURE", "1")
setprop(req, "TEMPLATE", "SLAVE")
yield
if direction == 0
    finish
end
finish
)");
    context.SetTemplateFolder(::testing::TempDir().c_str());
    const struct {
        const char* name;
        std::deque<Step> steps;
        int end;
        const char* model;        // the caller's request's model afterwards
        size_t contextSteps;
    } cases[] = {
        // Next in the template dialog: the working request becomes the caller's, then the end.
        {"configured", {press(ID_ASSISTANT_NEXT), press(ID_ASSISTANT_NEXT)}, kExpertConfigured, "SLV", 1},
        // Back in the template dialog undoes the step before it, then the script goes back
        // to its start and ends: the assistant stays open until cancelled.
        {"back", {press(ID_ASSISTANT_NEXT), press(ID_ASSISTANT_BACK), press(IDCANCEL)}, kExpertCancelled, "SEN", 0},
        {"cancelled", {press(ID_ASSISTANT_NEXT), press(IDCANCEL)}, kExpertCancelled, "SEN", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        context.FreeSteps();
        QREQ_SetModelInfo(caller.request, "ASI", "SEN", 1, 3);
        gdcrec::Recording recording(threeCaracts());
        EXPECT_EQ(run(script, c.steps), c.end);
        char* catalogue = nullptr;
        char* model = nullptr;
        WORD id = 0, word = 0;
        ASSERT_TRUE(QREQ_GetModelInfo(caller.request, &catalogue, &model, &id, &word));
        EXPECT_STREQ(model, c.model);
        EXPECT_EQ(context.GetStepCount(), c.contextSteps);
    }
}
