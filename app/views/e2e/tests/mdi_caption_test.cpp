// Document windows side by side, and a double click on one's caption through the X
// server: the window is maximised (the frame's caption names it) and the others stay
// behind it, each maximised in turn when chosen from the Window menu. The first press
// starts moving the window; the rest of the double click comes while it moves, as under
// a hand that is quicker than the program. It once reached the moving window as a click
// in its client area, so nothing was maximised.
#include "road_fixture.h"

#include <X11/Xutil.h>

namespace {

using namespace e2e;

unsigned long screenPixel(Display* display, int x, int y) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return ~0UL;
    unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel;
}

TEST_F(RoadTest, ACaptionDoubleClickMaximisesATiledWindow) {
    const std::string caption = path("legende.point"), clicked = path("clique");
    auto program = start("mdi_caption", newProjectScript() +
                                            "key ctrl+n\n"
                                            "wait caption \"Projet2\"\n"
                                            "menu 57648\n"  // Window > New Window
                                            "wait caption \"Projet2:2\"\n"
                                            "menu 57651\n"  // Window > Tile
                                            "wait caption \"Projet2:1\"\n"
                                            "tell " + quoted(caption) + " point 150 -8\n"  // its caption, right of its title
                                            "wait file " + quoted(clicked) + "\n"
                                            "limit 10000\n"
                                            "wait caption \"Busplan - [Projet2:1]\"\n"
                                            "input x\n" +
                                            menuPath({"Fenêtre", "1 Projet1"}) +
                                            "wait caption \"Busplan - [Projet1]\"\n"
                                            "menu 57665\n");  // File > Exit
    int x = 0, y = 0;
    ASSERT_TRUE(waitForPoint(*program, caption, x, y)) << program->result().log;
    // The press activates the window: its caption changes once the program took it and
    // waits in the move for the release.
    const unsigned long inactive = screenPixel(display, x, y);
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XSync(display, False);
    ASSERT_TRUE(eventually([&] { return screenPixel(display, x, y) != inactive; }));
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    writeFile(clicked, "done");
    ASSERT_TRUE(program->waitEnd(std::chrono::duration_cast<std::chrono::milliseconds>(kRunLimit)));
    RunResult run = program->result();
    EXPECT_TRUE(run.played()) << run.log;
    EXPECT_EQ(run.status, 0) << run.log;
}

} // namespace
