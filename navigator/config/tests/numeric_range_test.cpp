// Range texts of catalogue values read into intervals, and the tests on them, by table.
#include <gtest/gtest.h>

#include <limits>

#include "cnavi/config/numeric_range.h"

using namespace cnavi;

namespace {

std::string describe(const Interval& r) {
    return std::string(r.lowIncluded ? "[" : "(") + std::to_string(r.low) + ", " + std::to_string(r.high) +
           (r.highIncluded ? "]" : ")");
}

} // namespace

TEST(ParseRange, ReadsEveryFormOfRangeText)
{
    const struct {
        const char* text;
        Interval expected;
    } cases[] = {
        {"Sn <= 4", {0, kMissingLow, 1, 4}},
        {"Sn < 4", {0, kMissingLow, 0, 4}},
        {"Sn > 10", {0, 10, 0, kMissingHigh}},
        {"Sn >= 10", {1, 10, 0, kMissingHigh}},
        {"Sn = 5", {1, 5, 1, 5}},
        {"5", {1, 5, 1, 5}},
        {"2 < Sn <= 4", {0, 2, 1, 4}},
        {"10 > Sn >= 2", {1, 2, 0, 10}},
        {" 2 < Sn", {0, 2, 0, kMissingHigh}},
        {"10 >= Sn", {0, kMissingLow, 1, 10}},
        // Catalogue numbers take a decimal comma: the first comma reads as a point.
        {"2 <= Sn < 4,5", {1, 2, 0, 4.5}},
        {"2,5", {1, 2.5, 1, 2.5}},
        {"Sn <= 0,8", {0, kMissingLow, 1, 0.8}},
        {"1,5,3", {1, 1.5, 1, 1.5}},
        {"\t0.25 <= Sn <= 1e1", {1, 0.25, 1, 10}},
    };
    for (const auto& c : cases) {
        Interval r{-1, -1, -1, -1};
        ASSERT_EQ(ParseRange(c.text, r), 1) << c.text;
        EXPECT_EQ(r.lowIncluded, c.expected.lowIncluded) << c.text << " gave " << describe(r);
        EXPECT_EQ(r.low, c.expected.low) << c.text << " gave " << describe(r);
        EXPECT_EQ(r.highIncluded, c.expected.highIncluded) << c.text << " gave " << describe(r);
        EXPECT_EQ(r.high, c.expected.high) << c.text << " gave " << describe(r);
    }
}

TEST(ParseRange, RefusesWhatIsNoRangeAndLeavesTheIntervalAlone)
{
    const char* const refused[] = {"5 = Sn", "-5", "< 5", "Sn", "", "   \t ", ".5", "+5", "= 5", "\xe9 < 5"};
    for (const char* text : refused) {
        Interval r{7, 7, 7, 7};
        EXPECT_EQ(ParseRange(text, r), 0) << '"' << text << '"';
        EXPECT_EQ(r.low, 7) << text;
        EXPECT_EQ(r.high, 7) << text;
    }
    Interval r{};
    EXPECT_EQ(ParseRange(nullptr, r), 0);
}

TEST(CatalogueNumber, ReadsLikeAtofWithADecimalComma)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"2,5", 2.5}, {" -0,75x", -0.75}, {"+3", 3}, {"12abc", 12}, {"abc", 0}, {"", 0}, {"-", 0}, {"1.5,3", 1.5},
    };
    for (const auto& c : cases) EXPECT_EQ(CatalogueNumber(c.text), c.value) << c.text;
}

TEST(InRange, HonoursExcludedEnds)
{
    Interval below4, upTo4, from2To4;
    ASSERT_TRUE(ParseRange("Sn < 4", below4));
    ASSERT_TRUE(ParseRange("Sn <= 4", upTo4));
    ASSERT_TRUE(ParseRange("2 < Sn <= 4", from2To4));
    const struct {
        double x;
        const Interval& range;
        int expected;
    } cases[] = {
        {4, below4, 0}, {4, upTo4, 1}, {2, from2To4, 0}, {4.0001, upTo4, 0}, {3, from2To4, 1},
        {-1e9, upTo4, 1}, {kMissingLow, upTo4, 0}, {1.9999, from2To4, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(InRange(c.x, c.range), c.expected) << c.x << " in " << describe(c.range);
}

TEST(RangesDisjoint, TouchingEndsShareAPointOnlyWhenBothAreIncluded)
{
    const struct {
        Interval a, b;
        int expected;
    } cases[] = {
        {{1, 1, 1, 2}, {1, 2, 1, 3}, 0},
        {{1, 1, 0, 2}, {1, 2, 1, 3}, 1},
        {{1, 1, 1, 2}, {0, 2, 1, 3}, 1},
        {{1, 2, 1, 3}, {1, 1, 1, 2}, 0},  // the same, the other way round
        {{0, 2, 1, 3}, {1, 1, 1, 2}, 1},
        {{1, 2, 1, 3}, {1, 1, 0, 2}, 1},
        {{1, 1, 1, 2}, {1, 3, 1, 4}, 1},
        {{1, 3, 1, 4}, {1, 1, 1, 2}, 1},
        {{1, 1, 1, 5}, {1, 2, 1, 3}, 0},
        {{1, 2, 1, 3}, {1, 1, 1, 5}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RangesDisjoint(c.a, c.b), c.expected) << describe(c.a) << " and " << describe(c.b);
}

TEST(KeepBestRange, KeepsTheSmallestValueWhoseIntervalHoldsX)
{
    const Interval recommended[] = {{1, 2.5, 1, 7.5}, {1, 5, 1, 15}, {1, 8.75, 1, 26.25}};
    const double ratings[] = {10, 20, 35};
    const auto run = [&](double x, std::span<const double> values, int start) {
        int best = start;
        for (int i = 0; i < 3; ++i) KeepBestRange(x, recommended, values, best, i);
        return best;
    };
    EXPECT_EQ(run(5, ratings, -1), 0);
    EXPECT_EQ(run(10, ratings, -1), 1);
    const double ties[] = {20, 20, 35};
    EXPECT_EQ(run(5, ties, -1), 0) << "on ties the first wins";
    EXPECT_EQ(run(100, ratings, -1), -1) << "none holds x: best is unchanged";
    EXPECT_EQ(run(100, ratings, 2), 2);
    // The ends' flags are not consulted.
    const Interval open[] = {{0, 1, 0, 2}};
    const double one[] = {1};
    int best = -1;
    KeepBestRange(2, open, one, best, 0);
    EXPECT_EQ(best, 0);
    KeepBestRange(2, open, one, best, 5);  // an index past the tables changes nothing
    EXPECT_EQ(best, 0);
}

TEST(SplitList, GivesTheWordsBetweenSeparators)
{
    const struct {
        const char* text;
        std::vector<std::string> words;
    } cases[] = {
        {"  SetPSW   12 ", {"SetPSW", "12"}},
        {"SetSnKFSys\tx\r\n7", {"SetSnKFSys", "x", "7"}},
        {" \t\r\n", {}},
        {"", {}},
        {"one", {"one"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> words{"kept"};
        SplitList(c.text, words);
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), c.words.begin(), c.words.end());
        EXPECT_EQ(words, expected) << '"' << c.text << '"';
    }
    std::vector<std::string> words;
    SplitList(nullptr, words);
    SplitList("a;b", words, ";");
    EXPECT_EQ(words, (std::vector<std::string>{"a", "b"}));
}
