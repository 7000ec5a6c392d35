// The session's chain operations and result collection on hand-built models and lists:
// the symbol-only state, the records of a validated model, forgetting, the result record,
// graphic values and standard attributes.
#include <gtest/gtest.h>

#include <cstring>

#include "golden_blocks.h"
#include "model_fixture.h"
#include "qryset/qryset.h"

using namespace moddsp_test;

namespace {

template <class Record> std::unique_ptr<Record> record(CExtModelSession& s, const char* hierarchy)
{
    auto r = std::make_unique<Record>();
    *r = Record{};
    r->hierarchy = s.Pooler(hierarchy);
    return r;
}

// Fills the four hierarchy lists with one record of each text.
void fill(CExtModelSession& s, std::initializer_list<const char*> hierarchies)
{
    for (const char* h : hierarchies) {
        auto m = record<ExtResModel>(s, h);
        m->symbolCode = s.Pooler("");
        s.modelesRes.push_back(std::move(m));
        s.caractsRes.push_back(record<ExtResCaract>(s, h));
        s.valeursRes.push_back(record<ExtResAcc>(s, h));
        s.listeRes4.push_back(record<ExtResRef>(s, h));
    }
}

template <class Record> std::string texts(const std::vector<std::unique_ptr<Record>>& list)
{
    std::string s;
    for (const auto& r : list) s += std::string(r->hierarchy) + " ";
    return s;
}

// A model whose graphic values are given by the test.
class GraphicModel : public BlockModel {
public:
    using BlockModel::BlockModel;
    int GetCaractValuesEx(WORD, CWordArray& valeurs, CWordArray& mots, CStringArray& textes,
                          CStringArray& textes2) const override
    {
        valeurs.RemoveAll(), mots.RemoveAll(), textes.RemoveAll(), textes2.RemoveAll();
        const char* firsts[] = {"one", "two", "three"};
        const char* seconds[] = {"", "deux", ""};
        for (int i = 0; i < 3; ++i) valeurs.Add(WORD(10 + i)), textes.Add(firsts[i]), textes2.Add(seconds[i]);
        return 3;
    }
};

ModelBlockShape collectedShape()
{
    ModelBlockShape s;
    s.name = "Collected";
    s.caracts = {{1, {"A", "B"}, 7, 0, 0, -2000000000, 5, 11}, {2, {"X", "Y"}, 0, 0, 0, -2000000000, 6, 12}};
    s.accs = {{'P', "Plug", 0, 4}, {'Q', "Cap", 0, 9}};
    s.variables = {{40, "Slots"}, {40, "Other name"}};
    return s;
}

} // namespace

class SessionChain : public ModelFixture {};

TEST_F(SessionChain, ASymbolOnlyStateKeepsTheRecordsThatDoNotBeginWithADigit)
{
    builder.header.modeSymbole = 1;
    ExtModelEntry e{};
    e.hierarchy = "12A"; e.internalId = 3;
    builder.models.push_back(e);
    e.hierarchy = "AB"; e.internalId = 4; e.quantity = 6;
    builder.models.push_back(e);
    builder.caract("12A", 1, 1, 1).caract("AB", 2, 1, 5, "v").acc("9", 'X', 1).acc("AB", 'Y', 3);
    builder.caracts.back().word6 = 7;
    const ExtModelState s = builder.state();
    DWORD show = 5;
    ASSERT_EQ(session.Initialiser(handle, &s, show, 1), 0);
    EXPECT_EQ(show, 0u);
    EXPECT_EQ(session.GetModele(), nullptr);
    ASSERT_EQ(session.modelesRes.size(), 1u);
    const ExtResModel& m = *session.modelesRes[0];
    EXPECT_STREQ(m.hierarchy, "AB");
    EXPECT_EQ(copyOf(m.internalId), 4);
    EXPECT_EQ(copyOf(m.viewLevel), 4);
    EXPECT_EQ(copyOf(m.quantity), 6);
    EXPECT_EQ(m.name, nullptr);
    ASSERT_EQ(session.caractsRes.size(), 1u);
    const ExtResCaract& c = *session.caractsRes[0];
    EXPECT_EQ(copyOf(c.id), 2);
    EXPECT_EQ(copyOf(c.valueKind), 2);
    EXPECT_EQ(copyOf(c.word14), 20);
    EXPECT_EQ(copyOf(c.valIndex), 5);
    EXPECT_STREQ(c.value, "v");
    ASSERT_EQ(session.valeursRes.size(), 1u);
    EXPECT_EQ(session.valeursRes[0]->letter, 'Y');
    EXPECT_EQ(copyOf(session.valeursRes[0]->state), 1) << "obliged counts as proposed in the state copy";
    EXPECT_EQ(session.NbModelesSymbole(), 1);
}

