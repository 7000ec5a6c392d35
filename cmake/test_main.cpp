// The main of every test program. The test driver starts each test of a suite as a
// process of its own, several at once, all with the suite's Windows directory: profiles
// and other files one process writes there would meet another's. Each process therefore
// works in a Windows directory of its own, made under the suite's and seeded with the
// files the suite put there, and removed when every test passed (a failure leaves it to
// look at). GoogleTest's TempDir() is that directory too, so that pictures and files a
// test keeps there meet no other process (another suite, another build's run). A process
// started by a test (a peer) inherits its starter's directory and keeps it.
// Kernel-object sessions stay the suite's. A program started inside the
// source tree (anywhere but its build tree) refuses to run: a test writing to a relative
// path would write into the sources.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// Set to the directory a test program made for itself, so that its peers know it.
constexpr const char* kOwnDirectory = "BUSPLAN_TEST_PROCESS_WINDIR";

// Makes this process's Windows directory; empty when it keeps the one it was given.
fs::path ownWindowsDirectory() {
    const char* given = std::getenv("BUSPLAN_WINDIR");
    const char* inherited = std::getenv(kOwnDirectory);
    if (given && inherited && std::string(given) == inherited) return {};
    // Run by hand without a directory of its own, a test program must not touch the
    // user's: it works under the temporary folder.
    const fs::path suite = given && *given ? fs::path(given) : fs::temp_directory_path() / "busplan-tests";
    std::error_code error;
    fs::create_directories(suite, error);
    std::string pattern = (suite / "process.XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    const fs::path own = pattern;
    for (const fs::directory_entry& entry : fs::directory_iterator(suite, error))
        if (entry.is_regular_file(error)) fs::copy_file(entry.path(), own / entry.path().filename(), error);
    setenv("BUSPLAN_WINDIR", own.c_str(), 1);
    setenv("TEST_TMPDIR", own.c_str(), 1);
    setenv(kOwnDirectory, own.c_str(), 1);
    return own;
}

bool inside(const fs::path& folder, const fs::path& tree) {
    const fs::path relative = folder.lexically_relative(tree);
    return !relative.empty() && *relative.begin() != "..";
}

// True when the program runs in the source tree, outside the build tree it was built in.
bool runsInTheSources() {
    std::error_code error;
    const fs::path here = fs::weakly_canonical(fs::current_path(error), error);
    const fs::path sources = fs::weakly_canonical(BUSPLAN_SOURCE_TREE, error);
    const fs::path build = fs::weakly_canonical(BUSPLAN_BUILD_TREE, error);
    return inside(here, sources) && !inside(here, build);
}

} // namespace

int main(int argc, char** argv) {
    if (runsInTheSources()) {
        std::fprintf(stderr, "%s: run the tests from the build tree (%s), not in the sources\n", argv[0],
                     BUSPLAN_BUILD_TREE);
        return 2;
    }
    const fs::path own = ownWindowsDirectory();
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    if (result == 0 && !own.empty()) {
        std::error_code ignored;
        fs::remove_all(own, ignored);
    }
    return result;
}
