// The additional catalogue's access on recording doubles: the consultation's calls with
// the profile's visibility of article data, its ends, the update of a choice in place and
// the article data of a part number.
#include "views_fixture.h"

#include "catalogue_doubles.h"
#include "views/additional_catalogue.h"
#include "views/asi_app.h"

#include "network/catalogue_choices.h"
#include "network/catalogue_task.h"

namespace {

using viewstest::Script;
using Lines = std::vector<std::string>;

class AdditionalCatalogueTest : public viewstest::ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        Script() = viewstest::CatalogueScript();
        views::SetCatalogue(&catalogue);
        network::SetCatalogueQueries(&task);
        CTacheCatalogue::SetNomTache("ASI");
        CCatAdditionnel::SetCodes(nullptr, nullptr);
        CCatAdditionnel::SetFichierDonneesArticle(nullptr);
        // The program's settings file of this test alone.
        app = std::make_unique<CAsiApp>();
        profile = path("programme.ini");
        std::free(const_cast<char*>(app->m_pszProfileName));
        app->m_pszProfileName = ::strdup(profile.c_str());
        write(profile, "[Catalogue_article]\r\n5=0\r\n7=1\r\n");
    }
    void TearDown() override {
        for (INT_PTR i = 0; i < results.GetSize(); ++i) delete results[i];
        app.reset();
        CTacheCatalogue::SetNomTache(nullptr);
        network::SetCatalogueQueries(nullptr);
        views::SetCatalogue(nullptr);
        ViewsTest::TearDown();
    }

    CatalogueCalls catalogue = viewstest::RecordingCatalogue();
    viewstest::RecordingTask task;
    CObArray results;
    std::unique_ptr<CAsiApp> app;
    std::string profile;
};

TEST_F(AdditionalCatalogueTest, APickedPartNumberBecomesAChoiceAndTheTaskIsClosed) {
    Script().levels = 20;   // more than the room of 16 texts
    CCatAdditionnel access;
    EXPECT_EQ(access.Consulter(nullptr, results, 0), 1);
    EXPECT_EQ(Script().journal,
              (Lines{"OpenTask \"ASI\"", "AddOpenActivCat \"UT2\" 1561", "AddLoadTree 1500 null",
                     "ArtSetVisDataTyp \"UT2\" \"TF\" 5 0", "ArtSetVisDataTyp \"UT2\" \"TF\" 7 1",
                     "AddRefGetRes 1371 0 16", "AddSaveTree 1500 null", "AddCloseActivCat", "CtrlDesactivDbms",
                     "CtrlCloseTask", "CloseTask \"ASI\""}));
    ASSERT_EQ(results.GetSize(), 1);
    auto* choice = dynamic_cast<CChoixAdditionnel*>(results[0]);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->m_nNbHierarchies, 16);
    EXPECT_EQ(choice->m_szHierarchie[15][0], 'A' + 15);
    EXPECT_EQ(std::string(CCatAdditionnel::GetReference(*choice)), "REF-1");
    CString code;
    choice->GetCodeCatalogue(code);
    EXPECT_EQ(std::string(code), "UT2");
}

