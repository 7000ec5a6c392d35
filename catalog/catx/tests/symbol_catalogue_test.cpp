// The symbol catalogue interface: the symbol state by the activation and deactivation
// tables, the heritage lists with their case-insensitive keys, and the queries on the
// sample symbol base SYM of ASI (a chapter C1 given a symbol base SY2 of its own).
#include "connected_fixture.h"

#include "catx/catx_symbol.h"
#include "catx/res_bloc_symb.h"
#include "symbol_state.h"

#include <cstring>
#include <set>
#include <tuple>

namespace {

using namespace catx_test;

using Entries = std::set<std::tuple<std::string, std::string, std::string>>;

class SymbolCatalogue : public ConnectedFixture {
protected:
    void SetUp() override
    {
        ConnectedFixture::SetUp();
        std::string error;
        ASSERT_TRUE(blobexsamples::createDatabaseWithParameters(
            sampleSources(), install.folder("asi/c1/sym"), "QBRS",
            {{0, "SY2"}, {1, "Chapter symbols"}, {3, "1.0.0"}, {7, "E"}, {10, "C1"}}, error))
            << error;
        ASSERT_EQ(CATX_CatSubConnectInt2(NULL, 1140, "C1", "SY2", install.folder("asi/c1/sym").c_str(), 201), 0);
    }
    Entries entries()
    {
        catx::SymbolState state(*task());
        Entries out;
        for (INT_PTR i = 0; i < state.Count(); ++i)
            out.insert({std::string(state.At(i).m_catalogue), std::string(state.At(i).m_owner),
                        std::string(state.At(i).m_base)});
        return out;
    }
    WORD stateOf(const char* code, const char* base)
    {
        WORD state = 0;
        EXPECT_EQ(CATXSYMB_InqCatState(code, base, &state), 0);
        return state;
    }
};

TEST_F(SymbolCatalogue, ActivationAndDeactivationByTable)
{
    // Every catalogue, every base: each catalogue's own bases (ASI has two) and its
    // chapters' bases.
    ASSERT_EQ(CATXSYMB_SetCatState("", "", 1600), 0);
    EXPECT_EQ(entries(), (Entries{{"ASI", "ASI", "SYM"}, {"ASI", "ASI", "VIG"}, {"ASI", "C1", "SY2"}}));
    ASSERT_EQ(CATXSYMB_SetCatState("", "", 1600), 0);
    EXPECT_EQ(catx::SymbolState(*task()).Count(), 3) << "nothing added twice";
    EXPECT_EQ(stateOf("", "SY2"), 1601) << "not registered for the chapters C2 and C3";
    EXPECT_EQ(stateOf("C1", "SY2"), 1600);
    EXPECT_EQ(stateOf("ASI", "SYM"), 1601) << "SYM is the catalogue's, not its chapters'";
    EXPECT_EQ(stateOf("MK2", "SYM"), 1600) << "a catalogue without chapters counts as active";
    EXPECT_EQ(stateOf("XYZ", "SYM"), 1601);
    ASSERT_EQ(CATXSYMB_SetCatState("", "", 1601), 0);
    EXPECT_EQ(entries(), Entries{});

    // A base given to every catalogue, whether or not it exists.
    ASSERT_EQ(CATXSYMB_SetCatState("", "ZZZ", 1600), 0);
    EXPECT_EQ(entries(), (Entries{{"ASI", "ASI", "ZZZ"}, {"ASI", "C1", "ZZZ"}, {"ASI", "C2", "ZZZ"}, {"ASI", "C3", "ZZZ"},
                                  {"MK2", "MK2", "ZZZ"}}));
    EXPECT_EQ(stateOf("", "ZZZ"), 1600);
    ASSERT_EQ(CATXSYMB_SetCatState("", "ZZZ", 1601), 0);
    EXPECT_EQ(entries(), (Entries{{"ASI", "ASI", "ZZZ"}, {"MK2", "MK2", "ZZZ"}})) << "chapter entries only";
    ASSERT_EQ(CATXSYMB_SetCatState("", "", 1601), 0);

    // A main catalogue: its chapters; a chapter: under its catalogues.
    ASSERT_EQ(CATXSYMB_SetCatState("ASI", "", 1600), 0);
    EXPECT_EQ(entries(), (Entries{{"ASI", "C1", "SY2"}}));
    ASSERT_EQ(CATXSYMB_SetCatState("ASI", "SYM", 1600), 0);
    EXPECT_EQ(stateOf("ASI", "SYM"), 1600);
    ASSERT_EQ(CATXSYMB_SetCatState("C2", "QQ", 1600), 0);
    ASSERT_EQ(CATXSYMB_SetCatState("C1", "", 1600), 0);
    EXPECT_EQ(entries(), (Entries{{"ASI", "C1", "SY2"}, {"ASI", "C1", "SYM"}, {"ASI", "C2", "SYM"}, {"ASI", "C3", "SYM"},
                                  {"ASI", "C2", "QQ"}, {"ASI", "ASI", "SYM"}, {"ASI", "ASI", "VIG"}}));
    ASSERT_EQ(CATXSYMB_SetCatState("C1", "", 1601), 0);
    EXPECT_EQ(entries(), (Entries{{"ASI", "C2", "SYM"}, {"ASI", "C3", "SYM"}, {"ASI", "C2", "QQ"}, {"ASI", "ASI", "SYM"},
                                  {"ASI", "ASI", "VIG"}}));
    ASSERT_EQ(CATXSYMB_SetCatState("ASI", "SYM", 1601), 0);
    EXPECT_EQ(entries(), (Entries{{"ASI", "C2", "QQ"}, {"ASI", "ASI", "SYM"}, {"ASI", "ASI", "VIG"}}));
    ASSERT_EQ(CATXSYMB_SetCatState("C2", "QQ", 1601), 0);
    ASSERT_EQ(CATXSYMB_SetCatState("ASI", "", 1601), 0);
    EXPECT_EQ(entries(), (Entries{{"ASI", "ASI", "SYM"}, {"ASI", "ASI", "VIG"}}));

    EXPECT_EQ(CATXSYMB_SetCatState("XYZ", "", 1600), -201);
    EXPECT_EQ(CATXSYMB_SetCatState("ASI", "", 5), -803);
    ASSERT_EQ(CATX_CtrlDesactivDbms(), 0);
    EXPECT_EQ(CATXSYMB_SetCatState("", "", 1600), -2);
}

TEST_F(SymbolCatalogue, HeritageListsKeepOneRecordPerKey)
{
    CatxSymbHeritCharRecord chars[2] = {};
    strcpy(chars[0].catalogue, "ASI"), strcpy(chars[0].base, "SYM"), chars[0].caract = 1, chars[0].value = 2;
    memset(chars[0].rest, 0xEE, sizeof chars[0].rest);
    chars[1] = chars[0];
    chars[1].caract = 4;
    CatxSymbHeritVarRecord vars[1] = {};
    strcpy(vars[0].catalogue, "ASI"), strcpy(vars[0].base, "SYM"), vars[0].variable = 7, vars[0].value = -5;
    strcpy(vars[0].name, "Width");
    ASSERT_EQ(CATXSYMB_SetHerit(1380, 2, 1, chars, vars), 0);
    catx::SymbolHeritage first(*task(), catx::symbolHeritCharArray, sizeof(CatxSymbHeritCharRecord));
    catx::SymbolHeritage second(*task(), catx::symbolHeritVarArray, sizeof(CatxSymbHeritVarRecord));
    EXPECT_EQ(first.Count(), 2);
    EXPECT_EQ(second.Count(), 1);
    EXPECT_EQ(0, memcmp(first.At(0).Bytes().data(), &chars[0], sizeof chars[0])) << "kept whole";

    // The same keys in other letter case, another value: nothing added.
    CatxSymbHeritCharRecord again = chars[1];
    strcpy(again.catalogue, "asi"), strcpy(again.base, "sYm"), again.value = 9;
    ASSERT_EQ(CATXSYMB_SetHerit(1381, 1, 1, &again, vars), 0);
    EXPECT_EQ(first.Count(), 2);
    EXPECT_EQ(second.Count(), 1);
    again.caract = 5;
    ASSERT_EQ(CATXSYMB_SetHerit(1380, 1, 0, &again, nullptr), 0);
    EXPECT_EQ(first.Count(), 3) << "the word at 8 compares exactly";

    again.caract = 1;
    ASSERT_EQ(CATXSYMB_DelHerit(1382, 1, 0, &again, nullptr), 0);
    EXPECT_EQ(first.Count(), 2);
    EXPECT_EQ(first.At(0).Bytes()[8], 4);
    ASSERT_EQ(CATXSYMB_DelHerit(1382, 1, 0, &again, nullptr), 0) << "an absent key is ignored";
    EXPECT_EQ(CATXSYMB_SetHerit(1382, 1, 0, chars, nullptr), -801);
    EXPECT_EQ(CATXSYMB_DelHerit(1380, 1, 0, chars, nullptr), -801);
    ASSERT_EQ(CATXSYMB_DelHerit(1383, 0, 0, nullptr, nullptr), 0);
    EXPECT_EQ(first.Count(), 0);
    EXPECT_EQ(second.Count(), 0);
}

TEST_F(SymbolCatalogue, ValuesOfASymbolCharacteristic)
{
    WORD count = 0;
    EXPECT_EQ(CATXSYMB_InqNbCaractVal("ASI", "SYM", 1, &count), 0);
    EXPECT_EQ(count, 3);
    CatxSymbValueRecord records[3];
    EXPECT_EQ(CATXSYMB_InqCaractVal("ASI", "SYM", 1, 2, &count, records), -304);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(CATXSYMB_InqCaractVal("C2", "SYM", 1, 3, &count, records), -310) << "the chapter has no such base";
    ASSERT_EQ(CATXSYMB_InqCaractVal("ASI", "SYM", 1, 3, &count, records), 0);
    EXPECT_EQ(records[0].id, 1);
    EXPECT_STREQ(records[0].text, "Petit");
    EXPECT_STREQ(records[2].text, "Compact");
    EXPECT_EQ(CATXSYMB_InqCaractVal("ASI", "NOB", 1, 3, &count, records), -310);
    EXPECT_EQ(count, 0);
}

TEST_F(SymbolCatalogue, CombinationsOfASymbolModelWithAFixedValue)
{
    CResBlocSymbMod direct;
    BLBX_SymbGetAcm(task()->GetDbaSession(), "ASI", "", "SYM", 0, "", 10, 2, 2, BLBX_ALLOCATE,
                    direct.GetResultSizePtr(), direct.GetResultPtr());
    CWordArray kinds, ids, types, states;
    CStringArray names;
    const int k = direct.GetCaracts(kinds, ids, types, states, names);
    ASSERT_EQ(k, 4);
    std::vector<CombiRecord> all(size_t(direct.GetCombiCount()));
    direct.GetCombis(int(all.size()), all.data());

    CatxSymbCaractRecord caracts[4] = {};
    caracts[0].id = ids[0];
    caracts[0].value = 1;
    CatxSymbCombiRecord combis[8];
    WORD caractCount = 0, combiCount = 0;
    ASSERT_EQ(CATXSYMB_InqModCombi("ASI", "SYM", 10, 1, 4, &caractCount, caracts, 8, &combiCount, combis), 0);
    EXPECT_EQ(caractCount, 4);
    size_t expected = 0;
    for (const CombiRecord& c : all) {
        if (c.values[0] != 1) continue;
        ASSERT_LT(expected, combiCount);
        EXPECT_STREQ(combis[expected].reference, c.reference);
        EXPECT_EQ(combis[expected].word2, c.id);
        for (int i = 0; i < k; ++i) EXPECT_EQ(combis[expected].values[i], c.values[i]);
        ++expected;
    }
    EXPECT_EQ(combiCount, expected);
    EXPECT_GT(expected, 0u);
    for (int i = 0; i < k; ++i) {
        EXPECT_STREQ(caracts[i].code, kinds[i] == 0 ? "ASI" : "SYM") << "borrowed from the catalogue, or own";
        EXPECT_EQ(caracts[i].id, ids[i]);
        EXPECT_STREQ(caracts[i].name, names[i]);
    }
    EXPECT_EQ(caracts[0].value, 1);
    EXPECT_STREQ(caracts[0].valueText, "Petit");
    EXPECT_EQ(caracts[1].value, 0);

    EXPECT_EQ(CATXSYMB_InqModCombi("ASI", "SYM", 10, 1, 4, &caractCount, caracts, 1, &combiCount, combis), -318);
    EXPECT_EQ(combiCount, expected);
    EXPECT_EQ(CATXSYMB_InqModCombi("ASI", "SYM", 10, 0, 3, &caractCount, caracts, 8, &combiCount, combis), -319);
    EXPECT_EQ(CATXSYMB_InqModCombi("ASI", "SYM", 10, 5, 8, &caractCount, caracts, 8, &combiCount, combis), -319);
    EXPECT_EQ(CATXSYMB_InqModCombi("ASI", "SYM", 99, 0, 8, &caractCount, caracts, 8, &combiCount, combis), 0)
        << "an unknown symbol model has no characteristics";
    EXPECT_EQ(caractCount, 0);
}

TEST_F(SymbolCatalogue, LibraryOfASymbolReference)
{
    CResBlocSymbRef direct;
    ASSERT_EQ(BLBX_SymbSearchRef(task()->GetDbaSession(), "ASI", "", "SYM", "SY-SLAVE", 0, 0, BLBX_ALLOCATE,
                                 direct.GetResultSizePtr(), direct.GetResultPtr()),
              0);
    CString reference, library;
    ASSERT_TRUE(direct.GetRef(0, reference, library));
    char out[CATXSYMB_LIBRARY_SIZE];
    memset(out, 'x', sizeof out);
    ASSERT_EQ(CATXSYMB_InqRefLib("ASI", "SYM", "SY-SLAVE", out), 0);
    EXPECT_STREQ(out, library);
    EXPECT_EQ(CATXSYMB_InqRefLib("ASI", "SYM", "SY-NONE", out), -601);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(CATXSYMB_InqRefLib("XYZ", "SYM", "SY-SLAVE", out), -302);
}

} // namespace
