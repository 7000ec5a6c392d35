// The start of the road: the splash picture, then the welcome dialog over the main frame,
// a new project with the flat cable and the console asked for (its button pressed through
// the X server, so the presenter's way from a hand to the program is on the road too) and
// waiting in its store,
// each page of the project shown and captured, the program closed; and the starts that
// fail.
#include "road_fixture.h"

#include "busplan/outside_reader.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace {

using namespace e2e;

constexpr long kYellow = 0xFFFF00;
// The red icon of a stored product's line (a group's is blue).
constexpr long kProductIcon = 0xA00000;

// A top-level window the server showed: its size when made, its title when shown.
struct Shown {
    int width = 0, height = 0;
    std::string title;
};

class StartTest : public RoadTest {
protected:
    // The windows shown so far, in the order the server showed them (from the notices it
    // queued for the test: none is missed however late the test reads them).
    const std::vector<Shown>& shownWindows() {
        XSync(display, False);
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify) {
                sizes_[event.xcreatewindow.window] = {event.xcreatewindow.width, event.xcreatewindow.height};
            } else if (event.type == MapNotify) {
                Shown w;
                std::tie(w.width, w.height) = sizes_[event.xmap.window];
                char* name = nullptr;
                if (XFetchName(display, event.xmap.window, &name) && name) w.title = name;
                if (name) XFree(name);
                shown_.push_back(w);
            }
        }
        return shown_;
    }

private:
    std::map<Window, std::pair<int, int>> sizes_;
    std::vector<Shown> shown_;
};

TEST_F(StartTest, SplashWelcomeNewProjectThroughTheServerAndEveryPage) {
    const std::string point = path("nouveau.point");
    std::string script = "limit 30000\n"
                         "wait caption Bienvenue\n"
                         "capture \"" + path("welcome.png") + "\"\n"
                         "click id 1151\n"  // flat cable
                         "click id 1152\n"  // addressing console
                         "tell \"" + point + "\" id 1120\n"
                         "capture \"" + path("cable.png") + "\"\n"
                         "answer OK\n"  // the flat cable's model dialog
                         "answer OK\n"  // the console's
                         "wait caption Projet1\n";
    const char* pages[][2] = {{"32812", "montage"}, {"32814", "systeme"}, {"32813", "conso"},
                              {"32811", "references"}, {"32810", "topologie"}};
    for (const auto& page : pages)
        script += std::string("menu ") + page[0] + "\ncapture \"" + path(std::string(page[1]) + ".png") + "\"\n";
    script += "menu 57665\n";
    // The server tells the test of every top-level window made and shown from now on.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    auto program = start("new", script);
    int x = 0, y = 0;
    ASSERT_TRUE(waitForPoint(*program, point, x, y)) << program->result().log;
    // The splash picture (500 x 300) showed before the welcome dialog. The program shows
    // the dialog to the server at its next drawing pass, which may come after it told the
    // point.
    const auto welcomeShown = [&] {
        const std::vector<Shown>& w = shownWindows();
        return std::any_of(w.begin(), w.end(), [](const Shown& s) { return s.title == "Bienvenue"; });
    };
    ASSERT_TRUE(eventually(welcomeShown));
    const std::vector<Shown> windowsShown = shownWindows();
    const auto splash = std::find_if(windowsShown.begin(), windowsShown.end(),
                                     [](const Shown& w) { return w.width == 500 && w.height == 300; });
    const auto welcome = std::find_if(windowsShown.begin(), windowsShown.end(),
                                      [](const Shown& w) { return w.title == "Bienvenue"; });
    ASSERT_NE(welcome, windowsShown.end());
    EXPECT_LT(splash - windowsShown.begin(), welcome - windowsShown.begin())
        << "no splash window shown before the welcome dialog";
    clickThroughServer(x, y);
    ASSERT_TRUE(program->waitEnd(std::chrono::duration_cast<std::chrono::milliseconds>(kRunLimit)));
    RunResult run = program->result();
    EXPECT_TRUE(run.played()) << run.log;
    // Each model dialog proposes one product.
    for (const char* dialog : {"dialog \"C\xE2" "ble plat AS-i\"", "dialog \"Console d'adressage\""}) {
        const size_t at = run.log.find(dialog);
        ASSERT_NE(at, std::string::npos) << dialog << "\n" << run.log;
        const std::string texts = run.log.substr(at, run.log.find('\n', at) - at);
        EXPECT_NE(texts.find("5001 \"Quantit\xE9 :\"; 5002 \"1\";"), std::string::npos) << texts;
    }
    // Ended by itself, not by a signal (the status is the class library's last message's).
    EXPECT_LT(run.status, 128) << run.log;
    // The network tree shows the AS-i network on its yellow flat cable; the flat cable and
    // the console wait in the store.
    EXPECT_GT(countColour(path("montage.png"), kYellow, 0, 0, 2000, 2000), 20);
    EXPECT_GT(countColour(path("montage.png"), kProductIcon, 720, 60, 950, 470), 100);
    // Each page shows something of its own: no two captures are alike.
    std::set<std::string> shown;
    for (const auto& page : pages) shown.insert(readFile(path(std::string(page[1]) + ".png")));
    EXPECT_EQ(shown.size(), std::size(pages));
    EXPECT_EQ(shown.count(""), 0u);
}

