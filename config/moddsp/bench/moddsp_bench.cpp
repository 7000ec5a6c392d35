// Speed of the rule interpreter's validation run against a plain switch over the same
// decoded commands, and of preparing a model's rules and description against the model
// logic's own opening of it.
#include <benchmark/benchmark.h>

#include <vector>

#include "model_block.h"
#include "modcor/modcor.h"
#include "moddsp/session.h"

namespace {

constexpr int kVariables = 500, kSlots = 1000, kCommands = 2000;

// A validation program: comparisons into slots, and-combinations, gated and plain variable
// actions, cycling over the variables and slots.
void fillProgram(CProgrammeRegles& p)
{
    for (int i = 0; i < kCommands; ++i) {
        const WORD v = WORD(1 + i % kVariables), slot = WORD(1 + i % (kSlots - 1));
        switch (i % 4) {
        case 0: p.Ajouter("", WORD(2001 + i % 6), 0, 0, WORD(i % 7), slot, 0); break;
        case 1: p.Ajouter("", 3000, WORD(1 + (i * 7) % (kSlots - 1)), slot, 0, WORD(1 + (slot + 1) % (kSlots - 1)), 0); break;
        case 2: p.Ajouter("", WORD(2601 + i % 4), 0, v, 3, slot, 0); break;
        default: p.Ajouter("", WORD(2400 + i % 5), 0, v, WORD(1 + (v + 3) % kVariables), 0, 0); break;
        }
    }
}

void BM_Validation(benchmark::State& state)
{
    CRegles rules;
    for (WORD v = 1; v <= kVariables; ++v) rules.ObtenirVariable(v, v, -1000000, 1000000);
    CProgrammeRegles p;
    fillProgram(p);
    rules.ChargerProgramme("", nullptr, p);
    std::vector<WORD> seeds(kSlots, 1);
    for (auto _ : state) {
        rules.Valider(WORD(seeds.size()), seeds.data(), 3);
        benchmark::DoNotOptimize(rules.GetResultatsSauves().GetSize());
    }
    state.SetItemsProcessed(state.iterations() * kCommands);
}
BENCHMARK(BM_Validation);

// The floor: the same commands decoded once, run by a switch over plain arrays.
struct Decoded {
    int kind;
    WORD code, op1, op2, op3, op4;
};

void BM_PlainSwitch(benchmark::State& state)
{
    CProgrammeRegles p;
    fillProgram(p);
    std::vector<Decoded> program;
    for (int i = p.GetSize() - 1; i >= 0; --i)
        program.push_back({p.codes[i] / 1000, p.codes[i], p.op1[i], p.op2[i], p.op3[i], p.op4[i]});
    std::vector<int32_t> vars(kVariables + 1);
    for (int v = 0; v <= kVariables; ++v) vars[size_t(v)] = v;
    std::vector<WORD> slots(kSlots, 1);
    const int32_t quantity = 3;
    for (auto _ : state) {
        std::fill(slots.begin(), slots.end(), WORD(1));
        for (const Decoded& c : program) {
            if (c.code >= 2001 && c.code <= 2006) {
                slots[c.op4] = quantity == c.op3 ? 1 : 2;
            } else if (c.code == 3000) {
                const WORD a = slots[c.op1], b = slots[c.op2];
                slots[c.op4] = a == 1 && b == 1 ? 1 : a && b ? 2 : 0;
            } else if (c.code >= 2600) {
                if (slots[c.op4] == 1) vars[c.op2] += c.op3;
            } else {
                vars[c.op2] = vars[c.op3];
            }
        }
        benchmark::DoNotOptimize(vars.data());
        benchmark::DoNotOptimize(slots.data());
    }
    state.SetItemsProcessed(state.iterations() * kCommands);
}
BENCHMARK(BM_PlainSwitch);

// A model of 200 characteristics with 10 values each (the first 4 in the matrix) and
// 5,000 combinations.
std::vector<uint8_t> largeModel(bool closed)
{
    moddsp_test::ModelBlockShape s;
    for (WORD c = 1; c <= 200; ++c) {
        moddsp_test::BlockCaract caract{c, {}, WORD(c <= 4 ? 0 : 1), 0, 0, -2000000000, 1, 1};
        for (int v = 0; v < 10; ++v) caract.values.push_back("V" + std::to_string(v));
        s.caracts.push_back(caract);
    }
    for (int k = 0; k < 5000; ++k)
        s.lines.push_back({{uint8_t(1 + k % 10), uint8_t(1 + k / 10 % 10), uint8_t(1 + k / 100 % 10),
                            uint8_t(1 + k / 1000 % 10)},
                           "REF-" + std::to_string(k)});
    s.rules = {{3010, 0, 0, 0, 1, ""}};
    if (closed) s.rules.push_back({1055, 0, 0, 0, 1, ""});
    return moddsp_test::buildModelBlock(s);
}

class BlockModel : public CModExtModel {
public:
    BlockModel(CExtModelSession* session, std::vector<uint8_t>& block) : CModExtModel(session, nullptr)
    {
        m_pBloc = new CResBlocMod(block.data(), DWORD(block.size()));
    }
};

void openModel(benchmark::State& state, bool closed)
{
    std::vector<uint8_t> block = largeModel(closed);
    ExtModelHeader header{};
    header.catCode = "CAT"; header.modelCode = "MOD"; header.modeIhm = 2; header.modVis = 1;
    ExtModelState st{};
    st.entete = &header;
    CExtModelSession session;
    session.Preparer(0x6700, &st, 0);
    for (auto _ : state) {
        BlockModel model(&session, block);
        benchmark::DoNotOptimize(model.Open(0));
        MODCOR_FreeAll(0x6700);
    }
}

// Preparing the rules and the description only: the rule set closes the model.
void BM_PrepareOnly(benchmark::State& state) { openModel(state, true); }
BENCHMARK(BM_PrepareOnly)->Unit(benchmark::kMillisecond);

// Preparing and opening in the model logic.
void BM_PrepareAndInitModel(benchmark::State& state) { openModel(state, false); }
BENCHMARK(BM_PrepareAndInitModel)->Unit(benchmark::kMillisecond);

} // namespace
