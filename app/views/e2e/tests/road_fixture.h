// The end-to-end road: the busplan program started as a person starts it, on an X server of
// the test's own and a fresh Windows folder, played by a script through its windows (the
// window layer's script player, BUSPLAN_SCRIPT). A run ends when the program ends; its
// standard error (the script's log and the message boxes) is kept for the test to read.
#pragma once

#include <gtest/gtest.h>

// After GoogleTest: Xlib's macros (None, Bool) would break its headers.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <cairo.h>

#include "../../../../platform/win32/presenter/tests/x_server.h"
#include "busplan/outside_reader.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace e2e {

// What a whole run may take on a loaded machine; each step of a script has its own limit.
constexpr auto kRunLimit = std::chrono::seconds(90);

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// How a run ended.
struct RunResult {
    bool ended = false;  // by itself within the limit
    int status = -1;     // its exit status (3: the script failed)
    std::string log;     // its standard error
    bool played() const { return log.find("script: done") != std::string::npos; }
    bool hasBox(const std::string& text) const { return log.find(text) != std::string::npos; }
};

// A busplan process with the script; its end is waited for through a process descriptor.
class Program {
public:
    Program(const std::string& display, const std::string& windows, const std::string& session,
            const std::string& script, const std::string& logFile, const std::vector<std::string>& arguments)
        : logFile_(logFile) {
        std::vector<std::string> variables = {"DISPLAY=" + display, "BUSPLAN_WINDIR=" + windows,
                                              "BUSPLAN_SESSION=" + session, "BUSPLAN_SCRIPT=" + script,
                                              "LANG=fr_FR.UTF-8", "LC_ALL=", "LC_MESSAGES="};  // a French user
        for (char** e = environ; *e; ++e) {
            std::string v = *e;
            if (v.rfind("DISPLAY=", 0) && v.rfind("BUSPLAN_WINDIR=", 0) && v.rfind("BUSPLAN_SESSION=", 0) &&
                v.rfind("BUSPLAN_SCRIPT=", 0))
                variables.push_back(v);
        }
        std::vector<char*> env;
        for (std::string& v : variables) env.push_back(v.data());
        env.push_back(nullptr);
        std::vector<std::string> words = {BUSPLAN_PROGRAM};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (posix_spawn(&pid_, BUSPLAN_PROGRAM, &actions, nullptr, argv.data(), env.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        if (pid_ > 0) end_ = int(syscall(SYS_pidfd_open, pid_, 0));
    }
    ~Program() {
        if (pid_ > 0 && !ended_) {
            ::kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (end_ >= 0) close(end_);
    }
    bool started() const { return pid_ > 0 && end_ >= 0; }
    // Ends the program as a crash or a person's kill would: no exit of its own.
    void kill() {
        if (pid_ > 0 && !ended_) ::kill(pid_, SIGKILL);
        waitEnd(std::chrono::duration_cast<std::chrono::milliseconds>(kRunLimit));
    }
    // Whether the program has ended, waiting at most this long.
    bool waitEnd(std::chrono::milliseconds limit) {
        pollfd p{end_, POLLIN, 0};
        if (!ended_ && poll(&p, 1, int(limit.count())) > 0) {
            int status = 0;
            if (waitpid(pid_, &status, 0) == pid_) {
                ended_ = true;
                status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
        }
        return ended_;
    }
    RunResult result() {
        RunResult r;
        r.ended = ended_;
        r.status = status_;
        r.log = readFile(logFile_);
        return r;
    }

private:
    pid_t pid_ = -1;
    int end_ = -1;
    bool ended_ = false;
    int status_ = -1;
    std::string logFile_;
};

class RoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (server.name().empty()) GTEST_SKIP() << "Xvfb cannot start here: " << server.log();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // A short folder name: the process folder is deep already.
        static int tests = 0;
        folder = std::filesystem::path(::testing::TempDir()) / ("r" + std::to_string(++tests));
        std::filesystem::remove_all(folder); // a test run again starts afresh
        std::filesystem::create_directories(folder);
        freshWindowsFolder();
        // Kernel objects of this test's programs alone (the single-instance marker).
        session = std::string("e2e_") + std::to_string(::getpid()) + "_" + info->name();
        // A window the test asks about may be gone by then (a program's splash or dialog
        // closes while the test reads its notices): the request fails and the test goes on,
        // where Xlib's own handler would end the whole test program.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        display = XOpenDisplay(server.name().c_str());
        ASSERT_NE(display, nullptr);
    }
    void TearDown() override {
        if (display) XCloseDisplay(display);
    }
    std::string path(const std::string& name) const { return (folder / name).string(); }

    // A fresh copy of the sample installation, laid as the build lays it beside the
    // programs, and a Windows folder laid from its templates as a first run lays it; both
    // in the test's folder, or in its subfolder `under` ("name/").
    void freshWindowsFolder(const std::string& under = "") {
        installation = path(under + "install");
        windows = path(under + "windows");
        const std::string lay = std::string(BUSPLAN_INSTALLER) + " '" + installation + "' >'" + path("install.log") +
                                "' 2>&1 && sh " + INSTALL_SCRIPT + " '" + installation + "' '" + windows + "'";
        ASSERT_EQ(std::system(lay.c_str()), 0) << readFile(path("install.log"));
    }

    // Starts the program on the script (its text) with these arguments.
    std::unique_ptr<Program> start(const std::string& name, const std::string& script,
                                   const std::vector<std::string>& arguments = {}) {
        writeFile(path(name + ".script"), script);
        auto program = std::make_unique<Program>(server.name(), windows, session, path(name + ".script"),
                                                 path(name + ".log"), arguments);
        EXPECT_TRUE(program->started());
        return program;
    }
    // Plays a script to the program's end, waiting at most `limit` for it.
    RunResult play(const std::string& name, const std::string& script, const std::vector<std::string>& arguments = {},
                   std::chrono::seconds limit = kRunLimit) {
        auto program = start(name, script, arguments);
        program->waitEnd(std::chrono::duration_cast<std::chrono::milliseconds>(limit));
        return program->result();
    }

    // Waits until the program tells a point in this file ("x y"); false past the limit or
    // when the program ended first.
    bool waitForPoint(Program& program, const std::string& file, int& x, int& y) {
        const auto until = std::chrono::steady_clock::now() + kRunLimit;
        while (std::chrono::steady_clock::now() < until) {
            std::ifstream in(file);
            if (in >> x >> y) return true;
            if (program.waitEnd(std::chrono::milliseconds(20))) return false;
        }
        return false;
    }
    // Waits until `holds` is true, asking again every 20 ms; false past `limit`. For what
    // another program does in its own time (its requests reach the server after it
    // answered ours).
    template <class Condition>
    static bool eventually(Condition holds, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto until = std::chrono::steady_clock::now() + limit;
        for (;;) {
            if (holds()) return true;
            if (std::chrono::steady_clock::now() >= until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    // A click of the left button through the X server, as a person's hand gives it.
    void clickThroughServer(int x, int y) {
        XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XFlush(display);
    }

    XServer server{1280, 1024};
    Display* display = nullptr;
    std::filesystem::path folder;
    std::string installation, windows, session;
};

// The pixel of a PNG capture at (x, y) as 0xRRGGBB, -1 outside or without the file.
inline long pixelAt(const std::string& png, int x, int y) {
    cairo_surface_t* image = cairo_image_surface_create_from_png(png.c_str());
    long value = -1;
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS && x >= 0 && y >= 0 &&
        x < cairo_image_surface_get_width(image) && y < cairo_image_surface_get_height(image)) {
        cairo_surface_flush(image);
        const unsigned char* row = cairo_image_surface_get_data(image) + size_t(y) * size_t(cairo_image_surface_get_stride(image));
        value = long(reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF);
    }
    cairo_surface_destroy(image);
    return value;
}

// How many pixels of a capture inside the rectangle have this colour.
inline int countColour(const std::string& png, long colour, int left, int top, int right, int bottom) {
    cairo_surface_t* image = cairo_image_surface_create_from_png(png.c_str());
    int n = 0;
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(image);
        const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
        for (int y = std::max(0, top); y < std::min(h, bottom); ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(image) +
                                                                 size_t(y) * size_t(cairo_image_surface_get_stride(image)));
            for (int x = std::max(0, left); x < std::min(w, right); ++x) n += long(row[x] & 0xFFFFFF) == colour;
        }
    }
    cairo_surface_destroy(image);
    return n;
}

// A path as one word of a script.
inline std::string quoted(const std::string& path) { return "\"" + path + "\""; }

// From the welcome dialog to a new project (flat cable and console asked for, each
// confirmed in its model's dialog).
inline std::string newProjectScript() {
    return "limit 30000\n"
           "wait caption Bienvenue\n"
           "click id 1151\n"
           "click id 1152\n"
           "click id 1120\n"
           "answer OK\n"
           "answer OK\n"
           "wait caption Projet1\n";
}

// The navigator window's picks, each a configure call of its own: the window opens, a
// line of the "By function" tree (1 Commande, 2 Détection et action, 3 Alimentation et câblage)
// shows its models in the list grid, the row (from 1) is chosen with Enter, `configure`
// steps run in the model's dialog before its OK, and the validation is applied; the
// program opens the window again for the next pick.
struct NavigatorPick {
    int treeLine;
    int row;
    std::string configure;
};

inline std::string navigatorPickScript(const NavigatorPick& pick) {
    return "wait caption \"Catalogue Electronique*\"\n"
           "menu 32771\n"  // by function: a window opened again starts in the mode it was left in
           "click id 101 line " + std::to_string(pick.treeLine) + "\n"
           "click id 129 point 30 " + std::to_string(28 + 20 * (pick.row - 1)) + "\n"
           "key enter\n" + pick.configure +
           "answer OK\n"   // the model's dialog
           "answer OK\n";  // the validation ("Apply")
}

// The picks of the road: the A/B master, the supply, three standard slaves (the second
// with the M8 connection, the third with the black wire, chosen in the model's dialog) and
// two A/B slaves.
inline std::vector<NavigatorPick> roadPicks() {
    return {{1, 3, ""},                 // Maître AS-i A/B
            {3, 7, ""},                 // Alimentation AS-i
            {2, 4, ""},                 // Esclave standard, M12
            {2, 4, "wait caption \"Esclave standard\"\nclick id 6001\n"},  // M8
            {2, 4, "wait caption \"Esclave standard\"\nclick id 6065\n"},  // black wire
            {2, 5, ""},                 // Esclave A/B
            {2, 5, ""}};
}

// From a new project's main window: "Produits du catalogue..." (32820), the road's picks,
// then the navigator's Exit, back to the project with the picks in its store.
inline std::string fillStoreThroughNavigatorScript() {
    std::string script = "menu 32820\n";
    for (const NavigatorPick& pick : roadPicks()) script += navigatorPickScript(pick);
    return script + "wait caption \"Catalogue Electronique*\"\n"
                    "menu 32777\n"
                    "gone caption \"Catalogue Electronique*\"\n"
                    "wait caption Projet1\n";
}

// The lines of a text file, without their CR.
inline std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

// The store's lines once the navigator's picks are in (from 0): the welcome's console under
// "Outils", its flat cable then the supply under "Infrastructure", the slaves under
// "Esclaves" (three standard, then two A/B), the master under "Maîtres". A group emptied
// keeps its line, so the slaves move up to one line.
constexpr int kStoreLineMaster = 19, kStoreLineSupply = 11, kStoreLineFirstSlave = 12;

// The slaves the wired network addresses, in the order of their addresses: the standard
// ones take 1 to 3 and one cycle, the A/B ones the two halves of 4 and twice the cycle.
struct RoadSlave {
    const char* address;
    const char* part;
    const char* profile;
    int cycleUs;
};
inline const RoadSlave kRoadSlaves[] = {{"1", "Z2-S4I", "7.F.E", 936},     {"2", "Z2-S4O-M8", "7.F.E", 936},
                                         {"3", "Z2-S4I-BK", "7.F.E", 936},  {"4A", "Z2-S4I-AB", "7.A.E", 1872},
                                         {"4B", "Z2-S4I-AB", "7.A.E", 1872}};

// A store line dragged below the tree's items (onto the network); `at` is the press's
// point on the line: two presses at one place in a row would make a double click.
inline std::string dragStoreLineIntoTreeScript(int line, int at) {
    return "drag id 1 line " + std::to_string(line) + " point " + std::to_string(at) + " 8 to id 1136 point 10 560\n";
}

// From a project whose store holds the navigator's picks: the network tree's page, the
// master, the supply (the question on a segment without supply answered) and the five
// slaves dragged into the tree; they take 1, 2, 3, 4A and 4B.
inline std::string wireNetworkScript() {
    std::string script = "menu 32812\n" + dragStoreLineIntoTreeScript(kStoreLineMaster, 60) +
                         "answer OK\n" +  // the segment has no supply yet
                         dragStoreLineIntoTreeScript(kStoreLineSupply, 60);
    for (int i = 0; i < 5; ++i) script += dragStoreLineIntoTreeScript(kStoreLineFirstSlave, i % 2 ? 120 : 60);
    return script;
}

// The print dialog that comes up, printed to this file through "Print to file"; back in the
// project window.
inline std::string printDialogToFileScript(const std::string& pdf) {
    return "wait caption Imprimer\n"
           "click id 1040\n"  // Print to file
           "answer OK\n"
           "file " + quoted(pdf) + "\n"
           "wait file " + quoted(pdf) + "\n"
           "wait caption Projet1\n";
}

// From a project window: the print dialog of this command (the page shown, or the class
// library's Print), printed to this file through "Print to file"; back in the project window.
inline std::string printToFileScript(const std::string& command, const std::string& pdf) {
    return "menu " + command + "\n" + printDialogToFileScript(pdf);
}

// Saves the project under this name, so that the program ends without a question, and ends it.
inline std::string saveAndExitScript(const std::string& project) {
    return "menu 57604\n"
           "file " + quoted(project) + "\n"
           "wait file " + quoted(project) + "\n"
           "menu 57665\n";
}

// From the navigator window: its Exit, back in the project window.
inline std::string leaveNavigatorScript() {
    return "wait caption \"Catalogue Electronique*\"\n"
           "menu 32777\n"
           "gone caption \"Catalogue Electronique*\"\n"
           "wait caption Projet1\n";
}

// What the program says when a project it opens fails or its catalogue check finds
// products gone: a project saved and opened again shows none of them.
inline const char* const kOpeningComplaints[] = {"n'a pas pu", "n'existe plus", "retir\xC3\xA9s du r\xC3\xA9seau"};

// The program's texts are Windows-1252: a script names them in those bytes (this source
// writes them in UTF-8).
inline std::string w1252(const std::string& utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size())
            out += char(static_cast<unsigned char>(utf8[++i]) + (c == 0xC3 ? 0x40 : 0));
        else
            out += char(c);
    }
    return out;
}

