// The catalogue model tree over faked hierarchy answers (groups, lists, visibility, paths,
// a second build, bounds, a list replaced under its key) and the product lists from the
// navigator and the additional catalogue, with its administration, import and export.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "bpres_network_doc_ids.h"
#include "document_fixture.h"

namespace networktest {
namespace {

class ModelTreeTest : public DocumentTest {
protected:
    void TearDown() override {
        deleteTree(root.release());
        DocumentTest::TearDown();
    }
    std::unique_ptr<CBasicData> root = std::make_unique<CBasicData>();
};

TEST_F(ModelTreeTest, FoldersWithAcceptedModelsBecomeGroupsInReverseOrder) {
    answers.nodes[""] = {{"A", 0}, {"B", 0}, {"Vide", 0}};
    answers.nodes["A"] = {{"Esclave", 110}, {"Esclave AB", 111}};
    answers.nodes["B"] = {{"Sous", 0}};
    answers.nodes["B@Sous"] = {{"Alim", 120}};
    answers.nodes["Vide"] = {};
    EXPECT_EQ(CInfoCat::ChargerArbreCatalogue(root.get()), 1);
    EXPECT_EQ(children(root.get()), (std::vector<std::string>{"B", "A"}));
    auto* b = root->m_pEnfant;
    EXPECT_TRUE(b->IsKindOf(RUNTIME_CLASS(CGroupeDonnees)));
    EXPECT_EQ(b->m_nSousType, 2);
    EXPECT_EQ(children(b), (std::vector<std::string>{"Sous"}));
    EXPECT_EQ(models("A"), (std::vector<std::string>{"110 Esclave", "111 Esclave AB"}));
    EXPECT_EQ(models("Sous"), (std::vector<std::string>{"120 Alim"}));
    EXPECT_TRUE(models("B").empty()) << "lists hang under the folder that holds the models";
    EXPECT_STREQ(CInfoCat::GetFamilleModele(111), "A");
    EXPECT_STREQ(CInfoCat::GetFamilleModele(120), "Sous");
    EXPECT_EQ(CInfoCat::GetModelesGroupe("A")->m_nGenre, kGenreEsclave);
    EXPECT_EQ(CInfoCat::GetModelesGroupe("Sous")->m_nGenre, kGenreAlim);
    EXPECT_EQ(answers.asked, (std::vector<std::string>{"", "A", "B", "B@Sous", "Vide"}));
    CStringArray keys;
    CInfoCat::GetClesGroupes(keys);
    EXPECT_EQ(keys.GetSize(), 2);
    // The catalogue's AS-i task is open during the walk and closed after.
    EXPECT_EQ(answers.opened, (std::vector<std::string>{"ASITASK"}));
    EXPECT_EQ(answers.closed, (std::vector<std::string>{"ASITASK"}));
}

TEST_F(ModelTreeTest, VisibilityAgainstTheInhibitedModels) {
    // [HIERARCHIE] A_INHIBER = 180, 190 in the authored file.
    const struct { WORD model; WORD code; bool group; } cases[] = {
        {180, 1240, false}, {180, 1242, true}, {110, 1240, true}, {110, 1241, false}, {190, 1240, false}, {110, 0, false},
    };
    for (const auto& c : cases) {
        deleteTree(root.release());
        root = std::make_unique<CBasicData>();
        CInfoCat::Exit();
        init();
        answers.nodes[""] = {{"F", 0}};
        answers.nodes["F"] = {{"M", c.model}};
        answers.visibility["F@M"] = c.code;
        CInfoCat::ChargerArbreCatalogue(root.get());
        EXPECT_EQ(root->m_pEnfant != nullptr, c.group) << c.model << " " << c.code;
        EXPECT_EQ(CInfoCat::GetModelesGroupe("F") != nullptr, c.group) << c.model << " " << c.code;
    }
}

TEST_F(ModelTreeTest, ASecondBuildMakesGroupsAgainButKeepsTheLists) {
    answers.nodes[""] = {{"A", 0}};
    answers.nodes["A"] = {{"Esclave", 110}};
    CInfoCat::ChargerArbreCatalogue(root.get());
    answers.nodes["A"] = {{"Autre", 111}};
    CBasicData second;
    CInfoCat::ChargerArbreCatalogue(&second);
    EXPECT_EQ(children(&second), (std::vector<std::string>{"A"}));
    EXPECT_EQ(models("A"), (std::vector<std::string>{"110 Esclave"}));
    EXPECT_STREQ(CInfoCat::GetFamilleModele(111), "");
    second.SupprimerEnfants(FALSE);
}

TEST_F(ModelTreeTest, AListReplacedUnderItsKeyIsFreedAndItsModelsLeaveTheMap) {
    // Two folders of one name: the second list replaces the first.
    answers.nodes[""] = {{"A", 0}, {"C", 0}};
    answers.nodes["A"] = {{"M1", 110}, {"M3", 112}};
    answers.nodes["C"] = {{"A", 0}};
    answers.nodes["C@A"] = {{"M2", 111}, {"M3", 112}};
    CInfoCat::ChargerArbreCatalogue(root.get());
    EXPECT_EQ(models("A"), (std::vector<std::string>{"111 M2", "112 M3"}));
    EXPECT_STREQ(CInfoCat::GetFamilleModele(110), "");
    EXPECT_STREQ(CInfoCat::GetFamilleModele(112), "A");
}

// Answers that never end: every node holds a folder "X" and a model.
class EndlessCatalogue : public DocumentCatalogue {
public:
    BOOL HierarchieCatalogue(LPCTSTR, WORD, LPCTSTR path, CArray<NoeudHierarchie, const NoeudHierarchie&>& out) override {
        asked.push_back(path);
        out.RemoveAll();
        NoeudHierarchie folder, model;
        folder.nom = CString('X', nameLength);
        model.nom = "M";
        model.modele = 110;
        out.Add(folder);
        out.Add(model);
        return TRUE;
    }
    int nameLength = 1;
};

TEST_F(ModelTreeTest, TheWalkIsBoundedInDepthAndPathLength) {
    EndlessCatalogue endless;
    network::SetCatalogueQueries(&endless);
    CInfoCat::ChargerArbreCatalogue(root.get());
    EXPECT_EQ(endless.asked.size(), size_t(CInfoCat::kProfondeurHierarchieMax));
    int depth = 0;
    for (CBasicData* g = root->m_pEnfant; g; g = g->m_pEnfant) ++depth;
    EXPECT_EQ(depth, CInfoCat::kProfondeurHierarchieMax - 1);
    deleteTree(root.release());
    root = std::make_unique<CBasicData>();
    endless.asked.clear();
    endless.nameLength = 400;
    CInfoCat::ChargerArbreCatalogue(root.get());
    EXPECT_EQ(endless.asked.size(), 3u) << "paths of 401, 802 characters; 1203 is not followed";
    EXPECT_FALSE(CInfoCat::ParcourirHierarchie(nullptr, CString('X', 1024), TRUE));
    network::SetCatalogueQueries(&answers);
}

// ---- the product lists ----

TEST_F(DocumentTest, PartsOfTheAdditionalCatalogueByMode) {
    const struct { int mode; const char* asiType; WORD kind; int message; } cases[] = {
        {0, "1", 16, 0}, {1, "1", kTypeAsiTiers, 0}, {1, "0", kTypeNonAsiTiers, IDS_ARTICLE_NON_ASI},
        {2, "0", kTypeNonAsiTiers, 0}, {2, "1", kTypeAsiTiers, IDS_ARTICLE_ASI}, {2, "", kTypeAsiTiers, IDS_ARTICLE_ASI},
        {5, "0", 16, 0},
    };
    for (const auto& c : cases) {
        BoxRecorder::boxes().clear();
        host.articles = {[] { return additionalPart("ZX-1", "Capteur", 2); }};
        host.articleData = {{{"ZX-1", 10}, c.asiType}, {{"ZX-1", 11}, "45"}, {{"ZX-1", 12}, "120"}, {{"ZX-1", 13}, "S-1.F"}};
        CObArray objects;
        EXPECT_EQ(CInfoCat::AjouterProduitsTiers(c.mode, objects), 0);
        ASSERT_EQ(objects.GetSize(), 2) << c.mode;
        for (int i = 0; i < 2; ++i) {
            auto* e = static_cast<CAsiData*>(objects[i]);
            EXPECT_EQ(e->m_nType, c.kind) << c.mode << c.asiType;
            EXPECT_EQ(e->m_nCourantAsi, 45);
            EXPECT_EQ(e->m_nCourantAux, 120);
            EXPECT_STREQ(e->m_strProfil, "S-1.F");
            EXPECT_EQ(e->m_pChoix->IsKindOf(RUNTIME_CLASS(CChoixAdditionnel)), TRUE);
            EXPECT_EQ(static_cast<CChoixAdditionnel*>(e->m_pChoix)->GetQuantite(), 1);
            delete e;
        }
        EXPECT_EQ(messages(), c.message ? std::vector<std::string>{message(c.message)} : std::vector<std::string>{});
        // The default AS-i type the additional catalogue's dialog offers.
        char value[8] = "";
        ::GetPrivateProfileString("ZID_ZIDA_010", "Default", "", value, sizeof value, additional.c_str());
        EXPECT_STREQ(value, c.mode == 1 ? "1" : "0");
    }
    // A part without label takes the default name.
    host.articles = {[] { return additionalPart("ZX-2", "", 1); }};
    host.articleData.clear();
    CObArray objects;
    CInfoCat::AjouterProduitsNonAsi(objects);
    ASSERT_EQ(objects.GetSize(), 1);
    CString name;
    static_cast<CBasicData*>(objects[0])->GetLibelleAffiche(name);
    EXPECT_EQ(std::string(LPCTSTR(name)), message(IDS_ARTICLE_SANS_NOM));
    delete objects[0];
}

struct CurrentSeen {
    int shown = 0;
};
CurrentSeen* currentSeen = nullptr;

void typeCurrent(void*) {
    HWND dialog = ::GetActiveWindow();
    HWND edit = dialog ? ::GetDlgItem(dialog, 1142) : nullptr;
    if (!currentSeen || !edit) return;
    ++currentSeen->shown;
    ::SetWindowText(edit, "40");
    RECT r;
    ::GetWindowRect(::GetDlgItem(dialog, IDOK), &r);
    win32MouseClick(Win32MouseButton::Left, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

TEST_F(DocumentTest, NavigatorPicksAskTheCurrentOncePerChoice) {
    write("TACHE", "CNAVI", "CNAVIDOC");
    char windows[MAX_PATH];
    ::GetWindowsDirectory(windows, MAX_PATH);
    const std::string settings = std::string(windows) + "/CNAVIDOC.ini";
    std::ofstream(settings) << "[PATH]\nBASES=/usr/\n";
    init();
    ASSERT_TRUE(CInfoCat::IsNavigateurDisponible());
    host.navigatorPicks = {[] { return makerChoice({{300, 2}}, {}, {{"NV-1", "Moteur", 2}}); },
                           [] { return makerChoice({{301, 1}}, {}, {{"NV-2", "Vanne", 1}}); }};
    CurrentSeen seen;
    currentSeen = &seen;
    Win32IdleHook previous = win32SetIdleHook(typeCurrent, nullptr);
    CObArray objects;
    EXPECT_EQ(CInfoCat::ChoisirProduitsNavigateur(objects, kTypeNonAsi, TRUE), 0);
    win32SetIdleHook(previous, nullptr);
    currentSeen = nullptr;
    EXPECT_EQ(seen.shown, 2);
    ASSERT_EQ(objects.GetSize(), 3);
    for (int i = 0; i < 3; ++i) {
        auto* e = static_cast<CAsiData*>(objects[i]);
        EXPECT_EQ(e->m_nType, kTypeNonAsi);
        EXPECT_EQ(e->m_nCourantAsi, 0);
        EXPECT_EQ(e->m_nCourantAux, 40);
        delete e;
    }
    // Without the dialog: no current; missing databases: the message and 1.
    objects.RemoveAll();
    EXPECT_EQ(CInfoCat::ChoisirProduitsNavigateur(objects, 15, FALSE), 0);
    EXPECT_EQ(objects.GetSize(), 3);
    for (int i = 0; i < objects.GetSize(); ++i) {
        EXPECT_EQ(static_cast<CAsiData*>(objects[i])->m_nCourantAux, 0);
        delete objects[i];
    }
    objects.RemoveAll();
    std::ofstream(settings) << "[PATH]\nBASES=/absent-bases-of-the-document-test\\\n";
    EXPECT_EQ(CInfoCat::ChoisirProduitsNavigateur(objects, 15, FALSE), 1);
    EXPECT_EQ(BoxRecorder::boxes().size(), 1u);
    std::filesystem::remove(settings);
    init();
    EXPECT_EQ(CInfoCat::ChoisirProduitsNavigateur(objects, 15, FALSE), 1) << "no navigator";
    EXPECT_EQ(objects.GetSize(), 0);
}

TEST_F(DocumentTest, TheAdditionalCatalogueAdministrationImportAndExport) {
    // The program's settings file of this test alone.
    const std::string profile = (folder / "programme.ini").string();
    LPCTSTR previousProfile = AfxGetApp()->m_pszProfileName;
    AfxGetApp()->m_pszProfileName = profile.c_str();
    AfxGetApp()->WriteProfileInt("Catalogue_article", "407", 1);
    AfxGetApp()->WriteProfileInt("Catalogue_article", "406", 0);
    EXPECT_EQ(CInfoCat::AdministrerArticles(), 0);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"open ZID 1561 ASITASK", "type 406 hidden", "type 407 shown",
                                                    "data 421 416", "data 421 406", "data 421 407", "file", "admin", "close"}));
    EXPECT_TRUE(BoxRecorder::boxes().empty());
    host.calls.clear();
    host.adminResult = 12;
    EXPECT_EQ(CInfoCat::AdministrerArticles(), 0);
    CString text;
    text.Format(message(IDS_ERREUR_ARTICLES).c_str(), 12);
    EXPECT_EQ(messages(), (std::vector<std::string>{std::string(LPCTSTR(text))}));
    host.calls.clear();
    host.openResult = 7;
    EXPECT_EQ(CInfoCat::AdministrerArticles(), -1);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"open ZID 1561 ASITASK"}));
    EXPECT_EQ(BoxRecorder::boxes().size(), 2u);
    host.calls.clear();
    host.openResult = 0;
    CInfoCat::ExporterArticles();
    CInfoCat::ImporterArticles();
    CInfoCat::ExporterArticlesPerso();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"open ZID 1561 PERSOTASK", "export", "close", "open ZID 1561 PERSOTASK",
                                                    "import", "close", "open ZID 1561 PERSOTASK", "export", "close"}));
    AfxGetApp()->m_pszProfileName = previousProfile;
}

}  // namespace
}  // namespace networktest
