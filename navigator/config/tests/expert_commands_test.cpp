// The expert assistant's calculation commands over the recording choice guide and a host
// double: which values of the characteristic get a rule on the working request.
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "cnavi/config/assistant_context.h"
#include "cnavi/config/expert_commands.h"
#include "dialog_driver.h"
#include "gdc_recorder.h"
#include "message_boxes.h"
#include "qryset/qryset.h"

using namespace cnavi;

namespace {

constexpr DWORD kSession = 7;
constexpr WORD kRated = 40;   // characteristic A of the script's request
constexpr WORD kValues = 41;  // characteristic B of the working request's model

// A request of its own for the life of the object.
struct OwnedRequest {
    OwnedRequest() { QREQ_InitRequete(&request); }
    ~OwnedRequest() { QREQ_FreeRequete(&request); }
    OwnedRequest(const OwnedRequest&) = delete;
    OwnedRequest& operator=(const OwnedRequest&) = delete;
    Requete* request = nullptr;
};

// The value rules of a request, each "characteristic:value/kind/flag".
std::string rulesOf(Requete* request)
{
    ReglesGroup* rules = nullptr;
    std::string text;
    if (!QREQ_GetAllRules(request, &rules) || rules == nullptr) return "?";
    for (WORD i = 0; i < rules->nbRegles; ++i)
        text += (i ? " " : "") + std::to_string(rules->regles[i].caractId) + ":" +
                std::string(rules->regles[i].value, strnlen(rules->regles[i].value, 50)) + "/" +
                std::to_string(rules->regles[i].kind) + "/" + std::to_string(rules->regles[i].flag);
    return text;
}

class FakeHost : public ExpertCommandHost {
public:
    BLBXSESSION CommandSession() override { return kSession; }
    Requete* WorkingRequest() override { return working.request; }
    CAssistantContext* CommandContext() override { return &context; }
    double Distance() override { return distance; }
    void SetDistance(double value) override { shownDistances.push_back(value); }
    int OpenModel(Requete* request) override
    {
        opened += request == working.request ? "working " : "other ";
        return openSucceeds;
    }
    Requete* FindScriptRequest(const char* name) override
    {
        const auto found = scriptRequests.find(name);
        return found != scriptRequests.end() ? found->second : nullptr;
    }
    HWND MessageOwner() override { return nullptr; }

    OwnedRequest working;
    CAssistantContext context;
    double distance = 0;
    std::vector<double> shownDistances;
    std::string opened;
    int openSucceeds = 1;
    std::map<std::string, Requete*> scriptRequests;
};

// The script's request "SENSOR" whose characteristic A holds `rated`.
void setRated(Requete* request, const char* rated)
{
    CatxCaractEntry caract{};
    caract.id = kRated;
    std::strncpy(caract.value, rated, sizeof caract.value - 1);
    WORD counts[CATX_LIST_COUNT] = {};
    counts[CATX_CARACTS] = 1;
    CatxModelBlock block{};
    CatxCaractEntry* caracts = &caract;
    CatxHierEntry* hier = nullptr;
    CatxVarCalcEntry* varCalc = nullptr;
    CatxModelEntry* models = nullptr;
    CatxAccEntry* accs = nullptr;
    CatxRefEntry* refs = nullptr;
    CatxSeventhEntry* seventh = nullptr;
    ASSERT_TRUE(QREQ_SetStructCATX(request, counts, &block, &hier, &varCalc, &models, &caracts, &accs, &refs, &seventh));
}

gdcrec::Shape valuesShape(std::vector<std::pair<WORD, std::string>> values)
{
    gdcrec::Shape shape;
    shape.caractValues[kValues] = std::move(values);
    return shape;
}

const std::vector<std::pair<WORD, std::string>> kSingleNumbers = {{1, "1"}, {2, "2"}, {3, "4"}, {4, "8"}};

} // namespace

