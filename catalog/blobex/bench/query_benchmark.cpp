// Benchmarks of the hierarchy, article base and symbol base queries: the product hierarchy
// of a catalogue of 5,000 models (each with a two-line designation) in shared and
// exclusive opens, a text search over the sample article base, and a symbol model built
// and cached.
#include <windows.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "blobex/blobex.h"
#include "foundation/byte_io.h"
#include "model_cache.h"
#include "rdm/rdm.h"
#include "sample_catalogues.h"
#include "session.h"
#include "session_table.h"

namespace {

const blobexsamples::SampleSources sources{BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA};

// A connect request of maker catalogues in a global memory block.
HGLOBAL connectRequest(const std::vector<std::string>& folders)
{
    std::vector<uint8_t> pool{0}, list;
    for (const std::string& folder : folders) {
        foundation::ByteWriter(list).u16(1);
        foundation::ByteWriter(list).u16(uint16_t(pool.size()));
        pool.insert(pool.end(), folder.begin(), folder.end());
        pool.push_back(0);
    }
    std::vector<uint8_t> block;
    foundation::ByteWriter w(block);
    w.u16(2100);
    w.u16(100);
    w.u16(uint16_t(folders.size()));
    for (int i = 0; i < 5; ++i) w.u16(0);
    w.u16(uint16_t(pool.size()));
    w.u16(32);
    for (int i = 0; i < 5; ++i) w.u16(uint16_t(32 + list.size()));
    w.u16(uint16_t(32 + list.size()));
    w.bytes(list.data(), list.size());
    w.bytes(pool.data(), pool.size());
    HGLOBAL handle = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, block.size());
    std::memcpy(GlobalLock(handle), block.data(), block.size());
    return handle;
}

// The sample installation with a catalogue "BIG" of 50 branches of 100 models each.
const std::string& installation()
{
    static const std::string folder = [] {
        const std::string path = blobexbench::scratchFolder("blbx_query_bench_");
        std::string error;
        blobexsamples::buildSampleCatalogues(sources, path, error);
        const std::string big = path + "/big";
        blobexsamples::createDatabaseWithParameters(sources, big, "QBRC", {{0, "BIG"}, {1, "Big catalogue"}, {3, "1.0.0"}},
                                                    error);
        RdmTask task{};
        dt_opentask(&task);
        dt_open((big + "/QBRC").c_str(), "x", &task);
        dt_transbegin("BENCH", &task);
        auto create = [&](int type, const std::vector<uint8_t>& record) {
            RdmAddr address = 0;
            dt_createrec(type, record.data(), &task, 0);
            dt_getaddr(&address, &task, 0);
            return address;
        };
        auto connect = [&](int set, RdmAddr owner, RdmAddr member) {
            dt_setowneraddr(set, &owner, &task, 0);
            dt_setaddr(&member, &task, 0);
            dt_connect(set, &task, 0);
        };
        auto node = [&](RdmAddr group, uint16_t model, const std::string& text) {
            std::vector<uint8_t> record(64, 0);
            foundation::storeU16(&record[0], model);
            std::memcpy(&record[2], text.data(), std::min<size_t>(text.size(), 35));
            std::memcpy(&record[38], text.data(), std::min<size_t>(text.size(), 23));
            const RdmAddr address = create(10013, record);
            connect(20001, group, address);
            return address;
        };
        const RdmAddr anchor = create(10001, std::vector<uint8_t>(2, 0));
        const RdmAddr top = create(10002, std::vector<uint8_t>(2, 0));
        connect(20000, anchor, top);
        uint16_t model = 0;
        for (int b = 0; b < 50; ++b) {
            const RdmAddr branch = node(top, 0, "Branch " + std::to_string(b));
            const RdmAddr group = create(10002, std::vector<uint8_t>(2, 0));
            connect(20002, branch, group);
            for (int m = 0; m < 100; ++m) {
                ++model;
                const RdmAddr leaf = node(group, model, "Model " + std::to_string(model));
                for (uint8_t line = 1; line <= 2; ++line) {
                    std::vector<uint8_t> text(66, 0);
                    foundation::storeU32(&text[0], leaf);
                    text[4] = 'H';
                    text[5] = line;
                    std::memcpy(&text[6], "Designation line of a model in the big catalogue", 48);
                    create(10019, text);
                }
            }
        }
        dt_transend(&task);
        dt_closeall(&task);
        dt_closetask(&task);
        BLBXSESSION session = 0;
        BLBX_Begin(path.c_str(), "BENCH", &session);
        HGLOBAL request = connectRequest({path + "/asi", big});
        BLBX_Connect(session, GlobalLock(request));
        GlobalFree(request);
        BLBX_End(&session);
        return path;
    }();
    return folder;
}

