// The process and module walks in both of their branches (the layer's NT 4.0, with the
// process-status library, and 5.1 with Toolhelp32), on a child process the test starts;
// callbacks that stop a walk; the search by program path.
#include "cnavi/process_enum.h"

#include "busplan/child_process.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <fstream>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// Records what the walks report, and stops one at the callback numbered `stopAt` (from 1).
class RecordingEnum : public cnavi::CProcessEnum {
public:
    std::vector<std::pair<std::string, DWORD>> processes;
    std::vector<std::pair<std::string, std::string>> modules;
    size_t stopAt = 0;

    BOOL OnProcess(LPCSTR executable, DWORD processId) override {
        processes.emplace_back(executable, processId);
        return processes.size() != stopAt;
    }
    BOOL OnModule(HMODULE, LPCSTR fullPath, LPCSTR fileName) override {
        modules.emplace_back(fullPath, fileName);
        return modules.size() != stopAt;
    }
    bool nt4() const { return m_bNT4; }
};

// A program of this test process's own that waits on its input: a copy of cat in the
// process's scratch folder, so that the search by path finds this child and no other
// test program's.
struct WaitingChild {
    static std::string programPath() {
        static const std::string path = [] {
            const std::string copy = ::testing::TempDir() + "waiting_child";
            std::ifstream in("/bin/cat", std::ios::binary);
            std::ofstream(copy, std::ios::binary) << in.rdbuf();
            chmod(copy.c_str(), 0755);
            char resolved[PATH_MAX];
            return std::string(realpath(copy.c_str(), resolved) ? resolved : "");
        }();
        return path;
    }
    busplan::ChildProcess process{{programPath()}, busplan::ChildProcess::inheritedEnvironment(), true};
    DWORD id() const { return DWORD(process.pid()); }
};

bool reported(const RecordingEnum& walk, const std::string& program, DWORD id) {
    for (const auto& [executable, processId] : walk.processes)
        if (executable == program && processId == id) return true;
    return false;
}

// Each walk runs in the layer's default (NT 4.0: the process-status library) and under
// the test setting 5.1 (Toolhelp32).
class ProcessWalk : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (toolhelp()) win32SetReportedVersion(5, 1);
        ASSERT_TRUE(child.process.started());
        // Once it echoes a line the child has loaded its libraries: its module list no
        // longer changes between the calls of a walk.
        ASSERT_TRUE(child.process.write("ready\n"));
        ASSERT_EQ(child.process.line(10000), "ready");
    }
    void TearDown() override { win32SetReportedVersion(4, 0); }
    bool toolhelp() const { return GetParam(); }

    WaitingChild child;
};

TEST_P(ProcessWalk, TheVersionChoosesTheBranch) {
    RecordingEnum walk;
    EXPECT_EQ(walk.nt4(), !toolhelp());
    EXPECT_TRUE(walk.LoadLibraries());
    EXPECT_EQ(GetModuleHandle("PSAPI.DLL") != nullptr, !toolhelp()) << "only NT-4 mode loads the libraries";
}

TEST_P(ProcessWalk, TheDefaultCallbacksVisitEveryProcessTheChildAmongThem) {
    RecordingEnum walk;
    ASSERT_TRUE(walk.LoadLibraries());
    ASSERT_TRUE(walk.EnumProcesses());
    EXPECT_TRUE(reported(walk, WaitingChild::programPath(), child.id()));
    char self[MAX_PATH];
    ASSERT_TRUE(GetModuleFileName(nullptr, self, sizeof self));
    EXPECT_TRUE(reported(walk, self, GetCurrentProcessId()));
    // Toolhelp32 reports the idle process first; the process-status walk cannot open it.
    EXPECT_EQ(walk.processes.front().second == 0, toolhelp());
}

