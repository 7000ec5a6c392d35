// The options sheet opened a second time shows its first page again, and the print
// preview's bar answers its buttons' underlined letters, each reached by hand through the
// X server: menus clicked, keys pressed.
#include "road_fixture.h"

namespace {

using namespace e2e;

// Project > Options... twice: the second showing shows the "Nouveau projet" page with its
// controls as the first did (it once came up empty until another tab was clicked).
TEST_F(RoadTest, TheOptionsSheetOpenedAgainShowsItsFirstPage) {
    const std::string options = menuPath({"Projet", "Options..."}) +
                                "wait caption Options\n"
                                "wait caption " + quoted(w1252("Réseau simple")) + "\n"
                                "wait caption " + quoted(w1252("Câble plat")) + "\n";
    const std::string script = newProjectScript() + "input x\n" +
                               options + "answer CANCEL\n"
                               "wait caption Projet1\n" +
                               options + "answer CANCEL\n"
                               "wait caption Projet1\n"
                               "menu 57665\n";
    RunResult run = play("options_again", script);
    ASSERT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_EQ(run.status, 0) << run.log;
}

// The system page's preview: Alt+F ("&Fermer") closes it from the preview itself; after a
// click on "Zoom &avant" the bar has the focus and F alone closes it.
TEST_F(RoadTest, ThePreviewBarsButtonsAnswerTheirLettersFromTheKeyboard) {
    const std::string preview = menuPath({"Fichier", "Aperçu avant impression"}) +
                                "wait caption \"&Fermer\"\n";
    const std::string script = newProjectScript() + "input x\n"
                               "key ctrl+5\n" +
                               preview +
                               "key alt+f\n"
                               "gone caption \"&Fermer\"\n"
                               "wait caption Projet1\n" +
                               preview +
                               "wait caption \"Zoom &avant\"\n"
                               "click\n"
                               "key f\n"
                               "gone caption \"&Fermer\"\n"
                               "wait caption Projet1\n"
                               "menu 57665\n";
    RunResult run = play("preview_letters", script);
    ASSERT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_EQ(run.status, 0) << run.log;
}

} // namespace
