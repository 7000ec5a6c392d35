// The catalogue-information file and layer: the authored file's sections read into the
// rule tables, the questions answered about elements, and the answers without any file.
#include "catalogue_info_fixture.h"

#include <memory>

namespace {

using namespace networktest;

TEST_F(CatalogueInfoTest, WithoutAFileEverythingIsEmpty) {
    CInfoCat::Init((folder / "absent.ini").string().c_str(), "");
    EXPECT_STREQ(CInfoCat::GetCatalogue("ASI"), "VKD");
    EXPECT_STREQ(CInfoCat::GetTache("ASI"), "");
    EXPECT_EQ(CInfoCat::GetIdCaract("RACCORD"), 0);
    EXPECT_EQ(CInfoCat::GetTables()->GetRaccord(10), nullptr);
    EXPECT_EQ(CInfoCat::GetGenre(110), kGenreSansListe);
    std::unique_ptr<CAsiData> master(element(kTypeMaitre, 100));
    EXPECT_TRUE(CInfoCat::EstCompatible(master.get(), "S-7.A.E"));
    std::unique_ptr<CAsiData> active(element(kTypeRepActif, 150));
    EXPECT_EQ(CInfoCat::GetNbVoiesActif(active.get()), 10000);
    EXPECT_EQ(CInfoCat::GetModeInterface(), 1282);
}

TEST_F(CatalogueInfoTest, ConnectionRecords) {
    init();
    CTableInfoCat* t = CInfoCat::GetTables();
    struct Case { WORD value; bool present; WORD connector, extension, connectorModel, extensionModel; int connectorConditions, extensionConditions; };
    const Case cases[] = {
        {10, true, 0, 2, 140, 160, 1, 1},    // M12: AVEC,OPT with the default models
        {11, true, 1, 1, 170, 160, 2, 1},    // M8: SANS in any case, a connector model with two conditions
        {12, false, 0, 0, 0, 0, 0, 0},       // an unknown model drops the whole entry
        {13, true, 2, 0, 140, 160, 1, 0},    // an empty third field keeps the default; "RALLONGE:" has no condition
        {99, false, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CInfoRaccord* r = t->GetRaccord(c.value);
        ASSERT_EQ(r != nullptr, c.present) << c.value;
        if (!r) continue;
        EXPECT_EQ(r->m_wModeConnecteur, c.connector) << c.value;
        EXPECT_EQ(r->m_wModeRallonge, c.extension) << c.value;
        EXPECT_EQ(r->m_wModeleConnecteur, c.connectorModel) << c.value;
        EXPECT_EQ(r->m_wModeleRallonge, c.extensionModel) << c.value;
        EXPECT_EQ(r->m_aCritConnecteur.GetSize(), c.connectorConditions) << c.value;
        EXPECT_EQ(r->m_aCritRallonge.GetSize(), c.extensionConditions) << c.value;
    }
    auto* m12 = static_cast<CritereRaccord*>(t->GetRaccord(10)->m_aCritConnecteur[0]);
    EXPECT_EQ(m12->wCaracteristique, 1);
    EXPECT_EQ(m12->wValeur, 10);
    auto* m8 = static_cast<CritereRaccord*>(t->GetRaccord(11)->m_aCritConnecteur[1]);
    EXPECT_EQ(m8->wCaracteristique, 2);
    EXPECT_EQ(m8->wValeur, 1);
    CInfoRaccord* def = t->GetRaccordDefaut(10);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->m_wModeConnecteur, 0);
    EXPECT_EQ(def->m_wModeleRallonge, 160);
    ASSERT_NE(t->GetRaccordDefaut(11), nullptr);
    EXPECT_EQ(t->GetRaccordDefaut(11)->m_wModeRallonge, 1);
    EXPECT_EQ(t->GetRaccordDefaut(13), nullptr) << "one field only";
}

TEST_F(CatalogueInfoTest, KindsSafetyCodesAndAnalogProfiles) {
    init();
    EXPECT_EQ(CInfoCat::GetGenre(230), kGenreDivers) << "the later key wins";
    EXPECT_EQ(CInfoCat::GetGenre(101), kGenreMaitre);
    EXPECT_EQ(CInfoCat::GetGenre(999), kGenreSansListe);
    std::unique_ptr<CAsiData> monitor(element(kTypeEsclave, 230)), product(element(kTypeEsclave, 111)), none(new CAsiData(kTypeEsclave));
    EXPECT_TRUE(monitor->EstMoniteurSecurite());
    EXPECT_TRUE(product->EstProduitSecurite());
    EXPECT_FALSE(product->EstMoniteurSecurite());
    EXPECT_FALSE(none->EstProduitSecurite());
    EXPECT_TRUE(CInfoCat::GetTables()->EstInhibe(190));

    struct Profile { const char* text; BOOL analog; };
    const Profile profiles[] = {{"S-7.3.E", TRUE}, {"S-7.30", TRUE}, {"S-7.3", FALSE}, {"S", FALSE}, {"S-7.A.E", FALSE}, {"", FALSE}};
    for (const Profile& p : profiles) EXPECT_EQ(CInfoCat::EstProfilAnalogique(p.text), p.analog) << p.text;

    struct Codes { const char* profile; BOOL result; WORD first, second, third; BOOL analog; };
    const Codes codes[] = {
        {"S-7.A.E", TRUE, 4, 4, 0, FALSE}, {"S-3.F", TRUE, 2, 0, 0, FALSE}, {"s-B.1", TRUE, 1, 2, 3, FALSE},
        {"S-B.1", FALSE, 0, 0, 0, FALSE},   // codes are looked up with case
        {"S-7.3.1", TRUE, 0, 0, 0, TRUE},
        {".7", FALSE, 9, 9, 9, 9},          // outputs untouched
    };
    for (const Codes& c : codes) {
        CAsiData slave(kTypeEsclave);
        slave.m_strProfil = c.profile;
        WORD a = 9, b = 9, d = 9;
        BOOL analog = 9;
        EXPECT_EQ(CInfoCat::GetCodeIO(&slave, a, b, d, analog), c.result) << c.profile;
        EXPECT_EQ(a, c.first) << c.profile;
        EXPECT_EQ(b, c.second) << c.profile;
        EXPECT_EQ(d, c.third) << c.profile;
        EXPECT_EQ(analog, c.analog) << c.profile;
    }
}

TEST_F(CatalogueInfoTest, MasterCompatibility) {
    init();
    struct Case { WORD version; const char* profile; BOOL compatible; };
    const Case cases[] = {
        {21, "S-7.A.E", FALSE}, {21, "S-7.A.7", FALSE}, {21, "S-7.A.EE", TRUE}, {21, "S-7.A", TRUE},
        {21, "S-B.A.E", FALSE},   // patterns are trimmed
        {30, "S-7.A.E", TRUE},    // an empty list gives no entry
        {40, "S-1.1", TRUE},      // V3 = 0 ends the numbering
    };
    for (const Case& c : cases) {
        std::unique_ptr<CAsiData> master(element(kTypeMaitre, 100, {{4, c.version, "V"}}));
        EXPECT_EQ(CInfoCat::EstCompatible(master.get(), c.profile), c.compatible) << c.version << " " << c.profile;
    }
    std::unique_ptr<CAsiData> without(element(kTypeMaitre, 100));
    EXPECT_TRUE(CInfoCat::EstCompatible(without.get(), "S-7.A.E"));
    EXPECT_TRUE(CInfoCat::EstCompatible(nullptr, "S-7.A.E"));
    EXPECT_TRUE(CTableCompat::Correspond("", ""));
}

TEST_F(CatalogueInfoTest, ChannelsOfActiveDistributors) {
    init();
    struct Case { WORD type; std::vector<Caract> caracts; LONG channels; };
    const std::vector<Case> cases = {
        {kTypeEsclave, {{20, 1, "8"}}, 0},
        {kTypeRepActif, {{21, 1, "8"}}, 8},
        {kTypeRepActif, {{20, 1, "-1"}, {21, 1, "6"}, {22, 1, "4"}, {23, 1, "4"}}, 8},   // -1 leaves the direct list
        {kTypeRepActif, {{22, 1, "4"}, {23, 1, "4"}}, 8},
        {kTypeRepActif, {{23, 1, "2"}}, 2},
        {kTypeRepActif, {}, 10000},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CAsiData> e(element(c.type, 150, c.caracts));
        EXPECT_EQ(CInfoCat::GetNbVoiesActif(e.get()), c.channels) << c.caracts.size();
    }
    CAsiData noChoice(kTypeRepActif);
    EXPECT_EQ(CInfoCat::GetNbVoiesActif(&noChoice), -1);
}

TEST_F(CatalogueInfoTest, DrawingsAndTheBlackCable) {
    init();
    std::unique_ptr<CAsiData> e(element(kTypeEsclave, 110, {{5, 1, "S-7"}, {3, 1, "1"}, {30, 7, "plan"}}));
    EXPECT_EQ(CInfoCat::GetCaractDessin(e.get()), (7u << 16) | 30u);
    EXPECT_FALSE(CInfoCat::TesterConnFilNoir(e.get())) << "one value \"1\": fed from the black cable";
    std::unique_ptr<CAsiData> two(element(kTypeEsclave, 110, {{3, 1, "1"}, {3, 2, "1"}}));
    EXPECT_TRUE(CInfoCat::TesterConnFilNoir(two.get()));
    EXPECT_EQ(CInfoCat::GetCaractDessin(two.get()), 0u);
    CString text;
    EXPECT_EQ(CInfoCat::GetNomValeurGraphique(0, text), LONG(0x80070057));
    EXPECT_EQ(CInfoCat::GetNomValeurGraphique(0x70001E, text), 1) << "no graphic values without a catalogue";
}

TEST_F(CatalogueInfoTest, ASecondInitDropsRulesTakenOut) {
    init();
    EXPECT_EQ(CInfoCat::GetGenre(120), 12u);
    write("TYPE", "ALIM", nullptr);
    write("PROFILS", "ANALO", "X-");
    init();
    EXPECT_EQ(CInfoCat::GetGenre(120), kGenreSansListe);
    EXPECT_FALSE(CInfoCat::EstProfilAnalogique("S-7.3.E"));
    EXPECT_TRUE(CInfoCat::EstProfilAnalogique("X-1"));
}

TEST_F(CatalogueInfoTest, ListsTooLongAreIgnoredWhole) {
    std::string list = "110";
    while (list.size() < 1100) list += ",999";
    write("TYPE", "ESCLAVE", list.c_str());
    write("SECURITE", "MONITEUR", list.c_str());
    init();
    EXPECT_EQ(CInfoCat::GetGenre(110), kGenreSansListe);
    EXPECT_EQ(CInfoCat::GetGenre(100), kGenreMaitre);
    std::unique_ptr<CAsiData> product(element(kTypeEsclave, 111));
    EXPECT_FALSE(product->EstProduitSecurite()) << "PRODUITS is not read when MONITEUR is ignored";
}

TEST_F(CatalogueInfoTest, TasksWithAndWithoutTheNavigator) {
    init();
    EXPECT_STREQ(CInfoCat::GetTacheAsi(), "ASITASK");
    EXPECT_STREQ(CInfoCat::GetTachePerso(), "PERSOTASK");
    EXPECT_FALSE(CInfoCat::IsNavigateurDisponible()) << "no navigator settings file";
    // The navigator's settings file present and its task opening: available, yet without
    // the user's option the file's tasks are used.
    char windows[MAX_PATH];
    ::GetWindowsDirectory(windows, MAX_PATH);
    std::string settings = std::string(windows) + "/CNAVITEST.ini";
    // Values are read into 63 characters: short absolute folders stand for the databases.
    std::ofstream(settings) << "[PATH]\nBASES=/usr/\n";
    init();
    EXPECT_TRUE(CInfoCat::IsNavigateurDisponible());
    EXPECT_STREQ(CInfoCat::GetTacheAsi(), "ASITASK");
    CString message;
    EXPECT_TRUE(CInfoCat::VerifierBases(message));
    std::ofstream(settings) << "[PATH]\nBASES=/absent-bases-of-the-test\\\n";
    EXPECT_FALSE(CInfoCat::VerifierBases(message));
    std::filesystem::remove(settings);
}

TEST_F(CatalogueInfoTest, TheInstallFlagAndTheWorkFolder) {
    init();
    EXPECT_FALSE(CInfoCat::IsConnectCNAVI());
    CInfoCat::SetConnectCNAVI(TRUE);
    EXPECT_TRUE(CInfoCat::IsConnectCNAVI());
    char windows[MAX_PATH];
    ::GetWindowsDirectory(windows, MAX_PATH);
    std::string catx = std::string(windows) + "/CATX.INI";
    struct Case { std::string taf; bool kept; };
    const Case cases[] = {{"", true}, {folder.string() + "/", true}, {folder.string() + "\\", true}, {folder.string() + "/absent/", false}, {folder.string(), false}};
    for (const Case& c : cases) {
        ::WritePrivateProfileString("COMMON", "TAF", c.taf.c_str(), catx.c_str());
        EXPECT_TRUE(CInfoCat::VerifierRepertoireTaf());
        char value[260];
        ::GetPrivateProfileString("COMMON", "TAF", "", value, sizeof value, catx.c_str());
        EXPECT_EQ(std::string(value) == c.taf, c.kept) << c.taf;
    }
    std::filesystem::remove(catx);
}

}  // namespace
