// The string pool: offsets, growth by 4096-byte steps and texts that survive a move.
#include <gtest/gtest.h>

#include <string>

#include "xtra/string_pool.h"

TEST(StringPool, OffsetsStartAtOneAndEmptyTextsTakeNoRoom)
{
    CXtraStringPool pool;
    EXPECT_EQ(pool.Add(""), 0u);
    EXPECT_EQ(pool.GetHandle(), HGLOBAL(NULL)) << "nothing allocated for an empty text";
    EXPECT_EQ(pool.Add("abc"), 1u);
    EXPECT_EQ(pool.Add("de"), 5u);
    EXPECT_EQ(pool.Add(nullptr), 0u);
    EXPECT_EQ(pool.GetUsed(), 8u);
    EXPECT_EQ(pool.GetCapacity(), 4096u);
    EXPECT_STREQ(pool.GetText(1), "abc");
    EXPECT_STREQ(pool.GetText(5), "de");
    EXPECT_STREQ(pool.GetText(0), "");
    EXPECT_STREQ(pool.GetText(8), "") << "beyond the used bytes";
    pool.Free();
    EXPECT_EQ(pool.GetUsed(), 0u);
    EXPECT_EQ(pool.GetCapacity(), 0u);
    EXPECT_EQ(pool.Add("x"), 1u) << "a freed pool starts again";
}

TEST(StringPool, GrowsByStepsAndKeepsOffsetsValid)
{
    CXtraStringPool pool;
    const DWORD first = pool.Add("first");
    // Exactly the free room: 4096 - 7 used, a text of that size - 1 plus its NUL.
    const std::string filler(4096 - pool.GetUsed() - 1, 'f');
    pool.Add(filler.c_str());
    EXPECT_EQ(pool.GetUsed(), 4096u);
    EXPECT_EQ(pool.GetCapacity(), 4096u) << "a text of exactly the free room does not grow the block";
    const DWORD one = pool.Add("g");
    EXPECT_EQ(pool.GetCapacity(), 8192u);
    const std::string big(10000, 'b');
    const DWORD bigOffset = pool.Add(big.c_str());
    EXPECT_EQ(pool.GetCapacity(), 16384u) << "4098 used + 10001: as many steps as the text needs";
    EXPECT_STREQ(pool.GetText(first), "first");
    EXPECT_STREQ(pool.GetText(one), "g");
    EXPECT_EQ(std::string(pool.GetText(bigOffset)), big);
}
