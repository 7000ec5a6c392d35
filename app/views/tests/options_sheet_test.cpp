// The options sheet: the Preference file's bytes and its reading, the defaults page's
// values and lists, the connection check, the catalogue page's task, and the sheet shown.
#include "views_fixture.h"

#include "views/asi_app.h"
#include "views/asi_main_frame.h"
#include "views/connection_dialog.h"
#include "views/options_sheet.h"
#include "views/welcome_dialog.h"

#include "network/catalogue_info.h"
#include "network/network_host.h"

#include "bpres_options_ids.h"
#include "bpres_welcome_ids.h"
#include "../../../ui/services/infoform/tests/dialog_runner.h"

#include <memory>

namespace {

using infoformtest::DialogRunner;

// Three connection types: 10 (connector required, cable optional), 11 (no connector), 13
// (connector and cable required).
struct ConnectionTypes : CatalogueQueries {
    LONG ValeursCaract(LPCTSTR, WORD, BYTE* records, LONG room) override {
        const std::pair<WORD, const char*> types[] = {{10, "M12"}, {11, "M8"}, {13, "Bornier"}};
        if (room == 0) return 3;
        for (LONG i = 0; i < room && i < 3; ++i) {
            records[i * 34] = BYTE(types[i].first);
            records[i * 34 + 1] = 0;
            std::strncpy(reinterpret_cast<char*>(records + i * 34 + 2), types[i].second, 32);
        }
        return std::min<LONG>(room, 3);
    }
};

class OptionsTest : public viewstest::ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        app = std::make_unique<CAsiApp>();
        std::string name = std::string("options_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini";
        std::free(const_cast<char*>(app->m_pszProfileName));
        app->m_pszProfileName = ::strdup(name.c_str());
        profile = windows + "/" + name;
        preferences = path("preferences.dat");
        infoCat = path("infocat.ini");
        app->WriteProfileString("Pathnames", "Preference", preferences.c_str());
        app->WriteProfileString("Pathnames", "InfoCat", infoCat.c_str());
        write(infoCat,
              "[TACHE]\nCNAVI=CNAVITEST\n[CARACTS]\nRACCORD=1\nLONG_CABLE=2\n[VALEURS]\nNULL=1\nM12=10\nM8=11\nBORNIER=13\n"
              "[RACCORD]\nM12=AVEC,OPT\nM8=SANS,SANS\nBORNIER=AVEC,AVEC\n");
        previousQueries = &network::Catalogue();
        network::SetCatalogueQueries(&types);
        CInfoCat::Init(infoCat.c_str(), "");
        boxes().clear();
    }
    void TearDown() override {
        CInfoCat::Exit();
        network::SetCatalogueQueries(previousQueries);
        app.reset();
        std::filesystem::remove(profile);
        ViewsTest::TearDown();
    }
    using Boxes = std::vector<frameworktest::Box>;
    static Boxes& boxes() { return frameworktest::boxes(); }

    std::unique_ptr<CAsiApp> app;
    std::string profile, preferences, infoCat;
    ConnectionTypes types;
    CatalogueQueries* previousQueries = nullptr;
};

// A connector of the element kind with a name that tells it apart.
CAsiData* connecteur(const char* name) {
    auto* objet = new CAsiData(kTypeConnecteur);
    objet->SetLibelle(name);
    return objet;
}

