// The records the external logic writes, run through the model logic on a tiny model: each
// acts as the model logic's rules say.
#include <gtest/gtest.h>

#include "model_fixture.h"
#include "modcor/modcor.h"

using namespace moddsp_test;

namespace {

class Agreement : public ModelFixture {
protected:
    // Characteristics 1 (A B) and 2 (X Y) in the matrix, 3 a free numeric entry; lines A X,
    // A Y, B X; accessories P and Q, Q obliged when `obliged`.
    WORD open(std::vector<BlockRule> program, bool obliged = false)
    {
        ModelBlockShape s;
        s.caracts = {{1, {"A", "B"}, 0, 0, 0, -2000000000, 1, 1}, {2, {"X", "Y"}, 0, 0, 0, -2000000000, 1, 1},
                     {3, {"n"}, 1, 1, 0, -2000000000, 1, 3}};
        s.lines = {{{1, 1}, "R-AX"}, {{1, 2}, "R-AY"}, {{2, 1}, "R-BX"}};
        s.accs = {{'P', "Plug"}, {'Q', "Cap", 0, 0, WORD(obliged ? 1 : 0)}};
        s.rules = std::move(program);
        block = buildModelBlock(s);
        builder.header.modeIhm = 2;  // free-order logic: nothing is chosen by itself
        start();
        model = std::make_unique<BlockModel>(&session, nullptr, block);
        return model->Open(0);
    }
    std::string references()
    {
        WORD count = 0;
        ModcorCombiEntry* list = nullptr;
        if (MODCOR_GetCombiValides(handle, &count, &list) & 0xFFFF) return "<none>";
        std::string s;
        for (WORD i = 0; i < count; ++i) s += (s.empty() ? "" : " ") + std::string(list[i].reference);
        return s;
    }
    std::string accessories()
    {
        std::string s;
        for (char letter : {'P', 'Q'}) {
            LONG on = -1, can = -1;
            MODCOR_GetEtatAcc(handle, BYTE(letter), &on, &can);
            s += std::string(1, letter) + std::to_string(on) + std::to_string(can) + " ";
        }
        return s;
    }
    std::vector<uint8_t> block;
    std::unique_ptr<BlockModel> model;
};

} // namespace

TEST_F(Agreement, ValueTableRuleWithOperatorOneNarrows)
{
    builder.caract("", 1, 3, 1);
    ASSERT_EQ(open({}), 0);
    EXPECT_EQ(references(), "R-AX R-AY");
}

TEST_F(Agreement, NumericRuleWithScaleTenGivesATenth)
{
    builder.caract("", 3, 1, 0, "12,5");
    ASSERT_EQ(open({}), 0);
    ModcorFreeValue value{};
    ASSERT_EQ(MODCOR_GetValDefCaract(handle, 3, &value) & 0xFFFF, 0u);
    EXPECT_EQ(moddsp_test::copyOf(value.isSet), 1);
    EXPECT_FLOAT_EQ(moddsp_test::copyOf(value.value), 1.25f * 10);
}

TEST_F(Agreement, AccessoryRulesProposeAndOblige)
{
    builder.acc("", 'P', 1);
    ASSERT_EQ(open({}, true), 0);
    EXPECT_EQ(accessories(), "P11 Q10 ");
}

TEST_F(Agreement, AccessoryLimitKeepsOne)
{
    builder.acc("", 'P', 1).acc("", 'Q', 1);
    ASSERT_EQ(open({{3302, 0, 'P', 'Q', 0, ""}}), 0);
    EXPECT_EQ(accessories(), "P11 Q01 ");
}

// The tests and their combinations write the condition values the result hands back.
TEST_F(Agreement, AccessoryTestsAndLogicWriteConditions)
{
    struct Case { WORD p, q; const char* expected; };
    const Case cases[] = {{1, 1, "1 1 1 2 1"}, {1, 2, "1 2 2 1 1"}, {2, 2, "2 2 2 1 1"}};
    for (const Case& c : cases) {
        builder = StateBuilder();
        builder.acc("", 'P', c.p).acc("", 'Q', c.q);
        MODCOR_FreeAll(handle);
        // Slots 1, 2: P and Q selected; 3: both; 4: Q not selected; 5: either.
        ASSERT_EQ(open({{3200, 0, 'P', 0, 1, ""}, {3200, 0, 'Q', 0, 2, ""}, {3000, 1, 2, 0, 3, ""},
                        {3201, 0, 'Q', 0, 4, ""}, {3001, 1, 4, 0, 5, ""}}),
                  0);
        ModcorResult* res = nullptr;
        ASSERT_EQ(MODCOR_GetRes(handle, &res) & 0xFFFF, 0u);
        ASSERT_EQ(moddsp_test::copyOf(res->nbConditions), 6);
        std::string s;
        for (WORD i = 1; i < res->nbConditions; ++i) s += (s.empty() ? "" : " ") + std::to_string(res->conditions[i]);
        EXPECT_EQ(s, c.expected) << c.p << c.q;
    }
}

TEST_F(Agreement, ExportedSlotsGateValueRules)
{
    // The init run writes slot 1 (true), which the model logic reads as its condition 1.
    ASSERT_EQ(open({{3010, 0, 0, 0, 1, ""}, {1500, 1, 2, 2, 1, ""}}), 0);
    EXPECT_EQ(references(), "R-AY");
}
