// Speed of the chain's result collection: a first model and its accessory sub-models of
// 50 characteristics each collected one by one and built into the result record, against
// the floor of producing the same records and copying them into plain arrays. Both build
// and free their records at every run: the heap's trimming is held, or a fresh process
// maps the floor's growing arrays again at each run (3.9 ms for 100 sub-models instead
// of 0.42) and measures the system's pages.
#include <benchmark/benchmark.h>

#include "busplan/held_heap.h"

#include <memory>
#include <string>
#include <vector>

#include "model_block.h"
#include "model_fixture.h"
#include "moddsp/session.h"

using namespace moddsp_test;

namespace {

constexpr int kCaracts = 50;

// The models of one chain, with the result of each as the model logic gives it.
struct Chain {
    explicit Chain(int subModels)
    {
        ModelBlockShape shape;
        for (int c = 1; c <= kCaracts; ++c) shape.caracts.push_back({WORD(c), {"Low", "High"}});
        shape.accs = {{'A', "Accessory", 0, 1}};
        block = buildModelBlock(shape);
        ExtModelState s = builder.state();
        session.Preparer(0x7A00, &s, 0);
        for (int c = 0; c < kCaracts; ++c) {
            caracts[c] = ModcorCaractResult{};
            caracts[c].idLow = WORD(c + 1);
            caracts[c].code = 1;
            caracts[c].value = "Low";
            caracts[c].name = "Characteristic";
        }
        ModcorAccState accs[1] = {{'A', 1}};
        ModcorRefEntry refs[1] = {{"REF-1", "A reference", 1, 1, 1}};
        ModcorResult res{};
        res.quantity = 1; res.nomFonc = "NF";
        res.nbCaracts = kCaracts; res.caracts = caracts; res.nbAccs = 1; res.accs = accs; res.nbRefs = 1; res.refs = refs;
        for (int m = 0; m <= subModels; ++m) {
            auto model = std::make_unique<BlockModel>(&session, m == 0 ? nullptr : models[0].get(), block);
            // Hierarchy texts as a chain gives them: "", then one per sub-model.
            model->SetCode(m == 0 ? "" : ("A" + std::to_string(m)).c_str());
            model->SetName("Model");
            model->CopyResult(res, true);
            models.push_back(std::move(model));
        }
    }
    ~Chain()
    {
        session.SetModele(nullptr);
        session.SetPremierModele(nullptr);
    }

    StateBuilder builder;
    CExtModelSession session;
    std::vector<uint8_t> block;
    ModcorCaractResult caracts[kCaracts];
    std::vector<std::unique_ptr<BlockModel>> models;
};

void BM_CollectAndBuild(benchmark::State& state)
{
    busplan::holdHeapTrimming();
    Chain chain(int(state.range(0)));
    for (auto _ : state) {
        for (auto& m : chain.models) {
            chain.session.SetModele(m.get());
            chain.session.CollecterResultats();
        }
        chain.session.SetModele(nullptr);
        chain.session.Resultat(0, new ExtModelResult{});
        benchmark::DoNotOptimize(chain.session.GetResultat());
    }
    state.SetComplexityN(state.range(0));
}

// The floor: the same records produced by the models and copied into plain arrays.
void BM_PlainArrays(benchmark::State& state)
{
    busplan::holdHeapTrimming();
    Chain chain(int(state.range(0)));
    for (auto _ : state) {
        std::vector<ExtResModel> models;
        std::vector<ExtResCaract> caracts;
        std::vector<ExtResAcc> accs;
        std::vector<ExtResRef> refs;
        for (auto& m : chain.models) {
            ExtResModel record{};
            record.hierarchy = chain.session.Pooler(m->GetCode());
            record.name = chain.session.Pooler(m->GetName());
            models.push_back(record);
            CaractTable t;
            const int n = m->GetCaracts(t);
            for (int i = 0; i < n; ++i) {
                ExtResCaract c;
                if (m->GetCaractItem(i, c)) caracts.push_back(c);
            }
            ExtResAcc a;
            if (m->GetAccItem(0, a)) accs.push_back(a);
            ExtResRef r;
            if (m->GetRefItem(0, r)) refs.push_back(r);
        }
        auto* mArray = new ExtResModel[models.size()];
        std::copy(models.begin(), models.end(), mArray);
        auto* cArray = new ExtResCaract[caracts.size()];
        std::copy(caracts.begin(), caracts.end(), cArray);
        benchmark::DoNotOptimize(mArray);
        benchmark::DoNotOptimize(cArray);
        delete[] mArray;
        delete[] cArray;
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_CollectAndBuild)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_PlainArrays)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity();
