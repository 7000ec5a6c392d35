// What the files of Cadxchg share: the instance, the document's header record, the export
// context and the failure report.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "cadxchg/cadxchg.h"
#include "foundation/byte_io.h"
#include "tracer/tracer.h"

namespace cadxchg {

extern HINSTANCE instance;
extern bool oemTexts;  // [DXF_FILES] CHAR_SET=OEM

// Reports a failure with this library's texts; always 1, so `return report(...)` fails.
template <class... Args> int report(UINT title, UINT message, Args... args) {
    return MSG_Err_FRS(instance, title, message, args...);
}

// ---- Header record of a document ----------------------------------------------------------
constexpr DWORD kHeaderId = 0x00010002;
namespace hdr {
constexpr int kOwnedDrawing = 0, kReserved = 2, kStringTable = 8, kContext = 192, kDrawing = 194, kMode = 196,
              kExportStore = 200, kImportStore = 202, kParamDir = 204, kDxfPath = 284;
constexpr int kParamDirRoom = 80, kDxfPathRoom = 184, kSize = 468;
} // namespace hdr

// Longest paths kept: a DXF path and a work file, and the parameter directory.
constexpr size_t kMaxPath = 141;
constexpr size_t kMaxParamDir = 79;

// The header of a document held for one export call; unlocks the zone when it goes.
class Document {
public:
    explicit Document(WORD zone);
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    bool valid() const { return header_ != nullptr; }
    WORD zone() const { return zone_; }
    BYTE* header() const { return header_; }
    WORD word(int offset) const { return foundation::loadU16(header_ + offset); }
    void setWord(int offset, WORD v) { foundation::storeU16(header_ + offset, v); }
    DWORD mode() const { return foundation::loadU32(header_ + hdr::kMode); }
    std::string text(int offset, int room) const;
    // Refuses (false) a text that does not fit its room with its NUL.
    bool setText(int offset, int room, const char* text);

private:
    WORD zone_;
    BYTE* header_;
};

// ---- Export context ---------------------------------------------------------------------
enum Slot { kDxfSlot = 0, kSymbolSlot = 1, kEntitiesSlot = 2, kHeaderTemplateSlot = 3, kTablesTemplateSlot = 4 };
constexpr int kSlotCount = 5;

// Room of a work file's path: the DXF is written beside its destination under a longer
// name, then renamed.
constexpr size_t kMaxWorkPath = 255;

struct WorkFile {
    char path[kMaxWorkPath + 1];
    FILE* stream;
};

enum ContextFlag : WORD { kAttdefBlocks = 1, kNoSolid = 2, kNoHatch = 4 };

// Warning counters, index = message id - 300.
enum Counter {
    kDiskFull = 0, kHatchAbandoned, kComplexFill, kArcs, kAttributes, kCircles, kEllipses, kPolygons,
    kAllocation, kRelease, kPolylines, kRectangles, kTexts, kSegments, kEllipseHatch, kPolygonHatch,
    kControlCharacters, kCounterCount
};

struct NodePoolState {
    HGLOBAL block;
    int firstFree;  // node index + 1, 0 = none
    bool locked;
};

// The state of one export, kept in a Recsto segment between the section calls.
struct ExportContext {
    WORD flags;
    char layerNames[8][91];
    double unitFactor, resolution, hatchSpacing, thinWidth, mediumWidth, thickWidth;
    WORD drawing;
    int32_t decimals;
    WorkFile files[kSlotCount];
    // Raised for each generated block name; wide enough that no name comes round again.
    DWORD nameCounter;
    WORD counters[kCounterCount];
    NodePoolState pool;
    // The private folder of the work files, removed with them.
    char workFolder[kMaxWorkPath + 1];
    // The destination of the DXF file written in slot 0 beside it; renamed when complete.
    char destination[kMaxPath + 1];
};

void count(ExportContext& c, Counter counter);

// The context of a document, copied out of its segment and written back when released.
class ContextAccess {
public:
    ContextAccess(WORD segment);
    ~ContextAccess();
    bool valid() const { return ok_; }
    ExportContext& operator*() { return context_; }
    ExportContext* operator->() { return &context_; }

private:
    WORD segment_;
    bool ok_;
    ExportContext context_;
};

// Creates the context segment; 0 on failure.
WORD createContextSegment();
// Closes the work files, frees the node pool, removes the work folder, deletes the segment.
void dropContext(WORD segment);

} // namespace cadxchg
