// The starts and openings that fail: a second start while the first runs brings the first
// to the front and ends; a project file cut short leaves the program running, and one with a
// wired network, cut or damaged, leaves no frame behind; a start after the first was killed
// runs.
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

// A project with a network (a master, a supply and slaves placed in the tree), cut short or
// naming a class the program does not know, opened from the welcome dialog and then from the menu: each failure is
// told and leaves no project frame behind it, half built or empty (the main window keeps
// its bare caption and its empty client area), and the program still ends normally.
TEST_F(RoadTest, AWiredProjectCutOrDamagedLeavesNoFrameBehind) {
    const std::string saved = path("reseau.bpl");
    RunResult first = play("wired", newProjectScript() + fillStoreThroughNavigatorScript() + wireNetworkScript() +
                                        saveAndExitScript(saved));
    ASSERT_TRUE(first.ended && first.played()) << first.log;
    const std::string golden = readFile(saved);
    ASSERT_GT(golden.size(), 5000u);

    std::vector<std::string> broken = {golden.substr(0, golden.size() / 3), golden.substr(0, 2 * golden.size() / 3),
                                       golden.substr(0, golden.size() - 3)};
    // A placed element's class named as no class of the program is.
    std::string spoilt = golden;
    const size_t element = spoilt.find("CAsiDataVueMat");
    ASSERT_NE(element, std::string::npos);
    spoilt.replace(element, 14, "CAsiDataVueXYZ");
    broken.push_back(spoilt);
    std::string script = "limit 30000\n"
                         "wait caption Bienvenue\n"
                         "click id 1121\n";  // "Ouvrir un projet"
    for (size_t i = 0; i < broken.size(); ++i) {
        const std::string file = path("casse" + std::to_string(i) + ".bpl"), png = path("casse" + std::to_string(i) + ".png");
        writeFile(file, broken[i]);
        script += (i ? "menu 57601\n" : "") + std::string("file ") + quoted(file) + "\n"
                  "answer OK\n"
                  "wait caption Busplan\n"  // no document's name beside the program's
                  "capture " + quoted(png) + "\n";
    }
    RunResult run = play("broken", script + "menu 57665\n");
    ASSERT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_EQ(run.status, 0) << run.log;
    // The main window's client area below its menu bar and toolbar, empty: the frame
    // window's grey.
    constexpr long kEmptyClient = 0x808080;
    for (size_t i = 0; i < broken.size(); ++i) {
        const std::string png = path("casse" + std::to_string(i) + ".png");
        EXPECT_EQ(countColour(png, kEmptyClient, 20, 80, 900, 700), 880 * 620) << png;
    }
}
