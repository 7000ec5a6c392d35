// The two model instance classes: the answers a symbol instance gives without the parts a
// symbol block lacks, the model kind, and what the state hands each class.
#include <gtest/gtest.h>

#include "model_fixture.h"

using namespace moddsp_test;

TEST(ModelClasses, ASymbolInstanceAnswersEmptyWhereItsBlockHasNoSuchPart)
{
    CModExtSymbModel symbol(nullptr, nullptr);
    CWordArray a, b;
    CStringArray t, u;
    a.Add(1), t.Add("stale");
    EXPECT_EQ(symbol.GetListB(a, b, t), 0);
    EXPECT_EQ(a.GetSize() + t.GetSize(), 0);
    a.Add(1);
    EXPECT_EQ(symbol.GetCaractValuesEx(1, a, b, t, u), 0);
    EXPECT_EQ(a.GetSize(), 0);
    EXPECT_FALSE(symbol.GetCaractComments(a, t));
    CString text = "stale";
    EXPECT_FALSE(symbol.GetText36(text));
    EXPECT_FALSE(symbol.GetText40(text));
    EXPECT_TRUE(text.IsEmpty());
    DWORD v1 = 0, v2 = 0, v3 = 0;
    EXPECT_TRUE(symbol.GetModRefInfo(v1, v2, v3));
    EXPECT_EQ(v1, 1u);
    EXPECT_EQ(v2, 9999u);
    EXPECT_EQ(v3, 1u);
    WORD word = 9;
    DWORD value = 0;
    symbol.GetHierInfo(word, value);
    EXPECT_EQ(word, 0);
    EXPECT_EQ(value, 1u);
    EXPECT_EQ(symbol.GetModelKind(), 4);
    EXPECT_FALSE(symbol.IsSymbolRef());
    EXPECT_EQ(symbol.GetSymbolRefFlag(), 0u);
    // Without a block every table is empty.
    CaractTable caracts;
    EXPECT_EQ(symbol.GetCaracts(caracts), 0);
    CProgrammeRegles program;
    symbol.GetRuleProgram(program);
    EXPECT_EQ(program.GetSize(), 0);
}

TEST(ModelClasses, ASymbolReferenceModelHidesItsKind)
{
    ModelBlockShape shape;
    shape.modelKind = 4;
    const auto block = buildModelBlock(shape);
    CExtModelSession session;
    BlockModel model(&session, nullptr, block);
    EXPECT_EQ(model.GetModelKind(), 0);
    EXPECT_TRUE(model.IsSymbolRef());
    shape.modelKind = 3;
    const auto other = buildModelBlock(shape);
    BlockModel plain(&session, nullptr, other);
    EXPECT_EQ(plain.GetModelKind(), 3);
    EXPECT_FALSE(plain.IsSymbolRef());
}

TEST(ModelClasses, AnInstanceWithoutBlockAnswersEmptyAndIsDestroyedSafely)
{
    CModExtModel model(nullptr, nullptr);
    EXPECT_TRUE(model.IsFirst());
    CaractTable caracts;
    EXPECT_EQ(model.GetCaracts(caracts), 0);
    AccTable accs;
    EXPECT_EQ(model.GetAccessories(accs), 0);
    EXPECT_EQ(model.GetCaractMarker(1), 0);
    EXPECT_EQ(model.GetCodeRowCount(), 0);
    EXPECT_EQ(model.GetTextPoolSize(), 0u);
    CString name;
    EXPECT_FALSE(model.GetAccName('A', name));
    CModExtModel next(nullptr, &model);
    EXPECT_FALSE(next.IsFirst());
    EXPECT_EQ(next.GetPrevModel(), &model);
}

TEST(ModelClasses, TheBlockGivesTheAccessoryNamesAndExtents)
{
    ModelBlockShape shape;
    shape.caracts = {{1, {"A", "B"}}, {2, {"X"}}};
    shape.lines = {{{1, 1}, "R1"}, {{2, 1}, "R2"}};
    shape.accs = {{'P', "Plug"}};
    const auto block = buildModelBlock(shape);
    CExtModelSession session;
    BlockModel model(&session, nullptr, block);
    CString name;
    EXPECT_TRUE(model.GetAccName('P', name));
    EXPECT_STREQ(name, "Plug");
    EXPECT_EQ(model.GetCodeRowCount(), 2);
    EXPECT_GT(model.GetTextPoolSize(), 0u);
    EXPECT_EQ(model.GetRefCount(), 2);
}

