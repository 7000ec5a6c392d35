// Speed of the program's start: the AS-i application on the sample installation (settings,
// resource library, catalogues, template, main frame, the program's grammar) until its
// welcome dialog shows, beside the framework's own start on its test grammar until its
// main frame shows. One start an iteration, each in a child process of its own, timed by
// hand from the start to the first idle moment that shows the window; the window is then
// closed and the run ended outside the time.
#include "views/asi_app.h"

#include "framework/dezorodo_app.h"
#include "framework/main_frame.h"
#include "framework/monitor_document.h"
#include "framework/named_functions.h"

#include "../../framework/tests/fake_services.h"

#include "bpres_ids.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// What the idle hook of one start sees: when the awaited window showed. The window is
// then told to close, and so is the main frame, which ends the run.
struct Start {
    Clock::time_point begun = Clock::now(), shown{}, lastClose{};
    HWND (*awaited)() = nullptr;
    bool seen() const { return shown != Clock::time_point{}; }
};

// How long a start may take before it counts as failed: a start that stops at a message
// (a settings check that fails, say) would otherwise wait for its reader for ever.
constexpr std::chrono::seconds kLongestStart{60};

// Past the longest start, the window in front (a message) and the main frame are told to
// close, once a second, and the start ends unseen.
void giveUp(Start& start) {
    const Clock::time_point now = Clock::now();
    if (now - start.begun < kLongestStart || now - start.lastClose < std::chrono::seconds(1)) return;
    start.lastClose = now;
    if (HWND active = ::GetActiveWindow()) ::PostMessage(active, WM_CLOSE, 0, 0);
    if (CWnd* main = AfxGetMainWnd()) main->PostMessage(WM_CLOSE);
}

void closeWhenShown(void* context) {
    auto* start = static_cast<Start*>(context);
    if (start->seen()) return;
    HWND window = start->awaited();
    if (!window) return giveUp(*start);
    start->shown = Clock::now();
    CWnd* main = AfxGetMainWnd();
    if (main && window != main->GetSafeHwnd()) ::PostMessage(window, WM_COMMAND, IDCANCEL, 0);
    if (main) main->PostMessage(WM_CLOSE);
}

bool titled(HWND window, const char* title) {
    char text[64] = "";
    ::GetWindowText(window, text, sizeof text);
    return std::strcmp(text, title) == 0;
}

// ---- the framework on its test grammar ----

ActionStatus* creation(MonitorCell, MonitorCell, MonitorCell status) {
    auto* record = reinterpret_cast<ActionStatus*>(status);
    record->hasValue = 1;
    record->value = 1;
    return record;
}
ActionStatus* document(MonitorCell) { return ActionReussie(); }
ActionStatus* mainFrame() {
    auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    BOOL made = frame && frame->LoadFrame(IDR_MAINFRAME);
    if (made) frame->ShowWindow(SW_SHOW);
    return ActionResultat(made);
}
ActionStatus* nothing() { return ActionReussie(); }
ActionStatus* note(MonitorCell) { return ActionReussie(); }

FARPROC testGrammarNames(LPCSTR name) {
    static const std::map<std::string, FARPROC> names = {
        {"TestCreation", AsNamedFunction<3>(creation)},     {"TestActivation", AsNamedFunction<1>(document)},
        {"TestSuppression", AsNamedFunction<1>(document)},  {"CreerCadreTest", AsNamedFunction<0>(mainFrame)},
        {"NouveauDocumentTest", AsNamedFunction<0>(nothing)}, {"Noter", AsNamedFunction<1>(note)},
    };
    auto found = names.find(name);
    return found != names.end() ? found->second : nullptr;
}

// Seconds from the start to the awaited window, -1 when it did not show.
double startOnce(Start& start, const std::function<void()>& run) {
    win32SetIdleHook(closeWhenShown, &start);
    run();
    win32SetIdleHook(nullptr, nullptr);
    return start.seen() ? std::chrono::duration<double>(start.shown - start.begun).count() : -1;
}