// A command of the menu bar, a click on each label, through submenus.
inline std::string menuPath(std::initializer_list<const char*> labels) {
    std::string script;
    bool bar = true;
    for (const char* label : labels) {
        script += std::string(bar ? "click bar " : "click menu ") + quoted(w1252(label)) + "\n";
        bar = false;
    }
    return script;
}

// A page of the working view, by a click on its tab (the working view is the splitter's
// first pane, which shares the splitter's id).
// On a main window's capture: the connection objects' folder icons in the store's pane
// (its state on the topology page).
inline int connectionIcons(const std::string& png) { return countColour(png, 0xFFDC00, 720, 105, 945, 470); }

inline std::string pageTab(const char* label) { return "click id 59648 item " + quoted(w1252(label)) + "\n"; }

// The text of a printed file, as poppler reads it (layout kept: one printed row a line).
inline std::string pdfText(const std::string& pdf) {
    return busplan::commandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
}

// From a project window, by hand: the consumption report (from its page, Ctrl+4) and the
// references text, each through its menu and a name typed into the file dialog.
inline std::string exportsByHand(const std::string& consumption, const std::string& references) {
    return "key ctrl+4\n" + menuPath({"Fichier", "Exporter", "Consommation (rapport)..."}) +
           "file " + quoted(consumption) + "\n"
           "wait file " + quoted(consumption) + "\n"
           "answer OK\n" +
           menuPath({"Fichier", "Exporter", "Références (texte)..."}) +
           "file " + quoted(references) + "\n"
           "wait file " + quoted(references) + "\n"
           "answer OK\n";
}

} // namespace e2e
