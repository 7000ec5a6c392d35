// References of the maker catalogue: partial search with its case variants and the
// language 99, check, text, written data, and the quantity divisor by table.
#include "maker_fixture.h"

#include <cstring>

namespace {

using namespace catx_test;

class References : public MakerFixture {};

TEST_F(References, PartialSearchWithCaseVariants)
{
    CatxRefSearchRecord records[8];
    WORD count = 0;
    ASSERT_EQ(CATX_CstrFindRefRes("ASI", "ZD-4*", "", "0", 8, &count, records), 0);
    ASSERT_GE(count, 3);
    EXPECT_EQ(records[0].one, 1);
    EXPECT_EQ(std::string(records[0].reference).rfind("ZD-4", 0), 0u);
    // The same search in lower case finds the same references (tried upper-cased).
    CatxRefSearchRecord lower[8];
    WORD lowerCount = 0;
    ASSERT_EQ(CATX_CstrFindRefRes("ASI", "zd-4*", "", "0", 8, &lowerCount, lower), 0);
    EXPECT_EQ(lowerCount, count);
    EXPECT_EQ(bytesOf(lower[0]), bytesOf(records[0]));

    // Language 99: the last found only.
    CatxRefSearchRecord last{};
    WORD lastCount = 0;
    ASSERT_EQ(CATX_CstrFindRefRes("ASI", "ZD-4*", "", "99", 8, &lastCount, &last), 0);
    EXPECT_EQ(lastCount, count);
    EXPECT_STREQ(last.reference, records[count - 1].reference);

    // Within the capacity; nothing found; unknown codes.
    memset(records, 0x77, sizeof records);
    ASSERT_EQ(CATX_CstrFindRefRes("ASI", "ZD-4*", "", "0", 1, &count, records), 0);
    EXPECT_EQ(records[1].one, 0x7777);
    EXPECT_EQ(CATX_CstrFindRefRes("ASI", "QQ-NONE*", "", nullptr, 8, &count, records), 305);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(CATX_CstrFindRefRes("XYZ", "ZD*", "", nullptr, 8, &count, records), -302);
    ASSERT_EQ(CATX_CstrFindRefResWithFirstRef("ASI", "ZD-4*", records[0].reference, "", "0", 8, &count, records), 0);
}

TEST_F(References, CheckTextAndData)
{
    CatxRefCheckRecord checks[3] = {};
    strcpy(checks[0].reference, "ZD-4I");
    strcpy(checks[1].reference, "ZX-DOC-001");
    strcpy(checks[2].reference, "QQ-NONE");
    ASSERT_EQ(CATX_CstrModRefRes("ASI", nullptr, 3, checks), 0);
    EXPECT_EQ(checks[0].model, 2);
    EXPECT_EQ(checks[0].state, 0);
    EXPECT_EQ(checks[1].model, 0);
    EXPECT_EQ(checks[1].state, 2) << "the layer leaves references without model out of its answer";
    EXPECT_EQ(checks[2].state, 2);
    EXPECT_EQ(CATX_CstrModRefRes("ASI", nullptr, 0, checks), -803);
    EXPECT_EQ(CATX_CstrModRefRes("XYZ", nullptr, 1, checks), -302);

    char text[CATX_REF_TEXT_SIZE];
    WORD value = 0;
    ASSERT_EQ(CATX_CstrGetRefStr("ASI", "ZP-30-4A", 0, &value, text), 0);
    EXPECT_STREQ(text, "AS-i power supply 30 V 4 A");
    EXPECT_EQ(CATX_CstrGetRefStr("ASI", "QQ-NONE", 0, &value, text), -313);
    EXPECT_EQ(CATX_CstrGetRefStr("NRM", "ZD-4I", 0, &value, text), -302);

    // Written data: write mode needed; then read back.
    ASSERT_EQ(CATX_CstrUpdateRef("ASI", "ZP-30-4A", 3, 0, "Power supply, new text"), 0);
    ASSERT_EQ(CATX_CstrGetRefStr("ASI", "ZP-30-4A", 0, &value, text), 0);
    EXPECT_STREQ(text, "Power supply, new text");
    EXPECT_EQ(CATX_CstrUpdateBlocRef("ASI", 0, 0, nullptr), 0);
    EXPECT_EQ(CATX_CstrUpdateRef("XYZ", "ZP-30-4A", 3, 0, "x"), -302);
    ASSERT_EQ(CATX_CtrlDesactivDbms(), 0);
    ASSERT_EQ(CATX_CtrlActivDbms(1000), 0);
    EXPECT_EQ(CATX_CstrUpdateRef("ASI", "ZP-30-4A", 3, 0, "x"), -3);
}

TEST_F(References, QuantityDivisorByTable)
{
    auto entry = [](const char* position, LONG quantity, WORD dependency) {
        CatxModelEntry e{};
        strcpy(e.internalHierarchy, position);
        e.quantity = quantity;
        e.quantityDependency = dependency;
        return e;
    };
    const CatxModelEntry models[] = {
        entry("1", 4, 1361), entry("11", 6, 1361), entry("111", 5, 1360), entry("112", 9, 1362),
        entry("12", 1, 1360), entry("121", 8, 1360), entry("2", 0, 1360),
    };
    const struct {
        const char* position;
        LONG divisor;
    } cases[] = {
        {"", 4},      // the first entry's quantity
        {"9", 4},     // no such position
        {"1", 4},     // the first entry is never examined: start value
        {"11", 6},    // its own dependency is not inherited
        {"111", 6},   // inherited: the entry of "11" found backwards
        {"112", 9},   // its own
        {"121", 4},   // "12" inherits too (quantity 1), then "1" is the first entry: start value
        {"2", 4},     // inherited up to an empty text
    };
    for (const auto& c : cases) {
        LONG divisor = -1;
        EXPECT_EQ(CATX_CstrGetDivQty(7, models, c.position, &divisor), 0);
        EXPECT_EQ(divisor, c.divisor) << c.position;
    }
    const CatxModelEntry one[] = {entry("1", 0, 1361), entry("11", -3, 1361)};
    LONG divisor = 0;
    CATX_CstrGetDivQty(2, one, "", &divisor);
    EXPECT_EQ(divisor, 1) << "a quantity below 2 divides by 1";
    CATX_CstrGetDivQty(2, one, "11", &divisor);
    EXPECT_EQ(divisor, 1);
}

} // namespace
