// Guided selection by head and body models over the fake choice guide: the calls each
// search makes on the head and body selector models, table by table; the message when no
// pair yields the part number; the validation of the chosen results; the loop of the
// guide dialog in configure mode.
#include <gtest/gtest.h>

#include <windows.h>

#include "choice_guide_fake.h"
#include "cnavi/configur.h"
#include "cnavi/guided_selection.h"
#include "cnavi/list_result.h"
#include "cnavi/output_services.h"
#include "cnavi/result.h"
#include "cnavi/tab_valid.h"
#include "navres_ecad_ids.h"
#include "navres_ids.h"
#include "cnavi/program_start.h"
#include "dialog_driver.h"
#include "dialog_ender.h"
#include "message_boxes.h"
#include "nav_test_folder.h"
#include "navres_config_ids.h"
#include "validation_fixture.h"

namespace guided = cnavi::guided;
using gdcfake::Combination;
using gdcfake::ModelTable;

namespace {

// Head selector HSL;1 lists head models 10 and 11; body selector BSL;2 lists body models 20
// and 21. Head model 11 makes part number "HEAD-11B" from values (3, 4); body model 21
// makes "BODY-21A" from values (5, 6).
gdcfake::Guide sampleGuide()
{
    gdcfake::Guide guide;
    guide.models["HSL;1"] = {{101, 102}, {{"10", {1, 2}}, {"11", {3, 4}}, {"11", {3, 9}}, {"10", {5, 6}}}};
    guide.models["HSL;10"] = {{101, 102}, {{"HEAD-10A", {1, 2}}}};
    guide.models["HSL;11"] = {{101, 102}, {{"HEAD-11A", {3, 9}}, {"HEAD-11B", {3, 4}}}};
    guide.models["BSL;2"] = {{101, 102}, {{"20", {3, 4}}, {"21", {5, 6}}, {"20", {1, 2}}}};
    guide.models["BSL;20"] = {{101, 102}, {{"BODY-20A", {3, 4}}}};
    guide.models["BSL;21"] = {{101, 102}, {{"BODY-21A", {5, 6}}}};
    guide.models["GDE;5"] = {{101, 102}, {}};
    return guide;
}

class GuidedSelection : public NavFolderTest {
protected:
    void SetUp() override
    {
        ASSERT_NE(resources.handle(), nullptr);
        char windows[MAX_PATH] = {};
        ::GetWindowsDirectory(windows, sizeof windows);
        write(std::string(windows) + "/CATX.INI", "[GDCTEST]\nPATH=C:\\CAT\nRESSOURCE=cat.res\n");
        guideFile = at("guide.ini");
        write(guideFile, "[IDMODEL]\nMODELGUIDE=GDE;5\nMODELGUIDETETE=HSL;1\nMODELGUIDECORPS=BSL;2\n");
        ini = at("CNAVI.INI");
        write(ini, "[PATH]\nCROSSREF=" + scratch.path().string() + "\n");
        settings.SetIniFile(ini.c_str());
    }
    // FindGuidePair with the head and body dialog cancelled when it opens.
    int find(const char* partNumber, int& code)
    {
        DialogEnder ender({IDCANCEL});
        return guided::FindGuidePair(nullptr, "GDCTEST", guideFile.c_str(), &results, settings, partNumber, code);
    }

    ::NavigatorResources resources;
    CConfigur settings;
    CListResult results;
    std::string guideFile, ini;
};

constexpr const char* kBegin = "Begin(C:\\CAT|C:\\CAT\\cat.res|GDCTEST)";

} // namespace

