// The rule interpreter: every condition, logic and action family, the runs, validation, and
// the guards on slots and arithmetic.
#include <gtest/gtest.h>

#include "model_block.h"

#include <climits>

#include "moddsp/session.h"

namespace {

CCommande command(WORD code, WORD op1, WORD op2, WORD op3, WORD op4, const char* target = "")
{
    CCommande c;
    c.code = code; c.op1 = op1; c.op2 = op2; c.op3 = op3; c.op4 = op4; c.cible = target;
    return c;
}

// A model in a session whose result lists hold model "K" (quantity 6, characteristic 3 at
// value index 2 with the text "-12x", accessory 'B' obliged) and whose own last result
// gives characteristic 8 the text " 40".
class Interpreter : public ::testing::Test, protected CModExtModel {
protected:
    Interpreter() : CModExtModel(&session, nullptr)
    {
        auto model = std::make_unique<ExtResModel>();
        model->hierarchy = session.Pooler("K"); model->quantity = 6;
        session.modelesRes.push_back(std::move(model));
        auto caract = std::make_unique<ExtResCaract>();
        caract->hierarchy = session.Pooler("K"); caract->id = 3; caract->valIndex = 2; caract->value = "-12x";
        session.caractsRes.push_back(std::move(caract));
        auto acc = std::make_unique<ExtResAcc>();
        acc->hierarchy = session.Pooler("K"); acc->letter = 'B'; acc->state = 3;
        session.valeursRes.push_back(std::move(acc));
        ModcorCaractResult c{};
        c.idLow = 8; c.value = " 40";
        ModcorResult res{};
        res.nbCaracts = 1; res.caracts = &c;
        CopyResult(res, true);
        r().ObtenirVariable(5, 7, INT_MIN, INT_MAX);
        r().ObtenirVariable(6, 3, INT_MIN, INT_MAX);
        slots(8);
    }
    CRegles& r() { return GetRegles(); }
    void slots(WORD n) { r().Valider(n, nullptr, 0), r().CopierResultats(r()); }
    WORD run(const CCommande& c)
    {
        r().Executer(c);
        return r().Slot(c.Resultat());
    }
    LONG var(WORD id)
    {
        LONG v = -999;
        r().Valeur(id, v);
        return v;
    }
    CExtModelSession session;
};

} // namespace

