// The maker-catalogue access on recording doubles: the navigator consultation's calls and
// its session, the silent creation and modification of choices with the visibilities put
// back, the inheritance record byte for byte, and the product's size from article data.
#include "views_fixture.h"

#include "catalogue_doubles.h"
#include "views/additional_catalogue.h"
#include "views/asi_app.h"
#include "views/catalogue_access.h"
#include "views/interface_file.h"

#include "framework/upward_services.h"

#include "network/catalogue_choices.h"
#include "network/catalogue_task.h"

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

// The program's end closes the session it holds, while the navigator is still loaded.
TEST_F(CatalogueAccessTest, TheProgramsEndClosesTheHeldSession) {
    Script().resFile = 0;
    {
        CCatElectronik access;
        EXPECT_EQ(access.Consulter(nullptr, results, 0), 0);
    }
    const LONG held = CSessionNavigation::Instance().GetSession();
    ASSERT_GT(held, 0);
    CAsiApp app;
    app.ExitInstance();
    EXPECT_EQ(CSessionNavigation::Instance().GetSession(), 0);
    ASSERT_FALSE(Script().journal.empty());
    EXPECT_EQ(Script().journal.back(), "Close " + std::to_string(held));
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

// A result file cut short (inside the first entry's record, inside the second's data, its
// last byte gone) keeps the whole choices read before the cut and tells the user; a whole
// file tells nothing.
TEST_F(CatalogueAccessTest, AResultFileCutShortKeepsTheWholeChoicesAndTellsTheUser) {
    const std::string one = resultFile("moteur");
    CChoixConstructeur first, second;
    for (CChoixConstructeur* choice : {&first, &second}) {
        choice->AllouerTableaux(0, 0, 1, 0, 0, 0, 0);
        choice->m_nNb[CChoixConstructeur::Modeles] = 1;
        choice->m_pListes[CChoixConstructeur::Modeles][10] = 4;
        choice->SetNomFonctionnel("vanne");
    }
    CObArray objects;
    objects.Add(&first);
    objects.Add(&second);
    const std::string file = path("deux.bin");
    ASSERT_EQ(EcrireFichierInterface(file.c_str(), objects, 1), 2);
    const std::string two = read(file);
    ASSERT_GT(two.size(), one.size() + 20);
    struct Case {
        const char* what;
        std::string bytes;
        int kept;
        size_t boxes;
    } cases[] = {
        {"whole", two, 2, 0},
        {"in the first record", two.substr(0, 12), 0, 1},
        {"in the second's data", two.substr(0, two.size() - 20), 1, 1},
        {"last byte gone", two.substr(0, two.size() - 1), 1, 1},
        {"header alone", two.substr(0, 6), 0, 1},
    };
    for (const Case& c : cases) {
        frameworktest::boxes().clear();
        Script().resultFile = c.bytes;
        CCatElectronik access;
        EXPECT_EQ(access.Consulter(nullptr, results, 0), c.kept) << c.what;
        ASSERT_EQ(frameworktest::boxes().size(), c.boxes) << c.what;
        if (c.boxes) {
            EXPECT_NE(frameworktest::boxes()[0].text.find(std::to_string(c.kept)), std::string::npos) << c.what;
        }
        for (INT_PTR i = 0; i < results.GetSize(); ++i) delete results[i];
        results.RemoveAll();
    }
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

namespace {

TEST_F(CatalogueAccessTest, MakingAMakerChoiceFromAModel) {
    struct Case {
        short query, repeat;
        bool made;
        short status;
    } cases[] = {{-302, 0, false, -302}, {304, 0, false, 304}, {0, 0, true, 0},
                 {300, 0, true, 0},      {0, 300, false, 300}, {300, -5, false, -5}};
    CCatElectronik access;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query * 1000 + c.repeat);
        Script().journal.clear();
        Script().getModRes = c.query;
        Script().repeat = c.repeat;
        short status = 99;
        std::unique_ptr<CChoixConstructeur> choice(access.CreerChoixConstructeur(nullptr, status, "ASI", 4, 0));
        EXPECT_EQ(choice != nullptr, c.made);
        EXPECT_EQ(status, c.status);
        // The work arrays' capacities, then the choice's arrays sized by the counts.
        EXPECT_EQ(Script().only("GetModResFromModId"),
                  Lines{"GetModResFromModId \"ASI\" 4 null cap 50,50,50,300,300,300,50"});
        const bool repeated = c.query >= 0 && c.query != 304;
        EXPECT_EQ(Script().only("RepeatModRes"),
                  repeated ? Lines{"RepeatModRes null cap 1,0,1,2,0,1,0"} : Lines{});
        if (choice) {
            EXPECT_EQ(choice->GetNumeroModele(), 4);
            CString code;
            choice->GetCodeCatalogue(code);
            EXPECT_EQ(std::string(code), "ASI");
            EXPECT_EQ(choice->Nombre(CChoixConstructeur::Caracts), 2);
        }
    }
}

TEST_F(CatalogueAccessTest, PreparingWithoutAnOutPointerDestroysTheChoiceAndAnswersItsStatus) {
    CCatElectronik access;
    Script().getModRes = 300;
    EXPECT_EQ(access.PreparerConsultation(nullptr, nullptr, "ASI", 4, 0), 0);
    Script().getModRes = -310;
    CChoixCatalogue* choice = reinterpret_cast<CChoixCatalogue*>(1);
    EXPECT_EQ(access.PreparerConsultation(nullptr, &choice, "ASI", 4, 0), -310);
    EXPECT_EQ(choice, nullptr);
}

TEST_F(CatalogueAccessTest, MakingAStandardChoiceHandsTheObjectsAttributesWithFlag8) {
    CCatElectronik access;
    BYTE records[3 * 68] = {};
    access.SetAttributsStandards(3, records, 65535);
    Script().counts[7] = 2;
    for (DWORD flags : {DWORD(0), DWORD(kCatAttributsObjet)}) {
        SCOPED_TRACE(flags);
        Script().journal.clear();
        short status = 99;
        std::unique_ptr<CChoixConstructeur> choice(access.CreerChoixStandard(nullptr, status, "NRM", 7, flags));
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(Script().only("StdGetModResFromModId"),
                  Lines{std::string("StdGetModResFromModId \"NRM\" 7 cap 0,0,0,0,0,0,0,0 in 0,0,0,0,0,0,0,") +
                        (flags ? "3 nolists attrs" : "0 nolists noattrs")});
        EXPECT_EQ(Script().only("StdRepeatModRes"), Lines{"StdRepeatModRes null cap 1,0,1,2,0,1,0,2"});
        auto* standard = dynamic_cast<CChoixConstStandard*>(choice.get());
        ASSERT_NE(standard, nullptr);
        EXPECT_EQ(standard->NombreAttributs(), 2);
        EXPECT_EQ(standard->Nombre(CChoixConstructeur::Caracts), 2);
    }
    // A repeat answering 300 or more keeps the choice; below 300 it is dropped.
    short status = 0;
    Script().repeat = 300;
    std::unique_ptr<CChoixConstructeur> kept(access.CreerChoixStandard(nullptr, status, "NRM", 7, 0));
    EXPECT_NE(kept, nullptr);
    Script().repeat = 1;
    EXPECT_EQ(access.CreerChoixStandard(nullptr, status, "NRM", 7, 0), nullptr);
}

// The inheritance record: hierarchy text (10), catalogue code (4), characteristic id and
// value index (16-bit each), two texts of 32, all else zero.
std::string heritRecord(const char* code, WORD caract, WORD value) {
    std::string record(82, '\0');
    std::memcpy(&record[10], code, std::strlen(code));
    record[14] = char(caract & 0xff);
    record[15] = char(caract >> 8);
    record[16] = char(value & 0xff);
    record[17] = char(value >> 8);
    return record;
}

TEST_F(CatalogueAccessTest, DeclaringAnInheritedValueDeletesTheEarlierOneFirst) {
    for (DWORD flags : {DWORD(0), DWORD(kCatHeritageRemplace)}) {
        Script().journal.clear();
        Script().heritRecords.clear();
        EXPECT_EQ(CCatElectronik::SetHeritage("ASIX", 0x0102, 0x0304, flags), 0);
        EXPECT_EQ(Script().journal,
                  (Lines{"OpenTask \"TEST\"", "DelHerit 1382 1 0 record",
                         flags ? "SetHerit 1381 1 0 record" : "SetHerit 1380 1 0 record", "CloseTask \"TEST\""}));
        ASSERT_EQ(Script().heritRecords.size(), 2u);
        // The code keeps three characters and its terminating zero.
        EXPECT_EQ(Script().heritRecords[0], heritRecord("ASI", 0x0102, 0));
        EXPECT_EQ(Script().heritRecords[1], heritRecord("ASI", 0x0102, 0x0304));
    }
}

// A maker choice of model 4 in catalogue "ASI" with the given characteristic ids (value
// index = id + 100).
void fillChoice(CChoixConstructeur& choice, std::initializer_list<WORD> caracts) {
    choice.AllouerTableaux(0, 0, 1, short(caracts.size()), 0, 0, 0);
    choice.m_nNb[CChoixConstructeur::Modeles] = 1;
    choice.m_nNb[CChoixConstructeur::Caracts] = short(caracts.size());
    choice.m_pListes[CChoixConstructeur::Modeles][10] = 4;
    std::memcpy(choice.m_infoModele + 8, "ASI", 4);
    int i = 0;
    for (WORD id : caracts) {
        BYTE* record = choice.Enregistrement(CChoixConstructeur::Caracts, i++);
        record[10] = BYTE(id);
        record[16] = BYTE(id + 100);
    }
}

TEST_F(CatalogueAccessTest, AModificationDeclaresTheInheritedValuesAndPutsBackBothVisibilities) {
    CCatElectronik access;
    access.m_dwHerites.Add(12);
    access.m_dwHerites.Add(30);
    CChoixConstructeur choice;
    fillChoice(choice, {11, 12, 30});
    Script().update = 304;
    Script().journal.clear();
    EXPECT_EQ(access.PreparerModification(nullptr, &choice, kCatRedeclarerHerites | kCatModuleComplet), 1);
    EXPECT_EQ(Script().journal,
              (Lines{"OpenTask \"TEST\"", "InqQtyVis", "SetQtyVis 1374", "InqModVis", "SetModVis 1274",
                     "DelHerit 1383 1 1 null", "DelHerit 1382 1 0 record", "SetHerit 1380 1 0 record",
                     "DelHerit 1382 1 0 record", "SetHerit 1380 1 0 record", "SymbSetCatState \"\" \"\" 1601",
                     "SymbSetCatState \"\" \"VIG\" 1600", "SymbSetCatState \"\" \"UFI\" 1600",
                     "SetModeInterface 1280", "UpdateModRes null 1320 cap 0,0,0,0,0,0,0 in 0,0,1,3,0,0,0",
                     "SetQtyVis 1376", "SetModVis 1275", "CloseTask \"TEST\""}));
    ASSERT_EQ(Script().heritRecords.size(), 4u);
    EXPECT_EQ(Script().heritRecords[1], heritRecord("ASI", 12, 112));
    EXPECT_EQ(Script().heritRecords[3], heritRecord("ASI", 30, 130));

    // Bit 256 and no bit 16: quantity visibility 1371, nothing declared; an update answering
    // 300 is repeated into arrays of the new counts.
    Script().update = 300;
    Script().journal.clear();
    EXPECT_EQ(access.PreparerModification(nullptr, &choice, kCatQuantiteModifiable | kCatModuleReduit), 0);
    EXPECT_EQ(Script().only("SetQtyVis"), (Lines{"SetQtyVis 1371", "SetQtyVis 1376"}));
    EXPECT_EQ(Script().only("SetModVis"), (Lines{"SetModVis 1272", "SetModVis 1275"}));
    EXPECT_EQ(Script().only("DelHerit"), Lines{});
    EXPECT_EQ(Script().only("RepeatModRes"), Lines{"RepeatModRes null cap 1,0,1,2,0,1,0"});
    EXPECT_EQ(choice.Nombre(CChoixConstructeur::Caracts), 2);

    // A failed switch of the symbol catalogues: no modification, its status answered.
    Script().journal.clear();
    Script().catStateCall = 0;
    Script().catState = {0, 0, -7};
    EXPECT_EQ(access.PreparerModification(nullptr, &choice, 0), -7);
    EXPECT_EQ(Script().only("UpdateModRes"), Lines{});
    EXPECT_EQ(Script().only("SetModVis").size(), 2u);

    // Anything but a maker choice: 0, nothing asked.
    CChoixAdditionnel additional;
    Script().journal.clear();
    EXPECT_EQ(access.PreparerModification(nullptr, &additional, 0), 0);
    EXPECT_EQ(access.PreparerModification(nullptr, nullptr, 0), 0);
    EXPECT_EQ(Script().only("Inq"), Lines{});
}

TEST_F(CatalogueAccessTest, AStandardModificationHandsTheAttributeCountOnlyDuringTheCall) {
    // A block that repeats the lists' counts, and one left behind by lists grown since
    // (a symbol refresh adds to the lists alone): the catalogue gets the lists' counts.
    for (const bool stale : {false, true}) {
        SCOPED_TRACE(stale ? "stale block" : "block in step");
        CCatElectronik access;
        BYTE records[68] = {};
        access.SetAttributsStandards(1, records, 65535);
        CChoixConstStandard choice;
        fillChoice(choice, {11});
        // The standard count block: the seven counts and the choice's 5 attributes.
        if (!stale) std::memcpy(choice.m_blocStandard, choice.m_nNb, sizeof choice.m_nNb);
        choice.m_blocStandard[14] = 5;
        Script().journal.clear();
        EXPECT_EQ(access.PreparerModification(nullptr, &choice, kCatAttributsObjet), 0);
        EXPECT_EQ(Script().only("StdUpdateModRes"),
                  Lines{"StdUpdateModRes null 1320 cap 0,0,0,0,0,0,0,0 in 0,0,1,1,0,0,0,1 attrs"});
        EXPECT_EQ(Script().only("StdRepeatModRes"), Lines{"StdRepeatModRes null cap 1,0,1,2,0,1,0,0"});
        EXPECT_EQ(choice.Nombre(CChoixConstructeur::Caracts), 2);
        EXPECT_EQ(choice.m_blocStandard[14], 0);   // the repeat's count of attributes
    }
}

TEST_F(CatalogueAccessTest, TheProductSizeFromItsCommercialPartNumbers) {
    // Part-model records: type at 18, part number at 20, global quantity at 10.
    auto partModel = [](BYTE* record, const char* partNumber, WORD type, DWORD quantity) {
        record[18] = BYTE(type);
        record[19] = BYTE(type >> 8);
        std::memcpy(record + 20, partNumber, std::strlen(partNumber));
        std::memcpy(record + 10, &quantity, 4);
    };
    CChoixConstructeur choice;
    choice.AllouerTableaux(0, 0, 0, 0, 0, 3, 0);
    choice.m_nNb[CChoixConstructeur::ModelesPieces] = 3;
    std::memcpy(choice.m_infoModele + 64, "GR1", 4);
    partModel(choice.Enregistrement(CChoixConstructeur::ModelesPieces, 0), "A", kRefCommerciale, 2);
    partModel(choice.Enregistrement(CChoixConstructeur::ModelesPieces, 1), "S", kRefSymbole, 2);
    partModel(choice.Enregistrement(CChoixConstructeur::ModelesPieces, 2), "B", kRefCommerciale, 4);
    Script().article = [](LPCSTR ref, SHORT a, SHORT, LONG& va, LONG& vb) -> short {
        const std::string r = ref;
        if (r == "A" && a == 190) { va = 20; vb = 30; return 0; }
        if (r == "B" && a == 190) { va = 10; vb = 1; return 0; }
        if (r == "B" && a == 192) { va = 50; vb = 0; return 0; }
        return -1;
    };
    WORD first = 0, second = 0;
    ASSERT_TRUE(CCatElectronik::LireDonneesArticle(&choice, first, second));
    EXPECT_EQ(first, 40);     // 20 + 2 x 10: B's item 191 adds
    EXPECT_EQ(second, 100);   // max(30, 2 x 50)
    EXPECT_EQ(Script().only("ArtGetRefTwoData").front(), "ArtGetRefTwoData \"GR1\" \"CAD\" \"GR1\" \"A\" 190 192");

    // No commercial part number with both sizes: FALSE, the outputs untouched.
    Script().article = [](LPCSTR, SHORT, SHORT, LONG& va, LONG& vb) -> short { va = 5; vb = 0; return 0; };
    first = second = 9;
    EXPECT_FALSE(CCatElectronik::LireDonneesArticle(&choice, first, second));
    EXPECT_EQ(first, 9);
    EXPECT_FALSE(CCatElectronik::LireDonneesArticle(nullptr, first, second));
}

TEST_F(CatalogueAccessTest, TheTaskNameIsKeptWhileAGuardLives) {
    {
        CTacheCatalogue guard;
        EXPECT_FALSE(CTacheCatalogue::SetNomTache("AUTRE"));
        EXPECT_EQ(std::string(CTacheCatalogue::GetNomTache()), "TEST");
    }
    EXPECT_TRUE(CTacheCatalogue::SetNomTache("AUTRE"));
}

}  // namespace

