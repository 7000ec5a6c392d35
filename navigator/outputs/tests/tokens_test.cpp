// The token and list splitters, the resource-text formatter and the mode keywords.
#include "cnavi/nav_utils.h"
#include "nav_test_folder.h"

using namespace cnavi;

namespace {

TEST(ExtractToken, CutsTrimsAndStops)
{
    struct Case {
        const char* list;
        char separator;
        int result;
        const char* token;  // null: the token is not looked at
        const char* rest;
    } cases[] = {
        {"  abc ,def", ',', 1, "abc", "def"},
        {",def", ',', 0, nullptr, "def"},           // an empty token: the list moves past the separator
        {"def", ',', 1, "def", ""},
        {" def  ", ',', 1, " def  ", ""},          // the last token is not trimmed
        {"", ',', 0, nullptr, ""},
        {"a\nb,c", ',', 1, "a", "b,c"},             // the newline separates too
        {" , ,x", ',', 0, nullptr, " ,x"},          // a token of blanks trims to nothing
        {"x;;", ';', 1, "x", ";"},
    };
    for (const Case& c : cases) {
        CString list = c.list, token = "old";
        EXPECT_EQ(ExtractToken(list, token, c.separator), c.result) << c.list;
        if (c.token) {
            EXPECT_STREQ(token, c.token) << c.list;
        }
        EXPECT_STREQ(list, c.rest) << c.list;
    }
}

// The cursor must cut exactly as ExtractToken does, step by step: its callers were written
// for ExtractToken's rules (empty tokens, trimming, the untrimmed last token, newlines).
TEST(TokenCursor, CutsAsExtractTokenAtEveryStep)
{
    const struct {
        const char* list;
        char separator;
    } cases[] = {
        {"  abc ,def", ','}, {",def", ','},        {" def  ", ','},     {"", ','},
        {"a\nb,c", ','},     {" , ,x", ','},       {"x;;", ';'},        {";;;", ';'},
        {"a, ,\n,b ", ','},  {"\xE9t\xE9,\xFF ,", ','}, {"no separator", '\0'}, {"a\tb\t", '\t'},
    };
    for (const auto& c : cases) {
        CString list = c.list, expected = "old", token = "old";
        TokenCursor cursor(c.list);
        for (int step = 0; step < 16; ++step) {
            const int answer = ExtractToken(list, expected, c.separator);
            EXPECT_EQ(cursor.Next(token, c.separator), answer) << c.list << " step " << step;
            EXPECT_STREQ(token, expected) << c.list << " step " << step;
            EXPECT_STREQ(cursor.Rest(), list) << c.list << " step " << step;
            EXPECT_EQ(cursor.AtEnd(), list.IsEmpty()) << c.list << " step " << step;
            EXPECT_EQ(cursor.RestHolds(','), list.Find(',') >= 0) << c.list << " step " << step;
        }
    }
}

TEST(ExtractTokenAny, CountsEmptyFieldsOnlyWhileSeparatorsFollow)
{
    CString list = "a\tb\n", token;
    EXPECT_EQ(ExtractTokenAny(list, token, "\t\n"), 1);
    EXPECT_STREQ(token, "a");
    EXPECT_EQ(ExtractTokenAny(list, token, "\t\n"), 1);
    EXPECT_STREQ(token, "b");
    EXPECT_EQ(ExtractTokenAny(list, token, "\t\n"), 0);

    list = "a;;b";
    EXPECT_EQ(ExtractTokenAny(list, token, ";"), 1);
    EXPECT_STREQ(token, "a");
    EXPECT_EQ(ExtractTokenAny(list, token, ";"), 0) << "an empty field with no separator after it";
    EXPECT_STREQ(list, "b");

    list = "; x ;;y";
    EXPECT_EQ(ExtractTokenAny(list, token, ";"), 1) << "an empty field followed by separators counts";
    EXPECT_EQ(ExtractTokenAny(list, token, ";"), 1);
    EXPECT_STREQ(token, "x");
    list = "last";
    EXPECT_EQ(ExtractTokenAny(list, token, ";"), 0);
    EXPECT_STREQ(list, "last") << "the last field stays in the list";
}

TEST(SplitFields, KeepsEmptyFieldsButTheLastUnlessAsked)
{
    CStringArray fields;
    EXPECT_EQ(SplitFields("a;b;", fields, 0), 2);
    EXPECT_EQ(SplitFieldsKeepLast("a;b;", fields, ';'), 3);
    EXPECT_STREQ(fields[2], "");
    EXPECT_EQ(SplitFields(";;x", fields, ';'), 3);
    EXPECT_STREQ(fields[0], "");
    EXPECT_EQ(SplitFields("", fields, ','), 0);
    EXPECT_EQ(SplitFieldsKeepLast("", fields, ','), 1);
}

TEST(TextHelpers, TrimSecondFieldIdKeyAndSort)
{
    CString text = " \r\n\tab c\t \n";
    TrimBlanks(text);
    EXPECT_STREQ(text, "\tab c\t") << "tabs stay";
    text = " \r\n ";
    TrimBlanks(text);
    EXPECT_STREQ(text, "");

    CString field;
    GetSecondTabField("ref\tkey\trest\n", field);
    EXPECT_STREQ(field, "key");
    GetSecondTabField("ref\tkey\n", field);
    EXPECT_STREQ(field, "key");
    GetSecondTabField("only\n", field);
    EXPECT_STREQ(field, "only");
    GetSecondTabField("ref\t key ", field);
    EXPECT_STREQ(field, "key") << "a second field that ends the line";

    EXPECT_STREQ(FormatIdKey(12, 345L), "12345");
    EXPECT_STREQ(FormatIdKey(-1, -2L), "-1-2");

    CStringArray lines;
    for (const char* line : {"b", "B", "a", "\xE9", "A"}) lines.Add(line);
    SortStringArray(lines);
    const char* sorted[] = {"A", "B", "a", "b", "\xE9"};
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(lines[i], sorted[i]) << i;
}

class CountFileFieldsTest : public NavFolderTest {};

TEST_F(CountFileFieldsTest, CountsTheFirstNonBlankLine)
{
    struct Case {
        const char* content;  // null: no file
        short count;
    } cases[] = {
        {"\n   \r\nA;B@C\nx\n", 3},
        {"", 0},
        {"  \n\n", 0},
        {"A\tB\t\n", 2},  // a trailing tab adds no field
        {"one", 1},
        {nullptr, -1},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string path = at("fields" + std::to_string(n++) + ".txt");
        if (c.content) write(path, c.content);
        EXPECT_EQ(CountFileFields(path.c_str()), c.count) << (c.content ? c.content : "(missing)");
    }
    EXPECT_EQ(CountFileFields(scratch.path().c_str()), -1) << "a folder does not open as a text file";
}

TEST(FormatResourceText, SubstitutesOnlyTheGivenTexts)
{
    struct Case {
        const char* format;
        const char* expected;
    } cases[] = {
        {"Cannot start:\n%s", "Cannot start:\nacroread x.pdf"},
        {"%s and %s", "acroread x.pdf and "},      // a second %s has no text: empty
        {"%d%% %n %x %", "%d% %n %x %"},           // other conversions stay as they are
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_STREQ(FormatResourceText(c.format, "acroread x.pdf"), c.expected) << c.format;
}

TEST(Modes, KeywordsAndViews)
{
    EXPECT_EQ(GetModeFromKeyword("favorite"), 256);
    EXPECT_EQ(GetModeFromKeyword("SEPARATOR"), 10);
    EXPECT_EQ(GetModeFromKeyword("Result"), 1024);
    EXPECT_EQ(GetModeFromKeyword("LAST"), 9999);
    EXPECT_EQ(GetModeFromKeyword(""), 9999);
    EXPECT_STREQ(GetKeywordFromMode(10), "");
    const int modes[] = {1, 2, 4, 8, 32, 128, 256, 1024};
    for (int mode : modes) EXPECT_EQ(GetModeFromKeyword(GetKeywordFromMode(mode)), mode) << mode;
    EXPECT_STREQ(GetKeywordFromMode(3), "");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ViewIdFromMode(1 << i), 101 + i);
        EXPECT_EQ(ModeFromViewId(101 + i), 1 << i);
    }
    EXPECT_EQ(ViewIdFromMode(32), 32);
    EXPECT_EQ(ModeFromViewId(105), 105);
}

} // namespace
