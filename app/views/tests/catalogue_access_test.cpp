// The maker-catalogue access on recording doubles: the navigator consultation's calls and
// its session, the silent creation and modification of choices with the visibilities put
// back, the inheritance record byte for byte, and the product's size from article data.
#include "views_fixture.h"

#include "catalogue_doubles.h"
#include "views/catalogue_access.h"
#include "views/interface_file.h"

#include "network/catalogue_choices.h"
#include "network/catalogue_task.h"

namespace viewstest {
CatalogueScript& Script() {
    static CatalogueScript script;
    return script;
}
}  // namespace viewstest

namespace {

using viewstest::Script;
using Lines = std::vector<std::string>;

class CatalogueAccessTest : public viewstest::ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        Script() = viewstest::CatalogueScript();
        CSessionNavigation::Instance().Fermer();
        views::SetNavigateur(&navigator);
        views::SetCatalogue(&catalogue);
        network::SetCatalogueQueries(&task);
        CTacheCatalogue::SetNomTache("TEST");
        CCatElectronik::SetTacheNavigation("cnavi");
        CCatElectronik::Contexte().Empty();
        EnregistrerClassesInterface();
    }
    void TearDown() override {
        for (INT_PTR i = 0; i < results.GetSize(); ++i) delete results[i];
        LibererClassesInterface();
        CSessionNavigation::Instance().Fermer();
        CTacheCatalogue::SetNomTache(nullptr);
        CCatElectronik::SetTacheNavigation(nullptr);
        network::SetCatalogueQueries(nullptr);
        views::SetCatalogue(nullptr);
        views::SetNavigateur(nullptr);
        ViewsTest::TearDown();
    }
    // An interface file of one maker choice of model 4 named `name`.
    std::string resultFile(const char* name) {
        CChoixConstructeur choice;
        choice.AllouerTableaux(0, 0, 1, 0, 0, 0, 0);
        choice.m_nNb[CChoixConstructeur::Modeles] = 1;
        choice.m_pListes[CChoixConstructeur::Modeles][10] = 4;
        choice.SetNomFonctionnel(name);
        CObArray objects;
        objects.Add(&choice);
        const std::string file = path("resultat.bin");
        EXPECT_EQ(EcrireFichierInterface(file.c_str(), objects, 1), 1);
        return ViewsTest::read(file);
    }
    static Lines navigatorPart(const Lines& journal, size_t from) { return Lines(journal.begin() + from, journal.end()); }

    NavigatorCalls navigator = viewstest::RecordingNavigator();
    CatalogueCalls catalogue = viewstest::RecordingCatalogue();
    viewstest::RecordingTask task;
    CObArray results;
};

TEST_F(CatalogueAccessTest, TwoConsultationsRenewTheSessionAndTheLastIsClosedAtTheEnd) {
    Script().resFile = 0;
    {
        CCatElectronik access;
        EXPECT_EQ(access.Consulter(nullptr, results, 0), 0);
        EXPECT_EQ(access.Consulter(nullptr, results, 0), 0);
    }
    EXPECT_EQ(CSessionNavigation::Instance().GetSession(), 3);
    CSessionNavigation::Instance().Fermer();
    const Lines consultation = {"Close 1", "Open", "SetTask 2 \"cnavi\"", "SetUseFctLabel 2 1", "SetQtyVis 2 1371",
                                "SetUseValidation 2 1", "EraseCurrentConsultationList 2", "SetUseStandard 2 0",
                                "Configure 2 null null null", "GetContext 2 empty", "GetResFile 2"};
    Lines expected = {"Open", "SetTask 1 \"cnavi\""};
    expected.insert(expected.end(), consultation.begin(), consultation.end());
    expected.insert(expected.end(), {"Close 2", "Open", "SetTask 3 \"cnavi\"", "SetUseFctLabel 3 1", "SetQtyVis 3 1371",
                                     "SetUseValidation 3 1", "EraseCurrentConsultationList 3", "SetUseStandard 3 0",
                                     "SetContext 3 \"contexte suivant\" 0", "Configure 3 null null null", "GetContext 3 empty", "GetResFile 3",
                                     "SetStdAttr 3 null 0", "Close 3"});
    EXPECT_EQ(Script().journal, expected);
    EXPECT_EQ(std::string(CCatElectronik::Contexte()), "contexte suivant");
    EXPECT_FALSE(std::filesystem::exists(Script().lastResPath));
}