TEST(ExpertCommands, EachCommandRulesTheValuesThatFit)
{
    NavigatorResources resources;
    // The working request holds the rule 7:3 from before the command; the distance
    // commands that compute a span start by removing it.
    const struct {
        const char* line;
        std::vector<std::pair<WORD, std::string>> values;
        double distance;
        const char* rated;  // A's value in the script's request "SENSOR"
        double calibration;
        const char* rules;  // on the working request after the command
    } cases[] = {
        // ratio 3 / 2 = 1.5: the smallest single number from 1.5 is 2, up to min((2 + 1) x 2, 8)
        {"SetSnKDCasGene x SENSOR 40 41", kSingleNumbers, 3, "2", 0, "41:2/1/14 41:3/1/14"},
        // a range holding the ratio starts the span at its low end: [2, 6], which touches
        // "Sn <= 2" at its included end
        {"SetSnKDCasGene x SENSOR 40 41", {{1, "Sn <= 2"}, {2, "2 < Sn <= 4"}, {3, "4 < Sn <= 8"}, {4, "8 < Sn <= 9"}},
         6, "2", 0, "41:1/1/14 41:2/1/14 41:3/1/14"},
        {"SetSnKDAna x SENSOR 40 41", {{1, "Sn <= 2"}, {2, "2 < Sn <= 4"}}, 6, "2", 0, "7:3/1/14 41:2/1/14"},
        {"SetSnKFSys x 41", {{1, "Sn <= 2"}, {2, "2 < Sn <= 4"}}, 2500, nullptr, 0, "7:3/1/14 41:2/1/14"},
        {"SetSnKFBoitier x 41", {{1, "Sn <= 2"}, {2, "2 < Sn <= 4"}}, 2000, nullptr, 0, "7:3/1/14 41:1/1/14"},
        // the rating 2.5 of the last calibration rules the first value that reads as it
        {"SetPSW x 41", {{1, "1"}, {2, "2,5"}, {3, "2.5"}, {4, "4"}}, 0, nullptr, 2.5, "7:3/1/14 41:2/1/14"},
        {"SetPSW x 41", {{1, "1"}, {2, "4"}}, 0, nullptr, 2.5, "7:3/1/14"},
        // a value whose text is no range gets no rule and no part in the maximum
        {"SetSnKFSys x 41", {{1, "court"}, {2, "Sn <= 4"}}, 1000, nullptr, 0, "7:3/1/14 41:2/1/14"},
        {"SetSnKDAna x SENSOR 40 41", {{1, "long"}, {2, "Sn <= 4"}}, 4, "1", 0, "7:3/1/14 41:2/1/14"},
        // no request variable of that name: the rules are removed all the same
        {"SetSnKDCasGene x OTHER 40 41", kSingleNumbers, 3, "2", 0, ""},
        {"SetSnKDAna x OTHER 40 41", kSingleNumbers, 3, "2", 0, "7:3/1/14"},
        // words missing or unknown: nothing
        {"SetSnKDCasGene x SENSOR 40", kSingleNumbers, 3, "2", 0, "7:3/1/14"},
        {"SetPSW", kSingleNumbers, 0, nullptr, 2, "7:3/1/14"},
        {"SetPsw x 41", kSingleNumbers, 0, nullptr, 2, "7:3/1/14"},
        {"", kSingleNumbers, 0, nullptr, 2, "7:3/1/14"},
    };
    for (const auto& c : cases) {
        MessageBoxRecorder boxes;
        gdcrec::Recording recording(valuesShape(c.values));
        FakeHost host;
        const signed char earlier = 3;
        QREQ_SetValCaract(host.working.request, 7, &earlier, 1, 14);
        OwnedRequest script;
        if (c.rated) {
            setRated(script.request, c.rated);
            host.scriptRequests["SENSOR"] = script.request;
        }
        host.distance = c.distance;
        host.context.SetCalibration(c.calibration);
        LancerTraitement(host, c.line);
        EXPECT_EQ(rulesOf(host.working.request), c.rules) << c.line;
        EXPECT_TRUE(boxes.boxes().empty()) << c.line;
        EXPECT_TRUE(host.shownDistances.empty()) << c.line;
        // Every command that opened the model closed it, and only the working request's.
        EXPECT_EQ(recording.only({"EndModel"}), host.opened.empty() ? "" : "EndModel(1)") << c.line;
        EXPECT_EQ(host.opened.find("other"), std::string::npos) << c.line;
    }
}

TEST(ExpertCommands, ARatioAboveEveryValueIsClampedAndSaidSo)
{
    NavigatorResources resources;
    MessageBoxRecorder boxes;
    gdcrec::Recording recording(valuesShape(kSingleNumbers));
    FakeHost host;
    OwnedRequest script;
    setRated(script.request, "2");
    host.scriptRequests["SENSOR"] = script.request;
    host.distance = 100;  // ratio 50, above the largest value 8
    LancerTraitement(host, "SetSnKDCasGene x SENSOR 40 41");
    EXPECT_EQ(host.shownDistances, std::vector<double>{8});
    EXPECT_EQ(rulesOf(host.working.request), "41:4/1/14");
    ASSERT_EQ(boxes.boxes().size(), 1u);
    CString format, caption;
    format.LoadString(1065);
    caption.LoadString(1062);
    char expected[512];
    std::snprintf(expected, sizeof expected, format, 16.0, 8.0);
    EXPECT_EQ(boxes.boxes()[0].text, expected);
    EXPECT_EQ(boxes.boxes()[0].caption, std::string(caption));
    EXPECT_EQ(boxes.boxes()[0].type, UINT(MB_OK | MB_ICONSTOP));
}

TEST(ExpertCommands, AModelThatDoesNotOpenStopsTheCommand)
{
    gdcrec::Recording recording(valuesShape(kSingleNumbers));
    FakeHost host;
    host.openSucceeds = 0;
    host.distance = 2000;
    LancerTraitement(host, "SetSnKFSys x 41");
    EXPECT_EQ(rulesOf(host.working.request), "");
    EXPECT_EQ(recording.only({"GetCaractVal", "EndModel"}), "");
}
