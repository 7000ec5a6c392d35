// The compiled bytes of a small script against a golden file written by hand from the
// layout, and the sample scripts compiled at build run end to end.
#include "scx_fixture.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "qryset/qryset.h"

using namespace scxtest;

namespace {

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> hexBytes(const std::string& text)
{
    std::vector<uint8_t> bytes;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string word;
        while (words >> word) bytes.push_back(uint8_t(std::stoul(word, nullptr, 16)));
    }
    return bytes;
}

} // namespace

TEST(Golden, ASmallScriptCompilesToTheHandWrittenBytes)
{
    const std::string data = BUSPLAN_TEST_DATA_DIR;
    EXPECT_EQ(compiled(fileText(data + "/small_script.scx")), hexBytes(fileText(data + "/small_script.hex")));
}

namespace {

class Samples : public Engine {
protected:
    short loadSample(const char* name, const HostFunctionTable* table)
    {
        return SCX_ScriptInit(engine, (std::string(SCX_SAMPLES_DIR) + "/" + name).c_str(), table, &script, message);
    }
};

// The assistants' host functions as the samples declare them, recording their calls.
std::string sampleCalls;
double calibre = 32.0, power = 11.0, voltage = 400.0;

template <const char* Name> void* getter(WORD count, void**)
{
    static double result;
    sampleCalls += std::string(Name) + "(" + std::to_string(count) + ") ";
    result = std::string(Name) == "Calibre" ? calibre : std::string(Name) == "Power" ? power : voltage;
    return &result;
}
template <const char* Name> void* shortResult(WORD count, void** a)
{
    static int16_t result = 0;
    sampleCalls += std::string(Name) + "(" + std::to_string(count);
    if (std::string(Name) == "SerieD" || std::string(Name) == "Classe20")
        sampleCalls += "," + std::to_string(*static_cast<int16_t*>(a[1]));
    if (std::string(Name) == "RemoveRules") {
        sampleCalls += a[0] ? ",R" : ",null";
        QREQ_RemoveReglesValCaract(static_cast<Requete*>(a[0]));
    }
    if (std::string(Name) == "Build")
        sampleCalls += "," + std::string(static_cast<const char*>(a[0])) + "," +
                       std::to_string(*static_cast<int16_t*>(a[3]));
    sampleCalls += ") ";
    result = 1;
    return &result;
}

const char kCalibre[] = "Calibre", kPower[] = "Power", kVoltage[] = "Voltage", kRemove[] = "RemoveRules",
           kSerie[] = "SerieD", kClasse[] = "Classe20", kBuild[] = "Build", kClear[] = "Clear", kError[] = "Error";


// The motor-starter assistant's host table (its assistant variant), with the return types
// the navigator's table gives (the navigator's suite binds every sample to the real table).
const HostFunctionTable* motorStarterHosts()
{
    static const HostFunctionTable table[] = {
        hostEntry(SCX_RETURN_DOUBLE, "#DEPARTMGetCalibreAssist", getter<kCalibre>),
        hostEntry(SCX_RETURN_DOUBLE, "#DEPARTMGetPuissanceAssist", getter<kPower>),
        hostEntry(SCX_RETURN_DOUBLE, "#DEPARTMGetTensionAssist", getter<kVoltage>),
        hostEntry(SCX_RETURN_NONE, "#DEPARTMRemoveRules", shortResult<kRemove>),
        hostEntry(SCX_RETURN_INT16, "#DEPARTMSerieD", shortResult<kSerie>),
        hostEntry(SCX_RETURN_INT16, "#DEPARTMSetClasse20", shortResult<kClasse>),
        HostFunctionTable{},
    };
    return table;
}

std::string modelOf(Requete* r)
{
    WORD id = 0, logic = 0;
    char* catalogue = nullptr;
    if (!r || !QREQ_GetModelInfo(r, &catalogue, nullptr, &id, &logic)) return "none";
    return std::string(catalogue, strnlen(catalogue, 4)) + " " + std::to_string(id) + "/" + std::to_string(logic);
}

std::string property(Requete* r, const char* name)
{
    char* value = nullptr;
    return QREQ_GetProperty(r, name, &value) ? value : "-";
}

} // namespace

TEST_F(Samples, TheMotorStarterAsksTwoModelsThenOneMoreAndStepsBack)
{
    sampleCalls.clear();
    ASSERT_EQ(loadSample("motor_starter.scb", motorStarterHosts()), 0);
    Requete* motor = nullptr;
    EXPECT_EQ(run(1, motor), "0 0");
    EXPECT_EQ(modelOf(motor), "ASI 1/3");
    EXPECT_EQ(property(motor, "TABASSO"), "TABASSO.SDC");
    Requete* starter = nullptr;
    EXPECT_EQ(run(1, starter), "0 0");
    EXPECT_EQ(modelOf(starter), "ASI 2/3");
    // OK: the further model, in the starter request variable.
    EXPECT_EQ(run(1, starter), "0 0");
    EXPECT_EQ(modelOf(starter), "ASI 15/3");
    EXPECT_EQ(sampleCalls, "Calibre(1) SerieD(2,1) Power(1) Voltage(1) Classe20(2,1) RemoveRules(1,R) ");
    EXPECT_STREQ(message, "rating 32");
    ReglesGroup* rules = nullptr;
    ASSERT_TRUE(QREQ_GetAllRules(starter, &rules));
    EXPECT_EQ(copyOf(rules->nbRegles), 1);
    // Back: the starter again; then OK asks the further model afresh and finishes.
    EXPECT_EQ(run(0, starter), "0 0");
    EXPECT_EQ(modelOf(starter), "ASI 2/3");
    calibre = 10.0;
    sampleCalls.clear();
    EXPECT_EQ(run(1, starter), "0 0");
    EXPECT_EQ(sampleCalls, "Calibre(1) SerieD(2,0) Power(1) Voltage(1) Classe20(2,1) RemoveRules(1,R) ");
    EXPECT_EQ(run(1, starter), "0 1");
    calibre = 32.0;
}

TEST_F(Samples, TheMotorStarterAbandonedAtOnce)
{
    ASSERT_EQ(loadSample("motor_starter.scb", motorStarterHosts()), 0);
    Requete* request = nullptr;
    EXPECT_EQ(run(1, request), "0 0");
    EXPECT_EQ(run(1, request), "0 0");
    EXPECT_EQ(run(0, request), "0 1") << "cancel";
}

TEST_F(Samples, TheExpertStepsThroughItsProperties)
{
    const HostFunctionTable table[] = {
        hostEntry(SCX_RETURN_INT16, "#ExpertBuildRegle", shortResult<kBuild>),
        hostEntry(SCX_RETURN_INT16, "#ExpertClearRegle", shortResult<kClear>),
        hostEntry(SCX_RETURN_INT16, "#ExpertErreur", shortResult<kError>),
        HostFunctionTable{},
    };
    sampleCalls.clear();
    ASSERT_EQ(loadSample("expert.scb", table), 0);
    Requete* working = nullptr;
    QREQ_InitRequete(&working);
    Requete* request = working;
    EXPECT_EQ(run(1, request), "0 0");
    EXPECT_EQ(request, working);
    EXPECT_EQ(modelOf(request), "ASI 2/3");
    EXPECT_EQ(property(request, "HISTORIQUE0") + property(request, "HISTORIQUE1") + property(request, "HISTORIQUE2"),
              "01-");
    EXPECT_EQ(property(request, "DISTANCE") + " " + property(request, "TRAITEMENT"), "2 CALCUL 1");
    EXPECT_EQ(run(1, request), "0 0");
    EXPECT_EQ(sampleCalls, "Clear(0) Build(4,ASI,3) ");
    EXPECT_EQ(property(request, "RESULTAT0") + property(request, "RESULTAT1") + property(request, "NOCHECKCAR"), "341");
    EXPECT_EQ(run(0, request), "0 0") << "back to the characteristics";
    EXPECT_EQ(run(1, request), "0 0");
    EXPECT_EQ(run(1, request), "0 0");
    EXPECT_EQ(property(request, "DLG"), "CALIBRATION");
    EXPECT_EQ(run(1, request), "0 0");
    EXPECT_NE(request, working) << "a request of the script's own";
    EXPECT_EQ(property(request, "CONFIGURE") + " " + property(request, "DLG"), "1 -");
    EXPECT_EQ(run(1, request), "0 1");
    QREQ_FreeRequete(&working);
    // Without a request the script reports the error and ends.
    sampleCalls.clear();
    ASSERT_EQ(loadSample("expert.scb", table), 0);
    Requete* none = nullptr;
    EXPECT_EQ(run(1, none), "0 1");
    EXPECT_EQ(sampleCalls, "Error(1) ");
}

TEST_F(Samples, TheSolutionsAreLeftForTheChoiceGuide)
{
    ASSERT_EQ(loadSample("solutions.scb", nullptr), 0);
    Requete* request = nullptr;
    EXPECT_EQ(run(1, request), "0 0");
    EXPECT_EQ(modelOf(request), "ASI 15/1");
    EXPECT_EQ(property(request, "SOLUTION") + " " + property(request, "Car_Sol_Id") + " " +
                  property(request, "POSITION"),
              "Caract 1;;3 LastChoix");
    ScxRequestList list{};
    ASSERT_EQ(SCX_ReqGet(engine, script, &list), 0);
    ASSERT_EQ(copyOf(list.count), 1);
    EXPECT_STREQ(list.items[0].name, "chosen");
    EXPECT_NE(copyOf(list.items[0].request), request) << "a copy";
    EXPECT_EQ(property(copyOf(list.items[0].request), "POSITION"), "LastChoix");
    SCX_ReqFree(engine, &list);
    EXPECT_EQ(run(1, request), "0 1");
}
