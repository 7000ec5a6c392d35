// A validation cancelled in the navigator, as a person does it through the X server: F2 on a
// new project, "Par fonction", the A/B master's row chosen with Enter, its model's dialog
// confirmed, then Annuler in Validation. The navigator stays with every pane drawn (its
// mode combo and tree, the list's titles), and is left from its menu; the program quits.
#include "road_fixture.h"

namespace {

using namespace e2e;

TEST_F(RoadTest, ACancelledValidationLeavesTheNavigatorsPanesDrawn) {
    const std::string shot = path("annule.png");
    const std::string script = "limit 30000\n"
                               "input x\n"
                               "wait caption Bienvenue\n"
                               "click id 1120\n"  // "Nouveau projet"
                               "wait caption Projet1\n"
                               "key f2\n"
                               "wait caption \"Catalogue Electronique*\"\n"
                               "click bar \"Navigation\"\n"
                               "click menu \"Par fonction\"\n"
                               "click id 101 line 1\n"         // Control
                               "click id 129 point 30 68\n"    // its third row, the A/B master
                               "key enter\n"
                               "wait caption \"Ma\xEEtre AS-i A/B\"\n"
                               "answer OK\n"                   // the model's dialog
                               "wait caption Validation\n"
                               "answer CANCEL\n"
                               "gone caption Validation\n"
                               "wait caption \"Catalogue Electronique*\"\n"
                               "capture " + quoted(shot) + "\n"
                               "click bar \"Fichier\"\n"
                               "click menu \"Quitter\"\n"
                               "gone caption \"Catalogue Electronique*\"\n"
                               "wait caption Projet1\n"
                               "click bar \"Fichier\"\n"
                               "click menu \"Quitter\"\n";
    RunResult run = play("annule", script);
    ASSERT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_LT(run.status, 128) << run.log;
    // The hierarchy pane's mode combo and tree show their texts and edges, and the list its
    // grey titles: not the white the frame's repaint left over them.
    EXPECT_GT(countColour(shot, 0x000000, 12, 88, 231, 180), 100) << "the mode combo and the tree";
    EXPECT_GT(countColour(shot, 0xC0C0C0, 250, 88, 680, 104), 1000) << "the list's column titles";
}

} // namespace
