// The attribute key index: every operator against every cell kind, text patterns, reals,
// bounds of equal keys in any order, and the distinct values of a column.
#include <cmath>

#include "std_fixture.h"

using stdtest::StdTableTest;
using RowSet = std::set<DWORD>;

TEST_F(StdTableTest, OperatorsAgainstEveryCellKind)
{
    // Row:    0    1        2        3        4    5      6   7
    CCatStd table(write("ops.tab", "N\n5\n(3..7)\n)3..7)\n)3..7(\n*\n4*6\n \n9\n"));
    struct Case { BYTE op; int key; RowSet rows; };
    const Case cases[] = {
        {STD_OP_EQUAL, 5, {0, 1, 2, 3, 4}},
        {STD_OP_EQUAL, 3, {1, 4}},             // only the range that includes its low bound
        {STD_OP_EQUAL, 7, {1, 2, 4}},          // not the range that excludes its high bound
        {STD_OP_EQUAL, 4, {1, 2, 3, 4, 5}},    // a list member
        {STD_OP_EQUAL, 100, {4}},              // above every single value: on to the ranges
        {STD_OP_EQUAL, -100, {4}},
        {STD_OP_LESS, 4, {1, 2, 3, 4}},
        {STD_OP_LESS, 3, {4}},
        {STD_OP_LESS_EQUAL, 3, {1, 4}},
        {STD_OP_LESS_EQUAL, 4, {1, 2, 3, 4, 5}},
        {STD_OP_GREATER, 7, {4, 7}},
        {STD_OP_GREATER, 6, {1, 2, 3, 4, 7}},  // below an excluded high bound
        {STD_OP_GREATER_EQUAL, 7, {1, 2, 4, 7}},
        {STD_OP_GREATER_EQUAL, 10, {4}},
        {STD_OP_GREATER, 2, {0, 1, 2, 3, 4, 5, 7}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(found(table, 0, c.key, c.op), c.rows) << "op " << int(c.op) << " key " << c.key;
}

TEST_F(StdTableTest, RangesWhoseBoundEqualsTheKeyAreAllTested)
{
    // Equal bounds may lie in any order: an excluded one before included ones must not
    // end the walk.
    CCatStd low(write("low.tab", "N\n)3..9)\n(3..9)\n)3..8)\n(3..8)\n(4..9)\n"));
    EXPECT_EQ(found(low, 0, 3, STD_OP_LESS_EQUAL), (RowSet{1, 3}));
    CCatStd high(write("high.tab", "N\n(1..5)\n)1..5(\n(2..5)\n)2..5(\n(1..4)\n"));
    EXPECT_EQ(found(high, 0, 5, STD_OP_GREATER_EQUAL), (RowSet{0, 2}));
    EXPECT_EQ(found(high, 0, 5, STD_OP_EQUAL), (RowSet{0, 2}));
    EXPECT_EQ(found(high, 0, 4, STD_OP_GREATER), (RowSet{0, 1, 2, 3}));
}

TEST_F(StdTableTest, TextPatterns)
{
    CCatStd table(write("text.tab", "T\nabc\nABD\nac\naxc\nb\n"));
    struct Case { const char* pattern; BYTE op; RowSet rows; };
    const Case cases[] = {
        {"AB*", STD_OP_EQUAL, {0, 1}},
        {"A?C", STD_OP_EQUAL, {0, 3}},   // ABD lies between ABC and AXC
        {"ABC", STD_OP_EQUAL, {0}},
        {"A", STD_OP_EQUAL, {}},
        {"AC", STD_OP_GREATER, {3, 4}},
        {"AC", STD_OP_GREATER_EQUAL, {2, 3, 4}},
        {"AC", STD_OP_LESS, {0, 1}},
        {"*", STD_OP_EQUAL, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) EXPECT_EQ(foundText(table, 0, c.pattern, c.op), c.rows) << c.pattern << " " << int(c.op);
}

TEST_F(StdTableTest, RealsEqualWithinTheLastBit)
{
    CCatStd table(write("real.tab", "R\n0.30000000000000004\n0.3001\n(0.1..0.2)\n"));
    ASSERT_EQ(table.GetAttrType(0), STD_TYPE_REAL);
    EXPECT_EQ(found(table, 0, 0.3, STD_OP_EQUAL), (RowSet{0}));
    EXPECT_EQ(found(table, 0, 0.15, STD_OP_EQUAL), (RowSet{2}));
    EXPECT_EQ(found(table, 0, 0.3, STD_OP_GREATER), (RowSet{1}));
}

TEST_F(StdTableTest, AnyValueRowsAnswerEveryOperator)
{
    CCatStd table(write("any.tab", "A\n*\n \n*\n"));
    for (BYTE op : {STD_OP_EQUAL, STD_OP_LESS, STD_OP_LESS_EQUAL, STD_OP_GREATER, STD_OP_GREATER_EQUAL})
        EXPECT_EQ(found(table, 0, 1, op), (RowSet{0, 2})) << int(op);
}

TEST_F(StdTableTest, DistinctValuesInKeyOrder)
{
    struct Case { const char* name; const char* data; std::vector<std::string> values; };
    const Case cases[] = {
        {"int", "N\n10\n2\n10\n-3\n2*7\n(1..5)\n*\n", {"-3", "2", "7", "10"}},
        {"text", "T\nbeta\nAlpha\nbeta\n\xE9\n", {"ALPHA", "BETA", "\xC9"}},
        {"real", "R\n0.5\n1.25\n0.5\n", {"0.5", "1.25"}},
        {"ranges", "N\n(1..2)\n(3..4)\n", {}},
    };
    for (const Case& c : cases) {
        CCatStd table(write(std::string(c.name) + ".tab", c.data));
        std::vector<std::string> values;
        CString value;
        for (BOOL more = table.GetNextValue(0, value, TRUE); more; more = table.GetNextValue(0, value, FALSE))
            values.push_back(std::string(value));
        EXPECT_EQ(values, c.values) << c.name;
        EXPECT_TRUE(value.IsEmpty()) << c.name;
    }
}

TEST_F(StdTableTest, LargeListsSortLikeSmallOnes)
{
    // More than the 61,440-byte buffer of entries: the same order as a small list.
    std::string data = "N\tT\n";
    for (int i = 0; i < 20000; ++i) data += std::to_string((i * 7919) % 20000) + "\tv" + std::to_string(i % 100) + "\n";
    CCatStd table(write("large.tab", data));
    EXPECT_EQ(found(table, 0, 12345, STD_OP_EQUAL).size(), 1u);
    EXPECT_EQ(found(table, 0, 100, STD_OP_LESS).size(), 100u);
    EXPECT_EQ(foundText(table, 1, "V42", STD_OP_EQUAL).size(), 200u);
    CString value;
    int count = 0;
    for (BOOL more = table.GetNextValue(1, value, TRUE); more; more = table.GetNextValue(1, value, FALSE)) ++count;
    EXPECT_EQ(count, 100);
}
