// The exports that put objects into a drawing with its current attributes: segments,
// polylines, polygons, rectangles, circles, ellipses, arcs, texts and attribute texts;
// each optionally selected and repainted.
#include <cstring>

#include "attributes.h"
#include "export_support.h"
#include "object_types.h"
#include "objects.h"
#include "paint.h"
#include "selection.h"
#include "sketch/sketch.h"
#include "symbols.h"
#include "texts.h"

using namespace sketch;

namespace {

// Steps 3 to 5 of every creation: modified, selected as asked, repainted.
DWORD finish(WORD drawing, BYTE* header, HWND window, DWORD id, BOOL select, const char* name) {
    if (!id) return exportFailed(name);
    setModified(header);
    RECT repaint{};
    if (select == 1 && IG_ListSelRemove(drawing, header, window, nullptr) != 0) return exportFailed(name);
    if (select && IG_ListSelPutObj(drawing, header, id, &repaint) != 0) return exportFailed(name);
    if (window) {
        RECT graphic{};
        IG_DataGraphRect(drawing, header, id, nullptr, nullptr, &graphic);
        IG_PaintInvalRect(drawing, header, window, &graphic);
    }
    return id;
}

void setAttributeCharacteristic(WORD drawing, DWORD id, DWORD value) {
    BYTE image[kObjectBufferSize];
    if (id && readRecord(drawing, id, image)) putU32(image + kTxtCharacteristic, value), writeRecord(drawing, id, image);
}

void extendBy(WORD drawing, DWORD id, RECT* extend) {
    BYTE image[kObjectBufferSize];
    if (extend && readRecord(drawing, id, image)) unite(*extend, getRect(image + kHeadRect));
}

} // namespace

