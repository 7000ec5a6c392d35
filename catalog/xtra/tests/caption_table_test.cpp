// Caption files and tables: the file's line rules and the table's lookups.
#include <gtest/gtest.h>

#include <string>

#include "catalogue_fixture.h"
#include "xtra/caption_table.h"

using namespace xtratest;

namespace {

std::string captionOf(const CCaptionTable& table, const char* key)
{
    CString text = "(unset)";
    table.GetText(key, text, 0);
    return std::string(text);
}

TEST(CaptionFile, LineRulesByCase)
{
    TempFolder folder;
    struct Case {
        const char* name;
        std::string content;
        const char* key;
        const char* expected;  // null: the key is absent
    };
    const std::string longLine = "LONG = \"" + std::string(600, 'x') + "\"\n";
    const Case cases[] = {
        {"plain entry", "[XTRA]\nGHIER_TITLE = \"Directory\"\n", "GHIER_TITLE", "Directory"},
        {"last line without line feed is read", "[XTRA]\nKEY = \"last\"", "KEY", "last"},
        {"empty text", "[XTRA]\nKEY = \"\"\n", "KEY", ""},
        {"inner quotes kept", "[XTRA]\nKEY = \"say \"hi\" now\"\n", "KEY", "say \"hi\" now"},
        {"lower-case section", "[xtra]\nKEY = \"no\"\n", "KEY", nullptr},
        {"other section", "[BLBX]\nKEY = \"no\"\n", "KEY", nullptr},
        {"section without bracket", "[XTRA\nKEY = \"no\"\n", "KEY", nullptr},
        {"leading spaces before [ make an entry", "[XTRA]\n  [KEY = \"yes\"\n", "[KEY", "yes"},
        {"later text replaces", "[XTRA]\nKEY = \"one\"\nKEY = \"two\"\n", "KEY", "two"},
        {"section read twice", "[XTRA]\nA = \"1\"\n[OTHER]\nB = \"2\"\n[XTRA]\nC = \"3\"\n", "C", "3"},
        {"no equals sign", "[XTRA]\nKEY \"text\"\n", "KEY", nullptr},
        {"one quote only", "[XTRA]\nKEY = \"text\n", "KEY", nullptr},
        {"carriage return after the last quote", "[XTRA]\r\nKEY = \"crlf\"\r\n", "KEY", "crlf"},
        {"carriage return inside the section line", "[XTRA\r\nKEY = \"no\"\r\n", "KEY", nullptr},
        {"line cut to 511 characters", "[XTRA]\n" + longLine, "LONG", nullptr},
        {"trailing spaces removed", "[XTRA]\nKEY = \"t\"   \n", "KEY", "t"},
        {"tab kept after the last quote", "[XTRA]\nKEY = \"t\"\t\n", "KEY", "t"},
        {"spaces around the key", "[XTRA]\n   SPACED   = \"s\"\n", "SPACED", "s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.path() + "/captions.txt";
        writeFile(path, c.content);
        CFileConfig table(path.c_str(), "XTRA");
        if (c.expected == nullptr) EXPECT_EQ(captionOf(table, c.key), "(unset)");
        else EXPECT_EQ(captionOf(table, c.key), c.expected);
    }
}

// A large caption file fills a table with as many buckets as entries (left at 17, each
// lookup walked a long chain and reading took time growing with the square of the size),
// and so does a copy of it; a second file read into the table keeps the first's entries.
TEST(CaptionFile, LargeFilesFillATableSizedFromTheirCount)
{
    TempFolder folder;
    constexpr int entries = 5000;
    std::string content = "[XTRA]\n";
    for (int i = 0; i < entries; ++i) content += "KEY" + std::to_string(i) + " = \"text " + std::to_string(i) + "\"\n";
    const std::string path = folder.path() + "/captions.txt";
    writeFile(path, content);
    CFileConfig table(path.c_str(), "XTRA");
    ASSERT_EQ(table.GetMap()->GetCount(), entries);
    EXPECT_GE(table.GetMap()->GetHashTableSize(), UINT(entries));
    EXPECT_EQ(captionOf(table, "KEY4321"), "text 4321");
    const CCaptionTable copy(table);
    EXPECT_GE(copy.GetMap()->GetHashTableSize(), UINT(entries));
    EXPECT_EQ(captionOf(copy, "KEY0"), "text 0");

    std::string more = "[XTRA]\n";
    for (int i = entries; i < 2 * entries; ++i) more += "KEY" + std::to_string(i) + " = \"more\"\n";
    const std::string second = folder.path() + "/more.txt";
    writeFile(second, more);
    ASSERT_TRUE(table.ParseFile(second.c_str(), "XTRA"));
    EXPECT_EQ(table.GetMap()->GetCount(), 2 * entries);
    EXPECT_GE(table.GetMap()->GetHashTableSize(), UINT(2 * entries));
    EXPECT_EQ(captionOf(table, "KEY17"), "text 17");
    EXPECT_EQ(captionOf(table, "KEY9999"), "more");
}

TEST(CaptionFile, MissingFileGivesAnEmptyTable)
{
    CFileConfig table("/nonexistent/captions.txt", "XTRA");
    EXPECT_EQ(table.GetMap()->GetCount(), 0);
    EXPECT_FALSE(table.ParseFile("/nonexistent/captions.txt", "XTRA"));
    EXPECT_EQ(std::string(table.GetSection()), "XTRA");
}

TEST(CaptionTable, CopiesAndLookups)
{
    CMapStringToString map;
    map.SetAt("KEY", "text");
    CCaptionTable table(&map);
    map.SetAt("KEY", "changed");
    EXPECT_EQ(captionOf(table, "KEY"), "text") << "the table holds its own copy";
    EXPECT_EQ(CCaptionTable(nullptr).GetMap()->GetCount(), 0);

    CString text = "caller's";
    EXPECT_FALSE(table.GetText("ABSENT", text, 0));
    EXPECT_EQ(std::string(text), "caller's");
    EXPECT_FALSE(table.GetText("ABSENT", text, 2502));
    EXPECT_EQ(std::string(text), "qma") << "the string table's text";
    EXPECT_TRUE(table.GetText("KEY", text, 2502));
    EXPECT_EQ(std::string(text), "text");

    EXPECT_FALSE(table.SetCtrlText(NULL, "KEY", 0));
    EXPECT_FALSE(table.HideCtrlIfNo(NULL, "KEY", 0));
}

} // namespace
