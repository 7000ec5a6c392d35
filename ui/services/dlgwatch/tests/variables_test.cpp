// Monitor variables through the exports: creation, comparison and copy by types, the
// grammar's constants, destruction.
#include "monitor.h"
#include "monitor_fixture.h"

#include <cstring>

using namespace grammar_bytes;

namespace {

class VariablesTest : public dlgwatch_tests::MonitorTest {
protected:
    void SetUp() override
    {
        MonitorTest::SetUp();
        Grammar g;
        g.rules = {{"start", {kw(kRetour), p(';')}}};
        g.numbers = {65};
        g.strings = {"", "texte"};
        g.constantKinds = {0, 1, 0};
        monitor = load(g);
        ASSERT_TRUE(monitor->m_valid);
    }
    template <class T>
    void* variable(LONG type, T value)
    {
        void* v = MO_CreerVariable(type, 0);
        memcpy(v, &value, sizeof value);
        return v;
    }
    void* text(const char* s, LONG size)
    {
        void* v = MO_CreerVariable(0, size);
        strncpy(static_cast<char*>(v), s, size_t(size) - 1);
        return v;
    }
    CMoniteur* monitor = nullptr;
};

} // namespace

TEST_F(VariablesTest, CreationByTypeAndSize)
{
    EXPECT_EQ(MO_CreerVariable(0, 0), nullptr);
    EXPECT_EQ(MO_CreerVariable(15, 0x1000000), nullptr);
    EXPECT_EQ(MO_CreerVariable(0, -1), nullptr);
    char* ten = static_cast<char*>(MO_CreerVariable(0, 10));
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(std::string(ten, 10), std::string(10, '\0'));
    void* three = MO_CreerVariable(0x103, 99);
    ASSERT_NE(three, nullptr) << "the low 8 bits choose the type";
    void* other = MO_CreerVariable(3, 0);
    memcpy(other, "abc", 3);
    EXPECT_EQ(MO_CopierVariable(three, other, 0), 0) << "an odd type copies only by count";
    EXPECT_EQ(MO_CopierVariable(three, other, 100), 1);
    EXPECT_EQ(memcmp(three, "abc", 3), 0);
}

