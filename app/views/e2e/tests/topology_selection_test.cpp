// What is drawn on the topology page chosen with the mouse through the X server, as a hand
// chooses it: a click on an empty place lets everything go, a click on an object takes it
// (red), a drag of the chosen object moves it, and the project's Clear (the Delete key)
// removes it; an element's symbol removed goes back to the objects the store offers to place.
#include "road_fixture.h"

namespace {

using namespace e2e;

// The chosen objects' colour on the page.
constexpr long kSelected = 0xFF0000;

// A band of the capture around a client point of the project window (the capture is the
// main window's: its frame, menu, tool bar and the page's tabs lie above the client area).
constexpr int kLeft = 6, kTop = 72;
int selectedNear(const std::string& png, int x, int y, int half) {
    return countColour(png, kSelected, x + kLeft - half, y + kTop - half, x + kLeft + half, y + kTop + half);
}

TEST_F(RoadTest, ARectangleOnTheTopologyIsChosenMovedAndClearedByHand) {
    const std::string drawn = path("dessine.png"), released = path("lache.png"), chosen = path("choisi.png"),
                      moved = path("deplace.png"), cleared = path("efface.png");
    const std::string script = newProjectScript() + "input x\n" + pageTab("Schéma") +
                               "wait caption \"Dessin de la topologie\"\n"
                               "click point 15 70\n"  // its third button: the rectangle
                               "wait caption Projet1\n"
                               "drag point 150 200 to point 400 300\n"
                               "capture " + quoted(drawn) + "\n"
                               "click point 550 420\n"  // nothing there
                               "capture " + quoted(released) + "\n"
                               "click point 150 250\n"  // the rectangle's left side
                               "capture " + quoted(chosen) + "\n"
                               // Pressed elsewhere than the click, or the two would make a double click.
                               "drag point 150 270 to point 250 370\n"
                               "capture " + quoted(moved) + "\n"
                               "key delete\n"
                               "capture " + quoted(cleared) + "\n"
                               "menu 57665\n"
                               "answer NO\n";
    RunResult run = play("choix_rectangle", script);
    ASSERT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_EQ(run.status, 0) << run.log;

    // Drawn, the rectangle is chosen (its dashed red side); a click beside it lets it go, a click on it takes it.
    EXPECT_GT(selectedNear(drawn, 150, 250, 10), 4);
    EXPECT_EQ(selectedNear(released, 150, 250, 10), 0);
    EXPECT_GT(selectedNear(chosen, 150, 250, 10), 4);
    // Dragged by 100 both ways: its left side stands at 250, none at 150.
    EXPECT_EQ(selectedNear(moved, 150, 270, 10), 0);
    EXPECT_GT(selectedNear(moved, 250, 370, 10), 4);
    // Cleared: nothing of it is left.
    EXPECT_EQ(countColour(cleared, kSelected, 0, 80, 700, 700), 0);
    EXPECT_EQ(countColour(cleared, 0x000000, 240, 340, 520, 460), 0);
}

TEST_F(RoadTest, ASymbolChosenOnTheTopologyIsMovedThenGoesBackToTheStore) {
    const std::string laid = path("pose.png"), released = path("lache.png"), chosen = path("choisi.png"),
                      moved = path("deplace.png"), cleared = path("efface.png");
    std::string script = newProjectScript() + fillStoreThroughNavigatorScript() + wireNetworkScript() +
                         "menu 32810\n"  // the topology page: the store lists the connection objects
                         "drag id 1 line 0 point 60 8 to point 200 200\n"  // the first one laid
                         "capture " + quoted(laid) + "\n"
                         "input x\n"
                         "click point 550 420\n"  // nothing there
                         "capture " + quoted(released) + "\n"
                         "click point 200 200\n"  // the symbol
                         "capture " + quoted(chosen) + "\n"
                         "drag point 206 204 to point 406 354\n"
                         "capture " + quoted(moved) + "\n"
                         "key delete\n"
                         "capture " + quoted(cleared) + "\n"
                         "menu 57665\n"
                         "answer NO\n";
    RunResult run = play("choix_symbole", script, {}, 2 * kRunLimit);
    ASSERT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_LT(run.status, 128) << run.log;

    EXPECT_GT(selectedNear(laid, 200, 200, 40), 20);
    EXPECT_EQ(selectedNear(released, 200, 200, 40), 0);
    EXPECT_GT(selectedNear(chosen, 200, 200, 40), 20);
    EXPECT_EQ(selectedNear(moved, 200, 200, 40), 0);
    EXPECT_GT(selectedNear(moved, 400, 350, 40), 20);
    // Removed from the page, its connection object is offered again.
    EXPECT_EQ(selectedNear(cleared, 400, 350, 40), 0);
    EXPECT_GT(connectionIcons(cleared), connectionIcons(moved)) << run.log;
}

} // namespace
