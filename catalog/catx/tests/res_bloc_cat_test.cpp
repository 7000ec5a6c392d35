// The holder's ownership and the catalogue list readers.
#include "catx/res_bloc_cat.h"

#include "test_support.h"

#include <gtest/gtest.h>


using namespace catx_test;
using Strings = std::vector<std::string>;
using Numbers = std::vector<unsigned long>;

TEST(ResBlocCat, ListsAndInfosOfEveryKind)
{
    Held<CResBlocCat> cat(goldenCatalogueList());
    CStringArray codes, names;
    EXPECT_EQ(cat->GetCatList(codes, names), 2);
    EXPECT_EQ(strings(codes), (Strings{"CAT", "CBX"}));
    EXPECT_EQ(strings(names), (Strings{"Catalogue A", "Catalogue B"}));

    CString name, path;
    BOOL visible, hasAddOn, flag;
    WORD d3, d2, d1;
    ASSERT_TRUE(cat->GetCatInfo("CAT", name, path, visible, d3, d2, d1, hasAddOn, flag));
    EXPECT_STREQ(name, "Catalogue A");
    EXPECT_STREQ(path, "C:\\cat\\a");
    EXPECT_TRUE(visible && hasAddOn && flag);
    EXPECT_EQ((Numbers{d3, d2, d1}), (Numbers{3, 2, 1})) << "dates go out last number first";
    ASSERT_TRUE(cat->GetCatInfo("CBX", name, path, visible, d3, d2, d1, hasAddOn, flag));
    EXPECT_FALSE(visible || hasAddOn || flag);
    EXPECT_FALSE(cat->GetCatInfo("CA", name, path, visible, d3, d2, d1, hasAddOn, flag)) << "whole codes only";
    EXPECT_TRUE(name.IsEmpty());

    CString addOnPath, addOnName;
    ASSERT_TRUE(cat->GetCatAddOn("CAT", addOnPath, addOnName));
    EXPECT_STREQ(addOnPath, "C:\\cat\\hier");
    EXPECT_STREQ(addOnName, "hdata");
    ASSERT_TRUE(cat->GetCatAddOn("CBX", addOnPath, addOnName));
    EXPECT_TRUE(addOnPath.IsEmpty() && addOnName.IsEmpty());

    EXPECT_EQ(cat->GetAddList(codes, names), 1);
    ASSERT_TRUE(cat->GetAddInfo("ADD", name, path, visible, d3, d2, d1));
    EXPECT_STREQ(name, "Mes pieces");
    EXPECT_TRUE(visible);
    EXPECT_EQ((Numbers{d3, d2, d1}), (Numbers{9, 8, 7}));
    EXPECT_EQ(cat->GetStdList(codes, names), 1);
    ASSERT_TRUE(cat->GetStdInfo("STD", name, path, d3, d2, d1));
    EXPECT_STREQ(path, "C:\\std");
    EXPECT_EQ((Numbers{d3, d2, d1}), (Numbers{12, 11, 10}));

    EXPECT_EQ(cat->GetChapList("CAT", codes, names), 3);
    EXPECT_EQ(strings(codes), (Strings{"CH1", "CH2", "CBX"}));
    ASSERT_TRUE(cat->GetChapInfo("CBX", "CH1", name, path, visible, d3, d2, d1, flag));
    EXPECT_STREQ(name, "Chapitre B1");
    EXPECT_TRUE(visible);
    EXPECT_FALSE(flag);
    CStringArray owners;
    owners.Add("KEEP");
    cat->GetChapCodes("CH1", owners);
    EXPECT_EQ(strings(owners), (Strings{"KEEP", "CAT", "CBX"})) << "chapter owners are appended";
}

TEST(ResBlocCat, BaseListsSelectByKind)
{
    Held<CResBlocCat> cat(goldenCatalogueList());
    CStringArray codes, names;
    struct Case { bool symbols; const char* catalogue; int kind; const char* chapter; Strings expected; };
    const Case cases[] = {
        {false, "CAT", 1, nullptr, {"AB1"}},
        {false, "CAT", 2, "CH1", {"AB2"}},
        {false, "CAT", 2, nullptr, {}},        // a chapter kind without chapter selects nothing
        {false, "CAT", 2, "CH9", {}},
        {false, "ADD", 3, nullptr, {"AB3"}},   // general bases only
        {false, "CAT", 3, nullptr, {}},
        {true, "CAT", 1, nullptr, {"SB1"}},
        {true, "CAT", 2, "CH1", {"SB2"}},
        {true, "CAT", 3, nullptr, {}},         // no general symbol bases
        {false, "CAT", 4, nullptr, {}},
    };
    for (const Case& c : cases) {
        const int n = c.symbols ? cat->GetSymbList(codes, names, c.catalogue, c.kind, c.chapter)
                                : cat->GetArtList(codes, names, c.catalogue, c.kind, c.chapter);
        EXPECT_EQ(n, int(c.expected.size())) << c.catalogue << " kind " << c.kind;
        EXPECT_EQ(strings(codes), c.expected) << c.catalogue << " kind " << c.kind;
    }
    CString name, path;
    BOOL visible;
    WORD d3, d2, d1;
    ASSERT_TRUE(cat->GetArtInfo(name, path, visible, d3, d2, d1, "AB2", "CAT", 2, "CH1"));
    EXPECT_STREQ(name, "Base 2");
    EXPECT_FALSE(visible);
    EXPECT_FALSE(cat->GetArtInfo(name, path, visible, d3, d2, d1, "AB2", "CAT", 1, nullptr));
    ASSERT_TRUE(cat->GetSymbInfo(name, path, visible, d3, d2, d1, "SB1", "CAT", 1, nullptr));
    EXPECT_STREQ(path, "C:\\base\\SB1");
}

