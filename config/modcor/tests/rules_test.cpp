// Rules and conditions: each rule kind on the small model of the logic tests, with
// accessories A to D in one group.
#include "../../qryset/tests/packed_fields.h"

#include "model_fixture.h"

using namespace modcor_test;

namespace {

constexpr DWORD kRulesHandle = 77;
constexpr DWORD letters(char first, char last) { return DWORD(BYTE(first)) | DWORD(BYTE(last)) << 16; }
constexpr DWORD pair(WORD c1, WORD c2) { return DWORD(c1) | DWORD(c2) << 16; }

class Rules : public ::testing::Test {
protected:
    Rules()
    {
        b.caract(10, "ab").caract(20, "xyz").caract(30, "pq").caract(40, "rgw", false).caract(50, "", false, 3);
        b.caract(60, "klmn", false, 1, {"12", "5", "10", "x"});
        b.line("axp", "R1").line("axq", "R2").line("ayp", "R3").line("ayq", "R3").line("azp", "R4");
        b.line("bxp", "R5").line("byq", "R6").line("bzq", "R7").line("bzq", "R8").line("b.p", "R9");
        b.line("azq", "R10").line("byp", "R11");
        b.accGroup(1, "ABCD");
    }
    ~Rules() override { MODCOR_FreeAll(kRulesHandle); }
    DWORD open(WORD kind) { return MODCOR_InitModel(kRulesHandle, &b.build(kind), nullptr); }
    std::string conditions()
    {
        WORD rules = 0, count = 0;
        RegleLogique* list = nullptr;
        WORD* values = nullptr;
        MODCOR_GetRulesAcc(kRulesHandle, &rules, &list, &count, &values);
        std::string out;
        for (WORD i = 0; i < count; ++i) out += char('0' + values[i]);
        return out;
    }
    LONG selected(char letter)
    {
        LONG isSelected = -1, selectable = -1;
        MODCOR_GetEtatAcc(kRulesHandle, BYTE(letter), &isSelected, &selectable);
        return isSelected;
    }
    WORD allCombis()
    {
        WORD count = 0;
        ModcorCombiEntry* list = nullptr;
        MODCOR_GetAllCombi(kRulesHandle, &count, &list);
        return count;
    }
    ModelBuilder b;
};

TEST_F(Rules, ValueTestDrivesOutOfTableActions)
{
    b.conditions({0, 0});
    b.rule(1, 400, 1, 10, 'b').rule(1, 300, 1, 40, 'w').rule(1, 301, 2, 40, 'r');
    ASSERT_EQ(open(2), 0u);
    EXPECT_EQ(conditions(), "12");             // 10 is a: condition 1 false
    EXPECT_EQ(stateString(kRulesHandle, 40), "-Gw"); // r excluded, its choice passed on to g
    ASSERT_EQ(MODCOR_ModifCaract(kRulesHandle, 10, 'b'), 0u);
    EXPECT_EQ(conditions(), "11");
    EXPECT_EQ(stateString(kRulesHandle, 40), "--W");
}

TEST_F(Rules, ValueTestOperatorsCompareInListOrder)
{
    struct Case { WORD op; char code; const char* afterY; };
    // 20 chosen y; tests on code y: chosen, not chosen, y or after, after, y or before, before.
    const Case cases[] = {{1, 'y', "1"}, {2, 'y', "2"}, {3, 'y', "1"}, {4, 'y', "2"}, {5, 'y', "1"},
                          {6, 'y', "2"}, {4, 'x', "1"}, {6, 'z', "1"}, {9, 'y', "0"}, {1, 'k', "0"}};
    for (const Case& c : cases) {
        ModelBuilder& model = b;
        model.rules.clear();
        model.conditions({0, 0}).rule(1, 400, c.op, 20, BYTE(c.code));
        ASSERT_EQ(open(2), 0u);
        ASSERT_EQ(MODCOR_ModifCaract(kRulesHandle, 20, 'y'), 0u);
        EXPECT_EQ(conditions().substr(1), c.afterY) << "op " << c.op << " code " << c.code;
        MODCOR_FreeAll(kRulesHandle);
    }
}

TEST_F(Rules, NumericTestReadsLabelsAsNumbers)
{
    b.conditions({0, 0, 0, 0, 0});
    b.rule(1, 410, 1, 60, 5).rule(2, 410, 3, 60, 7).rule(3, 410, 5, 60, DWORD(-3)).rule(4, 410, 1, 99, 5);
    ASSERT_EQ(open(2), 0u);
    EXPECT_EQ(conditions(), "12220");  // 12 chosen first; unknown characteristic undetermined
    ASSERT_EQ(MODCOR_ModifCaract(kRulesHandle, 60, 'l'), 0u);
    EXPECT_EQ(conditions(), "11220");
    ASSERT_EQ(MODCOR_ModifCaract(kRulesHandle, 60, 'm'), 0u);
    EXPECT_EQ(conditions(), "12120");
}

TEST_F(Rules, AndOrCombineThreeValuedConditions)
{
    b.conditions({0, 0, 0, 0, 0, 0});
    b.rule(1, 400, 1, 10, 'b').rule(2, 600, 1, 'A', 0).rule(3, 100, 1, 0, pair(1, 2)).rule(4, 100, 2, 0, pair(1, 2));
    b.rule(5, 100, 1, 0, pair(1, 40)).rule(5, 100, 2, 0, pair(41, 1));  // indexes outside the array: not run
    ASSERT_EQ(open(2), 0u);
    EXPECT_EQ(conditions(), "122220");
    ASSERT_EQ(MODCOR_ModifAcc(kRulesHandle, 'A', 1), 0u);
    EXPECT_EQ(conditions(), "121210");
    ASSERT_EQ(MODCOR_ModifCaract(kRulesHandle, 10, 'b'), 0u);
    EXPECT_EQ(conditions(), "111110");
    // Undetermined operands: and over (1, 0) gives 0, or over (2, 0) gives 0, or over (0, 1) gives 1.
    b.rules.clear();
    MODCOR_FreeAll(kRulesHandle);
    b.conditions({0, 1, 0, 2, 0, 0}).rule(4, 100, 1, 0, pair(1, 2)).rule(5, 100, 2, 0, pair(3, 2));
    b.rule(2, 100, 2, 0, pair(2, 1));
    ASSERT_EQ(open(2), 0u);
    EXPECT_EQ(conditions(), "111200");
}

TEST_F(Rules, TableFiltersRemoveCombinationsAndInhibitValues)
{
    struct Case { WORD code; WORD op; char value; WORD remaining; const char* states; };
    const Case cases[] = {
        {220, 1, 'y', 5, "-Y-"},   // only y (and open lines) stay
        {220, 2, 'y', 8, "X-z"},   // y goes, reported excluded
        {220, 3, 'y', 9, "-Yz"},   // y and after
        {220, 6, 'z', 8, "Xy-"},   // before z
        {221, 1, 'y', 12, "Xyz"},  // when false: condition 0 is always true
        {320, 1, 7, 2, "--Z"},     // only combination 7
        {321, 2, 7, 12, "Xyz"},
        {320, 2, 7, 10, "Xyz"},
    };
    for (const Case& c : cases) {
        b.rules.clear();
        const bool onValue = c.code == 220 || c.code == 221;
        b.rule(0, c.code, c.op, onValue ? 20 : c.value, onValue ? BYTE(c.value) : 0);
        ASSERT_EQ(open(2), 0u);
        EXPECT_EQ(allCombis(), c.remaining) << c.code << " op " << c.op;
        EXPECT_EQ(stateString(kRulesHandle, 20), c.states) << c.code << " op " << c.op;
        MODCOR_FreeAll(kRulesHandle);
    }
}

TEST_F(Rules, OperatorSevenIsADefaultChoice)
{
    b.rule(0, 220, 7, 20, 'z');
    ASSERT_EQ(open(1), 0u);
    EXPECT_EQ(references(kRulesHandle), "R4");
    EXPECT_EQ(stateString(kRulesHandle, 20), "xyZ");
    MODCOR_FreeAll(kRulesHandle);
    ASSERT_EQ(open(2), 0u);
    EXPECT_EQ(stateString(kRulesHandle, 10) + stateString(kRulesHandle, 20) + stateString(kRulesHandle, 30), "AbxyZPq");
}

TEST_F(Rules, AccessoryDefaultsLocksAndLimits)
{
    b.rule(0, 240, 1, 'A', 0).rule(0, 500, 2, 'B', 0).rule(0, 510, 1, 0, letters('A', 'C'));
    ASSERT_EQ(open(2), 0u);
    EXPECT_EQ(selected('A'), 1);
    LONG isSelected = 0, selectable = 0;
    ASSERT_EQ(MODCOR_GetEtatAcc(kRulesHandle, 'B', &isSelected, &selectable), 0u);
    EXPECT_EQ(selectable, 0);
    ASSERT_EQ(MODCOR_ModifAcc(kRulesHandle, 'B', 1), 0u);  // locked: no change
    EXPECT_EQ(selected('B'), 0);
    // Limit 1 over A..C: selecting C keeps C and deselects A.
    ASSERT_EQ(MODCOR_ModifAcc(kRulesHandle, 'C', 1), 0u);
    EXPECT_EQ(selected('A'), 0);
    EXPECT_EQ(selected('C'), 1);
    ASSERT_EQ(MODCOR_ModifAcc(kRulesHandle, 'D', 1), 0u);  // outside the range
    EXPECT_EQ(selected('D'), 1);
    ASSERT_EQ(MODCOR_ModifAcc(kRulesHandle, 'A', 1), 0u);
    EXPECT_EQ(selected('A'), 1);
    EXPECT_EQ(selected('C'), 0);
    EXPECT_EQ(MODCOR_ModifAcc(kRulesHandle, 'Z', 1), 102u);
    // A caller's reset turns the default selection into a default deselection.
    ASSERT_EQ(MODCOR_Reset(kRulesHandle), 0u);
    EXPECT_EQ(selected('A'), 0);
    ModcorResult* result = nullptr;
    ASSERT_EQ(MODCOR_GetRes(kRulesHandle, &result), 0u);
    ASSERT_EQ(result->nbAccs, 4);
    EXPECT_EQ(result->accs[0].letter, 'A');
    EXPECT_EQ(result->accs[0].state, 2);
}

TEST_F(Rules, LimitPrefersTheLaterUnlessTheCallerJustChoseIt)
{
    b.rule(0, 500, 1, 'A', 0).rule(0, 510, 1, 0, letters('A', 'D'));
    ASSERT_EQ(open(2), 0u);
    EXPECT_EQ(selected('A'), 1);
    ASSERT_EQ(MODCOR_ModifAcc(kRulesHandle, 'B', 1), 0u);
    // B was just chosen: the one before it in the range goes, though a rule selected it.
    EXPECT_EQ(selected('B'), 1);
    EXPECT_EQ(selected('A'), 0);
}

TEST_F(Rules, FreeValueDividesByTheConditionField)
{
    b.rule(4, 700, 7, 50, DWORD(-25)).rule(0, 700, 7, 60, 5);
    ASSERT_EQ(open(2), 0u);
    ModcorFreeValue value{};
    ASSERT_EQ(MODCOR_GetValDefCaract(kRulesHandle, 50, &value), 0u);
    EXPECT_EQ(value.value, -6.25f);
    EXPECT_EQ(value.isSet, 1);
    MODCOR_FreeAll(kRulesHandle);
    b.rules.clear();
    b.rule(0, 700, 1, 50, 25);  // a zero divisor sets nothing
    ASSERT_EQ(open(2), 0u);
    ASSERT_EQ(MODCOR_GetValDefCaract(kRulesHandle, 50, &value), 0u);
    EXPECT_EQ(value.isSet, 0);
}

TEST_F(Rules, AddedRulesActAlwaysOnlyWhenTrue)
{
    b.rule(0, 320, 1, 7, 0);
    ASSERT_EQ(open(2), 0u);
    EXPECT_EQ(allCombis(), 2);
    const RegleLogique added[] = {{5, 300, 1, 40, 'g'}, {0, 301, 1, 40, 'r'}};
    ASSERT_EQ(MODCOR_AddRules(kRulesHandle, 2, added), 0u);
    EXPECT_EQ(stateString(kRulesHandle, 40), "-G-");
    ASSERT_EQ(MODCOR_ModifCaract(kRulesHandle, 40, 'r'), 0u);
    EXPECT_EQ(stateString(kRulesHandle, 40), "-G-");  // forced on every evaluation
    // Count 0 removes every rule, the description's too.
    ASSERT_EQ(MODCOR_AddRules(kRulesHandle, 0, nullptr), 0u);
    EXPECT_EQ(allCombis(), 12);
}

TEST_F(Rules, RemovingAddedRulesKeepsTheDescriptions)
{
    b.rule(0, 320, 1, 7, 0);
    ASSERT_EQ(open(2), 0u);
    const std::string before20 = stateString(kRulesHandle, 20), before40 = stateString(kRulesHandle, 40);
    const RegleLogique added[] = {{0, 220, 2, 40, 'g'}, {0, 220, 2, 20, 'z'}};
    ASSERT_EQ(MODCOR_AddRules(kRulesHandle, 2, added), 0u);
    EXPECT_NE(stateString(kRulesHandle, 40), before40);
    EXPECT_NE(stateString(kRulesHandle, 20), before20);
    ASSERT_EQ(MODCOR_RemoveAddedRules(kRulesHandle), 0u);
    // The added exclusions are gone (outside the table too), the description's
    // combination filter is still at work.
    EXPECT_EQ(stateString(kRulesHandle, 40), before40);
    EXPECT_EQ(stateString(kRulesHandle, 20), before20);
    EXPECT_EQ(allCombis(), 2);
    EXPECT_EQ(MODCOR_RemoveAddedRules(kRulesHandle + 1) & 0xFFFF, unsigned(MODCOR_NO_MODEL));
}

TEST_F(Rules, AccessoryRulesAreListedWithTheAndOrRulesAfterThem)
{
    b.conditions({0, 0, 0});
    b.rule(1, 100, 1, 0, pair(1, 2)).rule(0, 240, 1, 'A', 0).rule(1, 600, 1, 'A', 0).rule(2, 100, 2, 0, pair(1, 1));
    b.rule(0, 510, 2, 0, letters('A', 'D'));
    ASSERT_EQ(open(2), 0u);
    WORD count = 0, conditionCount = 0;
    RegleLogique* list = nullptr;
    WORD* values = nullptr;
    ASSERT_EQ(MODCOR_GetRulesAcc(kRulesHandle, &count, &list, &conditionCount, &values), 0u);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(list[0].code, 600);
    EXPECT_EQ(list[1].code, 100);
    EXPECT_EQ(list[1].condition, 2);
    EXPECT_EQ(list[2].code, 510);
    EXPECT_EQ(list[2].b, letters('A', 'D'));
    ASSERT_EQ(conditionCount, 3);
    EXPECT_EQ(values[0], 1);
}

} // namespace
