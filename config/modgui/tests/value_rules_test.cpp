// Value rules through a model UI: each type and kind, texts written by the request
// record, and their removal leaving the description's rules at work.
#include "model_ui_fixture.h"
#include "modcor/modcor.h"
#include "qryset/qryset.h"

using namespace modgui_test;

namespace {

RegleEntry entry(DWORD caractId, const char* value, WORD kind, WORD type)
{
    RegleEntry e{};
    e.caractId = caractId;
    strncpy(e.value, value, sizeof e.value - 1);
    e.kind = kind;
    e.flag = type;
    return e;
}

DWORD addRules(DWORD session, DWORD id, std::vector<RegleEntry> entries)
{
    ReglesGroup group{WORD(entries.size()), entries.data()};
    return IHM_AddRules(session, id, &group);
}

} // namespace

TEST_F(HandModel, RulesOfEachTypeAndKindNarrowExactlyTheValuesTheyName)
{
    open(2);
    const struct Case {
        const char* name;
        std::vector<RegleEntry> rules;
        DWORD caract;
        const char* states;  // after the rules
    } cases[] = {
        {"type 9 by label", {entry(10, "b", 2, 9)}, 10, "a-"},
        {"type 9 by number", {entry(20, "120", 1, 9)}, 20, "-y-"},
        {"type 9 of a code above 127", {entry(40, "-126", 1, 9)}, 40, "\x81-\xC8"},
        {"type 14 keeps only its values", {entry(40, "-56", 1, 14), entry(40, "-127", 1, 14)}, 40, "\x81-\xC8"},
        {"type 7 changes nothing", {entry(10, "b", 1, 7), entry(10, "98", 1, 7)}, 10, "ab"},
        {"naming nothing is skipped", {entry(99, "a", 2, 9), entry(10, "k", 2, 9), entry(10, "x", 1, 9)}, 10, "ab"},
        {"other types are skipped", {entry(10, "b", 2, 3)}, 10, "ab"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(IHM_RemoveRules(kSession) & 0xFFFF, 0u);
        ASSERT_EQ(addRules(kSession, id, c.rules), 1u) << c.name;
        EXPECT_EQ(offered(kSession, c.caract), c.states) << c.name;
    }
    // Removed: what the catalogue allows comes back, the description's rule still at work.
    ASSERT_EQ(IHM_RemoveRules(kSession) & 0xFFFF, 0u);
    EXPECT_EQ(offered(kSession, 10), "ab");
    EXPECT_EQ(offered(kSession, 40), "\x81\x82\xC8");
    EXPECT_EQ(offered(kSession, 20), "xy-");
}

TEST_F(HandModel, NumericRulesWrittenByTheRequestRecordComeBackRight)
{
    open(2);
    Requete* request = nullptr;
    QREQ_InitRequete(&request);
    const signed char code200 = static_cast<signed char>(200);
    ASSERT_TRUE(QREQ_SetValCaract(request, 40, &code200, 1, 9));
    ReglesGroup* rules = nullptr;
    ASSERT_TRUE(QREQ_GetAllRules(request, &rules));
    EXPECT_STREQ(rules->regles[0].value, "-56");
    ASSERT_EQ(IHM_AddRules(kSession, id, rules), 1u);
    EXPECT_EQ(offered(kSession, 40), "\x81\x82-");
    QREQ_FreeRequete(&request);
}

TEST_F(HandModel, RulesResetTheModelAndTheRecordedChoices)
{
    open(2);
    std::vector<ChoixEntry> entries = {{10, 'a'}};
    ChoixGroup group{1, entries.data(), {}};
    ASSERT_EQ(IHM_AddChoix(kSession, id, &group), 1u);
    ASSERT_EQ(addRules(kSession, id, {entry(20, "x", 2, 9)}), 1u);
    ChoixGroup* recorded = nullptr;
    ASSERT_EQ(IHM_GetChoix(id, &recorded), 1u);
    EXPECT_EQ(recorded->nbChoix, 0) << "the model logic reset: the caller chooses again";
    EXPECT_EQ(offered(kSession, 10), "ab");
    EXPECT_EQ(addRules(kSession, id, {}), 1u) << "nothing to add";
    EXPECT_EQ(offered(kSession, 20), "-y-") << "an empty list removes nothing";
}