// The tool bar is there from the start, before any project or print preview: pictures of
// its commands (white pages, yellow folders), and those that need a project greyed and
// embossed in the button shadow colour.
TEST_F(RoadTest, TheToolBarShowsItsPicturesFromTheStart) {
    const std::string shot = path("demarrage.png");
    RunResult run = play("toolbar", "limit 30000\n"
                                    "wait caption Bienvenue\n"
                                    "click id 1137\n"  // Annuler: no project
                                    "wait caption Busplan\n"
                                    "capture " + quoted(shot) + "\n"
                                    "menu 57665\n");
    ASSERT_TRUE(run.ended && run.played()) << run.log;
    // The band of the bar, below the menu bar, across its buttons.
    const int left = 8, top = 40, right = 370, bottom = 68;
    EXPECT_GT(countColour(shot, 0xFFFFFF, left, top, right, bottom), 100) << "the pages and the buttons' light";
    EXPECT_GT(countColour(shot, kYellow, left, top, right, bottom), 8) << "the open folder";
    EXPECT_GT(countColour(shot, 0x808080, left, top, right, bottom), 150) << "the greyed pictures";
    EXPECT_EQ(countColour(shot, 0x000080, 88, top, 160, bottom), 0) << "no ink on the greyed cut, copy and paste";
}

TEST_F(RoadTest, ASettingsFileThatIsNotThereEndsTheStartWithAMessage) {
    RunResult run = play("inifile", "limit 30000\nanswer OK\n", {"/INIFILE", "absent.ini"});
    EXPECT_TRUE(run.ended) << run.log;
    EXPECT_TRUE(run.played()) << run.log;
    EXPECT_TRUE(run.hasBox("absent.ini\" not found")) << run.log;
    EXPECT_NE(run.status, 0) << "a start that failed is no success";
}

// Settings that cannot be read end the start with a box naming the file and what was
// expected of it, and a status that says the start failed; the box of a settings name
// longer than any screen still shows (the name is cut).
TEST_F(RoadTest, SettingsThatCannotBeReadEndTheStartWithTheFileNamedAndAFailure) {
    const struct {
        const char* what;
        std::string settings;  // busplan.ini's bytes; "folder" lays a file in the folder's place
        std::vector<std::string> arguments;
        std::string told;
    } cases[] = {
        {"empty", "", {}, "busplan.INI\" is empty"},
        {"damaged", "\x01\x02garbage\n=\n", {}, "is damaged"},
        {"20 MB of garbage", std::string(20 * 1024 * 1024, 'g'), {}, "too large"},
        {"a file in the Windows folder's place", "folder", {}, "is a file, not a folder"},
        {"a settings name of 20 KB", "keep", {"/INIFILE", std::string(20000, 'n')}, "nnn...\" not found"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        freshWindowsFolder("s" + std::to_string(++n) + "/");
        if (c.settings == "folder") {
            std::filesystem::remove_all(windows);
            writeFile(windows, "x");
        } else if (c.settings != "keep") {
            writeFile(windows + "/busplan.ini", c.settings);
        }
        RunResult run = play("settings" + std::to_string(n), "limit 30000\nanswer OK\n", c.arguments);
        EXPECT_TRUE(run.ended && run.played()) << run.log.substr(0, 2000);
        EXPECT_TRUE(run.hasBox(c.told)) << run.log.substr(0, 2000);
        EXPECT_FALSE(run.hasBox("Cannot load resource file")) << run.log.substr(0, 2000);
        EXPECT_NE(run.status, 0);
    }
}

// Without a display the program says so on its error output and ends with a failure,
// instead of running with no window anyone can see.
TEST_F(RoadTest, AStartWithoutADisplaySaysSoAndFails) {
    const struct {
        const char* what;
        std::string display;
        std::string told;
    } cases[] = {{"DISPLAY unset", "", "DISPLAY is not set"}, {"no server there", ":4711", "nothing answers on DISPLAY=:4711"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string setting = c.display.empty() ? "-u DISPLAY" : "DISPLAY=" + c.display;
        const std::string output = busplan::commandOutput("env " + setting + " BUSPLAN_WINDIR='" + windows +
                                                          "' BUSPLAN_SESSION='" + session + "' timeout 60 '" +
                                                          BUSPLAN_PROGRAM + "' 2>&1; echo \"status $?\"");
        EXPECT_NE(output.find(c.told), std::string::npos) << output;
        EXPECT_NE(output.find("status 1"), std::string::npos) << output;
    }
}

} // namespace