namespace {

class StateInput : public ModelFixture {};

} // namespace

TEST_F(StateInput, CalculationVariablesKeepWhatTheRuleSetHolds)
{
    builder.vars.push_back({7, 3, 0, 10, "V"});
    builder.vars.push_back({8, 50, 0, 10, "W"});
    start();
    CModExtModel model(&session, nullptr);
    model.GetRegles().ObtenirVariable(7, 9, 0, 20);
    model.LoadCalcVars();
    LONG v = 0;
    EXPECT_TRUE(model.GetRegles().Valeur(7, v));
    EXPECT_EQ(v, 9);
    EXPECT_TRUE(model.GetRegles().Valeur(8, v));
    EXPECT_EQ(v, 10);
}

TEST_F(StateInput, CharacteristicStatesOfTheCatalogueForm)
{
    builder.etats.push_back({5, 2, 9});
    builder.etats.push_back({5, 4, 0});
    start();
    CModExtModel model(&session, nullptr);
    model.LoadCaractStates();
    BYTE state = 0;
    EXPECT_TRUE(model.GetChoiceFlags().Chercher(5, 0, state));
    EXPECT_EQ(state, 4);
}

TEST_F(StateInput, SymbolFormTakesTheCurrentSymbolsEntriesAndThePrefixedResults)
{
    ExtSymbolVarCalc g[3] = {};
    std::memcpy(g[0].symbol, "S1", 3);
    g[0].id = 1; g[0].value = 5; g[0].maximum = 10;
    std::memcpy(g[1].symbol, "S2", 3);
    g[1].id = 2; g[1].value = 6; g[1].maximum = 10;
    g[2].id = 3; g[2].value = 7; g[2].maximum = 10;  // empty code
    ExtSymbolEtat h[2] = {};
    std::memcpy(h[0].symbol, "S1", 3);
    h[0].caractId = 4; h[0].state = 3;
    std::memcpy(h[1].symbol, "S2", 3);
    h[1].caractId = 5; h[1].state = 3;
    ExtModelState s = builder.state();
    s.listeG = g; s.nbListeG = 3; s.listeH = h; s.nbListeH = 2;
    ASSERT_EQ(session.Preparer(handle, &s, 0), 0);
    for (const char* hierarchy : {"AB", "AC", "B"}) {
        auto c = std::make_unique<ExtResCaract>();
        c->hierarchy = session.Pooler(hierarchy); c->id = 9; c->valIndex = 2;
        c->valueWordLow = std::string(hierarchy) == "AC" ? 1 : 0;
        session.caractsRes.push_back(std::move(c));
    }
    session.SetCodeSymbole("S1");
    CModExtSymbModel model(&session, nullptr);
    model.SetHierPrefix("A");
    model.LoadCalcVars();
    model.LoadCaractStates();
    CWordArray ids;
    model.GetRegles().Ids(ids);
    ASSERT_EQ(ids.GetSize(), 1);
    EXPECT_EQ(ids[0], 1);
    ASSERT_EQ(model.GetChoiceFlags().GetSize(), 2);
    BYTE state = 0;
    EXPECT_TRUE(model.GetChoiceFlags().Chercher(4, 1, state));
    EXPECT_EQ(state, 3);
    EXPECT_TRUE(model.GetChoiceFlags().Chercher(9, 0, state));
    EXPECT_EQ(state, 2);

    CModExtSymbModel empty(&session, nullptr);
    session.SetCodeSymbole("");
    empty.LoadCalcVars();
    ids.RemoveAll();
    empty.GetRegles().Ids(ids);
    ASSERT_EQ(ids.GetSize(), 1);
    EXPECT_EQ(ids[0], 3);
}

TEST_F(StateInput, AttributesWithoutAStandardPartChangeNothing)
{
    ExtAttributEntry a{};
    a.catStdCode = "STD"; a.familyId = "F"; a.attributeId = "A"; a.choice = 1;
    builder.attributes.push_back(a);
    const auto block = buildModelBlock(ModelBlockShape());
    start();
    BlockModel model(&session, nullptr, block);
    session.SetPremierModele(&model);
    EXPECT_TRUE(model.ApplyAttributes(session.GetEtat()));
    EXPECT_EQ(model.GetLogicRules().GetSize(), 0);
    CModExtSymbModel symbol(&session, nullptr);
    EXPECT_TRUE(symbol.ApplyAttributes(session.GetEtat()));
}
