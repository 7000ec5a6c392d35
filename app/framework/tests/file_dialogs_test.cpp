// The application's file dialogs: proposed names, filters, one working folder per kind of
// file, and the model warnings before a project is saved.
#include "framework_fixture.h"
#include "fake_services.h"
#include "file_dialog_recorder.h"

#include "framework/dezorodo_app.h"
#include "framework/main_frame.h"

#include "bpres_ids.h"

#include <commdlg.h>
#include <dlgs.h>

#include <fstream>

namespace {

using frameworktest::answer;
using frameworktest::answerDialog;
using frameworktest::seen;

class FileDialogsTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        seen().clear();
        answer().clear();
        previousHook = win32SetCommonDialogHook(answerDialog);
        app.EnregistrerModeles();
        frame = new CMainFrame;
        ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME));
        frame->ShowWindow(SW_SHOW);
        app.m_pMainWnd = frame;
        savedHooks = GetMonitorDocumentHooks();
        GetMonitorDocumentHooks() = {};
        app.m_astrRepertoires.SetSize(3);
        std::filesystem::create_directories(folder / "projets");
        std::filesystem::create_directories(folder / "ailleurs");
        app.m_astrRepertoires[1] = path("projets").c_str();
        app.m_astrRepertoires[2] = path("exports").c_str();
    }
    void TearDown() override {
        if (app.m_pMainWnd) app.m_pMainWnd->DestroyWindow();
        app.m_pMainWnd = nullptr;
        win32SetCommonDialogHook(previousHook);
        GetMonitorDocumentHooks() = savedHooks;
        FrameworkTest::TearDown();
    }
    CDocument* newDocument(const char* title) {
        app.OnFileNew();
        CMDIChildWnd* child = frame->MDIGetActive();
        CDocument* document = child ? child->GetActiveDocument() : nullptr;
        if (document) document->SetTitle(title);
        return document;
    }
    frameworktest::RegisteredFakes fakes;
    CDezorodoApp app{"Dialogues"};
    CMainFrame* frame = nullptr;
    Win32CommonDialogHook previousHook = nullptr;
    MonitorDocumentHooks savedHooks{};
};

TEST_F(FileDialogsTest, SavingAnUntitledProjectProposesItsFirstWordWithTheExtension) {
    ASSERT_NE(newDocument("Mon projet"), nullptr);
    answer() = path("projets/usine.bpl");
    CString name;
    EXPECT_TRUE(app.DemanderNomFichier(name, 1, TRUE));
    ASSERT_EQ(seen().size(), 1u);
    EXPECT_EQ(seen()[0].kind, UINT(WIN32_CD_SAVE));
    EXPECT_EQ(seen()[0].title, "Enregistrer sous");
    EXPECT_EQ(seen()[0].proposed, "Mon.bpl");
    EXPECT_EQ(seen()[0].folder, path("projets"));
    EXPECT_EQ(seen()[0].filter, "Projets Busplan (*.bpl)|*.bpl|Tous les fichiers (*.*)|*.*|");
    EXPECT_EQ(std::string(name), path("projets/usine.bpl"));
    // The power segments are checked before every dialog.
    EXPECT_EQ(fakes.application.calls.back(), "power segments");
}

TEST_F(FileDialogsTest, EachKindKeepsTheFolderOfItsLastChoice) {
    CString name;
    answer() = path("ailleurs/autre.bpl");
    std::ofstream(answer()) << "projet";
    EXPECT_TRUE(app.DemanderNomFichier(name, 1, FALSE));
    EXPECT_EQ(seen().back().title, "Ouvrir");
    EXPECT_EQ(seen().back().filter, "Projets Busplan (*.bpl)|*.bpl|Tous les fichiers (*.*)|*.*|");
    answer().clear();
    EXPECT_FALSE(app.DemanderNomFichier(name, 1, FALSE));
    EXPECT_EQ(seen().back().folder, path("ailleurs/"));
    EXPECT_FALSE(app.DemanderNomFichier(name, 2, FALSE));
    EXPECT_EQ(seen().back().folder, path("exports"));
    EXPECT_EQ(seen().back().filter, "Fichiers texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*|");
    // Another kind has neither filter nor folder of its own.
    EXPECT_FALSE(app.DemanderNomFichier(name, 0, FALSE));
    EXPECT_EQ(seen().back().filter, "");
}

TEST_F(FileDialogsTest, AnExportOfAProjectProposesItsNameWithTheExportExtension) {
    CDocument* document = newDocument("Usine");
    ASSERT_NE(document, nullptr);
    document->SetPathName(path("projets/usine.bpl").c_str(), FALSE);
    answer() = path("exports.txt");
    CString name;
    EXPECT_TRUE(app.DemanderNomFichier(name, 2, TRUE));
    EXPECT_EQ(seen().back().proposed, "usine.txt");
    EXPECT_EQ(seen().back().defaultExtension, "txt");
}

