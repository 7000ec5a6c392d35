// The solutions a script leaves in the request ("SOLUTION", "Car_Sol_Id"), written by the
// result and read back by QGDC_GetSolution; the model position exports; the result written
// into the request.
#include "chain_fakes.h"

#include <deque>

#include "modlnk/gdc_app.h"
#include "modlnk/gdc_operations.h"
#include "modlnk/modlnk.h"
#include "qryset/qryset.h"

using namespace modlnk_test;

namespace {

// An external-logic result holding characteristics (id, value text).
class ResultWithCharacteristics {
public:
    explicit ResultWithCharacteristics(const std::vector<std::pair<WORD, std::string>>& values)
    {
        for (const auto& [id, text] : values) {
            ExtResCaract c{};
            c.hierarchy = "";
            c.id = id;
            c.name = "";
            c.value = texts_.emplace_back(text).c_str();
            caracts_.push_back(c);
        }
        result_.header = &header_;
        result_.nbCaracts = WORD(caracts_.size());
        result_.caracts = caracts_.data();
    }
    ExtModelResult* get() { return &result_; }

private:
    std::deque<std::string> texts_;
    std::vector<ExtResCaract> caracts_;
    ExtResultHeader header_{};
    ExtModelResult result_{};
};

std::string solutionsOf(Requete* r)
{
    std::string s;
    for (WORD i = 0; i < r->nbSolutions; ++i)
        s += std::string(r->solutions[i].name) + "=" + r->solutions[i].text + ";";
    return s;
}

std::string listOf(const CStringList* list)
{
    std::string s;
    for (POSITION p = list->GetHeadPosition(); p;) s += std::string(LPCSTR(list->GetNext(p))) + ",";
    return s;
}

class Solutions : public ChainFakes {
protected:
    Requete* requestWithValues()
    {
        Requete* r = request();
        std::vector<std::pair<WORD, std::string>> values = {{12, "Red"}, {7, "Large"}, {65535, "Top"}};
        for (WORD id = 1; id <= 30; ++id) values.push_back({WORD(100 + id), "v" + std::to_string(id)});
        ResultWithCharacteristics result(values);
        EXPECT_TRUE(QREQ_InitRequeteFromModdsp(result.get(), r));
        return r;
    }
};

} // namespace

TEST_F(Solutions, WrittenAndReadBackByTheirNonEmptyFields)
{
    std::string expectedThirty, expectedThirtyList;
    std::string shiftedThirty;
    for (int i = 1; i <= 30; ++i) {
        shiftedThirty += std::to_string(100 + i) + (i < 30 ? ";" : "");
        expectedThirty += "Car_Sol_Id" + std::to_string(i - 1) + "=v" + std::to_string(i) + ";";
        expectedThirtyList += "v" + std::to_string(i) + ",";
    }
    struct Case {
        const char* solution;  // null: absent
        const char* ids;       // null: absent
        LONG added;
        std::string solutions;
        LONG read;
        std::string list;
    };
    const Case cases[] = {
        {nullptr, "12", 1, "", 0, ""},
        {"Refer", "12", 1, "", 1, ""},
        {"Other", "12", 0, "", 1, ""},
        {"caract", "12", 0, "", 1, ""},
        {"Caract", nullptr, 0, "", 0, ""},
        {"Caract", "12;;7", 1, "Car_Sol_Id0=Red;Car_Sol_Id1=Large;", 1, "Red,Large,"},
        {"Caract", ";12;", 1, "Car_Sol_Id0=Red;", 1, "Red,"},
        {"Caract", " 7 ; 12", 1, "Car_Sol_Id0=Large;Car_Sol_Id1=Red;", 1, "Large,Red,"},
        {"Caract", "", 1, "", 1, ""},
        {"Caract", "65535", 1, "Car_Sol_Id0=Top;", 1, "Top,"},
        {"Caract", "65536", 0, "", 0, ""},
        {"Caract", "12;70000", 0, "", 0, ""},
        {"Caract", "12;x", 0, "", 0, ""},
        {"Caract", "12;99", 0, "Car_Sol_Id0=Red;", 0, "Red,"},
        {"Caract", shiftedThirty.c_str(), 1, expectedThirty, 1, expectedThirtyList},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.solution ? c.solution : "<absent>") + " / " + (c.ids ? c.ids : "<absent>"));
        Requete* r = requestWithValues();
        if (c.solution) QREQ_AddProperty(r, "SOLUTION", c.solution);
        if (c.ids) QREQ_AddProperty(r, "Car_Sol_Id", c.ids);
        EXPECT_EQ(modlnk::AddSolutionsToRequest(r), c.added != 0);
        EXPECT_EQ(solutionsOf(r), c.solutions);
        CStringList* list = nullptr;
        EXPECT_EQ(QGDC_GetSolution(r, &list), c.read);
        ASSERT_EQ(list, &modlnk::application()->m_solutions);
        EXPECT_EQ(listOf(list), c.list);
    }
}

