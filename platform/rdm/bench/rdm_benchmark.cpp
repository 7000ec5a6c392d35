// Speed of the engine's hot operations beside the same query made as a raw prepared
// SQLite statement on the same file: key find, next key, set walk, record read and
// record write, on databases of 10,000 and 100,000 records.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "rdm/dictionary.h"
#include "rdm/rdm.h"
#include "busplan/scratch_folder.h"

namespace {

const char* const benchSchema = R"(
database bench
record 10000 part size 24
  field 0 code char[16] key unique
  field 1 value u32
  field 2 spare u32
end
record 10001 folder size 4
  field 1000 number u32
end
set 20000 parts owner folder member part
)";
constexpr int PART = 10000, FOLDER = 10001, PART_CODE = 0, PARTS = 20000;
constexpr size_t PART_SIZE = 24;

std::string codeOf(int64_t i) {
    char code[16];
    std::snprintf(code, sizeof code, "P%09lld", static_cast<long long>(i));
    return code;
}

std::vector<uint8_t> partImage(int64_t i, uint32_t value) {
    std::vector<uint8_t> image(PART_SIZE, 0);
    const std::string code = codeOf(i);
    std::memcpy(image.data(), code.data(), code.size());
    for (int b = 0; b < 4; ++b) image[16 + size_t(b)] = uint8_t(value >> (8 * b));
    return image;
}

struct BenchDatabase {
    std::string name;
    std::vector<RdmAddr> addresses;
    RdmAddr folder = 0;
};

// Builds (once per size) a database of n parts, all members of one folder.
const BenchDatabase& database(int64_t n) {
    static std::map<int64_t, BenchDatabase> built;
    auto it = built.find(n);
    if (it != built.end()) return it->second;
    static const busplan::ScratchFolder dir("rdm_bench_");
    BenchDatabase db;
    db.name = dir.file("bench" + std::to_string(n));
    std::string error;
    if (!rdm::createDatabase(benchSchema, db.name + ".dbd", error)) std::abort();
    RdmTask task;
    dt_opentask(&task);
    dt_open(db.name.c_str(), "x", &task);
    dt_transbegin("BENCH", &task);
    const uint8_t folder[4] = {1, 0, 0, 0};
    dt_createrec(FOLDER, folder, &task, -1);
    dt_getaddr(&db.folder, &task, -1);
    dt_setowner(PARTS, &task, -1);
    for (int64_t i = 0; i < n; ++i) {
        dt_createrec(PART, partImage(i, uint32_t(i)).data(), &task, -1);
        dt_connect(PARTS, &task, -1);
        RdmAddr addr;
        dt_getaddr(&addr, &task, -1);
        db.addresses.push_back(addr);
    }
    dt_transend(&task);
    dt_closetask(&task);
    return built.emplace(n, std::move(db)).first->second;
}

