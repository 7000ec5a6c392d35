// The sample catalogue's expert script, compiled at build, run by the expert assistant on
// the real script engine from its first step to its end: the distance entry, the four
// distance commands, the pressure switch's calibration and rating, the analog range and
// the template model step. The choice guide is the recording one, whose models answer as
// the sample's sensor (characteristics 320 and 321) and pressure switch (322) would.
#include <gtest/gtest.h>

#include <filesystem>

#include "cnavi/config/expert_dialog.h"
#include "dialog_driver.h"
#include "gdc_recorder.h"
#include "message_boxes.h"
#include "navres_config_ids.h"
#include "navres_expert_ids.h"
#include "qryset/qryset.h"

using namespace cnavi;
using Step = DialogDriver::Step;

namespace {

constexpr DWORD kSession = 7;

gdcrec::Shape sampleModels()
{
    gdcrec::Shape shape;
    shape.models = {gdcrec::Model{0, 2}};
    const std::vector<std::pair<WORD, std::string>> distances = {
        {1, "Sn <= 2"}, {2, "2 < Sn <= 4"}, {3, "4 < Sn <= 8"}, {4, "Sn > 8"}, {5, "-"}};
    shape.caractValues[100] = distances;  // the first characteristic the model lists
    shape.caractValues[320] = distances;
    shape.caractValues[101] = {{1, "PNP"}, {2, "NPN"}};
    shape.caractValues[322] = {{1, "1"}, {2, "2,5"}, {3, "4"}, {4, "10"}};
    shape.currentValues[kSession][100] = 5;
    shape.currentValues[kSession][101] = 1;
    shape.combinations = {{1, 1}, {1, 2}, {2, 3}};
    return shape;
}

Step onExpert(std::function<void(CExpertDialog&)> then)
{
    return [then](HWND) {
        ASSERT_NE(CExpertDialog::Active(), nullptr);
        then(*CExpertDialog::Active());
    };
}

Step capture(const char* name)
{
    return [name](HWND dialog) {
        EXPECT_TRUE(win32CaptureWindow(dialog, (::testing::TempDir() + name).c_str())) << name;
    };
}

} // namespace

TEST(ExpertSample, TheSampleScriptRunsFromItsFirstStepToItsEnd)
{
    NavigatorResources resources;
    ASSERT_NE(resources.handle(), nullptr);
    ASSERT_TRUE(std::filesystem::exists(CNAVI_EXPERT_SAMPLE_SCRIPT));
    MessageBoxRecorder boxes(IDYES);
    gdcrec::Recording recording(sampleModels());
    CAssistantContext context;
    context.SetTemplateFolder(::testing::TempDir().c_str());
    Requete* caller = nullptr;
    QREQ_InitRequete(&caller);
    QREQ_SetModelInfo(caller, "ASI", "", 320, 3);
    std::vector<std::string> seen;
    const Step next = DialogDriver::press(ID_ASSISTANT_NEXT);
    DialogDriver driver({
        onExpert([&](CExpertDialog& d) {
            seen.push_back(d.GetDistanceEntry().IsShown() ? "distance shown" : "no distance");
            seen.push_back(std::string(d.GetDistanceEntry().GetMaxAllowed()));
            d.GetDistanceEntry().SetWindowText("3000");
        }),
        capture("cnavi_expert_131.png"),
        next,  // the sensor's distance
        next,  // the distances that fit
        next,  // the span around the ratio
        next,  // the distances holding the ratio
        [](HWND dialog) {  // the pressure switch's calibration: 5 in the first box
            HWND combo = ::GetDlgItem(dialog, IDC_CALIBRATION_FIRST_COMBO);
            ::SetWindowText(combo, "5");
            ::SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDC_CALIBRATION_FIRST_COMBO, CBN_EDITCHANGE), LPARAM(combo));
        },
        capture("cnavi_calibration_134.png"),
        next,  // rating 10 accepted
        onExpert([&](CExpertDialog& d) {
            seen.push_back("calibration " + std::to_string(d.GetContext()->GetCalibration()));
        }),
        next,  // the pressure switch of that rating
        next,  // the analog range: its first line
        next,  // the template model dialog
    });
    int end = 0;
    EXPECT_EQ(RunExpertDialog(kSession, context, caller, CNAVI_EXPERT_SAMPLE_SCRIPT, nullptr, end), 1);
    EXPECT_EQ(end, kExpertConfigured);
    EXPECT_EQ(driver.remaining(), 0u);
    EXPECT_EQ(driver.overrun(), 0);
    std::string all;
    for (const auto& s : seen) all += s + "\n";
    // "Sn > 8" has no high end: the largest distance allowed is its missing end in
    // millimetres, cut to nine characters.
    EXPECT_EQ(all, "distance shown\n214748364\ncalibration 10.000000\n");
    EXPECT_EQ(context.GetCalibration(), -1) << "the analog range's first line";
    // The distance commands and the rating each opened the working request's model.
    EXPECT_NE(recording.only({"GetCaractVal"}).find("GetCaractVal(322)"), std::string::npos);
    EXPECT_NE(recording.only({"GetAllCombi"}), "") << "the auxiliary model was read for the next rules";
    char* catalogue = nullptr;
    char* model = nullptr;
    WORD id = 0, word = 0;
    ASSERT_TRUE(QREQ_GetModelInfo(caller, &catalogue, &model, &id, &word));
    EXPECT_EQ(id, 321) << "the caller's request is the template step's";
    for (const char* name : {"cnavi_expert_131.png", "cnavi_calibration_134.png"})
        EXPECT_GT(std::filesystem::file_size(::testing::TempDir() + name), 100u) << name;
    for (const auto& b : boxes.boxes()) ADD_FAILURE() << "message: " << b.text;
    QREQ_FreeRequete(&caller);
}
