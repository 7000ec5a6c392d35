// Benchmarks of the maker catalogue queries on a generated catalogue of 5,000 models and
// 50,000 references: model descriptions built (cold) and from the session's cache,
// reference search exact and by pattern, beside one indexed lookup in a plain SQLite
// table of the same references and beside the same lookups as plain SQLite statements on
// the catalogue's own file; the exact search in a shared (read) and an exclusive (write)
// open.
#include <stdlib.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "blobex/blobex.h"
#include "model_cache.h"
#include "sample_models.h"
#include "session.h"
#include "session_table.h"

namespace {

constexpr unsigned modelCount = 5000, referenceCount = 50000;

std::string windowsPath(std::string path)
{
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

// The generated catalogue and a registry that knows it, made once.
const std::string& installation()
{
    static const std::string folder = [] {
        const std::string root = blobexbench::scratchFolder("blbx_models_");
        std::string error;
        const std::string catalogue = root + "/gen";
        if (!blobexsamples::buildGeneratedCatalogue({BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA},
                                                    catalogue, "GEN", modelCount, referenceCount, error))
            std::fprintf(stderr, "%s\n", error.c_str());
        std::ofstream(root + "/BLBX.INI")
            << "[GEN]\nTYPE=PC\nMODIF=1\nCSTRNB=1\nCSTR_1=GEN\n[QBRC]\nFILENB=1\nFILE_1=QBRC.dbd\n"
            << "[CSTR_GEN]\nPATH=" << windowsPath(catalogue) << "\nDB=QBRC\nWR=Y\nNAME=Generated\nVERS=1.0.0\n";
        return root;
    }();
    return folder;
}

class Session {
public:
    explicit Session(WORD accessMode)
    {
        BLBX_Begin(installation().c_str(), "BENCH", &handle);
        BLBX_SetAccessMode(handle, accessMode);
    }
    ~Session() { BLBX_End(&handle); }
    BLBXSESSION handle = 0;
};

std::vector<uint8_t> buffer(1 << 20);

void ModelDescriptionCold(benchmark::State& state)
{
    Session session(1);
    blobex::CBlbxSession* s = blobex::findSession(session.handle);
    WORD model = 0;
    for (auto _ : state) {
        model = WORD(model % modelCount + 1);
        s->modelCache.reset();
        DWORD size = 0;
        if (BLBX_CstrGetEpm(session.handle, "GEN", nullptr, model, 2, DWORD(buffer.size()), &size, buffer.data()) != 0)
            state.SkipWithError("description refused");
    }
}
BENCHMARK(ModelDescriptionCold)->Unit(benchmark::kMicrosecond);

void ModelDescriptionCached(benchmark::State& state)
{
    Session session(1);
    for (auto _ : state) {
        DWORD size = 0;
        if (BLBX_CstrGetEpm(session.handle, "GEN", nullptr, 1234, 2, DWORD(buffer.size()), &size, buffer.data()) != 0)
            state.SkipWithError("description refused");
    }
}
BENCHMARK(ModelDescriptionCached)->Unit(benchmark::kMicrosecond);

std::string partNumber(unsigned i)
{
    char part[18];
    std::snprintf(part, sizeof part, "R%07u", i % referenceCount + 1);
    return part;
}

// Exact search (no neighbours, no models) in the session's access mode: 1 shared, 2 exclusive.
void ReferenceSearchExact(benchmark::State& state)
{
    Session session(WORD(state.range(0)));
    unsigned i = 0;
    for (auto _ : state) {
        const std::string part = partNumber(i += 7919);
        DWORD size = 0;
        if (BLBX_CstrSearchRef(session.handle, "GEN", nullptr, part.c_str(), 0, 0, 0, 0, DWORD(buffer.size()), &size,
                               buffer.data()) != 0)
            state.SkipWithError("search refused");
    }
}
BENCHMARK(ReferenceSearchExact)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void ReferenceSearchPattern(benchmark::State& state)
{
    Session session(1);
    const char* pattern = state.range(0) == 0 ? "R00123*" : "*12345";
    for (auto _ : state) {
        DWORD size = 0;
        if (BLBX_CstrSearchRefPart(session.handle, "GEN", nullptr, "*", pattern, "", 0, 0, DWORD(buffer.size()), &size,
                                   buffer.data()) != 0)
            state.SkipWithError("search refused");
    }
    state.SetLabel(pattern);
}
BENCHMARK(ReferenceSearchPattern)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One indexed lookup of a reference in a plain SQLite table of the same 50,000 references.
void RawSqliteLookup(benchmark::State& state)
{
    const std::string path = installation() + "/raw.sqlite";
    ::unlink(path.c_str());
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE refs(part TEXT PRIMARY KEY, count INTEGER, model INTEGER, kind INTEGER);"
                     "BEGIN;", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO refs VALUES(?1, 1, ?2, 1)", -1, &insert, nullptr);
    for (unsigned i = 0; i < referenceCount; ++i) {
        const std::string part = partNumber(i);
        sqlite3_bind_text(insert, 1, part.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 2, int(i / 10 + 1));
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_stmt* find = nullptr;
    sqlite3_prepare_v2(db, "SELECT count, model, kind FROM refs WHERE part = ?1", -1, &find, nullptr);
    unsigned i = 0;
    for (auto _ : state) {
        const std::string part = partNumber(i += 7919);
        sqlite3_bind_text(find, 1, part.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(find) != SQLITE_ROW) state.SkipWithError("missing");
        benchmark::DoNotOptimize(sqlite3_column_int(find, 1));
        sqlite3_reset(find);
    }
    sqlite3_finalize(find);
    sqlite3_close(db);
}
BENCHMARK(RawSqliteLookup)->Unit(benchmark::kMicrosecond);

// What the exact search reads, as plain SQLite statements on the catalogue's own file, in
// one read transaction as the shared search takes it: the reference's key entry with its
// record, then its designation lines '1' and '2' in language '0' (the engine's key
// encoding: each text up to its end and a zero byte).
void RawSqliteSameReads(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2((installation() + "/gen/QBRC.dbd").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    // As many pages as the engine keeps: with SQLite's 2 MB most lookups of the 16 MB
    // catalogue would read pages from the file again.
    sqlite3_exec(db, "PRAGMA cache_size = -16384", nullptr, nullptr, nullptr);
    sqlite3_stmt *begin = nullptr, *find = nullptr, *end = nullptr;
    sqlite3_prepare_v2(db, "BEGIN DEFERRED", -1, &begin, nullptr);
    sqlite3_prepare_v2(db,
                       "SELECT k.addr, d.type, d.body FROM rdm_keys k LEFT JOIN rdm_data d ON d.addr = k.addr "
                       "WHERE k.field = ?1 AND k.value = ?2 ORDER BY k.addr LIMIT 1",
                       -1, &find, nullptr);
    sqlite3_prepare_v2(db, "COMMIT", -1, &end, nullptr);
    auto lookUp = [&](int field, const std::string& value) {
        sqlite3_bind_int(find, 1, field);
        sqlite3_bind_blob(find, 2, value.data(), int(value.size()), SQLITE_STATIC);
        const bool found = sqlite3_step(find) == SQLITE_ROW && sqlite3_column_bytes(find, 2) > 0;
        if (found) benchmark::DoNotOptimize(sqlite3_column_blob(find, 2));
        sqlite3_reset(find);
        return found;
    };
    unsigned i = 0;
    for (auto _ : state) {
        const std::string part = partNumber(i += 7919);
        sqlite3_step(begin);
        sqlite3_reset(begin);
        const std::string key(part.c_str(), part.size() + 1);
        if (!lookUp(17000, key) || !lookUp(18000, key + std::string("0\0" "1\0", 4))) state.SkipWithError("missing");
        lookUp(18000, key + std::string("0\0" "2\0", 4));
        sqlite3_step(end);
        sqlite3_reset(end);
    }
    sqlite3_finalize(begin);
    sqlite3_finalize(find);
    sqlite3_finalize(end);
    sqlite3_close(db);
}
BENCHMARK(RawSqliteSameReads)->Unit(benchmark::kMicrosecond);

} // namespace
