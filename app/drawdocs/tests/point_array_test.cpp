#include "drawdocs/point_array.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::pair<int, int>> Points(const CPointArray& array) {
    std::vector<std::pair<int, int>> points;
    for (int i = 0; i < array.GetSize(); ++i)
        points.emplace_back(array.GetData()[i].x, array.GetData()[i].y);
    return points;
}

CPointArray Of(std::initializer_list<POINT> points) {
    CPointArray array;
    for (const POINT& p : points)
        array.Add(p.x, p.y);
    return array;
}

using Pts = std::vector<std::pair<int, int>>;

TEST(PointArray, SetAtGrowZeroesTheGapAndKeepsExtremeCoordinates) {
    CPointArray array;
    array.SetAtGrow(5, INT_MIN, INT_MAX);
    EXPECT_EQ(Points(array), (Pts{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {INT_MIN, INT_MAX}}));
    array.SetAtGrow(-1, 7, 7);
    EXPECT_EQ(array.GetSize(), 6);
}

TEST(PointArray, InsertAndRemoveMoveTheTail) {
    struct Case {
        const char* what;
        CPointArray (*make)();
        Pts expected;
    };
    const Case cases[] = {
        {"two copies at 1", [] { auto a = Of({{1, 1}, {2, 2}, {3, 3}}); a.InsertAt(1, 9, -9, 2); return a; },
         {{1, 1}, {9, -9}, {9, -9}, {2, 2}, {3, 3}}},
        {"beyond the end grows", [] { auto a = Of({{1, 1}}); a.InsertAt(3, 5, 5, 2); return a; },
         {{1, 1}, {0, 0}, {0, 0}, {5, 5}, {5, 5}}},
        {"another array at 0", [] { auto a = Of({{1, 1}}); a.InsertAt(0, Of({{7, 8}, {9, 10}})); return a; },
         {{7, 8}, {9, 10}, {1, 1}}},
        {"itself in the middle", [] { auto a = Of({{1, 1}, {2, 2}}); a.InsertAt(1, a); return a; },
         {{1, 1}, {1, 1}, {2, 2}, {2, 2}}},
        {"remove in the middle", [] { auto a = Of({{1, 1}, {2, 2}, {3, 3}}); a.RemoveAt(1); return a; },
         {{1, 1}, {3, 3}}},
        {"remove past the end stops there", [] { auto a = Of({{1, 1}, {2, 2}, {3, 3}}); a.RemoveAt(1, 50); return a; },
         {{1, 1}}},
        {"remove at a bad index does nothing", [] { auto a = Of({{1, 1}}); a.RemoveAt(-1, 1); a.RemoveAt(1, 1); return a; },
         {{1, 1}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Points(c.make()), c.expected) << c.what;
}

TEST(PointArray, RemovingEveryPointKeepsTheCapacityAndGrowthReusesIt) {
    CPointArray array = Of({{1, 1}, {2, 2}, {3, 3}});
    const POINT* storage = array.GetData();
    array.RemoveAt(0, 3);
    EXPECT_EQ(array.GetSize(), 0);
    array.SetSize(3);
    EXPECT_EQ(array.GetData(), storage);
    EXPECT_EQ(Points(array), (Pts{{0, 0}, {0, 0}, {0, 0}}));
    array.FreeExtra();
    array.SetSize(0);
    EXPECT_EQ(array.GetData(), nullptr);
}

TEST(PointArray, CopyKeepsEveryPointAndWordPast65536) {
    CPointArray big;
    big.SetSize(70000);
    big.ElementAt(69999)->x = -5;
    big.GetFlags().SetAtGrow(34999, 0xBEEF);
    CPointArray copy(big);
    EXPECT_EQ(copy.GetSize(), 70000);
    EXPECT_EQ(copy.ElementAt(69999)->x, -5);
    ASSERT_EQ(copy.GetFlags().GetSize(), 35000);
    EXPECT_EQ(copy.GetFlags().GetAt(34999), 0xBEEF);
    EXPECT_EQ(copy.ElementAt(70000), nullptr);
}

TEST(PointArray, PushRectAndPopPoint) {
    CPointArray array;
    array.PushRect(RECT{-10, 20, 30, -40}, 0x8001);
    array.PushRect(RECT{1, 2, 3, 4}, 0);
    EXPECT_EQ(Points(array), (Pts{{-10, 20}, {30, -40}, {1, 2}, {3, 4}}));
    EXPECT_EQ(array.GetFlags().GetAt(0), 0x8001);
    EXPECT_TRUE(array.PopPoint());
    EXPECT_EQ(array.GetLastRemoved().x, 3);
    EXPECT_EQ(array.GetSize(), 3);
    CPointArray empty;
    EXPECT_FALSE(empty.PopPoint());
}

std::vector<WORD> Stored(CPointArray& array) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        array.Serialize(ar);
        ar.Close();
    }
    std::vector<WORD> words(file.GetLength() / 2);
    file.SeekToBegin();
    file.Read(words.data(), UINT(words.size() * 2));
    return words;
}

TEST(PointArray, StoredFormIsSixteenBitWordsAndReadsBackUnsigned) {
    CPointArray array = Of({{1, 2}, {3, 4}});
    EXPECT_EQ(Stored(array), (std::vector<WORD>{2, 1, 2, 3, 4}));

    CPointArray negative = Of({{-1, 0x12345}});
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        negative.Serialize(ar);
        ar.Close();
    }
    file.SeekToBegin();
    CPointArray back;
    {
        CArchive ar(&file, CArchive::load);
        back.Serialize(ar);
        ar.Close();
    }
    EXPECT_EQ(Points(back), (Pts{{0xFFFF, 0x2345}}));
}

TEST(PointArray, StoresAtMostTheCountItsWordHolds) {
    CPointArray array;
    array.SetSize(65537);
    std::vector<WORD> words = Stored(array);
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words[0], 0xFFFF);
    EXPECT_EQ(words.size(), 1u + 2u * 0xFFFF);
}

} // namespace
