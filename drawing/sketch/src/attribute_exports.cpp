// Exports of the current attributes that a drawing's header keeps for new objects: line,
// fill and text codes, the selection look, the pick distance, the character size table
// and the text rotation; and the conversions between colour indexes and RGB.
#include "attributes.h"
#include "export_support.h"
#include "sketch/sketch.h"

using namespace sketch;

namespace {

// Reads one header byte; 0 with the trace when the drawing cannot be read.
BYTE headerByte(WORD drawing, int offset, const char* name) {
    DrawingAccess d(drawing);
    if (!d) return BYTE(exportFailed(name));
    return d.header()[offset];
}

// Stores one header byte after `normalise`; `accept` may refuse the value.
template <class Normalise>
int storeHeaderByte(WORD drawing, int offset, BYTE value, const char* name, Normalise normalise) {
    DrawingAccess d(drawing);
    if (!d || !normalise(value)) return exportFailed(name);
    d.header()[offset] = value;
    return 1;
}

bool lineColour(BYTE& v) { return normaliseCodes(nullptr, nullptr, &v, nullptr), true; }
bool fillColour(BYTE& v) { return normaliseCodes(nullptr, nullptr, nullptr, &v), true; }
bool lineType(BYTE& v) { return normaliseCodes(&v, nullptr, nullptr, nullptr), true; }

} // namespace

extern "C" {

BYTE EG_RetrieveColorTrait(WORD h) { return headerByte(h, hdr::kLineColour, "EG_RetrieveColorTrait"); }
BYTE EG_RetrieveTypeTrait(WORD h) { return headerByte(h, hdr::kLineType, "EG_RetrieveTypeTrait"); }
BYTE EG_RetrieveColorBrush(WORD h) { return headerByte(h, hdr::kFillColour, "EG_RetrieveColorBrush"); }
BYTE EG_RetrieveTypeBrush(WORD h) { return headerByte(h, hdr::kFillType, "EG_RetrieveTypeBrush"); }
BYTE EG_RetrieveColorText(WORD h) { return headerByte(h, hdr::kTextColour, "EG_RetrieveColorText"); }
BYTE EG_RetrieveTypeSelect(WORD h) { return headerByte(h, hdr::kSelectLook, "EG_RetrieveTypeSelect"); }
BYTE EG_RetrieveSelectColor(WORD h) { return headerByte(h, hdr::kSelectColour, "EG_RetrieveSelectColor"); }
BYTE EG_RetrieveSelectTrait(WORD h) { return headerByte(h, hdr::kSelectLineType, "EG_RetrieveSelectTrait"); }
BYTE EG_RetrieveProximity(WORD h) { return headerByte(h, hdr::kPickPixels, "EG_RetrieveProximity"); }

int EG_ChangeColorTrait(WORD h, BYTE c) { return storeHeaderByte(h, hdr::kLineColour, c, "EG_ChangeColorTrait", lineColour); }
int EG_ChangeColorText(WORD h, BYTE c) { return storeHeaderByte(h, hdr::kTextColour, c, "EG_ChangeColorText", lineColour); }
int EG_ChangeColorBrush(WORD h, BYTE c) { return storeHeaderByte(h, hdr::kFillColour, c, "EG_ChangeColorBrush", fillColour); }
int EG_ChangeTypeTrait(WORD h, BYTE t) { return storeHeaderByte(h, hdr::kLineType, t, "EG_ChangeTypeTrait", lineType); }
int EG_ChangeSelectColor(WORD h, BYTE c) {
    return storeHeaderByte(h, hdr::kSelectColour, c, "EG_ChangeSelectColor", lineColour);
}
int EG_ChangeSelectTrait(WORD h, BYTE t) {
    return storeHeaderByte(h, hdr::kSelectLineType, t, "EG_ChangeSelectTrait", lineType);
}
int EG_ChangeTypeBrush(WORD h, BYTE t) {
    return storeHeaderByte(h, hdr::kFillType, t, "EG_ChangeTypeBrush", [](BYTE& v) { return v >= 1 && v <= 8; });
}
int EG_ChangeTypeSelect(WORD h, BYTE look) {
    return storeHeaderByte(h, hdr::kSelectLook, look, "EG_ChangeTypeSelect", [](BYTE& v) { return (v & 3) != 0; });
}

int EG_ChangeProximity(WORD h, BYTE pixels) {
    DrawingAccess d(h);
    if (!d) return exportFailed("EG_ChangeProximity");
    d.header()[hdr::kPickPixels] = pixels;
    putU16(d.header() + hdr::kPickLogical, pixels);
    return 1;
}

int EG_RetrieveWidthTrait(WORD h, BYTE type) {
    DrawingAccess d(h);
    if (!d) return exportFailed("EG_RetrieveWidthTrait"), -1;
    normaliseCodes(&type, nullptr, nullptr, nullptr);
    return IG_DrawWidthPen(d.header(), type);
}

DWORD EG_RetrieveStyleText(WORD h) {
    DrawingAccess d(h);
    if (!d) return exportFailed("EG_RetrieveStyleText"), DWORD(-1);
    return getU32(d.header() + hdr::kTextStyle);
}

int EG_ChangeStyleText(WORD h, DWORD style) {
    DrawingAccess d(h);
    if (!d) return exportFailed("EG_ChangeStyleText");
    putU32(d.header() + hdr::kTextStyle, style);
    return 1;
}

BYTE EG_RetrieveSizeText(WORD h) {
    DrawingAccess d(h);
    if (!d) return BYTE(exportFailed("EG_RetrieveSizeText"));
    return d.header()[hdr::kSizeTable + (getU32(d.header() + hdr::kTextStyle) & 7)];
}

int EG_RetrieveSizeChar(WORD h, BYTE out[8]) {
    DrawingAccess d(h);
    if (!d || !out) return exportFailed("EG_RetrieveSizeChar");
    std::memcpy(out, d.header() + hdr::kSizeTable, 8);
    return 1;
}

int EG_ChangeSizeChar(WORD h, const BYTE in[8]) {
    DrawingAccess d(h);
    if (!d || !in) return exportFailed("EG_ChangeSizeChar");
    std::memcpy(d.header() + hdr::kSizeTable, in, 8);
    return 1;
}

short EG_RetrieveRotationText(WORD h) {
    DrawingAccess d(h);
    if (!d) return short(exportFailed("EG_RetrieveRotationText") - 1);
    int degrees = getI16(d.header() + hdr::kTextAngle) / 10;
    return short((degrees % 360 + 360) % 360);
}

int EG_ChangeRotationText(WORD h, short degrees) {
    DrawingAccess d(h);
    if (!d) return exportFailed("EG_ChangeRotationText");
    putU16(d.header() + hdr::kTextAngle, uint16_t((degrees % 360) * 10));
    return 1;
}

void EG_ReinitTailleText(void) {}

COLORREF EG_ColorToRGB(BYTE colour) {
    normaliseCodes(nullptr, nullptr, &colour, nullptr);
    return paletteColour(colour);
}

BYTE EG_ColorFromRGB(COLORREF rgb) { return IG_DrawNearestColor(rgb); }

} // extern "C"
