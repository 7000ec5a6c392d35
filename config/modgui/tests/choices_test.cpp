// Choices through a model UI: applied, refused, withdrawn and recorded in order, in the
// logic kinds that replay their choices (1, 2) and one that withdraws directly (3).
#include "model_ui_fixture.h"
#include "modcor/modcor.h"

using namespace modgui_test;

namespace {

// The recorded choices, "id=code" joined by spaces.
std::string recorded(DWORD id)
{
    ChoixGroup* group = nullptr;
    if (IHM_GetChoix(id, &group) != 1 || !group) return "<none>";
    std::string s;
    for (WORD i = 0; i < group->nbChoix; ++i)
        s += (s.empty() ? "" : " ") + std::to_string(group->choix[i].ident) + "=" + std::to_string(group->choix[i].value);
    return s + (group->combi[0] ? "|" + std::string(group->combi) : "");
}

DWORD add(DWORD session, DWORD id, std::vector<ChoixEntry> entries, const char* combi = "")
{
    ChoixGroup group{};
    group.nbChoix = WORD(entries.size());
    group.choix = entries.data();
    strncpy(group.combi, combi, sizeof group.combi - 1);
    return IHM_AddChoix(session, id, &group);
}

} // namespace

class Choices : public HandModel, public ::testing::WithParamInterface<WORD> {};

TEST_P(Choices, AreRecordedInOrderOnePerCharacteristicAndWithdrawn)
{
    open(GetParam());
    const std::string initial10 = offered(kSession, 10), initial20 = offered(kSession, 20);
    const std::string initial40 = offered(kSession, 40);
    // 20 z is forbidden by the description, 99 is no characteristic, 'k' no value of 10.
    ASSERT_EQ(add(kSession, id, {{10, 'a'}, {20, 'z'}, {99, 'a'}, {10, 'k'}, {20, 'y'}, {10, 'a'}}), 1u);
    EXPECT_EQ(recorded(id), "20=121 10=97");
    WORD code = 0;
    IHM_GetValCaractCur(id, 10, &code);
    EXPECT_EQ(code, 'a');
    IHM_GetValCaractCur(id, 20, &code);
    EXPECT_EQ(code, 'y');
    EXPECT_EQ(offered(kSession, 20)[2], '-') << "z is never offered";
    DWORD last = 0;
    EXPECT_EQ(IHM_GetLastChoice(id, &last), 1u);
    EXPECT_EQ(last, 10u);
    last = 20;
    EXPECT_EQ(IHM_GetLastChoice(id, &last), 1u);
    EXPECT_EQ(last, 20u);
    last = 30;
    EXPECT_EQ(IHM_GetLastChoice(id, &last), 0u) << "30 has no choice";
    EXPECT_EQ(last, 0u);

    // Withdrawing 20 gives back what 10 = a allows: x and y, never z.
    ASSERT_EQ(add(kSession, id, {{20, 0}}), 1u);
    EXPECT_EQ(recorded(id), "10=97");
    IHM_GetValCaractCur(id, 10, &code);
    EXPECT_EQ(code, 'a');
    EXPECT_EQ(offered(kSession, 20), "xy-");

    ASSERT_EQ(IHM_CancelLastChoice(kSession, 10), 1u);
    EXPECT_EQ(recorded(id), "");
    EXPECT_EQ(IHM_CancelLastChoice(kSession, 99), 0u);
    ASSERT_EQ(add(kSession, id, {{10, 'b'}, {40, 0xC8}}), 1u);
    EXPECT_EQ(recorded(id), "10=98 40=200");
    ASSERT_EQ(IHM_RemoveAllChoices(id), 1u);
    EXPECT_EQ(recorded(id), "");
    EXPECT_EQ(offered(kSession, 10), initial10);
    EXPECT_EQ(offered(kSession, 20), initial20);
    EXPECT_EQ(offered(kSession, 40), initial40);
}

INSTANTIATE_TEST_SUITE_P(LogicKinds, Choices, ::testing::Values(WORD(1), WORD(2), WORD(3)));

TEST_F(HandModel, ACombinationTextAppliesItsNumberWhenNoChoiceIsGiven)
{
    open(2);
    WORD count = 0;
    ModcorCombiEntry* all = nullptr;
    ASSERT_EQ(MODCOR_GetAllCombi(kSession, &count, &all), 0u);
    std::string r4;
    for (WORD i = 0; i < count; ++i)
        if (std::string(all[i].reference) == "R4") r4 = std::to_string(all[i].number);
    ASSERT_FALSE(r4.empty());
    const struct {
        std::string text;
        bool applied;
    } cases[] = {{r4, true}, {"x" + r4, false}, {r4 + "x", false}, {"99999999", false}, {"", false}};
    for (const auto& c : cases) {
        ASSERT_EQ(IHM_RemoveAllChoices(id), 1u);
        ASSERT_EQ(add(kSession, id, {}, c.text.c_str()), 1u) << c.text;
        // Only R4 (b x) is left: a goes.
        EXPECT_EQ(states(kSession, 10)[0] == '-', c.applied) << c.text << " " << states(kSession, 10);
    }
    EXPECT_EQ(add(kSession, id, {{10, 'a'}}, r4.c_str()), 1u);
    EXPECT_EQ(states(kSession, 10)[0], 'A') << "the text is used only when no choice is given";
}

TEST_F(HandModel, AccessoriesReferencesAndOtherSessions)
{
    open(2);
    std::vector<ChoixEntry> entries = {{'B', 1}, {'Z', 1}, {'C', 3}, {'A', 1}, {'A', 2}};
    ChoixGroup group{};
    group.nbChoix = WORD(entries.size());
    group.choix = entries.data();
    ASSERT_EQ(IHM_AddChoixAccess(kSession, id, &group), 1u);
    LONG selected = 0, selectable = 0;
    MODCOR_GetEtatAcc(kSession, 'B', &selected, &selectable);
    EXPECT_EQ(selected, 1);
    MODCOR_GetEtatAcc(kSession, 'A', &selected, &selectable);
    EXPECT_EQ(selected, 0);
    MODCOR_GetEtatAcc(kSession, 'C', &selected, &selectable);
    EXPECT_EQ(selected, 0) << "value 3 means nothing";

    EXPECT_EQ(IHM_AddChoixRef(kSession, id, ""), 1u);
    EXPECT_EQ(IHM_AddChoixRef(kSession, id, "R4"), 1u);
    EXPECT_EQ(states(kSession, 10), "-B");
    // A model UI answers only for its own session.
    EXPECT_EQ(add(kSession + 1, id, {{10, 'a'}}), 0u);
}
