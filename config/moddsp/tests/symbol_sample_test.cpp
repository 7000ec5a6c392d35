// The sample symbol base's rule symbol opened through Blobex: its symbol rule table
// compiled into a rule program, run before and after the model opens, and validated.
#include <gtest/gtest.h>

#include <string>

#include "modcor/modcor.h"
#include "sample_session.h"

using namespace moddsp_test;

namespace {

// Symbol 4 of SYM (symbol model 13, characteristics 1 and 4 of its own) opened as the first
// model of a chain whose model code is K, with results of the chained model KB: quantity 2,
// characteristic 7 at value index 3 with the number 5, accessory A proposed.
class RuleSymbol : public SampleCatalogue {
protected:
    void SetUp() override
    {
        SampleCatalogue::SetUp();
        prepare();
        chain.SetCodeModele("K");
        auto* modele = new ExtResModel{};
        modele->hierarchy = chain.Pooler("KB");
        modele->quantity = 2;
        chain.modelesRes.emplace_back(modele);
        auto* caract = new ExtResCaract{};
        caract->hierarchy = chain.Pooler("KB");
        caract->id = 7;
        caract->valueWordLow = 1;
        caract->valIndex = 3;
        caract->value = chain.Pooler("5");
        chain.caractsRes.emplace_back(caract);
        auto* acc = new ExtResAcc{};
        acc->hierarchy = chain.Pooler("KB");
        acc->letter = 'A';
        acc->state = 1;
        chain.valeursRes.emplace_back(acc);
        model = new CModExtSymbModel(&chain, nullptr);
        chain.SetModele(model);
        chain.SetPremierModele(model);
    }

    CModExtSymbModel* model = nullptr;
};

std::string slots(const CRegles& rules, WORD last)
{
    std::string s;
    for (WORD i = 1; i <= last; ++i) s += std::to_string(rules.Slot(i));
    return s;
}

std::string variable(const CRegles& rules, WORD id)
{
    LONG v = 0, mn = 0, mx = 0, init = 0;
    if (!rules.Champs(id, v, mn, mx, init)) return "none";
    return std::to_string(v) + " in " + std::to_string(mn) + ".." + std::to_string(mx);
}

} // namespace

TEST_F(RuleSymbol, ItsRuleTableBecomesTheProgramOfEachList)
{
    ASSERT_EQ(model->InitEpm(session, "", 4, "SYM", ""), 0);
    EXPECT_STREQ(model->GetName(), "Symbole \xE0 r\xE8gles");
    EXPECT_STREQ(model->GetCode(), "E") << "the symbol base's kind";
    EXPECT_EQ(model->GetModelId(), 13);
    const CRegles& rules = model->GetRegles();
    // The leading rules (below 2000) in stored order; the chained ones name K's model B.
    EXPECT_EQ(codes(rules.GetPreOuverture()),
              "3010 1901 1902 1000 1002 1015 3000 3001 1903 1904 2601 2613 2600 1400 1403 1408 1411 "
              "1050@KB 1051@KB 1052@KB 1053@KB 1054@KB 1055@KB 1056@KB 3000");
    // From 2000 on each run of one target is reversed: the run without target, P's, the last.
    EXPECT_EQ(codes(rules.GetInit()), "3000 1422 1421");
    EXPECT_EQ(codes(rules.GetInitInternes()), "1553 1550 3000 1603 1600 1516 1507 1514 1505 1509 1506");
    EXPECT_EQ(codes(rules.GetInternes()), "3000 3307 3306 3202 3201 3106 3102");
    EXPECT_EQ(codes(rules.GetValidation()), "2500 3000 2501");
    EXPECT_EQ(codes(rules.GetEnAttente()), "2502@EP 2503@EP");
}

TEST_F(RuleSymbol, ThePreOpeningRunSetsSlotsVariablesAndQuantityAndTheModelOpens)
{
    ASSERT_EQ(model->InitEpm(session, "", 4, "SYM", ""), 0);
    const CRegles& rules = model->GetRegles();
    EXPECT_EQ(slots(rules, 11), "11212111101");
    EXPECT_EQ(variable(rules, 60), "7 in 7..7");
    EXPECT_EQ(variable(rules, 61), "9 in 1..9") << "1, plus 5, times 2, held at the maximum";
    EXPECT_EQ(variable(rules, 62), "4 in 4..4");
    EXPECT_EQ(variable(rules, 63), "12 in 0..20") << "7, plus model KB's number 5";
    EXPECT_EQ(moddsp_test::copyOf(rules.GetQuantite().quantite), 4) << "3, then variable 62";
    EXPECT_EQ(rules.GetOuverture(), 1u) << "neither closing rule holds";
    EXPECT_TRUE(rules.EstMarquee(1)) << "slot 1 true";
    EXPECT_TRUE(rules.EstMarquee(4)) << "slot 3 false";
    // The internal init rules, then the internal rules; the logic rule is in both lists.
    // Codes 3106 and 3202 give no record.
    EXPECT_EQ(logicRules(*model), "5 321 2 1 65536\n5 320 1 1 65536\n11 100 1 0 393218\n5 241 2 65 0\n5 240 1 65 0\n"
                                  "5 221 7 1 65537\n5 220 7 1 65537\n5 0 1 1 3\n5 0 1 1 3\n5 221 1 4 65538\n"
                                  "6 220 2 1 65538\n"
                                  "11 100 1 0 393218\n5 501 1 1 0\n5 500 2 1 0\n5 600 2 1 0\n5 400 4 1 65537\n");
    ModelDescrInfo info{};
    ASSERT_EQ(MODCOR_GetInfoModele(session, &info) & 0xFFFF, 0u);
    EXPECT_STREQ(info.modelName, "Symbole \xE0 r\xE8gles");
    // The rules name the symbol model's own characteristic 1 (bit 16 of their value: the
    // own flag of its id). The symbol's combination rules name their combination (1, the
    // table's second line, values 2 and 2): the rule 320 on the false slot 5 is inactive,
    // and the rule 321 on that slot takes out combination 1 alone, so value 1 (the first
    // line, combination 0) stays open and the choice on that slot (221, operator 7) takes
    // it; the rule on the true slot 6 bans value 2; value 3 is left possible.
    WORD count = 0;
    ModcorValueState* values = nullptr;
    ASSERT_EQ(MODCOR_GetValCaract(session, 0x10001, &count, &values) & 0xFFFF, 0u);
    std::string states;
    for (WORD i = 0; i < count; ++i) states += std::to_string(values[i].code) + ":" + std::to_string(values[i].state) + " ";
    EXPECT_EQ(states, "1:3 2:1 3:2 ");
}

TEST_F(RuleSymbol, ValidationSetsTheReferenceFactorAndRestoresTheSlots)
{
    ASSERT_EQ(model->InitEpm(session, "", 4, "SYM", ""), 0);
    CRegles& rules = model->GetRegles();
    WORD* seeds = nullptr;
    const WORD n = rules.ExporterResultats(&seeds);
    ASSERT_EQ(n, 12);
    const std::string before = slots(rules, 11);
    rules.Valider(n, seeds, 6);
    delete[] seeds;
    EXPECT_EQ(rules.GetFacteurQuantite(), 4u) << "slot 1 is true: factor 4; the false-slot rule does not run";
    EXPECT_EQ(slots(rules, 11), before);
    EXPECT_EQ(rules.GetResultatsSauves()[11], 1);
}
