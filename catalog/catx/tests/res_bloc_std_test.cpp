// Standard catalogue readers: family and attribute lists, family and attribute information.
#include "catx/res_bloc_std.h"

#include "catx/res_bloc_cat.h"
#include "test_support.h"

#include <gtest/gtest.h>

using namespace catx_test;
using Strings = std::vector<std::string>;
using Numbers = std::vector<unsigned long>;

TEST(ResBlocStdLists, FamiliesAndAttributes)
{
    Held<CResBlocStdFam> families(goldenStdFamilies());
    CStringArray codes, names, texts;
    ASSERT_EQ(families->GetFamilies(codes, names, texts), 2);
    EXPECT_EQ(strings(codes), (Strings{"FAM1", "FAM2"}));
    EXPECT_EQ(strings(texts), (Strings{"Texte FAM1", ""}));
    Held<CResBlocStdAttr> attrs(goldenStdAttrs());
    ASSERT_EQ(attrs->GetAttrs(codes, names, texts), 2);
    EXPECT_EQ(strings(codes), (Strings{"ATTRIBUT-LONG-21-CARS", "ATT2"})) << "attribute codes are 22 bytes wide";
    EXPECT_EQ(strings(names)[0], "Nom ATTRIBUT-LONG-21-CARS");
    EXPECT_FALSE(Held<CResBlocStdAttr>(goldenStdFamilies())->IsValid());

    // The catalogue list has the same tag: the family holder reads it with its own layout
    // and, here, finds tables that do not fit.
    Held<CResBlocStdFam> list(goldenCatalogueList());
    EXPECT_TRUE(list->IsValid());
    list->GetFamilies(codes, names, texts);  // whatever it finds, it stays inside the block
}

TEST(ResBlocStdFamInfo, AttributesValuesAndLinks)
{
    Held<CResBlocStdFamInfo> info(goldenStdFamInfo());
    CString name, text;
    ASSERT_TRUE(info->GetFamily(name, text));
    EXPECT_STREQ(name, "Famille 1");
    CStringArray codes, names, texts, thirds;
    CWordArray kinds, words, types, ids;
    ASSERT_EQ(info->GetAttrs(codes, kinds, words, types, names, texts, thirds), 5);
    EXPECT_EQ(strings(codes), (Strings{"COUL", "TENS", "TEINTE", "GROUPE", "PLAGE"}));
    EXPECT_EQ(numbers(kinds), (Numbers{1, 0, 0, 2, 65535}));
    EXPECT_EQ(numbers(types), (Numbers{1, 10, 2, 65535, 21}));
    EXPECT_EQ(strings(thirds)[1], "Trois TENS");

    ASSERT_EQ(info->GetAttrValues("COUL", ids, texts), 2);
    EXPECT_EQ(strings(texts), (Strings{"rouge", "vert"}));
    EXPECT_EQ(info->GetAttrValues("TENS", ids, texts), 0) << "numeric attribute";
    CDWordArray values, lows, highs;
    ASSERT_EQ(info->GetAttrNumValues("TENS", values), 2);
    EXPECT_EQ(numbers(values), (Numbers{230, 400}));
    EXPECT_EQ(info->GetAttrNumValues("COUL", values), 0);

    CString linked;
    WORD linkedType;
    ASSERT_EQ(info->GetAttrLinks("COUL", linked, linkedType, ids, lows, highs), 2);
    EXPECT_STREQ(linked, "TEINTE");
    EXPECT_EQ(linkedType, 2);
    EXPECT_EQ(numbers(ids), (Numbers{5, 6}));
    EXPECT_EQ(info->GetAttrLinks("GROUPE", linked, linkedType, ids, lows, highs), 0) << "kind 2";
    EXPECT_EQ(linkedType, 65535);
    ASSERT_EQ(info->GetLinkedAttrs("GROUPE", codes), 2);
    EXPECT_EQ(strings(codes), (Strings{"COUL", "TENS"}));
    EXPECT_EQ(info->GetLinkedAttrs("COUL", codes), 0) << "kind 1";
}

TEST(ResBlocStdFamInfo, SubFamilies)
{
    Held<CResBlocStdFamInfo> info(goldenStdFamInfo());
    CStringArray codes, names, texts;
    CWordArray kinds, ids;
    ASSERT_EQ(info->GetSubFamilies(codes, names, texts), 2);
    EXPECT_EQ(strings(names), (Strings{"Sous SF1", "Sous SF2"}));
    ASSERT_EQ(info->GetSubFamilyAttrs("SF1", codes, kinds), 2) << "two entries of COUL give it once";
    EXPECT_EQ(strings(codes), (Strings{"COUL", "TENS"}));
    EXPECT_EQ(numbers(kinds), (Numbers{1, 65535}));
    WORD type;
    CDWordArray lows, highs;
    ASSERT_EQ(info->GetSubFamilyValues("SF1", "COUL", type, ids, lows, highs), 2);
    EXPECT_EQ(numbers(ids), (Numbers{1, 2}));
    EXPECT_EQ(type, 1);
    ASSERT_EQ(info->GetSubFamilyValues("SF2", "TENS", type, ids, lows, highs), 1);
    EXPECT_EQ((Numbers{lows[0], highs[0], type}), (Numbers{300, 400, 10}));
    EXPECT_EQ(info->GetSubFamilyValues("SF9", "TENS", type, ids, lows, highs), 0);
    EXPECT_EQ(type, 65535);

    Block bad = goldenStdFamInfo();
    put16(bad, get32(bad, 52) + 2, 5);  // an entry naming attribute 5 of 5
    Held<CResBlocStdFamInfo> broken(bad);
    EXPECT_EQ(broken->GetSubFamilyAttrs("SF1", codes, kinds), 0);
    EXPECT_EQ(codes.GetSize(), 0);
}

TEST(ResBlocStdAttrInfo, InfoAndValuesOfTheAttribute)
{
    Held<CResBlocStdAttrInfo> text(goldenStdAttrInfo(1));
    WORD type;
    CString name, label, third;
    ASSERT_EQ(text->GetInfo(type, name, label, third), 1);
    EXPECT_EQ(type, 1);
    EXPECT_STREQ(name, "Couleur");
    CWordArray ids;
    CStringArray texts;
    CDWordArray values;
    ASSERT_EQ(text->GetValues(ids, texts), 3);
    EXPECT_EQ(strings(texts), (Strings{"valeur 0", "valeur 1", "valeur 2"}));
    EXPECT_EQ(text->GetNumValues(values), 0);
    Held<CResBlocStdAttrInfo> numeric(goldenStdAttrInfo(12));
    ASSERT_EQ(numeric->GetNumValues(values), 3);
    EXPECT_EQ(numbers(values), (Numbers{1000, 2000, 3000}));
    EXPECT_EQ(numeric->GetValues(ids, texts), 0);

    // Without its attribute entry the values cannot tell their kind.
    Block noEntry = goldenStdAttrInfo(1);
    put16(noEntry, 18, 0);
    Held<CResBlocStdAttrInfo> bare(noEntry);
    EXPECT_EQ(bare->GetInfo(type, name, label, third), 0);
    EXPECT_EQ(type, 65535);
    EXPECT_EQ(bare->GetValues(ids, texts), 0);
}
