// Writing a DXF file of 10,000 mixed entities: header and tables from the templates, a
// block of two entities, then lines, circles, four-vertex polylines with widths and bulges,
// solids, texts and inserts of the block. bench/ezdxf_same_entities.py writes the same
// entities with ezdxf for comparison (docs/performance.md).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "dxf_records.h"
#include "mixed_entities.h"
#include "templates.h"
#include "work_files.h"

using namespace cadxchg;
using namespace cadxchg_bench;

namespace {

int writeMixedEntities(ExportContext& c) {
    const RECT limits = {0, 31000, 31000, 0};
    int failed = copyTemplate(c, kHeaderTemplateSlot, [&](const std::string& n, const std::string&) {
        return headerValue(n, limits);
    });
    failed |= copyTemplate(c, kTablesTemplateSlot, [](const std::string&, const std::string&) { return std::nullopt; });
    RecordWriter w(c, kDxfSlot);
    const std::string layer = "CALQUE1";
    failed |= DXFFILE_WriteLine(c, kDxfSlot, "0\nSECTION\n2\nBLOCKS\n");
    failed |= w.block(layer, "MOTEUR_G", 64, {0, 0});
    failed |= w.line(layer, 7, {-5, -5}, {5, 5});
    failed |= w.circle(layer, "", 7, {0, 0}, 5);
    failed |= w.endBlock(layer);
    failed |= DXFFILE_WriteLine(c, kDxfSlot, "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n");
    TextRecord t;
    t.layer = layer;
    t.height = 2.5;
    t.widthFactor = 0.75;
    t.style = "standard";
    t.text = "Moteur M1";
    for (int i = 0; i < kEntityCount && !failed; ++i) {
        double x = entityX(i), y = entityY(i);
        switch (i % 6) {
        case 0: failed |= w.line(layer, 1 + i % 7, {x, y}, {x + 60, y + 30}); break;
        case 1: failed |= w.circle(layer, "CACHE", 5, {x, y}, 25); break;
        case 2:
            failed |= w.polyline(layer, "", 3, 1, 0.6);
            failed |= w.vertex(layer, {x, y}, 0);
            failed |= w.vertex(layer, {x + 30, y}, 0.414214);
            failed |= w.vertex(layer, {x + 30, y + 30}, 0);
            failed |= w.vertex(layer, {x, y + 30}, 0);
            failed |= w.seqEnd(layer);
            break;
        case 3: {
            const Point2 corners[4] = {{x, y}, {x + 40, y}, {x, y + 40}, {x + 40, y + 40}};
            failed |= w.solid(layer, 2, corners);
            break;
        }
        case 4:
            t.at = {x, y};
            failed |= w.text(TextKind::Text, t);
            break;
        case 5: failed |= w.insert(layer, "MOTEUR_G", {x, y}, 1.5, 1.5, 90, false); break;
        }
    }
    failed |= DXFFILE_WriteLine(c, kDxfSlot, "0\nENDSEC\n0\nEOF\n");
    return failed;
}

void BM_WriteTenThousandMixedEntities(benchmark::State& state) {
    char folder[] = "/tmp/cadxchg-bench-XXXXXX";
    mkdtemp(folder);
    ExportContext c;
    std::memset(&c, 0, sizeof c);
    c.resolution = 0.01;
    c.decimals = 2;
    std::strcpy(c.files[kDxfSlot].path, (std::string(folder) + "/bench.dxf").c_str());
    std::strcpy(c.files[kHeaderTemplateSlot].path, CADXCHG_TEMPLATE_DIR "/sketchx.dhd");
    std::strcpy(c.files[kTablesTemplateSlot].path, CADXCHG_TEMPLATE_DIR "/sketchx.dtb");
    for (auto _ : state) {
        if (DXFFILE_OpOne(c, kDxfSlot, kCreate) != 0 || DXFFILE_OpOne(c, kDxfSlot, kReadAppend) != 0 ||
            writeMixedEntities(c) != 0) {
            state.SkipWithError("the file could not be written");
            break;
        }
        closeWorkFile(c, kDxfSlot);
    }
    state.SetItemsProcessed(state.iterations() * kEntityCount);
    DXFFILE_OpOne(c, kDxfSlot, kDelete);
    rmdir(folder);
}
BENCHMARK(BM_WriteTenThousandMixedEntities)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
