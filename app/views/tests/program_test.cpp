// The program itself, started as a person starts it, on an X server of the test's own and
// a Windows folder of the test's own: the welcome dialog comes up over the main frame, and
// closing both ends the program; a second start ends at once while the first runs; after
// the first is killed a new start runs.
#include "views_fixture.h"

// After GoogleTest: Xlib's macros (None, Bool) would break its headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "../../../platform/win32/presenter/tests/x_server.h"

#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>

extern char** environ;

namespace {

constexpr auto kLimit = std::chrono::seconds(60);

// A busplan process; its end is waited for through a process descriptor (the program may
// close descriptors it inherits).
class Program {
public:
    Program(const std::string& display, const std::string& windows, const std::string& session) {
        std::vector<std::string> variables = {"DISPLAY=" + display, "BUSPLAN_WINDIR=" + windows,
                                              "BUSPLAN_SESSION=" + session};
        for (char** e = environ; *e; ++e) {
            std::string v = *e;
            if (v.rfind("DISPLAY=", 0) && v.rfind("BUSPLAN_WINDIR=", 0) && v.rfind("BUSPLAN_SESSION=", 0))
                variables.push_back(v);
        }
        std::vector<char*> env;
        for (std::string& v : variables) env.push_back(v.data());
        env.push_back(nullptr);
        char* argv[] = {const_cast<char*>(BUSPLAN_PROGRAM), nullptr};
        if (posix_spawn(&pid_, BUSPLAN_PROGRAM, nullptr, nullptr, argv, env.data()) != 0) pid_ = -1;
        if (pid_ > 0) end_ = int(syscall(SYS_pidfd_open, pid_, 0));
    }
    ~Program() {
        if (pid_ > 0 && !ended_) kill9();
        if (end_ >= 0) close(end_);
    }
    bool started() const { return pid_ > 0 && end_ >= 0; }
    // Waits for the end within the limit: whether the program ended by itself (its exit
    // status is the class library's last message's, which means nothing here).
    bool waitEnd() {
        pollfd p{end_, POLLIN, 0};
        const auto until = std::chrono::steady_clock::now() + kLimit;
        for (auto now = std::chrono::steady_clock::now(); now < until; now = std::chrono::steady_clock::now())
            if (poll(&p, 1, int(std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count())) > 0) break;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
        ended_ = true;
        return WIFEXITED(status);
    }
    void kill9() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        ended_ = true;
    }

private:
    pid_t pid_ = -1;
    int end_ = -1;
    bool ended_ = false;
};

class ProgramTest : public viewstest::ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        ASSERT_FALSE(server.name().empty()) << server.log();
        // A window may go between the listing and the questions about it.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        display = XOpenDisplay(server.name().c_str());
        ASSERT_NE(display, nullptr);
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
        // The Windows folder a person would prepare: the profile, the configuration and the
        // program's grammar beside it.
        home = path("windows");
        std::filesystem::create_directories(home + "/configs");
        write(home + "/configs/fr.amc", "CODE=FR\nLIBELLE=Francais\nResource=libbpres.so\n");
        write(home + "/busplan.ini", "[Settings]\nLocalizationConfig=FR\nLocalizationConfigImpression=FR\n"
                                     "[Pathnames]\nConfigs=" + home + "/configs\nGrammaire=busplan.d32\n");
        // Kernel objects of this test's programs alone (the single-instance marker).
        session = "views_program_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }
    void TearDown() override {
        if (display) XCloseDisplay(display);
        ViewsTest::TearDown();
    }
    // The mapped top-level windows that pass the test.
    std::vector<Window> windowsWhere(const std::function<bool(Window, const XWindowAttributes&, const std::string&)>& test) {
        std::vector<Window> found;
        Window root, parent, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return found;
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable) continue;
            char* name = nullptr;
            std::string title;
            if (XFetchName(display, children[i], &name) && name) title = name;
            if (name) XFree(name);
            if (test(children[i], attributes, title)) found.push_back(children[i]);
        }
        if (children) XFree(children);
        return found;
    }
    // Waits until a window passes the test (0 when none does within the limit); the
    // server's notices of new, mapped and gone windows wake the wait.
    Window waitFor(const std::function<bool(Window, const XWindowAttributes&, const std::string&)>& test) {
        const auto until = std::chrono::steady_clock::now() + kLimit;
        for (;;) {
            std::vector<Window> found = windowsWhere(test);
            if (!found.empty()) return found.front();
            if (std::chrono::steady_clock::now() >= until) return 0;
            pollfd p{ConnectionNumber(display), POLLIN, 0};
            poll(&p, 1, 500);
            while (XPending(display)) {
                XEvent event;
                XNextEvent(display, &event);
            }
        }
    }
    Window waitForTitle(const std::string& title) {
        return waitFor([&](Window, const XWindowAttributes&, const std::string& name) { return name == title; });
    }
    // The main frame: the large window of the program.
    Window waitForMainFrame() {
        return waitFor([](Window, const XWindowAttributes& a, const std::string&) { return a.width >= 400 && a.height >= 300; });
    }
    // The close box of the window manager.
    void close(Window window) {
        XEvent event = {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
        XSendEvent(display, window, False, NoEventMask, &event);
        XFlush(display);
    }
    Program start() { return Program(server.name(), home, session); }
    // Closes the welcome dialog, waits until the grammar has gone on to its command loop
    // (the dialog gone: while it shows, the main frame is disabled and takes no close),
    // then closes the main frame.
    void closeWelcomeThenMainFrame() {
        Window welcome = waitForTitle("Bienvenue");
        ASSERT_NE(welcome, 0u) << "no welcome dialog";
        Window frame = waitForMainFrame();
        ASSERT_NE(frame, 0u) << "no main frame";
        close(welcome);
        ASSERT_NE(waitFor([&](Window w, const XWindowAttributes&, const std::string&) {
                      return w == frame &&
                             windowsWhere([](Window, const XWindowAttributes&, const std::string& n) {
                                 return n == "Bienvenue";
                             }).empty();
                  }),
                  0u);
        close(frame);
    }

    XServer server{1280, 1024};
    Display* display = nullptr;
    std::string home, session;
};

TEST_F(ProgramTest, StartsToTheWelcomeDialogOverTheMainFrameAndEndsWhenBothAreClosed) {
    Program program = start();
    ASSERT_TRUE(program.started());
    // The main frame carries the program's name (its resource's title).
    EXPECT_NE(waitFor([](Window, const XWindowAttributes& a, const std::string& name) {
                  return a.width >= 400 && a.height >= 300 && name == "Busplan";
              }),
              0u);
    closeWelcomeThenMainFrame();
    EXPECT_TRUE(program.waitEnd());
}

TEST_F(ProgramTest, ASecondStartEndsAtOnceAndANewStartRunsOnceTheFirstIsKilled) {
    Program first = start();
    ASSERT_TRUE(first.started());
    ASSERT_NE(waitForTitle("Bienvenue"), 0u);
    {
        Program second = start();
        ASSERT_TRUE(second.started());
        EXPECT_TRUE(second.waitEnd());
    }
    // The first still runs: one welcome dialog.
    EXPECT_EQ(windowsWhere([](Window, const XWindowAttributes&, const std::string& n) { return n == "Bienvenue"; }).size(),
              1u);
    first.kill9();
    Program third = start();
    ASSERT_TRUE(third.started());
    ASSERT_NE(waitForTitle("Bienvenue"), 0u) << "the killed instance's marker stopped the new start";
    closeWelcomeThenMainFrame();
    EXPECT_TRUE(third.waitEnd());
}

}  // namespace
