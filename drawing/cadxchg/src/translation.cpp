// Translation of the drawing into DXF blocks and entities.
#include "translation.h"

namespace cadxchg {

int translateDrawing(ExportContext& c) {
    // The object walk needs Sketch's object query exports, which this build does not have:
    // an export of a drawing fails rather than writing an empty file.
    return c.drawing ? 142 : 0;
}

} // namespace cadxchg
