// Symbol catalogue readers: symbol model blocks, symbol reference search, symbol
// characteristic information.
#include "catx/res_bloc_symb.h"

#include "test_support.h"

#include <gtest/gtest.h>

using namespace catx_test;
using Strings = std::vector<std::string>;
using Numbers = std::vector<unsigned long>;

TEST(ResBlocSymbMod, TablesUnderTheSymbolHeader)
{
    Held<CResBlocSymbMod> symb(goldenSymbolModelBlock());
    ASSERT_TRUE(symb->IsValid());
    CWordArray w2, ids, w4, w6, p1, p2, p3, p4, p5, flags, valueIds;
    CStringArray names, texts;
    ASSERT_EQ(symb->GetCaracts(w2, ids, w4, w6, names), 3);
    EXPECT_EQ(numbers(ids), (Numbers{200, 201, 202}));
    EXPECT_EQ(numbers(w2), (Numbers{20, 21, 22}));
    EXPECT_EQ(numbers(w6), (Numbers{60, 61, 62}));
    EXPECT_EQ(strings(names)[2], "Symbole caract 2");
    ASSERT_EQ(symb->GetCaractParams(ids, w2, p1, p2, p3, p4, p5), 3);
    EXPECT_EQ(numbers(p1), (Numbers{600, 610, 620}));
    ASSERT_EQ(symb->GetCaractValues(201, valueIds, flags, texts), 2);
    EXPECT_EQ(strings(texts), (Strings{"S 1.0", "S 1.1"}));
    ASSERT_EQ(symb->GetListD(texts, p1, p2, p3, p4, p5), 1);
    EXPECT_EQ(strings(texts), (Strings{"Entree D"}));
    EXPECT_EQ(p5[0], 954);
    ASSERT_EQ(symb->GetListA(ids, w2, texts), 1);
    EXPECT_EQ(strings(texts), (Strings{"Regle A"}));
    ASSERT_EQ(symb->GetListE(ids, texts), 1);

    CString letters;
    ASSERT_EQ(symb->GetAccessories(letters, names, w6, w4), 2);
    EXPECT_STREQ(letters, "KL");
    EXPECT_EQ(numbers(w4), (Numbers{74, 75}));
    EXPECT_EQ(numbers(w6), (Numbers{76, 77}));
    ASSERT_EQ(symb->GetAccList(letters, names, w2), 2);
    EXPECT_EQ(numbers(w2), (Numbers{70, 71}));
    ASSERT_EQ(symb->GetAccParams(letters, p1, p2, p3, p4), 2);
    EXPECT_EQ(numbers(p4), (Numbers{803, 813}));
    WORD word0, word6;
    ASSERT_TRUE(symb->GetAccInfo('L', word0, word6));
    EXPECT_EQ((Numbers{word0, word6}), (Numbers{71, 77}));

    WORD width;
    CStringArray rows;
    ASSERT_EQ(symb->GetMatrixRows(width, rows), 2);
    CStringArray refs, designations;
    ASSERT_EQ(symb->GetRowRefs(1, ids, w2, refs, designations), 2);
    EXPECT_EQ(strings(designations), (Strings{"Symbole 0", "Symbole 1"})) << "designations from the one pool";
    RefRecord records[2];
    ASSERT_EQ(symb->GetRefs(2, records), 2);
    EXPECT_STREQ(records[1].designation, "Symbole 1");

    CString code;
    WORD word24;
    CByteArray values;
    ASSERT_TRUE(symb->FindRefValues("SYM-1", FALSE, code, word24, ids, values));
    EXPECT_STREQ(code, "CH1");
    EXPECT_EQ(word24, 24);
    EXPECT_EQ(numbers(ids), (Numbers{200, 201})) << "the first W characteristics";
    EXPECT_EQ(numbers(values), (Numbers{1, 2, 3, 4}));
}

