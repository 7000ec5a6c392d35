// Writing a DXF file of 10,000 mixed entities: header and tables from the templates, a
// block of two entities, then lines, circles, four-vertex polylines with widths and bulges,
// solids, texts and inserts of the block. bench/ezdxf_same_entities.py writes the same
// entities with ezdxf for comparison (drawing/cadxchg/README.md, "Speed"). Then the same spread of drawing
// objects through the translation rules alone, and as a Sketch drawing through the whole
// export (the walk of its objects, their queries, the sections).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include <cstring>
#include <string>

#include "dxf_records.h"
#include "entities.h"
#include "geometry.h"
#include "mixed_entities.h"
#include "sketch/sketch.h"
#include "templates.h"
#include "work_files.h"
#include "busplan/scratch_folder.h"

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
    const busplan::ScratchFolder scratch("cadxchg_bench_");
    const std::string folder = scratch.path().string();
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
}
BENCHMARK(BM_WriteTenThousandMixedEntities)->Unit(benchmark::kMillisecond);

// The same spread of objects as drawing objects through the translation rules: segments,
// polylines, solid-filled polygons (triangulated), hatched rectangles, filled circles and
// texts, into the entities file, fill blocks into the DXF file.
void BM_TranslateTenThousandMixedObjects(benchmark::State& state) {
    const busplan::ScratchFolder scratch("cadxchg_bench_");
    const std::string folder = scratch.path().string();
    ExportContext c;
    std::memset(&c, 0, sizeof c);
    c.resolution = 0.01;
    c.decimals = 2;
    c.unitFactor = 0.1;
    c.mediumWidth = 0.6;
    c.thickWidth = 1.0;
    c.hatchSpacing = 31;  // (31000 + 31000) x 0.0005
    std::strcpy(c.files[kDxfSlot].path, (std::string(folder) + "/bench.dxf").c_str());
    std::strcpy(c.files[kEntitiesSlot].path, (std::string(folder) + "/bench.den").c_str());
    for (int n = 0; n < 8; ++n) std::snprintf(c.layerNames[n], sizeof c.layerNames[n], "CALQUE%d", n + 1);
    initNodePool(c);
    for (auto _ : state) {
        int failed = DXFFILE_OpOne(c, kDxfSlot, kCreate) | DXFFILE_OpOne(c, kDxfSlot, kReadAppend) |
                     DXFFILE_OpOne(c, kEntitiesSlot, kCreate) | DXFFILE_OpOne(c, kEntitiesSlot, kReadAppend);
        EntityWriter w(c, kEntitiesSlot);
        ObjectLook look;
        TextObject t;
        t.height = 25;
        t.style = 0x1000;
        t.text = "Moteur M1";
        for (int i = 0; i < kEntityCount && !failed; ++i) {
            LONG x = LONG(entityX(i) * 10), y = LONG(entityY(i) * 10);
            look.lineType = 1 + i % 8 == 5 ? 6 : 1 + i % 8;
            look.fillType = i % 6 == 3 ? 3 : 1;
            switch (i % 6) {
            case 0: failed |= w.segment(look, {x, y}, {x + 600, y + 300}); break;
            case 1: failed |= w.polyline(look, {{x, y}, {x + 300, y}, {x + 300, y + 300}, {x + 600, y + 100}}, false); break;
            case 2: failed |= w.polygon(look, {{x, y}, {x + 400, y}, {x + 500, y + 300}, {x + 200, y + 500}, {x - 100, y + 300}}); break;
            case 3: failed |= w.rectangle(look, {x, y + 300, x + 400, y}); break;
            case 4: failed |= w.ellipse(look, {x, y + 250, x + 250, y}); break;
            case 5:
                t.at = {x, y};
                failed |= w.text(look, t);
                break;
            }
        }
        if (failed) {
            state.SkipWithError("the objects could not be written");
            break;
        }
        closeWorkFile(c, kDxfSlot);
        closeWorkFile(c, kEntitiesSlot);
    }
    state.SetItemsProcessed(state.iterations() * kEntityCount);
    freeNodePool(c);
    DXFFILE_OpOne(c, kDxfSlot, kDelete);
    DXFFILE_OpOne(c, kEntitiesSlot, kDelete);
}
BENCHMARK(BM_TranslateTenThousandMixedObjects)->Unit(benchmark::kMillisecond);

// The objects of BM_TranslateTenThousandMixedObjects, the first `count` of them, as a
// Sketch drawing: line types 1 to 8 (5 as 6), hatched rectangles, everything else filled.
WORD mixedDrawing(int count) {
    WORD d = EG_InitSketch();
    EG_ChangeStyleText(d, 0x1000);
    for (int i = 0; i < count && d; ++i) {
        LONG x = LONG(entityX(i) * 10), y = LONG(entityY(i) * 10);
        EG_ChangeTypeTrait(d, BYTE(1 + i % 8 == 5 ? 6 : 1 + i % 8));
        EG_ChangeTypeBrush(d, BYTE(i % 6 == 3 ? 3 : 1));
        DWORD made = 0;
        switch (i % 6) {
        case 0: {
            POINT p[2] = {{x, y}, {x + 600, y + 300}};
            made = EG_CreateSegment(d, nullptr, p, FALSE);
            break;
        }
        case 1: {
            POINT p[4] = {{x, y}, {x + 300, y}, {x + 300, y + 300}, {x + 600, y + 100}};
            made = EG_CreatePolyline(d, nullptr, p, 4, FALSE);
            break;
        }
        case 2: {
            POINT p[5] = {{x, y}, {x + 400, y}, {x + 500, y + 300}, {x + 200, y + 500}, {x - 100, y + 300}};
            made = EG_CreatePolygon(d, nullptr, p, 5, FALSE);
            break;
        }
        case 3: {
            RECT r{x, y + 300, x + 400, y};
            made = EG_CreateRectangle(d, nullptr, &r, FALSE);
            break;
        }
        case 4: {
            RECT r{x, y + 250, x + 250, y};
            made = EG_CreateEllipse(d, nullptr, &r, FALSE);
            break;
        }
        case 5: {
            POINT at{x, y};
            made = EG_CreateRealText(d, "Moteur M1", &at, 0, 25, 1.0f, FALSE, nullptr);
            break;
        }
        }
        if (!made) {
            EG_FreeSketch(d);
            return 0;
        }
    }
    return d;
}

// A whole export of a drawing of N such objects, through the four section calls.
void BM_ExportWholeDrawing(benchmark::State& state) {
    int count = int(state.range(0));
    WORD drawing = mixedDrawing(count);
    const busplan::ScratchFolder scratch("cadxchg_bench_");
    const std::string folder = scratch.path().string();
    std::string path = std::string(folder) + "/drawing.dxf";
    WORD document = DXM_IniDxfMem(nullptr, nullptr);
    const RECT limits = {0, 31000, 31000, 0};
    if (!drawing || !document) state.SkipWithError("no drawing or no document");
    for (auto _ : state) {
        if (DXWM_IniSketchDxf(document, drawing, path.c_str(), 0) != 0 || DXWM_SecHeader(document, &limits) != 0 ||
            DXWM_SecTables(document) != 0 || DXWM_SecBlkEnt(document) != 0) {
            state.SkipWithError("the drawing could not be exported");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetComplexityN(count);
    if (document) DXM_EndDxfMem(&document);
    if (drawing) EG_FreeSketch(drawing);
}
BENCHMARK(BM_ExportWholeDrawing)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace
