// The motor-starter assistant on the real stack: the sample market base's guide node names
// the sample script, which the real script engine runs; the sample catalogue's motor,
// starter and further model (300 to 302) open in the real choice guide, model logic and
// model UIs; the sample folder's rule files and tables select the references. Driven
// through the input driver as a person would, with the validation dialog a fake.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>

#include "cnavi/config/dpm_assist_dialog.h"
#include "cnavi/config/dpm_runner.h"
#include "cnavi/config/dpm_step_dialog.h"
#include "cnavi/configur.h"
#include "cnavi/list_result.h"
#include "cnavi/mm_base.h"
#include "cnavi/mm_node.h"
#include "cnavi/result.h"
#include "dialog_driver.h"
#include "fake_validation.h"
#include "mm_text_base.h"
#include "model_ui_input.h"
#include "nav_test_folder.h"
#include "navres_dpm_ids.h"
#include "sample_catalogue_task.h"

using namespace cnavi;
using Step = DialogDriver::Step;

namespace {

constexpr const char* kTask = "DPMSAMPLE";

// A step that chooses a line in the active dialog's model UIs.
Step choose(const char* line)
{
    return [line](HWND dialog) { EXPECT_TRUE(ChooseLine(dialog, line)) << line; };
}

const Step ok = DialogDriver::press(IDOK);

class MotorStarterOnTheSample : public NavFolderTest {
protected:
    void SetUp() override
    {
        ASSERT_NE(resources.handle(), nullptr);
        ::WritePrivateProfileString("PARAM", "TASK", kTask, "CNAVISMP.INI");
        settings.SetIniFile("CNAVISMP.INI");
        settings.SetConfigureMode(1);
        // The market base of the sample installation, whose guide node names the script.
        std::string error;
        ASSERT_TRUE(MMBuildBaseFromText(MMSamplePath("market.txt"), at("MKT"), error)) << error;
        ASSERT_EQ(market.Open(at("MKT").c_str(), "MKT", nullptr, 1), 1);
        // The script's folder, as the build lays it, in the test's folder (opening a table
        // writes its index beside it).
        const std::filesystem::path built = CNAVI_SAMPLE_SCRIPTS;
        for (const char* folder : {"TABLE", "HERIT", "SCHEMA"})
            std::filesystem::copy(built / folder, at(folder), std::filesystem::copy_options::recursive);
        RegisteredParts().runValidationDialog = FakeValidation;
        ValidationAnswers().clear();
        ValidationTitles().clear();
    }
    void TearDown() override
    {
        RegisteredParts().runValidationDialog = nullptr;
        settings.FreeGroupData();
        ::WritePrivateProfileString(nullptr, nullptr, nullptr, "CNAVISMP.INI");
    }

    // The compiled script, in the test's folder under the name the market's motor-starter
    // node gives its document (the base keeps the document's folder before it).
    std::string guideScript()
    {
        CMMNode node(market.GetHandle(), "ASI-300");
        EXPECT_TRUE(node.IsValid());
        CString file;
        EXPECT_EQ(node.GetAssistantGuide(file), 1);
        const std::string path = LPCSTR(file);
        const std::string name = path.substr(path.find_last_of("\\/") + 1);
        EXPECT_EQ(name, "DPMASI.SCB") << LPCSTR(file);
        const std::string script = at(name);
        std::filesystem::copy(std::filesystem::path(CNAVI_SAMPLE_SCRIPTS) / "dpmasi.scb", script);
        return script;
    }

    NavigatorResources resources;
    SampleCatalogueTask catalogue{kTask};
    CMMBase market;
    CConfigur settings;
};

} // namespace

TEST_F(MotorStarterOnTheSample, TheMarketsGuideNodeRunsTheAssistantToAValidatedGroup)
{
    const std::string script = guideScript();
    ASSERT_TRUE(std::filesystem::exists(script)) << script;
    std::string seen;
    const std::string capture = ::testing::TempDir() + "cnavi_dpm_sample_146.png";
    // The motor first, then its starter, as a person would answer.
    DialogDriver driver({
        choose("400"),
        choose("2,2"),
        choose("Direct"),
        [&](HWND dialog) {
            for (HWND combo : VisibleChildren(dialog, "ComboBox")) seen += "list " + ChosenLine(combo) + "\n";
            // The motor's combination gives its rating.
            char rating[32] = {};
            ::GetDlgItemText(dialog, IDC_DPM_RATING, rating, sizeof rating);
            seen += std::string("rating ") + rating + "\n";
            EXPECT_TRUE(win32CaptureWindow(dialog, capture.c_str()));
            ok(dialog);
        },
        [&](HWND dialog) {  // the further model, in a step dialog
            seen += "step " + WindowTextOf(dialog) + "\n";
            EXPECT_TRUE(ChooseLine(dialog, "24V DC"));
        },
        choose("60 C"),
        ok,
    });
    CListResult list;
    ValidationAnswers() = {IDOK};
    EXPECT_EQ(RunDPMAssistant(nullptr, script.c_str(), list, settings), 1);
    EXPECT_EQ(driver.remaining(), 0u);
    EXPECT_EQ(driver.overrun(), 0);
    // The motor's voltage and power hold once the starter is answered, and the starter's
    // type shows in its list (its other characteristics have no choice).
    EXPECT_EQ(seen,
              "list 400\nlist 2,2\nlist <none>\nlist Direct\nlist <none>\nlist <none>\nlist <none>\n"
              "rating 5\nstep Commande du depart\n");
    // 400 V, 2.2 kW, a direct starter; 60 C derates (the second row of "DIRECT.SDC"). The
    // control circuit's line of "refdef.txt" completes the contactor (the value number the
    // step's request carries is a key of "VAL_CIRCUIT_COMMANDE"); the thermal relay has no
    // line there and keeps its "*". Each result's label is its reference with the "*".
    ASSERT_EQ(ValidationTitles().size(), 1u);
    EXPECT_EQ(ValidationTitles()[0], at("SCHEMA\\direct.txt"));
    std::string labels, parts;
    for (int i = 0; i < list.GetCount(); ++i) {
        const CResult* result = list.GetAt(i);
        labels += std::string(i ? "|" : "") + LPCSTR(result->GetLabel());
        const CatxRefEntry* part = result->GetRequest() != nullptr ? result->GetRequest()->GetPartModel(0) : nullptr;
        parts += std::string(i ? "|" : "") + (part != nullptr ? std::string(part->code, strnlen(part->code, sizeof part->code)) : "");
    }
    EXPECT_EQ(labels, "LC1D12*|LRD08*");
    EXPECT_EQ(parts, "LC1D12BD|LRD08*");
    for (int i = 0; i < list.GetCount(); ++i) EXPECT_EQ(list.GetAt(i)->GetGroup(), 1);
    EXPECT_EQ(list.GetResultDataCount(), 1);
    // The answers are remembered for the next run.
    EXPECT_NE(::GetPrivateProfileInt("ASSISTANT", "300", 0, "CNAVISMP.INI"), 0);
    EXPECT_GT(std::filesystem::file_size(capture), 100u);
}

