// The compiler over scripts of 1,000 to 100,000 lines: its time per line stays flat.
#include <benchmark/benchmark.h>

#include "scx/compiler.h"

namespace {

// A script of `lines` lines of the kinds scripts are made of: declarations, assignments,
// host calls, blocks, labels and jumps.
std::string script(int lines)
{
    std::string s = "host double #Rating(int32)\nrequest r\n";
    int n = 2;
    for (int block = 0; n < lines; ++block) {
        const std::string b = std::to_string(block);
        s += "var int32 v" + b + " = " + b + "\n";
        s += "l" + b + ":\n";
        s += "if v" + b + " > 3 and #Rating(v" + b + ") < 2.5\n";
        s += "    v" + b + " = v" + b + " * 2 + 1\n";
        s += "    setprop(r, \"P" + b + "\", text(v" + b + "))\n";
        s += "else\n";
        s += "    goto l" + b + "\n";
        s += "end\n";
        n += 8;
    }
    return s;
}

void Compile(benchmark::State& state)
{
    const std::string source = script(int(state.range(0)));
    for (auto _ : state) {
        scx::ScriptImage image;
        scx::CompileError error;
        if (!scx::compileScript(source, image, error)) state.SkipWithError(error.message.c_str());
        benchmark::DoNotOptimize(image.code.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(Compile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
