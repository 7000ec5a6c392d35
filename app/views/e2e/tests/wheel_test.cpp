// The mouse wheel as a hand turns it, through the X server: over the store of a project
// whose store holds more lines than its pane shows, notches towards the user scroll the
// store down, as many away from the user bring it back as it was (the store once kept
// still under the wheel). The screen is read from the X server itself.
#include "road_fixture.h"

#include <X11/Xutil.h>

namespace {

using namespace e2e;

// The screen's pixels in a rectangle, as the X server holds them.
std::vector<unsigned long> screenPixels(Display* display, int x, int y, int width, int height) {
    std::vector<unsigned long> pixels;
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    if (!image) return pixels;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) pixels.push_back(XGetPixel(image, i, j));
    XDestroyImage(image);
    return pixels;
}

// Wheel notches at the pointer: button 4 away from the user, 5 towards.
void turnWheel(Display* display, unsigned button, int notches) {
    for (int i = 0; i < notches; ++i) {
        XTestFakeButtonEvent(display, button, True, CurrentTime);
        XTestFakeButtonEvent(display, button, False, CurrentTime);
    }
    XSync(display, False);
}

TEST_F(RoadTest, TheWheelScrollsTheStoreUnderTheCursor) {
    const std::string point = path("magasin.point"), release = path("fin");
    auto program = start("molette", newProjectScript() + fillStoreThroughNavigatorScript() +
                                        "tell " + quoted(point) + " id 1 line 5\n"
                                        "wait file " + quoted(release) + "\n"
                                        "menu 57665\n"
                                        "answer NO\n");
    int x = 0, y = 0;
    ASSERT_TRUE(waitForPoint(*program, point, x, y)) << program->result().log;
    // The store's pane around its sixth line (the pane is more than 200 pixels wide and
    // shows more than ten lines above and below).
    const int left = x - 60, top = y - 60, width = 120, height = 160;
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XSync(display, False);
    // The store as it shows once the program has drawn it.
    std::vector<unsigned long> shown;
    ASSERT_TRUE(eventually([&] {
        std::vector<unsigned long> now = screenPixels(display, left, top, width, height);
        const bool settled = !now.empty() && now == shown;
        shown = std::move(now);
        return settled;
    }));

    turnWheel(display, 5, 3);
    EXPECT_TRUE(eventually([&] { return screenPixels(display, left, top, width, height) != shown; }))
        << "the store did not scroll under the wheel";
    turnWheel(display, 4, 3);
    EXPECT_TRUE(eventually([&] { return screenPixels(display, left, top, width, height) == shown; }))
        << "the store did not come back under the wheel";

    writeFile(release, "go");
    ASSERT_TRUE(program->waitEnd(std::chrono::duration_cast<std::chrono::milliseconds>(kRunLimit)));
    RunResult run = program->result();
    EXPECT_TRUE(run.played()) << run.log;
    EXPECT_EQ(run.status, 0) << run.log;
}

} // namespace
