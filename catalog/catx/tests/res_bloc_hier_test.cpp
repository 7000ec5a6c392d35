// Hierarchy, reference information, reference searches and characteristic information.
#include "catx/res_bloc_hier.h"

#include "test_support.h"

#include <gtest/gtest.h>

using namespace catx_test;
using Strings = std::vector<std::string>;
using Numbers = std::vector<unsigned long>;

TEST(ResBlocHier, LevelsChildrenAndNodes)
{
    Held<CResBlocHier> hier(goldenHierarchy());
    CString title;
    ASSERT_TRUE(hier->GetTitle(title));
    EXPECT_STREQ(title, "Hierarchie A");
    EXPECT_EQ(hier->GetCount(), 5);
    WORD kind;
    CWordArray numbers_, flags;
    CStringArray t1, t2, t3;
    ASSERT_EQ(hier->GetLevel(kind, numbers_, t1, t2, t3, 0), 1) << "hidden nodes are not in level lists";
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(strings(t1), (Strings{"Gamme A"}));
    EXPECT_EQ(strings(t2), (Strings{"Designation A"}));
    EXPECT_EQ(strings(t3), (Strings{"GA"}));
    ASSERT_EQ(hier->GetLevelShort(kind, numbers_, t1, t2, 1), 1);
    EXPECT_EQ(numbers(numbers_), (Numbers{3}));
    EXPECT_EQ(kind, 1);
    ASSERT_EQ(hier->GetChildren(kind, numbers_, flags, t1, t2, t3, 1), 2);
    EXPECT_EQ(numbers(numbers_), (Numbers{3, 4}));
    EXPECT_EQ(numbers(flags), (Numbers{1, 0}));
    EXPECT_EQ(strings(t2), (Strings{"Designation 42", ""}));
    ASSERT_EQ(hier->GetChildrenShort(kind, numbers_, flags, t1, t2, 5), 0);

    WORD flag, model;
    CString s1, s2, s3;
    ASSERT_TRUE(hier->GetNodeEx(3, kind, flag, s1, s2, s3));
    EXPECT_STREQ(s3, "M42");
    for (WORD n : {WORD(0), WORD(6)}) EXPECT_FALSE(hier->GetNode(n, kind, flag, s1, s2)) << n;
    ASSERT_TRUE(hier->GetNodeModel(4, model));
    EXPECT_EQ(model, 43);
    for (WORD n : {WORD(0), WORD(1), WORD(6)}) EXPECT_FALSE(hier->GetNodeModel(n, model)) << n;
    ASSERT_TRUE(hier->GetChildNumbers(0, numbers_));
    EXPECT_EQ(numbers(numbers_), (Numbers{1, 2}));
    EXPECT_FALSE(hier->GetChildNumbers(6, numbers_));
}

TEST(ResBlocHier, PathsFromTheTopAndBrokenParents)
{
    Held<CResBlocHier> hier(goldenHierarchy());
    CWordArray path;
    EXPECT_EQ(hier->GetPath(1, path), 1);
    EXPECT_EQ(numbers(path), (Numbers{0}));
    EXPECT_EQ(hier->GetPath(5, path), 3);
    EXPECT_EQ(numbers(path), (Numbers{0, 1, 3}));
    EXPECT_EQ(hier->GetPath(6, path), -1);
    EXPECT_EQ(hier->GetPath(0, path), -1);

    Block cycle = goldenHierarchy();
    put16(cycle, 32, 5);  // node 1 under node 5, which is under 3, under 1
    Held<CResBlocHier> round(cycle);
    EXPECT_EQ(round->GetPath(5, path), -1);
    EXPECT_EQ(path.GetSize(), 0);
    Block self = goldenHierarchy();
    put16(self, 32 + 20, 2);  // node 2 its own parent
    Held<CResBlocHier> own(self);
    EXPECT_EQ(own->GetPath(2, path), -1);
    Block beyond = goldenHierarchy();
    put16(beyond, 32 + 2 * 20, 9);  // node 3 under a node the table does not have
    Held<CResBlocHier> outside(beyond);
    EXPECT_EQ(outside->GetPath(5, path), -1);
}

