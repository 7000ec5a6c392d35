// Article-base searches: the criteria builder, the field list and the search result.
#include "catx/res_bloc_add.h"

#include "block_builder.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace catx_test;
using Strings = std::vector<std::string>;
using Numbers = std::vector<unsigned long>;

namespace {

// The whole built block: 24 + 2 x capacity + value area, the capacity following from the
// area and the class size.
Block builtBlock(const BYTE* block)
{
    const Block header(block, block + 24);
    const size_t capacityBytes = get32(header, 12);
    const WORD size = FindCritClassSize(get16(header, 6));
    const size_t capacity = size ? capacityBytes / size : 0;
    return Block(block, block + 24 + 2 * capacity + capacityBytes);
}

} // namespace

TEST(FindCritBloc, BuildsTheCriteriaBlock)
{
    CFindCritBloc crit;
    EXPECT_EQ(crit.Build(), nullptr) << "nothing to build before Init";
    EXPECT_FALSE(crit.Init(3, 300, 0, 1)) << "class 0";
    EXPECT_FALSE(crit.Init(3, 300, 10, 1)) << "class 10";
    ASSERT_TRUE(crit.Init(3, 300, 9, 1));
    EXPECT_FALSE(crit.Init(3, 300, 9, 1)) << "once per builder";
    EXPECT_TRUE(crit.AddValue("ABC", 0));
    EXPECT_FALSE(crit.AddValue("ABC", 9)) << "qualifiers end at 8";
    const std::string longest(31, 'x'), tooLong(32, 'y');
    EXPECT_TRUE(crit.AddValue(longest.c_str(), 8));
    EXPECT_FALSE(crit.AddValue(tooLong.c_str(), 0)) << "a text must leave room for its NUL";
    EXPECT_TRUE(crit.AddValue("", 6));
    EXPECT_FALSE(crit.AddValue("full", 0));
    const BYTE* built = crit.Build();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(crit.Build(), built) << "a built block is handed out again";
    EXPECT_FALSE(crit.AddValue("late", 0));
    const Block block = builtBlock(built);
    ASSERT_EQ(block.size(), 24u + 6 + 96);
    EXPECT_EQ((Numbers{get16(block, 0), get16(block, 2), get16(block, 4), get16(block, 6), get16(block, 8),
                       get16(block, 10), get32(block, 12), get32(block, 16), get32(block, 20)}),
              (Numbers{1300, 100, 300, 9, 1, 3, 96, 24, 30}));
    EXPECT_EQ((Numbers{get16(block, 24), get16(block, 26), get16(block, 28)}), (Numbers{0, 8, 6}));
    EXPECT_STREQ(reinterpret_cast<const char*>(&block[30]), "ABC");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&block[62])), longest);
    EXPECT_EQ(block[62 + 31], 0);
    crit.Free();
    EXPECT_EQ(crit.Build(), nullptr);
}

TEST(FindCritBloc, StoresEveryClassAndAnEmptyCapacity)
{
    CFindCritBloc empty;
    ASSERT_TRUE(empty.Init(0, 1, 3, 0));
    const Block none = builtBlock(empty.Build());
    EXPECT_EQ(none.size(), 24u);
    EXPECT_EQ((Numbers{get32(none, 16), get32(none, 20)}), (Numbers{0, 0}));

    const WORD word = 0xFFFF;
    const DWORD dword = 0x80000001u;
    const double real = -1.5e300;
    const WORD date[3] = {2001, 3, 4};
    const BOOL yes = 7;
    struct Case { WORD valueClass; const void* value; Block stored; };
    Block realBytes(8);
    std::memcpy(realBytes.data(), &real, 8);
    const Case cases[] = {
        {1, &word, {0xFF, 0xFF}},
        {4, &dword, {0x01, 0, 0, 0x80}},
        {6, &real, realBytes},
        // The article base's own date: day, month, then the year as a 16-bit number.
        {7, date, {4, 3, 0xD1, 0x07}},
        {8, &yes, {1, 0}},
    };
    for (const Case& c : cases) {
        CFindCritBloc crit;
        ASSERT_TRUE(crit.Init(1, 1, c.valueClass, 0));
        ASSERT_TRUE(crit.AddValue(c.value, 0));
        const Block block = builtBlock(crit.Build());
        EXPECT_EQ(Block(block.begin() + 26, block.end()), c.stored) << "class " << c.valueClass;
    }
    EXPECT_EQ(FindCritPackDate(2001, 3, 4), 0x07D10304u);
    EXPECT_LT(FindCritPackDate(2000, 12, 31), FindCritPackDate(2001, 1, 1)) << "dates keep their order";
}

