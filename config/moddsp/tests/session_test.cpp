// The session's state copy and lookups, the quantity information, and the results read
// back from the model logic.
#include <gtest/gtest.h>

#include "model_fixture.h"
#include "modcor/modcor.h"

using namespace moddsp_test;

TEST(SessionState, TheCopyIsTheSessionsOwn)
{
    StateBuilder b;
    b.acc("", 'A', 1).acc("", 'B', 2).acc("", 'C', 3).acc("", 'D', 4).acc("", 'E', 5).acc("", 'F', 6).acc("", 'G', 7);
    b.caract("M", 1, 1, 1, "12").caract(b.keep("M"), 2, 1, 1, nullptr);
    ExtModelState s = b.state();
    ExtVarCalcEntry var{};
    s.varCalc = &var; s.nbVarCalc = 0;  // a count of 0 makes no list
    CExtModelSession session;
    ASSERT_EQ(session.Preparer(0, &s, 1), 0);
    const ExtModelState* copy = session.GetEtat();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->entete != s.entete);
    EXPECT_STREQ(copy->entete->catCode, "CAT");
    EXPECT_STREQ(copy->entete->texteInit, "");
    EXPECT_TRUE(copy->varCalc == nullptr);
    EXPECT_EQ(WORD(copy->nbVarCalc), 0);
    std::string states;
    for (WORD i = 0; i < copy->nbValeurs; ++i) states += std::to_string(copy->valeurs[i].state);
    EXPECT_EQ(states, "1212227");
    // Equal texts share one pooled copy, which is not the caller's.
    EXPECT_TRUE(copy->caracts[0].hierarchy == copy->caracts[1].hierarchy);
    EXPECT_TRUE(copy->caracts[0].hierarchy == session.Pooler("M"));
    EXPECT_TRUE(copy->caracts[0].hierarchy != s.caracts[0].hierarchy);
    EXPECT_STREQ(copy->caracts[0].value, "12");
    EXPECT_STREQ(copy->nomFonc->text, "NF");
    EXPECT_EQ(session.GetAfficherMessages(), 1u);
}

TEST(SessionState, AStateWithoutHeaderIsRefused)
{
    CExtModelSession session;
    ExtModelState s{};
    EXPECT_EQ(session.Preparer(0, &s, 0), 1);
    EXPECT_EQ(session.Preparer(0, nullptr, 0), 1);
    EXPECT_EQ(session.GetEtat(), nullptr);
}

TEST(SessionLookups, AnswerTheFirstRecordOfAHierarchyText)
{
    CExtModelSession session;
    EXPECT_EQ(session.QuantiteModele("A"), 0);
    EXPECT_EQ(session.EtatValeur("A", 'B'), 2);
    EXPECT_EQ(session.IndexValeur("A", 1), 0);
    EXPECT_EQ(session.ValeurNumerique("A", 1), 0);
    for (LONG q : {3, 9}) {
        auto m = std::make_unique<ExtResModel>();
        m->hierarchy = session.Pooler("A"); m->quantity = q;
        session.modelesRes.push_back(std::move(m));
    }
    auto c = std::make_unique<ExtResCaract>();
    c->hierarchy = session.Pooler("A"); c->id = 1; c->valIndex = 4; c->value = session.Pooler("  -2147483648");
    session.caractsRes.push_back(std::move(c));
    EXPECT_EQ(session.QuantiteModele("A"), 3);
    EXPECT_EQ(session.QuantiteModele("a"), 0);
    EXPECT_EQ(session.IndexValeur("A", 1), 4);
    EXPECT_EQ(session.ValeurNumerique("A", 1), INT_MIN);
}

TEST(SessionVariables, EachIdIsRecordedOnceWithItsFirstName)
{
    ModelBlockShape shape;
    shape.variables = {{40, "Slots"}, {41, "Depth"}, {40, "Other"}};
    const auto block = buildModelBlock(shape);
    CExtModelSession session;
    session.SetModele(new BlockModel(&session, nullptr, block));
    EXPECT_TRUE(session.RecenserVarCalc());
    EXPECT_TRUE(session.RecenserVarCalc());
    ASSERT_EQ(session.GetIdsVarCalc().GetSize(), 2);
    EXPECT_EQ(session.GetIdsVarCalc()[0], 40);
    EXPECT_STREQ(session.GetNomsVarCalc()[0], "Slots");
    EXPECT_STREQ(session.GetNomsVarCalc()[1], "Depth");
}

