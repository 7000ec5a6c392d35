// The straight-line objects: segments (two end points), polylines (a vertex list, open or
// closed) and polygons (a vertex list with a fill, or a rectangle without vertices). The
// object rectangle of each is the bounding rectangle of its points.
#include <vector>

#include "attributes.h"
#include "geometry.h"
#include "object_types.h"
#include "objects.h"
#include "primitives.h"
#include "toolbelt/geometry.h"

namespace sketch {
namespace {

// The record of an object of `type`, writable until the zone grows; null after a trace.
BYTE* recordOf(WORD zone, DWORD id, int type) {
    if (idType(id) != type) return nullptr;
    return static_cast<BYTE*>(DM_RECAdr(zone, id));
}

int initialise(WORD zone, BYTE* header, DWORD id, int type, UINT title) {
    BYTE* r = recordOf(zone, id, type);
    if (!r) return report(title, 1);
    r[kLineColourAt] = header[hdr::kLineColour];
    r[kLineTypeAt] = header[hdr::kLineType];
    if (type == kPll) r[kPllKind] = 0;
    if (type == kPgn) {
        r[kFillColourAt] = header[hdr::kFillColour];
        r[kFillTypeAt] = header[hdr::kFillType];
        r[kPgnKind] = kPgnGeneral;
    }
    return 0;
}

int freeObject(WORD zone, BYTE* header, DWORD id, RECT* repaint, int type, UINT title) {
    if (idType(id) != type) return report(title, 1);
    RECT graphic{};
    BYTE image[kObjectBufferSize];
    if (!readRecord(zone, id, image)) return report(title, 1);
    IG_DataGraphRect(zone, header, id, image, nullptr, &graphic);
    if (type != kSeg && IG_VrtxDeleteAll(zone, id) != 0) return report(title, 1);
    uniteInto(repaint, graphic);
    return 0;
}

int deleteObject(WORD zone, BYTE* header, DWORD id, RECT* repaint, int type, UINT title) {
    if (idType(id) != type || IG_DataObjDelete(zone, header, id, TRUE, repaint) != 0) return report(title, 1);
    return 0;
}

// Transforms the object rectangle (two corners, normalised) and the points of the object.
int transformObject(WORD zone, BYTE* header, DWORD id, const EgTransform* transform, RECT* repaint, int type,
                    UINT title) {
    BYTE image[kObjectBufferSize];
    if (idType(id) != type || !readRecord(zone, id, image)) return report(title, 1);
    RECT graphic{};
    if (repaint) IG_DataGraphRect(zone, header, id, image, nullptr, &graphic), unite(*repaint, graphic);
    RECT rect = getRect(image + kHeadRect);
    if (!transformRect(transform, rect)) return report(title, 1);
    putRect(image + kHeadRect, rect);
    if (type == kSeg) {
        POINT ends[2] = {getPoint(image + kSegPoint1), getPoint(image + kSegPoint2)};
        IG_TransfPoints(transform, 2, ends);
        putPoint(image + kSegPoint1, ends[0]);
        putPoint(image + kSegPoint2, ends[1]);
    } else if (IG_VrtxTransform(zone, id, transform) != 0) {
        return report(title, 1);
    }
    if (!writeRecord(zone, id, image)) return report(title, 1);
    if (repaint) IG_DataGraphRect(zone, header, id, image, nullptr, &graphic), unite(*repaint, graphic);
    return 0;
}

int copyObject(WORD sourceZone, DWORD sourceId, const EgTransform* transform, WORD targetZone, BYTE* targetHeader,
               DWORD targetId, int type, UINT title, TransformRoutine transformRoutine) {
    BYTE image[kObjectBufferSize];
    if (idType(sourceId) != type || !copyRecordBody(sourceZone, sourceId, targetZone, targetId, image, 0))
        return report(title, 1);
    if (type != kSeg && IG_VrtxDuplicate(sourceZone, sourceId, targetZone, targetId) != 0) return report(title, 1);
    if (transform && transformRoutine(targetZone, targetHeader, targetId, transform, nullptr) != 0)
        return report(title, 1);
    return 0;
}

// Creates a polyline or polygon object with its vertices; the object is removed again
// when a vertex cannot be made.
DWORD createWithVertices(WORD zone, BYTE* header, int type, short count, const POINT* points, const DWORD* values,
                         UINT title) {
    if (!DM_CanCre(zone, WORD(type), 1)) return report(title, 1), 0;
    RECT rect{};
    if (points && count > 0) QO_RcRctPoints(count, points, &rect);
    DWORD id = 0;
    if (IG_DataObjCreate(zone, header, type, &rect, &id) != 0) return report(title, 1), 0;
    BYTE* r = static_cast<BYTE*>(DM_RECAdr(zone, id));
    if (!r) return report(title, 1), 0;
    int n = count;
    if (type == kPgn && n == 2 && points) {
        r[kPgnKind] = kPgnRectangle;
        return id;
    }
    if (!points || n < (type == kPll ? 2 : 3)) return id;
    bool closedByRepeat = n > (type == kPll ? 2 : 3) && points[n - 1].x == points[0].x && points[n - 1].y == points[0].y;
    if (closedByRepeat) --n;
    if (type == kPll) r[kPllKind] = BYTE((closedByRepeat ? kPllClosed : 0) | (n == 3 && !values ? kPllThreePoints : 0));
    else r[kPgnKind] = n == 3 && !values ? kPgnThree : kPgnGeneral;
    bool made = DM_CanCre(zone, kVtx, n);
    for (int i = 0; made && i < n; ++i) made = IG_VrtxCreateAdd(zone, header, id, &points[i]) == 0;
    if (!made) {
        IG_DataObjDelete(zone, header, id, TRUE, nullptr);
        return report(title, 1), 0;
    }
    return id;
}

// The points a polyline or polygon is drawn through, transformed when asked; false after
// a trace.
bool drawingPoints(WORD zone, DWORD id, const BYTE* image, const EgTransform* transform, std::vector<POINT>& points) {
    if (!readVertices(zone, id, points)) return false;
    if (idType(id) == kPgn && (points.empty() || points.size() == 2)) {
        RECT r = points.empty() ? getRect(image + kHeadRect)
                                : RECT{points[0].x, points[0].y, points[1].x, points[1].y};
        points = rectanglePoints(r);
    }
    return IG_TransfPoints(transform, int(points.size()), points.data()) != 0;
}

} // namespace

// ---- Segments -------------------------------------------------------------------------
int IG_SegInitData(WORD zone, BYTE* header, DWORD id) { return initialise(zone, header, id, kSeg, 2600); }
int IG_SegFree(WORD zone, BYTE* header, DWORD id, RECT* repaint) {
    return freeObject(zone, header, id, repaint, kSeg, 2620);
}
int IG_SegDelete(WORD zone, BYTE* header, DWORD id, RECT* repaint) {
    return deleteObject(zone, header, id, repaint, kSeg, 2625);
}
int IG_SegTransform(WORD zone, BYTE* header, DWORD id, const EgTransform* transform, RECT* repaint) {
    return transformObject(zone, header, id, transform, repaint, kSeg, 2630);
}
int IG_SegCopy(WORD sz, BYTE*, DWORD sid, const EgTransform* t, WORD tz, BYTE* th, DWORD tid) {
    return copyObject(sz, sid, t, tz, th, tid, kSeg, 2610, IG_SegTransform);
}

DWORD IG_SegCreate(WORD zone, BYTE* header, const POINT points[2]) {
    RECT rect;
    QO_RcRctPoints(2, points, &rect);
    DWORD id = 0;
    if (IG_DataObjCreate(zone, header, kSeg, &rect, &id) != 0) return report(2605, 1), 0;
    BYTE* r = static_cast<BYTE*>(DM_RECAdr(zone, id));
    if (!r) return report(2605, 1), 0;
    putPoint(r + kSegPoint1, points[0]);
    putPoint(r + kSegPoint2, points[1]);
    return id;
}

int drawSegmentPoints(HDC dc, const BYTE* header, const BYTE* image, const POINT ends[2], BOOL ghost) {
    BYTE type, colour;
    chooseLineCodes(header, image, ghost, type, colour);
    if (!IG_DrawSelPen(dc, header, type, colour)) return 1;
    IG_DrawMoveTo(dc, ends[0].x, ends[0].y);
    IG_DrawLineTo(dc, ends[1].x, ends[1].y);
    return 0;
}

int IG_SegDraw(HDC dc, BOOL, WORD zone, BYTE* header, DWORD id, BOOL ghost, const EgTransform* transform) {
    BYTE image[kObjectBufferSize];
    if (idType(id) != kSeg || !readRecord(zone, id, image)) return report(2635, 1);
    POINT ends[2] = {getPoint(image + kSegPoint1), getPoint(image + kSegPoint2)};
    if (!IG_TransfPoints(transform, 2, ends)) return report(2635, 1);
    return drawSegmentPoints(dc, header, image, ends, ghost) ? report(2635, 1) : 0;
}

// ---- Polylines ------------------------------------------------------------------------
int IG_PllInitData(WORD zone, BYTE* header, DWORD id) { return initialise(zone, header, id, kPll, 2400); }
int IG_PllFree(WORD zone, BYTE* header, DWORD id, RECT* repaint) {
    return freeObject(zone, header, id, repaint, kPll, 2420);
}
int IG_PllDelete(WORD zone, BYTE* header, DWORD id, RECT* repaint) {
    return deleteObject(zone, header, id, repaint, kPll, 2425);
}
int IG_PllTransform(WORD zone, BYTE* header, DWORD id, const EgTransform* transform, RECT* repaint) {
    return transformObject(zone, header, id, transform, repaint, kPll, 2430);
}
int IG_PllCopy(WORD sz, BYTE*, DWORD sid, const EgTransform* t, WORD tz, BYTE* th, DWORD tid) {
    return copyObject(sz, sid, t, tz, th, tid, kPll, 2410, IG_PllTransform);
}
DWORD IG_PllCreate(WORD zone, BYTE* header, short count, const POINT* points, const DWORD* values) {
    return createWithVertices(zone, header, kPll, count, points, values, 2405);
}

int drawPolylinePoints(HDC dc, const BYTE* header, const BYTE* image, std::vector<POINT> points, BOOL ghost) {
    if ((image[kPllKind] & kPllClosed) && !points.empty()) points.push_back(points.front());
    BYTE type, colour;
    chooseLineCodes(header, image, ghost, type, colour);
    if (!IG_DrawSelPen(dc, header, type, colour)) return 1;
    IG_DrawPolyline(dc, points.data(), int(points.size()));
    return 0;
}

int IG_PllDraw(HDC dc, BOOL, WORD zone, BYTE* header, DWORD id, BOOL ghost, const EgTransform* transform) {
    BYTE image[kObjectBufferSize];
    std::vector<POINT> points;
    if (idType(id) != kPll || !readRecord(zone, id, image) || !drawingPoints(zone, id, image, transform, points))
        return report(2435, 1);
    return drawPolylinePoints(dc, header, image, std::move(points), ghost) ? report(2435, 1) : 0;
}

// ---- Polygons and rectangles ----------------------------------------------------------
int IG_PgnInitData(WORD zone, BYTE* header, DWORD id) { return initialise(zone, header, id, kPgn, 2200); }
int IG_PgnFree(WORD zone, BYTE* header, DWORD id, RECT* repaint) {
    return freeObject(zone, header, id, repaint, kPgn, 2220);
}
int IG_PgnDelete(WORD zone, BYTE* header, DWORD id, RECT* repaint) {
    return deleteObject(zone, header, id, repaint, kPgn, 2225);
}
int IG_PgnTransform(WORD zone, BYTE* header, DWORD id, const EgTransform* transform, RECT* repaint) {
    return transformObject(zone, header, id, transform, repaint, kPgn, 2230);
}
int IG_PgnCopy(WORD sz, BYTE*, DWORD sid, const EgTransform* t, WORD tz, BYTE* th, DWORD tid) {
    return copyObject(sz, sid, t, tz, th, tid, kPgn, 2210, IG_PgnTransform);
}
DWORD IG_PgnCreate(WORD zone, BYTE* header, short count, const POINT* points, const DWORD* values) {
    return createWithVertices(zone, header, kPgn, count, points, values, 2205);
}

std::vector<POINT> rectanglePoints(const RECT& r) {
    return {{r.left, r.top}, {r.left, r.bottom}, {r.right, r.bottom}, {r.right, r.top}};
}

int drawPolygonPoints(HDC dc, BOOL metafile, const BYTE* header, const BYTE* image, std::vector<POINT> points,
                      BOOL ghost) {
    if (points.empty()) return 1;
    BYTE lineType, lineColour, fillType = kHollow, fillColour = kWhite;
    chooseLineCodes(header, image, ghost, lineType, lineColour);
    if (!ghost) fillType = image[kFillTypeAt], fillColour = image[kFillColourAt];
    if (!IG_DrawSelBrush(dc, header, fillType, fillColour)) return 1;
    if (metafile) {
        if (!IG_DrawSelPen(dc, header, lineType, lineColour)) return 1;
        IG_DrawPolygon(dc, points.data(), int(points.size()));
        return 0;
    }
    if (!IG_DrawSelPen(dc, header, kNullPen, kWhite)) return 1;
    IG_DrawPolygon(dc, points.data(), int(points.size()));
    if (!IG_DrawSelPen(dc, header, lineType, lineColour)) return 1;
    points.push_back(points.front());
    IG_DrawPolyline(dc, points.data(), int(points.size()));
    return 0;
}

int IG_PgnDraw(HDC dc, BOOL metafile, WORD zone, BYTE* header, DWORD id, BOOL ghost, const EgTransform* transform) {
    BYTE image[kObjectBufferSize];
    std::vector<POINT> points;
    if (idType(id) != kPgn || !readRecord(zone, id, image) || !drawingPoints(zone, id, image, transform, points))
        return report(2235, 1);
    return drawPolygonPoints(dc, metafile, header, image, std::move(points), ghost) ? report(2235, 1) : 0;
}

} // namespace sketch