TEST(ResBlocAddType, FieldsByGroupAndMarker)
{
    Held<CResBlocAddType> types(goldenAddType());
    CWordArray ids, classes, sizes, codes, w22, w20, w18;
    CStringArray first, second, third;
    ASSERT_EQ(types->GetFields2(ids, first, second, classes, sizes, codes, third, w22, w20, w18), 2);
    EXPECT_EQ(numbers(ids), (Numbers{100, 110}));
    EXPECT_EQ(numbers(classes), (Numbers{1, 7}));
    EXPECT_EQ(numbers(sizes), (Numbers{2, 6}));
    EXPECT_EQ(strings(first), (Strings{"Champ 100", "Champ 110"}));
    EXPECT_EQ(strings(second), (Strings{"court 100", "court 110"}));
    EXPECT_EQ(strings(third), (Strings{"Aide 100", "Aide 110"}));
    EXPECT_EQ(numbers(w22), (Numbers{22, 22}));
    ASSERT_EQ(types->GetOtherFields2(ids, first, second, classes, sizes, codes, third, w22, w20, w18), 1);
    EXPECT_EQ((Numbers{ids[0], classes[0], sizes[0]}), (Numbers{120, 9, 32}));
    ASSERT_EQ(types->GetFields1(ids, first, second, classes, sizes, codes, third, w22, w20, w18), 1);
    EXPECT_EQ((Numbers{classes[0], sizes[0]}), (Numbers{6, 8}));
    ASSERT_EQ(types->GetFields0(ids, first, second, classes, sizes, codes, third, w22, w20, w18), 2);
    EXPECT_EQ(numbers(classes), (Numbers{9, 0})) << "type code 4 has no class";
    EXPECT_EQ(numbers(sizes), (Numbers{2, 0}));
    ASSERT_EQ(types->GetOtherFields0(ids, first, second, classes, sizes, codes, third, w22, w20, w18), 1);
    EXPECT_EQ(classes[0], 0) << "type code 26 has no class";
    EXPECT_EQ(types->GetOtherFields1(ids, first, second, classes, sizes, codes, third, w22, w20, w18), 0);

    Block bad = goldenAddType();
    put16(bad, 16, 100);
    Held<CResBlocAddType> broken(bad);
    EXPECT_EQ(broken->GetFields2(ids, first, second, classes, sizes, codes, third, w22, w20, w18), 0);
}

TEST(ResBlocAddRef, PartNumbersOfOneSearchedValue)
{
    Held<CResBlocAddRef> all(goldenAddRef(1));
    CStringArray parts;
    ASSERT_EQ(all->FindRefs(parts, "ABC", 0, 9), 2);
    EXPECT_EQ(strings(parts), (Strings{"P-1", "P-2"}));
    EXPECT_EQ(all->FindRefs(parts, "ABC", 6, 9), 0) << "the qualifier must match too";
    EXPECT_EQ(all->FindRefs(parts, "ABC", 9, 9), 0);
    ASSERT_EQ(all->FindRefs(parts, "XYZ", 6, 9), 1);
    EXPECT_EQ(all->FindRefs(parts, "AB", 0, 9), 0);
    Held<CResBlocAddRef> first(goldenAddRef(0));
    ASSERT_EQ(first->FindRefs(parts, "ABC", 0, 9), 1);
    EXPECT_EQ(strings(parts), (Strings{"P-1"}));

    const Block good = goldenAddRef(1);
    const uint32_t results = get32(good, 44);
    struct Case { const char* what; size_t at; uint16_t value; };
    const Case cases[] = {{"result of a value that does not exist", results + 10 + 8, 2},
                          {"more results than the count", get32(good, 40), 1},
                          {"results beyond the block", 26, 400}};
    for (const Case& c : cases) {
        Block bad = good;
        put16(bad, c.at, c.value);
        Held<CResBlocAddRef> broken(bad);
        EXPECT_EQ(broken->FindRefs(parts, "ABC", 0, 9), 0) << c.what;
        EXPECT_EQ(parts.GetSize(), 0) << c.what;
    }
}

TEST(ResBlocAddRef, DatesFoundWithTheStoredEncoding)
{
    BlockBuilder b(1310, 52);
    auto& out = b.out();
    b.u16(20, 7), b.u16(22, 1), b.u16(24, 1), b.u16(26, 1);
    b.u32(32, b.here()), out.u16(3);
    // The value as the article base holds 4 March 2001: day 4, month 3, year 2001.
    b.u32(36, b.here()), out.u16(4 + 3 * 256), out.u16(2001);
    b.u32(40, b.here()), out.u16(1);
    b.u32(44, b.here()), out.u32(0), out.u32(1), out.u16(0);
    b.u32(48, b.here()), out.u8(0), out.bytes("D-1", 4);
    Held<CResBlocAddRef> found(b.bytes());
    CStringArray parts;
    const WORD date[3] = {2001, 3, 4}, other[3] = {2001, 4, 3};
    ASSERT_EQ(found->FindRefs(parts, date, 3, 7), 1);
    EXPECT_EQ(strings(parts), (Strings{"D-1"}));
    EXPECT_EQ(found->FindRefs(parts, other, 3, 7), 0);
    EXPECT_EQ(found->FindRefs(parts, "D-1", 3, 9), 0) << "a block of another class than the value";
}
