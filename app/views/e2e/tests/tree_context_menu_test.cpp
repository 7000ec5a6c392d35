// The network tree's context menu as a hand uses it, through the X server: a right click on
// an element's item, then a click on each command (the tree handles them itself, past the
// program's grammar). "Propriétés..." names the element anew, "Renvoyer dans le magasin"
// takes it back to the store, "Supprimer" asks whether to send it back or delete it. The
// reports written afterwards show what each did.
#include "road_fixture.h"

namespace {

using namespace e2e;

// A right click on the tree's item (a pattern of its text), then the menu's command.
std::string treeCommand(const char* item, const char* command) {
    return std::string("rclick id 1136 item ") + quoted(item) + "\n" + "click menu " + quoted(w1252(command)) + "\n";
}

TEST_F(RoadTest, TheTreesContextMenuRenamesReturnsAndDeletesElements) {
    const std::string consumption = path("conso.txt"), references = path("refs.txt");
    const std::string script =
        newProjectScript() + fillStoreThroughNavigatorScript() + wireNetworkScript() +
        "input x\n" +
        // The last A/B slave named anew in the object's name dialog.
        treeCommand("Z2-S4I-AB*@4B", "Propriétés...") +
        "wait class \"#32770\"\n"
        "text \" atelier\"\n"
        "answer OK\n"
        "wait caption Projet1\n" +
        // The first A/B slave back to the store.
        treeCommand("Z2-S4I-AB*@4A", "Renvoyer dans le magasin") + "wait caption Projet1\n" +
        // The black-wired slave deleted (not sent back).
        treeCommand("Z2-S4I-BK*@3", "Supprimer") +
        "wait class \"#32770\"\n"  // send it back, delete it, or cancel
        "click caption Supprimer\n"
        "wait caption Projet1\n" +
        exportsByHand(consumption, references) + menuPath({"Fichier", "Quitter"}) +
        "wait class \"#32770\"\n"
        "answer NO\n";
    RunResult run = play("tree_menu", script, {}, 2 * kRunLimit);
    ASSERT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_EQ(run.status, 0) << run.log;

    // On the network: the renamed A/B slave alone, the standard slaves 1 and 2; the black-
    // wired one and the slave sent back are gone from it.
    const std::string report = readFile(consumption);
    EXPECT_NE(report.find("atelier\tZ2-S4I-AB\t"), std::string::npos) << report;
    EXPECT_EQ(report.find("Z2-S4I-BK"), std::string::npos) << report;
    size_t abSlaves = 0;
    for (const std::string& line : textLines(report)) abSlaves += line.find("\tZ2-S4I-AB\t") != std::string::npos;
    EXPECT_EQ(abSlaves, 1u) << report;

    // In the project: the slave sent back still counts, in the store; the deleted one not.
    const std::string rows = "\n" + readFile(references);
    EXPECT_NE(rows.find("\nZ2-S4I-AB\t2\t"), std::string::npos) << rows;
    EXPECT_EQ(rows.find("Z2-S4I-BK"), std::string::npos) << rows;
}

} // namespace
