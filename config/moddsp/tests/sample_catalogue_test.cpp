// The sample catalogue's rule-program model loaded through Blobex, with its accessory chain
// of two levels.
#include <gtest/gtest.h>

#include "modcor/modcor.h"
#include "sample_session.h"

using namespace moddsp_test;

TEST_F(SampleCatalogue, TheRuleModelLoadsRunsItsProgramAndOpens)
{
    prepare();
    auto* model = new CModExtModel(&chain, nullptr);
    chain.SetModele(model);
    chain.SetPremierModele(model);
    ASSERT_EQ(model->InitEpm(session, "", 0, "", ""), 0);
    EXPECT_STREQ(model->GetName(), "Esclave \xE0 r\xE8gles");
    EXPECT_EQ(model->GetModelId(), 15);

    const CRegles& rules = model->GetRegles();
    EXPECT_EQ(moddsp_test::codes(rules.GetInit()), "3010 1900 1901 1000 1014 3000 3001 1902 1100 1110 1055 1050 1051 1052");
    EXPECT_EQ(moddsp_test::codes(rules.GetValidation()), "3010 3000 3001 2001 2007 2100 2500 2201 2601");
    EXPECT_EQ(moddsp_test::codes(rules.GetEnAttente()), "1100@F 1101@FR");
    LONG v = 0, mn = 0, mx = 0, init = 0;
    ASSERT_TRUE(rules.Champs(50, v, mn, mx, init));
    EXPECT_EQ(v, 4);
    ASSERT_TRUE(rules.Champs(51, v, mn, mx, init));
    EXPECT_EQ(v, 2);
    EXPECT_EQ(mn, 1);
    EXPECT_EQ(mx, 5);
    EXPECT_TRUE(rules.EstMarquee(4));
    EXPECT_EQ(rules.GetOuverture(), 1u);
    EXPECT_EQ(moddsp_test::copyOf(rules.GetQuantite().quantite), 3);
    // Slots 2 to 5 from the init run, 7 to 9 from the chained-model conditions (no model yet).
    std::string slots;
    for (WORD i = 1; i <= 9; ++i) slots += std::to_string(rules.Slot(i));
    EXPECT_EQ(slots, "111110112");

    // The variable names of the block reach the session.
    ASSERT_EQ(chain.GetIdsVarCalc().GetSize(), 1);
    EXPECT_STREQ(chain.GetNomsVarCalc()[0], "Emplacements utilis\xE9s");

    ModelDescrInfo info{};
    ASSERT_EQ(MODCOR_GetInfoModele(session, &info) & 0xFFFF, 0u);
    EXPECT_STREQ(info.modelName, "Esclave \xE0 r\xE8gles");
    EXPECT_STREQ(info.catCode, "ASI");
    EXPECT_EQ(logicRules(*model), "0 240 2 70 0\n"
                                  "4 100 1 0 196610\n5 100 2 0 196610\n0 220 4 2 65537\n"  // internal init
                                  "4 100 1 0 196610\n5 100 2 0 196610\n12 600 1 70 0\n0 510 1 70 4587590\n");
}

TEST_F(SampleCatalogue, DefaultValuesAreWrittenAsStepByStepChoices)
{
    // The choices are written with an empty catalogue code: the model code names the chapter.
    builder.header.modelCode = "ASI";
    prepare();
    auto* model = new CModExtModel(&chain, nullptr);
    chain.SetModele(model);
    ASSERT_EQ(model->InitEpm(session, "", 0, "", ""), 0);
    EXPECT_FALSE(model->ReadDefaults(session, 0, TRUE));  // read mode: refused
    ASSERT_EQ(BLBX_SetAccessMode(session, 2), 0);
    EXPECT_TRUE(model->ReadDefaults(session, 0, TRUE));
    EXPECT_EQ(moddsp_test::copyOf(model->GetResHeader()->nbCaracts), 0);
    EXPECT_TRUE(model->ReadDefaults(session, 0, FALSE));
}

TEST_F(SampleCatalogue, PendingCommandsFollowTheAccessoryChain)
{
    prepare();
    auto* model = new CModExtModel(&chain, nullptr);
    chain.SetModele(model);
    chain.SetPremierModele(model);
    ASSERT_EQ(model->InitEpm(session, "", 0, "", ""), 0);
    MODCOR_FreeAll(session);

    CModExtModel supply(&chain, model);
    supply.GetRegles().CopierVariables(model->GetRegles());
    ASSERT_EQ(supply.InitAcm(session, model->GetCode(), 'F', "Alimentation"), 1);
    EXPECT_STREQ(supply.GetCode(), "F");
    EXPECT_EQ(supply.GetModelId(), 16);
    EXPECT_EQ(supply.Open(1), 0);
    EXPECT_EQ(moddsp_test::codes(supply.GetRegles().GetInit()), "1100@F");
    EXPECT_EQ(moddsp_test::codes(supply.GetRegles().GetEnAttente()), "1101@FR");
    EXPECT_EQ(moddsp_test::copyOf(supply.GetRegles().GetQuantite().quantite), 2);
    LONG v = 0;
    EXPECT_TRUE(supply.GetRegles().Valeur(50, v));
    MODCOR_FreeAll(session);

    CModExtModel repeater(&chain, &supply);
    ASSERT_EQ(repeater.InitAcm(session, supply.GetCode(), 'R', "R\xE9p\xE9teur"), 1);
    EXPECT_STREQ(repeater.GetCode(), "FR");
    EXPECT_EQ(repeater.GetModelId(), 17);
    EXPECT_EQ(repeater.Open(1), 0);
    EXPECT_EQ(moddsp_test::codes(repeater.GetRegles().GetInit()), "1101@FR");
    EXPECT_EQ(moddsp_test::codes(repeater.GetRegles().GetEnAttente()), "");
    EXPECT_EQ(moddsp_test::copyOf(repeater.GetRegles().GetQuantite().quantiteMin), 1);
}
