// Picking: whether a point picks one object (within the drawing's logical pick distance)
// and which object lies under a point, cycling downwards through overlapping objects.
#include <vector>

#include "geometry.h"
#include "objects.h"
#include "toolbelt/geometry.h"

namespace sketch {

int IG_DataIsPtInObj(WORD zone, BYTE* header, DWORD id, const POINT* point) {
    BYTE image[kObjectBufferSize];
    if (!readRecord(zone, id, image)) return 0;
    RECT rect = getRect(image + kHeadRect);
    if (rect.left > rect.right || rect.bottom > rect.top) MSG_Debug("IG_DataIsPtInObj : Rectangle INCORRECT...\n");
    RECT near = rect;
    QO_RcCorrect(&near);
    QO_RcInflate(&near, getI16(header + hdr::kPickLogical));
    if (!QO_PtIsInRect(point, &near)) return 0;
    BOOL hit = FALSE;
    std::vector<POINT> points;
    switch (idType(id)) {
    case kSeg: {
        POINT a = getPoint(image + kSegPoint1), b = getPoint(image + kSegPoint2);
        IG_HitSegment(header, point, &a, &b, &hit);
        break;
    }
    case kPll:
        if (readVertices(zone, id, points))
            IG_HitPolygon(header, point, &rect, int(points.size()), points.data(), 2, &hit);
        break;
    case kPgn:
        if (readVertices(zone, id, points))
            IG_HitPolygon(header, point, &rect, int(points.size()), points.data(), image[kFillTypeAt], &hit);
        break;
    case kArc: {
        POINT start = getPoint(image + kArcStart), end = getPoint(image + kArcEnd);
        IG_HitArc(header, point, &start, &end, getDouble(image + kArcTangent), nullptr, &hit);
        break;
    }
    case kEll: IG_HitEllipse(header, point, &rect, image[kFillTypeAt], &hit); break;
    case kTxt:
    case kBmp: hit = QO_PtIsInRect(point, &rect); break;
    // A placed symbol is picked within its rectangle.
    case kSym: hit = TRUE; break;
    default: MSG_Debug("Index %d inconnu\n", idType(id)); break;
    }
    return hit ? 1 : 0;
}

DWORD IG_DataObjLocate(WORD zone, BYTE* header, DWORD layerMask, const POINT* point, DWORD previous) {
    DWORD last = 0, found = 0;
    bool walked = forEachObject(zone, layerMask, [&](DWORD, DWORD id) {
        if (!IG_DataIsPtInObj(zone, header, id, point)) return true;
        if (id == previous && last) {
            found = last;
            return false;
        }
        last = id;
        return true;
    });
    if (found) return found;
    if (!walked) return report(1785, 1), 0;
    return last;
}

} // namespace sketch