namespace {

class Quantity : public ModelFixture {
protected:
    CInfoQte init(const ModelBlockShape& shape, const ExtModelEntry* entry, const CQuantiteRegles& rules = {})
    {
        block = buildModelBlock(shape);
        model = std::make_unique<BlockModel>(&session, nullptr, block);
        CInfoQte q;
        q.Init(*model, *model, "", rules, entry, 0, 1);
        return q;
    }
    std::vector<uint8_t> block;
    std::unique_ptr<BlockModel> model;
};

} // namespace

TEST_F(Quantity, AMainModelTakesTheBlocksBoundsAndValue)
{
    ModelBlockShape shape;
    shape.refMin = 2; shape.refMax = 8; shape.refThird = 5; shape.hierValue = 12; shape.hierWord = 3; shape.title = "Pieces";
    CInfoQte q = init(shape, nullptr);
    EXPECT_EQ(q.GetQuantity(), 8);
    EXPECT_EQ(q.GetMin(), 2);
    EXPECT_EQ(q.GetQte3(), 5);
    EXPECT_EQ(q.GetKind(), 3);
    EXPECT_STREQ(q.GetTitle(), "Pieces");
    EXPECT_EQ(q.GetQuantityFlag(), 1u);
    EXPECT_EQ(q.GetEditable(), 1u);

    CQuantiteRegles rules;
    rules.FixerMin(4), rules.FixerMax(6), rules.FixerQuantite(5);
    q = init(shape, nullptr, rules);
    EXPECT_EQ(q.GetMin(), 4);
    EXPECT_EQ(q.GetMax(), 6);
    EXPECT_EQ(q.GetQuantity(), 5);
    EXPECT_EQ(q.GetEditable(), 0u);

    // Crossing bounds leave the minimum.
    ExtModelEntry entry{};
    entry.word6 = 7; entry.word10 = 3; entry.quantity = 1; entry.word18 = 2;
    q = init(shape, &entry);
    EXPECT_EQ(q.GetQuantity(), 7);
    EXPECT_EQ(q.GetEditable(), 0u);
}

TEST_F(Quantity, AnAccessoryFollowsItsParentByMode)
{
    ModelBlockShape shape;
    shape.accs = {{'P', "Plug", 0, 0, 0, 0, 7, 0}, {'R', "Ring", 0, 0, 0, 0, 8, 2, 1, 50}};
    block = buildModelBlock(shape);
    BlockModel parent(&session, nullptr, block);
    CInfoQte q;
    q.Init(parent, parent, "P", CQuantiteRegles(), nullptr, 4, 1);
    EXPECT_EQ(q.GetQuantity(), 4);
    EXPECT_EQ(q.GetProportional(), 1u);
    EXPECT_EQ(q.GetQuantityFlag(), 0u);
    EXPECT_EQ(q.GetFactor(), 4);
    CInfoQte r;
    r.Init(parent, parent, "R", CQuantiteRegles(), nullptr, 4, 1);
    EXPECT_EQ(r.GetProportional(), 0u);
    EXPECT_EQ(r.GetMax(), 50);
    r.SetQuantity(5);
    EXPECT_EQ(r.GetQuantity(), 5);
}

TEST(QuantitySet, AProportionalQuantityIsMultiplied)
{
    CExtModelSession session;
    ModelBlockShape shape;
    shape.accs = {{'P', "Plug", 0, 0, 0, 0, 7, 1, 0, 100}};
    const auto block = buildModelBlock(shape);
    BlockModel parent(&session, nullptr, block);
    CInfoQte q;
    q.Init(parent, parent, "P", CQuantiteRegles(), nullptr, 3, 1);
    q.SetQuantity(5);
    EXPECT_EQ(q.GetQuantity(), 15);
}