// Each start runs in a child process of its own, as a program starts once: the class
// library's and the libraries' state of a start ended is not that of a fresh process.
double inChild(const std::function<double()>& start) {
    int channel[2];
    if (::pipe(channel) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const double seconds = start();
        ssize_t written = ::write(channel[1], &seconds, sizeof seconds);
        ::_exit(written == sizeof seconds ? 0 : 1);
    }
    ::close(channel[1]);
    double seconds = -1;
    if (child < 0 || ::read(channel[0], &seconds, sizeof seconds) != sizeof seconds) seconds = -1;
    ::close(channel[0]);
    if (child > 0) ::waitpid(child, nullptr, 0);
    return seconds;
}

double frameworkStart(const std::string& folder) {
    frameworktest::FakeConfiguration configuration;
    frameworktest::FakeApplication application;
    configuration.paths = {{2, folder + "/projets/"}, {3, folder + "/"}, {10, BPRES_LIBRARY}, {11, FRAMEWORK_GRAMMAR}};
    framework::SetConfigurationServices(&configuration);
    framework::SetApplicationServices(&application);
    framework::SetDrawingDocumentResolver(testGrammarNames);
    GetMonitorDocumentHooks() = {};
    Start start;
    start.awaited = [] {
        CWnd* main = AfxGetMainWnd();
        HWND window = main ? main->GetSafeHwnd() : nullptr;
        return window && ::IsWindowVisible(window) ? window : HWND(nullptr);
    };
    return startOnce(start, [&folder] {
        CDezorodoApp app("Busplan");
        // The settings the start checks first: the configurations' folder named.
        ::WritePrivateProfileString("Pathnames", "Configs", (folder + "/configs").c_str(), app.m_pszProfileName);
        app.m_lpCmdLine = const_cast<LPTSTR>("");
        app.InitInstance();
        app.ExitInstance();
    });
}

void BM_FrameworkStartToItsMainFrame(benchmark::State& state) {
    const std::string folder = (std::filesystem::temp_directory_path() / ("startup_bench_" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(folder + "/projets");
    std::filesystem::create_directories(folder + "/configs");
    // The folder is the start's Windows folder too: its settings file is written there.
    ::setenv("BUSPLAN_WINDIR", folder.c_str(), 1);
    for (auto _ : state) {
        const double seconds = inChild([&] { return frameworkStart(folder); });
        if (seconds < 0) state.SkipWithError("the framework's main frame did not show");
        state.SetIterationTime(std::max(seconds, 0.0));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FrameworkStartToItsMainFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- the program on the sample installation ----

void BM_ProgramStartToItsWelcomeDialog(benchmark::State& state) {
    // A Windows folder of the bench's own, laid from the installation's templates.
    const std::string windows =
        (std::filesystem::temp_directory_path() / ("startup_bench_windows_" + std::to_string(::getpid()))).string();
    const std::string lay = std::string("sh '") + INSTALL_SCRIPT + "' '" + INSTALLATION + "' '" + windows + "'";
    if (std::system(lay.c_str()) != 0) {
        state.SkipWithError("the Windows folder could not be laid");
        return;
    }
    ::setenv("BUSPLAN_WINDIR", windows.c_str(), 1);
    ::setenv("BUSPLAN_SESSION", ("startup_bench_" + std::to_string(::getpid())).c_str(), 1);
    for (auto _ : state) {
        const double seconds = inChild([] {
            Start start;
            start.awaited = [] {
                HWND active = ::GetActiveWindow();
                return active && titled(active, "Bienvenue") ? active : HWND(nullptr);
            };
            return startOnce(start, [] {
                CAsiApp app;
                app.m_hInstance = ::GetModuleHandle(nullptr);
                std::free(const_cast<char*>(app.m_pszProfileName));
                app.m_pszProfileName = ::strdup("busplan.ini");
                app.m_lpCmdLine = const_cast<LPTSTR>("");
                app.InitInstance();
                app.ExitInstance();
            });
        });
        if (seconds < 0) state.SkipWithError("the welcome dialog did not show");
        state.SetIterationTime(std::max(seconds, 0.0));
    }
    std::filesystem::remove_all(windows);
}
BENCHMARK(BM_ProgramStartToItsWelcomeDialog)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