TEST_F(GuidedSelection, EachSearchOpensLeavesAndFreesInTurn)
{
    struct Case {
        const char* name;
        std::function<void(gdcfake::Guide&)> change;
        const char* partNumber;
        int answer;
        std::string calls; // up to the end of the consultation
    };
    const std::vector<Case> cases = {
        {"head found: its values choose the body", nullptr, "HEAD-11B", 1,
         std::string(kBegin) + " Init(HSL;1) Combi Next End Init(HSL;10) Combi Next End Init(HSL;11) Combi Caract Next "
                               "End Init(BSL;2|101=3,102=4) Combi Next End EndConsult"},
        {"body found: its values choose the head", nullptr, "BODY-21A", 1,
         std::string(kBegin) + " Init(HSL;1) Combi Next End Init(HSL;10) Combi Next End Init(HSL;11) Combi Next End "
                               "Init(BSL;2) Combi Next End Init(BSL;20) Combi Next End Init(BSL;21) Combi Caract Next "
                               "End Init(HSL;1|101=5,102=6) Combi Next End EndConsult"},
        {"a head model that does not open ends the search",
         [](gdcfake::Guide& g) { g.models["HSL;10"].initFails = true; }, "HEAD-11B", 0,
         std::string(kBegin) + " Init(HSL;1) Combi Next End Init(HSL;10) EndConsult"},
        {"unreadable selector combinations end the search",
         [](gdcfake::Guide& g) { g.models["HSL;1"].combinationsFail = true; }, "HEAD-11B", 0,
         std::string(kBegin) + " Init(HSL;1) Combi Next End EndConsult"},
        {"a model the chain moves on from is exited",
         [](gdcfake::Guide& g) { g.models["HSL;1"].nextModelFollows = true; }, "HEAD-10A", 1,
         std::string(kBegin) + " Init(HSL;1) Combi Next Exit Init(HSL;10) Combi Caract Next End "
                               "Init(BSL;2|101=1,102=2) Combi Next End EndConsult"},
        {"codes that are no model number are skipped",
         [](gdcfake::Guide& g) {
             g.models["HSL;1"].combinations = {{"X1", {1, 2}}, {"70000", {1, 2}}, {"", {}}, {"11", {3, 4}}};
         },
         "HEAD-11B", 1,
         std::string(kBegin) + " Init(HSL;1) Combi Next End Init(HSL;11) Combi Caract Next End "
                               "Init(BSL;2|101=3,102=4) Combi Next End EndConsult"},
        {"values beyond the characteristics and values 0 are left out",
         [](gdcfake::Guide& g) { g.models["HSL;11"].combinations = {{"HEAD-11B", {3, 0, 7, 7}}}; }, "HEAD-11B", 1,
         std::string(kBegin) + " Init(HSL;1) Combi Next End Init(HSL;10) Combi Next End Init(HSL;11) Combi Caract Next "
                               "End Init(BSL;2|101=3) Combi Next End EndConsult"},
        {"a consultation that does not open", [](gdcfake::Guide& g) { g.beginFails = true; }, "HEAD-11B", 0,
         kBegin},
    };
    for (const Case& c : cases) {
        gdcfake::Guide guide = sampleGuide();
        if (c.change) c.change(guide);
        gdcfake::Session fake(guide);
        MessageBoxRecorder boxes;
        int code = -1;
        EXPECT_EQ(find(c.partNumber, code), c.answer) << c.name;
        const std::string calls = fake.Calls();
        EXPECT_EQ(calls.substr(0, calls.find("EndConsult") + (calls.find("EndConsult") == std::string::npos ? 0 : 10)),
                  c.calls)
            << c.name;
        EXPECT_EQ(fake.LiveRequests(), 0) << c.name;
        EXPECT_LE(fake.OpenModelsWhenEnded(), 0) << c.name;
        EXPECT_TRUE(boxes.boxes().empty()) << c.name;
        EXPECT_EQ(results.GetCount(), 0) << c.name;
    }
}

TEST_F(GuidedSelection, AFoundPairRunsTheHeadAndBodyConfiguratorOnIt)
{
    gdcfake::Session fake(sampleGuide());
    int code = -1;
    EXPECT_EQ(find("HEAD-11B", code), 1);
    const std::string calls = fake.Calls();
    const std::string after = calls.substr(calls.find("EndConsult") + 11);
    // The configurator's own consultations, on head model 11 and body model 20.
    EXPECT_EQ(after, "Begin(C:\\CAT|C:\\CAT\\cat.res|TETE) Begin(C:\\CAT|C:\\CAT\\cat.res|CORPS) "
                     "Begin(C:\\CAT|C:\\CAT\\cat.res|COMPL) Init(BSL;20) Init(HSL;11)");
    EXPECT_NE(code, 0) << "the guide took the part number";
}

TEST_F(GuidedSelection, NoPairShowsTheMessageAndTakesNothing)
{
    gdcfake::Session fake(sampleGuide());
    MessageBoxRecorder boxes;
    int code = -1;
    EXPECT_EQ(find("NOWHERE", code), 1);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, std::string(cnavi::LoadNavigatorString(IDS_NAV_GUIDE_NOT_FOUND)));
    EXPECT_EQ(boxes.boxes()[0].caption, std::string(cnavi::LoadNavigatorString(IDS_NAV_CAPTION)));
    EXPECT_EQ(boxes.boxes()[0].type & MB_ICONMASK, UINT(MB_ICONWARNING));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(fake.OpenModels(), 0);
}

