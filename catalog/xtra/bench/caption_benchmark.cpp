// The caption file reader against the same pairs split from the same file into a standard
// hash map, at two sizes ten times apart (2.1 MB, the size that once took 27.7 s, and
// 21 MB): linear reading keeps the ratio of the two times near the ratio of the sizes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <unordered_map>

#include "scratch_catalogue.h"
#include "xtra/caption_table.h"

namespace {

// One caption line is 47 bytes: 2.1 MB is 44,700 of them.
constexpr int smallLines = 44700, largeLines = 10 * smallLines;

const std::string& captionFile(int lines)
{
    static std::map<int, std::string> files;
    std::string& path = files[lines];
    if (path.empty()) {
        path = xtrascratch::scratchFolder() + "/captions_" + std::to_string(lines) + ".txt";
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << "[OTHER]\nIGNORED = \"a section not read\"\n[XTRA]\n";
        char line[64];
        for (int i = 0; i < lines; ++i) {
            std::snprintf(line, sizeof line, "CAPTION_%08d = \"The caption text %08d\"\n", i, i);
            out << line;
        }
        if (!out) std::abort();
    }
    return path;
}

void BM_CaptionFileRead(benchmark::State& state)
{
    const int lines = int(state.range(0));
    const std::string& path = captionFile(lines);
    for (auto _ : state) {
        CFileConfig table(path.c_str(), "XTRA");
        if (table.GetMap()->GetCount() != lines) std::abort();
    }
    state.SetComplexityN(lines);
}

// The file read whole, split into lines, each line's key and quoted text put in a map.
void BM_CaptionFileFloor(benchmark::State& state)
{
    const int lines = int(state.range(0));
    const std::string& path = captionFile(lines);
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::unordered_map<std::string, std::string> map;
        bool selected = false;
        for (size_t start = 0; start < content.size();) {
            size_t end = content.find('\n', start);
            if (end == std::string::npos) end = content.size();
            const std::string line = content.substr(start, end - start);
            start = end + 1;
            if (!line.empty() && line[0] == '[') {
                selected = line == "[XTRA]";
                continue;
            }
            const size_t equals = line.find('='), open = line.find('"'), close = line.rfind('"');
            if (selected && equals != std::string::npos && open != close)
                map[line.substr(0, line.find(' '))] = line.substr(open + 1, close - open - 1);
        }
        if (int(map.size()) != lines) std::abort();
    }
    state.SetComplexityN(lines);
}

} // namespace

BENCHMARK(BM_CaptionFileRead)->Arg(smallLines)->Arg(largeLines)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_CaptionFileFloor)->Arg(smallLines)->Arg(largeLines)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
