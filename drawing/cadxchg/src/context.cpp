// The export context: one Recsto segment per export, typed "Contexte export", holding the
// work files, the layer names, the widths and the warning counters between the section
// calls. Each section copies it out and writes it back, so no field is ever read at an
// address the segment's layout did not align for it.
#include <cstring>
#include <filesystem>

#include "cadxchg_internal.h"
#include "geometry.h"
#include "recsto/recsto.h"
#include "work_files.h"

namespace cadxchg {

void count(ExportContext& c, Counter counter) {
    if (c.counters[counter] < 0xFFFF) ++c.counters[counter];
}

WORD createContextSegment() {
    WORD segment = SG_CreateSeg(FALSE, 1, int(sizeof(ExportContext)));
    if (!segment) return 0;
    SG_SetType(segment, "Contexte export");
    void* bytes = SG_GetBlkAdr(segment, 1);
    if (!bytes) {
        SG_DeleteSeg(segment);
        return 0;
    }
    std::memset(bytes, 0, sizeof(ExportContext));
    SG_UnlockSeg(segment);
    return segment;
}

ContextAccess::ContextAccess(WORD segment) : segment_(segment), ok_(false) {
    std::memset(&context_, 0, sizeof context_);
    if (!segment_) return;
    if (const void* bytes = SG_GetBlkAdr(segment_, 1)) {
        std::memcpy(&context_, bytes, sizeof context_);
        ok_ = true;
    }
}

ContextAccess::~ContextAccess() {
    if (!ok_) return;
    if (void* bytes = SG_GetBlkAdr(segment_, 1)) std::memcpy(bytes, &context_, sizeof context_);
    SG_UnlockSeg(segment_);
}

void dropContext(WORD segment) {
    {
        ContextAccess c(segment);
        if (c.valid()) {
            for (int slot = 0; slot < kSlotCount; ++slot) closeWorkFile(*c, slot);
            freeNodePool(*c);
            removeWorkFolder(*c);
        }
    }
    SG_DeleteSeg(segment);
}

} // namespace cadxchg
