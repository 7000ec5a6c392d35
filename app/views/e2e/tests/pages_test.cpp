// The pages of a wired network in the running program, as a person reads them: the system
// page's address plan, the consumption page's fields, the references page cumulated and
// detailed (its check box), each captured and printed to the PDF printer with the network
// tree; then the supply taken back to the store, and the consumption page's capacity and
// demand shown on red.
#include "road_fixture.h"

#include "busplan/outside_reader.h"

#include <algorithm>

namespace {

using namespace e2e;

constexpr long kRed = 0xFF0000, kBlack = 0x000000;

// The printed row that holds this text, empty when none does.
std::string rowWith(const std::string& text, const std::string& part) {
    for (const std::string& line : textLines(text))
        if (line.find(part) != std::string::npos) return line;
    return {};
}

size_t occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The words of a printed row, blanks between them dropped.
std::vector<std::string> words(const std::string& row) {
    std::vector<std::string> out;
    std::istringstream in(row);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// A new project's pages through their tabs, clicked as a hand clicks them (each ended the
// program), and the store's context menu: copy, then paste (it ended the program), the
// paste of the Edit menu, a new name typed in the object's name dialog; the project is then
// modified, so the exit asks, naming it; a normal exit ends with status 0.
TEST_F(RoadTest, TabsClickedAndTheStoresContextMenuLeaveTheProgramRunning) {
    // The tabs of the working view, in the main window's client area: Systeme, Consommation,
    // References, Schema, Montage.
    const int tabs[][2] = {{115, 22}, {205, 22}, {305, 22}, {382, 22}, {45, 22}};
    std::string script = newProjectScript();
    for (const auto& t : tabs)
        script += "click point " + std::to_string(t[0]) + " " + std::to_string(t[1]) + "\nwait caption Projet1\n";
    // The console's line of the store: its context menu's second entry copies, the third
    // (now that the store's format is on the clipboard) pastes.
    const std::string console = "click id 1 line 7\nrclick id 1 line 7\n";
    script += console + "key down\nkey down\nkey enter\nwait caption Projet1\n" +
              console + "key down\nkey down\nkey down\nkey enter\nwait caption Projet1\n" +
              console + "menu 57637\nwait caption Projet1\n" +
              // Renommer..., below Couper, Copier, Coller, Effacer: the object's name dialog.
              console + "key down\nkey down\nkey down\nkey down\nkey down\nkey enter\n"
                        "wait class \"#32770\"\n"
                        "text \" atelier\"\n"
                        "answer OK\n"
                        "wait caption Projet1\n"
                        "menu 57665\n"
                        "wait class \"#32770\"\n"
                        "answer NO\n";
    RunResult run = play("tabs", script);
    ASSERT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(run.hasBox("Enregistrer les modifications de Projet1 ?")) << "the exit asks, naming the project\n"
                                                                         << run.log;
}

// The status bar's page number follows the page the user clicks, also after a page was
// shown by its key (the keys switch pages quietly).
TEST_F(RoadTest, TheStatusBarsPageNumberFollowsTheTabClickedAfterAPageKey) {
    const std::string script = newProjectScript() + "input x\n"
                               "key ctrl+2\n" +
                               pageTab("Schéma") +
                               "wait caption \"Busplan - *\"\n"  // the main frame holds the status bar
                               "wait line id 59393 \"Page 1 / 4\"\n"
                               "menu 57665\n";
    RunResult run = play("page_pane", script);
    ASSERT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_EQ(run.status, 0) << run.log;
}

TEST_F(RoadTest, TheWiredNetworksPagesShowAndPrintItsAddressesCurrentsAndReferences) {
    const std::string tree = path("arbre.png"), system = path("systeme.png"), consumption = path("conso.png"),
                      cumulated = path("refs_cumul.png"), detailed = path("refs_detail.png"),
                      withoutSupply = path("conso_sans_alim.png"), systemPdf = path("systeme.pdf"),
                      consumptionPdf = path("conso.pdf"), cumulatedPdf = path("refs_cumul.pdf"),
                      detailedPdf = path("refs_detail.pdf"), treePdf = path("arbre.pdf"),
                      project = path("pages.asi");
    std::string script = newProjectScript() + fillStoreThroughNavigatorScript() + wireNetworkScript();
    script += "menu 32814\n"  // the system page
              "capture " + quoted(system) + "\n" +
              printToFileScript("32832", systemPdf) +
              "menu 32813\n"  // the consumption page: the segment's capacity and demand
              "wait text id 1065 \"4.0\"\n"
              "wait text id 1082 \"0.248 A\"\n"
              "capture " + quoted(consumption) + "\n" +
              printToFileScript("32832", consumptionPdf) +
              "menu 32811\n" +  // the references page, cumulated as it opens
              "capture " + quoted(cumulated) + "\n" +
              printToFileScript("32832", cumulatedPdf) +
              "click id 1031\n"  // "detailed"
              "capture " + quoted(detailed) + "\n" +
              printToFileScript("32832", detailedPdf) +
              "menu 32812\n"  // the network tree, printed whole
              "capture " + quoted(tree) + "\n" +
              printToFileScript("57607", treePdf) +
              "click id 1136 point 200 160\n"  // the supply's label, second below the network
              "menu 57632\n"                  // deleted, back into the store
              "wait class \"#32770\"\n"
              "click id 100\n"
              "wait caption Projet1\n"
              "menu 32813\n"
              "wait text id 1082 \"0.248 A\"\n"
              "capture " + quoted(withoutSupply) + "\n" + saveAndExitScript(project);
    RunResult run = play("pages", script, {}, 3 * kRunLimit);
    ASSERT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_LT(run.status, 128) << run.log;

    for (const std::string& pdf : {systemPdf, consumptionPdf, cumulatedPdf, detailedPdf, treePdf}) {
        SCOPED_TRACE(pdf);
        EXPECT_EQ(busplan::commandOutput("qpdf --check '" + pdf + "' >/dev/null 2>&1; echo $?"), "0\n");
        EXPECT_EQ(busplan::pdfPageCount(pdf), 1);
    }

    // The system page: addresses 1 to 3 at 936 us, the two halves of 4 at 1872 us, each
    // with its profile and part number; 5 free.
    const std::string plan = pdfText(systemPdf);
    for (const RoadSlave& s : kRoadSlaves) {
        std::vector<std::string> found;
        for (const std::string& line : textLines(plan)) {
            const std::vector<std::string> w = words(line);
            if (!w.empty() && w[0] == s.address) found = w;
        }
        SCOPED_TRACE(s.address);
        ASSERT_GE(found.size(), 5u) << plan;
        EXPECT_EQ(found[1], std::to_string(s.cycleUs)) << plan;
        EXPECT_EQ(found[2], "us") << plan;
        EXPECT_EQ(found[3], s.profile) << plan;
        EXPECT_EQ(found.back().substr(0, found.back().find('+')), s.part) << plan;
    }

    // The consumption page: each element's current on the yellow cable, the segment's
    // capacity, full current and demand.
    const std::string currents = pdfText(consumptionPdf);
    const struct {
        const char* part;
        const char* current;
    } elements[] = {{"Z2-M30", "0.250"}, {"Z2-S4I ", "0.045"}, {"Z2-S4O-M8", "0.060"}, {"Z2-S4I-BK", "0.045"},
                    {"Z2-S4I-AB", "0.045"}};
    for (const auto& e : elements) {
        const std::string row = rowWith(currents, e.part);
        EXPECT_NE(row.find(e.current), std::string::npos) << e.part << "\n" << currents;
    }
    EXPECT_EQ(occurrences(currents, "Z2-S4I-AB"), 2u) << currents;
    for (const char* value : {"4.000", "0.490", "0.248"})
        EXPECT_NE(currents.find(value), std::string::npos) << value << "\n" << currents;

    // The references, cumulated: one row a part number, no element's designation; detailed:
    // a row for each A/B slave, with its designation.
    const std::string sums = pdfText(cumulatedPdf), lines = pdfText(detailedPdf);
    for (const char* part : {"Z2-M30", "Z2-P4A", "Z2-S4I", "Z2-S4O-M8", "Z2-S4I-BK", "Z2-S4I-AB"}) {
        EXPECT_NE(sums.find(part), std::string::npos) << part << "\n" << sums;
        EXPECT_NE(lines.find(part), std::string::npos) << part << "\n" << lines;
    }
    EXPECT_EQ(occurrences(sums, "Z2-S4I-AB"), 1u) << sums;
    EXPECT_EQ(occurrences(sums, "Esclave A/B"), 0u) << sums;
    EXPECT_GE(occurrences(lines, "Z2-S4I-AB"), 2u) << lines;
    EXPECT_GE(occurrences(lines, "Esclave A/B"), 2u) << lines;

    // The tree on paper: the network and each item's part number and label, a slave's with
    // its address.
    const std::string printedTree = pdfText(treePdf);
    for (const char* item : {"R\xC3\xA9seau AS-i", "Z2-M30", "Ma\xC3\xAEtre AS-i A/B", "Z2-P4A", "Alimentation AS-i",
                             "Z2-S4O-M8", "Z2-S4I-BK", "@1", "@3", "@4A", "@4B", "Esclave standard", "Esclave A/B"})
        EXPECT_NE(printedTree.find(item), std::string::npos) << item << "\n" << printedTree;
    EXPECT_GE(occurrences(printedTree, "Z2-S4I-AB"), 2u) << printedTree;

    // On screen (the main window's captures, places as the window lays them out). The tree:
    // the master's and the supply's text blocks beside their images.
    EXPECT_GT(countColour(tree, kBlack, 120, 175, 400, 205), 50);
    EXPECT_GT(countColour(tree, kBlack, 120, 240, 400, 268), 20);
    // The system page: cycle times in the rows of addresses 2 to 4B (1 is selected), none
    // in the free rows below.
    EXPECT_GT(countColour(system, kBlack, 80, 147, 305, 225), 10);
    EXPECT_EQ(countColour(system, kBlack, 80, 228, 305, 725), 0);
    // The references: the detailed grid has a designation column, written in each element's
    // row; where it stands the cumulated grid's label column is empty (its cell lines only).
    EXPECT_GT(countColour(detailed, kBlack, 497, 165, 685, 285), countColour(cumulated, kBlack, 497, 165, 685, 285) + 100);
    // The consumption page: no red while the supply covers the demand; the capacity and
    // demand fields on red once it is gone.
    const struct {
        int left, top, right, bottom;
    } fields[] = {{234, 116, 322, 133}, {396, 655, 499, 672}};
    // (The page, below the frame's tool bar, whose consumption picture has red bars.)
    EXPECT_EQ(countColour(consumption, kRed, 0, 70, 2000, 2000), 0);
    for (const auto& f : fields) EXPECT_GT(countColour(withoutSupply, kRed, f.left, f.top, f.right, f.bottom), 500);
}

} // namespace
