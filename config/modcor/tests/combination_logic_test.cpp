// The three logics on one small model: characteristics 10 (a b), 20 (x y z) and 30 (p q)
// in the combination table, 40 (r g w) outside it, 50 a free entry; twelve lines, two of
// them with the same codes, one open at 20, one reference on two lines.
#include "../../qryset/tests/packed_fields.h"

#include "model_fixture.h"

using namespace modcor_test;

namespace {

void sampleModel(ModelBuilder& b)
{
    b.caract(10, "ab").caract(20, "xyz").caract(30, "pq").caract(40, "rgw", false).caract(50, "", false, 3);
    b.line("axp", "R1").line("axq", "R2").line("ayp", "R3").line("ayq", "R3").line("azp", "R4");
    b.line("bxp", "R5").line("byq", "R6").line("bzq", "R7").line("bzq", "R8").line("b.p", "R9");
    b.line("azq", "R10").line("byp", "R11");
}

// One caller's choice (code 0 withdraws) and the model it leaves.
struct Step {
    DWORD caract;
    char code;
    const char* a;
    const char* b;
    const char* c;
    const char* refs;
    const char* curRefs;  // kinds 3 to 5 only
};

class Logic : public ::testing::Test {
protected:
    static constexpr DWORD kHandle = 0xC0FFEE;
    void open(WORD kind)
    {
        sampleModel(builder);
        ASSERT_EQ(MODCOR_InitModel(kHandle, &builder.build(kind), nullptr), 0u);
    }
    void TearDown() override { MODCOR_FreeAll(kHandle); }
    void run(const std::vector<Step>& steps, bool withCurrent)
    {
        for (const Step& s : steps) {
            if (s.caract != 0) {
                ASSERT_EQ(MODCOR_ModifCaract(kHandle, s.caract, BYTE(s.code)), 0u) << s.caract << s.code;
            }
            const std::string at = std::to_string(s.caract) + "=" + (s.code ? std::string(1, s.code) : "0");
            EXPECT_EQ(stateString(kHandle, 10), s.a) << "after " << at;
            EXPECT_EQ(stateString(kHandle, 20), s.b) << "after " << at;
            EXPECT_EQ(stateString(kHandle, 30), s.c) << "after " << at;
            EXPECT_EQ(references(kHandle), s.refs) << "after " << at;
            if (withCurrent) {
                EXPECT_EQ(curReferences(kHandle), s.curRefs) << "after " << at;
            }
        }
    }
    ModelBuilder builder;
};

TEST_F(Logic, SequentialKeepsLaterChoicesThatStayAllowed)
{
    open(1);
    run({
            {0, 0, "Ab", "Xyz", "Pq", "R1", ""},
            {20, 'z', "Ab", "xyZ", "Pq", "R4", ""},
            // Re-choosing the first keeps z (still allowed) and moves 30 to its only value.
            {10, 'b', "aB", "xyZ", "-Q", "R7 R8", ""},
            {20, 'x', "aB", "Xyz", "P-", "R5", ""},
            // Open line (b . p) does not survive a choice at 20 (strict), but does at 10.
            {10, 'a', "Ab", "Xyz", "Pq", "R1", ""},
        },
        false);
    EXPECT_EQ(validNumbers(kHandle), "0");
    EXPECT_EQ(curReferences(kHandle), "R1");
}

TEST_F(Logic, FreeOrderChoosesWhatIsLeftAlone)
{
    open(2);
    run({
            {0, 0, "Ab", "Xyz", "Pq", "R1 R2 R3 R3 R4 R5 R6 R7 R8 R9 R10 R11", ""},
            {10, 'b', "-B", "Xyz", "Pq", "R5 R6 R7 R8 R9 R11", ""},
            // 30 is left with q alone: it is chosen by the logic.
            {20, 'z', "-B", "--Z", "-Q", "R7 R8", ""},
            {20, 'y', "-B", "-Y-", "-Q", "R6", ""},
        },
        false);
    EXPECT_EQ(validNumbers(kHandle), "6");
}

TEST_F(Logic, NearestCombinationFollowsTheConfirmedChoices)
{
    for (WORD kind : {3, 4, 5}) {
        SCOPED_TRACE(kind);
        open(kind);
        run({
                // Nothing confirmed: the open line is nearest.
                {0, 0, "aB", "Xyz", "Pq", "R1 R2 R3 R3 R4 R5 R6 R7 R8 R9 R10 R11", "R9"},
                {10, 'a', "Ab", "Xyz", "Pq", "R1 R2 R3 R3 R4 R10", "R1"},
                // Values that one confirmed choice alone forbids stay offered.
                {20, 'z', "Ab", "xyZ", "Pq", "R4 R10", "R4"},
                {30, 'q', "Ab", "xyZ", "pQ", "R10", "R10"},
                {20, 'x', "A-", "Xyz", "pQ", "R2", "R2"},
                {30, 0, "Ab", "Xyz", "Pq", "R1 R2", "R1"},
            },
            true);
        EXPECT_EQ(MODCOR_ModifCaract(kHandle, 20, 'k'), 103u);
        EXPECT_EQ(MODCOR_ModifCaract(kHandle, 99, 'a'), 100u);
        MODCOR_FreeAll(kHandle);
        builder = ModelBuilder();
    }
}

TEST_F(Logic, NearestCombinationRefusesExcludedValuesAndRestoresHistory)
{
    open(3);
    ASSERT_EQ(MODCOR_ModifCaract(kHandle, 30, 'q'), 0u);
    ASSERT_EQ(MODCOR_ModifCaract(kHandle, 20, 'x'), 0u);
    EXPECT_EQ(stateString(kHandle, 10), "A-");
    EXPECT_EQ(MODCOR_ModifCaract(kHandle, 10, 'b'), 103u);
    // Going back and forth on the characteristic chosen last gives the same model again.
    const std::string before = stateString(kHandle, 10) + stateString(kHandle, 20) + stateString(kHandle, 30);
    ASSERT_EQ(MODCOR_ModifCaract(kHandle, 20, 'z'), 0u);
    EXPECT_EQ(references(kHandle), "R7 R8 R10");  // 10 was never confirmed
    ASSERT_EQ(MODCOR_ModifCaract(kHandle, 20, 'x'), 0u);
    EXPECT_EQ(stateString(kHandle, 10) + stateString(kHandle, 20) + stateString(kHandle, 30), before);
    EXPECT_EQ(references(kHandle), "R2");
}

TEST_F(Logic, OutOfTableValuesChangeNoCombination)
{
    for (WORD kind : {1, 2, 3}) {
        open(kind);
        const std::string refs = references(kHandle);
        ASSERT_EQ(MODCOR_ModifCaract(kHandle, 40, 'g'), 0u);
        EXPECT_EQ(stateString(kHandle, 40), "rGw") << kind;
        EXPECT_EQ(references(kHandle), refs) << kind;
        MODCOR_FreeAll(kHandle);
        builder = ModelBuilder();
    }
}

TEST_F(Logic, CombinationNumbersAndReferencesKeepTheirLines)
{
    for (WORD kind : {1, 2, 3}) {
        SCOPED_TRACE(kind);
        open(kind);
        // Two lines with equal codes share number 7 and both references are listed.
        ASSERT_EQ(MODCOR_ModifCombi(kHandle, 7), 0u);
        if (kind < 3) {
            EXPECT_EQ(references(kHandle), "R7 R8");
            EXPECT_EQ(validNumbers(kHandle), "7 7");
        } else {
            EXPECT_EQ(curReferences(kHandle), "R7 R8");
            EXPECT_EQ(stateString(kHandle, 10) + stateString(kHandle, 20) + stateString(kHandle, 30), "aBxyZpQ");
        }
        MODCOR_Reset(kHandle);
        ASSERT_EQ(MODCOR_ModifRef(kHandle, "R3"), 0u);
        if (kind < 3) EXPECT_EQ(references(kHandle), "R3 R3");
        else EXPECT_EQ(curReferences(kHandle), "R3");
        MODCOR_FreeAll(kHandle);
        builder = ModelBuilder();
    }
}

TEST_F(Logic, FixingAReferenceLeavesExactlyThatReferenceWithItsValuesChosen)
{
    for (WORD kind : {1, 2, 3}) {
        SCOPED_TRACE(kind);
        open(kind);
        ASSERT_EQ(MODCOR_FixeRef(kHandle, "R6"), 0u);
        EXPECT_EQ(references(kHandle), "R6");
        EXPECT_EQ(stateString(kHandle, 10) + stateString(kHandle, 20) + stateString(kHandle, 30), "-B-Y--Q");
        // A reference on two lines that differ at 30: kinds 1 and 2 keep the value chosen
        // there, kinds 3 to 5 keep both lines and follow the nearest.
        MODCOR_Reset(kHandle);
        ASSERT_EQ(MODCOR_FixeRef(kHandle, "R3"), 0u);
        EXPECT_EQ(references(kHandle), kind < 3 ? "R3" : "R3 R3");
        EXPECT_EQ(stateString(kHandle, 10) + stateString(kHandle, 20), "A--Y-");
        MODCOR_FreeAll(kHandle);
        builder = ModelBuilder();
    }
}

TEST_F(Logic, ReferencesAreComparedByTheirFirstEighteenCharacters)
{
    builder.caract(10, "ab");
    builder.line("a", "ABCDEFGHIJKLMNOPQR-long").line("b", "other");
    ASSERT_EQ(MODCOR_InitModel(kHandle, &builder.build(2), nullptr), 0u);
    ASSERT_EQ(MODCOR_ModifRef(kHandle, "ABCDEFGHIJKLMNOPQR-different"), 0u);
    EXPECT_EQ(references(kHandle), "ABCDEFGHIJKLMNOPQR-long");
}

TEST_F(Logic, InhibitedReferencesLeaveTheModel)
{
    for (WORD kind : {1, 3}) {
        SCOPED_TRACE(kind);
        open(kind);
        ASSERT_EQ(MODCOR_ModifCaract(kHandle, 10, 'a'), 0u);
        const char* exact[] = {"R3"};
        ASSERT_EQ(MODCOR_InhibRef(kHandle, 1, exact), 0u);
        WORD count = 0;
        ModcorCombiEntry* all = nullptr;
        MODCOR_GetAllCombi(kHandle, &count, &all);
        EXPECT_EQ(count, 2);
        EXPECT_EQ(references(kHandle), kind < 3 ? "R3" : "R3 R3");
        // Nothing points at a removed line: the history starts again.
        ASSERT_EQ(MODCOR_ModifCaract(kHandle, 20, 'y'), 0u);
        EXPECT_EQ(curReferences(kHandle), "R3");
        // Patterns with stars: each part somewhere in the reference; the patterns after
        // the first that removed lines are not applied.
        MODCOR_FreeAll(kHandle);
        builder = ModelBuilder();
        open(kind);
        const char* patterns[] = {"R*", "*1*", "R5"};
        ASSERT_EQ(MODCOR_InhibRef(kHandle, 3, patterns), 0u);
        MODCOR_GetAllCombi(kHandle, &count, &all);
        EXPECT_EQ(count, 3);  // R1, R10, R11
        MODCOR_FreeAll(kHandle);
        builder = ModelBuilder();
    }
}

TEST_F(Logic, ResultsReportChosenOnlyPossibleAndFreeValues)
{
    open(3);
    ASSERT_EQ(MODCOR_ModifCaract(kHandle, 10, 'a'), 0u);
    ASSERT_EQ(MODCOR_SetValLibreCaract(kHandle, 50, 2.5f), 0u);
    ModcorFreeValue free{};
    ASSERT_EQ(MODCOR_GetValDefCaract(kHandle, 50, &free), 0u);
    EXPECT_EQ(free.value, 2.5f);
    EXPECT_EQ(free.isSet, 1);
    ModcorResult* result = nullptr;
    ASSERT_EQ(MODCOR_GetRes(kHandle, &result), 0u);
    ASSERT_EQ(result->nbCaracts, 5);
    EXPECT_EQ(result->caracts[0].code, 'a');
    EXPECT_STREQ(result->caracts[0].value, "a");
    EXPECT_EQ(result->caracts[0].confirmed, 1u);  // chosen by the user
    EXPECT_EQ(result->caracts[1].confirmed, 0u);
    EXPECT_EQ(result->caracts[4].freeEntry, 1u);
    EXPECT_STREQ(result->caracts[4].value, "2.5");
    EXPECT_EQ(result->caracts[4].code, 0);
    EXPECT_EQ(result->quantity, 1);
    EXPECT_STREQ(result->nomFonc, "");
    ASSERT_EQ(result->nbRefs, 1);  // every characteristic now counts as chosen
    EXPECT_STREQ(result->refs[0].reference, "R1");
    EXPECT_STREQ(result->refs[0].designation, "designation of R1");
    EXPECT_EQ(result->refs[0].refValue, 100);
}

TEST_F(Logic, FreeValuesUseThreeExponentDigits)
{
    open(1);
    struct Case { FLOAT value; const char* text; };
    const Case cases[] = {{2.5f, "2.5"}, {1e20f, "1e+020"}, {-0.0001f, "-0.0001"}, {1e-5f, "1e-005"}, {100000.f, "100000"},
                          {1234567.f, "1.23457e+006"}};
    for (const Case& c : cases) {
        MODCOR_SetValLibreCaract(kHandle, 50, c.value);
        ModcorResult* result = nullptr;
        MODCOR_GetDefaultValues(kHandle, &result);
        EXPECT_STREQ(result->caracts[4].value, c.text);
    }
}

TEST_F(Logic, UndecidedCharacteristicReportsNoValue)
{
    builder.caract(10, "ab").caract(20, "xy");
    builder.line("ax", "R1").line("ay", "R2").line("bx", "R3");
    ASSERT_EQ(MODCOR_InitModel(kHandle, &builder.build(3), nullptr), 0u);
    ASSERT_EQ(MODCOR_ModifCaract(kHandle, 10, 0), 0u);
    ModcorResult* result = nullptr;
    ASSERT_EQ(MODCOR_GetDefaultValues(kHandle, &result), 0u);
    // Nothing confirmed: the first line is nearest and its codes are chosen.
    EXPECT_EQ(result->caracts[0].code, 'a');
    EXPECT_EQ(result->caracts[1].code, 'x');
}

} // namespace
