// The exports of a new project: the references text and the consumption report, each
// through its menu command, the file dialog and the message that counts what was written.
#include "road_fixture.h"

#include <algorithm>

namespace {

using namespace e2e;

TEST_F(RoadTest, TheReferencesTextAndTheConsumptionReportAreExported) {
    const std::string refs = path("refs.txt"), conso = path("conso.txt");
    RunResult run = play("exports", newProjectScript() +
                                        "menu 5082\n"
                                        "file " + quoted(refs) + "\n"
                                        "wait file " + quoted(refs) + "\n"
                                        "answer OK\n"  // the count of lines written
                                        "menu 32830\n"
                                        "file " + quoted(conso) + "\n"
                                        "wait file " + quoted(conso) + "\n"
                                        "answer OK\n"  // the count of segments written
                                        "menu 57665\n");
    EXPECT_TRUE(run.ended && run.played()) << run.log;
    // The references text: rows of the same columns, separated by tabs, each ending in
    // CR LF; the message counts its product rows (the welcome's flat cable and console,
    // one each, waiting in the store).
    const std::string text = readFile(refs);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    std::istringstream rows(text);
    size_t columns = std::string::npos;
    for (std::string row; std::getline(rows, row);) {
        ASSERT_FALSE(row.empty());
        EXPECT_EQ(row.back(), '\r') << row;
        size_t tabs = size_t(std::count(row.begin(), row.end(), '\t'));
        if (columns == std::string::npos) columns = tabs;
        EXPECT_EQ(tabs, columns) << row;
    }
    // The log is UTF-8.
    for (const char* row : {"Z2-CAB-YE\t1\t\r\n", "Z2-CONS\t1\t\r\n"}) EXPECT_NE(text.find(row), std::string::npos) << row << text;
    EXPECT_TRUE(run.hasBox("2 lignes ont \xC3\xA9t\xC3\xA9 \xC3\xA9" "crites")) << run.log;
    EXPECT_TRUE(run.hasBox("La consommation des ")) << run.log;
    EXPECT_TRUE(std::filesystem::exists(conso));
}

// The dialogs start in the installation's folders: Save As in the projects folder, the text
// exports in the exports folder, each proposing the project's name with its own extension
// (the export dialogs once proposed the project's own path, and Enter then Yes replaced
// the project with the report). An export named over the project's file is refused and
// the project stays as it was.
TEST_F(RoadTest, DialogsStartInTheirFoldersAndAnExportNeverReplacesTheProject) {
    const std::string projects = windows + "/Projets/", exports = windows + "/Exports/";
    const std::string project = projects + "usine.bpl";
    RunResult run = play("folders", newProjectScript() +
                                        "menu 57604\n"
                                        "wait caption \"Enregistrer sous\"\n"
                                        "wait text id 1152 Projet1.bpl\n"
                                        "file usine.bpl\n"
                                        "wait file " + quoted(project) + "\n"
                                        "wait caption usine.bpl\n"
                                        "menu 5082\n"
                                        "wait caption \"Enregistrer sous\"\n"
                                        "wait text id 1152 usine.txt\n"
                                        "key enter\n"
                                        "wait file " + quoted(exports + "usine.txt") + "\n"
                                        "answer OK\n"  // the count of lines written
                                        "menu 32830\n"
                                        "wait caption \"Enregistrer sous\"\n"
                                        "wait text id 1152 usine.txt\n"
                                        "file " + quoted(project) + "\n"
                                        "answer YES\n"  // the file exists: replace it
                                        "answer OK\n"   // refused: it is the open project's
                                        "wait caption usine.bpl\n"
                                        "menu 57665\n");
    EXPECT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_TRUE(run.hasBox("est celui d'un projet ouvert")) << run.log;
    const std::string saved = readFile(project);
    EXPECT_GT(saved.size(), 100u);
    EXPECT_EQ(saved.find("La consommation"), std::string::npos) << "the project holds no report";
    EXPECT_NE(readFile(exports + "usine.txt").find("Z2-CAB-YE"), std::string::npos);
}

} // namespace
