// Generic object operations: what all graphic objects share (their record, their layer,
// the extents, the work area, the selection), reaching the type's own routines through
// the operation tables; the vertex lists of polylines and polygons; picking by point.
#pragma once

#include <vector>

#include "sketch_internal.h"

namespace sketch {

int IG_DataObjCreate(WORD zone, BYTE* header, int type, const RECT* rect, DWORD* id);
int IG_DataObjDelete(WORD zone, BYTE* header, DWORD id, BOOL rebuild, RECT* repaint);
int IG_DataObjDuplic(WORD sourceZone, BYTE* sourceHeader, DWORD id, const EgTransform* transform, WORD targetZone,
                     BYTE* targetHeader, BOOL select, BOOL explode, DWORD* newId);
int IG_DataAppend(WORD sourceZone, BYTE* sourceHeader, DWORD layerMask, BOOL selectedOnly, BOOL attributesAlone,
                  const EgTransform* transform, WORD targetZone, BYTE* targetHeader, BOOL select, BOOL explode);
int IG_DataTransform(WORD zone, BYTE* header, DWORD layerMask, BOOL selectedOnly, const EgTransform* transform,
                     RECT* repaint);
// The transformation of IG_DataTransform, keeping each object in `undo` before it changes;
// on failure (1) the caller restores `undo`.
class TransformUndo;
int transformObjects(WORD zone, BYTE* header, DWORD layerMask, BOOL selectedOnly, const EgTransform* transform,
                     RECT* repaint, TransformUndo& undo);
int IG_DataObjTransf(WORD zone, BYTE* header, DWORD id, const EgTransform* transform, BOOL rebuild, RECT* repaint);
DWORD IG_DataObjLocate(WORD zone, BYTE* header, DWORD layerMask, const POINT* point, DWORD previous);
int IG_DataIsPtInObj(WORD zone, BYTE* header, DWORD id, const POINT* point);
int IG_DataGraphRect(WORD zone, BYTE* header, DWORD id, const BYTE* record, BYTE* lineType, RECT* out);
// Grows `repaint` (when given) by the graphic rectangle of an object.
inline void addGraphicRect(WORD zone, BYTE* header, DWORD id, const BYTE* record, RECT* repaint) {
    if (!repaint) return;
    RECT graphic{};
    IG_DataGraphRect(zone, header, id, record, nullptr, &graphic);
    unite(*repaint, graphic);
}
int IG_DataValidWork(WORD zone, BYTE* header, const EgTransform* transform, const RECT* rect, WORD sourceZone,
                     BYTE* sourceHeader, DWORD objectId, DWORD layerMask, BOOL selectedOnly);

// Vertices.
int IG_VrtxGetRel(int type);
int IG_VrtxCreateAdd(WORD zone, BYTE* header, DWORD objectId, const POINT* point);
int IG_VrtxDeleteAll(WORD zone, DWORD objectId);
int IG_VrtxDuplicate(WORD sourceZone, DWORD sourceId, WORD targetZone, DWORD targetId);
int IG_VrtxTransform(WORD zone, DWORD objectId, const EgTransform* transform);
int IG_VrtxGetAllPnt(WORD zone, DWORD objectId, WORD* count, WORD* pointSegment);
// The vertices in relation order, without the closing point; false after a trace.
bool readVertices(WORD zone, DWORD objectId, std::vector<POINT>& points);

// Record access of one object into a private image; false after Recsto traced.
bool readRecord(WORD zone, DWORD id, BYTE* image);
bool writeRecord(WORD zone, DWORD id, const BYTE* image);

// Walks every object of the layers of `mask`, in display order; `visit` returns false to
// stop (the walk then answers false too, as it does when a chain cannot be read).
template <class Visit> bool forEachObject(WORD zone, DWORD mask, Visit visit);

// The layers of `mask` in display order.
bool layersOfMask(WORD zone, DWORD mask, std::vector<DWORD>& layers);
// The objects of one layer in chain order.
bool objectsOfLayer(WORD zone, DWORD layer, std::vector<DWORD>& objects);

template <class Visit> bool forEachObject(WORD zone, DWORD mask, Visit visit) {
    std::vector<DWORD> layers, objects;
    if (!layersOfMask(zone, mask, layers)) return false;
    for (DWORD layer : layers) {
        if (!objectsOfLayer(zone, layer, objects)) return false;
        for (DWORD id : objects)
            if (!visit(layer, id)) return false;
    }
    return true;
}

} // namespace sketch