// An export is never written over the file of an open project (its report replaced the
// project); the project itself is saved there as ever.
TEST_F(FileDialogsTest, AnExportOverTheFileOfAnOpenProjectIsRefused) {
    CDocument* document = newDocument("Usine");
    ASSERT_NE(document, nullptr);
    const std::string project = path("projets/usine.bpl");
    std::ofstream(project) << "projet";
    document->SetPathName(project.c_str(), FALSE);
    struct Case {
        int kind;
        bool refused;
    } cases[] = {{2, true}, {0, true}, {1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        frameworktest::boxes().clear();
        frameworktest::boxAnswers() = {IDYES};  // the file exists: replace it
        answer() = project;
        CString name = "avant";
        EXPECT_EQ(app.DemanderNomFichier(name, c.kind, TRUE), !c.refused);
        EXPECT_EQ(std::string(name), c.refused ? std::string("avant") : project);
        std::vector<std::string> told;
        for (const frameworktest::Box& box : frameworktest::boxes())
            if (box.text.find("est celui d'un projet ouvert") != std::string::npos) told.push_back(box.text);
        EXPECT_EQ(told.size(), c.refused ? 1u : 0u);
        if (!told.empty()) {
            EXPECT_NE(told[0].find(project), std::string::npos);
        }
    }
    EXPECT_EQ(std::string(app.m_astrRepertoires[2]), path("exports"));
    // Another name of the exports goes through.
    answer() = path("exports.txt");
    CString name;
    EXPECT_TRUE(app.DemanderNomFichier(name, 2, TRUE));
}

// The class library's own project dialogs (Save As, a first save, an open) start in the
// projects folder unless the proposed name names a folder, and the folder chosen becomes
// the projects folder; a cancelled dialog gives the name back as it was.
TEST_F(FileDialogsTest, TheClassLibrarysProjectDialogsStartInTheProjectsFolder) {
    CDocument* document = newDocument("Usine");
    ASSERT_NE(document, nullptr);
    CDocTemplate* projects = document->GetDocTemplate();
    CString name = "Usine.bpl";
    answer() = path("ailleurs/usine.bpl");
    EXPECT_TRUE(app.DoPromptFileName(name, AFX_IDS_SAVEFILE, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, FALSE, projects));
    EXPECT_EQ(seen().back().proposed, "Usine.bpl");
    EXPECT_EQ(seen().back().shownFolder, path("projets"));
    EXPECT_EQ(std::string(name), path("ailleurs/usine.bpl"));
    EXPECT_EQ(std::string(app.m_astrRepertoires[1]), path("ailleurs/"));
    // An open dialog, then a cancelled one: the folder is the last chosen.
    answer().clear();
    name.Empty();
    EXPECT_FALSE(app.DoPromptFileName(name, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, nullptr));
    EXPECT_EQ(seen().back().shownFolder, path("ailleurs"));
    EXPECT_EQ(std::string(name), "");
    // A name with its folder starts there.
    name = path("projets/usine.bpl").c_str();
    EXPECT_FALSE(app.DoPromptFileName(name, AFX_IDS_SAVEFILE, OFN_HIDEREADONLY, FALSE, projects));
    EXPECT_EQ(seen().back().shownFolder, path("projets"));
    EXPECT_EQ(seen().back().proposed, "usine.bpl");
}

TEST_F(FileDialogsTest, NoActiveDocumentNoSaveDialog) {
    CString name;
    EXPECT_FALSE(app.DemanderNomFichier(name, 1, TRUE));
    EXPECT_TRUE(seen().empty());
}

TEST_F(FileDialogsTest, ModelWarningsBeforeSaving) {
    ASSERT_NE(newDocument("Plan"), nullptr);
    std::string infoCat = path("infocat.ini");
    std::ofstream(infoCat) << "[MODELES]\nCABLE=12\nCONSOLE=34\n";
    fakes.application.infoCat = infoCat;
    struct Case {
        BOOL cable, console;
        std::vector<int> answers;
        std::vector<std::string> warnings;
        bool dialogShown;
    } cases[] = {
        {TRUE, TRUE, {}, {}, true},
        {FALSE, TRUE, {IDOK}, {"information Le projet ne contient aucun c\xE2" "ble."}, true},
        {TRUE, FALSE, {IDCANCEL}, {"information Le projet ne contient aucune console."}, false},
        {FALSE, FALSE, {IDCANCEL}, {"information Le projet ne contient aucun c\xE2" "ble."}, false},
    };
    for (const Case& c : cases) {
        fakes.application.models = {{12, c.cable}, {34, c.console}};
        fakes.application.informationAnswers = c.answers;
        fakes.application.calls.clear();
        seen().clear();
        CString name;
        EXPECT_FALSE(app.DemanderNomFichier(name, 1, TRUE));
        std::vector<std::string> warnings;
        for (const std::string& call : fakes.application.calls)
            if (call.rfind("information", 0) == 0) warnings.push_back(call);
        EXPECT_EQ(warnings, c.warnings) << c.cable << c.console;
        EXPECT_EQ(!seen().empty(), c.dialogShown) << c.cable << c.console;
    }
}

} // namespace
