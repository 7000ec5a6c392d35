// The main of every test program. The test driver starts each test of a suite as a process
// of its own, several at once, all with the suite's Windows directory: profiles and other
// files one process writes there would meet another's. Each process therefore works in a
// folder of its own: its Windows directory, seeded with the files the suite put in the
// suite's, GoogleTest's TempDir() and its current directory (a file a test names without a
// folder is its own), removed at the very end of the exit when every test passed (a failure
// leaves it to look at and names it). The folder lies in the system's temporary folder
// under a short name, not under the build tree: the formats' path fields (catalogue records
// of 128 characters, say) would otherwise fail every test whose clone lies deep in the
// folder tree. A process started by a test (a peer) inherits its starter's directories and
// keeps them. Kernel-object sessions stay the suite's. A program started inside the source
// tree (anywhere but its build tree) refuses to run: a test writing to a relative path
// would write into the sources. The pictures tests keep for a look by eye, written to
// "test-output/", are the exception: run by the test driver, that name of the process's
// folder leads to the suite's folder of pictures in the build tree (BUSPLAN_TEST_CAPTURES),
// so they stay after a passed run; run by hand without it, they go with the folder.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "busplan/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Set to the directory a test program made for itself, so that its peers know it.
constexpr const char* kOwnDirectory = "BUSPLAN_TEST_PROCESS_WINDIR";

// A new folder <temporary folder>/bt<process id>_<n>; lower case and digits only, as the
// catalogue layer names its files. Empty when none can be made.
fs::path makeProcessFolder() {
    const std::string base =
        (busplan::temporaryFolder() / ("bt" + std::to_string(::getpid()) + "_")).string();
    for (unsigned n = 0; n < 10000; ++n) {
        const std::string candidate = base + std::to_string(n);
        if (::mkdir(candidate.c_str(), 0700) == 0) return candidate;
        if (errno != EEXIST) break;
    }
    std::fprintf(stderr, "cannot make a folder %s*: %s\n", base.c_str(), std::strerror(errno));
    return {};
}

// Makes this process's folder; empty when it keeps the one it was given (a peer).
fs::path ownWindowsDirectory() {
    const char* given = std::getenv("BUSPLAN_WINDIR");
    const char* inherited = std::getenv(kOwnDirectory);
    if (given && inherited && std::string(given) == inherited) return {};
    const fs::path own = makeProcessFolder();
    if (own.empty()) return {};
    // Run by hand without a suite's directory, a test program starts with an empty one and
    // never touches the user's.
    std::error_code error;
    if (given && *given)
        for (const fs::directory_entry& entry : fs::directory_iterator(given, error))
            if (entry.is_regular_file(error)) fs::copy_file(entry.path(), own / entry.path().filename(), error);
    setenv("BUSPLAN_WINDIR", own.c_str(), 1);
    setenv("TEST_TMPDIR", own.c_str(), 1);
    setenv(kOwnDirectory, own.c_str(), 1);
    return own;
}

// Links "test-output" of the process's folder `own` to the suite's folder of pictures, made
// when missing. A link that cannot be made leaves the pictures in the process's folder.
void linkPicturesFolder(const fs::path& own) {
    const char* pictures = std::getenv("BUSPLAN_TEST_CAPTURES");
    if (!pictures || !*pictures) return;
    std::error_code error;
    fs::create_directories(pictures, error);
    if (!error) fs::create_directory_symlink(pictures, own / "test-output", error);
    if (error) std::fprintf(stderr, "pictures of this run stay in %s: %s\n", own.c_str(), error.message().c_str());
}

// What the exit removes: this process's folder, when every test passed. The removal runs
// after the objects a test made on first use are destroyed (they were made after it was
// registered), since one of them may still touch the Windows directory (a session closed
// at exit reads its settings' folder) and would make the folder again, left empty.
struct FolderToRemove {
    fs::path folder;
    int result = 1;
};
FolderToRemove& folderToRemove() {
    static FolderToRemove* removal = new FolderToRemove;
    return *removal;
}

void removeFolderOfAPassedRun() {
    const FolderToRemove& removal = folderToRemove();
    std::error_code ignored;
    if (removal.result == 0) fs::remove_all(removal.folder, ignored);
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
    if (own.empty() && !std::getenv(kOwnDirectory)) return 2;
    std::error_code entered;
    if (!own.empty()) fs::current_path(own, entered);
    if (entered) {
        std::fprintf(stderr, "%s: cannot work in %s: %s\n", argv[0], own.c_str(), entered.message().c_str());
        return 2;
    }
    if (!own.empty()) {
        linkPicturesFolder(own);
        folderToRemove().folder = own;
        std::atexit(removeFolderOfAPassedRun);
    }
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    if (own.empty()) return result;
    folderToRemove().result = result;
    if (result != 0) std::fprintf(stderr, "%s: the failed run's files are kept in %s\n", argv[0], own.c_str());
    return result;
}
