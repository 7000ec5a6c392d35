// The shapes of the folio drawings, painted on a device context or, under the build
// option, created as objects of the folio's Sketch drawing with the same looks: that is
// how a folio becomes a background drawing.
#include "display_support.h"
#include "sketch/sketch.h"

namespace sheetset {
namespace {

// The drawing shapes are built into; 0 when the folio has none.
WORD buildTarget(WORD folio) {
    const BYTE* h = header(folio);
    return h ? u16(h + fol::kSketch) : 0;
}

// The current line (and, when given, fill) attributes of the drawing; false on failure.
bool setLook(WORD drawing, BYTE lineType, BYTE lineColour, const BYTE* fillType, const BYTE* fillColour) {
    return EG_ChangeTypeTrait(drawing, lineType) && EG_ChangeColorTrait(drawing, lineColour) &&
           (!fillType || EG_ChangeTypeBrush(drawing, *fillType)) &&
           (!fillColour || EG_ChangeColorBrush(drawing, *fillColour));
}

// Creates a shape in the drawing of a build with the look given; 0 or 1.
template <class Create>
int build(WORD folio, BYTE lineType, BYTE lineColour, const BYTE* fillType, const BYTE* fillColour, Create create) {
    const WORD drawing = buildTarget(folio);
    return drawing && setLook(drawing, lineType, lineColour, fillType, fillColour) && create(drawing) ? 0 : 1;
}

} // namespace

int shapeRect(HDC dc, WORD folio, DWORD options, BYTE lt, BYTE lc, BYTE ft, BYTE fc, const RECT& r) {
    if (!(options & kBuild)) return EG_DrawIndirectRect(dc, lt, lc, ft, fc, &r), 0;
    return build(folio, lt, lc, &ft, &fc, [&](WORD d) { return EG_CreateRectangle(d, nullptr, &r, FALSE) != 0; });
}

int shapeEllipse(HDC dc, WORD folio, DWORD options, BYTE lt, BYTE lc, BYTE ft, BYTE fc, const RECT& r) {
    if (!(options & kBuild)) return EG_DrawIndirectEll(dc, lt, lc, ft, fc, &r), 0;
    return build(folio, lt, lc, &ft, &fc, [&](WORD d) { return EG_CreateEllipse(d, nullptr, &r, FALSE) != 0; });
}

int shapePolygon(HDC dc, WORD folio, DWORD options, BYTE lt, BYTE lc, BYTE ft, BYTE fc, int count, POINT* points) {
    if (!(options & kBuild)) return EG_DrawIndirectPgn(dc, lt, lc, ft, fc, short(count), points), 0;
    return build(folio, lt, lc, &ft, &fc,
                 [&](WORD d) { return EG_CreatePolygon(d, nullptr, points, WORD(count), FALSE) != 0; });
}

int shapePolyline(HDC dc, WORD folio, DWORD options, BYTE lt, BYTE lc, std::vector<POINT>& points) {
    if (!(options & kBuild)) return EG_DrawIndirectPll(dc, lt, lc, short(points.size()), points.data()), 0;
    return build(folio, lt, lc, nullptr, nullptr, [&](WORD d) {
        return EG_CreatePolyline(d, nullptr, points.data(), WORD(points.size()), FALSE) != 0;
    });
}

int shapeText(HDC dc, WORD folio, DWORD options, DWORD style, short angle, BYTE colour, POINT at, const char* text,
              BYTE reversed) {
    const WORD drawing = buildTarget(folio);
    if (!(options & kBuild)) return EG_DrawIndirectText(drawing, dc, style, angle, colour, &at, text, reversed), 0;
    return drawing && EG_ChangeStyleText(drawing, style) && EG_ChangeRotationText(drawing, angle) &&
                   EG_ChangeColorText(drawing, colour) && EG_CreateText(drawing, nullptr, text, &at, FALSE)
               ? 0
               : 1;
}

int shapeGraphic(HDC dc, WORD folio, DWORD options, DWORD block, bool ghost, const RECT* clip, POINT at) {
    const WORD drawing = buildTarget(folio);
    if (options & kBuild)
        return drawing && EG_VCompactAppendSketch(drawing, block, &at, 1.0, 1.0, 0, FALSE, nullptr) ? 0 : 1;
    return EG_VCompactDraw(dc, block, drawing, DWORD(-1), ghost, FALSE, clip, &at, 1.0, 1.0, 0) ? 0 : 1;
}

int shapeSymbol(HDC dc, WORD folio, DWORD options, WORD block, const char* name, POINT at, short angle) {
    const WORD drawing = buildTarget(folio);
    if (options & kBuild)
        return drawing && EG_CreateSymbol(drawing, nullptr, block, name, &at, 1.0, angle, FALSE, 0, "") ? 0 : 1;
    return EG_VCompactDraw(dc, block, drawing, DWORD(-1), FALSE, FALSE, nullptr, &at, 1.0, 1.0, angle) ? 0 : 1;
}

} // namespace sheetset
