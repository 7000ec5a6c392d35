// The bitmap object: created from a bitmap it then owns, copied with a duplicate, turned
// by quarter turns with its picture, stretched into its rectangle when drawn.
#include "bitmaps.h"
#include "dib.h"
#include "geometry.h"
#include "memguard/memguard.h"
#include "object_types.h"
#include "objects.h"
#include "primitives.h"
#include "toolbelt/geometry.h"

namespace sketch {
namespace {

// The rectangle as two corners through the transformation, normalised; false when the
// angle is not a quarter turn.
bool transformCorners(const EgTransform* transform, RECT& rect) {
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    if (!IG_TransfPoints(transform, 2, corners)) return false;
    rect = RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    QO_RcCorrect(&rect);
    return true;
}

void frame(HDC dc, const BYTE* header, const RECT& r, BYTE type, BYTE colour) {
    IG_DrawSelPen(dc, header, type, colour);
    POINT outline[5] = {{r.left, r.top}, {r.left, r.bottom}, {r.right, r.bottom}, {r.right, r.top}, {r.left, r.top}};
    IG_DrawPolyline(dc, outline, 5);
}

} // namespace

int IG_BmpInitData(WORD zone, BYTE*, DWORD id) {
    BYTE image[kObjectBufferSize];
    if (idType(id) != kBmp || !readRecord(zone, id, image)) return report(4900, 1);
    putU32(image + kBmpMemory, 0);
    return writeRecord(zone, id, image) ? 0 : report(4900, 1);
}

DWORD IG_BmpCreate(WORD zone, BYTE* header, const RECT* rect, HGLOBAL* bitmap) {
    if (!bitmap || !*bitmap) return report(4905, 1), 0;
    RECT r{};
    if (rect) r = *rect;
    else if (DIB_GetBitRect(*bitmap, &r) != 0) return report(4905, 1), 0;
    DWORD id = 0;
    if (IG_DataObjCreate(zone, header, kBmp, &r, &id) != 0) return report(4905, 1), 0;
    BYTE image[kObjectBufferSize];
    if (!readRecord(zone, id, image)) return report(4905, 1), 0;
    putU32(image + kBmpMemory, dibValue(*bitmap));
    if (!writeRecord(zone, id, image)) return report(4905, 1), 0;
    *bitmap = nullptr;
    return id;
}

int IG_BmpCopy(WORD sourceZone, BYTE*, DWORD sourceId, const EgTransform* transform, WORD targetZone,
               BYTE* targetHeader, DWORD targetId) {
    BYTE image[kObjectBufferSize];
    if (idType(sourceId) != kBmp || !copyRecordBody(sourceZone, sourceId, targetZone, targetId, image, kBmpRecordSize))
        return report(4910, 1);
    HGLOBAL copy = DIB_Duplicate(dibHandle(getU32(image + kBmpMemory)), FALSE);
    putU32(image + kBmpMemory, dibValue(copy));
    if (!writeRecord(targetZone, targetId, image)) {
        if (copy) _MEM_Free(copy, MEM_HERE);
        return report(4910, 1);
    }
    if (!copy) return report(4910, 1);
    if (transform && IG_BmpTransform(targetZone, targetHeader, targetId, transform, nullptr) != 0)
        return report(4910, 1);
    return 0;
}

int IG_BmpFree(WORD zone, BYTE* header, DWORD id, RECT* repaint) {
    BYTE image[kObjectBufferSize];
    if (idType(id) != kBmp || !readRecord(zone, id, image)) return report(4915, 1);
    addGraphicRect(zone, header, id, image, repaint);
    if (DWORD memory = getU32(image + kBmpMemory)) _MEM_Free(dibHandle(memory), "Ig_bmp", 0);
    putU32(image + kBmpMemory, 0);
    return writeRecord(zone, id, image) ? 0 : report(4915, 1);
}

int IG_BmpDelete(WORD zone, BYTE* header, DWORD id, RECT* repaint) {
    if (idType(id) != kBmp || IG_DataObjDelete(zone, header, id, TRUE, repaint) != 0) return report(4920, 1);
    return 0;
}

int IG_BmpTransform(WORD zone, BYTE* header, DWORD id, const EgTransform* transform, RECT* repaint) {
    BYTE image[kObjectBufferSize];
    if (idType(id) != kBmp || !readRecord(zone, id, image)) return report(4925, 1);
    addGraphicRect(zone, header, id, image, repaint);
    RECT rect = getRect(image + kHeadRect);
    if (transform && !transformCorners(transform, rect)) return report(4925, 1);
    if (transform && transform->angle != 0) {
        int q = transform->angle / 900;
        while (q < 0) q += 4;
        HGLOBAL bitmap = dibHandle(getU32(image + kBmpMemory));
        if (q % 4 != 0) {
            if (DIB_Rotate(q, &bitmap) != 0) return report(4925, 1);
            putU32(image + kBmpMemory, dibValue(bitmap));
        }
    }
    putRect(image + kHeadRect, *QO_RcCorrect(&rect));
    if (!writeRecord(zone, id, image)) return report(4925, 1);
    addGraphicRect(zone, header, id, image, repaint);
    return 0;
}

int IG_BmpDraw2(HDC dc, BOOL, const BYTE* header, BOOL ghost, const EgTransform* transform, const BYTE* lockedBitmap,
                const BYTE* record) {
    RECT rect = getRect(record + kHeadRect);
    if (transform && !transformCorners(transform, rect)) return report(4935, 1);
    if (!ghost) {
        int failed = lockedBitmap ? DIB_DrawPtr(dc, lockedBitmap, &rect)
                                  : DIB_Draw(dc, dibHandle(getU32(record + kBmpMemory)), &rect);
        if (failed) return report(4935, 1);
        if (!isSelected(record)) return 0;
    }
    if (ghost) frame(dc, header, rect, 2, 10);
    else frame(dc, header, rect, 6, 110);
    return 0;
}

int IG_BmpDraw(HDC dc, BOOL metafile, WORD zone, BYTE* header, DWORD id, BOOL ghost, const EgTransform* transform) {
    BYTE image[kObjectBufferSize];
    if (idType(id) != kBmp || !readRecord(zone, id, image)) return report(4930, 1);
    return IG_BmpDraw2(dc, metafile, header, ghost, transform, nullptr, image) ? report(4930, 1) : 0;
}

} // namespace sketch