TEST_F(CatalogueAccessTest, StandardTablesAndQuantityVisibilityFollowTheFlags) {
    struct Case {
        DWORD flags;
        const char* quantity;
        const char* standard;
    } cases[] = {{0, "SetQtyVis 2 1371", "SetUseStandard 2 0"},
                 {kCatStandard | kCatNomFonction, "SetQtyVis 2 1370", "SetUseStandard 2 1"},
                 {kCatQuantiteFixe, "SetQtyVis 2 1374", "SetUseStandard 2 0"},
                 {kCatQuantiteFixe | kCatNomFonction, "SetQtyVis 2 1373", "SetUseStandard 2 0"}};
    BYTE records[2 * 68] = {};
    records[0] = 'A';
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        Script() = viewstest::CatalogueScript();
        Script().resFile = 0;
        CSessionNavigation::Instance().Fermer();
        CCatElectronik access;
        access.SetAttributsStandards(2, records, 7);
        access.Consulter(nullptr, results, c.flags);
        const Lines journal = Script().journal;
        EXPECT_NE(std::find(journal.begin(), journal.end(), c.quantity), journal.end());
        EXPECT_NE(std::find(journal.begin(), journal.end(), c.standard), journal.end());
        const bool handed = std::find(journal.begin(), journal.end(), "SetStdAttr 2 records 2") != journal.end();
        EXPECT_EQ(handed, (c.flags & kCatStandard) != 0);
        if (handed) {
            // The value forced into byte 26 of every record.
            ASSERT_EQ(Script().stdAttrSeen.size(), 136u);
            EXPECT_EQ(Script().stdAttrSeen[0], 'A');
            EXPECT_EQ(Script().stdAttrSeen[26], 7);
            EXPECT_EQ(Script().stdAttrSeen[68 + 26], 7);
        }
    }
}

TEST_F(CatalogueAccessTest, TheEndsOfAConsultation) {
    struct Case {
        LONG configure, resFile;
        int result;
        bool contextTaken, fileAsked;
    } cases[] = {
        {0, 0, 0, true, true},      // nothing chosen: an empty array
        {0, -2, -1, true, true},    // an empty result list is not written
        {0, -1, -1, true, true},    // a result file that cannot be written
        {1, 1, -1, true, false},    // the window closed without validation
        {-4, 1, -1, false, false},  // no such session: no context taken back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.configure * 100 + c.resFile);
        CSessionNavigation::Instance().Fermer();
        Script() = viewstest::CatalogueScript();
        Script().configure = c.configure;
        Script().resFile = c.resFile;
        CCatalogue* access = new CCatElectronik;
        CCatElectronik::Contexte() = "avant";
        EXPECT_EQ(access->Consulter(nullptr, results, 0), c.result);
        EXPECT_EQ(results.GetSize(), 0);
        EXPECT_EQ(Script().only("GetContext").size(), c.contextTaken ? 1u : 0u);
        EXPECT_EQ(std::string(CCatElectronik::Contexte()), c.contextTaken ? "contexte suivant" : "avant");
        EXPECT_EQ(Script().only("GetResFile").size(), c.fileAsked ? 1u : 0u);
        EXPECT_EQ(Script().only("SetContext"), Lines{"SetContext 2 \"avant\" 0"});
        if (c.fileAsked) {
            EXPECT_FALSE(std::filesystem::exists(Script().lastResPath));
        }
        delete access;
    }
}

TEST_F(CatalogueAccessTest, TheResultFileBecomesRefreshedChoicesWithUpperCaseNames) {
    Script().resultFile = resultFile("moteur");
    CCatElectronik access;
    const size_t before = Script().journal.size();
    ASSERT_EQ(access.Consulter(nullptr, results, kCatMiseAJourComplete), 1);
    auto* choice = dynamic_cast<CChoixConstructeur*>(results[0]);
    ASSERT_NE(choice, nullptr);
    CString name;
    choice->GetNomFonc(name);
    EXPECT_EQ(std::string(name), "MOTEUR");
    // Refreshed under the task with every symbol catalogue off but "VIG" and "UFI", module
    // visibility 1274 for the update, the visibility in force before set back.
    const Lines expected = {"OpenTask \"TEST\"", "SymbSetCatState \"\" \"\" 1601", "SymbSetCatState \"\" \"VIG\" 1600",
                            "SymbSetCatState \"\" \"UFI\" 1600", "InqModVis", "SetModVis 1274",
                            "SymbUpdateModRes 1320 cap 0,0,0,0,0,0,0 in 0,0,1,0,0,0,0", "RepeatModRes null cap 1,0,1,2,0,1,0",
                            "SetModVis 1275", "CloseTask \"TEST\""};
    const Lines journal = navigatorPart(Script().journal, before);
    const Lines tail(journal.end() - expected.size(), journal.end());
    EXPECT_EQ(tail, expected);
    EXPECT_EQ(choice->Nombre(CChoixConstructeur::Caracts), 2);
    EXPECT_FALSE(std::filesystem::exists(Script().lastResPath));
}