TEST_F(SessionChain, ASymbolOnlyResultKeepsDigitRecordsAndZeroedSlotsThatTheRequestReads)
{
    builder.header.modeSymbole = 1;
    start();
    fill(session, {"1A", "B", "2"});
    session.listeRes5.push_back(std::make_unique<ExtResStdFamily>(ExtResStdFamily{"S", "F", "F", "x"}));
    auto attr = std::make_unique<ExtResStdAttr>();
    *attr = ExtResStdAttr{};
    attr->catStdCode = "S";
    session.listeRes6.push_back(std::move(attr));
    auto var = std::make_unique<ExtResVarCalc>();
    *var = ExtResVarCalc{};
    var->id = 9; var->name = "v";
    session.varCalcRes.push_back(std::move(var));
    for (WORD id : {1, 2}) {
        auto v = std::make_unique<ExtResSymbVarCalc>();
        *v = ExtResSymbVarCalc{};
        v->id = id;
        std::strcpy(v->symbol, "SYM");
        session.varCalcSymbRes.push_back(std::move(v));
    }
    // The session keeps the record it filled and frees it with its lists.
    ExtModelResult& r = *new ExtModelResult{};
    ASSERT_TRUE(session.ConstruireResultat(r));
    ASSERT_EQ(copyOf(r.nbModels), 2);
    EXPECT_STREQ(r.models[1].hierarchy, "2");
    EXPECT_EQ(copyOf(r.nbCaracts), 2);
    EXPECT_EQ(copyOf(r.nbAccs), 2);
    EXPECT_EQ(copyOf(r.nbRefs), 2);
    // The lists at 28, 34 and 40 keep their counts, with zeroed records.
    ASSERT_EQ(copyOf(r.nbStdFamilies), 1);
    EXPECT_EQ(static_cast<ExtResStdFamily*>(r.stdFamilies)[0].catStdCode, nullptr);
    ASSERT_EQ(copyOf(r.nbStdAttrs), 1);
    EXPECT_EQ(copyOf(r.stdAttrs[0].catStdCode), nullptr);
    ASSERT_EQ(copyOf(r.nbVarCalc), 1);
    EXPECT_EQ(copyOf(r.varCalc[0].id), 0);
    EXPECT_EQ(copyOf(r.varCalc[0].name), nullptr);
    ASSERT_EQ(copyOf(r.nbSymbolVarCalc), 2);
    EXPECT_EQ(copyOf(static_cast<ExtResSymbVarCalc*>(r.symbolVarCalc)[1].id), 2);
    EXPECT_TRUE(session.modelesRes.empty() && session.varCalcSymbRes.empty() && session.listeRes6.empty());

    Requete* request = nullptr;
    QREQ_InitRequete(&request);
    ASSERT_EQ(QREQ_InitRequeteFromModdsp(&r, request), 1);
    EXPECT_EQ(copyOf(request->structCATX.counts[CATX_VARCALC]), 1);
    EXPECT_STREQ(request->structCATX.varCalc[0].name, "");
    EXPECT_EQ(copyOf(request->structCATX.counts[CATX_STD]), 1);
    EXPECT_STREQ(request->structCATX.standards[0].value, "");
    QREQ_FreeRequete(&request);
}

TEST_F(SessionChain, TheChainTypeIsTheLastModelTypeOtherThanOne)
{
    struct Case { std::vector<WORD> types; bool header; WORD expected; };
    const Case cases[] = {{{1, 3, 1, 2, 1}, true, 2}, {{1, 1}, true, 1}, {{}, true, 1}, {{4}, false, 0}};
    for (const Case& c : cases) {
        CExtModelSession s;
        if (c.header) {
            // A first model builds the header when it is collected.
            ExtModelState state = builder.state();
            ASSERT_EQ(s.Preparer(handle, &state, 0), 0);
            auto* m = new CModExtModel(&s, nullptr);
            s.SetModele(m);
            s.CollecterResultats();
            s.modelesRes.clear();
        }
        for (WORD t : c.types) {
            auto m = record<ExtResModel>(s, "");
            m->modelType = t;
            s.modelesRes.push_back(std::move(m));
        }
        ExtModelResult& r = *new ExtModelResult{};
        s.ConstruireResultat(r);
        ASSERT_EQ(r.header != nullptr, c.header);
        if (c.header) {
            EXPECT_EQ(copyOf(r.header->modelType), c.expected);
        }
        EXPECT_EQ(copyOf(r.nbModels), c.types.size());
    }
}

