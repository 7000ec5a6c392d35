// Products through the navigator: "Produits du catalogue..." on a new project opens the
// navigator window on the sample market with its panes; the road's products are browsed,
// picked, configured in their model's dialog and validated, one configure call each, and
// reach the project's store; the navigator's Exit gives the project back. A part of another
// maker, chosen in the additional catalogue's dialog (5119), joins them.
#include "road_fixture.h"

namespace {

using namespace e2e;

constexpr long kActiveCaption = 0x000080;

TEST_F(RoadTest, TheNavigatorWindowOpensOnTheSampleMarketWithItsPanesAndClosesBackToTheProject) {
    const std::string shot = path("navigateur.png");
    const std::string script = newProjectScript() +
                               "menu 32820\n"
                               "wait caption \"Catalogue Electronique - Produits AS-i\"\n"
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
    // The hierarchy pane is painted: its mode combo's and tree's texts and the black inner
    // edge of the frame around the tree, and the tree's selected market root.
    EXPECT_GT(countColour(shot, 0x000000, 5, 85, 240, 485), 300) << "the hierarchy pane's texts and frame";
    EXPECT_GT(countColour(shot, kActiveCaption, 5, 115, 240, 485), 100) << "the market's root selected in the tree";
    // The main pane lists the market's first level (its first line selected).
    EXPECT_GT(countColour(shot, kActiveCaption, 245, 105, 690, 130), 1000) << "the main pane's first node";
}

TEST_F(RoadTest, ProductsChosenInTheNavigatorReachTheStoreAndTheSavedProject) {
    const std::string project = path("choix.asi");
    const std::string script = newProjectScript() + fillStoreThroughNavigatorScript() +
                               "menu 5119\n"  // a part of another maker, from the additional catalogue
                               "wait caption \"S\xE9lection de r\xE9" "f\xE9rences\"\n"
                               "click id 1\n"  // its first part, as the dialog proposes it
                               "answer OK\n"   // not an AS-i product: it joins the others
                               "wait caption Projet1\n" +
                               saveAndExitScript(project);
    RunResult run = play("choix", script);
    ASSERT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_LT(run.status, 128) << run.log;
    // Each product's model dialog and its validation came up.
    for (const char* dialog : {"Ma\xEEtre AS-i A/B", "Alimentation AS-i", "Esclave standard", "Esclave A/B", "Validation"})
        EXPECT_NE(run.log.find("dialog \"" + std::string(dialog) + "\""), std::string::npos) << dialog << "\n" << run.log;
    // The store kept every part number chosen, configured ones included: the project saved
    // from it holds them.
    const std::string saved = readFile(project);
    ASSERT_FALSE(saved.empty()) << run.log;
    for (const char* reference : {"Z2-M30", "Z2-P4A", "Z2-S4I", "Z2-S4O-M8", "Z2-S4I-BK", "Z2-S4I-AB"})
        EXPECT_NE(saved.find(reference), std::string::npos) << reference;
    // The other maker's part came through its own command after the navigator's picks.
    EXPECT_TRUE(run.hasBox("Ce produit n'est pas un produit AS-i")) << run.log;
    EXPECT_NE(saved.find("FP-FC-100"), std::string::npos) << run.log;
}

// The product menu's additional catalogue (32821) opens its dialog again after each part
// until Cancel; the part chosen joins the project.
TEST_F(RoadTest, APartOfAnotherMakerFromTheProductMenuReachesTheSavedProject) {
    const std::string project = path("tiers.asi");
    const std::string script = newProjectScript() +
                               "menu 32821\n"
                               "wait caption \"S\xE9lection de r\xE9" "f\xE9rences\"\n"
                               "click id 1\n"  // its first part
                               "wait caption \"S\xE9lection de r\xE9" "f\xE9rences\"\n"
                               "click id 2\n"  // no other
                               "wait caption Projet1\n" +
                               saveAndExitScript(project);
    RunResult run = play("tiers", script);
    ASSERT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_LT(run.status, 128) << run.log;
    EXPECT_NE(readFile(project).find("FP-FC-100"), std::string::npos) << run.log;
}

} // namespace