TEST_F(CatalogueAccessTest, AFailedOpeningHoldsNoSessionAndConsultsSessionZero) {
    Script().nextSession = -2;
    CCatElectronik access;
    EXPECT_EQ(CSessionNavigation::Instance().GetSession(), 0);
    access.Consulter(nullptr, results, 0);
    EXPECT_EQ(Script().only("Close "), Lines{});
    EXPECT_EQ(Script().only("Configure"), Lines{"Configure 0 null null null"});
}

TEST_F(CatalogueAccessTest, UpdatingAChoiceRestoresTheVisibilityEvenWithNothingToRefresh) {
    CCatElectronik access;
    CChoixConstructeur empty;   // model 0
    for (CChoixConstructeur* choice : {static_cast<CChoixConstructeur*>(nullptr), &empty}) {
        Script().journal.clear();
        Script().catStateCall = 0;
        Script().moduleVisibility = 1272;
        access.MettreAJourChoix(choice, TRUE);
        EXPECT_EQ(Script().only("SetModVis"), (Lines{"SetModVis 1273", "SetModVis 1272"}));
        EXPECT_EQ(Script().only("SymbUpdateModRes"), Lines{});
    }
    // A failed switch of the symbol catalogues changes and restores nothing.
    Script().journal.clear();
    Script().catStateCall = 0;
    Script().catState = {0, -5};
    EXPECT_EQ(access.PreparerMiseAJour(0), -1);
    EXPECT_EQ(Script().only("SetModVis"), Lines{});
}

TEST_F(CatalogueAccessTest, PreparingAConsultationSetsAndRestoresTheVisibilities) {
    struct Case {
        DWORD flags;
        const char* module;
        const char* query;
    } cases[] = {
        {0, "SetModVis 1271", "GetModResFromModId"},
        {kCatModuleDetaille, "SetModVis 1273", "GetModResFromModId"},
        {kCatModuleReduit, "SetModVis 1272", "GetModResFromModId"},
        {kCatModuleDetaille | kCatModuleReduit, "SetModVis 1273", "GetModResFromModId"},
        {kCatModuleDetaille | kCatModuleComplet, "SetModVis 1271", "GetModResFromModId"},
        {kCatStandard, "SetModVis 1271", "StdGetModResFromModId"},
    };
    CCatElectronik::SetModeInterface(1282);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        Script().journal.clear();
        Script().catStateCall = 0;
        Script().moduleVisibility = 1275;
        CChoixCatalogue* choice = nullptr;
        CCatElectronik access;
        Script().journal.clear();
        EXPECT_EQ(access.PreparerConsultation(nullptr, &choice, "ASI", 4, c.flags), 0);
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->GetNumeroModele(), 4);
        delete choice;
        const Lines journal = Script().journal;
        ASSERT_GE(journal.size(), 11u);
        const Lines head(journal.begin(), journal.begin() + 8);
        EXPECT_EQ(head, (Lines{"OpenTask \"TEST\"", "InqModVis", c.module, "SetQtyVis 1371",
                               "SymbSetCatState \"\" \"\" 1601", "SymbSetCatState \"\" \"VIG\" 1600",
                               "SymbSetCatState \"\" \"UFI\" 1600", "SetModeInterface 1282"}));
        EXPECT_EQ(journal[8].rfind(c.query, 0), 0u) << journal[8];
        EXPECT_EQ(journal[journal.size() - 2], "SetModVis 1275");
        EXPECT_EQ(journal.back(), "CloseTask \"TEST\"");
    }
    CCatElectronik::SetModeInterface(1280);
}
}  // namespace
