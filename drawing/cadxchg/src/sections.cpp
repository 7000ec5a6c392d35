// The section exports of the DXF file: HEADER and TABLES from their templates, then BLOCKS
// and ENTITIES from the drawing, and the warnings of the export.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "geometry.h"
#include "parameters.h"
#include "recsto/recsto.h"
#include "settingsdb/settingsdb.h"
#include "sketch/sketch.h"
#include "templates.h"
#include "translation.h"
#include "translation_rules.h"
#include "work_files.h"

namespace cadxchg {
namespace {

// Less free space than this on the destination's file system refuses the export.
constexpr uint64_t kMinimumFreeBytes = 2048000;

// Steps 6 and 7 of the header: the context's settings, the free-space test, the DXF file.
int startExport(ExportContext& c, const Document& d, const RECT& limits, double medium, double thick) {
    std::memset(&c, 0, sizeof c);
    if (int error = prepareWorkFiles(c, d.text(hdr::kDxfPath, hdr::kDxfPathRoom))) return error;
    std::string folder = c.files[kDxfSlot].path;
    folder = folder.substr(0, folder.find_last_of('/'));
    uint64_t available = 0;
    if (!freeBytes(folder, available)) return 121;
    if (available < kMinimumFreeBytes) {
        count(c, kDiskFull);
        return 120;
    }
    DWORD mode = d.mode();
    c.drawing = d.word(hdr::kDrawing);
    c.flags = WORD((mode & 0xC ? kAttdefBlocks : 0) | (mode & DXF_MODE_NO_SOLID ? kNoSolid : 0) |
                   (mode & DXF_MODE_NO_HATCH ? kNoHatch : 0));
    c.unitFactor = 0.1;
    c.thinWidth = 0.0;
    c.mediumWidth = medium;
    c.thickWidth = thick;
    c.hatchSpacing = (double(limits.right) - limits.left + double(limits.top) - limits.bottom) * 0.0005;
    int decimals = 0;
    for (double f = std::fabs(c.unitFactor); f > 0 && f < 1; f *= 10) ++decimals;
    c.decimals = decimals + 1;
    c.resolution = std::pow(10.0, -c.decimals);
    for (int layer = 0; layer < 8; ++layer) wsprintf(c.layerNames[layer], "%d", layer + 1);
    if (DXFFILE_OpOne(c, kDxfSlot, kCreate) != 0 || DXFFILE_OpOne(c, kDxfSlot, kReadAppend) != 0) return 1;
    return copyTemplate(c, kHeaderTemplateSlot,
                        [&](const std::string& name, const std::string&) { return headerValue(name, limits); });
}

// The layer names of the tables template: LAYERn takes the export parameter CALQUEn when
// there is one, and names drawing layer n.
std::optional<std::string> tablesValue(ExportContext& c, WORD store, const std::string& name,
                                       const std::string& fallback) {
    std::optional<std::string> value;
    if (name.compare(0, 5, "LAYER") == 0) {
        char parameter[32];
        long number = std::strtol(name.c_str() + 5, nullptr, 10);  // no digits give 0
        number = std::clamp(number, long(INT32_MIN), long(INT32_MAX));
        wsprintf(parameter, "CALQUE%d", int(number));
        char text[SDB_TEXT_MAX] = "";
        if (storeValue(store, "H_CALQUEXP", parameter, text)) {
            // A layer name is one line of the file: it ends at a line break, and no other
            // control character is kept.
            std::string layer = text;
            bool cleaned = layer.find_first_of("\r\n") != std::string::npos;
            layer = layer.substr(0, layer.find_first_of("\r\n"));
            if (dropControlCharacters(layer) || cleaned) count(c, kControlCharacters);
            value = layer + "\n";
        }
    }
    char last = name.empty() ? 0 : name.back();
    if (last >= '1' && last <= '8') {
        std::string layer = value ? *value : fallback;
        layer = layer.substr(0, layer.find('\n'));
        layer = layer.substr(0, layer.find('\r'));
        std::strncpy(c.layerNames[last - '1'], layer.c_str(), sizeof c.layerNames[0] - 1);
    }
    return value;
}

// Work files and node pool go at the end of the sections, whatever happened.
void endBlocks(ExportContext& c) {
    closeWorkFile(c, kEntitiesSlot);
    DXFFILE_OpOne(c, kEntitiesSlot, kDelete);
    freeNodePool(c);
}

int writeBlocksAndEntities(ExportContext& c, WORD& copy) {
    std::vector<DWORD> symbols;
    if (int error = prepareDrawing(c, copy, symbols)) return error;
    initNodePool(c);  // a failure is counted; objects that need nodes then lose their fill
    if (DXFFILE_OpOne(c, kEntitiesSlot, kCreate) != 0 || DXFFILE_OpOne(c, kEntitiesSlot, kReadAppend) != 0) return 1;
    if (DXFFILE_WriteLine(c, kDxfSlot, "0\nSECTION\n2\nBLOCKS\n") != 0) return 1;
    if (int error = translateDrawing(c, copy, symbols)) return error;
    if (DXFFILE_WriteLine(c, kDxfSlot, "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n") != 0) return 1;
    if (DXFFILE_Append(c, kEntitiesSlot, kDxfSlot) != 0) return 1;
    if (DXFFILE_WriteLine(c, kDxfSlot, "0\nENDSEC\n0\nEOF\n") != 0) return 1;
    return 0;
}

} // namespace
} // namespace cadxchg