TEST_F(Interpreter, ConditionsOnVariablesAndQuantities)
{
    r().GetQuantite().FixerQuantiteSaisie(4);
    struct Case { WORD code, op1, op2, op3; WORD expected; };
    const Case cases[] = {
        {1000, 0, 5, 7, 1}, {1001, 0, 5, 7, 2}, {1002, 0, 5, 3, 1}, {1003, 0, 5, 7, 1}, {1004, 0, 5, 3, 2},
        {1005, 0, 5, 7, 1}, {1000, 0, 9, 7, 0}, {1008, 0, 5, 3, 0}, {1012, 0, 5, 6, 2}, {1014, 0, 5, 6, 1},
        {1017, 0, 6, 5, 1}, {1013, 0, 5, 9, 0}, {1030, 0, 5, 5, 0}, {2000, 0, 0, 4, 0}, {2001, 0, 0, 4, 1},
        {2003, 0, 0, 3, 1}, {2005, 0, 0, 3, 2}, {2007, 0, 0, 6, 2}, {2010, 0, 0, 6, 1}, {2011, 0, 0, 6, 2},
        {2007, 0, 0, 9, 0}, {2050, 0, 0, 0, 0}, {3010, 0, 0, 0, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(run(command(c.code, c.op1, c.op2, c.op3, 1)), c.expected) << c.code;
}

TEST_F(Interpreter, ConditionsOnChainedModels)
{
    struct Case { WORD code, op1, op2, op3; const char* target; WORD expected; };
    const Case cases[] = {
        {1050, 0, 6, 0, "K", 1}, {1050, 0, 6, 1, "K", 2}, {1050, 0, 5, 2, "K", 1}, {1050, 0, 0, 0, "X", 1},
        {1050, 0, 6, 6, "K", 0}, {1051, 3, 2, 0, "K", 1}, {1051, 4, 0, 0, "K", 1}, {1051, 3, 2, 9, "K", 0},
        {1052, 'B', 0, 1, "K", 1}, {1052, 'B', 0, 0, "K", 2}, {1052, 'Z', 0, 0, "K", 1},
        {1052, 'Z', 0, 1, "K", 2}, {1052, 'B', 0, 2, "K", 0}, {1052, 0x142, 0, 1, "K", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(command(c.code, c.op1, c.op2, c.op3, 2, c.target)), c.expected) << c.code << " " << c.op3;
}

TEST_F(Interpreter, LogicCombinesTwoSlotsThreeWays)
{
    struct Case { WORD code, a, b, expected; };
    const Case cases[] = {
        {3000, 1, 1, 1}, {3000, 1, 2, 2}, {3000, 1, 0, 0}, {3000, 2, 2, 2}, {3000, 0, 0, 0},
        {3001, 2, 0, 0}, {3001, 0, 1, 1}, {3001, 2, 2, 2}, {3001, 1, 2, 1}, {3001, 0, 0, 0},
    };
    for (const Case& c : cases) {
        r().FixerSlot(1, c.a), r().FixerSlot(2, c.b);
        EXPECT_EQ(run(command(c.code, 1, 2, 0, 3)), c.expected) << c.code << " " << c.a << c.b;
    }
}

TEST_F(Interpreter, ActionsRunOnlyWhenTheirSlotAllows)
{
    r().FixerSlot(1, 0);
    r().Executer(command(2601, 0, 5, 3, 1));
    EXPECT_EQ(var(5), 7);
    r().FixerSlot(1, 1);
    r().Executer(command(2601, 0, 5, 3, 1));
    EXPECT_EQ(var(5), 10);
    r().Executer(command(2611, 0, 5, 3, 1));  // wants a false slot
    EXPECT_EQ(var(5), 10);
    r().FixerSlot(1, 2);
    r().Executer(command(2611, 0, 5, 3, 1));
    EXPECT_EQ(var(5), 13);
    r().Executer(command(2620, 0, 5, 0, 1));  // a code of the false range without effect
    EXPECT_EQ(var(5), 13);
    r().Executer(command(2200, 0, 5, 1, 7));  // always, whatever its slot holds
    EXPECT_EQ(var(5), 1);
}

TEST_F(Interpreter, VariableActionsOfEveryOperandKind)
{
    r().GetQuantite().FixerQuantite(4);
    struct Case { WORD code, op2, op3; LONG start, expected; };
    const Case cases[] = {
        {2200, 5, 9, 7, 9},   {2201, 5, 9, 7, 16},  {2202, 5, 9, 7, -2},  {2203, 5, 9, 7, 63}, {2204, 5, 2, 7, 3},
        {2205, 5, 2, 7, 8},   {2206, 5, 3, 7, 19},  {2209, 5, 2, 7, 0},   {2204, 5, 0, 7, 7},  {2209, 5, 0, 7, 7},
        {2210, 5, 2, 7, 7},   {2201, 9, 2, 7, 7},   {2300, 5, 8, 7, 40},  {2301, 5, 9, 7, 7},  {2306, 5, 8, 1, 161},
        {2400, 5, 6, 7, 3},   {2403, 5, 6, 7, 21},  {2408, 5, 6, 7, 84},  {2401, 5, 9, 7, 7},
    };
    for (const Case& c : cases) {
        r().FixerValeur(5, c.start);
        r().Executer(command(c.code, 0, c.op2, c.op3, 0));
        EXPECT_EQ(var(5), c.expected) << c.code;
    }
    CVarCalc* bounded = r().ObtenirVariable(20, 8, 0, 10);
    r().GetQuantite().FixerQuantite(4);
    r().Executer(command(2206, 0, 20, 1, 0));
    EXPECT_EQ(bounded->GetValeur(), 10);
}

TEST_F(Interpreter, ChainedValueActionsReadTheTextAsANumber)
{
    r().FixerSlot(1, 1);
    r().Executer(command(1053, 5, 3, 0, 1, "K"));
    EXPECT_EQ(var(5), -12);
    r().Executer(command(1053, 5, 3, 1, 1, "X"));  // no such item: 0
    EXPECT_EQ(var(5), -12);
    r().Executer(command(1053, 5, 3, 5, 1, "K"));  // no operator 5
    EXPECT_EQ(var(5), -12);
    r().Executer(command(1053, 99, 3, 0, 1, "K"));  // no variable: nothing
    r().FixerSlot(1, 2);
    r().Executer(command(1054, 5, 3, 3, 1, "K"));
    EXPECT_EQ(var(5), 144);
}

TEST_F(Interpreter, QuantityActions)
{
    CQuantiteRegles& q = r().GetQuantite();
    r().FixerSlot(1, 1), r().FixerSlot(2, 2);
    r().Executer(command(1100, 0, 0, 5, 0));
    EXPECT_EQ(moddsp_test::copyOf(q.quantite), 5);
    EXPECT_EQ(moddsp_test::copyOf(q.modifiable), 0u);
    r().Executer(command(1107, 0, 0, 9, 0));
    EXPECT_EQ(moddsp_test::copyOf(q.quantite), 9);
    EXPECT_EQ(moddsp_test::copyOf(q.modifiable), 1u);
    r().Executer(command(1104, 0, 0, 6, 0));  // minimum := var(6)
    EXPECT_EQ(moddsp_test::copyOf(q.quantiteMin), 3);
    r().Executer(command(1105, 0, 0, 99, 0));  // no variable: nothing
    EXPECT_EQ(moddsp_test::copyOf(q.quantiteMax), -1);
    r().Executer(command(1402, 0, 0, 40, 1));
    EXPECT_EQ(moddsp_test::copyOf(q.quantiteMax), 40);
    r().Executer(command(1403, 0, 0, 41, 1));  // wants a false slot
    EXPECT_EQ(moddsp_test::copyOf(q.quantite), 9);
    r().Executer(command(1403, 0, 0, 41, 2));
    EXPECT_EQ(moddsp_test::copyOf(q.quantite), 41);
    r().Executer(command(1414, 0, 0, 5, 2));
    EXPECT_EQ(moddsp_test::copyOf(q.quantite), 7);
    EXPECT_EQ(moddsp_test::copyOf(q.modifiable), 1u);
}

TEST_F(Interpreter, VariablesMarksFactorAndOpenFlag)
{
    r().FixerSlot(1, 1), r().FixerSlot(2, 2);
    r().Executer(command(1900, 30, 12, 0, 10));
    LONG v, mn, mx, init;
    ASSERT_TRUE(r().Champs(30, v, mn, mx, init));
    EXPECT_EQ(v, 10);
    EXPECT_EQ(mn, 0);
    EXPECT_EQ(mx, 10);
    EXPECT_EQ(init, 12);
    r().Executer(command(1901, 31, 4, 0, 1));
    ASSERT_TRUE(r().Champs(31, v, mn, mx, init));
    EXPECT_EQ(v, 4);
    EXPECT_EQ(mn, 4);
    EXPECT_EQ(mx, 4);
    EXPECT_EQ(init, 4);
    r().Executer(command(1904, 30, 5, 8, 2));
    ASSERT_TRUE(r().Champs(30, v, mn, mx, init));
    EXPECT_EQ(v, 8);
    EXPECT_EQ(mn, 5);
    EXPECT_EQ(mx, 8);

    r().Executer(command(1110, 12, 0, 0, 0));
    r().Executer(command(1110, 12, 0, 0, 0));
    r().Executer(command(1421, 13, 0, 0, 2));  // wants a true slot
    r().Executer(command(1422, 14, 0, 0, 2));
    ASSERT_EQ(r().GetMarquees().GetSize(), 3);
    EXPECT_TRUE(r().EstMarquee(12));
    EXPECT_FALSE(r().EstMarquee(13));
    EXPECT_TRUE(r().EstMarquee(14));

    EXPECT_EQ(r().GetFacteurQuantite(), 1u);
    r().Executer(command(2100, 0, 0, 3, 0));
    EXPECT_EQ(r().GetFacteurQuantite(), 3u);
    r().Executer(command(2502, 0, 0, 6, 1));
    EXPECT_EQ(r().GetFacteurQuantite(), 3u);
    r().Executer(command(2503, 0, 0, 99, 2));  // no variable: unchanged
    EXPECT_EQ(r().GetFacteurQuantite(), 3u);

    EXPECT_EQ(r().GetOuverture(), 1u);
    r().Executer(command(1056, 0, 0, 0, 1));
    EXPECT_EQ(r().GetOuverture(), 1u);
    r().Executer(command(1055, 0, 0, 0, 1));
    EXPECT_EQ(r().GetOuverture(), 0u);
}

TEST_F(Interpreter, SlotsOutsideTheArrayReadZeroAndTakeNoWrite)
{
    slots(2);
    EXPECT_EQ(run(command(3010, 0, 0, 0, 40)), 0);
    EXPECT_EQ(r().GetResultats().GetSize(), 2);
    r().FixerSlot(1, 1);
    EXPECT_EQ(run(command(3001, 1, 300, 0, 1)), 1);
    EXPECT_EQ(run(command(3000, 1, 300, 0, 1)), 0);
    r().Executer(command(2601, 0, 5, 3, 200));
    EXPECT_EQ(var(5), 7);
}

TEST_F(Interpreter, ValidationRunsOnSeedsAndRestoresTheSlots)
{
    CProgrammeRegles p;
    p.Ajouter("", 2500, 0, 0, 4, 1, 0);
    p.Ajouter("", 2001, 0, 0, 3, 2, 0);
    p.Ajouter("", 2606, 0, 5, 1, 1, 0);  // the condition above writes beyond the seeds: nothing
    CRegles& rules = r();
    slots(0);
    rules.ChargerProgramme("", nullptr, p);
    rules.FixerSlot(2, 2);
    const WORD seeds[] = {0, 1};
    rules.Valider(2, seeds, 3);
    EXPECT_EQ(rules.GetFacteurQuantite(), 4u);
    EXPECT_EQ(var(5), 10);  // 7 + 1 x quantity 3
    ASSERT_EQ(rules.GetResultats().GetSize(), 3);
    EXPECT_EQ(rules.Slot(2), 2);
    ASSERT_EQ(rules.GetResultatsSauves().GetSize(), 2);
    EXPECT_EQ(rules.GetResultatsSauves()[1], 1);
    EXPECT_EQ(moddsp_test::copyOf(rules.GetQuantite().quantiteSaisie), 3);
    EXPECT_EQ(moddsp_test::copyOf(rules.GetQuantite().modifiable), 0u);
}

// The validation rules are decoded once with the variables they name; a variable made or
// replaced later is the one the next validation changes.
TEST_F(Interpreter, ValidationFollowsTheVariablesMadeOrReplacedBetweenRuns)
{
    CProgrammeRegles p;
    // Loaded last first: variable 9 plus 4, then variable 6 takes variable 9.
    p.Ajouter("", 2400, 0, 6, 9, 0, 0);
    p.Ajouter("", 2201, 0, 9, 4, 0, 0);
    CRegles& rules = r();
    rules.ChargerProgramme("", nullptr, p);
    rules.Valider(1, nullptr, 1);
    EXPECT_EQ(var(9), -999) << "no variable 9 yet";
    EXPECT_EQ(var(6), 3);

    rules.ObtenirVariable(9, 10, 0, 100);
    rules.Valider(1, nullptr, 1);
    EXPECT_EQ(var(9), 14);
    EXPECT_EQ(var(6), 14);

    CRegles other;
    other.ObtenirVariable(6, 1, 0, 100);
    other.ObtenirVariable(9, 50, 0, 100);
    rules.CopierVariables(other);
    rules.Valider(1, nullptr, 1);
    EXPECT_EQ(var(9), 54) << "the copied variable, not the one it replaced";
    EXPECT_EQ(var(6), 54);
    LONG v = 0;
    ASSERT_TRUE(other.Valeur(9, v));
    EXPECT_EQ(v, 50) << "the source rule set is left alone";

    rules.CopierVariables(CRegles());
    rules.Valider(1, nullptr, 1);
    EXPECT_EQ(var(9), -999) << "no variable left to change";
}

TEST_F(Interpreter, PreOpeningAndInitRunsTakeTheirListsInOrder)
{
    CProgrammeRegles p;
    p.Ajouter("", 2200, 0, 5, 2, 0, 0);  // validation only
    p.Ajouter("", 1100, 0, 0, 8, 0, 0);
    p.Ajouter("", 2201, 0, 5, 1, 0, 1);
    p.Ajouter("", 2200, 0, 5, 100, 0, 1);
    r().ChargerProgramme("", nullptr, p);
    r().ExecuterPreOuverture();
    EXPECT_EQ(var(5), 101);  // the table is read backwards: set, then add
    r().ExecuterInit();
    EXPECT_EQ(moddsp_test::copyOf(r().GetQuantite().quantite), 8);
    EXPECT_EQ(var(5), 101);
}

TEST(RuleVariables, CommitResetAndCopyBetweenRuleSets)
{
    CRegles a, b;
    a.ObtenirVariable(1, 5, 0, 10)->FixerValeur(7);
    a.ObtenirVariable(1, 0, 0, 0);  // kept as it is
    a.ObtenirVariable(2, 20, 0, 10);
    LONG v = 0;
    EXPECT_TRUE(a.Valeur(1, v));
    EXPECT_EQ(v, 7);
    EXPECT_TRUE(a.ValeurInitiale(1, v));
    EXPECT_EQ(v, 5);
    a.RestaurerValeurs();
    EXPECT_TRUE(a.Valeur(2, v));
    EXPECT_EQ(v, 10);
    a.FixerValeur(1, 9);
    a.ConserverValeurs();
    b.ObtenirVariable(3, 1, 0, 1);
    b.CopierVariables(a);
    CWordArray ids;
    b.Ids(ids);
    ASSERT_EQ(ids.GetSize(), 2);
    EXPECT_EQ(ids[0], 1);
    EXPECT_TRUE(b.ValeurInitiale(1, v));
    EXPECT_EQ(v, 9);
    EXPECT_FALSE(b.Valeur(3, v));
    EXPECT_EQ(b.FixerValeur(3, 1), nullptr);
    CRegles empty;
    b.CopierVariables(empty);
    ids.RemoveAll();
    b.Ids(ids);
    EXPECT_EQ(ids.GetSize(), 0);
}
