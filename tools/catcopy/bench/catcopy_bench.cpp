// NewestWriteTime over a tree of 20,000 files beside a plain readdir/stat walk of the same
// tree, in the same run.
#include "catcopy/util_folders.h"

#include <benchmark/benchmark.h>

#include <dirent.h>
#include <sys/stat.h>

#include <busplan/scratch_folder.h>

#include <fstream>
#include <string>

namespace {

const std::string& tree()
{
    static busplan::ScratchFolder scratch("catcopybench_");
    static const std::string root = [] {
        const std::string top = scratch.path().string() + "/utl";
        for (int folder = 0; folder < 100; ++folder) {
            const std::string path = top + "/f" + std::to_string(folder);
            std::filesystem::create_directories(path);
            for (int file = 0; file < 200; ++file) std::ofstream(path + "/x" + std::to_string(file) + ".dat") << file;
        }
        return top;
    }();
    return root;
}

void NewestWriteTimeTree(benchmark::State& state)
{
    const std::string folder = tree() + "/";
    for (auto _ : state) {
        catcopy::WriteTime time = 0;
        benchmark::DoNotOptimize(catcopy::NewestWriteTime(folder, time));
    }
}

long long walk(const std::string& folder)
{
    long long newest = 0;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return 0;
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat info;
        const std::string path = folder + "/" + name;
        if (lstat(path.c_str(), &info) != 0) continue;
        if (S_ISDIR(info.st_mode)) newest = std::max(newest, walk(path));
        else newest = std::max(newest, (long long)info.st_mtim.tv_sec);
    }
    closedir(dir);
    return newest;
}

void ReaddirStatFloor(benchmark::State& state)
{
    const std::string folder = tree();
    for (auto _ : state) benchmark::DoNotOptimize(walk(folder));
}

} // namespace

BENCHMARK(NewestWriteTimeTree)->Unit(benchmark::kMillisecond);
BENCHMARK(ReaddirStatFloor)->Unit(benchmark::kMillisecond);
