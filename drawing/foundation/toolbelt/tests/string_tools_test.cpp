// Number tests, character search and filtering, file names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "toolbelt/toolbelt.h"

namespace {

TEST(ToolbeltNumberTests, RecogniseIntegersAndDecimals) {
    struct Case { const char* text; int integer, decimal; };
    const Case cases[] = {
        {"+", 0, 1},          {"-12", 1, 1},       {"1 ", 0, 0},       {"", 0, 1},
        {"007", 1, 1},        {"1.5e+12  ", 0, 1}, {"1.5e+123", 0, 0}, {"1.2.3", 0, 0},
        {"+.", 0, 1},         {"3.25E7", 0, 1},    {"2e", 0, 0},       {"x1", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QO_IsInteger(c.text), c.integer) << '"' << c.text << '"';
        EXPECT_EQ(QO_IsDouble(c.text), c.decimal) << '"' << c.text << '"';
    }
}

TEST(ToolbeltCharacterTools, FindAndFilterWithOrWithoutCase) {
    EXPECT_EQ(QO_FindChar('z', "abc", TRUE), 3);
    EXPECT_EQ(QO_FindChar('B', "abc", FALSE), 1);
    EXPECT_EQ(QO_FindChar('B', "abc", TRUE), 3);
    EXPECT_EQ(QO_FindString("CD", "abcdcd", FALSE), 2);
    EXPECT_EQ(QO_FindString("CD", "abcdcd", TRUE), 6);
    EXPECT_EQ(QO_FindString("", "abc", TRUE), 0);

    char out[32];
    EXPECT_EQ(QO_DelCharInList("Hello World", "LO", FALSE, out), 5);
    EXPECT_STREQ(out, "He Wrd");
    EXPECT_EQ(QO_DelCharNotInList("Hello World", "lo", TRUE, out), 6);
    EXPECT_STREQ(out, "llool");
    char inPlace[] = "a-b c";
    EXPECT_EQ(QO_DelCharInList(inPlace, " -", TRUE, inPlace), 2);
    EXPECT_STREQ(inPlace, "abc");
    char mask[] = "Plan (v2) #3.dwg";
    QO_FileMask(mask);
    EXPECT_STREQ(mask, "Plan(v2)3dwg");
}

TEST(ToolbeltFileNames, JoinAndSplitAsTheEngineWritesThem) {
    struct Join { const char* directory; const char* relative; const char* expected; };
    const Join joins[] = {
        {"C:\\plans", "\\\\schema.dwg", "C:\\plans\\schema.dwg"},
        {"C:\\plans\\", "schema.dwg", "C:\\plans\\schema.dwg"},
        {"C:\\plans", "D:\\autre\\x.dwg", "D:\\autre\\x.dwg"},
        {"", "\\lib\\sym.bib", "lib\\sym.bib"},
        {"/home/plans", "x.dwg", "/home/plans\\x.dwg"},
    };
    for (const Join& j : joins) {
        char directory[128];
        std::strcpy(directory, j.directory);
        EXPECT_EQ(QO_catdir(directory, j.relative), directory);
        EXPECT_STREQ(directory, j.expected) << j.directory << " + " << j.relative;
    }

    struct Ext { const char* name; int position; const char* withExtension; int result; };
    const Ext exts[] = {
        {"plans.dwg", 5, "plans.bak", 0},
        {"plans.dwgold", 0, "plans.dwgold", 1},
        {"plans", 5, "plans.bak", 0},
        {".profile", 0, ".profile", 1},
    };
    for (const Ext& e : exts) {
        EXPECT_EQ(QO_getext(e.name), e.position) << e.name;
        char name[64];
        std::strcpy(name, e.name);
        EXPECT_EQ(QO_setext(".bak", name), e.result) << e.name;
        EXPECT_STREQ(name, e.withExtension);
    }
    EXPECT_EQ(QO_getfile("C:\\plans\\x.dwg"), 9);
    EXPECT_EQ(QO_getfile("C:x.dwg"), 2);
    EXPECT_EQ(QO_getfile("/tmp/x.dwg"), 5);
    EXPECT_EQ(QO_getfile("x.dwg"), 0);
}

} // namespace
