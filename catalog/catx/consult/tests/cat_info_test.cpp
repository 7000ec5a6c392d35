// The catalogue description record: its fields and the wrapping of its text.
#include "consult/cat_info.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CatInfoTest, LongLinesBreakTwoCharactersBeforeTheSeventyFifth)
{
    const std::string eighty(80, 'x');
    struct Case {
        std::string text;
        std::string wrapped;
    };
    const Case cases[] = {
        {std::string(74, 'a'), std::string(74, 'a')},
        {eighty, std::string(72, 'x') + "\r\n   " + std::string(8, 'x')},
        {std::string(75, 'b'), std::string(72, 'b') + "\r\n   " + "bbb"},
        // A line feed starts the count again.
        {std::string(60, 'c') + "\n" + std::string(70, 'd'), std::string(60, 'c') + "\n" + std::string(70, 'd')},
        // The continuation keeps 72 characters before its own break.
        {std::string(150, 'e'), std::string(72, 'e') + "\r\n   " + std::string(72, 'e') + "\r\n   " + "eeeeee"},
        {"", ""},
    };
    for (const Case& c : cases) {
        CCatInfo info(1, "ASI", "ASI", "ASI", "name", "path", c.text.c_str(), 1);
        EXPECT_EQ(std::string(LPCSTR(info.GetExtra())), c.wrapped) << c.text.size();
    }
}

TEST(CatInfoTest, BothConstructorsKeepTheirFields)
{
    CCatInfo full(2, "C1", "ASI", "GRP", "Chapter", "/cat/c1", "text", 7);
    EXPECT_EQ(full.GetKind(), 2u);
    EXPECT_EQ(full.GetCode(), "C1");
    EXPECT_EQ(full.GetCode2(), "ASI");
    EXPECT_EQ(full.GetMasterCode(), "GRP");
    EXPECT_EQ(full.GetName(), "Chapter");
    EXPECT_EQ(full.GetPath(), "/cat/c1");
    EXPECT_EQ(full.GetVisibility(), 7u);

    CCatInfo found(3, "ADD", "Additional", "/cat/add", 0xFFFFFFFF);
    EXPECT_EQ(found.GetCode2(), "");
    EXPECT_EQ(found.GetMasterCode(), "");
    EXPECT_EQ(found.GetExtra(), "");
    EXPECT_EQ(found.GetVisibility(), 0xFFFFFFFFu);
    EXPECT_TRUE(found.IsKindOf(RUNTIME_CLASS(CCatInfo)));
}

TEST(CatInfoTest, TheListOwnsItsRecordsByPosition)
{
    CCatInfoList list;
    for (int i = 0; i < 3; ++i) list.Add(new CCatInfo(1, std::to_string(i).c_str(), "n", "p", 1));
    EXPECT_EQ(list.At(2)->GetCode(), "2");
    EXPECT_EQ(list.At(3), nullptr);
    EXPECT_EQ(list.At(-1), nullptr);
    CCatInfo* taken = list.Detach(1);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->GetCode(), "1");
    delete taken;
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.At(1)->GetCode(), "2");
}

} // namespace
