// The typed-list parser, the trimming string and the first tab field of a line, each by a
// table of texts.
#include "cnavi/liste_chaines.h"

#include <busplan/scratch_folder.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace cnavi;

namespace {

using Items = std::vector<std::string>;

Items parse(const char* text)
{
    CListeChaines list;
    list.Parse(text);
    Items items;
    for (INT_PTR i = 0; i < list.GetCount(); ++i) items.emplace_back(LPCSTR(list.GetAt(i)));
    return items;
}

TEST(ListeChaines, TextsAgainstTheirItems)
{
    struct Case { const char* text; Items items; };
    const Case cases[] = {
        {"1;4;[10,12]", {"1", "4", "10", "11", "12"}},
        {"[5,3]", {}},
        {"[7,7]", {"7"}},
        {" a ; b ", {"a", " b "}},   // the last piece keeps its blanks
        {"a;;b", {"a"}},             // an empty piece ends the list
        {"", {}},
        {"[x,3]", {"0", "1", "2", "3"}},
        {"a\nb", {"a", "b"}},        // a line feed separates too
        {"[-2,1]", {"-2", "-1", "0", "1"}},
        {"x[1,2]y", {"0", "1", "2"}},  // brackets anywhere: first and last character dropped ("[1" reads 0)
        {"[,2]", {"0", "1", "2"}},
        // Mended: ranges are bounded and the loop cannot wrap.
        {"[0,2000000000]", {}},
        {"[2147483646,2147483647]", {"2147483646", "2147483647"}},
        {"[2147483647,99999999999]", {"2147483647"}},   // read as atol does: held at LONG_MAX
        {"[-99999999999,-2147483647]", {"-2147483648", "-2147483647"}},
        {"[1,65536]", {}},           // checked for its length below
    };
    for (const Case& c : cases) {
        if (std::string(c.text) == "[1,65536]") continue;
        EXPECT_EQ(parse(c.text), c.items) << c.text;
    }
    EXPECT_EQ(parse("[1,65536]").size(), 65536u) << "the largest range";
    EXPECT_EQ(parse("[1,65537]").size(), 0u) << "one more expands to nothing";
}

TEST(ListeChaines, NumbersReadAsTheWindowsRunTimesAtol)
{
    struct Case { const char* text; long value; };
    const Case cases[] = {{"  42abc", 42}, {"-7", -7}, {"+3", 3}, {"abc", 0}, {"", 0},
                          {"2147483648", 2147483647L}, {"-2147483649", -2147483647L - 1}, {"\t\n12", 12}};
    for (const Case& c : cases) EXPECT_EQ(ReadLong32(c.text), c.value) << c.text;
}

TEST(Chaine, TrimmingAndRemoving)
{
    struct Trim { const char* text; const char* left; const char* right; const char* both; };
    const Trim trims[] = {
        {" \t a b \t\r\n", "a b \t\r\n", " \t a b", "a b"},
        {"   ", "", "", ""},
        {"", "", "", ""},
        {"\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0"},  // bytes above 127 are no white space
        {"\v\fx", "x", "\v\fx", "x"},
    };
    for (const Trim& t : trims) {
        CChaine left(t.text), right(t.text), both(t.text);
        left.TrimLeft();
        right.TrimRight();
        both.Trim();
        EXPECT_EQ(left, t.left) << t.text;
        EXPECT_EQ(right, t.right) << t.text;
        EXPECT_EQ(both, t.both) << t.text;
    }

    struct Removal { const char* text; const char* sub; int count; const char* left; };
    const Removal removals[] = {
        {"aabbab", "ab", 3, ""},
        {"xyz", "q", 0, "xyz"},
        {"abc", "", 0, "abc"},  // an empty substring changes nothing
    };
    for (const Removal& r : removals) {
        CChaine text(r.text);
        EXPECT_EQ(text.Remove(r.sub), r.count) << r.text;
        EXPECT_EQ(text, r.left) << r.text;
    }
}

TEST(ReadFirstTabFieldTest, LinesAgainstTheirFirstField)
{
    busplan::ScratchFolder scratch{"tabfield_"};
    const std::string path = (scratch.path() / "lines.txt").string();
    std::ofstream(path, std::ios::binary) << "\t\tname\tvalue\nplain\r\n" << std::string(300, 'x') << "\n\tlast";
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
    struct Step { int result; int start; std::string field; };
    const Step steps[] = {
        {1, 2, "name"}, {1, 0, "plain"}, {1, 0, ""},  // the LF after a CR is a line of its own
        {1, 0, std::string(255, 'x')}, {1, 0, std::string(45, 'x')},  // 255 characters at most
        {0, 1, "last"},                               // the end of the file
    };
    for (const Step& s : steps) {
        int start = -1;
        CString field;
        EXPECT_EQ(ReadFirstTabField(file, start, field), s.result) << s.field;
        EXPECT_EQ(start, s.start) << s.field;
        EXPECT_EQ(std::string(LPCSTR(field)), s.field);
    }
}

} // namespace
