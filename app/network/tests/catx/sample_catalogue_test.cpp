// The catalogue-information layer and the model data services against the real catalogue
// access library, over the sample maker catalogue ASI and its AS-i rules level (models
// and characteristics 200 to 299), with the catalogue-information file written for it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catx/catx_app.h"
#include "catx/catx_exports.h"
#include "catx/catx_maker.h"
#include "catx/catx_model_logic.h"
#include "catx/catx_settings_exports.h"
#include "catx/catx_records.h"
#include "network/catalogue_info.h"
#include "network/catalogue_task.h"
#include "network/catx_catalogue_queries.h"
#include "network/network_host.h"
#include "model_logic_stand_in.h"
#include "sample_installation.h"

namespace {

// The sample catalogues and their catalogue-information file, for each test.
class SampleCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string error = installation.Build();
        ASSERT_EQ(error, "");
        infoCat = installation.infoCat;
    }
    void TearDown() override { installation.Remove(); }

    networktest::SampleInstallation installation;
    std::string infoCat;
};

// The program's binding registered itself when its library loaded: every query below
// goes through it.
TEST(CatalogueBinding, RegisteredWhenTheLibraryLoads) {
    EXPECT_EQ(&network::Catalogue(), &network::CatalogueCatx());
}

TEST_F(SampleCatalogueTest, TheRulesLevelIsConnectedUnderTheAsiTask) {
    EXPECT_EQ(CInfoCat::GetCatalogue("ASI"), "ASI");
    EXPECT_EQ(CInfoCat::GetTache("ASI"), "TEST");
    EXPECT_TRUE(CInfoCat::EstCatalogueAsiConnecte());
    EXPECT_EQ(CTacheCatalogue::GetNombreGardes(), 0);
}

TEST_F(SampleCatalogueTest, ConnectionValuesComeFromTheCatalogue) {
    BYTE* values = nullptr;
    WORD count = 0;
    ASSERT_EQ(CInfoCat::GetValeursRaccord(values, count), 0);
    ASSERT_EQ(count, 4);
    const char* texts[] = {"M12", "M8", "Percage", "Bornier"};
    for (WORD i = 0; i < count; ++i) {
        EXPECT_EQ(values[34 * i] | values[34 * i + 1] << 8, i + 1);
        EXPECT_STREQ(reinterpret_cast<const char*>(values + 34 * i + 2), texts[i]);
    }
    delete[] values;
    // The catalogue's value ids are the file's: M12 and M8 carry their connection rules.
    EXPECT_EQ(CInfoCat::GetIdValeur("M12"), 1);
    EXPECT_EQ(CInfoCat::GetModeConnecteur(CInfoCat::GetIdValeur("M8")), CInfoRaccord::SANS);
    EXPECT_EQ(CInfoCat::GetModeConnecteur(CInfoCat::GetIdValeur("M12")), CInfoRaccord::AVEC);
}

TEST_F(SampleCatalogueTest, UnknownCharacteristicHasNoValues) {
    CInfoCat::Exit();
    ::WritePrivateProfileString("CARACTS", "RACCORD", "299", infoCat.c_str());
    CInfoCat::Init(infoCat.c_str(), nullptr);
    BYTE* values = nullptr;
    WORD count = 0;
    EXPECT_EQ(CInfoCat::GetValeursRaccord(values, count), 1);
    EXPECT_EQ(values, nullptr);
    EXPECT_EQ(count, 0);
}

TEST_F(SampleCatalogueTest, OldPartNumbersAndExtensionLengthsAreCatalogueValues) {
    for (const char* key : {"ANCIENNE_REFERENCE", "LONG_CABLE"}) {
        const WORD caract = CInfoCat::GetIdCaract(key);
        CTacheCatalogue::SetNomTache("TEST");
        CTacheCatalogue guard;
        EXPECT_GT(network::Catalogue().ValeursCaract("ASI", caract, nullptr, 0), 0) << key;
    }
    // The first length of the extension cable is the NULL value of the file.
    CTacheCatalogue::SetNomTache("TEST");
    CTacheCatalogue guard;
    BYTE record[3 * 34] = {};
    ASSERT_EQ(network::Catalogue().ValeursCaract("ASI", CInfoCat::GetIdCaract("LONG_CABLE"), record, 3), 3);
    EXPECT_EQ(record[0] | record[1] << 8, CInfoCat::GetIdValeur("NULL"));
    EXPECT_STREQ(reinterpret_cast<const char*>(record + 2), "NULL");
}