TEST_F(AdditionalCatalogueTest, ACatalogueThatDoesNotOpenIsTriedOnceMoreUnderTheProgramsTask) {
    CCatAdditionnel::SetCodes("ADD", "ART");
    CCatAdditionnel::SetFichierDonneesArticle("donnees.ini");
    Script().openActiv = {-501, -501};
    CCatAdditionnel access;
    EXPECT_EQ(access.Consulter(nullptr, results, 0), -1);
    EXPECT_EQ(results.GetSize(), 0);
    EXPECT_EQ(Script().journal,
              (Lines{"OpenTask \"ASI\"", "AddOpenActivCat \"ADD\" 1561", "AddCloseActivCat", "CtrlDesactivDbms",
                     "CtrlCloseTask", "CtrlOpenTask \"BUSPLAN\"", "CtrlActivDbms 1000", "AddOpenActivCat \"ADD\" 1561",
                     "AddCloseActivCat", "CtrlDesactivDbms", "CtrlCloseTask", "CloseTask \"ASI\""}));

    // Opened the second time: the data file is set before the choice.
    Script() = viewstest::CatalogueScript();
    Script().openActiv = {-501, 0};
    EXPECT_EQ(access.Consulter(nullptr, results, 0), 1);
    const Lines journal = Script().journal;
    EXPECT_EQ(Lines(journal.begin() + 7, journal.begin() + 10),
              (Lines{"AddOpenActivCat \"ADD\" 1561", "AddSetFileDataArticle \"donnees.ini\"", "AddLoadTree 1500 null"}));
    for (INT_PTR i = 0; i < results.GetSize(); ++i) delete results[i];

    // The user cancels: -1, nothing in the array.
    Script() = viewstest::CatalogueScript();
    Script().refGetRes = 1;
    EXPECT_EQ(access.Consulter(nullptr, results, 0), -1);
    EXPECT_EQ(results.GetSize(), 0);
}

TEST_F(AdditionalCatalogueTest, UpdatingAChoiceInPlace) {
    CCatAdditionnel access;
    CChoixConstructeur maker;
    EXPECT_EQ(access.PreparerModification(nullptr, &maker, 0), 0);
    EXPECT_EQ(Script().only("Add"), Lines{});

    CChoixAdditionnel choice;
    choice.m_nNbHierarchies = 3;
    Script().levels = 40;
    Script().refUpdateRes = 304;
    EXPECT_EQ(access.PreparerModification(nullptr, &choice, 0), 1);
    EXPECT_EQ(Script().only("Add"),
              (Lines{"AddOpenActivCat \"UT2\" 1560", "AddRefUpdateRes 1540 16 3", "AddCloseActivCat"}));
    EXPECT_EQ(choice.m_nNbHierarchies, 16);
}

TEST_F(AdditionalCatalogueTest, TheArticleDataOfAPartNumber) {
    CString value;
    // An empty item 155 takes the default.
    EXPECT_TRUE(CCatAdditionnel::MettreAJourDonneeArticle("SIE", "REF-1", value, "Moteur"));
    EXPECT_EQ(std::string(value), "Moteur");
    EXPECT_EQ(Script().only("Art"), (Lines{"ArtGetRefOneData \"UT2\" \"TF\" \"SIE\" \"REF-1\" 155",
                                           "ArtSetRefData \"UT2\" \"TF\" \"SIE\" \"REF-1\" 155 \"Moteur\""}));
    Script().journal.clear();
    Script().article155 = "Pompe";
    EXPECT_TRUE(CCatAdditionnel::MettreAJourDonneeArticle("SIE", "REF-1", value, "Moteur"));
    EXPECT_EQ(std::string(value), "Pompe");
    EXPECT_EQ(Script().only("ArtSet"), Lines{});

    CChoixAdditionnel choice;
    choice.SetTexte(2, 4, "SIE");
    choice.SetTexte(38, 18, "REF-2");
    WORD number = 9;
    Script().articleValue = -3;
    EXPECT_TRUE(CCatAdditionnel::GetDonneeNumerique(&choice, number));
    EXPECT_EQ(number, 0);
    Script().articleValue = 12;
    EXPECT_TRUE(CCatAdditionnel::GetDonneeNumerique(&choice, number));
    EXPECT_EQ(number, 12);
    EXPECT_FALSE(CCatAdditionnel::GetDonneeNumerique(nullptr, number));
    EXPECT_TRUE(CCatAdditionnel::GetDonneeArticle(&choice, 155, value));
    EXPECT_EQ(std::string(value), "Pompe");
    EXPECT_FALSE(CCatAdditionnel::GetDonneeArticle(&choice, 99, value));
    EXPECT_EQ(Script().only("ArtGetRefOneData").back(), "ArtGetRefOneData \"UT2\" \"TF\" \"SIE\" \"REF-2\" 99");
}

}  // namespace