TEST_P(ProcessWalk, ACallbackAnsweringZeroAtTheThirdProcessEndsTheWalkThere) {
    RecordingEnum walk;
    walk.stopAt = 3;
    ASSERT_TRUE(walk.LoadLibraries());
    EXPECT_TRUE(walk.EnumProcesses());
    EXPECT_EQ(walk.processes.size(), 3u);
}

TEST_P(ProcessWalk, TheChildsModulesBeginWithItsProgram) {
    RecordingEnum walk;
    ASSERT_TRUE(walk.LoadLibraries());
    ASSERT_TRUE(walk.EnumModules(child.id()));
    ASSERT_GE(walk.modules.size(), 1u);
    EXPECT_EQ(walk.modules[0].first, WaitingChild::programPath());
    EXPECT_EQ(walk.modules[0].second, "waiting_child");

    RecordingEnum stopped;
    stopped.stopAt = 1;
    ASSERT_TRUE(stopped.LoadLibraries());
    EXPECT_TRUE(stopped.EnumModules(GetCurrentProcessId()));
    EXPECT_EQ(stopped.modules.size(), 1u);
}

TEST_P(ProcessWalk, FindProcessFindsTheChildByItsExactPathInEveryMode) {
    RecordingEnum walk;
    DWORD id = 0;
    ASSERT_TRUE(walk.FindProcess(WaitingChild::programPath().c_str(), id));
    EXPECT_EQ(id, child.id());

    struct Case {
        const char* what;
        std::string name;
    };
    std::string upper = WaitingChild::programPath();
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    const Case misses[] = {
        {"another letter case", upper},
        {"the first entry, never compared", "[System Process]"},
        {"a bare name", "waiting_child"},
    };
    for (const Case& miss : misses) {
        DWORD untouched = 77;
        EXPECT_FALSE(walk.FindProcess(miss.name.c_str(), untouched)) << miss.what;
        EXPECT_EQ(untouched, 77u) << miss.what;
    }
}

TEST_P(ProcessWalk, ACallbackAnsweringZeroEndsTheSearchUnfound) {
    for (size_t stopAt : {1u, 2u}) {
        RecordingEnum walk;
        walk.stopAt = stopAt;
        DWORD id = 0;
        EXPECT_FALSE(walk.FindProcess(WaitingChild::programPath().c_str(), id)) << stopAt;
        EXPECT_EQ(walk.processes.size(), stopAt);
    }
}

TEST_P(ProcessWalk, AProcessThatDoesNotRunHasNoModules) {
    RecordingEnum walk;
    ASSERT_TRUE(walk.LoadLibraries());
    EXPECT_FALSE(walk.EnumModules(0x7FFFFFF0u));
    EXPECT_TRUE(walk.modules.empty());
}

INSTANTIATE_TEST_SUITE_P(Branches, ProcessWalk, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Toolhelp32" : "ProcessStatusLibrary"; });

TEST(ProcessEnum, WithoutItsLibrariesTheNt4WalksFindNothingToCall) {
    RecordingEnum walk;
    ASSERT_TRUE(walk.nt4());
    EXPECT_FALSE(walk.EnumProcesses());
    EXPECT_FALSE(walk.EnumModules(GetCurrentProcessId()));
    EXPECT_TRUE(walk.processes.empty());
}

TEST(ProcessEnum, AnEnumeratorFreesOnlyTheLibrariesItLoaded) {
    HMODULE own = LoadLibrary("PSAPI.DLL");
    ASSERT_NE(own, nullptr);
    { RecordingEnum neverLoaded; }
    EXPECT_NE(GetProcAddress(own, "EnumProcesses"), nullptr) << "the test's reference is still there";
    {
        RecordingEnum loaded;
        ASSERT_TRUE(loaded.LoadLibraries());
    }
    EXPECT_NE(GetProcAddress(own, "EnumProcesses"), nullptr);
    EXPECT_TRUE(FreeLibrary(own));
    EXPECT_EQ(GetModuleHandle("PSAPI.DLL"), nullptr) << "the enumerator's reference went with it";
}

} // namespace
