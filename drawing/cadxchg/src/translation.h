// Translation of the drawing of an export into DXF blocks (written to the DXF file, whose
// BLOCKS section is open) and entities (written to the entities work file).
#pragma once

#include <vector>

#include "cadxchg_internal.h"

namespace cadxchg {

// A copy of the export's drawing to translate (0 when there is none), its generic symbols
// whose name holds "*" renamed, and its symbols found on the way; 0, or the error that
// fails the section. The caller frees the copy.
int prepareDrawing(ExportContext& c, WORD& copy, std::vector<DWORD>& symbols);
// Writes every object of the drawing, whose symbols are `symbols`; 0, or the error that
// fails the section.
int translateDrawing(ExportContext& c, WORD drawing, const std::vector<DWORD>& symbols);

} // namespace cadxchg
