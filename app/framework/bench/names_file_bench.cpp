// Reading a names file of 100,000 lines (the quotation link's line reader over the bytes)
// against reading the same lines with std::getline and cutting them at TAB.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "framework/quotation_link.h"

namespace {
std::string namesFile(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) text += "premier " + std::to_string(i) + "\tM" + std::to_string(i) + "\tsecond texte\r\n";
    return text;
}

void NamesFileReader(benchmark::State& state) {
    std::string text = namesFile(int(state.range(0)));
    for (auto _ : state) {
        std::vector<LigneNomFonc> lines;
        LireLignesNoms(text.data(), text.size(), lines);
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(NamesFileReader)->Arg(100000)->Unit(benchmark::kMillisecond);

void Getline(benchmark::State& state) {
    std::string text = namesFile(int(state.range(0)));
    for (auto _ : state) {
        std::istringstream in(text);
        std::string line;
        std::vector<std::vector<std::string>> lines;
        while (std::getline(in, line)) {
            std::vector<std::string> fields;
            size_t start = 0, tab;
            while ((tab = line.find('\t', start)) != std::string::npos) {
                fields.push_back(line.substr(start, tab - start));
                start = tab + 1;
            }
            fields.push_back(line.substr(start));
            lines.push_back(std::move(fields));
        }
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(Getline)->Arg(100000)->Unit(benchmark::kMillisecond);
} // namespace