using namespace cadxchg;

extern "C" {

int DXWM_SecHeader(WORD document, const RECT* limits) {
    Document d(document);
    if (!d.valid() || d.word(hdr::kContext)) return report(2550, 1);
    WORD store = d.word(hdr::kExportStore);
    double medium = 0, thick = 0;
    if (!storeValue(store, "H_EPTRAIT", "moyen", &medium) || !storeValue(store, "H_EPTRAIT", "\xE9pais", &thick))
        return report(2550, 1);
    RECT box{};
    if (limits) box = *limits;
    else if (!EG_RetrieveRectEncombre(d.word(hdr::kDrawing), &box)) return report(2550, 1);
    WORD segment = createContextSegment();
    if (!segment) return report(2550, 1);
    d.setWord(hdr::kContext, segment);
    int error;
    {
        ContextAccess c(segment);
        error = c.valid() ? startExport(*c, d, box, medium, thick) : 1;
    }
    if (error) {
        d.setWord(hdr::kDrawing, 0);
        return report(2550, error);
    }
    return 0;
}

int DXWM_SecTables(WORD document) {
    Document d(document);
    if (!d.valid()) return report(2560, 1);
    ContextAccess c(d.word(hdr::kContext));
    if (!c.valid() || !c->files[kDxfSlot].stream) return report(2560, 1);
    WORD store = d.word(hdr::kExportStore);
    int error = copyTemplate(*c, kTablesTemplateSlot, [&](const std::string& name, const std::string& fallback) {
        return tablesValue(*c, store, name, fallback);
    });
    return error ? report(2560, error) : 0;
}

int DXWM_SecBlkEnt(WORD document) {
    Document d(document);
    if (!d.valid()) return report(2570, 1);
    ContextAccess c(d.word(hdr::kContext));
    if (!c.valid() || !c->files[kDxfSlot].stream) return report(2570, 1);
    WORD copy = 0;
    int error = writeBlocksAndEntities(*c, copy);
    endBlocks(*c);
    if (copy) EG_FreeSketch(copy);
    if (!error) error = putInPlace(*c);
    return error ? report(2570, error) : 0;
}

int DXWM_GetErrMsg(WORD document, int rank, int size, char* text, int* index) {
    Document d(document);
    if (!d.valid()) return report(2575, 1);
    if (rank < 1 || rank > kCounterCount) return -1;
    ContextAccess c(d.word(hdr::kContext));
    if (!c.valid()) return -1;
    int found = -1;
    for (int i = 0, seen = 0; i < kCounterCount && found < 0; ++i)
        if (c->counters[i] && ++seen == rank) found = i;
    if (found < 0) return -1;
    if (index) *index = found;
    if (!text) return 0;
    char format[256] = "";
    if (LoadString(instance, 300 + found, format, sizeof format) <= 0) return report(2575, 1);
    char message[256];
    wsprintf(message, format, int(c->counters[found]));
    if (size <= 0) return 0;
    lstrcpyn(text, message, size);
    return 0;
}

} // extern "C"
