// Exports that transform one object or the selection: by a transformation record given as
// its fields, by a quarter turn about a centre, or by a uniform scale about a fixed point.
#include <vector>

#include "export_support.h"
#include "geometry.h"
#include "objects.h"
#include "paint.h"
#include "selection.h"
#include "sketch/sketch.h"
#include "toolbelt/geometry.h"
#include "transform_undo.h"

using namespace sketch;

namespace {

// Applies `change` to the selection about `pivot`: moved to the origin, changed there and
// moved back. The work area is checked once for the whole move.
int changeSelectionAbout(WORD h, HWND window, POINT pivot, EgTransform change, bool graphicArea, const char* name) {
    DrawingAccess d(h);
    if (!d) return exportFailed(name);
    BYTE* header = d.header();
    EgTransform toOrigin;
    toOrigin.dx = -pivot.x, toOrigin.dy = -pivot.y;
    change.dx = pivot.x, change.dy = pivot.y;
    int areaField = graphicArea ? hdr::kGraphSelectRect : hdr::kSelectRect;
    RECT before = getRect(header + areaField);
    if (header[hdr::kWorkConstraint]) {
        RECT moved = getRect(header + hdr::kSelectRect);
        if (!transformRect(&toOrigin, moved) || !transformRect(&change, moved)) return exportFailed(name);
        if (IG_DataValidWork(h, header, nullptr, &moved, 0, nullptr, 0, 0, FALSE) != 0) return exportFailed(name);
    }
    BYTE constraint = header[hdr::kWorkConstraint];
    header[hdr::kWorkConstraint] = 0;
    // Both steps or neither: a failure of the second puts back what the first moved.
    TransformUndo undo(h, header);
    int failed = 0;
    if (toOrigin.dx || toOrigin.dy) failed = transformObjects(h, header, 0xFFFFFFFF, TRUE, &toOrigin, nullptr, undo);
    if (!failed) failed = transformObjects(h, header, 0xFFFFFFFF, TRUE, &change, nullptr, undo);
    if (failed) undo.restore(header);
    header[hdr::kWorkConstraint] = constraint;
    if (failed) return exportFailed(name);
    setModified(header);
    if (window) {
        unite(before, getRect(header + areaField));
        IG_PaintInvalRect(h, header, window, &before);
    }
    return 1;
}

} // namespace

extern "C" {

DWORD EG_TransformObject(WORD h, HWND window, DWORD id, double xScale, double yScale, short angle, LONG dx, LONG dy,
                         BOOL copy) {
    DrawingAccess d(h);
    if (!d || !isLiveObject(h, id)) return exportFailed("EG_TransformObject");
    BYTE* header = d.header();
    EgTransform t{xScale, yScale, angle, dx, dy};
    RECT area{};
    DWORD result = id;
    if (copy) {
        if (IG_DataObjDuplic(h, header, id, &t, h, header, FALSE, FALSE, &result) != 0 || !result)
            return exportFailed("EG_TransformObject");
        RECT graphic{};
        IG_DataGraphRect(h, header, id, nullptr, nullptr, &graphic);
        unite(area, graphic);
        IG_DataGraphRect(h, header, result, nullptr, nullptr, &graphic);
        unite(area, graphic);
    } else {
        TransformUndo undo(h, header);
        if (!undo.keep(id, &t) || IG_DataObjTransf(h, header, id, &t, TRUE, &area) != 0) {
            undo.restore(header);
            return exportFailed("EG_TransformObject");
        }
    }
    setModified(header);
    if (window) IG_PaintInvalRect(h, header, window, &area);
    return result;
}

int EG_TransformSelectObject(WORD h, HWND window, double xScale, double yScale, short angle, LONG dx, LONG dy,
                             WORD mode) {
    if (mode > 2) {
        MSG_Debug("Mauvais mode\n");
        return exportFailed("EG_TransformSelectObject");
    }
    DrawingAccess d(h);
    if (!d) return exportFailed("EG_TransformSelectObject");
    BYTE* header = d.header();
    EgTransform t{xScale, yScale, angle, dx, dy};
    RECT area{};
    int failed = 0;
    if (mode == 0) {
        failed = IG_DataTransform(h, header, 0xFFFFFFFF, TRUE, &t, &area);
    } else {
        area = getRect(header + hdr::kSelectRect);
        RECT moved = area;
        if (transformRect(&t, moved)) unite(area, moved);
        failed = IG_DataAppend(h, header, 0xFFFFFFFF, TRUE, FALSE, &t, h, header, mode == 2, FALSE);
    }
    if (failed) return exportFailed("EG_TransformSelectObject");
    setModified(header);
    if (window) IG_PaintInvalRect(h, header, window, &area);
    return 1;
}

int EG_Rotate90SelectObject(WORD h, HWND window, POINT* centre) {
    POINT pivot{0, 0};
    if (centre) {
        pivot = *centre;
    } else {
        // A single selected text turns about its anchor point.
        DrawingAccess d(h);
        if (!d) return exportFailed("EG_Rotate90SelectObject");
        std::vector<DWORD> ids;
        BYTE image[kObjectBufferSize];
        if (selectedObjects(h, ids) && ids.size() == 1 && idType(ids[0]) == kTxt && readRecord(h, ids[0], image))
            pivot = getPoint(image + kTxtPoint);
    }
    EgTransform turn;
    turn.angle = 900;
    return changeSelectionAbout(h, window, pivot, turn, true, "EG_Rotate90SelectObject");
}

int EG_ResizeSelectObject(WORD h, HWND window, POINT* fixedPoint, double factor) {
    EgTransform scale;
    scale.xScale = scale.yScale = factor;
    return changeSelectionAbout(h, window, fixedPoint ? *fixedPoint : POINT{0, 0}, scale, false,
                                "EG_ResizeSelectObject");
}

} // extern "C"