extern "C" {

DWORD EG_CreateSegment(WORD drawing, HWND window, POINT* points, BOOL select) {
    DrawingAccess d(drawing);
    if (!d || !points) return exportFailed("EG_CreateSegment");
    return finish(drawing, d.header(), window, IG_SegCreate(drawing, d.header(), points), select, "EG_CreateSegment");
}

DWORD EG_CreatePolyline(WORD drawing, HWND window, POINT* points, WORD count, BOOL select) {
    DrawingAccess d(drawing);
    if (!d || !points) return exportFailed("EG_CreatePolyline");
    if (count < 2) return MSG_Debug("Refus cr\xe9" "ation PLL (%d points)\n", count), exportFailed("EG_CreatePolyline");
    DWORD id = IG_PllCreate(drawing, d.header(), short(count), points, nullptr);
    return finish(drawing, d.header(), window, id, select, "EG_CreatePolyline");
}

DWORD EG_CreatePolygon(WORD drawing, HWND window, POINT* points, WORD count, BOOL select) {
    DrawingAccess d(drawing);
    if (!d || !points) return exportFailed("EG_CreatePolygon");
    if (count < 3) return MSG_Debug("Refus cr\xe9" "ation PGN (%d points)\n", count), exportFailed("EG_CreatePolygon");
    DWORD id = IG_PgnCreate(drawing, d.header(), short(count), points, nullptr);
    return finish(drawing, d.header(), window, id, select, "EG_CreatePolygon");
}

DWORD EG_CreateRectangle(WORD drawing, HWND window, const RECT* rect, BOOL select) {
    DrawingAccess d(drawing);
    if (!d || !rect) return exportFailed("EG_CreateRectangle");
    POINT corners[2] = {{rect->left, rect->bottom}, {rect->right, rect->top}};
    DWORD id = IG_PgnCreate(drawing, d.header(), 2, corners, nullptr);
    return finish(drawing, d.header(), window, id, select, "EG_CreateRectangle");
}

DWORD EG_CreateCircle(WORD drawing, HWND window, POINT* centre, WORD radius, BOOL select) {
    DrawingAccess d(drawing);
    if (!d || !centre) return exportFailed("EG_CreateCircle");
    RECT box{clampLong(double(centre->x) - radius), clampLong(double(centre->y) + radius),
             clampLong(double(centre->x) + radius), clampLong(double(centre->y) - radius)};
    return finish(drawing, d.header(), window, IG_EllCreate(drawing, d.header(), &box), select, "EG_CreateCircle");
}

DWORD EG_CreateEllipse(WORD drawing, HWND window, const RECT* rect, BOOL select) {
    DrawingAccess d(drawing);
    if (!d || !rect) return exportFailed("EG_CreateEllipse");
    return finish(drawing, d.header(), window, IG_EllCreate(drawing, d.header(), rect), select, "EG_CreateEllipse");
}

DWORD EG_CreateArc(WORD drawing, HWND window, POINT* points, BOOL select) {
    DrawingAccess d(drawing);
    if (!d || !points) return exportFailed("EG_CreateArc");
    return finish(drawing, d.header(), window, IG_ArcCreate(drawing, d.header(), points), select, "EG_CreateArc");
}

DWORD EG_CreateText(WORD drawing, HWND window, LPCSTR text, POINT* position, BOOL select) {
    DrawingAccess d(drawing);
    if (!d || !text || !position) return exportFailed("EG_CreateText");
    BYTE* h = d.header();
    DWORD style = getU32(h + hdr::kTextStyle);
    LONG height = style & kTxtExplicitSize ? 0 : h[hdr::kSizeTable + (style & kTxtSizeMask)] * 8;
    float expansion = style & kTxtExplicitSize ? 0.0f : 0.75f;
    DWORD id = IG_TxtCreate(drawing, h, text, position, &style, getI16(h + hdr::kTextAngle), h[hdr::kTextColour],
                            expansion, height);
    return finish(drawing, h, window, id, select, "EG_CreateText");
}

DWORD EG_CreateRealText(WORD drawing, LPCSTR text, POINT* position, short angle, LONG height, float expansion,
                        BOOL select, RECT* extend) {
    DrawingAccess d(drawing);
    if (!d || !text || !position) return exportFailed("EG_CreateRealText");
    BYTE* h = d.header();
    DWORD style = (getU32(h + hdr::kTextStyle) & ~kTxtSizeMask) | kTxtExplicitSize;
    DWORD id = IG_TxtCreate(drawing, h, text, position, &style, angle, h[hdr::kTextColour], expansion, height);
    id = finish(drawing, h, nullptr, id, select, "EG_CreateRealText");
    if (id) extendBy(drawing, id, extend);
    return id;
}

DWORD EG_CreateAttribut(WORD drawing, HWND window, DWORD symbol, LPCSTR name, LPCSTR value, LPCSTR label,
                        POINT* position, short degrees, DWORD style, BYTE colour, BOOL select, DWORD characteristic) {
    DrawingAccess d(drawing);
    if (!d) return exportFailed("EG_CreateAttribut");
    BYTE* h = d.header();
    normaliseCodes(nullptr, nullptr, &colour, nullptr);
    DWORD id = IG_AttrCreate(drawing, h, symbol, name, label, value, position, &style, short(degrees * 10), colour,
                             0.75f, h[hdr::kSizeTable + (style & kTxtSizeMask)] * 8);
    setAttributeCharacteristic(drawing, id, characteristic);
    return finish(drawing, h, window, id, select ? 2 : 0, "EG_CreateAttribut");
}

DWORD EG_CreateRealAttribut(WORD drawing, DWORD symbol, LPCSTR name, LPCSTR value, LPCSTR label, POINT* position,
                            DWORD style, BYTE colour, short angle, LONG height, float expansion, BOOL select,
                            DWORD characteristic, RECT* extend) {
    DrawingAccess d(drawing);
    if (!d) return exportFailed("EG_CreateRealAttribut");
    normaliseCodes(nullptr, nullptr, &colour, nullptr);
    style = (style & ~kTxtSizeMask) | kTxtExplicitSize;
    DWORD id = IG_AttrCreate(drawing, d.header(), symbol, name, label, value, position, &style, angle, colour,
                             expansion, height);
    setAttributeCharacteristic(drawing, id, characteristic);
    id = finish(drawing, d.header(), nullptr, id, select ? 2 : 0, "EG_CreateRealAttribut");
    if (id) extendBy(drawing, id, extend);
    return id;
}

int EG_DestroyObject(WORD drawing, DWORD id) {
    DrawingAccess d(drawing);
    if (!d || !isLiveObject(drawing, id) || IG_DataObjDelete(drawing, d.header(), id, TRUE, nullptr) != 0)
        return exportFailed("EG_DestroyObject");
    setModified(d.header());
    return 1;
}

} // extern "C"
