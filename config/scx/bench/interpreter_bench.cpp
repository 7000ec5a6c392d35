// The interpreter per executed instruction against its floor: a plain switch loop over
// the same decoded instructions, with one stack of integers and no checks, in the same run.
// The script is a counting loop whose instructions are the interpreter's commonest.
#include <benchmark/benchmark.h>

#include "engine.h"
#include "scx/compiler.h"

namespace {

constexpr int kLoops = 50000;  // about 450,000 instructions, within a run's budget

scx::LoadedScript& loopScript()
{
    static scx::LoadedScript script = [] {
        scx::ScriptImage image;
        scx::CompileError error;
        scx::compileScript("local int32 i = 0\nlocal int32 s = 0\nwhile i < " + std::to_string(kLoops) +
                               "\ns = s + i\ni = i + 1\nend\n",
                           image, error);
        scx::LoadedScript s;
        scx::prepareScript(std::move(image), nullptr, s);
        return s;
    }();
    return script;
}

size_t instructionsPerRun()
{
    // The loop's test, body and jump back kLoops times (the code less its two finishes), and the last test.
    const scx::LoadedScript& s = loopScript();
    return size_t(kLoops) * (s.code.size() - 2) + 4;
}

void Interpreter(benchmark::State& state)
{
    scx::LoadedScript& s = loopScript();
    for (auto _ : state) {
        s.pc = 0;
        s.ended = false;
        Requete* request = nullptr;
        WORD end = 0;
        if (scx::runScript(s, 1, request, end) != 0) state.SkipWithError("the script failed");
        benchmark::DoNotOptimize(s.scalars.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(instructionsPerRun()));
}

// The floor: the same decoded instructions, the same stack discipline, no checks.
void PlainSwitchLoop(benchmark::State& state)
{
    const scx::LoadedScript& s = loopScript();
    for (auto _ : state) {
        int32_t stack[16];
        int32_t* sp = stack;
        std::vector<int32_t> variables(s.scalars.size(), 0);
        size_t pc = 0;
        bool running = true;
        while (running) {
            const scx::Decoded& d = s.code[pc++];
            switch (d.code) {
            case scx::kPushScalar: *sp++ = s.scalarConstants[size_t(d.operand)].i; break;
            case scx::kLoadScalar: *sp++ = variables[size_t(d.operand)]; break;
            case scx::kStoreScalar: variables[size_t(d.operand)] = *--sp; break;
            case uint16_t(scx::Op::AddI): --sp; sp[-1] += sp[0]; break;
            case uint16_t(scx::Op::LtI): --sp; sp[-1] = sp[-1] < sp[0]; break;
            case uint16_t(scx::Op::JumpIfFalse):
                if (!*--sp) pc = size_t(d.operand);
                break;
            case uint16_t(scx::Op::Jump): pc = size_t(d.operand); break;
            default: running = false; break;
            }
        }
        benchmark::DoNotOptimize(variables.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(instructionsPerRun()));
}

} // namespace

BENCHMARK(Interpreter);
BENCHMARK(PlainSwitchLoop);
