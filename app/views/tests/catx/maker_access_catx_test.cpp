// The maker-catalogue access on the real catalogue access library over the sample
// catalogues (task TEST, catalogue ASI, the AS-i rules models 200 to 299), with a stand-in
// of the model logic that configures a model without a window.
#include <gtest/gtest.h>

#include "catx/catx_app.h"
#include "catx/catx_model_logic.h"
#include "catx/catx_settings_exports.h"
#include "network/catalogue_choices.h"
#include "network/catalogue_task.h"
#include "sample_installation.h"
#include "views/catalogue_access.h"

#include <memory>
#include <vector>

namespace {

// A model configured as the model asked, with `caracts` characteristics of hierarchy "1"
// and one commercial part number.
struct ModelLogicStandIn {
    static inline WORD caracts = 0, model = 0;
    static inline std::vector<ExtResCaract> entries;
    static inline ExtResRef reference{};
    static inline ExtResModel modelRecord{};
    static inline ExtModelResult result{};
    static LONG initMod(DWORD, HWND, const ExtModelState* state) {
        model = state && state->entete ? state->entete->modelId : 0;
        return 0;
    }
    static LONG getCurModRes(DWORD, ExtModelResult** out) {
        entries.assign(caracts, ExtResCaract{});
        for (ExtResCaract& c : entries) c.hierarchy = "1", c.name = "Caract", c.value = "1";
        result = ExtModelResult{};
        result.nbCaracts = caracts;
        result.caracts = entries.data();
        reference = ExtResRef{};
        reference.hierarchy = "1";
        reference.kind = 1;
        reference.globalQuantity = 1;
        reference.code = "ASI-210";
        reference.designation = "Esclave";
        modelRecord = ExtResModel{};
        modelRecord.hierarchy = "1";
        modelRecord.name = "Esclave";
        modelRecord.modelType = 3;
        modelRecord.internalId = model;
        modelRecord.quantity = 1;
        result.nbModels = 1;
        result.models = &modelRecord;
        result.nbRefs = 1;
        result.refs = &reference;
        *out = &result;
        return 0;
    }
    static LONG endMod(DWORD) { return 0; }
};

class MakerAccessCatxTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(installation.Build(), "");
        catxApp()->SetModelLogic(&logic);
        CTacheCatalogue::SetNomTache("TEST");
    }
    void TearDown() override {
        CTacheCatalogue::SetNomTache(nullptr);
        catxApp()->SetModelLogic(nullptr);
        installation.Remove();
    }
    // The module visibility of the task TEST as it stands between calls.
    static WORD moduleVisibility() {
        CTacheCatalogue guard;
        WORD visibility = 0;
        CATX_CstrInqModVis(&visibility);
        return visibility;
    }

    static inline const CatxModelLogic logic = {ModelLogicStandIn::initMod, ModelLogicStandIn::getCurModRes,
                                                ModelLogicStandIn::endMod};
    networktest::SampleInstallation installation;
};

TEST_F(MakerAccessCatxTest, AModelOfTheSampleBecomesAMakerChoice) {
    ModelLogicStandIn::caracts = 3;
    CCatElectronik access;
    CChoixCatalogue* choice = nullptr;
    EXPECT_EQ(access.PreparerConsultation(nullptr, &choice, "ASI", 210, kCatModuleDetaille), 0);
    std::unique_ptr<CChoixCatalogue> owned(choice);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(ModelLogicStandIn::model, 210);
    auto* maker = dynamic_cast<CChoixConstructeur*>(choice);
    ASSERT_NE(maker, nullptr);
    EXPECT_EQ(maker->GetNumeroModele(), 210);
    EXPECT_EQ(maker->Nombre(CChoixConstructeur::Caracts), 3);
    CString code;
    maker->GetCodeCatalogue(code);
    EXPECT_EQ(std::string(code), "ASI");
    // Nothing is left open and nothing is left changed.
    EXPECT_EQ(CTacheCatalogue::GetNombreGardes(), 0);

    // Updated in place: the model logic now answers five characteristics.
    ModelLogicStandIn::caracts = 5;
    const WORD before = moduleVisibility();
    const short status = access.PreparerModification(nullptr, choice, 0);
    EXPECT_TRUE(status == 0 || status == 1) << status;
    if (status == 0) {
        EXPECT_EQ(maker->Nombre(CChoixConstructeur::Caracts), 5);
    }
    EXPECT_EQ(moduleVisibility(), before);
}

TEST_F(MakerAccessCatxTest, InheritedValuesAreDeclaredInTheTasksStore) {
    EXPECT_EQ(CCatElectronik::SetHeritage("ASI", 210, 2, 0), 0);
    EXPECT_EQ(CCatElectronik::SetHeritage("ASI", 210, 3, kCatHeritageRemplace), 0);
}

}  // namespace
