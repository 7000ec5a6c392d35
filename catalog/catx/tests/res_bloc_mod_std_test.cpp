// The standard-catalogue part of the model block: families, attributes, values, links,
// text and key selections.
#include "catx/res_bloc_mod.h"

#include "test_support.h"

#include <gtest/gtest.h>

using namespace catx_test;
using Strings = std::vector<std::string>;
using Numbers = std::vector<unsigned long>;

TEST(ResBlocModStd, FamiliesAndTheirAttributes)
{
    Held<CResBlocMod> mod(goldenModelBlock());
    CStringArray catalogues, names, codes, seconds, texts;
    ASSERT_EQ(mod->GetStdFamilies(catalogues, names, codes, seconds), 2);
    EXPECT_EQ(strings(codes), (Strings{"FAM1", "FAM2"}));
    EXPECT_EQ(strings(names), (Strings{"Famille FAM1", "Famille FAM2"}));
    EXPECT_EQ(strings(seconds), (Strings{"FAM1 bis", "FAM2 bis"}));

    CWordArray types, kinds;
    CDWordArray values;
    // Two kind-1 links to ATT1 give one row; the link to no attribute gives none; the
    // numbered text "12" with value 7 gives a kind-5 row and a kind-6 row.
    ASSERT_EQ(mod->GetStdFamilyAttrs("STD", "FAM1", codes, names, seconds, types, kinds, texts, values), 4);
    EXPECT_EQ(strings(codes), (Strings{"ATT1", "ATT2", "ATT2", "ATT2"}));
    EXPECT_EQ(strings(names), (Strings{"Nom ATT1", "Nom ATT2", "Nom ATT2", "Nom ATT2"}));
    EXPECT_EQ(numbers(types), (Numbers{1, 10, 10, 10}));
    EXPECT_EQ(numbers(kinds), (Numbers{1, 1, 5, 6}));
    EXPECT_EQ(numbers(values), (Numbers{0, 0, 12, 7}));

    ASSERT_EQ(mod->GetStdFamilyAttrs("STD", "FAM2", codes, names, seconds, types, kinds, texts, values), 5);
    EXPECT_EQ(numbers(kinds), (Numbers{4, 4, 2, 3, 6}));
    EXPECT_EQ(strings(texts), (Strings{"clair", "moyen", "deux", "cinq", ""}));
    EXPECT_EQ(numbers(types), (Numbers{1, 10, 1, 65535, 65535})) << "type 7 is no known type";
    EXPECT_EQ(mod->GetStdFamilyAttrs("STD", "FAM9", codes, names, seconds, types, kinds, texts, values), -1);
    EXPECT_EQ(mod->GetStdFamilyAttrs("XXX", "FAM1", codes, names, seconds, types, kinds, texts, values), -1);
}

TEST(ResBlocModStd, ValuesAndRangesOfAFamily)
{
    Held<CResBlocMod> mod(goldenModelBlock());
    CWordArray ids;
    CStringArray texts;
    ASSERT_EQ(mod->GetStdFamilyValues("STD", "FAM1", "ATT1", ids, texts), 2);
    EXPECT_EQ(numbers(ids), (Numbers{1, 2})) << "value table order, each once";
    EXPECT_EQ(strings(texts), (Strings{"rouge", "vert"}));
    EXPECT_EQ(mod->GetStdFamilyValues("STD", "FAM1", "ATT2", ids, texts), -1) << "numeric attribute";
    EXPECT_EQ(mod->GetStdFamilyValues("STD", "FAM2", "ATT1", ids, texts), 0);
    CDWordArray lows, highs;
    ASSERT_EQ(mod->GetStdFamilyRanges("STD", "FAM1", "ATT2", lows, highs), 1);
    EXPECT_EQ((Numbers{lows[0], highs[0]}), (Numbers{10, 20}));
    EXPECT_EQ(mod->GetStdFamilyRanges("STD", "FAM1", "ATT1", lows, highs), -1) << "text attribute";
}

