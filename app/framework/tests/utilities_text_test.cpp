// Splitting, joining and combining texts and paths, and emptying object arrays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/utilities.h"

namespace {

std::vector<std::string> parts(const CStringArray& array) {
    std::vector<std::string> out;
    for (int i = 0; i < array.GetSize(); ++i) out.push_back((LPCTSTR)array[i]);
    return out;
}

using Parts = std::vector<std::string>;

TEST(SplitString, CutsUnquotesAndDropsOnlyAnEmptyLastPart) {
    struct Case { const char* text; char separator; Parts expected; };
    const Case cases[] = {
        {"a;;b;", 0, {"a", "", "b"}},
        {"\"a\";b", ';', {"a", "b"}},
        {"", ';', {}},
        {"\"\"", ';', {""}},                  // both quotes of one part go
        {"\"a", 0, {"a"}},                     // one quote at the start only
        {"a\"\";b", ';', {"a\"", "b"}},        // only one quote off the end
        {";", ';', {""}},                      // the part before stays
        {"x|y|", '|', {"x", "y"}},
        {"\\c:\\data\\", '\\', {"", "c:", "data"}},
    };
    for (const Case& c : cases) {
        CStringArray out;
        out.Add("stale");
        int n = SplitString(c.text, out, c.separator);
        EXPECT_EQ(parts(out), c.expected) << "text " << c.text;
        EXPECT_EQ(n, int(c.expected.size())) << "text " << c.text;
    }
}

TEST(SplitAtChar, KeepsEveryPartUnchanged) {
    struct Case { const char* text; Parts expected; };
    const Case cases[] = {
        {"a;;b;", {"a", "", "b", ""}},
        {"\"a\";b", {"\"a\"", "b"}},
        {"", {""}},
        {"abc", {"abc"}},
    };
    for (const Case& c : cases) {
        CStringArray out;
        EXPECT_EQ(SplitAtChar(c.text, out, ';'), int(c.expected.size())) << c.text;
        EXPECT_EQ(parts(out), c.expected) << c.text;
    }
}

TEST(JoinStrings, JoinsTheFirstEntriesOrAll) {
    CStringArray array;
    array.Add("a");
    array.Add("");
    array.Add("c");
    struct Case { char separator; int count; const char* expected; };
    const Case cases[] = {
        {0, 0, ""}, {0, -1, "a;;c"}, {',', 2, "a,"}, {'\\', 3, "a\\\\c"}, {';', 4, "a;;c"}, {';', 1, "a"},
    };
    for (const Case& c : cases) {
        CString out = "stale";
        EXPECT_EQ(JoinStrings(array, out, c.separator, c.count), int(strlen(c.expected)));
        EXPECT_STREQ(out, c.expected) << "count " << c.count;
    }
}

TEST(CombinePath, AppliesDotsAndNames) {
    struct Case { const char* base; const char* relative; const char* expected; };
    const Case cases[] = {
        {"c:\\data\\projects", "..\\lib\\.\\x", "c:\\data\\lib\\x"},
        {"c:\\data\\", "x", "c:\\data\\x"},               // trailing backslash adds nothing
        {"\"c:\\data\"", "y", "c:\\data\\y"},               // quotes of the base go
        {"c:", "..\\..\\..\\z", "z"},                       // extra ".." is ignored
        {"", "a\\b", "a\\b"},
        {"c:\\a", "", "c:\\a"},
    };
    for (const Case& c : cases) {
        CString out;
        EXPECT_EQ(CombinePath(c.base, c.relative, out), int(strlen(c.expected)));
        EXPECT_STREQ(out, c.expected) << c.base << " + " << c.relative;
    }
}

TEST(TrimBlanks, RemovesBlanksAndTabsAtBothEndsOnly) {
    struct Case { const char* text; const char* expected; };
    const Case cases[] = {{" \ta b\t ", "a b"}, {"\t\t", ""}, {"", ""}, {"x", "x"}, {"\nx\n", "\nx\n"}};
    for (const Case& c : cases) {
        CString text = c.text;
        TrimBlanks(text);
        EXPECT_STREQ(text, c.expected);
    }
}

TEST(DeleteAllObjects, DeletesEveryObjectAndCountsThem) {
    CObArray objects;
    objects.Add(new CStringArray);
    objects.Add(nullptr);
    objects.Add(new CObArray);
    EXPECT_EQ(DeleteAllObjects(objects), 2);
    EXPECT_EQ(objects.GetSize(), 0);
    EXPECT_EQ(DeleteAllObjects(objects), 0);
}

TEST(DeleteAllObjects, AnObjectHeldTwiceIsDeletedOnce) {
    CObArray objects;
    CObject* shared = new CStringArray;
    objects.Add(shared);
    objects.Add(new CObArray);
    objects.Add(shared);
    EXPECT_EQ(DeleteAllObjects(objects), 2);
    EXPECT_EQ(objects.GetSize(), 0);
}

}  // namespace
