// The AS-i application's commands: the about text, the documentation PDF, the printable
// area of the default printer, and the export file choice with its named function.
#include "grid_test_support.h"
#include "../../framework/tests/file_dialog_recorder.h"

#include "views/asi_app.h"
#include "views/asi_main_frame.h"

#include "framework/framework_document.h"
#include "framework/main_frame.h"
#include "framework/named_functions.h"

#include "bpres_ids.h"

#include <commdlg.h>
#include <dlgs.h>
#include <win32/shellapi.h>

#include <cstring>
#include <fstream>

namespace {

using frameworktest::answer;
using frameworktest::answerDialog;
using frameworktest::seen;

class AppCommandsTest : public viewstest::ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        seen().clear();
        answer().clear();
        previousHook = win32SetCommonDialogHook(answerDialog);
        savedHooks = GetMonitorDocumentHooks();
        GetMonitorDocumentHooks() = {};
        app.m_astrRepertoires.SetSize(3);
        std::filesystem::create_directories(folder / "dessins");
        std::filesystem::create_directories(folder / "ailleurs");
        app.m_astrRepertoires[1] = path("dessins/").c_str();
    }
    void TearDown() override {
        if (app.m_pMainWnd) app.m_pMainWnd->DestroyWindow();
        app.m_pMainWnd = nullptr;
        win32SetCommonDialogHook(previousHook);
        GetMonitorDocumentHooks() = savedHooks;
        ViewsTest::TearDown();
    }
    std::string path(const char* name) const { return (folder / name).string(); }
    // A main frame with a project of the framework's template, titled.
    CDocument* project(const char* title) {
        app.CDezorodoApp::EnregistrerModeles();
        auto* frame = new CMainFrame;
        if (!frame->LoadFrame(IDR_MAINFRAME)) return nullptr;
        frame->ShowWindow(SW_SHOW);
        app.m_pMainWnd = frame;
        app.OnFileNew();
        CMDIChildWnd* child = frame->MDIGetActive();
        CDocument* document = child ? child->GetActiveDocument() : nullptr;
        if (document) document->SetTitle(title);
        return document;
    }

    CAsiApp app;
    Win32CommonDialogHook previousHook = nullptr;
    MonitorDocumentHooks savedHooks{};
};

TEST_F(AppCommandsTest, TheAboutTextIsTheTitleAndTheVersionWithTheLayoutMarks) {
    CString text;
    app.DescriptionProduit(text);
    EXPECT_EQ(std::string(text), "Busplan\tPkT+\nVersion 1.0\tEI");
}

TEST_F(AppCommandsTest, AnUntitledProjectProposesItsFirstWordWithTheDrawingExtension) {
    ASSERT_NE(project("Usine nord"), nullptr);
    answer() = path("ailleurs/usine.wmf");
    CString chosen;
    EXPECT_EQ(app.ChoisirFichierExport(chosen, 1, TRUE), 1);
    ASSERT_EQ(seen().size(), 1u);
    EXPECT_EQ(seen()[0].kind, UINT(WIN32_CD_SAVE));
    EXPECT_EQ(seen()[0].title, "Enregistrer sous");
    EXPECT_EQ(seen()[0].proposed, "Usine.wmf");
    EXPECT_EQ(seen()[0].folder, path("dessins/"));
    EXPECT_EQ(seen()[0].filter, "Métafichier Windows|*.wmf|");
    EXPECT_EQ(seen()[0].defaultExtension, "wmf");
    EXPECT_EQ(std::string(chosen), path("ailleurs/usine.wmf"));
    // The kind's folder follows the choice.
    EXPECT_EQ(std::string(app.m_astrRepertoires[1]), path("ailleurs/"));
}

TEST_F(AppCommandsTest, ATextExportHasTheAllFilesFilterAndNoDefaultExtension) {
    CDocument* document = project("Atelier");
    ASSERT_NE(document, nullptr);
    // A project with a path proposes its own file name.
    document->SetPathName(path("ailleurs/atelier.bpl").c_str(), FALSE);
    answer() = path("ailleurs/conso.txt");
    CString chosen;
    EXPECT_EQ(app.ChoisirFichierExport(chosen, 0, TRUE), 1);
    ASSERT_EQ(seen().size(), 1u);
    EXPECT_EQ(seen()[0].proposed, "atelier.txt");
    EXPECT_EQ(seen()[0].filter, "Fichier texte|*.txt|Tous les fichiers (*.*)|*.*|");
    EXPECT_EQ(seen()[0].defaultExtension, "");
    EXPECT_EQ(std::string(app.m_astrRepertoires[0]), path("ailleurs/"));
}

