// The choice guide with the real model logic and model UIs on the sample catalogue: the
// characteristics a model dialog asks.
#include "sample_session.h"

using namespace modlnk_test;

namespace {

class GuidedModel : public SampleSession {
protected:
    void SetUp() override
    {
        SampleSession::SetUp();
        modlnk::ihm() = modlnk::loadedIhm();
    }
    Requete* modelRequest(WORD model)
    {
        Requete* r = request(1);
        QREQ_SetModelInfo(r, "ASI", "", model, 1);
        WORD counts[8] = {0, 0, 1, 0, 0, 0, 0, 0};
        CatxModelBlock block{};
        CatxModelEntry entry{};
        entry.internalId = model;
        CatxModelEntry* models = &entry;
        CatxHierEntry* none = nullptr;
        CatxVarCalcEntry* noVars = nullptr;
        CatxCaractEntry* noCaracts = nullptr;
        CatxAccEntry* noAccs = nullptr;
        CatxRefEntry* noRefs = nullptr;
        CatxSeventhEntry* noSeventh = nullptr;
        EXPECT_TRUE(QREQ_SetStructCATX(r, counts, &block, &none, &noVars, &models, &noCaracts, &noAccs, &noRefs,
                                       &noSeventh));
        return r;
    }
};

} // namespace

// A characteristic shows in a model dialog only where a rule of the model places it: the
// sample's configurable models list the characteristics their dialogs ask, in order.
TEST_F(GuidedModel, ListsTheCharacteristicsTheModelDialogAsks)
{
    const struct {
        WORD model;
        const char* caracts;
    } cases[] = {
        {15, "Type d'adresse;Entr\xE9" "es;"},
        {210, "Raccordement;Connexion fil noir;"},
        {294, "Couleur du bouton;"},
        {320, "Portee nominale;Sortie;"},
        {321, "Calibre (bar);Raccordement;"},
        {322, "Sortie;Tension (V);"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(QGDC_InitModelHwnd(session, modelRequest(c.model), 1, nullptr), 1) << c.model;
        WORD count = 0;
        GdcCaractRecord* caracts = nullptr;
        EXPECT_EQ(QGDC_GetAllCaract(session, &count, &caracts), 1) << c.model;
        std::string names;
        for (WORD i = 0; i < count; ++i) names += std::string(caracts[i].text) + ";";
        EXPECT_EQ(names, c.caracts) << c.model;
        EXPECT_EQ(QGDC_EndModel(session, 1), 1) << c.model;
        endModel();
    }
}