TEST_F(OptionsTest, ThePreferenceFileHoldsTheAppliedOptionsTheProjectMapsAndTheTaskText) {
    CAsiOptionsSheet sheet;
    CAsiOptDefPage& page = sheet.m_pageDefauts;
    const int edited[4] = {1, 0, 7, 1};
    for (int i = 0; i < 4; ++i) page.m_nOptions[i][CAsiOptDefPage::kEdite] = edited[i];
    page.m_connecteursEdites.Remplacer(10, connecteur("T-M12"));
    page.m_rallongesEdites.Remplacer(13, nullptr);
    sheet.m_pageCatalogue.m_strTexte = "[CNAVITEST] Navigateur";
    ASSERT_TRUE(sheet.EcrirePreferences());

    std::unique_ptr<CAsiData> same(connecteur("T-M12"));
    const std::vector<BYTE> expected = mfctest::archiveBytes([&](CArchive& ar) {
        ar << LONG(1) << LONG(0) << LONG(7) << LONG(1);
        ar.WriteCount(1);
        ar << WORD(10) << static_cast<CObject*>(same.get());
        ar.WriteCount(1);
        ar << WORD(13) << static_cast<CObject*>(nullptr);
        ar << CString("[CNAVITEST] Navigateur");
    });
    const std::string written = read(preferences);
    EXPECT_EQ(std::vector<BYTE>(written.begin(), written.end()), expected);

    // Read back: applied and saved values, the project maps, the display text.
    CAsiOptionsSheet again;
    const CAsiOptDefPage& loaded = again.m_pageDefauts;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(loaded.m_nOptions[i][CAsiOptDefPage::kApplique], edited[i]) << i;
        EXPECT_EQ(loaded.m_nOptions[i][CAsiOptDefPage::kSauve], edited[i]) << i;
    }
    std::unique_ptr<CAsiData> copy(loaded.GetConnecteurParDefaut(10));
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy->m_strLibelle, "T-M12");
    EXPECT_EQ(loaded.GetRallongeParDefaut(13), nullptr);
    EXPECT_STREQ(again.m_pageCatalogue.m_strTexte, "[CNAVITEST] Navigateur");
}

TEST_F(OptionsTest, AnEmptyOrBrokenPreferenceFileKeepsWhatWasReadBeforeTheFault) {
    write(preferences, "");
    EXPECT_TRUE(CAsiOptionsSheet().ChargerPreferences());
    // Options 1 and 2, then the file ends inside option 3.
    write(preferences, std::string("\x01\0\0\0\x01\0\0\0\x01", 9));
    CAsiOptionsSheet sheet;
    EXPECT_FALSE(sheet.ChargerPreferences());
    EXPECT_EQ(sheet.m_pageDefauts.GetDefaut(), 1);
    EXPECT_EQ(sheet.m_pageDefauts.GetAvecCable(), 1);
    EXPECT_EQ(sheet.m_pageDefauts.GetAvecConsole(), 0);
    // A map announcing more entries than the file holds.
    write(preferences, std::string(16, '\0') + std::string("\xFF\x7F\x0A\x00", 4));
    EXPECT_FALSE(CAsiOptionsSheet().ChargerPreferences());
    std::filesystem::remove(preferences);
    EXPECT_FALSE(CAsiOptionsSheet().ChargerPreferences());
}

TEST_F(OptionsTest, AFileThatCannotBeWrittenIsReportedAndTheOldOneStays) {
    write(preferences, "old");
    CAsiOptionsSheet sheet;
    // A write that fails leaves the old file whole.
    app->WriteProfileString("Pathnames", "Preference", (folder / "absent" / "preferences.dat").string().c_str());
    EXPECT_FALSE(sheet.EcrirePreferences());
    EXPECT_EQ(read(preferences), "old");
    // Apply refuses and reports it; OK reports it and closes.
    bool applyStillEnabled = false;
    DialogRunner runner({[&](HWND d) {
                             DialogRunner::press(d, ID_APPLY_NOW);
                             applyStillEnabled = DialogRunner::enabled(d, ID_APPLY_NOW);
                             DialogRunner::press(d, IDOK);
                         }});
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_TRUE(applyStillEnabled);
    ASSERT_EQ(boxes().size(), 2u);
    for (const auto& box : boxes()) EXPECT_NE(box.text.find("absent"), std::string::npos) << box.text;
    app->WriteProfileString("Pathnames", "Preference", preferences.c_str());
    EXPECT_TRUE(sheet.EcrirePreferences());
    // The shown page worked on copies of the catalogue defaults: a null entry per type.
    EXPECT_EQ(read(preferences).size(), 16u + 2 * (2 + 3 * 4) + 1) << "options, two maps of three null entries, an empty text";
}

