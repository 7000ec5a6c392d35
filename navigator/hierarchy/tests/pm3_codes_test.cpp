// The product codes of a hierarchy file: levels, parent keys, items cut and marked, and
// sections read whole whatever NB_ITEM says.
#include "cnavi/pm3_codes.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using cnavi::CPm3Codes;

namespace {

std::string children(const CPm3Codes& codes, const char* key)
{
    const CStringArray* list = codes.GetChildren(key);
    std::string joined;
    for (INT_PTR i = 0; list != nullptr && i < list->GetSize(); ++i) joined += (i ? "|" : "") + std::string(list->GetAt(i));
    return joined;
}

std::string writeFile(const char* name, const std::string& text)
{
    char windows[4096] = {};
    ::GetWindowsDirectory(windows, sizeof windows);
    const std::string path = std::string(windows) + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(Pm3Codes, LevelsAndParentKeys)
{
    struct Case { const char* code; int level; const char* parent; };
    const Case cases[] = {
        {"AB", 0, "MYFATHER/3"}, {"ABCD", 1, "AB"}, {"ABCDE", 2, "ABCD"}, {"ABCDEF", 3, "ABCDE"},
        {"A", -1, ""}, {"ABC", -1, ""}, {"ABCDEFG", -1, ""}, {"", -1, ""}, {"ROOT", 1, "RO"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CPm3Codes::LevelOfCode(c.code), c.level) << c.code;
        EXPECT_EQ(CPm3Codes::ParentKey(3, c.code), c.parent) << c.code;
    }
}

TEST(Pm3Codes, ItemsAreCutTrimmedAndMarked)
{
    const std::string file = writeFile("codes.ini",
                                       "[SECOND]\nNB_ITEM=5\n"
                                       "ITEM_1= ABCD12 , Sub-group ,new\n"
                                       "ITEM_2=ABCE,Sub E, new\n"
                                       "ITEM_3=AB,Short\n"
                                       "ITEM_4=ABCF\n"
                                       "ITEM_5=,Nothing\n");
    CPm3Codes codes;
    codes.SetNewMarker("NeW");
    codes.SetBrandCount(1);
    codes.LoadLevel(0, 1, file.c_str());
    EXPECT_EQ(children(codes, "AB"), "ABCD|ABCE");
    EXPECT_EQ(children(codes, "MYFATHER/0"), "AB") << "a shorter code is kept as it is";
    CString label;
    ASSERT_TRUE(codes.GetLabel("ABCD", label));
    EXPECT_EQ(label, "Sub-group");
    EXPECT_TRUE(codes.IsNew("ABCD"));
    EXPECT_FALSE(codes.IsNew("ABCE")) << "a blank after the comma makes another marker";
    EXPECT_FALSE(codes.GetLabel("ABCF", label));
    EXPECT_TRUE(codes.IsLevelLoaded(0, 1));
    EXPECT_FALSE(codes.IsLevelLoaded(0, 0));
}

TEST(Pm3Codes, ALevelIsReadOnceAndItsItemCountOnlyBoundsTheNumbers)
{
    // Two billion items announced: the section is read once, its ITEM keys in number order,
    // those beyond NB_ITEM left out.
    const std::string file = writeFile("many.ini",
                                       "[FIRST]\nNB_ITEM=2147483647\nITEM_10=CD,Ten\nitem_2=AB,Two\nITEM_2=XY,Again\n"
                                       "ITEM_x=ZZ,Not an item\n"
                                       "[FOURTH]\nNB_ITEM=1\nITEM_1=ABCDEF,One\nITEM_2=ABCDEG,Beyond the count\n");
    CPm3Codes codes;
    codes.SetBrandCount(2);
    codes.LoadLevel(1, 0, file.c_str());
    EXPECT_EQ(children(codes, "MYFATHER/1"), "AB|CD");
    codes.LoadLevel(1, 3, file.c_str());
    EXPECT_EQ(children(codes, "ABCDE"), "ABCDEF");
    // A second read of a level adds nothing; other brands, levels and missing files read nothing.
    codes.LoadLevel(1, 0, file.c_str());
    EXPECT_EQ(children(codes, "MYFATHER/1"), "AB|CD");
    codes.LoadLevel(2, 0, file.c_str());
    codes.LoadLevel(0, 4, file.c_str());
    codes.LoadLevel(0, 0, "absent.ini");
    EXPECT_EQ(children(codes, "MYFATHER/0"), "");
    EXPECT_TRUE(codes.IsLevelLoaded(0, 0));
}

} // namespace
