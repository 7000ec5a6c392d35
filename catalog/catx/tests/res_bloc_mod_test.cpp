// Model block readers: header, characteristics, values, lists, accessories, combinations.
#include "catx/res_bloc_mod.h"

#include "test_support.h"

#include <gtest/gtest.h>

using namespace catx_test;
using Strings = std::vector<std::string>;
using Numbers = std::vector<unsigned long>;

TEST(ResBlocMod, HeaderAndTagSpecificTexts)
{
    Held<CResBlocMod> mod(goldenModelBlock());
    WORD version, w4, w6, w8;
    ASSERT_TRUE(mod->GetHeader(version, w4, w6, w8));
    EXPECT_EQ((Numbers{version, w4, w6, w8}), (Numbers{100, 14, 16, 18}));
    EXPECT_TRUE(mod->HasHierarchy());
    WORD word;
    DWORD value;
    mod->GetHierInfo(word, value);
    EXPECT_EQ((Numbers{word, value}), (Numbers{24, 26000}));
    CString text;
    mod->GetTitle(word, text);
    EXPECT_EQ(word, 30);
    EXPECT_STREQ(text, "Titre");
    EXPECT_TRUE(mod->GetText36(text));
    EXPECT_STREQ(text, "Texte 36");
    EXPECT_FALSE(mod->GetText40(text)) << "offset 0: no text";
    DWORD a, b, c;
    ASSERT_TRUE(mod->GetModRefInfo(a, b, c));
    EXPECT_EQ((Numbers{a, b, c}), (Numbers{1, 9999, 1}));
    ASSERT_TRUE(mod->GetModName(text));
    EXPECT_STREQ(text, "Modele");
    ASSERT_TRUE(mod->GetModCode(text));
    EXPECT_STREQ(text, "MOD");
    ASSERT_TRUE(mod->GetStdText(text));
    EXPECT_STREQ(text, "Texte standard");

    ModelShape partial;
    partial.tag = 301;
    Held<CResBlocMod> acc(goldenModelBlock(partial));
    EXPECT_TRUE(acc->IsValid());
    EXPECT_FALSE(acc->GetModName(text)) << "a tag-301 block has no model name";
    EXPECT_FALSE(acc->GetModCode(text));
    EXPECT_FALSE(acc->GetModRefInfo(a, b, c));
    EXPECT_EQ((Numbers{a, b, c}), (Numbers{1, 1, 1}));
    partial.tag = 302;
    Held<CResBlocMod> alone(goldenModelBlock(partial));
    ASSERT_TRUE(alone->GetModName(text));
    EXPECT_STREQ(text, "Accessoire seul");
    EXPECT_FALSE(alone->GetStdText(text));
}

TEST(ResBlocMod, CharacteristicsAndTheirValues)
{
    Held<CResBlocMod> mod(goldenModelBlock());
    CWordArray ids, w4, w6, w8, types, w14, w0;
    CDWordArray defaults, flags;
    CStringArray names;
    ASSERT_EQ(mod->GetCaractsEx(ids, w4, w6, w8, types, w14, defaults, flags, names, w0), 3);
    EXPECT_EQ(numbers(ids), (Numbers{100, 101, 102}));
    EXPECT_EQ(numbers(w4), (Numbers{1, 0, 0}));
    EXPECT_EQ(numbers(types), (Numbers{0, 1, 2}));
    EXPECT_EQ(numbers(defaults), (Numbers{DWORD(-2000000000), 0, 70002}));
    EXPECT_EQ(numbers(w14), (Numbers{14, 0, WORD(70002)})) << "a default replaces word 14 by its low 16 bits";
    EXPECT_EQ(numbers(flags), (Numbers{1, 1, 1}));
    EXPECT_EQ(numbers(w0), (Numbers{0, 1, 2}));
    EXPECT_EQ(strings(names), (Strings{"Caract 0", "Caract 1", "Caract 2"}));

    CStringArray comments;
    ASSERT_TRUE(mod->GetCaractComments(ids, comments));
    EXPECT_EQ(numbers(ids), (Numbers{0, 101, 0}));
    EXPECT_EQ(strings(comments), (Strings{"", "Commentaire 1", ""}));

    CWordArray p1, p2, p3, p4, p5;
    ASSERT_EQ(mod->GetCaractParams(ids, p1, p2, p3, p4, p5), 3);
    EXPECT_EQ(numbers(p5), (Numbers{4, 14, 24}));

    CWordArray valueIds;
    CStringArray texts, seconds;
    ASSERT_EQ(mod->GetCaractValuesEx(101, valueIds, w0, texts, seconds), 3);
    EXPECT_EQ(numbers(valueIds), (Numbers{1, 2, 3}));
    EXPECT_EQ(numbers(w0), (Numbers{0, 1, 0}));
    EXPECT_EQ(strings(texts), (Strings{"V 1.0", "V 1.1", "V 1.2"}));
    EXPECT_EQ(strings(seconds), (Strings{"img 1.0", "img 1.1", "img 1.2"}));
    EXPECT_EQ(mod->GetCaractValues(999, valueIds, w0, texts), 0);
    EXPECT_EQ(valueIds.GetSize(), 0);
}