TEST_F(SampleCatalogueTest, OldPartNumbersOfTheInterfaceAndItsModel) {
    const CInfoCat::ParametresVerification settings = CInfoCat::LireParametresVerification();
    EXPECT_EQ(settings.modeleInterface, 290);
    EXPECT_EQ(settings.modeleConnecteur, 270);
    CTacheCatalogue::SetNomTache(settings.tache);
    CTacheCatalogue guard;
    CArray<CInfoCat::ValeurAncienne, const CInfoCat::ValeurAncienne&> values;
    ASSERT_TRUE(CInfoCat::GetValeursAncienneReference(settings, values));
    ASSERT_EQ(values.GetSize(), 3);
    const char* old[] = {"Z2-OLD-4I", "Z2-OLD-8", "Z2-OLD-2O"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(values[i].id, i + 1);
        EXPECT_EQ(CInfoCat::ExtraireAncienneReference(values[i].texte), old[i]);
    }
    // The interface model and the products' models are described; a model the catalogue
    // does not hold is not.
    EXPECT_EQ(CInfoCat::VerifierModele(settings.catalogue, settings.modeleInterface), 0);
    EXPECT_EQ(CInfoCat::VerifierModele(settings.catalogue, 210), 0);
    EXPECT_NE(CInfoCat::VerifierModele(settings.catalogue, 299), 0);
}

TEST_F(SampleCatalogueTest, DrawingValueNamesTheCatalogueGraphic) {
    CString text;
    const DWORD packed = DWORD(2) << 16 | CInfoCat::GetIdCaract("PLAN");
    EXPECT_EQ(CInfoCat::GetNomValeurGraphique(packed, text), 0);
    EXPECT_EQ(CInfoCat::GetNomValeurGraphique(DWORD(9) << 16 | CInfoCat::GetIdCaract("PLAN"), text), 1);
    EXPECT_EQ(CTacheCatalogue::GetNombreGardes(), 0);
}

// The part-number look-up: a current part number gives its model; an old part number of
// the interface and an unknown text are not current references.
TEST_F(SampleCatalogueTest, PartNumbersAreLookedUpWithTheirModel) {
    const CInfoCat::ParametresVerification settings = CInfoCat::LireParametresVerification();
    CTacheCatalogue::SetNomTache(settings.tache);
    CTacheCatalogue guard;
    struct Case {
        const char* partNumber;
        short status;
        WORD model;
    } cases[] = {
        {"Z2-S4I", 0, 210},     {"Z2-S4O-M8", 0, 210}, {"Z2-TOR-AB", 0, 290}, {"Z2-CON-M12", 0, 270},
        {"Z2-OLD-4I", 305, 0},  {"ZZ-NOWHERE", 305, 0},
        // A text longer than a part number's field is cut, not run past.
        {"Z2-S4I-AB-AND-FAR-TOO-LONG", 305, 0},
    };
    for (const Case& c : cases) {
        WORD model = 0xFFFF;
        EXPECT_EQ(CInfoCat::ChercherReference(settings, c.partNumber, model), c.status) << c.partNumber;
        EXPECT_EQ(model, c.model) << c.partNumber;
        EXPECT_EQ(network::Catalogue().ModeleReference(settings.catalogue, c.partNumber), c.model) << c.partNumber;
    }
    // In a catalogue that is not connected nothing is found.
    WORD model = 0xFFFF;
    EXPECT_NE(network::Catalogue().ResultatReference("XYZ", "Z2-S4I", model), 0);
    EXPECT_EQ(model, 0);
}