TEST(ResBlocSymbMod, CompleteModelFields)
{
    Held<CResBlocSymbMod> symb(goldenSymbolModelBlock(3000, 'Y'));
    CString text;
    WORD word;
    EXPECT_TRUE(symb->HasHierarchy());
    ASSERT_TRUE(symb->GetModName(text));
    EXPECT_STREQ(text, "Modele symbole");
    ASSERT_TRUE(symb->GetLetter(text));
    EXPECT_STREQ(text, "S");
    ASSERT_TRUE(symb->GetSymbWord(word));
    EXPECT_EQ(word, 96);
    EXPECT_TRUE(symb->IsMarked());
    for (char marker : {'y', 'N', '\0'}) {
        Held<CResBlocSymbMod> other(goldenSymbolModelBlock(3000, marker));
        EXPECT_FALSE(other->IsMarked()) << int(marker);
    }
    Held<CResBlocSymbMod> partial(goldenSymbolModelBlock(3010));
    EXPECT_TRUE(partial->IsValid());
    EXPECT_FALSE(partial->GetModName(text)) << "a tag-3010 block has no name";
    EXPECT_FALSE(partial->IsMarked());
    EXPECT_FALSE(partial->GetSymbWord(word));
}

TEST(ResBlocSymbMod, RefusesBrokenBlocks)
{
    const Block good = goldenSymbolModelBlock();
    const uint32_t combis = get32(good, 72);
    struct Case { const char* what; size_t at; uint16_t value; };
    const Case cases[] = {{"row beyond the matrix", combis + 4, 2},
                          {"reference beyond the table", combis + 6, 2},
                          {"matrix wider than 16", 38, 17},
                          {"matrix wider than the characteristics", 38, 4}};
    for (const Case& c : cases) {
        Block bad = good;
        put16(bad, c.at, c.value);
        Held<CResBlocSymbMod> symb(bad);
        CString code;
        WORD word24;
        CWordArray ids;
        CByteArray values;
        EXPECT_FALSE(symb->FindRefValues("SYM-0", FALSE, code, word24, ids, values)) << c.what;
    }
    Held<CResBlocSymbMod> cut(Block(good.begin(), good.begin() + 100));
    CString text;
    EXPECT_FALSE(cut->GetModName(text));
    EXPECT_FALSE(cut->IsMarked());
}

TEST(ResBlocSymbRef, SignedIndexesAroundTheSearchedText)
{
    Held<CResBlocSymbRef> search(goldenSymbolRefSearch());
    BOOL exact;
    int first, last;
    ASSERT_TRUE(search->GetRange(exact, first, last));
    EXPECT_TRUE(exact);
    EXPECT_EQ(first, -3);
    EXPECT_EQ(last, 2);
    CString reference, text;
    WORD word;
    struct Case { int index; const char* reference; WORD word; };
    for (const Case& c : {Case{0, "SYM-M", 10}, Case{-1, "SYM-B1", 9}, Case{-3, "SYM-B3", 7}, Case{2, "SYM-A2", 12}}) {
        ASSERT_TRUE(search->GetRef(c.index, reference, text)) << c.index;
        EXPECT_STREQ(reference, c.reference);
        EXPECT_EQ(text, CString("Texte ") + c.reference);
        ASSERT_TRUE(search->GetRefWord(c.index, word));
        EXPECT_EQ(word, c.word);
    }
    for (int index : {-4, 3, -2147483647 - 1, 2147483647}) EXPECT_FALSE(search->GetRef(index, reference, text)) << index;
    Held<CResBlocSymbRef> noExact(goldenSymbolRefSearch(false));
    EXPECT_FALSE(noExact->GetRef(0, reference, text));
    ASSERT_TRUE(noExact->GetRange(exact, first, last));
    EXPECT_FALSE(exact);
}

TEST(ResBlocSymbCarInfo, NameWordsAndValues)
{
    Held<CResBlocSymbCarInfo> info(goldenSymbolCarInfo());
    WORD w1, w2;
    CString name;
    ASSERT_TRUE(info->GetCaractInfo(w1, w2, name));
    EXPECT_EQ((Numbers{w1, w2}), (Numbers{16, 4}));
    EXPECT_STREQ(name, "Taille");
    CWordArray ids;
    CStringArray texts;
    ASSERT_EQ(info->GetValues(ids, texts), 2);
    EXPECT_EQ(strings(texts), (Strings{"petit", "grand"}));
    Block bad = goldenSymbolCarInfo();
    put16(bad, 20, 200);
    Held<CResBlocSymbCarInfo> broken(bad);
    EXPECT_EQ(broken->GetValues(ids, texts), 0);
    EXPECT_FALSE(broken->GetCaractInfo(w1, w2, name));
}