TEST(ResBlocMod, ListsAndAccessories)
{
    Held<CResBlocMod> mod(goldenModelBlock());
    CWordArray indexes, kinds, p1, p2, p3, p4, p5;
    CStringArray texts;
    ASSERT_EQ(mod->GetListA(indexes, kinds, texts), 2);
    EXPECT_EQ(numbers(indexes), (Numbers{0, 1}));
    EXPECT_EQ(numbers(kinds), (Numbers{1, 2}));
    EXPECT_EQ(strings(texts), (Strings{"Groupe 0", "Groupe 1"}));
    ASSERT_EQ(mod->GetListB(indexes, kinds, texts), 1);
    EXPECT_EQ(strings(texts), (Strings{"Onglet"}));
    ASSERT_EQ(mod->GetListAParams(indexes, p1, p2, p3, p4, p5), 2);
    EXPECT_EQ(numbers(p1), (Numbers{200, 210}));
    ASSERT_EQ(mod->GetListD(texts, p1, p2, p3, p4, p5), 1);
    EXPECT_EQ((Numbers{p1[0], p5[0]}), (Numbers{500, 504}));
    ASSERT_EQ(mod->GetListE(kinds, texts), 1);
    EXPECT_EQ(strings(texts), (Strings{"Texte E"}));

    CString letters;
    CStringArray names;
    CWordArray w6, w10, w0;
    ASSERT_EQ(mod->GetAccessories(letters, names, kinds, w6, w10, w0), 2);
    EXPECT_STREQ(letters, "AB");
    EXPECT_EQ(numbers(kinds), (Numbers{1004, 1014}));
    EXPECT_EQ(numbers(w10), (Numbers{1010, 1020}));
    EXPECT_EQ(numbers(w0), (Numbers{0, 1}));
    ASSERT_EQ(mod->GetAccList(letters, names, w6), 2);
    EXPECT_EQ(numbers(w6), (Numbers{1008, 1018}));
    ASSERT_EQ(mod->GetAccParams(letters, p1, p2, p3, p4), 2);
    EXPECT_EQ(numbers(p4), (Numbers{403, 413}));
    DWORD v16, v20, v24;
    WORD w14, w8, w12;
    ASSERT_TRUE(mod->GetAccInfo('B', v16, v20, v24, w14, w8, w12));
    EXPECT_EQ((Numbers{v16, v20, v24, w14, w8, w12}), (Numbers{200000, 200001, 200002, 1024, 1018, 1022}));
    EXPECT_FALSE(mod->GetAccInfo('C', v16, v20, v24, w14, w8, w12));
}

TEST(ResBlocMod, MatrixCombinationsAndReferences)
{
    Held<CResBlocMod> mod(goldenModelBlock());
    WORD width;
    CStringArray rows;
    ASSERT_EQ(mod->GetMatrixRows(width, rows), 3);
    EXPECT_EQ(width, 2);
    ASSERT_EQ(rows[0].GetLength(), 2) << "a row keeps its zero bytes";
    EXPECT_EQ((Numbers{BYTE(rows[0][0]), BYTE(rows[0][1]), BYTE(rows[2][1])}), (Numbers{0, 1, 3}));

    EXPECT_EQ(mod->GetCombiCount(), 6);
    CombiRecord combis[8];
    ASSERT_EQ(mod->GetCombis(8, combis), 6);
    EXPECT_EQ((Numbers{combis[5].row, combis[5].id, combis[5].values[0], combis[5].values[1], combis[5].values[2]}),
              (Numbers{2, 1005, 2, 3, 0}));
    EXPECT_STREQ(combis[5].reference, "REF-2");
    EXPECT_EQ(mod->GetCombis(2, combis), 2);

    EXPECT_EQ(mod->GetRefCount(), 3);
    RefRecord refs[3];
    ASSERT_EQ(mod->GetRefs(3, refs), 3);
    EXPECT_STREQ(refs[1].reference, "REF-1");
    EXPECT_STREQ(refs[1].designation, "Designation 1");
    EXPECT_EQ(refs[1].word, 51u);

    CWordArray ids, words;
    CStringArray references, designations;
    ASSERT_EQ(mod->GetRowRefs(1, ids, words, references, designations), 2);
    EXPECT_EQ(numbers(ids), (Numbers{1002, 1003}));
    EXPECT_EQ(strings(references), (Strings{"REF-2", "REF-0"}));
    EXPECT_EQ(strings(designations), (Strings{"Designation 2", "Designation 0"}));

    WORD count;
    const BYTE *combiTable, *matrix, *refTable;
    LPCSTR pool;
    ASSERT_TRUE(mod->GetCombiTables(width, count, combiTable, matrix, refTable, pool));
    EXPECT_EQ(count, 6);
    EXPECT_EQ(matrix[3], 2);

    CString chapter;
    WORD word18;
    CByteArray values;
    ASSERT_TRUE(mod->FindRefValues("REF-0", FALSE, chapter, word18, ids, values));
    EXPECT_STREQ(chapter, "CH1");
    EXPECT_EQ(word18, 18);
    EXPECT_EQ(numbers(ids), (Numbers{101, 102})) << "the matrix characteristics have marker 0";
    EXPECT_EQ(numbers(values), (Numbers{0, 1, 1, 2})) << "combinations 0 and 3, rows 0 and 1";
    ASSERT_TRUE(mod->FindRefValues("REF-0", TRUE, chapter, word18, ids, values));
    EXPECT_EQ(values.GetSize(), 2);
    EXPECT_FALSE(mod->FindRefValues("REF-9", FALSE, chapter, word18, ids, values));
}