void HierarchyBlock(benchmark::State& state)
{
    BLBXSESSION session = 0;
    BLBX_Begin(installation().c_str(), "BENCH", &session);
    BLBX_SetAccessMode(session, WORD(state.range(0)));
    std::vector<uint8_t> buffer(1 << 20);
    DWORD size = 0;
    for (auto _ : state)
        if (BLBX_CstrGetHier(session, "BIG", nullptr, DWORD(buffer.size()), &size, buffer.data()) != 0)
            state.SkipWithError("hierarchy refused");
    state.counters["nodes"] = foundation::loadU16(&buffer[18]);
    state.SetLabel(state.range(0) == 1 ? "shared open" : "exclusive open");
    BLBX_End(&session);
}
BENCHMARK(HierarchyBlock)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void ArticleTextSearch(benchmark::State& state)
{
    BLBXSESSION session = 0;
    BLBX_Begin(installation().c_str(), "BENCH", &session);
    std::vector<uint8_t> request(24 + 2 + 32, 0);
    foundation::storeU16(&request[0], 1300);
    foundation::storeU16(&request[2], 100);
    foundation::storeU16(&request[4], 15);
    foundation::storeU16(&request[6], 9);
    foundation::storeU16(&request[8], 1);
    foundation::storeU16(&request[10], 1);
    foundation::storeU32(&request[12], 32);
    foundation::storeU32(&request[16], 24);
    foundation::storeU32(&request[20], 26);
    foundation::storeU16(&request[24], 8);
    std::memcpy(&request[26], "slave", 5);
    std::vector<uint8_t> buffer(1 << 16);
    DWORD size = 0;
    for (auto _ : state)
        if (BLBX_AdsFindRef(session, 1, "ASI", nullptr, "ART", request.data(), DWORD(buffer.size()), &size,
                            buffer.data()) != 0)
            state.SkipWithError("search refused");
    state.counters["found"] = foundation::loadU16(&buffer[26]);
    BLBX_End(&session);
}
BENCHMARK(ArticleTextSearch);

// The sample slave symbol (four characteristics, two of them the catalogue's, five
// entries, two items, four combinations): built each time (the cache emptied) and
// answered from the session's cache.
void SymbolModelDescription(benchmark::State& state)
{
    BLBXSESSION session = 0;
    BLBX_Begin(installation().c_str(), "BENCH", &session);
    blobex::CBlbxSession* s = blobex::findSession(session);
    const bool cached = state.range(0) == 1;
    std::vector<uint8_t> buffer(1 << 16);
    DWORD size = 0;
    for (auto _ : state) {
        if (!cached) s->symbolCache.reset();
        if (BLBX_SymbGetEpm(session, "ASI", nullptr, "SYM", 1, 2, DWORD(buffer.size()), &size, buffer.data()) != 0)
            state.SkipWithError("symbol model refused");
    }
    state.counters["bytes"] = size;
    state.SetLabel(cached ? "cached" : "built");
    BLBX_End(&session);
}
BENCHMARK(SymbolModelDescription)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