TEST(ResBlocHier, RefusesNodesBeyondTheBlock)
{
    Block bad = goldenHierarchy();
    put16(bad, 18, 500);
    Held<CResBlocHier> hier(bad);
    EXPECT_EQ(hier->GetCount(), 0);
    CWordArray path;
    EXPECT_EQ(hier->GetPath(1, path), -1);
    Block text = goldenHierarchy();
    put32(text, 32 + 8, 100000);
    Held<CResBlocHier> badText(text);
    WORD kind;
    CWordArray numbers_;
    CStringArray t1, t2;
    EXPECT_EQ(badText->GetLevelShort(kind, numbers_, t1, t2, 0), 0);
    EXPECT_EQ(t1.GetSize(), 0);
}

TEST(ResBlocRefInfo, ReferencesByText)
{
    Held<CResBlocRefInfo> info(goldenRefInfo());
    WORD version, w4, w6, w8, word1, word2, word;
    ASSERT_TRUE(info->GetHeader(version, w4, w6, w8));
    EXPECT_EQ((Numbers{version, w4, w6, w8}), (Numbers{100, 4, 6, 8}));
    CString text;
    ASSERT_TRUE(info->GetRefs("REF-2", word1, word2, text));
    EXPECT_EQ((Numbers{word1, word2}), (Numbers{2, 4}));
    EXPECT_STREQ(text, "Info 2");
    ASSERT_TRUE(info->GetRefs("REF-1", word1, word2, text));
    EXPECT_TRUE(text.IsEmpty());
    ASSERT_TRUE(info->GetRefWord("REF-1", word));
    EXPECT_EQ(word, 71);
    EXPECT_FALSE(info->GetRefWord("REF-", word));
}

TEST(ResBlocRefSearch, SignedIndexes)
{
    Held<CResBlocRefSearch> search(goldenRefSearch());
    BOOL exact;
    int first, last;
    WORD searchWord, flag, word;
    ASSERT_TRUE(search->GetRange(exact, first, last, searchWord));
    EXPECT_TRUE(exact);
    EXPECT_EQ((std::vector<int>{first, last, searchWord}), (std::vector<int>{-3, 2, 18}));
    CString reference, designation;
    ASSERT_TRUE(search->GetRef(-3, reference, designation, flag));
    EXPECT_STREQ(reference, "REF-B3");
    EXPECT_STREQ(designation, "Designation REF-B3");
    EXPECT_EQ(flag, 1);
    EXPECT_FALSE(search->GetRef(-4, reference, designation, flag));
    EXPECT_FALSE(search->GetRef(3, reference, designation, flag));
    ASSERT_TRUE(search->GetRefWord(0, word));
    EXPECT_EQ(word, 20);
    Held<CResBlocRefSearch> none(goldenRefSearch(false));
    EXPECT_FALSE(none->GetRef(0, reference, designation, flag));
    EXPECT_TRUE(none->GetRef(1, reference, designation, flag));

    Block bad = goldenRefSearch();
    put32(bad, 42, uint32_t(bad.size() - 5));
    Held<CResBlocRefSearch> broken(bad);
    EXPECT_FALSE(broken->GetRef(-1, reference, designation, flag));
    EXPECT_FALSE(broken->IsValid());
}

TEST(ResBlocRefPart, EntriesByIndex)
{
    Held<CResBlocRefPart> part(goldenRefPart());
    EXPECT_EQ(part->GetCount(), 3);
    CString reference, designation;
    WORD flag;
    ASSERT_TRUE(part->GetRef(1, reference, designation, flag));
    EXPECT_STREQ(reference, "PART-1");
    EXPECT_STREQ(designation, "Partie 1");
    EXPECT_EQ(flag, 1);
    EXPECT_FALSE(part->GetRef(3, reference, designation, flag));
    EXPECT_FALSE(part->GetRef(-1, reference, designation, flag));
}

TEST(ResBlocCarInfo, ValuesAndGraphics)
{
    Held<CResBlocCarInfo> info(goldenCarInfo());
    WORD type, word, flag;
    CString name, text;
    ASSERT_TRUE(info->GetCaractInfo(type, word, flag, name));
    EXPECT_EQ((Numbers{type, word, flag}), (Numbers{4, 120, 1}));
    EXPECT_STREQ(name, "Couleur");
    CWordArray ids;
    CStringArray texts;
    ASSERT_EQ(info->GetValues(ids, texts), 3);
    EXPECT_EQ(strings(texts), (Strings{"Valeur 0", "Valeur 1", "Valeur 2"}));
    ASSERT_TRUE(info->GetGraphicValue(3, text));
    EXPECT_STREQ(text, "BITMAP2");
    EXPECT_FALSE(info->GetGraphicValue(2, text)) << "graphic flag 0";
    EXPECT_FALSE(info->GetGraphicValue(9, text));
}