TEST_F(OptionsTest, DefaultsComeFromTheProjectEntryElseFromTheCatalogue) {
    CAsiOptDefPage page;
    page.m_connecteursCatalogue.Remplacer(10, connecteur("catalogue 10"));
    page.m_connecteursCatalogue.Remplacer(13, connecteur("catalogue 13"));
    page.m_connecteursProjet.Remplacer(13, nullptr);
    page.m_rallongesCatalogue.Remplacer(10, connecteur("cable 10"));
    std::unique_ptr<CAsiData> fromCatalogue(page.GetConnecteurParDefaut(10));
    ASSERT_NE(fromCatalogue, nullptr);
    EXPECT_STREQ(fromCatalogue->m_strLibelle, "catalogue 10");
    EXPECT_EQ(page.GetConnecteurParDefaut(13), nullptr) << "a null project entry wins";
    EXPECT_EQ(page.GetConnecteurParDefaut(99), nullptr);
    std::unique_ptr<CAsiData> cable(page.GetRallongeParDefaut(10));
    ASSERT_NE(cable, nullptr);
    EXPECT_STREQ(cable->m_strLibelle, "cable 10");
}

TEST_F(OptionsTest, ListsAndOptionsMoveThroughTheirThreeCopies) {
    CAsiOptDefPage page;
    CAsiData cable, console;
    CObArray cables, consoles;
    cables.Add(&cable);
    consoles.Add(&console);
    page.SetCables(cables);
    page.SetConsoles(consoles);
    page.SetDefaut(1);
    EXPECT_EQ(page.GetCables()->GetSize(), 1);
    EXPECT_EQ(page.GetConsoles()->GetAt(0), &console);
    EXPECT_EQ(page.GetDefaut(), 1);
    EXPECT_EQ(page.m_nOptions[0][CAsiOptDefPage::kSauve], 1);
    page.ViderListes();
    EXPECT_EQ(page.GetCables()->GetSize(), 0);
    EXPECT_EQ(page.m_listes[0][CAsiOptDefPage::kApplique].GetSize(), 1) << "only the saved lists";
    page.SetCables(cables);
    page.OnOK();
    for (auto& liste : page.m_listes)
        for (auto& copie : liste) EXPECT_EQ(copie.GetSize(), 0) << "a commit leaves every list empty";
    EXPECT_EQ(page.GetDefaut(), 0) << "the edited value";
}

TEST_F(OptionsTest, TheTaskKeyComesFromTheDisplayTextWhenThePageHasNone) {
    struct Case {
        const char *texte, *cle, *effective;
    } cases[] = {{"[CNAVI2] Navigateur", "", "CNAVI2"},
                 {"[CNAVI2] Navigateur", "AUTRE", "AUTRE"},
                 {"Navigateur", "", ""},
                 {"[] vide", "", ""},
                 {"", "", ""}};
    for (const Case& c : cases) {
        CAsiOptECat page;
        page.m_strTexte = c.texte;
        page.m_strCle = c.cle;
        EXPECT_STREQ(page.GetCleEffective(), c.effective) << c.texte;
        ::WritePrivateProfileString("TACHE", "CNAVI", "AVANT", infoCat.c_str());
        page.OnOK();
        char written[64] = "";
        ::GetPrivateProfileString("TACHE", "CNAVI", "", written, sizeof written, infoCat.c_str());
        EXPECT_STREQ(written, *c.effective ? c.effective : "AVANT") << "never an empty task: " << c.texte;
    }
}

