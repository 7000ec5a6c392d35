// The topology page of a wired network: the store shows the connection objects there, and
// each one dragged onto the page becomes its element's symbol (the project saved after the
// drops holds the topology library's symbols the one saved before lacks). A project drawn
// on its topology alone asks to be saved when it closes.
#include "road_fixture.h"

namespace {

using namespace e2e;

// A sheet saves the library symbols it uses only, each with its attribute types (the
// element's name among them); the elements' catalogue data name their own topology symbols.
bool holdsSheetSymbols(const std::string& project) { return project.find("NOMFON") != std::string::npos; }

// On the main window's captures: the inside of the topology page.
int blackOnThePage(const std::string& png) { return countColour(png, 0x000000, 45, 125, 670, 580); }

// The network wired by the road has seven elements, each with its connection object.
constexpr int kConnectionObjects = 7;

TEST_F(RoadTest, ConnectionObjectsDraggedOntoTheTopologyBecomeSymbols) {
    const std::string before = path("avant.asi"), after = path("apres.asi"), empty = path("vide.png"),
                      drawn = path("topologie.png");
    std::string script = newProjectScript() + fillStoreThroughNavigatorScript() + wireNetworkScript() +
                         "menu 57604\n"  // saved once wired, before any drop
                         "file " + quoted(before) + "\n"
                         "wait file " + quoted(before) + "\n"
                         "wait caption avant.asi\n"
                         "menu 32810\n"  // the topology page: the store lists the connection objects
                         "capture " + quoted(empty) + "\n";
    // The store's first line, each time the next connection object, dropped on the page: the
    // symbol is laid where it is dropped, and the object leaves the store. Two presses at
    // one place in a row would make a double click.
    for (int i = 0; i < kConnectionObjects; ++i)
        script += "drag id 1 line 0 point " + std::string(i % 2 ? "120" : "60") + " 8 to point " +
                  std::to_string(120 + 150 * (i % 4)) + " " +
                  std::to_string(150 + 180 * (i / 4)) + "\n";
    script += "capture " + quoted(drawn) + "\n"
              "menu 57604\n"
              "file " + quoted(after) + "\n"
              "wait file " + quoted(after) + "\n"
              "wait caption apres.asi\n"
              "menu 57665\n";
    RunResult run = play("depose", script, {}, 2 * kRunLimit);
    ASSERT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_LT(run.status, 128) << run.log;

    // Before: the store shows the connection objects, the page is empty.
    EXPECT_GT(connectionIcons(empty), 100);
    EXPECT_LT(blackOnThePage(empty), 10);
    // After: every object placed (the store empty), their symbols on the page and in the
    // project saved, which held no symbol before the drops.
    EXPECT_EQ(connectionIcons(drawn), 0);
    EXPECT_GT(blackOnThePage(drawn), 100 * (kConnectionObjects - 1));
    EXPECT_FALSE(holdsSheetSymbols(readFile(before))) << run.log;
    const std::string saved = readFile(after);
    EXPECT_TRUE(holdsSheetSymbols(saved)) << run.log;
    // The master, the supply and the slaves each drawn with their own symbol, none with the
    // library's default box.
    for (const char* symbol : {"TMAITRE", "TALIM", "TESCL"})
        EXPECT_NE(saved.find(symbol), std::string::npos) << symbol << "\n" << run.log;
    EXPECT_EQ(saved.find("ASDEF"), std::string::npos) << run.log;
}

TEST_F(RoadTest, ClosingAProjectDrawnOnlyOnItsTopologyAsksToSaveIt) {
    const std::string project = path("dessin.asi");
    const std::string script = newProjectScript() +
                               "menu 32810\n"
                               "menu 57347\n"  // a flat cable, from one click to the next
                               "click point 100 150\n"
                               "click point 500 150\n"
                               "key escape\n"
                               "menu 57602\n"  // closed: the question, answered Yes, then where
                               "answer YES\n"
                               "file " + quoted(project) + "\n"
                               "wait file " + quoted(project) + "\n"
                               "gone caption Projet1\n"
                               "wait class CLASSASI\n"
                               "menu 57665\n";
    RunResult run = play("fermeture", script);
    ASSERT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_LT(run.status, 128) << run.log;
    EXPECT_TRUE(run.hasBox("Enregistrer les modifications de Projet1")) << run.log;
    EXPECT_TRUE(std::filesystem::exists(project)) << run.log;
}

} // namespace
