// Speed of the program's start as a person sees it: `busplan` started on the sample
// installation under an X server (Xvfb) of the benchmark's own, timed from the start of the
// process to the server's notice that its first window (the splash) is mapped, and to the
// welcome dialog's. The floor, `EmptyXProgramToItsWindow`, is an Xlib program that only
// maps one window (`views_empty_x_window`), started and timed the same way; the goal is the
// splash within 3x of it and the welcome dialog within 150 ms.
#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "../../../platform/win32/presenter/tests/x_server.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

XServer& server() {
    static auto instance = std::make_unique<XServer>(1920, 1080); // stopped at exit
    return *instance;
}

// The program's environment: the display, and the Windows folder and session when given.
std::vector<std::string> environment(const std::string& windows, const std::string& session) {
    std::vector<std::string> variables = {"DISPLAY=" + server().name(), "LANG=fr_FR.UTF-8", "LC_ALL=",
                                          "LC_MESSAGES="};
    if (!windows.empty()) variables.push_back("BUSPLAN_WINDIR=" + windows);
    if (!session.empty()) variables.push_back("BUSPLAN_SESSION=" + session);
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("DISPLAY=", 0) && v.rfind("BUSPLAN_", 0) && v.rfind("LANG=", 0) && v.rfind("LC_", 0))
            variables.push_back(v);
    }
    return variables;
}

// The window's title, empty when it has none (yet).
std::string titleOf(Display* d, Window w) {
    char* name = nullptr;
    std::string title;
    if (XFetchName(d, w, &name) && name) title = name;
    if (name) XFree(name);
    return title;
}

// Starts `program` and returns the seconds until the first top-level window is mapped and
// until one titled `awaited` (empty: the first) is; -1 when it did not come within 20 s.
struct Times {
    double first = -1, awaited = -1;
};
Times startAndWait(const char* program, const std::vector<std::string>& variables, const std::string& awaited) {
    Times times;
    Display* d = XOpenDisplay(server().name().c_str());
    if (!d) return times;
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; }); // a window gone before we asked
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);
    std::vector<std::string> words = variables;
    std::vector<char*> env;
    for (std::string& v : words) env.push_back(v.data());
    env.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const Clock::time_point begun = Clock::now();
    pid_t pid = -1;
    if (posix_spawn(&pid, program, &actions, nullptr, argv, env.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    const Clock::time_point until = begun + std::chrono::seconds(20);
    while (pid > 0 && times.awaited < 0 && Clock::now() < until) {
        if (!XPending(d)) {
            pollfd p{ConnectionNumber(d), POLLIN, 0};
            poll(&p, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(d, &event);
        if (event.type != MapNotify || event.xmap.event != DefaultRootWindow(d)) continue;
        const double seconds = std::chrono::duration<double>(Clock::now() - begun).count();
        if (times.first < 0) times.first = seconds;
        if (awaited.empty() || titleOf(d, event.xmap.window) == awaited) times.awaited = seconds;
    }
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    XCloseDisplay(d);
    return times;
}

void EmptyXProgramToItsWindow(benchmark::State& state) {
    if (server().name().empty()) {
        state.SkipWithError("Xvfb cannot start here");
        return;
    }
    for (auto _ : state) {
        const Times t = startAndWait(EMPTY_X_PROGRAM, environment("", ""), "");
        if (t.first < 0) state.SkipWithError("the window did not show");
        state.SetIterationTime(std::max(t.first, 0.0));
    }
}
BENCHMARK(EmptyXProgramToItsWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

// Times the program to its splash (arg 0) or to its welcome dialog (arg 1).
void ProgramToItsWindow(benchmark::State& state) {
    if (server().name().empty()) {
        state.SkipWithError("Xvfb cannot start here");
        return;
    }
    const std::string windows =
        (std::filesystem::temp_directory_path() / ("mapped_start_bench_" + std::to_string(::getpid()))).string();
    const std::string lay = std::string("sh '") + INSTALL_SCRIPT + "' '" + INSTALLATION + "' '" + windows + "'";
    if (std::system(lay.c_str()) != 0) {
        state.SkipWithError("the Windows folder could not be laid");
        return;
    }
    const auto variables = environment(windows, "mapped_start_bench_" + std::to_string(::getpid()));
    const bool welcome = state.range(0) == 1;
    for (auto _ : state) {
        const Times t = startAndWait(BUSPLAN_PROGRAM, variables, welcome ? "Bienvenue" : "");
        const double seconds = welcome ? t.awaited : t.first;
        if (seconds < 0) state.SkipWithError("the window did not show");
        state.SetIterationTime(std::max(seconds, 0.0));
    }
    state.SetLabel(welcome ? "welcome dialog" : "splash");
    std::filesystem::remove_all(windows);
}
BENCHMARK(ProgramToItsWindow)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