namespace {

CatxValueListRecord allowedList(WORD caract, std::initializer_list<WORD> values) {
    CatxValueListRecord list{};
    list.id = caract;
    for (WORD v : values) list.values[list.count++] = v;
    return list;
}

CatxValueRecord value(WORD id, const char* text) {
    CatxValueRecord record{};
    record.id = id;
    std::strcpy(record.text, text);
    return record;
}

TEST_F(CatalogueAccessTest, TheValuesACharacteristicCanStillTake) {
    Script().allowed = {allowedList(5, {1}), allowedList(9, {3, 7, 2})};
    Script().values = {value(1, "24"), value(2, "48"), value(3, "110")};
    CWordArray ids;
    CStringArray texts;
    EXPECT_EQ(CCatElectronik::GetValeursPossibles("ASI", 4, 9, ids, texts, 0, nullptr), 0);
    // Value 7 is allowed but not among the characteristic's values: skipped.
    ASSERT_EQ(ids.GetSize(), 2);
    EXPECT_EQ(ids[0], 3);
    EXPECT_EQ(std::string(texts[0]), "110");
    EXPECT_EQ(ids[1], 2);
    EXPECT_EQ(CCatElectronik::GetValeursPossibles("ASI", 4, 6, ids, texts, 0, nullptr), -310);
    EXPECT_EQ(ids.GetSize(), 0);
    EXPECT_EQ(CCatElectronik::GetValeursPossibles(nullptr, 4, 9, ids, texts, 0, nullptr), 1);

    CString type, text;
    CCatElectronik::GetTexteValeur("ASI", 9, 2, type, text);
    EXPECT_EQ(std::string(type), "Tension");
    EXPECT_EQ(std::string(text), "48");
}

TEST_F(CatalogueAccessTest, TheSmallestAllowedValueNotBelowAThreshold) {
    struct Case {
        bool decimal;
        LONG threshold;
        LONG number;
        WORD id;
    } cases[] = {
        {false, 30, 48, 2}, {false, 10, 24, 1}, {false, 200, 110, 3},   // none above: the largest
        {true, 15, 19, 5},  {true, 20, 25, 4},  {true, 30, 25, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold);
        if (c.decimal) {
            // Tenths: 2.5 and 1.9; 1.9 is below 2.5 although its tenths are greater.
            Script().allowed = {allowedList(9, {4, 5})};
            Script().values = {value(4, "25"), value(5, "19")};
        } else {
            Script().allowed = {allowedList(9, {3, 1, 2})};
            Script().values = {value(1, "24"), value(2, "48"), value(3, "110")};
        }
        LONG number = 0;
        WORD id = 0;
        const BOOL found = c.decimal ? CCatElectronik::GetValeurMinimaleDecimale("ASI", 4, nullptr, 0, 9, c.threshold, number, id)
                                     : CCatElectronik::GetValeurMinimale("ASI", 4, nullptr, 0, 9, c.threshold, number, id);
        ASSERT_TRUE(found);
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(id, c.id);
    }
}

TEST_F(CatalogueAccessTest, TheConnectedCataloguesAndTheirAddOn) {
    auto catalogue = [](const char* code, WORD type, const char* text) {
        CatxCatalogueRecord record{};
        std::strcpy(record.connect.code, code);
        std::strcpy(record.connect.text, text);
        record.connect.type = type;
        return record;
    };
    Script().catalogues = {catalogue("ASI", 100, "X"), catalogue("MK2", 1, "Y"), catalogue("ADD", 100, "ADD")};
    const std::string base = path("");
    write(windows + "/catx.ini", "[CNAVI]\r\nPATH=" + base + "\r\n");
    write(base + "/blbx.ini", "[CHAP_AS_ASI]\r\nADDON=extra.ini\r\n");
    CStringArray names, codes;
    CWordArray flags;
    names.Add("rien");
    CCatElectronik::ListerCatalogues("CNAVI", names, codes, flags);
    EXPECT_EQ(names.GetSize(), 0);
    ASSERT_EQ(codes.GetSize(), 2);   // "ADD" has its own code as its text
    EXPECT_EQ(std::string(codes[0]), "ASI");
    EXPECT_EQ(flags[0], 9);          // the length of "extra.ini"
    EXPECT_EQ(std::string(codes[1]), "MK2");
    EXPECT_EQ(flags[1], 0);
    EXPECT_EQ(CCatElectronik::GetCatalogueAddonPath("AUTRE", "ASI"), 0);
    std::remove((windows + "/catx.ini").c_str());
}

}  // namespace

