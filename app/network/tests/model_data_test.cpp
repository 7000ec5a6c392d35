// Model data creation and connector choice against a fake host: the models consulted, the
// values inherited, the elements made and named, the rules of connection types.
#include "catalogue_info_fixture.h"

#include <memory>

#include "network/app_profile.h"

namespace {

using namespace networktest;

// Answers consultations with prepared choices and records what was asked.
class FakeHost : public NetworkHost {
public:
    short PreparerConsultation(HWND, CChoixCatalogue*& choice, LPCTSTR, WORD model, WORD flags) override {
        consulted.push_back({model, flags});
        choice = nullptr;
        if (answers.empty()) return -324;
        choice = answers.front();
        answers.erase(answers.begin());
        return choice ? 0 : -324;
    }
    short PreparerModification(HWND, CChoixCatalogue&, WORD flags) override {
        modified.push_back(flags);
        return modification;
    }
    void SetHeritage(LPCTSTR, WORD caract, WORD value, int) override { inherited.push_back({caract, value}); }
    void DeposerProduit(LPCTSTR reference, CBasicData* object) override {
        filed.push_back(reference);
        delete object;
    }
    LONG GetDefaut() override { return defaultValue; }

    std::vector<std::pair<WORD, WORD>> consulted, inherited;
    std::vector<WORD> modified;
    std::vector<CChoixCatalogue*> answers;
    std::vector<std::string> filed;
    short modification = 0;
    LONG defaultValue = 1;
};

class FakeInheritance : public FakeCatalogue {
public:
    BOOL DeclarerHeritages(const BYTE* records, int count) override {
        for (int i = 0; i < count; ++i)
            declared.push_back({network::champ16(records + i * 72, 4), network::champ16(records + i * 72, 6)});
        return TRUE;
    }
    LONG ValeursCaract(LPCTSTR, WORD, BYTE* records, LONG room) override {
        if (room == 0) return announced;
        for (LONG i = 0; i < room && i < 3; ++i) network::poser16(records + i * 34, 0, WORD(10 + i));
        return std::min<LONG>(room, 3);
    }
    std::vector<std::pair<WORD, WORD>> declared;
    LONG announced = 3;
};

class ModelData : public CatalogueInfoTest {
protected:
    void SetUp() override {
        CatalogueInfoTest::SetUp();
        network::SetCatalogueQueries(&inheritance);
        network::SetHost(&host);
        init();
    }
    void TearDown() override {
        for (CChoixCatalogue* c : host.answers) delete c;
        CatalogueInfoTest::TearDown();
    }
    FakeHost host;
    FakeInheritance inheritance;
};

TEST_F(ModelData, RulesOfConnectionTypes) {
    EXPECT_EQ(CInfoCat::GetModeConnecteur(0), 2);
    EXPECT_EQ(CInfoCat::GetModeConnecteur(10), 0);
    EXPECT_EQ(CInfoCat::GetModeConnecteur(11), 1);
    EXPECT_EQ(CInfoCat::GetModeConnecteur(99), 2);
    std::unique_ptr<CAsiData> nullLength(element(kTypeEsclave, 110, {{2, 1, "NULL"}}));
    std::unique_ptr<CAsiData> ownCable(element(kTypeEsclave, 110, {{2, 5, "2 m"}}));
    EXPECT_EQ(CInfoCat::GetModeRallonge(10, nullptr), 1);
    EXPECT_EQ(CInfoCat::GetModeRallonge(99, nullLength.get()), 2);
    EXPECT_EQ(CInfoCat::GetModeRallonge(10, nullLength.get()), 2) << "M12's extension rule is OPT";
    EXPECT_EQ(CInfoCat::GetModeRallonge(13, nullLength.get()), 0) << "AVEC and a NULL length";
    EXPECT_EQ(CInfoCat::GetModeRallonge(13, ownCable.get()), 2) << "the product brings its own cable";
}

TEST_F(ModelData, ANewModelWithQuantityThree) {
    auto* choice = makerChoice({{110, 3, "A", "Esclave"}}, {}, {{"3RK1", "Module", 3}});
    host.answers = {choice};
    inheritance.divided = 3;
    CObArray objects;
    EXPECT_EQ(CInfoCat::CreerDonneesModele("ASI;Esclaves", 110, objects, nullptr, 0), 0);
    ASSERT_EQ(objects.GetSize(), 3);
    const char* names[] = {"Esclave 1", "Esclave 2", "Esclave 3"};
    for (int i = 0; i < 3; ++i) {
        auto* e = static_cast<CAsiData*>(objects[i]);
        EXPECT_STREQ(e->m_strLibelle, names[i]);
        EXPECT_EQ(e->m_nType, kGenreEsclave);
        EXPECT_STREQ(e->m_strFamille, "ASI;Esclaves");
        auto* maker = static_cast<CChoixConstructeur*>(e->m_pChoix);
        EXPECT_EQ(network::champ32(maker->Enregistrement(CChoixConstructeur::ModelesPieces, 0), 10), 1u)
            << "divided to one product";
        delete e;
    }
    ASSERT_EQ(host.consulted.size(), 1u);
    EXPECT_EQ(host.consulted[0], (std::pair<WORD, WORD>{110, 0x1000}));
    host.defaultValue = 0;
    EXPECT_EQ(CInfoCat::CreerDonneesModele("", 180, objects, nullptr, 0), 1) << "cancelled";
    EXPECT_EQ(host.consulted[1], (std::pair<WORD, WORD>{180, 0x1002 | 0x40}));
    EXPECT_EQ(CInfoCat::CreerDonneesModele("", 0, objects, nullptr, 0), 1);
    EXPECT_EQ(host.consulted.size(), 2u);
}

TEST_F(ModelData, ConnectorsOfAConnectionType) {
    CAsiData* connector = nullptr;
    EXPECT_EQ(CInfoCat::ChoisirConnecteur(10, nullptr, nullptr), LONG(0x80070057));
    EXPECT_EQ(CInfoCat::ChoisirConnecteur(10, &connector, nullptr), 0) << "nothing chosen is no error";
    EXPECT_EQ(connector, nullptr);
    EXPECT_EQ(host.consulted.back(), (std::pair<WORD, WORD>{140, 0x40}));
    EXPECT_EQ(inheritance.declared.back(), (std::pair<WORD, WORD>{1, 10}));
    // Without a record: the passive distributor with RACCORD inherited.
    auto* chosen = makerChoice({{140, 1}}, {}, {{"T-M12", "T\xE9 M12", 1}});
    host.answers = {chosen};
    EXPECT_EQ(CInfoCat::ChoisirConnecteur(99, &connector, nullptr), 0);
    ASSERT_NE(connector, nullptr);
    EXPECT_EQ(connector->m_nType, kTypeConnecteur);
    EXPECT_STREQ(connector->m_strLibelle, "T\xE9 M12");
    EXPECT_EQ(host.inherited.back(), (std::pair<WORD, WORD>{1, 99}));
    std::unique_ptr<CAsiData> owned(connector);
    // Changing an existing connector modifies a copy of its choice.
    host.modification = 5;
    EXPECT_EQ(CInfoCat::ChoisirConnecteur(10, &connector, owned.get()), 1);
    EXPECT_EQ(host.modified.back(), 0);
    CAsiData* cable = nullptr;
    EXPECT_EQ(CInfoCat::ChoisirRallonge(10, &cable, nullptr), 1) << "every refusal of a cable is an error";
    EXPECT_EQ(host.consulted.back(), (std::pair<WORD, WORD>{160, 0}));
}

TEST_F(ModelData, DefaultConnections) {
    CAsiData *connector = reinterpret_cast<CAsiData*>(1), *cable = reinterpret_cast<CAsiData*>(1);
    EXPECT_EQ(CInfoCat::CreerRaccordDefaut(11, &connector, &cable), 1);
    EXPECT_EQ(connector, nullptr);
    EXPECT_EQ(cable, nullptr);
    EXPECT_TRUE(host.consulted.empty()) << "SANS, SANS: nothing consulted";
    host.answers = {makerChoice({{140, 1}}, {}, {{"T", "T\xE9", 1}}), makerChoice({{160, 1}}, {}, {{"R", "Rallonge", 1}})};
    EXPECT_EQ(CInfoCat::CreerRaccordDefaut(10, &connector, &cable), 1);
    std::unique_ptr<CAsiData> c(connector), r(cable);
    ASSERT_TRUE(c && r);
    EXPECT_EQ(c->m_nType, kTypeConnecteur);
    EXPECT_EQ(r->m_nType, kTypeRallonge);
    EXPECT_EQ(host.consulted, (std::vector<std::pair<WORD, WORD>>{{140, 1}, {160, 1}}));
}

TEST_F(ModelData, CheckingAConnector) {
    CAsiData nonAsi(kTypeNonAsi), passive(kTypeConnecteur), active(kTypeRepActif);
    EXPECT_EQ(CInfoCat::VerifierConnecteur(&nonAsi, &passive), 1);
    EXPECT_EQ(CInfoCat::VerifierConnecteur(&nonAsi, &active), 0);
    EXPECT_EQ(CInfoCat::VerifierConnecteur(nullptr, &active), LONG(0x80070057));
    std::unique_ptr<CAsiData> slave(element(kTypeEsclave, 110, {{1, 10, "M12"}}));
    std::unique_ptr<CAsiData> other(element(kTypeConnecteur, 999));
    EXPECT_EQ(CInfoCat::VerifierConnecteur(slave.get(), other.get()), 1) << "another model than the record's";
    std::unique_ptr<CAsiData> tap(element(kTypeConnecteur, 140));
    EXPECT_EQ(CInfoCat::VerifierConnecteur(slave.get(), tap.get()), 0);
}

TEST_F(ModelData, ConnectionValuesAreFilledWithinTheirRoom) {
    BYTE* values = nullptr;
    WORD count = 0;
    EXPECT_EQ(CInfoCat::GetValeursRaccord(values, count), 0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(network::champ16(values + 34 * 2, 0), 12);
    delete[] values;
    inheritance.announced = 2;   // a catalogue that has more values the second time
    EXPECT_EQ(CInfoCat::GetValeursRaccord(values, count), 0);
    EXPECT_EQ(count, 2);
    delete[] values;
}

}  // namespace