TEST_F(VariablesTest, ComparisonByTypes)
{
    struct Case { const char* what; void* a; void* b; LONG count; LONG equal; };
    void* int65 = variable<LONG>(4, 65);
    void* byte65 = variable<BYTE>(1, 65);
    void* double65 = variable<double>(8, 65.0);
    void* shortMinus1 = variable<SHORT>(2, -1);
    void* intMinus1 = variable<LONG>(4, -1);
    void* byte255 = variable<BYTE>(1, 255);
    void* rawA = MO_CreerVariable(15, 4);
    void* rawB = MO_CreerVariable(15, 4);
    void* rawC = MO_CreerVariable(15, 5);
    void* constantText = reinterpret_cast<void*>(monitor->m_constants[2]);
    void* sameText = text("texte", 20);
    void* longer = text("textes", 20);
    // A string filling its whole block, without a terminator: compared within its size.
    void* full = MO_CreerVariable(0, 5);
    memcpy(full, "texte", 5);
    const Case cases[] = {
        {"int 65 and byte 65", int65, byte65, 0, 1},
        {"int 65 and double 65.0", int65, double65, 0, 1},
        {"short -1 and int -1", shortMinus1, intMinus1, 0, 1},
        {"byte 255 and short -1", byte255, shortMinus1, 0, 0},
        {"raw blocks of one size, equal bytes", rawA, rawB, 0, 1},
        {"raw blocks of different sizes", rawA, rawC, 0, 0},
        {"a string constant and a variable of the same text", constantText, sameText, 0, 1},
        {"different texts", sameText, longer, 0, 0},
        {"different texts, compared over their first five bytes", sameText, longer, 5, 1},
        {"a full block and its text", full, sameText, 0, 1},
        {"a string and a number", sameText, int65, 0, 0},
        {"an unregistered block", int65, &monitor->m_status, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(MO_ComparerVariable(c.a, c.b, c.count), c.equal) << c.what;
}

TEST_F(VariablesTest, CopyConvertsAndRefuses)
{
    struct Case { const char* what; void* to; void* from; LONG result; double expected; };
    void* toInt = variable<LONG>(4, 0);
    void* toShort = variable<SHORT>(2, 0);
    void* toByte = variable<BYTE>(1, 0);
    void* toDouble = variable<double>(8, 0);
    const Case cases[] = {
        {"2.9 into an int", toInt, variable<double>(8, 2.9), 1, 2},
        {"-2.9 into an int", toInt, variable<double>(8, -2.9), 1, -2},
        {"7 into a double", toDouble, variable<LONG>(4, 7), 1, 7.0},
        {"a byte 200 into a short, zero-extended", toShort, variable<BYTE>(1, 200), 1, 200},
        {"a short -2 into an int, sign-extended", toInt, variable<SHORT>(2, -2), 1, -2},
        {"an int 0x12345 into a short, low bits", toShort, variable<LONG>(4, 0x12345), 1, 0x2345},
        {"an int 300 into a byte, low byte", toByte, variable<LONG>(4, 300), 1, 44},
        {"a huge double into an int saturates", toInt, variable<double>(8, 1e300), 1, 2147483647},
        {"-1.5 into a byte saturates at 0", toByte, variable<double>(8, -1.5), 1, 0},
        {"a string into an int", toInt, text("7", 4), 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MO_CopierVariable(c.to, c.from, 0), c.result) << c.what;
        if (!c.result) continue;
        double got = 0;
        if (c.to == toInt) got = *static_cast<LONG*>(toInt);
        if (c.to == toShort) got = *static_cast<SHORT*>(toShort);
        if (c.to == toByte) got = *static_cast<BYTE*>(toByte);
        if (c.to == toDouble) got = *static_cast<double*>(toDouble);
        EXPECT_EQ(got, c.expected) << c.what;
    }
    void* constant = reinterpret_cast<void*>(monitor->m_constants[1]);
    EXPECT_EQ(MO_CopierVariable(constant, toInt, 0), 0) << "a constant is never written";
    EXPECT_EQ(*static_cast<LONG*>(constant), 65);
    void* small = text("", 4);
    EXPECT_EQ(MO_CopierVariable(small, text("trop long", 20), 0), 0) << "a text longer than the block is refused";
    EXPECT_EQ(MO_CopierVariable(small, text("oui", 20), 0), 1);
    EXPECT_STREQ(static_cast<char*>(small), "oui");
    EXPECT_EQ(MO_CopierVariable(small, reinterpret_cast<void*>(monitor->m_constants[2]), 4), 1)
        << "a copy by count stops at the smaller block";
    EXPECT_EQ(memcmp(small, "text", 4), 0);
}

TEST_F(VariablesTest, DestructionLeavesTheConstants)
{
    void* type16 = MO_CreerVariable(16, 0);
    void* type48 = MO_CreerVariable(48, 0);
    EXPECT_EQ(MO_CopierVariable(type16, type48, 16), 1) << "a type whose bits look like the mark is no constant";
    EXPECT_EQ(MO_DetruireVariable(type16), 1);
    EXPECT_EQ(MO_DetruireVariable(type16), 0);
    EXPECT_EQ(MO_DetruireVariable(reinterpret_cast<void*>(monitor->m_constants[1])), 0);
    MO_CreerVariable(4, 0);
    MO_CreerVariable(0, 3);
    EXPECT_EQ(MO_DetruireToutesVariables(), 1);
    EXPECT_EQ(MO_DetruireToutesVariables(), 0);
    EXPECT_EQ(MO_ComparerVariable(reinterpret_cast<void*>(monitor->m_constants[2]), reinterpret_cast<void*>(monitor->m_constants[2]), 0), 1)
        << "the constants stay registered";
    MO_DetruireMoniteur(monitor);
    monitors_.clear();
    EXPECT_EQ(MO_CreerVariable(4, 0), nullptr) << "without an active monitor";
}