TEST_F(GuidedSelection, GuideFilesWithoutAUsablePairEndWithoutAConsultation)
{
    for (const char* text : {"[IDMODEL]\nMODELGUIDECORPS=BSL;2\n", "[IDMODEL]\nMODELGUIDETETE=HSL1\nMODELGUIDECORPS=BSL;2\n",
                             "[IDMODEL]\nMODELGUIDETETE=HSL;65536\nMODELGUIDECORPS=BSL;2\n",
                             "[IDMODEL]\nMODELGUIDETETE=HSL;1\n", "[IDMODEL]\nMODELGUIDETETE=HSL;1\nMODELGUIDECORPS=BSL\n"}) {
        write(guideFile, text);
        gdcfake::Session fake(sampleGuide());
        int code = -1;
        EXPECT_EQ(find("HEAD-11B", code), 0) << text;
        EXPECT_EQ(fake.Calls(), "") << text;
    }
}

TEST_F(GuidedSelection, TheServiceTableReachesTheSearch)
{
    gdcfake::Session fake(sampleGuide());
    MessageBoxRecorder boxes;
    int taken = -1;
    EXPECT_EQ(cnavi::FindGuidePair(nullptr, "GDCTEST", guideFile.c_str(), &results, settings, "NOWHERE", taken), 1);
    EXPECT_EQ(boxes.boxes().size(), 1u);
}

TEST_F(GuidedSelection, ValidatedResultsJoinTheSessionAndCancelledOnesGo)
{
    struct Case {
        bool complete, head, body;
        int button;
        std::vector<std::string> captions;
    };
    const std::vector<Case> cases = {
        {true, true, true, IDOK, {"Product", "Accessory", "Option"}},
        {false, true, true, IDOK, {"Accessory", "Option"}},
        {false, false, true, IDOK, {"Option"}},
        {true, false, false, IDCANCEL, {"Product"}},
    };
    for (const Case& c : cases) {
        CListResult session;
        auto make = [](bool wanted, const char* code) {
            return wanted ? navtest::MakeResult({{code, "Part", 1}}) : nullptr;
        };
        CResult* complete = make(c.complete, "C1");
        CResult* head = make(c.head, "H1");
        CResult* body = make(c.body, "B1");
        std::vector<std::string> captions;
        DialogDriver driver({[&](HWND d) {
            auto* dialog = dynamic_cast<cnavi::CTabValid*>(CWnd::FromHandlePermanent(d));
            if (dialog == nullptr) return;
            for (int i = 0; i < dialog->GetResultPageCount(); ++i)
                captions.push_back(dialog->m_pStrip->Page(i)->m_pszLabel);
            ::PostMessage(d, WM_COMMAND, c.button, 0);
        }});
        EXPECT_EQ(guided::ValidateGuideResults(nullptr, settings, &session, complete, head, body), c.button);
        EXPECT_EQ(captions, c.captions);
        EXPECT_EQ(session.GetCount(), c.button == IDOK ? int(c.captions.size()) : 0);
        if (c.button == IDOK && c.complete) {
            EXPECT_EQ(session.GetAt(0), complete);
        }
    }
    EXPECT_EQ(guided::ValidateGuideResults(nullptr, settings, &results, nullptr, nullptr, nullptr), 0);
}

TEST_F(GuidedSelection, TheGuideDialogRunsUntilCancelledOrOnceInConfigureMode)
{
    for (DWORD configure : {0u, 1u}) {
        settings.SetConfigureMode(configure);
        gdcfake::Session fake(sampleGuide());
        DialogEnder ender({IDOK, IDOK, IDCANCEL});
        int ended = 0;
        EXPECT_EQ(guided::GuidedSelection(nullptr, "GDCTEST", guideFile.c_str(), &results, settings, ended), 0);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(ender.Ended(), configure ? 1 : 3) << fake.Calls();
        const std::string calls = fake.Calls();
        EXPECT_EQ(calls.rfind(kBegin, 0), 0u) << calls;
        EXPECT_EQ(calls.substr(calls.size() - 10), "EndConsult");
    }
}