// An engine task and a raw connection on the same file. Shared: both open side by side
// with SQLite's normal locking. Exclusive: only the one measured is open, the engine
// task in mode "x" and the raw connection in SQLite's exclusive locking mode, which is
// what an exclusive open of the engine uses.
struct Fixture {
    Fixture(int64_t n, bool exclusive = false, bool engine = true) : db(database(n)) {
        dt_opentask(&task);
        if (!exclusive || engine) dt_open(db.name.c_str(), exclusive ? "x" : "s", &task);
        if (!exclusive || !engine) {
            sqlite3_open_v2((db.name + ".dbd").c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
            // The engine keeps up to 16 MB of pages per connection: the floor keeps as many,
            // or at 100,000 records it reads pages again that the engine has in memory.
            sqlite3_exec(raw, "PRAGMA cache_size = -16384", nullptr, nullptr, nullptr);
            if (exclusive) sqlite3_exec(raw, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
        }
    }
    ~Fixture() {
        sqlite3_close(raw);
        dt_closetask(&task);
    }
    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(raw, sql, -1, &s, nullptr);
        return s;
    }
    const BenchDatabase& db;
    RdmTask task{};
    sqlite3* raw = nullptr;
    std::mt19937 random{12345};
};

// The key index holds a text as its bytes and a terminator.
std::string encodedCode(int64_t i) { return codeOf(i) + std::string(1, '\0'); }

void engineKeyFind(benchmark::State& state, bool exclusive) {
    Fixture f(state.range(0), exclusive, true);
    std::uniform_int_distribution<int64_t> pick(0, state.range(0) - 1);
    for (auto _ : state) {
        const auto image = partImage(pick(f.random), 0);
        benchmark::DoNotOptimize(dt_keyfind(PART_CODE, image.data(), &f.task, -1));
    }
}

// A query that reads many records: 100 key finds per call, in a shared open with and
// without a read snapshot around them, and in an exclusive open.
enum class QueryOpen { Shared, SharedSnapshot, Exclusive };
void engineKeyFindQuery(benchmark::State& state, QueryOpen open) {
    Fixture f(state.range(0), open == QueryOpen::Exclusive, true);
    std::uniform_int_distribution<int64_t> pick(0, state.range(0) - 1);
    for (auto _ : state) {
        if (open == QueryOpen::SharedSnapshot) dt_readbegin(&f.task);
        for (int i = 0; i < 100; ++i) {
            const auto image = partImage(pick(f.random), 0);
            benchmark::DoNotOptimize(dt_keyfind(PART_CODE, image.data(), &f.task, -1));
        }
        if (open == QueryOpen::SharedSnapshot) dt_readend(&f.task);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
void QueryKeyFindsShared(benchmark::State& state) { engineKeyFindQuery(state, QueryOpen::Shared); }
void QueryKeyFindsSharedSnapshot(benchmark::State& state) { engineKeyFindQuery(state, QueryOpen::SharedSnapshot); }
void QueryKeyFindsExclusive(benchmark::State& state) { engineKeyFindQuery(state, QueryOpen::Exclusive); }

void rawKeyFind(benchmark::State& state, bool exclusive) {
    Fixture f(state.range(0), exclusive, false);
    sqlite3_stmt* s = f.prepare("SELECT addr FROM rdm_keys WHERE field = ?1 AND value = ?2 ORDER BY addr LIMIT 1");
    std::uniform_int_distribution<int64_t> pick(0, state.range(0) - 1);
    for (auto _ : state) {
        const std::string key = encodedCode(pick(f.random));
        sqlite3_bind_int(s, 1, PART_CODE);
        sqlite3_bind_blob(s, 2, key.data(), int(key.size()), SQLITE_STATIC);
        benchmark::DoNotOptimize(sqlite3_step(s));
        benchmark::DoNotOptimize(sqlite3_column_int64(s, 0));
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
}

// A key find and the read of the record it reaches, in an exclusive open, beside the one
// raw statement that looks the key up and reads the record with it.
void EngineKeyFindAndReadExclusive(benchmark::State& state) {
    Fixture f(state.range(0), true, true);
    std::uniform_int_distribution<int64_t> pick(0, state.range(0) - 1);
    uint8_t buffer[PART_SIZE];
    for (auto _ : state) {
        const auto image = partImage(pick(f.random), 0);
        if (dt_keyfind(PART_CODE, image.data(), &f.task, -1) == RDM_OKAY) dt_readrec(buffer, &f.task, -1);
        benchmark::DoNotOptimize(buffer);
    }
}

void RawKeyFindAndReadExclusive(benchmark::State& state) {
    Fixture f(state.range(0), true, false);
    sqlite3_stmt* s = f.prepare("SELECT k.addr, d.type, d.body FROM rdm_keys k LEFT JOIN rdm_data d ON d.addr = k.addr "
                                "WHERE k.field = ?1 AND k.value = ?2 ORDER BY k.addr LIMIT 1");
    std::uniform_int_distribution<int64_t> pick(0, state.range(0) - 1);
    uint8_t buffer[PART_SIZE];
    for (auto _ : state) {
        const std::string key = encodedCode(pick(f.random));
        sqlite3_bind_int(s, 1, PART_CODE);
        sqlite3_bind_blob(s, 2, key.data(), int(key.size()), SQLITE_STATIC);
        if (sqlite3_step(s) == SQLITE_ROW) std::memcpy(buffer, sqlite3_column_blob(s, 2), PART_SIZE);
        sqlite3_reset(s);
        benchmark::DoNotOptimize(buffer);
    }
    sqlite3_finalize(s);
}

void EngineNextKey(benchmark::State& state) {
    Fixture f(state.range(0));
    dt_keyfirst(PART_CODE, &f.task, -1);
    for (auto _ : state)
        if (dt_keynext(PART_CODE, &f.task, -1) != RDM_OKAY) dt_keyfirst(PART_CODE, &f.task, -1);
}

void RawNextKey(benchmark::State& state) {
    Fixture f(state.range(0));
    sqlite3_stmt* s = f.prepare("SELECT value, addr FROM rdm_keys WHERE field = ?1 AND (value, addr) > (?2, ?3) "
                                "ORDER BY value, addr LIMIT 1");
    std::string value;
    int64_t addr = 0;
    for (auto _ : state) {
        sqlite3_bind_int(s, 1, PART_CODE);
        sqlite3_bind_blob(s, 2, value.data(), int(value.size()), SQLITE_STATIC);
        sqlite3_bind_int64(s, 3, addr);
        if (sqlite3_step(s) == SQLITE_ROW) {
            const std::string next(static_cast<const char*>(sqlite3_column_blob(s, 0)), size_t(sqlite3_column_bytes(s, 0)));
            addr = sqlite3_column_int64(s, 1);
            sqlite3_reset(s);
            value = next;
        } else {
            sqlite3_reset(s);
            value.clear();
            addr = 0;
        }
    }
    sqlite3_finalize(s);
}

void EngineSetWalk(benchmark::State& state) {
    Fixture f(state.range(0));
    dt_setowneraddr(PARTS, &f.db.folder, &f.task, -1);
    for (auto _ : state) benchmark::DoNotOptimize(dt_nextmember(PARTS, &f.task, -1));
}

void RawSetWalk(benchmark::State& state) {
    Fixture f(state.range(0));
    sqlite3_stmt* s = f.prepare("SELECT next FROM rdm_members WHERE set_number = ?1 AND member = ?2");
    int64_t member = f.db.addresses.front();
    for (auto _ : state) {
        sqlite3_bind_int(s, 1, PARTS);
        sqlite3_bind_int64(s, 2, member);
        member = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : 0;
        sqlite3_reset(s);
        if (!member) member = f.db.addresses.front();
    }
    sqlite3_finalize(s);
}

void engineRecordRead(benchmark::State& state, bool exclusive) {
    Fixture f(state.range(0), exclusive, true);
    std::uniform_int_distribution<size_t> pick(0, f.db.addresses.size() - 1);
    uint8_t buffer[PART_SIZE];
    for (auto _ : state) {
        const RdmAddr addr = f.db.addresses[pick(f.random)];
        dt_setaddr(&addr, &f.task, -1);
        benchmark::DoNotOptimize(dt_readrec(buffer, &f.task, -1));
    }
}

void rawRecordRead(benchmark::State& state, bool exclusive) {
    Fixture f(state.range(0), exclusive, false);
    sqlite3_stmt* s = f.prepare("SELECT type, body FROM rdm_data WHERE addr = ?1");
    std::uniform_int_distribution<size_t> pick(0, f.db.addresses.size() - 1);
    uint8_t buffer[PART_SIZE];
    for (auto _ : state) {
        sqlite3_bind_int64(s, 1, f.db.addresses[pick(f.random)]);
        if (sqlite3_step(s) == SQLITE_ROW) std::memcpy(buffer, sqlite3_column_blob(s, 1), PART_SIZE);
        sqlite3_reset(s);
        benchmark::DoNotOptimize(buffer);
    }
    sqlite3_finalize(s);
}

void EngineRecordWrite(benchmark::State& state) {
    Fixture f(state.range(0));
    dt_locktype(PART, "w", &f.task, -1);
    std::uniform_int_distribution<size_t> pick(0, f.db.addresses.size() - 1);
    uint32_t value = 0;
    for (auto _ : state) {
        const size_t i = pick(f.random);
        dt_setaddr(&f.db.addresses[i], &f.task, -1);
        benchmark::DoNotOptimize(dt_writerec(partImage(int64_t(i), ++value).data(), &f.task, -1));
    }
}

void RawRecordWrite(benchmark::State& state) {
    Fixture f(state.range(0));
    sqlite3_stmt* s = f.prepare("UPDATE rdm_data SET body = ?2 WHERE addr = ?1");
    std::uniform_int_distribution<size_t> pick(0, f.db.addresses.size() - 1);
    uint32_t value = 0;
    for (auto _ : state) {
        const size_t i = pick(f.random);
        const auto image = partImage(int64_t(i), ++value);
        sqlite3_bind_int64(s, 1, f.db.addresses[i]);
        sqlite3_bind_blob(s, 2, image.data(), int(image.size()), SQLITE_STATIC);
        benchmark::DoNotOptimize(sqlite3_step(s));
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
}

void EngineKeyFind(benchmark::State& state) { engineKeyFind(state, false); }
void RawKeyFind(benchmark::State& state) { rawKeyFind(state, false); }
void EngineKeyFindExclusive(benchmark::State& state) { engineKeyFind(state, true); }
void RawKeyFindExclusive(benchmark::State& state) { rawKeyFind(state, true); }
void EngineRecordRead(benchmark::State& state) { engineRecordRead(state, false); }
void RawRecordRead(benchmark::State& state) { rawRecordRead(state, false); }
void EngineRecordReadExclusive(benchmark::State& state) { engineRecordRead(state, true); }
void RawRecordReadExclusive(benchmark::State& state) { rawRecordRead(state, true); }

} // namespace

#define SIZES ->Arg(10000)->Arg(100000)
BENCHMARK(EngineKeyFind) SIZES;
BENCHMARK(RawKeyFind) SIZES;
BENCHMARK(EngineKeyFindExclusive) SIZES;
BENCHMARK(RawKeyFindExclusive) SIZES;
BENCHMARK(EngineKeyFindAndReadExclusive) SIZES;
BENCHMARK(RawKeyFindAndReadExclusive) SIZES;
BENCHMARK(QueryKeyFindsShared) SIZES;
BENCHMARK(QueryKeyFindsSharedSnapshot) SIZES;
BENCHMARK(QueryKeyFindsExclusive) SIZES;
BENCHMARK(EngineNextKey) SIZES;
BENCHMARK(RawNextKey) SIZES;
BENCHMARK(EngineSetWalk) SIZES;
BENCHMARK(RawSetWalk) SIZES;
BENCHMARK(EngineRecordRead) SIZES;
BENCHMARK(RawRecordRead) SIZES;
BENCHMARK(EngineRecordReadExclusive) SIZES;
BENCHMARK(RawRecordReadExclusive) SIZES;
BENCHMARK(EngineRecordWrite) SIZES;
BENCHMARK(RawRecordWrite) SIZES;