namespace {

class Results : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelBlockShape s;
        s.caracts = {{1, {"A", "B"}, 0, 0, 0, -2000000000, 1, 1}, {2, {"X", "Y"}, 0, 0, 0, -2000000000, 1, 1},
                     {3, {"n"}, 1, 1, 0, -2000000000, 1, 3}};
        s.lines = {{{1, 1}, "R-AX"}, {{1, 2}, "R-AY"}, {{2, 1}, "R-BX"}};
        s.accs = {{'P', "Plug", 0, 0, 0, 0, 7}, {'Q', "Cap", 0, 0, 1, 0, 8}};
        s.rules = {{3010, 0, 0, 0, 1, ""}, {2500, 0, 0, 3, 1, ""}, {2201, 0, 40, 5, 0, ""}};
        block = buildModelBlock(s);
        builder.caract("K", 1, 1, 2).caract("K", 2, 1, 1).caract("K", 3, 1, 0, "7").acc("K", 'P', 1);
        builder.vars.push_back({40, 10, 0, 100, "Slots"});
        start();
        model = std::make_unique<BlockModel>(&session, nullptr, block);
        model->SetCode("K");
        model->LoadCalcVars();
        ASSERT_EQ(model->Open(0), 0);
    }
    std::vector<uint8_t> block;
    std::unique_ptr<BlockModel> model;
};

} // namespace

TEST_F(Results, TheResultIsCopiedAndValidated)
{
    WORD proposed = 0;
    ASSERT_EQ(model->ReadResult(handle, proposed), 0);
    EXPECT_EQ(proposed, 2);
    EXPECT_EQ(model->GetResultRead(), 1u);
    char letter = 0;
    std::string letters;
    while (model->NextAccessory(letter)) letters += letter;
    EXPECT_EQ(letters, "PQ");

    ExtResCaract c{};
    ASSERT_TRUE(model->GetCaractItem(0, c));
    EXPECT_STREQ(c.hierarchy, "K");
    EXPECT_EQ(moddsp_test::copyOf(c.hierarchy), session.Pooler("K"));
    EXPECT_EQ(moddsp_test::copyOf(c.id), 1);
    EXPECT_EQ(moddsp_test::copyOf(c.valIndex), 2);
    EXPECT_FALSE(model->GetCaractItem(3, c));
    LONG value = 0;
    EXPECT_TRUE(model->ValeurResultat(3, value));
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(model->ValeurResultat(9, value));

    ExtResAcc a{};
    ASSERT_TRUE(model->GetAccItem(1, a));
    EXPECT_EQ(moddsp_test::copyOf(a.letter), 'Q');
    EXPECT_EQ(moddsp_test::copyOf(a.accModel), 8);
    EXPECT_FALSE(model->GetAccItem(2, a));

    // The validation ran on the result's conditions: factor 3, the variable added to.
    EXPECT_EQ(model->GetRegles().GetFacteurQuantite(), 3u);
    LONG slots = 0;
    model->GetRegles().Valeur(40, slots);
    EXPECT_EQ(slots, 15);
    ExtResRef r{};
    ASSERT_TRUE(model->GetRefItem(0, r));
    EXPECT_STREQ(r.code, "R-BX");
    EXPECT_EQ(moddsp_test::copyOf(r.multiple), 3 * model->GetResHeader()->refs[0].lineValue);
    EXPECT_EQ(moddsp_test::copyOf(r.globalQuantity),
              LONG(model->GetResHeader()->refs[0].lineValue2) * 3 * model->GetInfoQte().GetQuantity());
    BYTE state = 0;
    EXPECT_TRUE(model->GetChoiceFlags().Chercher(1, 0, state));
    EXPECT_EQ(state, 2);
}

TEST_F(Results, DefaultsRefusedByTheCatalogueStillEmptyTheCopy)
{
    WORD proposed = 0;
    model->ReadResult(handle, proposed);
    EXPECT_FALSE(model->ReadDefaults(handle, 0, TRUE));
    EXPECT_EQ(moddsp_test::copyOf(model->GetResHeader()->nbCaracts), 0);
    ExtResCaract c{};
    EXPECT_FALSE(model->GetCaractItem(0, c));
    EXPECT_FALSE(model->ReadDefaults(handle, 0, FALSE));
}
