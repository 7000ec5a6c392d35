// Printing to the PDF printer: the network tree (the class library's Print command) and the
// references page (the "print the page" command), each printed to a file of its own
// through the print dialog's "Print to file"; every file checked by qpdf, its pages
// counted by pdfinfo and its texts read by pdftotext. "Print the page" on the topology
// page of a new project shows the print dialog too (the drawing prints even empty), and
// keeps the program running (its print event once ended the command loop). Print and
// preview on the grid pages print and preview each page's own content.
#include "road_fixture.h"

#include "busplan/outside_reader.h"

namespace {

using namespace e2e;

TEST_F(RoadTest, TheTreeAndTheReferencesArePrintedToPdf) {
    const std::string tree = path("arbre.pdf"), references = path("references.pdf");
    const std::string script = "limit 30000\n"
                               "wait caption Bienvenue\n"
                               "click id 1151\n"  // flat cable
                               "click id 1152\n"  // addressing console
                               "click id 1120\n"
                               "answer OK\n"
                               "answer OK\n"
                               "wait caption Projet1\n"
                               "menu 32812\n" +          // the network tree
                               printToFileScript("57607", tree) +  // Print
                               "menu 32811\n" +          // the references
                               printToFileScript("32832", references) +  // print the page
                               "menu 32810\n"  // the topology
                               "menu 32832\n"
                               "wait caption Imprimer\n"
                               "answer CANCEL\n"
                               "wait caption Projet1\n"
                               "menu 57665\n";
    RunResult run = play("printing", script);
    EXPECT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_LT(run.status, 128) << run.log;
    struct Printed {
        std::string file;
        std::vector<std::string> texts;
    };
    const Printed printed[] = {
        {tree, {"R\xC3\xA9seau du projet Projet1", "Page 1 / 1", "R\xC3\xA9seau AS-i"}},
        {references, {"R\xC3\xA9" "f\xC3\xA9rence", "D\xC3\xA9signation", "Quantit\xC3\xA9"}},
    };
    for (const Printed& p : printed) {
        SCOPED_TRACE(p.file);
        ASSERT_TRUE(std::filesystem::exists(p.file)) << run.log;
        const std::string check = busplan::commandOutput("qpdf --check '" + p.file + "' >/dev/null 2>&1; echo $?");
        EXPECT_EQ(check, "0\n");
        EXPECT_EQ(busplan::pdfPageCount(p.file), 1);
        const std::string text = busplan::commandOutput("pdftotext -layout '" + p.file + "' - 2>/dev/null");
        for (const std::string& t : p.texts) EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    }
}

// Print (the class library's command, which Ctrl+P and the tool bar give too) and preview on
// the references, consumption and system pages: each page prints its own content, and the
// system page's preview shows it (its Print button prints what it shows).
TEST_F(RoadTest, EveryGridPagePrintsAndPreviewsItsOwnContent) {
    const std::string references = path("refs.pdf"), consumption = path("conso.pdf"), system = path("syst.pdf"),
                      preview = path("apercu.pdf");
    const std::string script = newProjectScript() +
                               "menu 32811\n" + printToFileScript("57607", references) +
                               "menu 32813\n" + printToFileScript("57607", consumption) +
                               "menu 32814\n" + printToFileScript("57607", system) +
                               "menu 57609\n"
                               "wait class CLASSASI\n"  // the main window holds the preview's bar
                               "click id 58116\n"      // the preview's Print
                               "wait caption Imprimer\n"
                               "click id 1040\n"
                               "answer OK\n"
                               "file " + quoted(preview) + "\n"
                               "wait file " + quoted(preview) + "\n"
                               "wait caption Projet1\n"
                               "menu 57665\n";
    RunResult run = play("pages", script);
    EXPECT_TRUE(run.ended && run.played()) << run.log;
    struct Printed {
        std::string file;
        std::vector<std::string> texts;
    };
    const Printed printed[] = {
        {references, {"Z2-CAB-YE", "Z2-CONS"}},
        {consumption, {"Segment 0", "Courant total du r\xC3\xA9seau"}},
        {system, {"Adresse", "Temps de cycle", "Profil"}},
        {preview, {"Adresse", "Temps de cycle", "Profil"}},
    };
    for (const Printed& p : printed) {
        SCOPED_TRACE(p.file);
        ASSERT_TRUE(std::filesystem::exists(p.file)) << run.log;
        const std::string text = busplan::commandOutput("pdftotext -layout '" + p.file + "' - 2>/dev/null");
        for (const std::string& t : p.texts) EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    }
}

} // namespace
