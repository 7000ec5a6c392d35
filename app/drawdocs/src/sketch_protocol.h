// The protocol every modifying operation of the drawing-engine document follows.
#pragma once

#include "drawdocs/doc_sketch.h"

template <typename Change>
void CDocSketch::RunProtocol(UINT stringId, CPointArray* area, BOOL markModified, Change change) {
    GetSelectionArea(area);
    BeginUndo(stringId);
    change();
    GetSelectionArea(area);
    EndUndo(TRUE, area);
    if (markModified)
        SetModified(TRUE);
}