// An export chosen over the file of an open project is refused and told: the report
// would have replaced the project. The kind's folder stays; another name goes through.
TEST_F(AppCommandsTest, AnExportOverTheFileOfAnOpenProjectIsRefused) {
    CDocument* document = project("Atelier");
    ASSERT_NE(document, nullptr);
    const std::string projectFile = path("ailleurs/atelier.bpl");
    std::ofstream(projectFile) << "projet";
    document->SetPathName(projectFile.c_str(), FALSE);
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        frameworktest::boxes().clear();
        frameworktest::boxAnswers() = {IDYES};  // the file exists: replace it
        // The same file under another spelling of its path.
        answer() = path("ailleurs/../ailleurs/atelier.bpl");
        CString chosen = "avant";
        EXPECT_EQ(app.ChoisirFichierExport(chosen, kind, TRUE), 0);
        EXPECT_EQ(std::string(chosen), "avant");
        int told = 0;
        for (const frameworktest::Box& box : frameworktest::boxes())
            told += box.text.find("est celui d'un projet ouvert") != std::string::npos;
        EXPECT_EQ(told, 1);
        EXPECT_EQ(std::string(app.m_astrRepertoires[1]), path("dessins/"));
        answer() = path("ailleurs/atelier.txt");
        EXPECT_EQ(app.ChoisirFichierExport(chosen, kind, TRUE), 1);
        EXPECT_EQ(std::string(chosen), path("ailleurs/atelier.txt"));
    }
    EXPECT_EQ(read(projectFile), "projet");
}

TEST_F(AppCommandsTest, CancellingLeavesThePathAndTheFoldersAndNoProjectAsksNothing) {
    CString chosen = "avant";
    // No active project: no dialog.
    EXPECT_EQ(app.ChoisirFichierExport(chosen, 1, TRUE), 0);
    EXPECT_TRUE(seen().empty());
    ASSERT_NE(project("Usine"), nullptr);
    EXPECT_EQ(app.ChoisirFichierExport(chosen, 1, TRUE), 0);
    EXPECT_EQ(seen().size(), 1u);
    EXPECT_EQ(std::string(chosen), "avant");
    EXPECT_EQ(std::string(app.m_astrRepertoires[1]), path("dessins/"));
    // Without the document: an open dialog on the given name.
    answer() = path("ailleurs/existant.txt");
    std::ofstream(answer()) << "x";
    chosen = path("ailleurs/existant.txt").c_str();
    EXPECT_EQ(app.ChoisirFichierExport(chosen, 0, FALSE), 1);
    EXPECT_EQ(seen().back().kind, UINT(WIN32_CD_OPEN));
    EXPECT_EQ(seen().back().title, "Ouvrir");
    EXPECT_EQ(seen().back().proposed, "existant.txt");
}

TEST_F(AppCommandsTest, TheDrawingExportNameFillsTheGrammarsBufferAfterTheFramesOwnNames) {
    ASSERT_NE(project("Usine"), nullptr);
    CAsiMainFrame frame;
    auto choose = reinterpret_cast<MonitorActionFn<1>>(frame.GetFunctionByName("AsiGetWmfSauverDefaultDir"));
    ASSERT_NE(choose, nullptr);
    EXPECT_EQ(CAsiApp::GetFunctionByName("AsiGetWmfSauverDefaultDirX"), nullptr);
    char buffer[MAX_PATH] = "inchang\xE9";
    ActionStatus* status = choose(reinterpret_cast<MonitorCell>(buffer));
    EXPECT_EQ(status->result, 0);
    EXPECT_STREQ(buffer, "inchang\xE9");
    answer() = path("dessins/plan.wmf");
    status = choose(reinterpret_cast<MonitorCell>(buffer));
    EXPECT_EQ(status->result, 1);
    EXPECT_EQ(std::string(buffer), path("dessins/plan.wmf"));
}

std::vector<std::string>& openedCommands() {
    static std::vector<std::string> files;
    return files;
}
int noReader(int argc, const char* const* argv) {
    if (argc > 1) openedCommands().push_back(argv[argc - 1]);
    return 3;
}

TEST_F(AppCommandsTest, TheDocumentationWithoutAReaderIsToldOnlyForAPdf) {
    struct Case {
        const char* file;
        size_t boxes;
    } cases[] = {{"guide.pdf", 1}, {"guide.PDF", 1}, {"guide.doc", 0}};
    Win32OpenerHook previous = win32SetOpenerHook(noReader);
    for (const Case& c : cases) {
        std::ofstream(path(c.file)) << "document";
        app.WriteProfileString("Pathnames", "DocPdf", path(c.file).c_str());
        frameworktest::boxes().clear();
        app.OnCmdMsg(5171, CN_COMMAND, nullptr, nullptr);
        ASSERT_EQ(frameworktest::boxes().size(), c.boxes) << c.file;
        if (c.boxes) {
            EXPECT_EQ(win32AnsiToUtf8(frameworktest::boxes()[0].text),
                      "Aucun lecteur de fichiers PDF n'est installé : la documentation ne peut pas être ouverte.");
        }
    }
    win32SetOpenerHook(previous);
    app.WriteProfileString("Pathnames", "DocPdf", nullptr);
}

TEST_F(AppCommandsTest, ThePrintableAreaIsTheDefaultPrintersInTenthsOfAMillimetre) {
    gridtest::usePdfPrinter(app, path("page.pdf"));
    CSize size;
    CAsiApp::GetTailleImprimable(size);
    // The test printer's page less its margins: an A4 page is 2100 x 2970.
    EXPECT_GT(size.cx, 1500);
    EXPECT_LE(size.cx, 2100);
    EXPECT_GT(size.cy, 2300);
    EXPECT_LE(size.cy, 2970);
    win32SetCommonDialogHook(answerDialog);
}

}  // namespace
