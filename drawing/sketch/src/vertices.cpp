// The vertex lists of polylines and polygons: EGVTX records in the order of their
// object's relation (EG_PLL_VTX or EG_PGN_VTX).
#include <vector>

#include "geometry.h"
#include "objects.h"
#include "toolbelt/geometry.h"

namespace sketch {

int IG_VrtxGetRel(int type) {
    if (type == kPll) return kRelPllVtx;
    if (type == kPgn) return kRelPgnVtx;
    report(3800, 1726);
    return 0;
}

bool readVertices(WORD zone, DWORD objectId, std::vector<POINT>& points) {
    points.clear();
    int relation = IG_VrtxGetRel(idType(objectId));
    if (!relation) return false;
    DWORD id = 0;
    if (DM_RELDir(zone, objectId, WORD(relation), &id) != 0) return false;
    // Bounded by the vertices there are: a list that loops is a damaged drawing.
    for (int left = DM_RECNbr(zone, kVtx); id; --left) {
        if (left < 0) return false;
        const BYTE* vertex = static_cast<const BYTE*>(DM_RECAdr(zone, id));
        if (!vertex) return false;
        points.push_back(getPoint(vertex));
        if (DM_RELNxt(zone, WORD(relation), id, &id) != 0) return false;
    }
    return true;
}

int IG_VrtxCreateAdd(WORD zone, BYTE* header, DWORD objectId, const POINT* point) {
    int relation = IG_VrtxGetRel(idType(objectId));
    if (!relation) return report(3805, 1);
    DWORD vertex = 0;
    if (DM_RECCre(zone, kVtx, &vertex) != 0) return report(3805, 1);
    BYTE image[kVertexSize];
    putPoint(image, *point);
    if (!writeRecord(zone, vertex, image) || DM_RELAdd(zone, WORD(relation), objectId, vertex) != 0) {
        DM_RECDel(zone, vertex, TRUE);
        return report(3805, 1);
    }
    BYTE* object = static_cast<BYTE*>(DM_RECAdr(zone, objectId));
    if (!object) return report(3805, 1);
    RECT rect = getRect(object + kHeadRect);
    QO_RcMaximPnt(1, point, &rect);
    putRect(object + kHeadRect, rect);
    if (header) {
        RECT extent = getRect(header + hdr::kExtent);
        QO_RcMaximPnt(1, point, &extent);
        putRect(header + hdr::kExtent, extent);
        if (isSelected(object)) {
            RECT selection = getRect(header + hdr::kSelectRect);
            QO_RcMaximPnt(1, point, &selection);
            putRect(header + hdr::kSelectRect, selection);
        }
    }
    return 0;
}

int IG_VrtxDeleteAll(WORD zone, DWORD objectId) {
    int relation = IG_VrtxGetRel(idType(objectId));
    if (!relation) return report(3810, 1);
    int count = 0;
    if (DM_RELAll(zone, objectId, WORD(relation), 0, &count, nullptr) != 0) return report(3810, 1);
    std::vector<DWORD> ids(size_t(count) + 1);
    if (DM_RELAll(zone, objectId, WORD(relation), count, &count, ids.data()) != 0) return report(3810, 1);
    for (int i = 0; i < count; ++i)
        if (DM_RECDel(zone, ids[size_t(i)], TRUE) != 0) return report(3810, 1);
    return 0;
}

int IG_VrtxDuplicate(WORD sourceZone, DWORD sourceId, WORD targetZone, DWORD targetId) {
    if (sourceZone == targetZone && sourceId == targetId) return report(3815, 1);
    std::vector<POINT> points;
    if (!readVertices(sourceZone, sourceId, points) || IG_VrtxDeleteAll(targetZone, targetId) != 0)
        return report(3815, 1);
    for (const POINT& p : points)
        if (IG_VrtxCreateAdd(targetZone, nullptr, targetId, &p) != 0) return report(3815, 1);
    return 0;
}

int IG_VrtxTransform(WORD zone, DWORD objectId, const EgTransform* transform) {
    int relation = IG_VrtxGetRel(idType(objectId));
    if (!relation) return report(3825, 1);
    DWORD id = 0;
    if (DM_RELDir(zone, objectId, WORD(relation), &id) != 0) return report(3825, 1);
    for (int left = DM_RECNbr(zone, kVtx); id; --left) {
        if (left < 0) return report(3825, 1);
        BYTE* vertex = static_cast<BYTE*>(DM_RECAdr(zone, id));
        if (!vertex) return report(3825, 1);
        POINT p = getPoint(vertex);
        if (!IG_TransfPoints(transform, 1, &p)) return report(3825, 1);
        putPoint(vertex, p);
        if (DM_RELNxt(zone, WORD(relation), id, &id) != 0) return report(3825, 1);
    }
    return 0;
}

int IG_VrtxGetAllPnt(WORD zone, DWORD objectId, WORD* count, WORD* pointSegment) {
    *count = 0;
    *pointSegment = 0;
    std::vector<POINT> points;
    if (!readVertices(zone, objectId, points)) return report(3830, 1);
    int n = int(points.size());
    if (n) points.push_back(points.front()); // the closing point
    WORD segment = SG_CreateSeg(FALSE, kVertexSize, n ? n + 1 : n + 5);
    if (!segment) return report(3830, 1);
    for (int i = 0; i < int(points.size()); ++i) {
        BYTE* block = static_cast<BYTE*>(SG_GetBlkAdr(segment, i + 1));
        if (!block) {
            SG_DeleteSeg(segment);
            return report(3830, 1);
        }
        putPoint(block, points[size_t(i)]);
    }
    SG_UnlockSeg(segment);
    // The count is that of the vertices: the closing point after them is a convenience
    // for callers that draw closed shapes, not a vertex, or an open polyline written out
    // and read back would come back closed.
    *count = WORD(n);
    *pointSegment = segment;
    return 0;
}

} // namespace sketch