// The inherited records of a model's combination: one per characteristic of the model in
// the table's order, the combination's values in place, ready for the next consultation.
TEST_F(SampleCatalogueTest, ACombinationGivesItsInheritedValues) {
    int count = -1;
    BYTE* records = CInfoCat::GetCombiModele(210, "Z2-S4O-M8", count);
    ASSERT_NE(records, nullptr);
    ASSERT_EQ(count, 6);
    const WORD caracts[] = {200, 204, 205, 206, 202, 209};
    const WORD values[] = {2, 2, 4, 2, 1, 2};
    for (int i = 0; i < count; ++i) {
        const BYTE* r = records + 72 * i;
        EXPECT_STREQ(reinterpret_cast<const char*>(r), "ASI") << i;
        EXPECT_EQ(r[4] | r[5] << 8, caracts[i]) << i;
        EXPECT_EQ(r[6] | r[7] << 8, values[i]) << i;
    }
    // The records are what the library takes back as inherited values.
    {
        CTacheCatalogue::SetNomTache("TEST");
        CTacheCatalogue guard;
        EXPECT_TRUE(network::Catalogue().DeclarerHeritages(records, count));
    }
    delete[] records;
    EXPECT_EQ(CTacheCatalogue::GetNombreGardes(), 0);

    // No combination with that text, a model the catalogue does not hold, the empty text.
    for (auto [model, reference] : {std::pair<WORD, const char*>{210, "Z2-A2I"}, {299, "Z2-S4I"}, {210, ""}}) {
        count = -1;
        EXPECT_EQ(CInfoCat::GetCombiModele(model, reference, count), nullptr) << model << " " << reference;
        EXPECT_EQ(count, 0) << model << " " << reference;
    }
}

// Every combination of the rules' models orders one of its part number: the model logic
// takes the combination's second word (its line value) as the quantity of the part number,
// so a combination numbered 2 ordered two slaves for one.
TEST_F(SampleCatalogueTest, EachCombinationOfTheRulesOrdersOneOfItsPartNumber) {
    CTacheCatalogue::SetNomTache("TEST");
    CTacheCatalogue guard;
    for (WORD model : {200, 201, 210, 211, 212, 220, 230, 240, 250, 260, 270, 280, 290, 291, 292, 293, 294}) {
        WORD caracts = 0, count = 0;
        CatxSelectionRecord selections[16] = {};
        CatxCombiRecord combis[16] = {};
        ASSERT_EQ(CATX_CstrInqModCombi("ASI", model, 0, 16, &caracts, selections, 16, &count, combis), 0) << model;
        EXPECT_GT(count, 0) << model;
        for (WORD i = 0; i < count && i < 16; ++i) EXPECT_EQ(combis[i].word, 1) << model << " " << combis[i].reference;
    }
}

// The stand-in for the model logic behind the library's model results.
using networktest::ModelLogicStandIn;

// The number of characteristic records of a model's result, as the connector step adds
// them up for the models before the connector: asked without user interaction, counted,
// not copied.
TEST_F(SampleCatalogueTest, ModelResultsCountTheirCharacteristics) {
    static const CatxModelLogic logic = {ModelLogicStandIn::initMod, ModelLogicStandIn::getCurModRes,
                                         ModelLogicStandIn::endMod};
    catxApp()->SetModelLogic(&logic);
    CTacheCatalogue::SetNomTache("TEST");
    {
        CTacheCatalogue guard;
        for (WORD n : {WORD(6), WORD(1), WORD(0)}) {
            ModelLogicStandIn::caracts = n;
            EXPECT_EQ(network::Catalogue().NombreCaractsModele(210), n);
            EXPECT_EQ(ModelLogicStandIn::model, 210);
        }
        const WORD shown = ModelLogicStandIn::visibility;
        ModelLogicStandIn::caracts = 3;
        // The visibility the session was started with is the one of the references only,
        // whatever the task had before.
        CATX_CstrSetModVis(1275);
        EXPECT_EQ(network::Catalogue().NombreCaractsModele(210), 3);
        EXPECT_EQ(ModelLogicStandIn::visibility, shown);
    }
    catxApp()->SetModelLogic(nullptr);
}