TEST_F(Solutions, TheResultWritesChoicesThenTheLogicsResultThenTheSolutions)
{
    ASSERT_EQ(QGDC_InitModelHwnd(kSession, request(), 1, nullptr), 1);
    ChoixEntry entries[2] = {{3, 1}, {4, 2}};
    script().choices.nbChoix = 2;
    script().choices.choix = entries;
    ResultWithCharacteristics logicResult({{12, "Red"}});
    script().result = logicResult.get();
    Requete* r = request();
    QREQ_AddProperty(r, "SOLUTION", "Caract");
    QREQ_AddProperty(r, "Car_Sol_Id", "12");
    takeLog();
    EXPECT_EQ(QGDC_GetResultat(kSession, r, 0), 1);
    EXPECT_EQ(takeLog(), "getchoix#1");
    ChoixGroup* choices = nullptr;
    ASSERT_TRUE(QREQ_GetAllChoix(r, &choices));
    EXPECT_EQ(copyOf(choices->nbChoix), 2);
    EXPECT_EQ(solutionsOf(r), "") << "no solutions without the full flag";
    EXPECT_EQ(QGDC_GetResultat(kSession, r, 1), 1);
    EXPECT_EQ(takeLog(), "getchoix#1 res");
    EXPECT_EQ(solutionsOf(r), "Car_Sol_Id0=Red;");
    QREQ_AddProperty(r, "Car_Sol_Id", "13");
    EXPECT_EQ(QGDC_GetResultat(kSession, r, 1), 0) << "characteristic 13 is not in the result";
    script().uiAnswer = 0;
    EXPECT_EQ(QGDC_GetResultat(kSession, r, 1), 0);
    EXPECT_EQ(takeLog(), "getchoix#1 res getchoix#1");
}

TEST_F(Solutions, LastModelAndPreviousButtonFromTheRequest)
{
    struct Case {
        const char* position;
        DWORD last;
    };
    for (const Case c : {Case{nullptr, 0}, Case{"LastChoix", 1}, Case{"Other", 7}, Case{"lastchoix", 7}}) {
        Requete* r = request();
        if (c.position) QREQ_AddProperty(r, "POSITION", c.position);
        DWORD last = 7;
        EXPECT_EQ(QGDC_IsLastModel(r, &last), 1);
        EXPECT_EQ(last, c.last) << (c.position ? c.position : "<absent>");
    }
    EXPECT_EQ(QGDC_IsLastModel(request(), nullptr), 0);
    const std::pair<WORD, DWORD> positions[] = {{0, 1}, {1, 0}, {2, 1}, {3, 0}, {4, 7}, {65535, 7}};
    for (const auto& [position, state] : positions) {
        Requete* r = request();
        QREQ_SetModelPos(r, position);
        DWORD answer = 7;
        EXPECT_EQ(QGDC_GetBtPrevState(IhmValue(0xDEADBEEF12ull), r, &answer), 1);
        EXPECT_EQ(answer, state) << "position " << position;
    }
    DWORD answer = 7;
    EXPECT_EQ(QGDC_GetBtPrevState(0, nullptr, &answer), 0);
    EXPECT_EQ(answer, 7u);
}