namespace {

// What the framework's start-up hands the application: the task names and the access
// objects of the two catalogue kinds.
TEST_F(CatalogueAccessTest, TheApplicationServicesGiveTheTasksAndTheAccessObjects) {
    CTacheCatalogue::SetNomTache(nullptr);
    framework::Application().SetNomTacheCatalogue("ASIFR");
    framework::Application().SetNomTacheNavigation("CNAVIFR");
    EXPECT_EQ(std::string(CTacheCatalogue::GetNomTache()), "ASIFR");
    EXPECT_EQ(std::string(CCatElectronik::GetTacheNavigation()), "CNAVIFR");
    std::unique_ptr<CAccesCatalogue> maker(framework::Application().CreerAccesCatalogue(1));
    EXPECT_NE(dynamic_cast<CCatElectronik*>(maker.get()), nullptr);
    EXPECT_TRUE(maker->EstConstructeur());
    std::unique_ptr<CAccesCatalogue> additional(framework::Application().CreerAccesCatalogue(2));
    EXPECT_NE(dynamic_cast<CCatAdditionnel*>(additional.get()), nullptr);
    EXPECT_FALSE(additional->EstConstructeur());
    EXPECT_EQ(framework::Application().CreerAccesCatalogue(3), nullptr);
    // The network's consultations reach the access objects through its host.
    CChoixCatalogue* choice = nullptr;
    Script().journal.clear();
    EXPECT_EQ(network::Host().PreparerConsultation(nullptr, choice, "ASI", 4, 0), 0);
    std::unique_ptr<CChoixCatalogue> owned(choice);
    EXPECT_NE(choice, nullptr);
    EXPECT_EQ(Script().only("GetModResFromModId").size(), 1u);
}

}  // namespace