TEST_F(OptionsTest, TheDefaultsPageListsTheTypesThatTakeAConnectorAndChecksTheSelectedOne) {
    CAsiOptionsSheet sheet;
    CAsiOptDefPage& page = sheet.m_pageDefauts;
    page.SetDefaut(0);
    page.SetAvecCable(1);
    page.SetAvecConsole(5);  // neither state: the box stays as it is
    // Type 13, second in the combo, needs a cable.
    page.m_connecteursProjet.Remplacer(10, connecteur("T-M12"));
    page.m_connecteursProjet.Remplacer(13, connecteur("borne"));
    std::vector<std::string> lines;
    UINT shown[5] = {};
    bool applyEnabled = false;
    DialogRunner runner({[&](HWND d) {
                             HWND page = reinterpret_cast<HWND>(::SendMessage(d, PSM_GETCURRENTPAGEHWND, 0, 0));
                             HWND combo = ::GetDlgItem(page, IDC_OPT_TYPE_RACCORD);
                             const int count = int(::SendMessage(combo, CB_GETCOUNT, 0, 0));
                             for (int i = 0; i < count; ++i) {
                                 char text[64] = "";
                                 ::SendMessage(combo, CB_GETLBTEXT, WPARAM(i), LPARAM(text));
                                 lines.push_back(text);
                             }
                             const int ids[] = {IDC_OPT_CHOIX_0, IDC_OPT_CHOIX_1, IDC_OPT_CABLE, IDC_OPT_CONSOLE, IDC_OPT_OUTIL_DIAG};
                             for (int i = 0; i < 5; ++i) shown[i] = ::IsDlgButtonChecked(page, ids[i]);
                             applyEnabled = DialogRunner::enabled(d, ID_APPLY_NOW);
                             std::filesystem::create_directories("test-output");
                             EXPECT_TRUE(win32CaptureWindow(d, "test-output/views_options_defaults.png"));
                             // The last type needs a cable and has none.
                             ::SendMessage(combo, CB_SETCURSEL, 1, 0);
                             DialogRunner::press(d, ID_APPLY_NOW);
                         },
                         [](HWND d) { DialogRunner::press(d, IDOK); }});
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(lines, (std::vector<std::string>{"10 - M12", "13 - Bornier"}));
    EXPECT_EQ(std::vector<UINT>(shown, shown + 5), (std::vector<UINT>{1, 0, 1, 0, 0}));
    EXPECT_TRUE(applyEnabled) << "showing the page marks it modified";
    ASSERT_EQ(boxes().size(), 1u) << "Apply refused with message 6072; OK does not check";
    EXPECT_TRUE(std::filesystem::exists(preferences)) << "OK wrote the file";
    EXPECT_EQ(sheet.m_pageDefauts.GetAvecCable(), 1);
}

}  // namespace

namespace {

using infoformtest::DialogRunner;

// The welcome dialog and the network model reach the options page of the main window.
class WelcomeOptionsTest : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        frame = std::make_unique<CAsiMainFrame>();
        app->m_pMainWnd = frame.get();
    }
    void TearDown() override {
        app->m_pMainWnd = nullptr;
        frame.reset();
        OptionsTest::TearDown();
    }
    CAsiOptDefPage& page() { return frame->m_feuilleOptions.m_pageDefauts; }
    std::unique_ptr<CAsiMainFrame> frame;
};

TEST_F(WelcomeOptionsTest, TheWelcomeDialogShowsThePagesDefaultsAndHandsItsChoicesBack) {
    for (int button : {IDC_ACCUEIL_NOUVEAU, IDC_ACCUEIL_OUVRIR}) {
        page().SetDefaut(1);
        page().SetAvecCable(0);
        page().SetAvecConsole(1);
        page().SetAvecOutilDiag(0);
        CAsiData stale;
        CObArray old;
        old.Add(&stale);
        page().SetCables(old);
        UINT shown[5] = {};
        CAsiAccueil dialog;
        DialogRunner runner({[&](HWND d) {
                                 const int ids[] = {IDC_ACCUEIL_CHOIX_0, IDC_ACCUEIL_CHOIX_1, IDC_ACCUEIL_CABLE,
                                                    IDC_ACCUEIL_CONSOLE, IDC_ACCUEIL_DIAGTOOL};
                                 for (int i = 0; i < 5; ++i) shown[i] = ::IsDlgButtonChecked(d, ids[i]);
                                 DialogRunner::click(d, IDC_ACCUEIL_CHOIX_0);
                             },
                             [](HWND d) { DialogRunner::click(d, IDC_ACCUEIL_CONSOLE); },
                             [&](HWND d) { DialogRunner::click(d, button); }});
        dialog.DoModal();
        EXPECT_EQ(std::vector<UINT>(shown, shown + 5), (std::vector<UINT>{0, 1, 0, 1, 0})) << button;
        EXPECT_EQ(page().GetDefaut(), 0) << button;
        EXPECT_EQ(page().GetAvecConsole(), 0) << button;
        EXPECT_EQ(page().m_nOptions[0][CAsiOptDefPage::kSauve], 0) << "both copies";
        // No box checked: the three lists handed over are empty.
        EXPECT_EQ(page().GetCables()->GetSize(), 0) << button;
        EXPECT_EQ(page().GetConsoles()->GetSize(), 0) << button;
        EXPECT_EQ(page().GetOutilsDiag()->GetSize(), 0) << button;
    }
}

