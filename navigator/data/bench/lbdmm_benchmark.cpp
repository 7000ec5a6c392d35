// The multi-brand base's walks beside the engine's own: the text search over every node
// data record against a type scan reading the same records, and the code-list filters at
// two base sizes (they must stay linear in the node count).
#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "busplan/scratch_folder.h"
#include "navdata/lbdmm.h"
#include "rdm/dictionary.h"
#include "rdm/rdm.h"

namespace {

// A base of `count` model nodes under one grouping node, written straight through the
// engine in one batch, then opened shared through the handle interface.
class GeneratedBase {
public:
    explicit GeneratedBase(int count) : folder_("mmbench") {
        std::ifstream in(QCGH_SCHEMA);
        std::ostringstream schema;
        schema << in.rdbuf();
        std::string error;
        rdm::createDatabase(schema.str(), folder_.file("QCGH.dbd"), error);
        RdmTask task{};
        dt_opentask(&task);
        dt_open(folder_.file("QCGH").c_str(), "x", &task);
        dt_batchbegin(&task);
        const RdmAddr root = node(task, 2, 102, "Products", "");
        dt_setowneraddr(20000, &root, &task, -1);
        for (int i = 0; i < count; ++i) {
            const std::string code = "C" + std::to_string(i);
            const RdmAddr addr = node(task, 1000 + i, 5, ("Model number " + std::to_string(i)).c_str(), code);
            dt_setowneraddr(20000, &root, &task, -1);
            dt_setaddr(&addr, &task, -1);
            dt_connect(20000, &task, -1);
            list_ += i % 10 == 0 ? code + "\n" : "";
        }
        dt_batchend(&task);
        dt_closeall(&task);
        dt_closetask(&task);
        std::ofstream(folder_.file("codes.txt")) << list_;
        LBDMM_OpenBase(folder_.path().c_str(), 0, handle);
        raw_.reset(new RdmTask{});
        dt_opentask(raw_.get());
        dt_open(folder_.file("QCGH").c_str(), "s", raw_.get());
    }
    ~GeneratedBase() {
        LBDMM_CloseBase(handle);
        dt_closeall(raw_.get());
        dt_closetask(raw_.get());
    }
    std::string codeList() const { return folder_.file("codes.txt"); }
    RdmTask* raw() { return raw_.get(); }
    int32_t handle = 0;

private:
    // A node record and its node data, with an own-code link when a code is given.
    static RdmAddr node(RdmTask& task, int32_t number, uint16_t type, const char* label, const std::string& code) {
        unsigned char record[4], data[70] = {}, link[22] = {};
        std::memcpy(record, &number, 4);
        dt_createrec(10001, record, &task, -1);
        RdmAddr addr = 0;
        dt_getaddr(&addr, &task, -1);
        std::memcpy(data, &number, 4);
        std::memcpy(data + 8, &type, 2);
        std::strncpy(reinterpret_cast<char*>(data + 10), label, 59);
        dt_createrec(10002, data, &task, -1);
        if (!code.empty()) {
            dt_setowner(20001, &task, -1);
            link[0] = 1;
            std::strncpy(reinterpret_cast<char*>(link + 2), code.c_str(), 19);
            dt_createrec(10003, link, &task, -1);
            dt_connect(20001, &task, -1);
        }
        return addr;
    }
    busplan::ScratchFolder folder_;
    std::unique_ptr<RdmTask> raw_;
    std::string list_;
};

GeneratedBase& base(int count) {
    static std::map<int, std::unique_ptr<GeneratedBase>> bases;
    auto& b = bases[count];
    if (!b) b = std::make_unique<GeneratedBase>(count);
    return *b;
}

// The floor: the engine's type scan reading every node data record in a read snapshot.
void TypeScanOfNodeData(benchmark::State& state) {
    GeneratedBase& b = base(int(state.range(0)));
    unsigned char data[70];
    for (auto _ : state) {
        dt_readbegin(b.raw());
        int read = 0;
        for (int s = dt_firstoftype(10002, b.raw(), -1); s == RDM_OKAY; s = dt_nextoftype(b.raw(), -1)) {
            dt_readrec(data, b.raw(), -1);
            ++read;
        }
        dt_readend(b.raw());
        benchmark::DoNotOptimize(read);
    }
}

// A text that no label holds: every record is scanned and folded.
void SearchEveryNode(benchmark::State& state) {
    GeneratedBase& b = base(int(state.range(0)));
    for (auto _ : state) {
        CDWordArray found;
        LBDMM_Search(b.handle, "no such label", 0, found, 0);
        benchmark::DoNotOptimize(found.GetSize());
    }
}

// A code-list filter over the base, every tenth code listed.
void Filter(benchmark::State& state, int32_t (*filter)(int32_t, const char*)) {
    GeneratedBase& b = base(int(state.range(0)));
    const std::string list = b.codeList();
    for (auto _ : state) benchmark::DoNotOptimize(filter(b.handle, list.c_str()));
    state.counters["per node ns"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void ShowOnlyCodes(benchmark::State& state) { Filter(state, LBDMM_ShowOnlyCodes); }
void HideCodes(benchmark::State& state) { Filter(state, LBDMM_HideCodes); }

} // namespace

BENCHMARK(TypeScanOfNodeData)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchEveryNode)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(ShowOnlyCodes)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(HideCodes)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
