// The main frame's bars as the user leaves them: the tool bar hidden from the View menu
// stays hidden when the program starts again on the same Windows folder, and shown again
// from the menu it is back at the next start.
#include "road_fixture.h"

namespace {

using namespace e2e;

constexpr long kFolderYellow = 0xFFFF00;

// The band of the tool bar below the menu bar, across its buttons (the open folder's
// yellow is there while the bar shows).
int yellowInToolBarBand(const std::string& png) { return countColour(png, kFolderYellow, 8, 40, 370, 68); }

// A start without a project, a capture, the View menu's command (when given), the end.
std::string startScript(const std::string& shot, const char* viewCommand) {
    std::string script = "limit 30000\n"
                         "wait caption Bienvenue\n"
                         "click id 1137\n"  // Annuler: no project
                         "wait caption Busplan\n"
                         "capture " + quoted(shot) + "\n";
    if (viewCommand) script += menuPath({"Affichage", viewCommand});
    return script + "menu 57665\n";
}

TEST_F(RoadTest, TheToolBarHiddenFromTheViewMenuStaysHiddenAtTheNextStart) {
    const struct {
        const char* run;
        const char* command;  // the View menu's command after the capture, or none
        bool barShown;        // in the capture
    } runs[] = {
        {"first", "Barre d'outils", true},   // no saved state: the bar shows; then hidden
        {"second", "Barre d'outils", false},  // hidden as left; then shown again
        {"third", nullptr, true},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.run);
        const std::string shot = path(std::string(r.run) + ".png");
        RunResult run = play(r.run, startScript(shot, r.command));
        ASSERT_TRUE(run.ended && run.played()) << run.log;
        if (r.barShown)
            EXPECT_GT(yellowInToolBarBand(shot), 8) << "the tool bar's open folder";
        else
            EXPECT_EQ(yellowInToolBarBand(shot), 0) << "no tool bar";
    }
}

} // namespace