TEST_F(SessionChain, ForgettingRemovesAModelAndEveryModelBelowIt)
{
    start();
    fill(session, {"A1", "A12", "A2", "A1X"});
    session.OublierResultats("A1");
    EXPECT_EQ(texts(session.modelesRes), "A2 ");
    EXPECT_EQ(texts(session.caractsRes), "A2 ");
    EXPECT_EQ(texts(session.valeursRes), "A2 ");
    EXPECT_EQ(texts(session.listeRes4), "A2 ");
    session.OublierResultats("");
    EXPECT_TRUE(session.modelesRes.empty());
}

TEST_F(SessionChain, CollectingAModelTwiceLeavesOneSetOfItsRecords)
{
    const auto block = buildModelBlock(collectedShape());
    builder.header.modVis = 3;
    start();
    auto* model = new BlockModel(&session, nullptr, block);
    model->SetCode("");
    model->SetName("Collected");
    ModcorCaractResult caracts[2] = {};
    caracts[0].idLow = 1; caracts[0].code = 2; caracts[0].value = "B"; caracts[0].name = "one";
    caracts[1].idLow = 2; caracts[1].code = 1; caracts[1].value = "X"; caracts[1].name = "two";
    ModcorAccState accs[2] = {{'P', 1}, {'Q', 2}};
    ModcorRefEntry refs[1] = {{"R-1", "Ref one", 1, 2, 3}};
    ModcorResult res{};
    res.quantity = 4; res.nomFonc = "NF1";
    res.nbCaracts = 2; res.caracts = caracts; res.nbAccs = 2; res.accs = accs; res.nbRefs = 1; res.refs = refs;
    model->CopyResult(res, true);
    session.SetModele(model);
    session.SetPremierModele(model);
    fill(session, {"P"});  // another model's records stay
    for (int pass = 0; pass < 2; ++pass) ASSERT_TRUE(session.CollecterResultats());

    EXPECT_EQ(texts(session.modelesRes), "P  ");
    const ExtResModel& m = *session.modelesRes[1];
    EXPECT_STREQ(m.name, "Collected");
    EXPECT_EQ(copyOf(m.quantity), 4);
    EXPECT_EQ(copyOf(m.viewLevel), 3);
    EXPECT_STREQ(m.symbolCode, "");
    ASSERT_EQ(session.caractsRes.size(), 3u);
    const ExtResCaract& c = *session.caractsRes[1];
    EXPECT_EQ(copyOf(c.id), 1);
    EXPECT_EQ(copyOf(c.matrixMarker), 7u);
    EXPECT_EQ(copyOf(c.type), 5);
    EXPECT_EQ(copyOf(c.valIndex), 2);
    EXPECT_STREQ(c.value, "B");
    ASSERT_EQ(session.valeursRes.size(), 3u);
    EXPECT_EQ(session.valeursRes[2]->letter, 'Q');
    EXPECT_EQ(copyOf(session.valeursRes[2]->accKind), 9);
    EXPECT_EQ(copyOf(session.valeursRes[2]->state), 2);
    ASSERT_EQ(session.listeRes4.size(), 2u);
    EXPECT_STREQ(session.listeRes4[1]->code, "R-1");

    // The first model heads the chain.
    ASSERT_NE(session.GetEntete(), nullptr);
    EXPECT_STREQ(session.GetEntete()->catCode, "CAT");
    EXPECT_STREQ(session.GetEntete()->functionalName, "NF1");
    const ExtResCaract* found = nullptr;
    EXPECT_TRUE(session.GetCaractRes(2, found));
    EXPECT_EQ(copyOf(found->id), 2);
    EXPECT_FALSE(session.GetCaractRes(3, found));
    EXPECT_FALSE(session.GetCaractRes(-1, found));
    // Going back to the first model forgets the header with its records.
    session.OublierResultats("");
    EXPECT_EQ(session.GetEntete(), nullptr);
}

TEST_F(SessionChain, TwoVariablesOfOneIdAreNamedOnce)
{
    const auto block = buildModelBlock(collectedShape());
    start();
    auto* model = new BlockModel(&session, nullptr, block);
    session.SetModele(model);
    EXPECT_FALSE(session.AfficherVarCalc()) << "no display";
    ASSERT_EQ(session.GetIdsVarCalc().GetSize(), 1);
    EXPECT_STREQ(session.GetNomsVarCalc()[0], "Slots");
}

