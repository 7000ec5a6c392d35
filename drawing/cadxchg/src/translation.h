// Translation of the drawing of an export into DXF blocks (written to the DXF file, whose
// BLOCKS section is open) and entities (written to the entities work file).
#pragma once

#include "cadxchg_internal.h"

namespace cadxchg {

// 0, or the error that fails the section.
int translateDrawing(ExportContext& c);

} // namespace cadxchg