TEST(ResBlocMod, RowSearchNarrowsLargeTables)
{
    ModelShape shape;
    shape.combis = 60;  // step 6, first probe 3
    shape.refs = 7;
    Held<CResBlocMod> mod(goldenModelBlock(shape));
    CWordArray ids, words;
    CStringArray references, designations;
    for (WORD row : {WORD(0), WORD(1), WORD(14), WORD(29)}) {
        ASSERT_EQ(mod->GetRowRefs(row, ids, words, references, designations), 2) << row;
        EXPECT_EQ(numbers(ids), (Numbers{1000u + 2 * row, 1001u + 2 * row})) << row;
    }
    EXPECT_EQ(mod->GetRowRefs(30, ids, words, references, designations), 0);
    shape.combiMode = 1;
    Held<CResBlocMod> free(goldenModelBlock(shape));
    EXPECT_EQ(free->GetRowRefs(1, ids, words, references, designations), 0) << "mode 1 has no row search";
    shape.combiMode = 2;
    Held<CResBlocMod> two(goldenModelBlock(shape));
    EXPECT_EQ(two->GetRowRefs(1, ids, words, references, designations), 2);
}

TEST(ResBlocMod, RefusesCombinationsThatPointOutside)
{
    const Block good = goldenModelBlock();
    const uint32_t combis = get32(good, 94);
    struct Case { const char* what; size_t at; uint16_t value; };
    const Case cases[] = {
        {"row beyond the matrix", combis + 5 * 8 + 4, 3},
        {"reference beyond the table", combis + 2 * 8 + 6, 3},
        {"matrix wider than 16", 56, 17},
        {"more rows than the block holds", 60, 60000},
    };
    for (const Case& c : cases) {
        Block bad = good;
        put16(bad, c.at, c.value);
        Held<CResBlocMod> mod(bad);
        CombiRecord records[6];
        EXPECT_EQ(mod->GetCombis(6, records), 0) << c.what;
        WORD width, count;
        const BYTE *combiTable, *matrix, *refTable;
        LPCSTR pool;
        EXPECT_FALSE(mod->GetCombiTables(width, count, combiTable, matrix, refTable, pool)) << c.what;
        CString chapter;
        WORD word18;
        CWordArray ids;
        CByteArray values;
        EXPECT_FALSE(mod->FindRefValues("REF-2", FALSE, chapter, word18, ids, values)) << c.what;
        EXPECT_EQ(values.GetSize(), 0) << c.what;
    }
    Block wide = good;
    put16(wide, 56, 17);
    Held<CResBlocMod> mod(wide);
    WORD width;
    CStringArray rows;
    EXPECT_EQ(mod->GetMatrixRows(width, rows), 0);
}

TEST(ResBlocMod, RefusesTablesAndTextsOutsideTheBlock)
{
    const Block good = goldenModelBlock();
    struct Case { const char* what; size_t at; uint32_t value; bool wide; };
    const Case cases[] = {
        {"characteristics beyond the end", 74, uint32_t(good.size() - 10), true},
        {"characteristics over the header", 74, 0, true},
        {"too many characteristics", 44, 5000, false},
        {"pool beyond the end", 110, uint32_t(good.size() + 1), true},
        {"name beyond the pool", 0, 0, false},
    };
    for (const Case& c : cases) {
        Block bad = good;
        if (c.at) c.wide ? put32(bad, c.at, c.value) : put16(bad, c.at, uint16_t(c.value));
        else put32(bad, get32(good, 74) + 30, uint32_t(good.size()));
        Held<CResBlocMod> mod(bad);
        CWordArray ids, w4, w6, w8, types, w14;
        CDWordArray defaults, flags;
        CStringArray names;
        EXPECT_EQ(mod->GetCaracts(ids, w4, w6, w8, types, w14, defaults, flags, names), 0) << c.what;
        EXPECT_EQ(names.GetSize(), 0) << c.what;
    }
    for (size_t size : {size_t(0), size_t(2), size_t(121), good.size() / 2}) {
        Held<CResBlocMod> cut(Block(good.begin(), good.begin() + size));
        CWordArray ids, flags;
        CStringArray texts;
        EXPECT_EQ(cut->GetCaractValues(101, ids, flags, texts), 0) << size;
    }
}
