// Windows-style paths mapped onto the host, each beside the plain `lstat` of the same host
// path: a name spelled as on disk, a name in another letter case, and a name that is not
// there at all (what a program probing for optional files asks most), in folders of a few
// and of a few hundred entries.
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <windows.h>

#include "busplan/scratch_folder.h"

namespace {

// The program's scratch folder, removed when the benchmarks are done.
std::string scratchRoot() {
    static const busplan::ScratchFolder folder("k32path_");
    return folder.path().string();
}

// A folder of `entries` files, "<scratch>/Folder<entries>/File<i>.Dat", made once and
// dated an hour back, as an installation's folders are: left alone for a while.
std::string folderOf(int entries) {
    const std::string root = scratchRoot();
    const std::string folder = root + "/Folder" + std::to_string(entries);
    if (std::filesystem::create_directory(folder)) {
        for (int i = 0; i < entries; ++i) std::ofstream(folder + "/File" + std::to_string(i) + ".Dat") << i;
        std::filesystem::last_write_time(folder, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    }
    return folder;
}

std::string windowsForm(std::string path) {
    for (char& c : path)
        if (c == '/') c = '\\';
    return "C:" + path;
}

void runHostPath(benchmark::State& state, const std::string& windows) {
    for (auto _ : state) benchmark::DoNotOptimize(win32HostPath(windows.c_str()));
}

void runLstat(benchmark::State& state, const std::string& host) {
    struct stat info;
    for (auto _ : state) benchmark::DoNotOptimize(lstat(host.c_str(), &info));
}

void HostPathExactName(benchmark::State& state) {
    runHostPath(state, windowsForm(folderOf(int(state.range(0))) + "/File1.Dat"));
}
void HostPathOtherCase(benchmark::State& state) {
    runHostPath(state, windowsForm(folderOf(int(state.range(0))) + "/FILE1.DAT"));
}
void HostPathMissingName(benchmark::State& state) {
    runHostPath(state, windowsForm(folderOf(int(state.range(0))) + "/Missing.Ini"));
}
void HostPathMissingFolder(benchmark::State& state) {
    runHostPath(state, windowsForm(folderOf(int(state.range(0))) + "/CARGRAPH/C_1.INI"));
}
void LstatOfTheHostPath(benchmark::State& state) {
    runLstat(state, folderOf(int(state.range(0))) + "/File1.Dat");
}
void LstatOfAMissingName(benchmark::State& state) {
    runLstat(state, folderOf(int(state.range(0))) + "/Missing.Ini");
}

BENCHMARK(HostPathExactName)->Arg(8)->Arg(400);
BENCHMARK(LstatOfTheHostPath)->Arg(8)->Arg(400);
BENCHMARK(HostPathOtherCase)->Arg(8)->Arg(400);
BENCHMARK(HostPathMissingName)->Arg(8)->Arg(400);
BENCHMARK(HostPathMissingFolder)->Arg(8)->Arg(400);
BENCHMARK(LstatOfAMissingName)->Arg(8)->Arg(400);

} // namespace
