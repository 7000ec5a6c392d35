// The sample catalogue's expert script, compiled at build, run by the expert assistant on
// the real script engine from its first step to its end: the distance entry, the four
// distance commands, the pressure switch's calibration and rating, the analog range and
// the template model step. The choice guide is the recording one, whose models answer as
// the sample's sensor (characteristics 320 and 321) and pressure switch (322) would. The
// sample's template file is tested on the real choice guide, model logic and model UIs.
#include <gtest/gtest.h>

#include <filesystem>

#include <busplan/png_pixels.h>

#include "cnavi/config/expert_dialog.h"
#include "cnavi/config/template_model_dialog.h"
#include "cnavi/config/template_tab_dialog.h"
#include "dialog_driver.h"
#include "gdc_recorder.h"
#include "message_boxes.h"
#include "navres_config_ids.h"
#include "navres_expert_ids.h"
#include "qryset/qryset.h"
#include "sample_catalogue_task.h"
#include "model_ui_input.h"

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

// The steps of a run of the sample script from its first step to its end: the distance
// 3000 typed in the entry, which the focus then leaves, the four distance steps, 5 in the calibration's first box and the rating
// accepted, the analog range's first line; `templateStep` acts on the template model dialog.
std::deque<Step> sampleRun(std::vector<std::string>& seen, Step templateStep)
{
    const Step next = DialogDriver::press(ID_ASSISTANT_NEXT);
    return {
        onExpert([&seen](CExpertDialog& d) {
            seen.push_back(d.GetDistanceEntry().IsShown() ? "distance shown" : "no distance");
            seen.push_back(std::string(d.GetDistanceEntry().GetMaxAllowed()));
            d.GetDistanceEntry().SetFocus();
            win32TypeText("3000");
        }),
        [](HWND dialog) {  // the focus leaves the entry: its distance rules the values out
            ::SetFocus(dialog);
        },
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
        onExpert([&seen](CExpertDialog& d) {
            seen.push_back("calibration " + std::to_string(d.GetContext()->GetCalibration()));
        }),
        next,  // the pressure switch of that rating
        next,  // the analog range: its first line
        std::move(templateStep),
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
    DialogDriver driver(sampleRun(seen, DialogDriver::press(ID_ASSISTANT_NEXT)));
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

// The same run on the real choice guide, model logic and model UIs over the sample
// catalogue: the sensor (320) and the pressure switch (321) as the catalogue has them.
TEST(ExpertSample, TheSampleScriptRunsToItsEndOnTheSampleCatalogue)
{
    NavigatorResources resources;
    ASSERT_NE(resources.handle(), nullptr);
    MessageBoxRecorder boxes(IDYES);
    SampleCatalogueTask catalogue("EXPERTSAMPLE");
    BLBXSESSION session = catalogue.BeginSession("EXPERT");
    ASSERT_NE(session, 0u);
    CAssistantContext context;
    context.SetTemplateFolder((std::string(CNAVI_SAMPLE_TEMPLATES) + "/").c_str());
    Requete* caller = nullptr;
    QREQ_InitRequete(&caller);
    QREQ_SetModelInfo(caller, "ASI", "", 320, 3);
    std::vector<std::string> seen;
    // The template step: the pressure switch's quantity as the model gives it, accepted.
    DialogDriver driver(sampleRun(seen, [&seen](HWND dialog) {
        seen.push_back("template " + WindowTextOf(dialog));
        for (HWND edit : VisibleChildren(dialog, "Edit")) seen.push_back("field " + WindowTextOf(edit));
        DialogDriver::press(ID_ASSISTANT_NEXT)(dialog);
    }));
    int end = 0;
    EXPECT_EQ(RunExpertDialog(session, context, caller, CNAVI_EXPERT_SAMPLE_SCRIPT, nullptr, end), 1);
    EXPECT_EQ(end, kExpertConfigured);
    EXPECT_EQ(driver.remaining(), 0u);
    EXPECT_EQ(driver.overrun(), 0);
    std::string all;
    for (const auto& s : seen) all += s + "\n";
    // The template dialog's quantity field shows the model's quantity (1 to 10), so Next
    // passes its check without the user.
    EXPECT_EQ(all, "distance shown\n214748364\ncalibration 10.000000\ntemplate Pressostat\nfield 1\n");
    for (const auto& b : boxes.boxes()) ADD_FAILURE() << "message: " << b.text;
    char* catalogueCode = nullptr;
    char* model = nullptr;
    WORD id = 0, word = 0;
    ASSERT_TRUE(QREQ_GetModelInfo(caller, &catalogueCode, &model, &id, &word));
    EXPECT_EQ(id, 321) << "the caller's request is the template step's";
    BYTE value = 0;
    char* text = nullptr;
    EXPECT_TRUE(QREQ_GetValCaract(caller, 322, &value, &text)) << "the model's result, rating included";
    QREQ_FreeRequete(&caller);
    QGDC_EndConsult(&session);
}

// The first step of the sample script in either satellite library, on the real choice
// guide: every control is whole inside the dialog (Cancel too), the description's lines end
// above the history frame, and Cancel stands below both frames, clear of the toolbar.
TEST(ExpertSample, TheFirstStepShowsEveryControlWholeInsideTheDialog)
{
    for (const char* library : {NAVRES32_LIBRARY, QCRCFR32_LIBRARY}) {
        SCOPED_TRACE(library);
        NavigatorResources resources(library);
        ASSERT_NE(resources.handle(), nullptr);
        MessageBoxRecorder boxes(IDYES);
        SampleCatalogueTask catalogue("EXPERTLAYOUT");
        BLBXSESSION session = catalogue.BeginSession("EXPERT");
        ASSERT_NE(session, 0u);
        CAssistantContext context;
        context.SetTemplateFolder((std::string(CNAVI_SAMPLE_TEMPLATES) + "/").c_str());
        Requete* caller = nullptr;
        QREQ_InitRequete(&caller);
        QREQ_SetModelInfo(caller, "ASI", "", 320, 3);
        bool checked = false;
        DialogDriver driver({[&checked, library](HWND dialog) {
                                 capture(library == std::string(NAVRES32_LIBRARY) ? "cnavi_expert_131_layout.png"
                                                                                   : "cnavi_expert_131_fr.png")(dialog);
                                 ExpectEveryControlInside(dialog);
                                 HWND description = ::GetDlgItem(dialog, IDC_EXPERT_DESCRIPTION);
                                 ASSERT_NE(description, nullptr);
                                 // The description's wrapped lines in its own font and width.
                                 CRect text = ClientRectOf(dialog, IDC_EXPERT_DESCRIPTION);
                                 HDC dc = ::GetDC(description);
                                 HGDIOBJ old = ::SelectObject(dc, HGDIOBJ(::SendMessage(description, WM_GETFONT, 0, 0)));
                                 const std::string words = WindowTextOf(description);
                                 ASSERT_FALSE(words.empty());
                                 ::DrawText(dc, words.c_str(), -1, &text, DT_CALCRECT | DT_WORDBREAK | DT_LEFT);
                                 ::SelectObject(dc, old);
                                 ::ReleaseDC(description, dc);
                                 const CRect history = ClientRectOf(dialog, IDC_EXPERT_HISTORY_FRAME);
                                 const CRect model = ClientRectOf(dialog, IDC_EXPERT_MODEL_FRAME);
                                 const CRect cancel = ClientRectOf(dialog, IDCANCEL);
                                 EXPECT_LE(text.bottom, history.top) << "the description's last line is above the history frame";
                                 EXPECT_GE(cancel.top, std::max(history.bottom, model.bottom)) << "Cancel is below the frames";
                                 for (const ShownControl& c : ShownControls(dialog)) {
                                     if (c.name.rfind("ToolbarWindow32", 0) != 0) continue;
                                     CRect both;
                                     EXPECT_FALSE(both.IntersectRect(&c.rect, &cancel)) << "Cancel is clear of " << c.name;
                                 }
                                 checked = true;
                             },
                             DialogDriver::press(IDCANCEL)});
        int end = 0;
        EXPECT_EQ(RunExpertDialog(session, context, caller, CNAVI_EXPERT_SAMPLE_SCRIPT, nullptr, end), 1);
        EXPECT_TRUE(checked);
        EXPECT_EQ(driver.remaining(), 0u);
        QREQ_FreeRequete(&caller);
    }
}

// The sample's template file of the pressure switch (model 321), as the build lays it in
// the templates folder, lays out the real model in the template dialog under its title.
TEST(ExpertSample, TheTemplateFileLaysOutThePressureSwitchOfTheSampleCatalogue)
{
    NavigatorResources resources;
    ASSERT_NE(resources.handle(), nullptr);
    SampleCatalogueTask catalogue("TEMPLATESAMPLE");
    BLBXSESSION session = catalogue.BeginSession("TEMPLATE");
    ASSERT_NE(session, 0u);
    CAssistantContext context;
    context.SetTemplateFolder((std::string(CNAVI_SAMPLE_TEMPLATES) + "/").c_str());
    Requete* request = nullptr;
    QREQ_InitRequete(&request);
    QREQ_SetModelInfo(request, "ASI", "", 321, 1);
    std::string seen, tabs;
    DialogDriver driver({[&seen, &tabs](HWND dialog) {
        seen = WindowTextOf(dialog);
        // Each tab of the file, a page holding the list of its one characteristic.
        auto* self = static_cast<CTemplateModelDialog*>(CWnd::FromHandle(dialog));
        CTemplateTabDialog* pages = self->GetTabDialog();
        ASSERT_NE(pages, nullptr);
        for (int i = 0; i < pages->GetPageCount(); ++i) {
            CWnd* page = pages->GetPage(i);
            tabs += WindowTextOf(page->GetSafeHwnd()) + ":";
            for (HWND combo : ChildrenOfClass(page->GetSafeHwnd(), "ComboBox"))
                tabs += " " + std::to_string(::SendMessage(combo, CB_GETCOUNT, 0, 0)) + " lines";
            tabs += "\n";
        }
        const std::string png = ::testing::TempDir() + "cnavi_template_psw.png";
        EXPECT_TRUE(win32CaptureWindow(dialog, png.c_str()));
        // The tabs are drawn at the top (no graphics above them), whole, like every control:
        // the strip's outlines in the capture, where a hidden tab dialog leaves a plain band.
        ExpectEveryControlInside(dialog);
        CRect strip, outer;
        pages->GetWindowRect(&strip);
        ::GetWindowRect(dialog, &outer);
        strip.bottom = strip.top + pages->GetStripHeight();
        POINT top{strip.left, strip.top};
        ::ScreenToClient(dialog, &top);
        EXPECT_LE(top.y, 5) << "no empty band above the tabs";
        strip.OffsetRect(-outer.left, -outer.top);
        const busplan::PngPixels pixels(png);
        int outline = 0;
        for (int y = strip.top; y < strip.bottom; ++y)
            for (int x = strip.left; x < strip.right; ++x)
                outline += pixels.at(x, y) == RGB(0, 0, 0) || pixels.at(x, y) == ::GetSysColor(COLOR_BTNHIGHLIGHT);
        EXPECT_GT(outline, 0) << "the tabs are drawn";
        ::PostMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }});
    int end = 0;
    EXPECT_EQ(RunTemplateDialog(session, context, request, "psw.ini", nullptr, end), 1);
    EXPECT_EQ(end, IDCANCEL);
    EXPECT_EQ(driver.remaining(), 0u);
    // The title of the file's "General" section (the model's own name otherwise).
    EXPECT_EQ(seen, "Pressostat");
    // Its two tabs in the file's order, the rating's four values and the connection's two
    // (each list with its empty first line).
    EXPECT_EQ(tabs, "Calibre: 5 lines\nRaccordement: 3 lines\n");
    EXPECT_GT(std::filesystem::file_size(::testing::TempDir() + "cnavi_template_psw.png"), 100u);
    QREQ_FreeRequete(&request);
    QGDC_EndConsult(&session);
}
