// The line indexes: arrays sorted, one map per array keyed by the second tab field, and the
// progress gauge driven through its two operations.
#include "cnavi/nav_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace cnavi;

namespace {

class RecordingGauge : public IProgressGauge {
public:
    void SetRange(int count, COLORREF bar, COLORREF text) override
    {
        calls.push_back("range " + std::to_string(count) + " " + std::to_string(bar) + " " + std::to_string(text));
    }
    void SetPos(int position, LPCSTR format) override
    {
        calls.push_back("pos " + std::to_string(position) + (format ? format : ""));
    }
    std::vector<std::string> calls;
};

TEST(LineIndexes, SortedArraysIndexedBySecondField)
{
    CObArray arrays, maps;
    auto* first = new CStringArray;
    for (const char* line : {"b\tK2\tx\n", "a\tK1\n", "c\tK2\n", "plain"}) first->Add(line);
    auto* second = new CStringArray;
    second->Add("z\tZZ\n");
    arrays.Add(first);
    arrays.Add(second);
    CObject* stale = new CStringArray;
    maps.Add(stale);  // emptied, not deleted: the caller owns what it held

    RecordingGauge gauge;
    BuildLineIndexes(&arrays, maps, &gauge);
    EXPECT_EQ(gauge.calls, std::vector<std::string>({"range 2 16711680 16777215", "pos 0", "pos 1"}));
    ASSERT_EQ(maps.GetSize(), 2);
    EXPECT_STREQ(first->GetAt(0), "a\tK1\n");
    EXPECT_STREQ(first->GetAt(3), "plain");

    auto indexOf = [&](int map, const char* key) {
        void* value = reinterpret_cast<void*>(-1);
        return static_cast<CMapStringToPtr*>(maps[map])->Lookup(key, value) ? reinterpret_cast<INT_PTR>(value) : -1;
    };
    EXPECT_EQ(indexOf(0, "K1"), 0);
    EXPECT_EQ(indexOf(0, "K2"), 2) << "the later line with the same key wins";
    EXPECT_EQ(indexOf(0, ""), 3) << "a line without a tab or newline has no field: the empty key";
    EXPECT_EQ(indexOf(1, "ZZ"), 0);
    EXPECT_EQ(indexOf(1, "K1"), -1);

    EXPECT_EQ(DeleteArrayObjects(maps), 2);
    EXPECT_EQ(maps.GetSize(), 0);
    arrays.Add(nullptr);
    EXPECT_EQ(DeleteArrayObjects(arrays), 2) << "null elements are skipped";
    delete stale;

    BuildLineIndexes(nullptr, maps, &gauge);
    BuildLineIndexes(&arrays, maps, nullptr);
    EXPECT_EQ(maps.GetSize(), 0);
}

} // namespace
