// The maker-catalogue access on the real catalogue access library over the sample
// catalogues (task TEST, catalogue ASI, the AS-i rules models 200 to 299), with a stand-in
// of the model logic that configures a model without a window.
#include <gtest/gtest.h>

#include "catx/catx_app.h"
#include "catx/catx_model_logic.h"
#include "catx/catx_settings_exports.h"
#include "network/catalogue_choices.h"
#include "network/catalogue_task.h"
#include "model_logic_stand_in.h"
#include "sample_installation.h"
#include "views/catalogue_access.h"

#include <memory>

namespace {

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

    static inline const CatxModelLogic logic = {networktest::ModelLogicStandIn::initMod, networktest::ModelLogicStandIn::getCurModRes,
                                                networktest::ModelLogicStandIn::endMod};
    networktest::SampleInstallation installation;
};

TEST_F(MakerAccessCatxTest, AModelOfTheSampleBecomesAMakerChoice) {
    networktest::ModelLogicStandIn::caracts = 3;
    CCatElectronik access;
    CChoixCatalogue* choice = nullptr;
    EXPECT_EQ(access.PreparerConsultation(nullptr, &choice, "ASI", 210, kCatModuleDetaille), 0);
    std::unique_ptr<CChoixCatalogue> owned(choice);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(networktest::ModelLogicStandIn::model, 210);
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
    networktest::ModelLogicStandIn::caracts = 5;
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
