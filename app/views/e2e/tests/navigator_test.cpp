// Products through the navigator, as far as the road goes: "Produits du catalogue..." on a
// new project opens the navigator window on the sample market with its panes, and closing
// it gives the project back.
#include "road_fixture.h"

namespace {

using namespace e2e;

constexpr long kActiveCaption = 0x000080;

TEST_F(RoadTest, TheNavigatorWindowOpensOnTheSampleMarketAndClosesBackToTheProject) {
    const std::string shot = path("navigateur.png");
    const std::string script = newProjectScript() +
                               "menu 32820\n"
                               "wait caption \"Catalogue Electronique - AS-Interface documentation\"\n"
                               "capture " + quoted(shot) + "\n"
                               "menu 32777\n"  // the navigator's Exit
                               "gone caption \"Catalogue Electronique*\"\n"
                               "wait caption Projet1\n"
                               "menu 57665\n";
    RunResult run = play("navigateur", script);
    ASSERT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_LT(run.status, 128) << run.log;
    // The whole window was captured: its caption bar and the panes below the toolbar.
    EXPECT_GT(countColour(shot, kActiveCaption, 0, 0, 700, 30), 1000) << "the active caption";
    EXPECT_GT(countColour(shot, 0xFFFFFF, 0, 80, 240, 480), 20000) << "the hierarchy pane";
}

} // namespace