// The product hierarchy of the rules level, as the catalogue model tree walks it: every
// model the rules name stands in one family level; the inhibited interface is shown, the
// IP20 accessories stand under a hidden level; the tools of a new project and a product
// outside the AS-i rules have levels of their own.
TEST_F(SampleCatalogueTest, TheRulesModelsHaveAProductHierarchy) {
    CTacheCatalogue::SetNomTache("TEST");
    CTacheCatalogue guard;
    const char at = '@';
    struct Level {
        const char* path;
        std::vector<WORD> models;
    } levels[] = {
        {"R\xE9seau AS-i@Ma\xEEtres", {200, 201}},
        {"R\xE9seau AS-i@Esclaves", {210, 211, 212, 290}},
        {"R\xE9seau AS-i@Infrastructure", {220, 230, 240, 250, 260, 270, 291}},
        {"R\xE9seau AS-i@Accessoires", {280}},
        {"R\xE9seau AS-i@Outils", {292, 293}},
        {"R\xE9seau AS-i@Autres produits", {294}},
    };
    for (const Level& level : levels) {
        CatxLevelModelRecord records[8] = {};
        WORD kind = 0, count = 0;
        ASSERT_EQ(CATX_CstrInqHierCatMod("ASI", 1250, level.path, &at, 8, &kind, &count, records), 0) << level.path;
        std::vector<WORD> models;
        for (WORD i = 0; i < count; ++i) models.push_back(records[i].model);
        EXPECT_EQ(models, level.models) << level.path;
    }
    WORD visibility = 0;
    ASSERT_EQ(CATX_CstrInqHierVis("ASI", "R\xE9seau AS-i@Esclaves@Interface tout ou rien", 1250, at, &visibility), 0);
    EXPECT_EQ(visibility, 1240);
    ASSERT_EQ(CATX_CstrInqHierVis("ASI", "R\xE9seau AS-i@Accessoires@Accessoires IP20", 1250, at, &visibility), 0);
    EXPECT_EQ(visibility, 1242);
}

// The same hierarchy through the program's binding, as the catalogue model tree asks it:
// folders with model 0, models with their numbers, and each model's visibility.
TEST_F(SampleCatalogueTest, TheBindingAnswersTheHierarchyAndItsVisibility) {
    CTacheCatalogue::SetNomTache("TEST");
    CTacheCatalogue guard;
    CatalogueQueries& queries = network::Catalogue();
    struct Level {
        const char* path;
        std::vector<std::pair<std::string, WORD>> children;  // models only: names vary
        size_t count;
    } levels[] = {
        {"R\xE9seau AS-i",
         {{"Ma\xEEtres", 0}, {"Esclaves", 0}, {"Infrastructure", 0}, {"Accessoires", 0}, {"Outils", 0},
          {"Autres produits", 0}},
         6},
        {"R\xE9seau AS-i@Ma\xEEtres", {}, 2},
        {"R\xE9seau AS-i@Esclaves", {}, 4},
    };
    for (const Level& level : levels) {
        CArray<NoeudHierarchie, const NoeudHierarchie&> records;
        ASSERT_TRUE(queries.HierarchieCatalogue("ASI", 1250, level.path, records)) << level.path;
        ASSERT_EQ(size_t(records.GetSize()), level.count) << level.path;
        for (size_t i = 0; i < level.children.size(); ++i) {
            EXPECT_EQ(std::string(records[int(i)].nom), level.children[i].first) << level.path;
            EXPECT_EQ(records[int(i)].modele, level.children[i].second) << level.path;
        }
    }
    CArray<NoeudHierarchie, const NoeudHierarchie&> models;
    ASSERT_TRUE(queries.HierarchieCatalogue("ASI", 1250, "R\xE9seau AS-i@Esclaves", models));
    std::vector<WORD> numbers;
    for (int i = 0; i < models.GetSize(); ++i) numbers.push_back(models[i].modele);
    EXPECT_EQ(numbers, (std::vector<WORD>{210, 211, 212, 290}));
    NoeudHierarchie node;
    EXPECT_EQ(queries.VisibiliteHierarchie("ASI", "R\xE9seau AS-i@Esclaves@Interface tout ou rien", 1250, node), 1240);
    EXPECT_EQ(queries.VisibiliteHierarchie("ASI", "R\xE9seau AS-i@Accessoires@Accessoires IP20", 1250, node), 1242);
    // An unknown path answers nothing.
    CArray<NoeudHierarchie, const NoeudHierarchie&> none;
    EXPECT_FALSE(queries.HierarchieCatalogue("ASI", 1250, "R\xE9seau AS-i@Inconnu", none));
    EXPECT_EQ(none.GetSize(), 0);
    EXPECT_EQ(queries.VisibiliteHierarchie("ASI", "R\xE9seau AS-i@Inconnu@X", 1250, node), 0);
}

}  // namespace
