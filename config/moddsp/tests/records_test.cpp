// The designation block, the session record lists, the group table, calculation variables
// and the quantity rule state.
#include <gtest/gtest.h>

#include <climits>

#include "model_block.h"
#include "moddsp/designation_block.h"
#include "moddsp/group_table.h"
#include "moddsp/record_lists.h"
#include "moddsp/text_pool.h"
#include "moddsp/var_calc.h"

using namespace moddsp_test;

TEST(DesignationBlock, FindsTheFirstPairOfAKeyExactly)
{
    const auto block = buildDesignation({{"CLOSE", "Fermer"}, {"close", "lower"}, {"CLOSE", "second"}, {"E", ""}});
    CDesignationBlock d(block.data());
    CString value;
    EXPECT_TRUE(d.EstValide());
    EXPECT_EQ(d.Nombre(), 4);
    EXPECT_TRUE(d.Chercher("CLOSE", value));
    EXPECT_STREQ(value, "Fermer");
    EXPECT_TRUE(d.Chercher("close", value));
    EXPECT_STREQ(value, "lower");
    EXPECT_TRUE(d.Chercher("E", value));
    EXPECT_STREQ(value, "");
    value = "x";
    EXPECT_FALSE(d.Chercher("CLOS", value));
    EXPECT_STREQ(value, "");

    CString key;
    EXPECT_EQ(d.Paire(1, key, value), 4);
    EXPECT_STREQ(key, "close");
    EXPECT_EQ(d.Paire(4, key, value), 4);
    EXPECT_STREQ(key, "");
    EXPECT_STREQ(value, "");
    CStringArray keys, values;
    EXPECT_EQ(d.Tous(keys, values), 4);
    EXPECT_STREQ(values[2], "second");
}

TEST(DesignationBlock, RefusesNullForeignAndEmptyBlocks)
{
    auto foreign = buildDesignation({{"A", "1"}});
    foreign[0] = 1;
    const auto empty = buildDesignation({});
    for (const void* block : {static_cast<const void*>(nullptr), static_cast<const void*>(foreign.data()),
                              static_cast<const void*>(empty.data())}) {
        CDesignationBlock d(block);
        CString value;
        CStringArray keys, values;
        keys.Add("stale");
        EXPECT_FALSE(d.Chercher("A", value));
        EXPECT_EQ(d.Tous(keys, values), 0);
        EXPECT_EQ(keys.GetSize(), 0);
        EXPECT_EQ(d.Nombre(), 0);
    }
}

TEST(DesignationBlock, SkipsPairsThatRunPastThePool)
{
    auto block = buildDesignation({{"A", "1"}, {"B", "2"}});
    // The second pair's value offset points past the pool; the pool size hides the last text.
    block[16 + 12] = 0xFF;
    CDesignationBlock d(block.data());
    CString value;
    EXPECT_TRUE(d.Chercher("A", value));
    EXPECT_FALSE(d.Chercher("B", value));
    // A pool size that ends before the texts hides every pair.
    block[4] = 2, block[5] = block[6] = block[7] = 0;
    EXPECT_FALSE(d.Chercher("A", value));
    // A pair table placed inside the header is refused, and one far beyond the block too.
    block = buildDesignation({{"A", "1"}});
    block[8] = 4;
    EXPECT_FALSE(CDesignationBlock(block.data()).Chercher("A", value));
    block[8] = 0xF0, block[11] = 0x7F;
    EXPECT_FALSE(CDesignationBlock(block.data()).Chercher("A", value));
}

TEST(DesignationBlock, StaysInsideAGlobalBlock)
{
    const auto bytes = buildDesignation({{"A", "1"}, {"KEY", "VALUE"}});
    // The block is cut before the last text: its header still claims the whole pool.
    HGLOBAL handle = GlobalAlloc(GMEM_MOVEABLE, bytes.size() - 3);
    BYTE* data = static_cast<BYTE*>(GlobalLock(handle));
    memcpy(data, bytes.data(), bytes.size() - 3);
    CDesignationBlock d(data);
    CString value;
    EXPECT_TRUE(d.Chercher("A", value));
    EXPECT_FALSE(d.Chercher("KEY", value));
    GlobalUnlock(handle);
    GlobalFree(handle);
}

TEST(CharacteristicStates, ALaterRecordHidesAnEarlierOne)
{
    CListeEtats l;
    BYTE state = 99;
    EXPECT_FALSE(l.Chercher(5, 2, state));
    EXPECT_EQ(state, 99);
    l.Ajouter(5, 2, 1);
    l.Ajouter(5, 2, 3);
    l.Ajouter(5, 3, 7);
    EXPECT_TRUE(l.Chercher(5, 2, state));
    EXPECT_EQ(state, 3);
    CListeEtats copy;
    EXPECT_TRUE(copy.AjouterListe(nullptr));
    EXPECT_EQ(copy.GetSize(), 0);
    copy.AjouterListe(&l);
    copy.AjouterCopie(EtatCaract(5, 9, 2));
    EXPECT_TRUE(copy.Chercher(5, 2, state));
    EXPECT_EQ(state, 9);
    copy.Vider();
    EXPECT_EQ(copy.GetSize(), 0);
}

TEST(LogicRuleList, CheckedAccessStopsAtTheCount)
{
    CListeReglesLogiques l;
    l.Ajouter(1, 700, 7, 3, 0xFFFFFFFF);
    l.AjouterCopie(RegleLogique{0, 220, 1, 2, 4});
    ASSERT_EQ(l.GetSize(), 2);
    EXPECT_EQ(moddsp_test::copyOf(l.Regle(0)->b), 0xFFFFFFFFu);
    EXPECT_EQ(moddsp_test::copyOf(l.RegleVerifiee(1)->code), 220);
    EXPECT_EQ(l.RegleVerifiee(2), nullptr);
    EXPECT_EQ(l.RegleVerifiee(-1), nullptr);
}

TEST(GroupTable, MergesIdsOfOnePairAndAnswersKeysOnce)
{
    CTableGroupes t;
    CWordArray ids, out, keys;
    EXPECT_TRUE(t.Cles(keys));
    EXPECT_EQ(keys.GetSize(), 0);
    ids.Add(1), ids.Add(2), ids.Add(2);
    t.Ajouter(5, ids, 3, 9);
    ids.RemoveAll(), ids.Add(2), ids.Add(4), ids.Add(0);
    t.Ajouter(5, ids, 3, 7);
    t.Ajouter(5, ids, 1, 8);
    t.Ajouter(6, ids, 3, 8);
    WORD second = 3, word = 0;
    // The first list's duplicate stays; the zero is kept but never answered.
    EXPECT_EQ(t.Chercher(5, out, second, word), 4);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[1], 2);
    EXPECT_EQ(out[2], 2);
    EXPECT_EQ(out[3], 4);
    EXPECT_EQ(word, 9);
    second = 2;
    EXPECT_EQ(t.Chercher(5, out, second, word), 0);
    EXPECT_EQ(second, 2);
    t.Cles(keys);
    ASSERT_EQ(keys.GetSize(), 2);
    EXPECT_EQ(keys[0], 5);
    EXPECT_EQ(keys[1], 6);
    CGroupe g;
    g.AjouterId(7);
    EXPECT_EQ(g.GetId(1), 0);
}

TEST(CalculationVariables, ClampOnEveryChangeAndWrapAsTwosComplement)
{
    CVarCalc v(7, 15, 0, 10);
    EXPECT_EQ(v.GetValeur(), 10);
    EXPECT_EQ(v.GetValeurInitiale(), 15);
    CVarCalc w(1, 4, 0, 10);
    w.Multiplier(5);
    EXPECT_EQ(w.GetValeur(), 10);
    w.Soustraire(20);
    EXPECT_EQ(w.GetValeur(), 0);
    w.FixerValeur(4);
    w.FixerMin(8);
    EXPECT_EQ(w.GetValeur(), 8);
    w.FixerMax(3);
    EXPECT_EQ(w.GetValeur(), 8);

    struct Case { int op; LONG start, operand, expected; };
    const Case cases[] = {
        {1, INT_MAX, 1, INT_MIN}, {2, INT_MIN, 1, INT_MAX}, {3, 65536, 65536, 0}, {3, INT_MAX, 2, -2},
        {4, 7, 0, 7},             {4, INT_MIN, -1, INT_MIN}, {4, -7, 2, -3},     {0, 5, -9, -9},
        {9, 5, 3, 5},
    };
    for (const Case& c : cases) {
        CVarCalc x(1, c.start, INT_MIN, INT_MAX);
        x.Appliquer(c.op, c.operand);
        EXPECT_EQ(x.GetValeur(), c.expected) << c.op << " " << c.start << " " << c.operand;
    }
}

TEST(QuantityRuleState, SettersTellWhetherTheQuantityStaysEditable)
{
    CQuantiteRegles q;
    EXPECT_EQ(moddsp_test::copyOf(q.quantite), -1);
    EXPECT_EQ(moddsp_test::copyOf(q.quantiteMin), -1);
    EXPECT_EQ(moddsp_test::copyOf(q.quantiteMax), -1);
    EXPECT_EQ(moddsp_test::copyOf(q.modifiable), 1u);
    q.FixerQuantiteModifiable(4);
    EXPECT_EQ(moddsp_test::copyOf(q.modifiable), 1u);
    q.FixerQuantite(5);
    EXPECT_EQ(moddsp_test::copyOf(q.modifiable), 0u);
    q.FixerQuantiteModifiable(6);
    q.FixerQuantiteSaisie(2);
    EXPECT_EQ(moddsp_test::copyOf(q.modifiable), 0u);
    EXPECT_EQ(moddsp_test::copyOf(q.quantite), 6);
}

TEST(TextPool, KeepsEveryTextAtItsAddressWhileItGrows)
{
    CTextPool pool;
    LPCSTR first = pool.Pooler("a");
    EXPECT_EQ(pool.Interner(nullptr), pool.Interner(""));
    for (int i = 0; i < 5000; ++i) pool.Interner(std::to_string(i).c_str());
    EXPECT_EQ(pool.Pooler("a"), first);
    EXPECT_STREQ(first, "a");
    EXPECT_EQ(pool.Texte(-1), nullptr);
    EXPECT_EQ(pool.Texte(pool.GetSize()), nullptr);
}