TEST(ResBlocModStd, SelectionsByKeysAndTexts)
{
    Held<CResBlocMod> mod(goldenModelBlock());
    CWordArray ids, keys;
    CStringArray texts;
    ASSERT_EQ(mod->GetStdKeyValues(1, 2, "STD", "ATT1", ids, texts), 2);
    EXPECT_EQ(strings(texts), (Strings{"rouge", "bleu"}));
    CDWordArray lows, highs;
    ASSERT_EQ(mod->GetStdKeyRanges(1, 4, "STD", "ATT2", lows, highs), 1);
    EXPECT_EQ(int32_t(lows[0]), -5);

    ASSERT_EQ(mod->GetStdTextValues("clair", TRUE, "STD", "ATT1", ids, texts), 2);
    EXPECT_EQ(strings(texts), (Strings{"rouge", "bleu"}));
    ASSERT_EQ(mod->GetStdTextValues("clair", FALSE, "STD", "ATT1", ids, texts), 1);
    EXPECT_EQ(strings(texts), (Strings{"vert"}));
    ASSERT_EQ(mod->GetStdTextValues("sombre", FALSE, "STD", "ATT1", ids, texts), 3)
        << "no matching link: every value of the attribute";
    ASSERT_EQ(mod->GetStdTextRanges("moyen", TRUE, "STD", "ATT2", lows, highs), 1);
    EXPECT_EQ((Numbers{lows[0], highs[0]}), (Numbers{5, 50}));

    ASSERT_EQ(mod->GetStdValueKeys("STD", "ATT1", 1, 1, keys), 2);
    EXPECT_EQ(numbers(keys), (Numbers{2, 3}));
    ASSERT_EQ(mod->GetStdRangeKeys("STD", "ATT2", 0, 100, 1, keys), 1);
    EXPECT_EQ(mod->GetStdRangeKeys("STD", "ATT2", -6, 100, 1, keys), 0) << "the range must hold [low, high]";

    BOOL found;
    EXPECT_EQ(mod->TestStdTextValue("STD", "ATT1", 3, "clair", found), 1);
    EXPECT_TRUE(found);
    EXPECT_EQ(mod->TestStdTextValue("STD", "ATT1", 2, "clair", found), 1);
    EXPECT_FALSE(found);
    EXPECT_EQ(mod->TestStdTextValue("STD", "ATT2", 2, "clair", found), 0) << "numeric attribute";
    EXPECT_EQ(mod->TestStdTextRange("STD", "ATT2", 6, 49, "moyen", found), 1);
    EXPECT_TRUE(found);
    EXPECT_EQ(mod->TestStdTextRange("STD", "ATT2", 4, 49, "moyen", found), 1);
    EXPECT_FALSE(found);
    EXPECT_EQ(mod->TestStdTextRange("STD", "NONE", 6, 49, "moyen", found), 0);
}

TEST(ResBlocModStd, OtherTagsAndBrokenPartsAnswerMinusOne)
{
    ModelShape partial;
    partial.tag = 302;
    Held<CResBlocMod> alone(goldenModelBlock(partial));
    CStringArray a, b, c, d;
    CWordArray ids;
    BOOL found;
    EXPECT_EQ(alone->GetStdFamilies(a, b, c, d), -1);
    EXPECT_EQ(alone->GetStdFamilyValues("STD", "FAM1", "ATT1", ids, a), -1);
    EXPECT_EQ(alone->TestStdTextValue("STD", "ATT1", 3, "clair", found), 0);

    const Block good = goldenModelBlock();
    const uint32_t links = get32(good, 168);
    struct Case { const char* what; size_t at; uint32_t value; bool wide; };
    const Case cases[] = {
        {"links beyond the end", 168, uint32_t(good.size() - 4), true},
        {"link to an attribute that does not exist", links + 2, 3, false},
        {"extension pool beyond the end", 184, uint32_t(good.size() + 8), true},
    };
    for (const Case& k : cases) {
        Block bad = good;
        k.wide ? put32(bad, k.at, k.value) : put16(bad, k.at, uint16_t(k.value));
        Held<CResBlocMod> mod(bad);
        EXPECT_EQ(mod->GetStdFamilyValues("STD", "FAM1", "ATT1", ids, a), -1) << k.what;
        EXPECT_EQ(ids.GetSize(), 0) << k.what;
    }
}