TEST_F(SessionChain, GraphicValuesPoolTheirTextsOnlyWithASecondText)
{
    const auto block = buildModelBlock(collectedShape());
    start();
    session.SetModele(new GraphicModel(&session, nullptr, block));
    EXPECT_EQ(session.ValeursGraphiques(handle, 1, nullptr), 0);
    auto* first = new ExtGraphicValues{};
    ASSERT_EQ(session.ValeursGraphiques(handle, 1, first), 3);
    ASSERT_EQ(copyOf(first->count), 3);
    EXPECT_EQ(copyOf(first->values[0].id), 10);
    EXPECT_EQ(copyOf(first->values[0].text1), nullptr);
    EXPECT_STREQ(first->values[1].text1, "two");
    EXPECT_STREQ(first->values[1].text2, "deux");
    EXPECT_TRUE(first->values[1].text2 == session.Pooler("deux"));
    EXPECT_EQ(copyOf(first->values[2].text2), nullptr);
    // The next call takes over: the first record is freed by the session.
    auto* second = new ExtGraphicValues{};
    EXPECT_EQ(session.ValeursGraphiques(handle, 2, second), 3);
    EXPECT_EQ(copyOf(second->count), 3);
}

TEST_F(SessionChain, StandardAttributesOfTheModelsFamilies)
{
    const catx_test::Block block = catx_test::goldenModelBlock();
    start();
    auto* model = new BlockModel(&session, nullptr, block);
    model->GetRegles().ObtenirVariable(7, 42, 0, 100);
    session.SetModele(model);
    auto attributes = [&] {
        session.listeRes5.clear();
        session.listeRes6.clear();
        EXPECT_TRUE(session.CollecterAttributsStd());
        std::string s;
        for (const auto& a : session.listeRes6)
            s += std::string(a->familyId) + " " + a->attributeId + " " + std::to_string(a->word20) + " " +
                 std::to_string(a->valMin) + ".." + std::to_string(a->valMax) + " " + std::to_string(a->valAttrId) +
                 " " + a->value + "\n";
        return s;
    };
    // Family values, a family range, a variable's value; the key selection with no
    // characteristic chosen; links of unknown types add nothing.
    EXPECT_EQ(attributes(), "FAM1 ATT1 20 0..0 1 rouge\nFAM1 ATT1 20 0..0 2 vert\nFAM1 ATT2 1 10..20 0 \n"
                            "FAM1 ATT2 1 42..42 0 \nFAM2 ATT1 20 0..0 2 vert\n");
    // The accessory that the link text "clair" names is chosen: the text selection turns.
    auto chosen = record<ExtResAcc>(session, "clai");
    chosen->letter = 'r';
    chosen->state = 1;
    session.valeursRes.push_back(std::move(chosen));
    EXPECT_EQ(attributes(), "FAM1 ATT1 20 0..0 1 rouge\nFAM1 ATT1 20 0..0 2 vert\nFAM1 ATT2 1 10..20 0 \n"
                            "FAM1 ATT2 1 42..42 0 \nFAM2 ATT1 20 0..0 1 rouge\nFAM2 ATT1 20 0..0 3 bleu\n");
    ASSERT_EQ(session.listeRes5.size(), 2u);
    EXPECT_STREQ(session.listeRes5[0]->familyId, "FAM1");
    EXPECT_STREQ(session.listeRes5[0]->name, "Famille FAM1");
    EXPECT_STREQ(session.listeRes5[1]->text12, "FAM2 bis");
}

TEST_F(SessionChain, AModelWithoutStandardTextAddsNoAttributes)
{
    const auto block = buildModelBlock(collectedShape());
    start();
    session.SetModele(new BlockModel(&session, nullptr, block));
    EXPECT_TRUE(session.CollecterAttributsStd());
    EXPECT_TRUE(session.listeRes5.empty());
    EXPECT_TRUE(session.listeRes6.empty());
}

TEST_F(SessionChain, TheSymbolPhaseWithoutModelRecordsEndsAtOnce)
{
    start();
    ExtSymbolCode codes[2] = {{"S1"}, {"S2"}};
    ExtModelState s = builder.state();
    s.symboles = codes;
    s.nbSymboles = 2;
    ASSERT_EQ(session.Preparer(handle, &s, 0), 0);
    DWORD show = 4;
    EXPECT_EQ(session.InitSymbole(handle, show), 6);
    EXPECT_EQ(show, 0u);
    EXPECT_EQ(session.GetModele(), nullptr);
    EXPECT_EQ(session.GetPhaseSymbole(), 1u);
    // Without a current model the chain's steps touch nothing.
    WORD n = 3;
    EXPECT_EQ(session.Valider(handle, n), 1);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(session.Vpd(handle, 1), 1);
    EXPECT_EQ(session.ModeleSuivant(handle, show), 1);
    EXPECT_EQ(session.Annuler(), 0);
}