TEST(ResBlocCat, VisibilitySettersWriteOneOrZero)
{
    Held<CResBlocCat> cat(goldenCatalogueList());
    CString name, path;
    BOOL visible, hasAddOn, flag;
    WORD d3, d2, d1;
    EXPECT_TRUE(cat->SetCatVis("CBX", 5));
    ASSERT_TRUE(cat->GetCatInfo("CBX", name, path, visible, d3, d2, d1, hasAddOn, flag));
    EXPECT_TRUE(visible);
    EXPECT_EQ(get16(cat.bytes, 44 + 32 + 24), 1) << "a non-zero visibility is stored as 1";
    EXPECT_TRUE(cat->SetCatVis("CBX", FALSE));
    EXPECT_EQ(get16(cat.bytes, 44 + 32 + 24), 0);
    EXPECT_FALSE(cat->SetCatVis("XXX", TRUE));
    EXPECT_TRUE(cat->SetAddVis("ADD", FALSE));
    ASSERT_TRUE(cat->GetAddInfo("ADD", name, path, visible, d3, d2, d1));
    EXPECT_FALSE(visible);
    EXPECT_TRUE(cat->SetChapVis("CAT", "CH2", TRUE));
    ASSERT_TRUE(cat->GetChapInfo("CAT", "CH2", name, path, visible, d3, d2, d1, flag));
    EXPECT_TRUE(visible);
    EXPECT_TRUE(cat->SetArtVis("AB2", "CAT", 2, "CH1", TRUE));
    ASSERT_TRUE(cat->GetArtInfo(name, path, visible, d3, d2, d1, "AB2", "CAT", 2, "CH1"));
    EXPECT_TRUE(visible);
    EXPECT_FALSE(cat->SetSymbVis("SB2", "CAT", 1, nullptr, TRUE)) << "SB2 belongs to a chapter";
}

TEST(ResBlocCat, FindKindsLooksInEveryList)
{
    Held<CResBlocCat> cat(goldenCatalogueList());
    CWordArray kinds;
    struct Case { const char* code; Numbers kinds; };
    const Case cases[] = {{"CBX", {1, 2}}, {"ADD", {3}}, {"STD", {4}}, {"CH1", {2}},
                          {"AB3", {5}},    {"SB2", {6}}, {"ZZZ", {}}};
    for (const Case& c : cases) {
        EXPECT_EQ(cat->FindKinds(c.code, kinds), int(c.kinds.size())) << c.code;
        EXPECT_EQ(numbers(kinds), c.kinds) << c.code;
    }
}

TEST(ResBlocCat, EmptyListHasNothing)
{
    Held<CResBlocCat> cat(emptyCatalogueList());
    EXPECT_EQ(cat.bytes.size(), 44u + 1u);
    CStringArray codes, names;
    CWordArray kinds;
    EXPECT_EQ(cat->GetCatList(codes, names), 0);
    EXPECT_EQ(cat->GetArtList(codes, names, "CAT", 1, nullptr), 0);
    EXPECT_EQ(cat->FindKinds("CAT", kinds), 0);
}

TEST(ResBlocCat, RefusesBlocksThatDoNotHoldTogether)
{
    const Block good = goldenCatalogueList();
    struct Case { const char* what; size_t at; uint32_t value; bool wide; };
    const Case cases[] = {
        {"wrong tag", 0, 2001, false},
        {"wrong version", 2, 101, false},
        {"list 2 beyond the block", 20, uint32_t(good.size()), true},
        {"too many catalogues", 4, 500, false},
        {"pool longer than the block", 16, 100000, true},
        {"name before the pool", 44 + 4, 10, true},
        {"name beyond the pool", 44 + 4, uint32_t(good.size()), true},
    };
    for (const Case& c : cases) {
        Block bad = good;
        c.wide ? put32(bad, c.at, c.value) : put16(bad, c.at, uint16_t(c.value));
        Held<CResBlocCat> cat(bad);
        CStringArray codes, names;
        CString name, path;
        BOOL visible, hasAddOn, flag;
        WORD d3, d2, d1;
        EXPECT_EQ(cat->GetCatList(codes, names), 0) << c.what;
        EXPECT_EQ(codes.GetSize(), 0) << c.what;
        EXPECT_FALSE(cat->GetCatInfo("CAT", name, path, visible, d3, d2, d1, hasAddOn, flag)) << c.what;
        if (c.at != 44 + 4) { EXPECT_FALSE(cat->SetCatVis("CAT", TRUE)) << c.what; } // texts are not its business
    }
    // A pool whose last text lacks its NUL.
    Block unterminated = good;
    ASSERT_FALSE(unterminated.empty());
    unterminated[unterminated.size() - 1] = 'x';
    Held<CResBlocCat> cat(unterminated);
    CString name, path;
    BOOL visible;
    WORD d3, d2, d1;
    EXPECT_FALSE(cat->GetSymbInfo(name, path, visible, d3, d2, d1, "SB2", "CAT", 2, "CH1"));
    CStringArray codes, names;
    // Cut blocks, down to nothing.
    for (size_t size : {size_t(0), size_t(3), size_t(43), good.size() - 1}) {
        Held<CResBlocCat> cut(Block(good.begin(), good.begin() + size));
        EXPECT_EQ(cut->GetCatList(codes, names), 0) << size;
    }
}
