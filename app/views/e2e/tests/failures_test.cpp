// The starts and openings that fail: a second start while the first runs brings the first
// to the front and ends; a project file cut short leaves the program running; a start after
// the first was killed runs.
#include "road_fixture.h"

#include "../../../network/tests/hex_fixture.h"

namespace {

using namespace e2e;

// The first program's script: the welcome dialog, its point told (the test knows it is
// there), then a wait for the test's file before it quits.
std::string waitingScript(const std::string& ready, const std::string& release) {
    return "limit 60000\n"
           "wait caption Bienvenue\n"
           "tell \"" + ready + "\" id 1120\n"
           "wait file \"" + release + "\"\n"
           "click id 1137\n"  // the welcome dialog's Cancel

           "menu 57665\n";
}

// The X windows at the top of the screen, bottom to top (no window manager: the
// programs' top-level windows are the root's children).
std::vector<Window> stacking(Display* display) {
    std::vector<Window> order;
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
                order.push_back(children[i]);
        }
    if (children) XFree(children);
    return order;
}

TEST_F(RoadTest, ASecondStartBringsTheFirstToTheFrontAndEnds) {
    const std::string ready = path("first.point"), release = path("first.release");
    auto first = start("first", waitingScript(ready, release));
    int x = 0, y = 0;
    ASSERT_TRUE(waitForPoint(*first, ready, x, y)) << first->result().log;
    // The first's main frame: its large window (the welcome dialog over it may restack
    // itself; the main frame is disabled under it and does not).
    Window frame = 0;
    for (Window w : stacking(display)) {
        XWindowAttributes a;
        if (XGetWindowAttributes(display, w, &a) && a.width >= 400 && a.height >= 300) frame = w;
    }
    ASSERT_NE(frame, 0u);
    // Whether the first window lies above the second in the stacking order.
    auto above = [&](Window upper, Window lower) {
        const std::vector<Window> order = stacking(display);
        const auto u = std::find(order.begin(), order.end(), upper), l = std::find(order.begin(), order.end(), lower);
        return u != order.end() && l != order.end() && u > l;
    };
    // A window of another program covers the whole screen, above the first's main frame.
    Window cover = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1280, 1024, 0, 0, 0);
    XMapRaised(display, cover);
    XSync(display, False);
    ASSERT_TRUE(above(cover, frame));

    RunResult second = play("second", "limit 30000\n");
    EXPECT_TRUE(second.ended) << second.log;
    EXPECT_LT(second.status, 128) << second.log;
    EXPECT_FALSE(second.played()) << "the second start reached its idle loop: " << second.log;
    // The first program raises its frame at its next drawing pass, which may come after
    // it answered the second and the second ended.
    EXPECT_TRUE(eventually([&] {
        XSync(display, False);
        return above(frame, cover);
    })) << "the first program's main frame stayed under the cover";

    writeFile(release, "go");
    ASSERT_TRUE(first->waitEnd(std::chrono::duration_cast<std::chrono::milliseconds>(kRunLimit)));
    RunResult one = first->result();
    EXPECT_TRUE(one.played()) << one.log;
    EXPECT_LT(one.status, 128) << one.log;
    XDestroyWindow(display, cover);
}

TEST_F(RoadTest, AStartAfterTheFirstWasKilledRuns) {
    const std::string ready = path("killed.point");
    auto first = start("killed", waitingScript(ready, path("never")));
    int x = 0, y = 0;
    ASSERT_TRUE(waitForPoint(*first, ready, x, y)) << first->result().log;
    first->kill();
    RunResult next = play("after", "limit 30000\n"
                                   "wait caption Bienvenue\n"
                                   "click id 1137\n"  // the welcome dialog's Cancel

                                   "menu 57665\n");
    EXPECT_TRUE(next.ended && next.played()) << next.log;
    EXPECT_LT(next.status, 128) << next.log;
}

// The project file cut a few bytes after its header, in the middle and before its last
// bytes: opened through the file dialog, each is told by a message and leaves the program
// running (the program ended silently on a failed opening), and a new project still opens.
TEST_F(RoadTest, AProjectCutShortLeavesTheProgramRunning) {
    const std::vector<unsigned char> golden = networktest::readHexFixture(NETWORK_TEST_DATA "/golden_project.hex");
    ASSERT_GT(golden.size(), 2000u);
    std::string script = "limit 30000\n"
                         "wait caption Bienvenue\n"
                         "click id 1137\n";  // the welcome dialog's Cancel
    for (size_t cut : {size_t(60), golden.size() / 2, golden.size() - 3}) {
        const std::string project = path("cut" + std::to_string(cut) + ".asi");
        writeFile(project, std::string(golden.begin(), golden.begin() + long(cut)));
        script += "menu 57601\n"
                  "file \"" + project + "\"\n"
                  "answer OK\n";
    }
    script += "menu 57600\n"
              "wait caption Projet*\n"
              "menu 57665\n";
    RunResult run = play("cut", script);
    EXPECT_TRUE(run.ended && run.played()) << run.log;
    for (size_t cut : {size_t(60), golden.size() / 2, golden.size() - 3})
        EXPECT_TRUE(run.hasBox("Le projet cut" + std::to_string(cut) + ".asi n'a pas pu")) << run.log;
    EXPECT_LT(run.status, 128) << run.log;
}

} // namespace