// An item checked for the new project whose model the catalogue information cannot give
// (the file missing, or damaged) is not added silently: a box names the file and the item,
// once per item checked, and an item not checked says nothing.
TEST_F(WelcomeOptionsTest, AnItemTheCatalogueCannotGiveIsNamedWithTheCatalogue) {
    struct Case {
        const char* what;
        const char* content;  // null: no file
    };
    const Case cases[] = {{"missing", nullptr}, {"damaged", "\x01\x02garbage\n[MODELES\nCABLE\n"}};
    auto message = [&](const char* item) {
        return "Le catalogue \"" + infoCat + "\" n'a pas pu " + win32Utf8ToAnsi("être ouvert : ") +
               win32Utf8ToAnsi(item) + win32Utf8ToAnsi(" n'est pas ajouté au nouveau projet.");
    };
    for (const Case& c : cases) {
        std::filesystem::remove(infoCat);
        if (c.content) write(infoCat, c.content);
        page().SetDefaut(0);
        page().SetAvecCable(1);
        page().SetAvecConsole(1);
        page().SetAvecOutilDiag(0);
        boxes().clear();
        CAsiAccueil dialog;
        DialogRunner runner({[](HWND d) { DialogRunner::click(d, IDC_ACCUEIL_NOUVEAU); }});
        dialog.DoModal();
        std::vector<std::string> shown;
        for (const frameworktest::Box& box : boxes()) shown.push_back(box.text);
        EXPECT_EQ(shown, (std::vector<std::string>{message("Câble plat"), message("Console d'adressage")})) << c.what;
        EXPECT_EQ(page().GetCables()->GetSize(), 0) << c.what;
        EXPECT_EQ(page().GetConsoles()->GetSize(), 0) << c.what;
    }
}

TEST_F(WelcomeOptionsTest, TheNetworkModelReadsTheChoiceAndEmptiesTheLists) {
    page().SetDefaut(1);
    EXPECT_EQ(network::Host().GetDefaut(), 1);
    page().SetDefaut(0);
    EXPECT_EQ(network::Host().GetDefaut(), 0);
    CAsiData cable;
    CObArray cables;
    cables.Add(&cable);
    page().SetCables(cables);
    network::Host().ViderListesObjets();
    EXPECT_EQ(page().GetCables()->GetSize(), 0);
    app->m_pMainWnd = nullptr;
    page().SetDefaut(1);
    EXPECT_EQ(network::Host().GetDefaut(), 0) << "no main window, no options page";
}

// The connection dialog reads its defaults from the main frame's options page.
TEST_F(WelcomeOptionsTest, TheConnectionDialogTakesTheDefaultsOfTheMainFramesPage) {
    page().m_connecteursCatalogue.Remplacer(10, connecteur("catalogue 10"));
    page().m_rallongesCatalogue.Remplacer(10, connecteur("cable 10"));
    for (int defaut : {0, 1}) {
        page().SetDefaut(defaut);
        CAsiDlgRaccordement dialog;
        ASSERT_TRUE(dialog.Init(10, nullptr));
        EXPECT_EQ(dialog.UtiliseDefauts(), defaut == 0);
    }
    DefautsRaccordement* defauts = dynamic_cast<DefautsRaccordement*>(app->m_pMainWnd);
    ASSERT_NE(defauts, nullptr);
    std::unique_ptr<CAsiData> connector(defauts->GetConnecteurParDefaut(10)), cable(defauts->GetRallongeParDefaut(10));
    ASSERT_NE(connector, nullptr);
    ASSERT_NE(cable, nullptr);
    EXPECT_STREQ(connector->m_strLibelle, "catalogue 10");
    EXPECT_STREQ(cable->m_strLibelle, "cable 10");
    EXPECT_EQ(defauts->GetConnecteurParDefaut(11), nullptr);
}

}  // namespace
